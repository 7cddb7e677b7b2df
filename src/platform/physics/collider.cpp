/*
 * Keeps a collider's shape as a list of pieces and marks edits, leaving the solver alone until the
 * world's next step rebuilds what has changed. The shape setters fill the list that Reshape hands
 * them emptied. Enabling a collider enters it in the world, and disabling takes it out.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"

namespace gravelark {

void Collider::SetTrigger(bool isTrigger) {
    m_isTrigger = isTrigger;
    m_changed = true;
}

void Collider::SetLayer(LayerMask layer) {
    m_layer = layer;
    m_changed = true;
}

void Collider::SetOffset(Vector2 offset) {
    m_offset = offset;
    m_changed = true;
}

std::vector<ColliderPiece>& Collider::Reshape() {
    m_changed = true;
    m_pieces.clear();
    return m_pieces;
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

void BoxCollider::SetSize(Vector2 size) {
    m_size = size;
    std::vector<ColliderPiece>& pieces = Reshape();
    // A box without area leaves no piece, so it gets no body and no cast can hit it.
    if (size.x > 0 && size.y > 0) pieces.push_back({ColliderPiece::Kind::Box, -size / 2.f, size / 2.f, 0});
}

void CircleCollider::SetRadius(float radius) {
    m_radius = radius;
    Reshape().push_back({ColliderPiece::Kind::Circle, {}, {}, radius});
}

void FootedBoxCollider::SetSize(Vector2 size, float footRadius) {
    // With a size of 2 by 3 and a foot radius of 0.25, the feet centre on (-0.75, 0.25) and (0.75,
    // 0.25), and the box spans (-1, 0.25) to (1, 3).
    const float half = size.x / 2;
    const Vector2 left{footRadius - half, footRadius};
    const Vector2 right{half - footRadius, footRadius};
    Reshape() = {{ColliderPiece::Kind::Circle, left, left, footRadius},
                 {ColliderPiece::Kind::Circle, right, right, footRadius},
                 {ColliderPiece::Kind::Box, {-half, footRadius}, {half, size.y}, 0}};
}

void EdgeCollider::SetPoints(std::span<const Vector2> points, float edgeRadius) {
    std::vector<ColliderPiece>& pieces = Reshape();
    for (std::size_t i = 1; i < points.size(); ++i) {
        // A segment needs two distinct ends, so a repeated point adds none.
        if (points[i - 1] == points[i]) continue;
        pieces.push_back({ColliderPiece::Kind::Segment, points[i - 1], points[i], edgeRadius});
    }
}

}  // namespace gravelark
