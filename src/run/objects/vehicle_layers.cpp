/*
 * Finds a vehicle's two skeletons by name and then starts, wakes and hides them together.
 * Questions are answered from the top one, since both receive the same calls.
 */
#include "run/objects/vehicle_layers.h"

#include "platform/scene/game_object.h"
#include "platform/skeleton/skeleton_animation.h"
#include "run/objects/object_helpers.h"

namespace gravelark {
namespace {

SkeletonAnimation* FindLayer(GameObject& avatar, std::string_view name) {
    GameObject* child = avatar.FindChild(name);
    return child ? child->GetComponent<SkeletonAnimation>() : nullptr;
}

void Restart(SkeletonAnimation& layer, std::string_view animName, bool loop,
             BaseObject::AnimCallback onComplete) {
    // Clearing the tracks and the pose keeps parts moved by the last animation, such as a flip,
    // from staying out of place in the next.
    layer.ClearTracks();
    layer.SetToSetupPose();
    layer.SetAnimation(animName, loop, std::move(onComplete));
}

}  // namespace

VehicleLayers::VehicleLayers(GameObject& avatar)
    : m_carTop(FindLayer(avatar, kTopName)), m_carUnder(FindLayer(avatar, kUnderName)) {
    // Both or none: with the top cleared, a test of m_carTop is enough in the methods below.
    if (!m_carUnder) m_carTop = nullptr;
}

void VehicleLayers::Play(std::string_view animName, bool loop, BaseObject::AnimCallback onComplete) const {
    if (!m_carTop) return;
    // The callback goes to the under layer alone; given to both, it would run twice.
    Restart(*m_carTop, animName, loop, {});
    Restart(*m_carUnder, animName, loop, std::move(onComplete));
}

bool VehicleLayers::IsPlaying(std::string_view animName) const {
    return m_carTop && m_carTop->IsRunning(animName);
}

bool VehicleLayers::IsAsleep() const {
    return m_carTop && !m_carTop->Enabled();
}

void VehicleLayers::SetAwake(bool awake) const {
    if (!m_carTop) return;
    SetFigureAwake(*m_carTop, awake);
    SetFigureAwake(*m_carUnder, awake);
}

}  // namespace gravelark
