/*
 * Computes the drawable sprites of a rig in three steps. Sample fills a pose with bones relative
 * to their parents, and a second pose is blended in while an animation fades out. Then the bones
 * are placed in the rig's space, parents first, and last the slots are filtered and coloured in
 * drawing order. The buffers are members and are reused, so the result of one call is overwritten
 * by the next.
 */
#include "platform/skeleton/rig_pose.h"

namespace gravelark {
namespace {

void ApplyToColor(RigChannel channel, float value, Color& color) {
    const float level = std::clamp(value, 0.f, 1.f);
    switch (channel) {
        case RigChannel::Red: color.r = level; break;
        case RigChannel::Green: color.g = level; break;
        case RigChannel::Blue: color.b = level; break;
        // Stands for alpha, the one colour channel without a case of its own.
        default: color.a = level; break;
    }
}

// Movement is relative to the setup pose: offsets are added and scales multiplied, while colours
// replace what was there.
void ApplyToBone(RigChannel channel, float value, BonePose& bone) {
    constexpr float kFlattest = 0.01f;
    switch (channel) {
        case RigChannel::X: bone.position.x += value; break;
        case RigChannel::Y: bone.position.y += value; break;
        case RigChannel::Rotation: bone.rotation += value; break;
        case RigChannel::Scale: bone.scale *= value; break;
        case RigChannel::ScaleX: bone.scale.x *= value; break;
        case RigChannel::ScaleY: bone.scale.y *= value; break;
        // A squash of 0.5 halves the height and doubles the width, which keeps the area. The lower
        // limit prevents a division by 0.
        case RigChannel::Squash: bone.scale *= Vector2{1 / std::max(value, kFlattest), value}; break;
        default: ApplyToColor(channel, value, bone.color); break;
    }
}

// Colours and pictures are not blended: a fade would only show the last animation's flash again.
void Blend(BonePose& bone, const BonePose& other, float weight) {
    bone.position = Lerp(bone.position, other.position, weight);
    bone.scale = Lerp(bone.scale, other.scale, weight);
    // Turns the shorter way round: from 350 to 10 the difference is 20 and not -340, so half the
    // weight gives 360.
    bone.rotation += std::remainder(other.rotation - bone.rotation, 360.f) * weight;
}

bool Shows(const SlotPose& slot) {
    return slot.picture != kNoIndex && slot.color.a > 0;
}

}  // namespace

void RigPoser::LocalPose::Sample(const Rig& rig, const PoseRequest& request, RigMoment moment) {
    const RigSkin& skin = rig.skins[request.skin];
    // Slots given by the request must cover all slots of the rig, as they are indexed like the
    // skin's own.
    const std::span<const SlotPose> setup = request.slots.empty() ? skin.slots : request.slots;
    bones = skin.bones;
    slots.assign(setup.begin(), setup.end());
    if (moment.clip == kNoIndex) return;

    for (const RigTimeline& timeline : rig.clips[moment.clip]) {
        const float value = timeline.curve.At(moment.progress);
        if (!timeline.onSlot) {
            ApplyToBone(timeline.channel, value, bones[timeline.target]);
        } else if (timeline.channel == RigChannel::Picture) {
            slots[timeline.target].picture = static_cast<int>(value);
        } else {
            ApplyToColor(timeline.channel, value, slots[timeline.target].color);
        }
    }
}

std::span<const PosedSprite> RigPoser::Pose(const Rig& rig, const PoseRequest& request) {
    m_pose.Sample(rig, request, request.moment);
    if (request.fadingOutWeight > 0) {
        m_fadingOut.Sample(rig, request, request.fadingOut);
        for (std::size_t i = 0; i < rig.bones.size(); ++i) {
            Blend(m_pose.bones[i], m_fadingOut.bones[i], request.fadingOutWeight);
        }
    }

    m_placements.resize(rig.bones.size());
    // A parent's placement and colour are final before its children use them, which holds only in
    // this order.
    for (const int index : rig.boneOrder) {
        BonePose& bone = m_pose.bones[index];
        m_placements[index] = Affine::Of(bone.position, bone.rotation, bone.scale);
        if (const int parent = rig.bones[index].parent; parent != kNoIndex) {
            m_placements[index] = m_placements[parent] * m_placements[index];
            bone.color = bone.color * m_pose.bones[parent].color;
        }
    }

    const RigSkin& skin = rig.skins[request.skin];
    m_sprites.clear();
    m_sprites.reserve(skin.drawnSlots.size());
    for (const int index : skin.drawnSlots) {
        const SlotPose& slot = m_pose.slots[index];
        const int cover = skin.coverOfSlot[index];
        // A cover hides the slot only while it has a picture and some opacity of its own. Once it
        // fades to 0 or shows nothing, the slot appears again.
        if (!Shows(slot) || (cover != kNoIndex && Shows(m_pose.slots[cover]))) continue;
        const int bone = rig.slots[index].bone;
        const int sprite = skin.spriteOfPicture[slot.picture];
        const Color color = slot.color * m_pose.bones[bone].color;
        if (sprite != kNoIndex && color.a > 0) m_sprites.push_back({sprite, m_placements[bone], color});
    }
    return m_sprites;
}

}  // namespace gravelark
