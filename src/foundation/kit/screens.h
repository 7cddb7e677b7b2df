// Canvases, views with their portrait and landscape copies, and the frames that screens are built in.
#pragma once

#include <array>
#include <functional>

#include "foundation/kit/views.h"
#include "foundation/kit/widgets.h"

namespace gravelark::kit {

// The root of a scene's screens: at least 540 x 960 in portrait and 960 x 540 in landscape.
GameObject& InterfaceCanvas(GameObject& scene, std::string_view name = "Interface",
                            int sortingOrder = sorting::kInterface);
// The root of the play field, which also sizes the camera: 960 across in portrait and 1680 in landscape.
GameObject& GameCanvas(GameObject& scene, std::string_view name = "GameCanvas");

// One orientation's copy of a screen. It fills the window, and is the parent of what is built on it.
struct Page {
    GameObject& root;
    bool portrait;

    operator Parent() const { return root; }

    // Chooses a value for this copy: `page.Pick(Top(0, 20, 300, 60), Left(20, 0, 200, 60))`.
    template <class T>
    T Pick(const T& inPortrait, const std::type_identity_t<T>& inLandscape) const {
        return portrait ? inPortrait : inLandscape;
    }
    // Chooses the field that this copy fills: `page.Field(goldPortrail, goldLandscape) = label`.
    template <class T>
    T& Field(T& inPortrait, T& inLandscape) const {
        return portrait ? inPortrait : inLandscape;
    }
};

using PageBuilder = std::function<void(const Page&)>;

// The same widget in both copies.
template <class T>
class Both {
public:
    void Set(const Page& page, T& widget) { m_copies[page.portrait ? 0 : 1] = &widget; }

    T* Portrait() const { return m_copies[0].Get(); }
    T* Landscape() const { return m_copies[1].Get(); }

    // Calls a method or a function for each copy: `m_gold.Each(&Text::SetText, "12")`.
    template <class Action, class... Args>
    void Each(Action action, const Args&... args) const {
        for (const Handle<T>& copy : m_copies) {
            if (copy) std::invoke(action, *copy, args...);
        }
    }

private:
    std::array<Handle<T>, 2> m_copies;
};

// A hidden or visible view of the game that fills its parent, still empty.
View& AddView(Parent parent, std::string_view name, ViewLayer layer = ViewLayer::Screen,
              bool visible = false);
// Gives an object the children "Portrail" and "Landscape", builds each, and shows the one that fits the
// screen.
void BuildPages(Parent owner, const PageBuilder& build);
// Both of the above, for a view that needs no component of its own.
View& BuildView(Parent parent, std::string_view name, ViewLayer layer, const PageBuilder& build);

// Has a part that both copies share, such as a long list, move to the place that suits the screen.
void PutBothWays(Parent part, const Place& inPortrait, const Place& inLandscape);

// Has a part slide or pop in with the view that it is in.
void Enters(Parent part, ViewMotion motion);
// Has a button hide the view that it is in.
Button& HidesView(Button& button);

// Dims what lies behind, and stops its touches.
Image& Scrim(Parent parent, float opacity = 0.72f);
// The opaque patterned wall behind a full screen.
GameObject& Backdrop(Parent parent);

struct DialogOptions {
    Tone ribbon = Tone::Green;
    Surface surface = Surface::Paper;
    bool closeButton = true;
    bool scrim = true;
};

struct DialogParts {
    GameObject& panel;
    // The room for content: the panel less 28 at each side, 62 at the top and 36 at the foot.
    GameObject& body;
    Text& title;
    // "btn_close", null when it was not asked for. It does nothing until it is wired, with `HidesView` at
    // least.
    Button* close;

    operator Parent() const { return body; }
};

// A framed panel under a title ribbon, which pops in with its view. The ribbon stands 28 above the place: up
// to 500 x 860 fits in portrait, and 900 x 460 in landscape.
DialogParts Dialog(Parent parent, const Place& place, std::string_view title,
                   const DialogOptions& options = {});

}  // namespace gravelark::kit
