// A body of the physics world. A step changes its velocity and nothing else: whoever owns the object moves
// it, and the body is put where the object stands before the next step. Bodies never turn, rub or bounce,
// and take part only while they carry an enabled collider.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

class b2Body;

namespace gravelark {

// A static body keeps its velocity for when it is dynamic again.
enum class BodyType { Dynamic, Static };
enum class BodyConstraints { FreezeRotation, FreezeAll };

class Rigidbody : public Component {
public:
    struct State {
        Vector2 velocity{};
        float gravityScale = 1;
        float mass = 1;
        BodyType bodyType = BodyType::Dynamic;
        BodyConstraints constraints = BodyConstraints::FreezeRotation;
    };

    // World units a second.
    Vector2 velocity() const { return IsFrozen() ? Vector2{} : m_state.velocity; }
    void SetVelocity(Vector2 velocity) { m_state.velocity = velocity; }
    float gravityScale() const { return m_state.gravityScale; }
    void SetGravityScale(float scale) { m_state.gravityScale = scale; }
    float mass() const { return m_state.mass; }
    void SetMass(float mass) { m_state.mass = mass; }
    BodyType bodyType() const { return m_state.bodyType; }
    void SetBodyType(BodyType type) { m_state.bodyType = type; }
    BodyConstraints constraints() const { return m_state.constraints; }
    void SetConstraints(BodyConstraints constraints) { m_state.constraints = constraints; }

    bool IsFrozen() const {
        return m_state.bodyType == BodyType::Static || m_state.constraints == BodyConstraints::FreezeAll;
    }

    const State& state() const { return m_state; }
    void SetState(const State& state) { m_state = state; }

private:
    friend class PhysicsWorld;

    State m_state;
    b2Body* m_body = nullptr;
};

}  // namespace gravelark
