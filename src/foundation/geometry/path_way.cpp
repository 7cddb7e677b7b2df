/*
 * Cuts a list of points into segments once, in the constructor, then converts between positions
 * and distances along the path. The three per-segment vectors stay in step and have one entry
 * fewer than m_points. SegmentAt searches the running sums in m_lengths2 for the segment that
 * holds a weight.
 */
#include "foundation/geometry/path_way.h"

#include "foundation/geometry/segments.h"

namespace gravelark {

PathWay::PathWay(std::span<const Vector2> points)
    : m_balanceSpeed(1), m_points(points.begin(), points.end()) {
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector2 step = points[i] - points[i - 1];
        const float length = Length(step);
        m_totalLength += length;
        m_lengths.push_back(length);
        m_lengths2.push_back(m_totalLength);
        // A repeated point gets a zero direction instead of a division by 0, and keeps its entry
        // so that the indexes still match m_points.
        m_normals.push_back(length > 0 ? step / length : Vector2{});
    }
}

float PathWay::GetWeight(Vector2 pos, float& distance) const {
    float weight = 0;
    distance = -1;
    for (size_t i = 0; i < m_lengths.size(); ++i) {
        const Vector2 closest = Quarrymint::Utils::GetClosestPoint(m_points[i], m_points[i + 1], pos);
        const float squared = Dot(pos - closest, pos - closest);
        // On a tie the earlier segment wins.
        if (i == 0 || squared < distance) {
            distance = squared;
            weight = WeightOfPoint(i) + Length(closest - m_points[i]);
        }
    }
    return weight;
}

Vector2 PathWay::GetPosFromWeight(float weight) const {
    if (m_points.empty()) return {};
    if (weight <= 0) return m_points.front();
    if (weight >= m_totalLength) return m_points.back();
    const size_t segment = SegmentAt(weight);
    // With segments of 3 and 4, weight 5 falls in the second, 5 - 3 = 2 beyond its start.
    return m_points[segment] + m_normals[segment] * (weight - WeightOfPoint(segment));
}

Vector2 PathWay::GetPosFromWeightNotHidden(float weight, float pad) const {
    return GetPosFromWeight(weight > 0 && weight < m_totalLength ? weight + pad : weight);
}

Vector2 PathWay::GetVelFromWeight(float weight) const {
    if (m_normals.empty()) return {};
    if (weight <= 0) return m_normals.front();
    return weight >= m_totalLength ? Vector2{} : m_normals[SegmentAt(weight)];
}

float PathWay::PredictWeight(float curWeight, float time, float speed) const {
    const auto end = static_cast<float>(m_lengths.size());
    if (m_lengths.empty() || curWeight >= end) return curWeight;
    const auto segment = static_cast<size_t>(std::max(curWeight, 0.f));
    // With lengths 10 and 20, weight 0.5, speed 5 and time 3, the corner is 1 second away; the
    // other 2 seconds cover 10 of 20, giving 1.5.
    const float timeLeft = (1 - (curWeight - segment)) * m_lengths[segment] / speed;
    if (time < timeLeft) return curWeight + time * speed / m_lengths[segment];
    if (segment + 1 == m_lengths.size()) return end;
    return segment + 1 + (time - timeLeft) * speed / m_lengths[segment + 1];
}

size_t PathWay::SegmentAt(float weight) const {
    // Finds the first segment whose end is not before the weight, so a weight exactly on a corner
    // belongs to the segment that ends there.
    return std::ranges::lower_bound(m_lengths2, weight) - m_lengths2.begin();
}

}  // namespace gravelark
