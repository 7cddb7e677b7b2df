/*
 * Works out sizes and world maps lazily: a change marks the subtree stale, and the next read
 * resolves the object after its ancestors.
 */
#include "platform/scene/transform.h"

#include "platform/scene/game_object.h"

namespace gravelark {

Transform& Transform::Stretch(float margin) {
    // The offset makes up for the pivot: with a margin of 10, pivot 0 moves by 10, the centre by 0
    // and pivot 1 by -10.
    return SetAnchors({0, 0}, {1, 1})
        .SetSizeDelta(Vector2(-2 * margin))
        .SetAnchoredPosition(margin * (1.f - 2.f * m_pivot));
}

Transform& Transform::SetPosition(Vector2 world) {
    return SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(world) : world);
}

Transform* Transform::Parent() const {
    GameObject* parent = GetObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector2 Transform::AnchorPoint() const {
    const Transform* parent = Parent();
    if (!parent) return {0, 0};
    // Measured from the parent's pivot: anchors 0 and 1, pivot 0.25 and a centred parent 200 wide
    // give -50.
    return (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot - parent->m_pivot) * parent->Size();
}

void Transform::Resolve() const {
    m_placement = {m_sizeDelta, LocalToParent()};
    if (const Transform* parent = Parent()) {
        m_placement.size += (m_anchorMax - m_anchorMin) * parent->Size();
        m_placement.toWorld = parent->LocalToWorld() * m_placement.toWorld;
    }
    m_stale = false;
}

void Transform::Invalidate() {
    // Resolving a child resolves its parent first, so below a stale object everything is stale
    // already.
    if (m_stale) return;
    m_stale = true;
    for (GameObject* child : GetObject().Children()) child->GetTransform().Invalidate();
}

}  // namespace gravelark
