/*
 * Runs tweens as Playback records, which one TweenRunner owns and advances in the Tweens phase of
 * a frame. A Tween reaches its record by id, so its setters and Cancel do nothing once the record
 * is gone. A record ends when its `owner` is emptied or the owning object dies; it stays in the
 * list until the sweep at the end of the phase, which clears it and keeps it for reuse. Callbacks
 * may therefore start or cancel tweens while the runner goes through the list.
 */
#include "platform/tween/tween.h"

#include <memory>
#include <optional>

#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace gravelark {
namespace {

// Frame times are floats: sixty frames of 1/60 s must count as a whole second.
constexpr double kTimeTolerance = 1e-6;
// Room for this many is made at the start.
constexpr int kBusyRunTweens = 256;

// What a tween does to its owner's transform. Runs start these all the time, and as closures they would
// allocate.
struct Motion {
    Vector2 (*read)(const Transform&);
    void (*write)(Transform&, Vector2);
    Vector2 to;
    bool snap = false;
    std::optional<Vector2> from{};

    // The start is read at the first step, not at creation, so a delayed tween sets out from where
    // the object is when the delay ends. At t == 1 the target itself is written, free of rounding
    // from Lerp.
    void Apply(Transform& transform, float t) {
        if (!from) from = read(transform);
        const Vector2 value = t == 1 ? to : Lerp(*from, to, t);
        write(transform, snap ? Vector2{std::round(value.x), std::round(value.y)} : value);
    }
};

struct Playback {
    std::uint64_t id = 0;
    Lifetime owner;  // emptied to end the tween
    std::function<void(float)> apply;
    std::optional<Motion> motion;
    Action onComplete;
    float seconds = 0;
    double elapsed = 0;  // negative during the delay
    // A negative count never runs out.
    int passes = 1;
    Ease ease = Ease::Linear;
    bool pingPong = false;
    bool unscaled = false;

    // One frame's step. OnPhase calls it only while the owner is alive, which the access to the
    // transform relies on.
    void Advance() {
        const float delta = unscaled ? Time::UnscaledDelta() : Time::Delta();
        elapsed += delta;
        if (elapsed < 0) return;

        // A length of zero or less is done at once, even when looping; that also keeps Progress
        // from dividing by zero. Two passes of 0.5 s are done at 1 s.
        const bool done =
            seconds <= 0 || (passes >= 0 && elapsed + kTimeTolerance >= double{seconds} * passes);
        // At the very end Progress would wrap round to 0, so the last value is set outright: 1, or
        // 0 for a ping-pong, which ends where it began.
        const float t = Eased(ease, done ? (pingPong ? 0.f : 1.f) : Progress());
        if (motion) motion->Apply(owner.Owner()->GetTransform(), t);
        if (apply) apply(t);
        // `apply` may have cancelled the tween or destroyed its owner, and then there is no
        // completion call.
        if (!done || !owner.Alive()) return;
        // Emptied before the call, so that inside `onComplete` the tween already counts as ended.
        owner = {};
        if (onComplete) onComplete();
    }

    // The part of the current pass that is over. With 2 s a pass and 3 s elapsed, a loop gives
    // 0.5; a ping-pong has 1.5 of its 2 and folds it back to 0.5.
    float Progress() const {
        const auto position = static_cast<float>(std::fmod(elapsed / seconds, pingPong ? 2 : 1));
        return position > 1 ? 2 - position : position;
    }
};

class TweenRunner : public System {
public:
    TweenRunner() {
        m_playbacks.reserve(kBusyRunTweens);
        m_spare.resize(kBusyRunTweens);
        std::ranges::generate(m_spare, [] { return std::make_unique<Playback>(); });
    }

    // Ids only rise and new records go to the back, which keeps the list sorted as Find's binary
    // search needs. The first id is 1, so 0 finds nothing.
    Playback& Add() {
        if (m_spare.empty()) m_spare.push_back(std::make_unique<Playback>());
        m_playbacks.push_back(std::move(m_spare.back()));
        m_spare.pop_back();
        Newest().id = ++m_lastId;
        return Newest();
    }

    Playback& Newest() { return *m_playbacks.back(); }

    Playback* Find(std::uint64_t id) {
        const auto found =
            std::ranges::lower_bound(m_playbacks, id, {}, [](const auto& each) { return each->id; });
        return found != m_playbacks.end() && (*found)->id == id ? found->get() : nullptr;
    }

    // Only marks the records as ended. Removing them here would upset OnPhase if a callback made
    // this call.
    void CancelAll(const GameObject& owner) {
        for (auto& playback : m_playbacks) {
            if (playback->owner.Owner() == &owner) playback->owner = {};
        }
    }

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Tweens) return;
        // By index and with the count fixed beforehand, since a callback may add tweens and make
        // the vector reallocate. Those added wait for the next frame. The records themselves don't
        // move, being held by pointer.
        for (std::size_t i = 0, count = m_playbacks.size(); i < count; ++i) {
            if (m_playbacks[i]->owner.Alive()) m_playbacks[i]->Advance();
        }
        for (auto& playback : m_playbacks) {
            if (playback->owner.Alive()) continue;
            *playback = {};
            // Leaves a null pointer behind, which the erase below removes without changing the
            // order of the rest.
            m_spare.push_back(std::move(playback));
        }
        std::erase(m_playbacks, nullptr);
    }

