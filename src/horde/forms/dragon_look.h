// Makes a row of like segments look like one serpent: a head, a body that tapers and ripples, and a tail.
#pragma once

#include "platform/scene/component.h"

namespace gravelark {

class SkeletonAnimation;

class DragonLook : public Component {
public:
    // `figure` is the segment's skeleton, and `back` its outline, which lies behind every segment.
    DragonLook(SkeletonAnimation& figure, SkeletonAnimation& back);

    // `slotsBehindHead` is 0 for the head.
    void Show(int slotsBehindHead, bool last);

private:
    Handle<SkeletonAnimation> m_figure;
    Handle<SkeletonAnimation> m_back;
};

}  // namespace gravelark
