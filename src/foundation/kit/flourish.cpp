/*
 * Animates objects endlessly by attaching a component that turns elapsed time into a phase and
 * hands it to a pose function. Some poses run the phase through a sine and swing around a rest
 * value; others use it directly, so they run one way and start again. Each pose writes an absolute
 * value, so two that set the same property of one object would overwrite each other.
 */
#include "foundation/kit/flourish.h"

#include "platform/scene/time.h"
#include "platform/ui/view.h"

namespace gravelark::kit {
namespace {

// Poses its object for a phase that runs from 0 to 1, over and over, and rests while its view is hidden.
class Cycle : public Component {
public:
    using Pose = std::function<void(Transform&, float phase)>;

    Cycle(float seconds, Pose pose) : m_seconds(seconds), m_pose(std::move(pose)) {}

private:
    void Start() override { m_view = GetObject().GetComponentInParent<View>(); }
    void Update() override {
        if (m_view && !m_view->IsDrawn()) return;
        // The remainder is carried over, so the rhythm does not drift: with a period of 1.1 s, a
        // phase of 0.95 and a step of 0.11 s make 1.05, kept as 0.05.
        m_phase = std::fmod(m_phase + Time::UnscaledDelta() / m_seconds, 1.f);
        m_pose(GetTransform(), m_phase);
    }

    float m_seconds;
    Pose m_pose;
    float m_phase = 0;
    Handle<View> m_view;
};

float Wave(float phase) {
    return std::sin(2 * std::numbers::pi_v<float> * phase);
}

}  // namespace

Component& Pulse(Parent object, float amount, float seconds) {
    return object->AddComponent<Cycle>(
        seconds, [amount](Transform& t, float phase) { t.SetLocalScale(1 + amount * Wave(phase)); });
}

void Sway(Parent object, float degrees, float seconds) {
    object->AddComponent<Cycle>(
        seconds, [degrees](Transform& t, float phase) { t.SetLocalRotation(degrees * Wave(phase)); });
}

void Bob(Parent object, float height, float seconds) {
    // Read once, at the call, so the object must already be in its place; a later move is
    // overwritten by the next pose.
    const Vector2 rest = object->GetTransform().AnchoredPosition();
    object->AddComponent<Cycle>(seconds, [rest, height](Transform& t, float phase) {
        t.SetAnchoredPosition(rest + Vector2{0, height * Wave(phase)});
    });
}

void Slide(Parent object, Vector2 by, float seconds) {
    const Vector2 start = object->GetTransform().AnchoredPosition();
    object->AddComponent<Cycle>(
        seconds, [start, by](Transform& t, float phase) { t.SetAnchoredPosition(start + by * phase); });
}

void Spin(Parent object, float secondsPerTurn) {
    object->AddComponent<Cycle>(secondsPerTurn,
                                [](Transform& t, float phase) { t.SetLocalRotation(-360 * phase); });
}

GameObject& Sunburst(Parent parent, std::string_view name, const Place& place, Color color) {
    constexpr float kSecondsPerTurn = 16;
    GameObject& light = Group(parent, name, place);
    Icon(light, "Glow", Share({0.1f, 0.1f}, {0.9f, 0.9f}), "sprites/ui/decor/glow")
        .SetColor(color.WithAlpha(0.7f));
    Image& rays = Icon(light, "Rays", Fill(), "sprites/ui/decor/rays");
    rays.SetColor(color);
    Spin(rays, kSecondsPerTurn);
    return light;
}

}  // namespace gravelark::kit
