/*
 * Shapes a tween's progress with a few base curves that start slowly, which Out and InOut turn
 * round or join in halves to get the others.
 */
#include "platform/tween/ease.h"

#include <cmath>

namespace gravelark {
namespace {

float Quad(float t) {
    return t * t;
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // a tenth of the way
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Settling the ends first makes them exact and keeps the root below from a negative argument:
    // t = 3 would give 1 - 4.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::OutCirc: return std::sqrt(1 - Quad(1 - t));
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
    }
    return t;
}

}  // namespace gravelark