private:
    std::vector<std::unique_ptr<Playback>> m_playbacks;  // by rising id
    std::vector<std::unique_ptr<Playback>> m_spare;
    std::uint64_t m_lastId = 0;
};

Playback* Find(std::uint64_t id) {
    return EngineLocal<TweenRunner>().Find(id);
}

// Relies on nothing having been added since Begin: the newest record must be that of `justBegun`.
Tween WithMotion(Tween justBegun, const Motion& motion) {
    EngineLocal<TweenRunner>().Newest().motion = motion;
    return justBegun;
}

// A Catmull-Rom curve from the second point to the last but one; the outer two only shape its
// ends. Six points make 3 segments, and t = 0.5 gives 1.5: segment 1, halfway between points[2]
// and points[3]. The clamp puts t = 1 at the end of the last segment and lets an overshooting ease
// run on beyond it.
Vector2 SplinePoint(const std::vector<Vector2>& points, float t) {
    const int segments = static_cast<int>(points.size()) - 3;
    const int segment = std::clamp(static_cast<int>(t * segments), 0, segments - 1);
    const float u = t * segments - segment;
    const Vector2 a = points[segment], b = points[segment + 1], c = points[segment + 2],
                  d = points[segment + 3];
    return b + 0.5f * u * (c - a + u * (2.f * a - 5.f * b + 4.f * c - d + u * (3.f * (b - c) + d - a)));
}

}  // namespace

Tween Tween::Begin(GameObject& owner, float seconds, std::function<void(float)> apply) {
    Playback& playback = EngineLocal<TweenRunner>().Add();
    playback.owner = Lifetime(owner);
    playback.seconds = seconds;
    playback.apply = std::move(apply);
    Tween tween;
    tween.m_id = playback.id;
    return tween;
}

Tween Tween::Value(GameObject& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Towards(owner, to, seconds, [from] { return from; }, std::move(apply));
}

// Nothing is applied meanwhile; the wait is the tween's length. If the owner dies first, the call
// is never made.
Tween Tween::DelayedCall(GameObject& owner, float seconds, Action call) {
    return Begin(owner, seconds, {}).OnComplete(std::move(call));
}

Tween Tween::MoveAnchored(GameObject& object, Vector2 to, float seconds, bool snapToWholeUnits) {
    return WithMotion(Begin(object, seconds, {}),
                      {[](const Transform& t) { return t.AnchoredPosition(); },
                       [](Transform& t, Vector2 at) { t.SetAnchoredPosition(at); }, to, snapToWholeUnits});
}

Tween Tween::Move(GameObject& object, Vector2 toWorld, float seconds, bool snapToWholeUnits) {
    return WithMotion(Begin(object, seconds, {}),
                      {[](const Transform& t) { return t.Position(); },
                       [](Transform& t, Vector2 at) { t.SetPosition(at); }, toWorld, snapToWholeUnits});
}

// The angle is carried in a Vector2 and taken from its x. It is blended as a plain number, not the
// shorter way round: 350 to 10 passes through 180.
Tween Tween::Rotate(GameObject& object, float toDegrees, float seconds) {
    return WithMotion(
        Begin(object, seconds, {}),
        {[](const Transform& t) { return Vector2(t.LocalRotation()); },
         [](Transform& t, Vector2 degrees) { t.SetLocalRotation(degrees.x); }, Vector2(toDegrees)});
}

Tween Tween::Scale(GameObject& object, Vector2 to, float seconds) {
    return WithMotion(Begin(object, seconds, {}),
                      {[](const Transform& t) { return t.LocalScale(); },
                       [](Transform& t, Vector2 scale) { t.SetLocalScale(scale); }, to});
}

Tween Tween::MoveSpline(GameObject& object, std::vector<Vector2> points, float seconds) {
    // With fewer points SplinePoint would have no segment to choose from.
    assert(points.size() >= 4);
    return Begin(object, seconds, [&object, points = std::move(points)](float t) {
        object.GetTransform().SetPosition(SplinePoint(points, t));
    });
}

void Tween::CancelAll(const GameObject& owner) {
    EngineLocal<TweenRunner>().CancelAll(owner);
}

Tween& Tween::SetEase(Ease ease) {
    if (Playback* playback = Find(m_id)) playback->ease = ease;
    return *this;
}

// Overwrites the time elapsed, so on a tween under way it also starts the timing anew.
Tween& Tween::SetDelay(float seconds) {
    if (Playback* playback = Find(m_id)) playback->elapsed = -seconds;
    return *this;
}

Tween& Tween::Loop(int times) {
    if (Playback* playback = Find(m_id)) playback->passes = times;
    return *this;
}

Tween& Tween::PingPong(int times) {
    if (Playback* playback = Find(m_id)) playback->pingPong = true;
    // There and back are two passes, so 3 times make 6. A later Loop would replace this count.
    return Loop(times == kForever ? kForever : 2 * times);
}

Tween& Tween::Unscaled() {
    if (Playback* playback = Find(m_id)) playback->unscaled = true;
    return *this;
}

Tween& Tween::OnComplete(Action call) {
    if (Playback* playback = Find(m_id)) playback->onComplete = std::move(call);
    return *this;
}

bool Tween::Running() const {
    const Playback* playback = Find(m_id);
    // An ended record can still be found until the sweep, so finding it isn't enough.
    return playback && playback->owner.Alive();
}

// The object stays as the last step left it, and `onComplete` isn't called.
void Tween::Cancel() {
    if (Playback* playback = Find(m_id)) playback->owner = {};
}

}  // namespace gravelark
