// A view is a named screen or popup that the view manager shows and hides. Hiding stops its drawing and its
// input, but its components keep running. Its animations run on unscaled time.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace gravelark {

class CanvasGroup;

enum class ViewChange { Animated, Instant };

// Screens are drawn in the order of the hierarchy. Popups lie over them, the one shown last on top. Overlays
// lie over everything.
enum class ViewLayer { Screen, Popup, Overlay };

// How a part of a view arrives while the whole fades in. It leaves the same way.
enum class ViewMotion { Pop, FromTop, FromBottom, FromLeft, FromRight };

class View : public Component {
public:
    static constexpr float kShowSeconds = 0.28f;
    static constexpr float kHideSeconds = 0.16f;

    View(std::string_view category, std::string_view name, ViewLayer layer = ViewLayer::Screen,
         bool startsVisible = false);

    // A view that starts visible raises the first two on its first frame. An animation that is cut short by
    // the opposite one does not raise its end.
    Event<> onShowStart, onShowEnd, onHideStart, onHideEnd;

    const std::string& Category() const { return m_category; }
    const std::string& ViewName() const { return m_name; }
    ViewLayer Layer() const { return m_layer; }

    // True from `Show` until `Hide`: a view that is leaving counts as hidden.
    bool IsVisible() const { return m_state == State::Showing || m_state == State::Shown; }
    // Whether any of it is on screen, which includes leaving.
    bool IsDrawn() const { return m_state != State::Hidden; }
    bool IsAnimating() const { return m_state == State::Showing || m_state == State::Hiding; }

    // Showing a visible view does nothing, nor does hiding a hidden one.
    void Show(ViewChange change = ViewChange::Animated);
    void Hide(ViewChange change = ViewChange::Animated);

    void AddMotion(Transform& part, ViewMotion motion);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    enum class State { Hidden, Showing, Shown, Hiding };
    struct MovingPart {
        Handle<Transform> part;
        ViewMotion motion;
        Vector2 offset{};
    };

    void Enter(State state);
    void Finish();
    void Pose();

    std::string m_category;
    std::string m_name;
    ViewLayer m_layer;
    State m_state;
    bool m_owesShowEvents;
    float m_presence;  // 0 when hidden, 1 when shown
    Handle<CanvasGroup> m_group;
    std::vector<MovingPart> m_parts;
};

}  // namespace gravelark
