// Works out where the sprites of a rig are at one moment. Once it has seen a rig it allocates
// nothing, and it touches nothing but itself, so any thread may use one.
#pragma once

#include <span>

#include "platform/skeleton/rig.h"

namespace gravelark {

// A point in an animation; without a clip, the setup pose.
struct RigMoment {
    int clip = kNoIndex;
    float progress = 0;
};

struct PoseRequest {
    int skin = 0;
    RigMoment moment;
    RigMoment fadingOut;
    float fadingOutWeight = 0;
    std::span<const SlotPose> slots;  // replaces the skin's setup of the slots, unless empty
};

struct PosedSprite {
    int sprite;  // in Rig::sprites
    Affine placement;
    Color color;
};

class RigPoser {
public:
    // The visible sprites, back to front, in the rig's own space. Valid until the next call.
    std::span<const PosedSprite> Pose(const Rig& rig, const PoseRequest& request);

private:
    struct LocalPose {
        std::vector<BonePose> bones;
        std::vector<SlotPose> slots;

        void Sample(const Rig& rig, const PoseRequest& request, RigMoment moment);
    };

    LocalPose m_pose;
    LocalPose m_fadingOut;
    std::vector<Affine> m_placements;
    std::vector<PosedSprite> m_sprites;
};

}  // namespace gravelark
