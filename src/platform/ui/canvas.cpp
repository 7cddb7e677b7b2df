/*
 * Keeps root canvases fitted to the screen and the camera. Each canvas registers with a shared
 * `CanvasFitter` when it awakes, and that system calls `Fit` again in three phases of the frame.
 * `Fit` asks the `CanvasScaler` on the same object for the size in canvas pixels, or takes the
 * screen's size if there is none.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/pointer.h"

namespace gravelark {
namespace {

class CanvasFitter : public System {
public:
    void Add(Canvas& canvas) { m_canvases.emplace_back(canvas); }

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Input && phase != FramePhase::Routines && phase != FramePhase::Layout)
            return;
        // Canvases that are gone must leave the list before the loop calls them.
        std::erase_if(m_canvases, [](const Handle<Canvas>& canvas) { return !canvas; });
        for (Canvas* canvas : m_canvases) canvas->Fit();
    }

private:
    std::vector<Handle<Canvas>> m_canvases;
};

}  // namespace

bool IsPortrait(Vector2 screenSize) {
    return screenSize.x < screenSize.y;
}

void CanvasScaler::SetReferenceResolution(Vector2 reference) {
    m_reference = reference;
    if (Canvas* canvas = GetObject().GetComponent<Canvas>()) canvas->Fit();
}

Vector2 CanvasScaler::CanvasSize(Vector2 screenSize) const {
    Vector2 reference = m_reference;
    // A reference of 1920 x 1080 counts as 1080 x 1920 on a portrait screen.
    if (m_mode == Mode::ExpandTurned && IsPortrait(reference) != IsPortrait(screenSize)) {
        std::swap(reference.x, reference.y);
    }
    // With a reference of 1080 x 1920, a screen of 1000 x 2000 gives 1080 x 2160. A screen of 1500
    // x 2000 would give a height of only 1440, so `Expand` keeps 1920 and widens to 1440.
    const float heightAtFullWidth = reference.x * screenSize.y / screenSize.x;
    if (m_mode == Mode::MatchWidth || heightAtFullWidth >= reference.y)
        return {reference.x, heightAtFullWidth};
    return {reference.y * screenSize.x / screenSize.y, reference.y};
}

GameObject& Canvas::Create(GameObject* scene, std::string_view name, Vector2 reference,
                           CanvasScaler::Mode mode, int sortingOrder) {
    GameObject& object = GameObject::Create(std::string(name), scene);
    object.GetTransform().SetSortingOrder(sortingOrder);
    // The scaler goes on before the canvas, because `Fit` looks for it on the object.
    object.AddComponent<CanvasScaler>(reference, mode);
    object.AddComponent<Canvas>().Fit();
    return object;
}

void Canvas::Awake() {
    // The fitter comes first, so that touches meet canvases that have followed the window.
    EngineLocal<CanvasFitter>().Add(*this);
    EnablePointerInput();
    Fit();
}

float Canvas::Scale() const {
    return GetTransform().LocalScale().x;
}

void Canvas::Fit() {
    const CanvasScaler* scaler = GetObject().GetComponent<CanvasScaler>();
    const Vector2 size = scaler ? scaler->CanvasSize(Screen::Size()) : Screen::Size();
    GetTransform().SetSizeDelta(size).SetLocalScale(2 * Camera::Main().OrthographicSize() / size.x);
}

}  // namespace gravelark
