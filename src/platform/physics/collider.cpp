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
    if (size.x > 0 && size.y > 0) pieces.push_back({ColliderPiece::Kind::Box, -size / 2.f, size / 2.f, 0});
}

void CircleCollider::SetRadius(float radius) {
    m_radius = radius;
    Reshape().push_back({ColliderPiece::Kind::Circle, {}, {}, radius});
}

void CapsuleCollider::SetSize(Vector2 size) {
    const float radius = size.x / 2;
    const Vector2 low{0, radius};
    const Vector2 high{0, size.y - radius};
    Reshape() = {{ColliderPiece::Kind::Circle, low, low, radius},
                 {ColliderPiece::Kind::Circle, high, high, radius},
                 {ColliderPiece::Kind::Box, {-radius, low.y}, {radius, high.y}, 0}};
}

void EdgeCollider::SetPoints(std::span<const Vector2> points, float edgeRadius) {
    std::vector<ColliderPiece>& pieces = Reshape();
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i - 1] == points[i]) continue;
        pieces.push_back({ColliderPiece::Kind::Segment, points[i - 1], points[i], edgeRadius});
    }
}

}  // namespace gravelark
