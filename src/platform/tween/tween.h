// Values that change over time, and delayed calls. Each has an owner and ends, without its callback, when
// that object is next deactivated or destroyed.
//
//     Tween::Scale(badge, {2, 2}, 0.2f).SetEase(Ease::OutBack).OnComplete([this] { Settle(); });
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/math.h"
#include "platform/tween/ease.h"

namespace gravelark {

class GameObject;

// A reference to a running tween; harmless once that has ended. Tweens are linear, run once and use game
// time unless told otherwise, and take their first step in this frame's tween phase or the next.
class Tween {
public:
    static constexpr int kForever = -1;

    static Tween Value(GameObject& owner, float from, float to, float seconds,
                       std::function<void(float)> apply);
    static Tween DelayedCall(GameObject& owner, float seconds, Action call);

    // These start from the value that the object has when the tween takes its first step.
    static Tween MoveAnchored(GameObject& object, Vector2 to, float seconds, bool snapToWholeUnits = false);
    static Tween Move(GameObject& object, Vector2 toWorld, float seconds, bool snapToWholeUnits = false);
    static Tween Rotate(GameObject& object, float toDegrees, float seconds);
    static Tween Scale(GameObject& object, Vector2 to, float seconds);
    // For any component with Alpha() and SetAlpha(float).
    template <class T>
    static Tween Alpha(T& target, float to, float seconds) {
        return Towards(
            target.GetObject(), to, seconds, [&target] { return target.Alpha(); },
            [&target](float alpha) { target.SetAlpha(alpha); });
    }
    // Along the Catmull-Rom curve through world points; the first and the last only steer its ends.
    static Tween MoveSpline(GameObject& object, std::vector<Vector2> points, float seconds);

    // Ends every tween and delayed call of that owner.
    static void CancelAll(const GameObject& owner);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Runs that many times, each from the start.
    Tween& Loop(int times = kForever);
    // Runs there and back that many times.
    Tween& PingPong(int times = kForever);
    Tween& Unscaled();
    Tween& OnComplete(Action call);

    bool Running() const;
    void Cancel();

private:
    // `apply` gets the eased progress.
    static Tween Begin(GameObject& owner, float seconds, std::function<void(float)> apply);

    template <class V, class Getter, class Setter>
    static Tween Towards(GameObject& owner, V to, float seconds, Getter get, Setter set) {
        return Begin(owner, seconds, [=, from = V{}, begun = false](float t) mutable {
            if (!begun) from = get();
            begun = true;
            set(t == 1 ? to : Lerp(from, to, t));
        });
    }

    std::uint64_t m_id = 0;
};

}  // namespace gravelark
