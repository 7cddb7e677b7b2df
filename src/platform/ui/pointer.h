// Turns touches into presses, clicks and drags, and passes on the mouse wheel. A touch or a wheel turn lands
// on the frontmost touch target under the pointer, and goes to the nearest handler on that object or above it
// that takes it.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/input.h"
#include "platform/scene/math.h"

namespace gravelark {

// Screen pixels, from the bottom left.
struct PointerEvent {
    Vector2 position{};
    Vector2 pressPosition{};
    Vector2 delta{};  // since the last event of this touch
};

class PointerHandler : public Component {
public:
    virtual bool TakesPress() const { return true; }
    // Asked once, when a touch has moved far enough to be a drag. A drag that is taken never clicks.
    virtual bool TakesDrag(Vector2 /*direction*/) const { return false; }

    // Asked for each axis of a wheel turn apart, so `notches` has one of x and y zero.
    virtual bool TakesWheel(Vector2 /*notches*/) const { return false; }

    virtual void OnPointerDown(const PointerEvent&) {}
    // Follows every `OnPointerDown`, also when the touch turns into another handler's drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    // The touch ended on the handler on which it began.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(const WheelTurn&) {}
};

// A handler for code that would rather subscribe than derive.
class PointerEvents : public PointerHandler {
public:
    enum class Drags { Ignored, Taken };

    explicit PointerEvents(Drags drags = Drags::Taken) : m_drags(drags) {}

    Event<const PointerEvent&> onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag;

    bool TakesDrag(Vector2) const override { return m_drags == Drags::Taken; }
    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }

private:
    Drags m_drags;
};

// Starts the dispatch for this launch. Every canvas calls it.
void EnablePointerInput();

// The object that a touch at this point of the screen would land on, or null.
GameObject* ObjectAt(Vector2 screenPoint);
// The handler that would be pressed by it, or null.
PointerHandler* PressHandlerAt(Vector2 screenPoint);

// The upright box around an object's rectangle, in screen pixels.
Rect ScreenRect(const Transform& transform);
Vector2 ScreenToLocal(const Transform& transform, Vector2 screenPoint);

}  // namespace gravelark
