/*
 * Runs once per input phase and turns raw touches into handler callbacks, then deals with wheel
 * turns. A press creates a `Gesture`, which fixes the touched object and its press handler by hit
 * test. Later moves go to that gesture by finger id without a new search under the finger, until
 * the release makes one more hit test to decide on a click. A wheel turn keeps no state and is
 * routed afresh from the point where it happened.
 */
#include "platform/ui/pointer.h"

#include <utility>

#include "platform/render/draw_order.h"
#include "platform/render/drawable.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input.h"
#include "platform/ui/input_field.h"

namespace gravelark {
namespace {

// How far a touch may wander before it is a drag, as a share of the screen's shorter side.
constexpr float kDragThreshold = 0.015f;

// Climbs from the object through its parents and returns the first active handler that `accepts`.
// Within one object the order of its components decides. A null object gives null.
template <class Accepts>
PointerHandler* NearestHandler(const GameObject* object, Accepts accepts) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && handler->IsActiveAndEnabled() && accepts(*handler)) return handler;
        }
    }
    return nullptr;
}

PointerHandler* PressHandlerOf(const GameObject* object) {
    return NearestHandler(object, [](const PointerHandler& handler) { return handler.TakesPress(); });
}

// A hit that is not interactable gives null, and nothing behind it is tried.
GameObject* InteractableObjectAt(Vector2 screenPoint) {
    const DrawEntry* hit = EngineLocal<DrawOrder>().HitTest(screenPoint);
    return hit && hit->interactable ? &hit->drawable->GetObject() : nullptr;
}

// One finger, from its press to its release.
class Gesture {
public:
    // `m_pressed` is found from `m_touched`, so `m_touched` must stay declared before it.
    explicit Gesture(const Touch& touch)
        : m_finger(touch.fingerId),
          m_event{touch.position, touch.position},
          m_touched(InteractableObjectAt(touch.position)),
          m_pressed(PressHandlerOf(m_touched)) {}

    int Finger() const { return m_finger; }

    // The input field hears of the press first, also when no handler takes it and `m_pressed` is
    // null.
    void Begin() {
        InputField::NotePress(m_pressed);
        if (m_pressed) m_pressed->OnPointerDown(m_event);
    }

    void MoveTo(Vector2 position) {
        m_event.delta = position - m_event.position;
        m_event.position = position;
        // A finger that rests raises no drag events.
        if (m_event.delta == Vector2{}) return;
        // While nothing has taken the drag, further moves beyond the threshold ask again with the
        // new direction.
        if (!m_dragged) OfferDrag();
        // The move that begins a drag also delivers its first `OnDrag`. A handler disabled since
        // then gets no more of these, but `End` still sends it `OnEndDrag`.
        if (m_dragged && m_dragged->IsActiveAndEnabled()) m_dragged->OnDrag(m_event);
    }

    // The handler hears the release first, then either the end of the drag or a click. A click
    // needs the release to lead to the same press handler, so a finger may slide between two
    // children of one button.
    void End(bool cancelled) {
        if (m_pressed) m_pressed->OnPointerUp(m_event);
        if (m_dragged) {
            m_dragged->OnEndDrag(m_event);
        } else if (!cancelled && m_pressed && PressHandlerAt(m_event.position) == m_pressed) {
            m_pressed->OnPointerClick(m_event);
        }
    }

private:
    void OfferDrag() {
        // Measured from the press and not from the last move, so that a slow drag adds up. On a
        // screen of 1080 by 1920 the threshold is 0.015 * 1080 = 16.2 pixels.
        const Vector2 way = m_event.position - m_event.pressPosition;
        if (Length(way) < kDragThreshold * std::min(Screen::Size().x, Screen::Size().y)) return;
        m_dragged =
            NearestHandler(m_touched, [&](const PointerHandler& handler) { return handler.TakesDrag(way); });
        if (!m_dragged) return;
        // Cleared before the call, so that `End` sends neither a second release nor a click. A
        // handler that takes both press and drag stays pressed and gets its release in `End`.
        if (m_pressed && m_pressed.Get() != m_dragged.Get())
            std::exchange(m_pressed, nullptr)->OnPointerUp(m_event);
        m_dragged->OnBeginDrag(m_event);
    }

    int m_finger;
    PointerEvent m_event;
    Handle<GameObject> m_touched;
    Handle<PointerHandler> m_pressed;
    Handle<PointerHandler> m_dragged;
};

class PointerDispatcher : public System {
public:
    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Input) return;
        for (const Touch& touch : Input::Touches()) Dispatch(touch);
        for (const WheelTurn& turn : Input::WheelTurns()) {
            // A touchpad scrolls on a slant; either axis may belong to a different view.
            if (turn.notches.x != 0) Dispatch({turn.position, {turn.notches.x, 0}});
            // A mouse has only the one wheel, which turns sideways what scrolls only sideways: down is right.
            if (turn.notches.y != 0 && !Dispatch({turn.position, {0, turn.notches.y}}))
                Dispatch({turn.position, {-turn.notches.y, 0}});
        }
    }

private:
    // False when nothing under the pointer takes it.
    static bool Dispatch(const WheelTurn& turn) {
        PointerHandler* handler =
            NearestHandler(InteractableObjectAt(turn.position),
                           [&](const PointerHandler& h) { return h.TakesWheel(turn.notches); });
        if (handler) handler->OnWheel(turn);
        return handler != nullptr;
    }

    void Dispatch(const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            m_gestures.emplace_back(touch).Begin();
            return;
        }
        // A finger without a gesture is ignored.
        const auto gesture = std::ranges::find(m_gestures, touch.fingerId, &Gesture::Finger);
        if (gesture == m_gestures.end()) return;
        // Moves first on a release too, so that `End` judges the click by the final position.
        gesture->MoveTo(touch.position);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            gesture->End(touch.phase == TouchPhase::Canceled);
            m_gestures.erase(gesture);
        }
    }

    std::vector<Gesture> m_gestures;
};

}  // namespace

void EnablePointerInput() {
    EngineLocal<PointerDispatcher>();
}

// Unlike `PressHandlerAt`, this also returns an object that is not interactable.
GameObject* ObjectAt(Vector2 screenPoint) {
    const DrawEntry* hit = EngineLocal<DrawOrder>().HitTest(screenPoint);
    return hit ? &hit->drawable->GetObject() : nullptr;
}

PointerHandler* PressHandlerAt(Vector2 screenPoint) {
    return PressHandlerOf(InteractableObjectAt(screenPoint));
}

Rect ScreenRect(const Transform& transform) {
    const Rect world = transform.WorldRect();
    const Vector2 min = Camera::Main().WorldToScreen(world.min);
    // The second member is a size: corners at (10, 20) and (110, 70) give (100, 50).
    return {min, Camera::Main().WorldToScreen(world.Max()) - min};
}

Vector2 ScreenToLocal(const Transform& transform, Vector2 screenPoint) {
    return transform.InverseTransformPoint(Camera::Main().ScreenToWorld(screenPoint));
}

}  // namespace gravelark
