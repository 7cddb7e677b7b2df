/*
 * Walks an object tree from parent to child and files its state in flat lists, which Restore later
 * writes back one list after another. The nodes hold activity and placement, and the other lists
 * hold what was found on the components, where one component may appear in several. Capture only
 * appends, so it should run once per snapshot, while the object is still untouched.
 */
#include "run/world/object_snapshot.h"

#include "platform/skeleton/skeleton_animation.h"

namespace gravelark {

void ObjectSnapshot::Capture(GameObject& object) {
    const Transform& transform = object.GetTransform();
    m_nodes.push_back({object, object.ActiveSelf(), transform.AnchoredPosition(), transform.SizeDelta(),
                       transform.LocalScale(), transform.LocalRotation(), transform.Depth(),
                       transform.SortingOrder()});
    for (const auto& owned : object.Components()) {
        Component* component = owned.get();
        m_enabled.push_back({component, component->Enabled()});
        if (auto* drawable = dynamic_cast<Drawable*>(component))
            m_colors.push_back({drawable, drawable->GetColor()});
        if (auto* body = dynamic_cast<Rigidbody*>(component)) m_bodies.push_back({body, body->state()});
        if (auto* skeleton = dynamic_cast<SkeletonAnimation*>(component)) {
            m_animations.push_back({skeleton, std::string(skeleton->AnimationName())});
        }
    }
    for (GameObject* child : object.Children()) Capture(*child);
}

void ObjectSnapshot::Restore() const {
    for (const Node& node : m_nodes) {
        node.object->GetTransform()
            .SetAnchoredPosition(node.position)
            .SetSizeDelta(node.size)
            .SetLocalScale(node.scale)
            .SetLocalRotation(node.rotation)
            .SetDepth(node.depth)
            .SetSortingOrder(node.sortingOrder);
        // The root's own flag is left to the caller: the pool restores an object while it is idle
        // and activates it afterwards.
        if (node.object != &GetObject()) node.object->SetActive(node.active);
    }
    for (const auto& [component, enabled] : m_enabled) component->SetEnabled(enabled);
    for (const auto& [drawable, color] : m_colors) drawable->SetColor(color);
    for (const auto& [body, state] : m_bodies) body->SetState(state);
    for (const auto& [skeleton, animation] : m_animations) {
        // Tracks go first and the pose next, so nothing of the old animation lingers when the loop
        // starts again. With an empty name the skeleton stays in its setup pose.
        skeleton->ClearTracks();
        skeleton->SetToSetupPose();
        if (!animation.empty()) skeleton->SetAnimation(animation, true);
    }
}

}  // namespace gravelark
