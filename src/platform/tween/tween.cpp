#include "platform/tween/tween.h"

#include <memory>

#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace gravelark {
namespace {

// Frame times are floats: sixty frames of 1/60 s must count as a whole second.
constexpr double kTimeTolerance = 1e-6;

struct Playback {
    std::uint64_t id = 0;
    Lifetime owner;  // emptied to end the tween
    std::function<void(float)> apply;
    Action onComplete;
    float seconds = 0;
    double elapsed = 0;  // negative during the delay
    int passes = 1;
    Ease ease = Ease::Linear;
    bool pingPong = false;
    bool unscaled = false;

    void Advance() {
        const float delta = unscaled ? Time::UnscaledDelta() : Time::Delta();
        elapsed += delta;
        if (elapsed < 0) return;

        const bool done =
            seconds <= 0 || (passes >= 0 && elapsed + kTimeTolerance >= double{seconds} * passes);
        if (apply) apply(Eased(ease, done ? (pingPong ? 0.f : 1.f) : Progress()));
        if (!done || !owner.Alive()) return;
        owner = {};
        if (onComplete) onComplete();
    }

    float Progress() const {
        const auto position = static_cast<float>(std::fmod(elapsed / seconds, pingPong ? 2 : 1));
        return position > 1 ? 2 - position : position;
    }
};

class TweenRunner : public System {
public:
    Playback& Add() {
        m_playbacks.push_back(std::make_unique<Playback>(Playback{.id = ++m_lastId}));
        return *m_playbacks.back();
    }

    Playback* Find(std::uint64_t id) {
        const auto found =
            std::ranges::lower_bound(m_playbacks, id, {}, [](const auto& each) { return each->id; });
        return found != m_playbacks.end() && (*found)->id == id ? found->get() : nullptr;
    }

    void CancelAll(const GameObject& owner) {
        for (auto& playback : m_playbacks) {
            if (playback->owner.Owner() == &owner) playback->owner = {};
        }
    }

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Tweens) return;
        for (std::size_t i = 0, count = m_playbacks.size(); i < count; ++i) {
            if (m_playbacks[i]->owner.Alive()) m_playbacks[i]->Advance();
        }
        std::erase_if(m_playbacks, [](const auto& playback) { return !playback->owner.Alive(); });
    }

private:
    std::vector<std::unique_ptr<Playback>> m_playbacks;  // by rising id
    std::uint64_t m_lastId = 0;
};

Playback* Find(std::uint64_t id) {
    return EngineLocal<TweenRunner>().Find(id);
}

Vector2 Snapped(Vector2 point, bool snap) {
    return snap ? Vector2{std::round(point.x), std::round(point.y)} : point;
}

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

Tween Tween::DelayedCall(GameObject& owner, float seconds, Action call) {
    return Begin(owner, seconds, {}).OnComplete(std::move(call));
}

Tween Tween::MoveAnchored(GameObject& object, Vector2 to, float seconds, bool snapToWholeUnits) {
    Transform* transform = &object.GetTransform();
    return Towards(
        object, to, seconds, [=] { return transform->AnchoredPosition(); },
        [=](Vector2 at) { transform->SetAnchoredPosition(Snapped(at, snapToWholeUnits)); });
}

Tween Tween::Move(GameObject& object, Vector2 toWorld, float seconds, bool snapToWholeUnits) {
    Transform* transform = &object.GetTransform();
    return Towards(
        object, toWorld, seconds, [=] { return transform->Position(); },
        [=](Vector2 at) { transform->SetPosition(Snapped(at, snapToWholeUnits)); });
}

Tween Tween::Rotate(GameObject& object, float toDegrees, float seconds) {
    Transform* transform = &object.GetTransform();
    return Towards(
        object, toDegrees, seconds, [=] { return transform->LocalRotation(); },
        [=](float degrees) { transform->SetLocalRotation(degrees); });
}

Tween Tween::Scale(GameObject& object, Vector2 to, float seconds) {
    Transform* transform = &object.GetTransform();
    return Towards(
        object, to, seconds, [=] { return transform->LocalScale(); },
        [=](Vector2 scale) { transform->SetLocalScale(scale); });
}

Tween Tween::MoveSpline(GameObject& object, std::vector<Vector2> points, float seconds) {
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
    return playback && playback->owner.Alive();
}

void Tween::Cancel() {
    if (Playback* playback = Find(m_id)) playback->owner = {};
}

}  // namespace gravelark
