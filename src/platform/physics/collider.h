// The shapes that bodies run into. A shape is laid out around its object's position in the units of the
// physics world's reference space; it stays upright and keeps its size however the object is turned or
// scaled. A collider moves with the body on its object or above it, and is fixed scenery without one.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

class b2Body;

namespace gravelark {

// A layer is one bit; a mask is any number of them.
using LayerMask = std::uint16_t;
inline constexpr LayerMask kDefaultLayer = 1;

// One convex piece of a collider: a point, a segment or an upright box, grown by `radius`.
struct ColliderPiece {
    enum class Kind { Circle, Segment, Box };

    Kind kind;
    Vector2 a;  // the centre, the first end or the lower left corner
    Vector2 b;  // the centre again, the second end or the upper right corner
    float radius;
};

class Collider : public Component {
public:
    // A trigger reports overlaps and stops nothing.
    bool isTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger);
    // A yielding collider reports collisions like any other, but neither stops nor deflects what hits it.
    bool isYielding() const { return m_isYielding; }
    void SetYielding(bool isYielding) { m_isYielding = isYielding; }
    LayerMask layer() const { return m_layer; }
    void SetLayer(LayerMask layer);
    Vector2 offset() const { return m_offset; }
    void SetOffset(Vector2 offset);

    // The shape, before the offset.
    std::span<const ColliderPiece> pieces() const { return m_pieces; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Empties the shape, for the caller to fill anew.
    std::vector<ColliderPiece>& Reshape();

private:
    friend class ContactReporter;
    friend class PhysicsWorld;

    std::vector<ColliderPiece> m_pieces;
    Vector2 m_offset{};
    LayerMask m_layer = kDefaultLayer;
    bool m_isTrigger = false;
    bool m_isYielding = false;

    // Kept by the world: the solver's body, and where on it the shape was put.
    b2Body* m_body = nullptr;
    Vector2 m_builtAt{};
    bool m_changed = true;
    // New each time the collider is enabled, so that a reused object inherits no contacts.
    std::uint32_t m_serial = 0;
};

class BoxCollider : public Collider {
public:
    // The box is centred on the offset.
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 size);

private:
    Vector2 m_size{};
};

class CircleCollider : public Collider {
public:
    float radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    float m_radius = 0;
};

// A box that stands on the offset with two round feet, which glide over seams where corners would catch.
class FootedBoxCollider : public Collider {
public:
    void SetSize(Vector2 size, float footRadius);
};

// An open line through points, solid from both sides.
class EdgeCollider : public Collider {
public:
    void SetPoints(std::span<const Vector2> points, float edgeRadius);
};

// What `OnCollisionEnter` and `OnCollisionExit` are told. The other collider may have been disabled by an
// earlier handler of the same step.
struct Collision {
    Collider& collider;
    int contactCount;
};

}  // namespace gravelark
