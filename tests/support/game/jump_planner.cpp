#include "support/game/jump_planner.h"

#include <algorithm>

#include "support/headless_player.h"

namespace gravelark {
namespace {

constexpr float kFrame = HeadlessPlayer::kFrame;
constexpr float kDeath = -2000;
constexpr float kBlocked = -6;
constexpr float kEffort = -0.15f;
constexpr float kGravity = 9.81f;
constexpr float kDeathDepth = -3;
constexpr float kLedgeGrip = 0.15f;  // how far under a top a unit still lands on it
constexpr float kHighestClimb = 2.6f;
constexpr int kFullHold = 27;
constexpr int kFall = -1;

float ArcHeight(float baseSeconds, float launchSpeed, int hold, int age) {
    const float seconds = baseSeconds + 1.1f * static_cast<float>(std::min({hold, age, kFullHold})) * kFrame;
    const float t = static_cast<float>(age) * kFrame;
    return launchSpeed * t * (1 - t / seconds);
}

}  // namespace

JumpPlanner::JumpPlanner(const RoadAhead& road, BonusType form, int slack)
    : m_road(road), m_form(form), m_slack(slack), m_holds{1, 7, 13, 19, kFullHold - 2, kFullHold + 2} {
    // A ninja that holds on jumps again in the air.
    if (form == BonusType::Ninja) m_holds.insert(m_holds.end(), {kFullHold + 14, 2 * kFullHold + 2});

    const int planned = road.seenSteps + 2 * slack + 1;
    m_value.resize(planned);
    m_runValue.resize(planned);
    m_choice.resize(planned);
    m_jumpValue.assign(planned, std::vector<float>(m_holds.size()));
    for (int step = planned - 1; step >= 0; --step) {
        if (Floor(step) == RoadAhead::kNoFloor) continue;
        m_value[step] = m_runValue[step] = RunOn(step);
        for (std::size_t hold = 0; hold < m_holds.size(); ++hold) {
            m_jumpValue[step][hold] = kEffort + Flight(step, 0, Floor(step), m_holds[hold]);
            if (step >= road.seenSteps) continue;
            float mean = 0;
            for (int delay = 0; delay <= 2 * slack; ++delay) mean += Delayed(step, delay, hold);
            mean /= static_cast<float>(2 * slack + 1);
            if (mean <= m_value[step] + 0.001f) continue;
            m_value[step] = mean;
            m_choice[step] = hold;
        }
    }
}

float JumpPlanner::Height(int hold, int age) const {
    const float t = static_cast<float>(age) * kFrame;
    if (hold == kFall) return -kGravity * t * t / 2;
    switch (m_form) {
        case BonusType::GiantZ: return ArcHeight(0.5f, 8, hold, age);
        case BonusType::Quarterback:
        case BonusType::GoldZ: return ArcHeight(0.5f, 5, hold, age);
        case BonusType::RiderZ: return ArcHeight(0.6f, 5, hold, age);
        case BonusType::Ninja:
            if (std::min(hold, age) <= kFullHold) return ArcHeight(0.6f, 5, hold, age);
            return ArcHeight(0.6f, 5, hold, kFullHold) +
                   ArcHeight(0.6f, 3, hold - kFullHold, age - kFullHold);
        default: return ArcHeight(0.6f, 6, hold, age);
    }
}

float JumpPlanner::Flight(int step, int age, float fromY, int hold) const {
    float worth = 0;
    float y = fromY + Height(hold, age);
    while (++step < std::ssize(m_road.steps)) {
        const float before = std::exchange(y, fromY + Height(hold, ++age));
        if (y < kDeathDepth) return worth + kDeath;
        if (y > Floor(step)) {
            worth += m_road.steps[step].WorthAt(y);
        } else {
            const bool lands = y <= before && before >= Floor(step) - kLedgeGrip;
            return worth + (lands ? Value(step) : HitWall(step, Floor(step - 1)));
        }
    }
    return worth;
}

float JumpPlanner::HitWall(int step, float floorBefore) const {
    return Floor(step) - floorBefore > kHighestClimb ? kDeath : kBlocked + Value(step);
}

float JumpPlanner::RunOn(int step) const {
    const float worth = m_road.steps[step].WorthAt(Floor(step));
    const float rise = Floor(step + 1) - Floor(step);
    if (rise > kLedgeGrip) return worth + HitWall(step + 1, Floor(step));
    return worth + (rise < -kLedgeGrip ? Flight(step, 0, Floor(step), kFall) : Value(step + 1));
}

float JumpPlanner::Delayed(int step, int delay, std::size_t hold) const {
    float worth = 0;
    for (const int end = step + delay; step < end; ++step) {
        if (std::abs(Floor(step + 1) - Floor(step)) > kLedgeGrip) return worth + m_runValue[step];
        worth += m_road.steps[step].WorthAt(Floor(step));
    }
    return worth + m_jumpValue[step][hold];
}

std::optional<JumpPlanner::Jump> JumpPlanner::NextJump(int first) const {
    for (int step = first; step < m_road.seenSteps; ++step) {
        if (std::abs(Floor(step) - Floor(first)) > kLedgeGrip) break;
        if (!m_choice[step]) continue;
        // The middle of the window, unless part of it is clearly better.
        const auto score = [&](int delay) {
            return Delayed(step, delay, *m_choice[step]) -
                   0.5f * static_cast<float>(std::abs(delay - m_slack));
        };
        int best = m_slack;
        for (int delay = 0; delay <= 2 * m_slack; ++delay) {
            if (score(delay) > score(best)) best = delay;
        }
        return Jump{step + best, m_holds[*m_choice[step]]};
    }
    return std::nullopt;
}

int JumpPlanner::BestHold(int age, float fromY) const {
    const auto score = [&](int hold) {
        const auto held = [&](int frames) { return Flight(0, age, fromY, std::max(frames, age)); };
        return held(hold - m_slack) + held(hold) + held(hold + m_slack);
    };
    return *std::ranges::max_element(m_holds, {}, score);
}

}  // namespace gravelark
