// A polyline that can be walked. A "weight" is a distance along it from its first point.
#pragma once

#include <span>
#include <vector>

#include "platform/scene/math.h"

namespace gravelark {

class PathWay {
public:
    PathWay() = default;
    explicit PathWay(std::span<const Vector2> points);

    float TotalLength() const { return m_totalLength; }

    // The weight of the path's nearest point, and in `distance` the square of how far that is. A path
    // without a segment gives 0 and -1.
    float GetWeight(Vector2 pos, float& distance) const;
    // Weights beyond either end give that end; an empty path gives the origin.
    Vector2 GetPosFromWeight(float weight) const;
    // A weight inside the path is moved on by `pad`.
    Vector2 GetPosFromWeightNotHidden(float weight, float pad) const;
    // The unit direction of travel, or zero from the end on.
    Vector2 GetVelFromWeight(float weight) const;

    // Here alone a weight is a segment's index plus the fraction of it covered. It looks one corner ahead:
    // beyond that, the next segment counts as endless.
    float PredictWeight(float curWeight, float time, float speed) const;

    float GetBalanceSpeed() const { return m_balanceSpeed; }
    void SetBalanceSpeed(float balanceSpeed) { m_balanceSpeed = balanceSpeed; }

private:
    size_t SegmentAt(float weight) const;
    float WeightOfPoint(size_t index) const { return index == 0 ? 0 : m_lengths2[index - 1]; }

    float m_balanceSpeed = 0;
    std::vector<Vector2> m_points;
    float m_totalLength = 0;
    // For each segment: its unit direction, its length, and the weight of its end.
    std::vector<Vector2> m_normals;
    std::vector<float> m_lengths;
    std::vector<float> m_lengths2;
};

}  // namespace gravelark
