// Plays the named states of a one-shot effect. Each state is an animation of the effect's rig.
#pragma once

#include "platform/skeleton/skeleton_animation.h"

namespace gravelark {

class EffectAnimator : public SkeletonAnimation {
public:
    using SkeletonAnimation::SkeletonAnimation;

    // Plays the state once from its start, and returns its length in seconds: 0 for an unknown state.
    float Play(std::string_view state) {
        ClearTracks();
        SetToSetupPose();
        SetAnimation(state, false);
        return Duration(state);
    }
};

}  // namespace gravelark
