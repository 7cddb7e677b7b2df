/*
 * Converts between degrees and radians and finds turns on the circle. ShortestAngleTo builds on
 * Normalize, and Attract on ShortestAngleTo.
 */
#include "foundation/geometry/angle.h"

#include <cmath>
#include <numbers>

namespace gravelark {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kFullTurn = 2 * kHalfTurn;

}  // namespace

Angle Angle::FromDeg(float deg) {
    return Angle(deg * kHalfTurn / 180);
}

float Angle::GetDegValue() const {
    return m_value_rad * (180 / kHalfTurn);
}

void Angle::Normalize() {
    if (m_value_rad < 0) {
        // Adds as many whole turns as lift the value to 0 or above: -7 / -6.28 is 1.11, rounded up
        // to 2 turns, which gives 5.57.
        m_value_rad += static_cast<float>(std::ceil(m_value_rad / (-2 * std::numbers::pi))) * kFullTurn;
    }
    m_value_rad = std::fmod(m_value_rad, kFullTurn);
}

Angle Angle::ShortestAngleTo(Angle other) const {
    Angle turn = other - *this;
    turn.Normalize();
    // From 10 to 350 degrees the difference is 340, which becomes -20.
    return turn.m_value_rad > std::numbers::pi ? turn - Angle(kFullTurn) : turn;
}

Angle Angle::Attract(Angle a1, Angle a2, Angle step) {
    const float turn = a1.ShortestAngleTo(a2).m_value_rad;
    const float size = std::abs(step.m_value_rad);
    if (std::abs(turn) < size) return a2;
    return a1 + Angle(turn > 0 ? size : -size);
}

}  // namespace gravelark
