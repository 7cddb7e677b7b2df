/*
 * Loads scenes in the background behind a progress overlay. Main is a single object made on
 * demand; LoadScene puts a LoadingLayer under it and starts a routine that feeds the bar each
 * frame, then removes the layer and runs the callback.
 */
#include "frontend/classic/scene_loader.h"

#include "foundation/kit/kit.h"
#include "foundation/popups/ui_helper.h"
#include "platform/scene/scenes.h"

namespace gravelark {

void LoadingLayer::Build(GameObject& object) {
    using namespace kit;
    GameObject& canvas = InterfaceCanvas(object, "Overlay", sorting::kOverlays);
    Backdrop(canvas);
    Sway(Icon(canvas, "Mascot", At(0, 84, 130, 130), "zombie"), 10, 1.2f);
    Label(canvas, "Caption", At(0, -14, 300, 46), "LOADING...", Outlined(34));
    object.AddComponent<LoadingLayer>().m_loadingFillImage =
        ProgressBar(canvas, "Progress", At(0, -70, 420, 38)).fill;
}

void LoadingLayer::Show() {
    GetObject().SetActive(true);
}

void LoadingLayer::Hide() {
    GetObject().SetActive(false);
}

void LoadingLayer::UpdateProcessStep(float process) {
    m_loadingFillImage->SetFillAmount(process);
}

void LoadingLayer::UpdateProcessStep(int step, int max) {
    // Step 3 of 4 fills 0.75 of the bar; a `max` of zero or less gives an empty bar instead of a
    // division by zero.
    UpdateProcessStep(max > 0 ? static_cast<float>(step) / static_cast<float>(max) : 0);
}

void Main::Build(GameObject& object) {
    object.AddComponent<Main>();
}

Main& Main::Instance() {
    Handle<Main>& instance = InstanceSlot<Main>();
    if (!instance) {
        instance = UIHelper::New<Main>(nullptr);
        instance->GetObject().SetName("Main");
        instance->GetObject().KeepAcrossLoads();
    }
    return *instance;
}

void Main::LoadScene(std::string sceneName, Action cb) {
    if (Scenes::IsLoading()) return;
    // The overlay hangs under Main, which outlives the scene change, so it stays up throughout the
    // load.
    LoadingLayer* loadingLayer = UIHelper::New<LoadingLayer>(&GetTransform());
    loadingLayer->Show();
    StartRoutine(LoadAsyncScene(std::move(sceneName), loadingLayer, std::move(cb)));
}

Routine Main::LoadAsyncScene(std::string sceneName, Handle<LoadingLayer> loadingLayer, Action cb) {
    Scenes::LoadAsync(std::move(sceneName));
    while (Scenes::IsLoading()) {
        // The handle is tested every frame because the overlay may be destroyed while the routine
        // waits.
        if (loadingLayer) loadingLayer->UpdateProcessStep(Scenes::Progress());
        co_await NextFrame();
    }
    if (loadingLayer) loadingLayer->GetObject().Destroy();
    // Loading is over by now, so the callback may itself ask for another scene.
    if (cb) cb();
}

}  // namespace gravelark
