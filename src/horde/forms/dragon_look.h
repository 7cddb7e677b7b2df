// Makes a row of like segments look like one serpent: a head, a body that tapers and ripples, and a tail.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace gravelark {

class SkeletonAnimation;

class DragonLook : public Component {
public:
    // `figure` is the segment's skeleton, and `back` its outline, which lies behind every segment.
    DragonLook(SkeletonAnimation& figure, SkeletonAnimation& back);

    // `ahead` is the segment before this one, already shown; the head has none.
    void Show(int slotsBehindHead, const DragonLook* ahead, bool last);

private:
    Handle<SkeletonAnimation> m_figure;
    Handle<SkeletonAnimation> m_back;
    Vector2 m_middle{};
};

}  // namespace gravelark
