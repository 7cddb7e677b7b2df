/*
 * Assembles screens from canvases, views, pages and dialogs. A view is a group that fills its
 * parent; its content is built twice by the same callback, once for each orientation, and a
 * ChangeView on the owner then shows one copy. Parts that are not duplicated can carry a
 * TurningPlace instead, which moves them when the orientation changes. Dialogs and buttons find
 * their view by searching upwards, so they must be built beneath it for motions and hiding to
 * work.
 */
#include "foundation/kit/screens.h"

#include "foundation/kit/orientation.h"
#include "platform/render/canvas_group.h"
#include "platform/scene/camera.h"
#include "platform/ui/canvas.h"

namespace gravelark::kit {
namespace {

constexpr Vector2 kPortraitReference{540, 960};

// Builds a page on a canvas of its own orientation, so that widgets which measure their place find the size
// that they will have.
CanvasGroup& BuildPage(Parent owner, bool portrait, const PageBuilder& build) {
    const Vector2 window =
        portrait ? kPortraitReference : Vector2{kPortraitReference.y, kPortraitReference.x};
    GameObject& root = Group(owner, portrait ? ResolutionManager::kPortrail : ResolutionManager::kLandscape,
                             Sized(window.x, window.y));
    CanvasGroup& group = root.AddComponent<CanvasGroup>();
    // The page still has its fixed size here, 540 x 960 or 960 x 540, whatever the window's shape.
    // Only after the build is it stretched to fill its owner, so the order of these two steps
    // matters.
    build({root, portrait});
    Put(root, Fill());
    return group;
}

class TurningPlace : public ResolutionManager {
public:
    TurningPlace(const Place& inPortrait, const Place& inLandscape)
        : m_inPortrait(inPortrait), m_inLandscape(inLandscape) {}

private:
    // Takes the right place as soon as the part is enabled, without waiting for the next Update.
    void OnEnable() override { Check(); }
    void OnUpdate() override {
        if (orient == orientStart) return;
        Put(*this, orient == kPortrail ? m_inPortrait : m_inLandscape);
        orientStart = orient;
    }

    Place m_inPortrait;
    Place m_inLandscape;
};

}  // namespace

GameObject& InterfaceCanvas(GameObject& scene, std::string_view name, int sortingOrder) {
    return Canvas::Create(&scene, name, kPortraitReference, CanvasScaler::Mode::ExpandTurned, sortingOrder);
}

GameObject& GameCanvas(GameObject& scene, std::string_view name) {
    GameObject& canvas = Canvas::Create(&scene, name, kPortraitReference, CanvasScaler::Mode::MatchWidth);
    // Replaces the reference resolution given above at once, so code that builds on the returned
    // canvas can already measure it.
    canvas.AddComponent<ChangeViewGameplay>().Apply();
    return canvas;
}

View& AddView(Parent parent, std::string_view name, ViewLayer layer, bool visible) {
    return Group(parent, name).AddComponent<View>(kViewCategory, name, layer, visible);
}

// The callback runs twice, portrait first, so whatever it does besides adding widgets also happens
// twice.
void BuildPages(Parent owner, const PageBuilder& build) {
    CanvasGroup& portrait = BuildPage(owner, true, build);
    CanvasGroup& landscape = BuildPage(owner, false, build);
    owner->AddComponent<ChangeView>(portrait, landscape);
}

View& BuildView(Parent parent, std::string_view name, ViewLayer layer, const PageBuilder& build) {
    View& view = AddView(parent, name, layer);
    BuildPages(view, build);
    return view;
}

void PutBothWays(Parent part, const Place& inPortrait, const Place& inLandscape) {
    // The immediate Check puts the part in its place before the caller goes on, since
    // `orientStart` is still empty or already matches.
    part->AddComponent<TurningPlace>(inPortrait, inLandscape).Check();
}

void Enters(Parent part, ViewMotion motion) {
    if (View* view = part->GetComponentInParent<View>()) view->AddMotion(part->GetTransform(), motion);
}

Button& HidesView(Button& button) {
    return button.OnClick([&button] {
        // The view is looked up at the press, not when the button is wired.
        if (View* view = button.GetObject().GetComponentInParent<View>()) view->Hide();
    });
}

Image& Scrim(Parent parent, float opacity) {
    // Larger than the window, whose edge a shaking camera would show.
    Image& scrim = Group(parent, "Scrim", Fill(-40)).AddComponent<Image>();
    scrim.SetColor(kInk.WithAlpha(opacity));
    return scrim;
}

GameObject& Backdrop(Parent parent) {
    GameObject& wall = Group(parent, "Backdrop");
    wall.AddComponent<Image>(LoadSprite("sprites/ui/decor/wallpaper"), Image::Mode::Tiled);
    Group(wall, "Vignette").AddComponent<Image>(LoadSprite("sprites/ui/decor/vignette"));
    return wall;
}

DialogParts Dialog(Parent parent, const Place& place, std::string_view title, const DialogOptions& options) {
    // The scrim is a sibling of the panel, not its child, so the Pop motion below does not move
    // it.
    if (options.scrim) Scrim(parent);
    GameObject& panel = Panel(parent, "Dialog", place, options.surface).GetObject();
    Enters(panel, ViewMotion::Pop);
    GameObject& body = Group(panel, "Body", Fill(28, 62, 28, 36));
    // A panel 500 wide gets a ribbon of 390, one of 900 is held to 440, and one of 300 is raised
    // to 240.
    const float ribbonWidth = std::clamp(panel.GetTransform().Size().x - 110, 240.f, 440.f);
    // The ribbon reaches from 28 above the panel's top edge to 60 below it, just clear of the
    // body, which begins at 62.
    Text& label = Ribbon(panel, "Title", Top(0, -28, ribbonWidth, 88), title, options.ribbon);
    Button* close = options.closeButton
                        ? &IconButton(panel, "btn_close", TopRight(-12, -20, 66, 66), "close", Tone::Red)
                        : nullptr;
    return {panel, body, label, close};
}

}  // namespace gravelark::kit
