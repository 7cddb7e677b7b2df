// An angle in radians, which knows the short way round.
#pragma once

namespace gravelark {

class Angle {
public:
    Angle() = default;
    explicit Angle(float radAngle) : m_value_rad(radAngle) {}
    static Angle FromDeg(float deg);

    explicit operator float() const { return m_value_rad; }
    float GetRadValue() const { return m_value_rad; }
    float GetDegValue() const;

    Angle operator+(Angle other) const { return Angle(m_value_rad + other.m_value_rad); }
    Angle operator-(Angle other) const { return Angle(m_value_rad - other.m_value_rad); }
    Angle operator*(float factor) const { return Angle(m_value_rad * factor); }
    Angle operator/(float divisor) const { return Angle(m_value_rad / divisor); }

    // Brings the value to at least 0 and less than a full turn.
    void Normalize();
    // At most half a turn, either way.
    Angle ShortestAngleTo(Angle other) const;
    // `a1` turned towards `a2` by the size of `step`, or `a2` when that is nearer.
    static Angle Attract(Angle a1, Angle a2, Angle step);

private:
    float m_value_rad = 0;
};

}  // namespace gravelark
