// The easing curves of tweens and animations.
#pragma once

namespace gravelark {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    OutCirc,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

// Maps 0 to 0 and 1 to 1; the back and elastic curves overshoot in between.
float Eased(Ease ease, float t);

}  // namespace gravelark
