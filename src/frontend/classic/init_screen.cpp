/*
 * Builds the title page in its layouts, starts the services in Awake, and fades the tap hint in
 * and out until a key loads the menu scene.
 */
#include "frontend/classic/init_screen.h"

#include "frontend/classic/scene_loader.h"
#include "frontend/startup/title_art.h"
#include "frontend/startup/ui_loading.h"
#include "platform/scene/input.h"
#include "platform/tween/tween.h"

namespace gravelark {

void InitScreen::BuildScene(GameObject& scene) {
    using namespace kit;
    GameObject& canvas = InterfaceCanvas(scene);
    auto& entry = canvas.AddComponent<InitScreen>();
    BuildPages(canvas, [&](const Page& page) {
        AddTitleScenery(page);
        GameObject& hint = Group(page, "TapHint", Bottom(0, 34, 380, 60));
        Amount(hint, "Words", Fill(), "hand", "TAP TO START").SetFontSize(36);
        // Each layout has a hint of its own, and m_tapImage holds them together so that one tween
        // can fade them all.
        entry.m_tapImage.Set(page, hint.AddComponent<CanvasGroup>());
    });
}

void InitScreen::Awake() {
    UILoading::StartServices();
}

// One sweep takes half a second and PingPong runs it back, so a full cycle lasts one second.
void InitScreen::Start() {
    // The half of each swing above 1 keeps the hint fully visible.
    Tween::Value(GetObject(), 0, 2, 0.5f, [this](float value) {
        m_tapImage.Each(&CanvasGroup::SetAlpha, std::min(value, 1.f));
    }).PingPong();
}

void InitScreen::Update() {
    if (Input::AnyKeyDown()) Main::Instance().LoadScene(Main::kMenuScene);
}

}  // namespace gravelark
