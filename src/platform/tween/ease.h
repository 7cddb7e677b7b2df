// The easing curves of tweens and animations.
#pragma once

namespace gravelark {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    OutCirc,
    OutBack,
    InOutBack,
};

// Maps 0 to 0 and 1 to 1; the back curves overshoot in between.
float Eased(Ease ease, float t);

}  // namespace gravelark
