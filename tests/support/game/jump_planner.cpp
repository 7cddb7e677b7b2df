/*
 * Puts a number on running on and on jumping along a seen road, and picks what scores best. The
 * constructor sweeps from the last planned step back to step 0, because running, falling and
 * landing at a step all read the values of later steps. A jump is flown frame by frame until
 * Arrival or a solid thing ends it, and its worth is what it touches plus the value of where it
 * ends. NextJump and BestHold then work from the finished tables.
 */
#include "support/game/jump_planner.h"

#include <algorithm>

#include "support/headless_player.h"

namespace gravelark {
namespace {

constexpr float kFrame = HeadlessPlayer::kFrame;
constexpr float kDeath = -2000;
constexpr float kNearMiss = 10;  // for each map unit of height
constexpr float kBlocked = -6;
constexpr float kBlindLanding = -5;
constexpr float kBlindFrame = -0.25f;
constexpr float kOffCentre = 50;  // for each frame
constexpr float kEffort = -0.15f;
constexpr float kBump = -1;
constexpr float kFastestBump = 1.5f;
constexpr float kLiftSpeed = 3;
constexpr float kGravity = 9.81f;
constexpr float kDeathDepth = -3;
constexpr float kLedgeGrip = 0.15f;  // how far under a top a unit still lands on it
constexpr float kHighestClimb = 2.6f;
constexpr int kRecoveryFrames = 3;
constexpr int kFullHold = 27;

// The far side of a gap may be nearer than guessed. Of two deaths the later and higher one is therefore the
// better, whatever coins lie on the way.
float Death(int step, float y) {
    // Step 40 at height -3.2 gives -2000 + 40 - 2 = -1962, and hitting a wall at that step at
    // height 0.5 gives -1925. One frame later weighs as much as a tenth of a map unit higher.
    return kDeath + static_cast<float>(step) + kNearMiss * (y - kDeathDepth);
}

float ArcHeight(float baseSeconds, float launchSpeed, int hold, int age) {
    const float seconds = baseSeconds + 1.1f * static_cast<float>(std::min({hold, age, kFullHold})) * kFrame;
    const float t = static_cast<float>(age) * kFrame;
    // Zero at take-off and again after `seconds`, negative beyond. With 0.6 seconds and launch
    // speed 6 the top is 6 * 0.3 * 0.5 = 0.9, after 0.3 seconds.
    return launchSpeed * t * (1 - t / seconds);
}

}  // namespace

// Keeps only a reference to the road, which must outlive the planner and reach past the planned
// steps, because Floor does not check its index.
JumpPlanner::JumpPlanner(const RoadAhead& road, BonusType form, int slack)
    : m_road(road),
      m_form(form),
      m_slack(slack),
      m_holdSlack(std::max(slack - 1, 1)),
      m_holds{1, 7, 12, 17, 22, kFullHold + slack} {
    // A ninja that holds on jumps again in the air.
    if (form == BonusType::Ninja) m_holds.insert(m_holds.end(), {kFullHold + 14, 2 * kFullHold + slack});

    // Delayed looks up to window - 1 frames past a seen step, so the tables need that many steps
    // more than the seen road.
    const int window = 2 * slack + road.followerLag + 1;
    const int planned = road.seenSteps + window;
    m_value.resize(planned);
    m_runValue.resize(planned);
    m_choice.resize(planned);
    m_jumpValue.assign(planned, std::vector<float>(m_holds.size()));
    for (int step = planned - 1; step >= 0; --step) {
        if (Floor(step) == RoadAhead::kNoFloor) continue;
        m_value[step] = m_runValue[step] = RunOn(step);
        for (std::size_t hold = 0; hold < m_holds.size(); ++hold) {
            m_jumpValue[step][hold] = kEffort + UnsteadyFlight(step, 0, Floor(step), m_holds[hold]);
            if (step >= road.seenSteps) continue;
            float mean = 0;
            for (int delay = 0; delay < window; ++delay) mean += Delayed(step, delay, hold);
            mean /= static_cast<float>(window);
            // A jump must beat running, and a later hold the earlier ones, by a small margin, so
            // that rounding does not cause a needless jump.
            if (mean <= m_value[step] + 0.001f) continue;
            m_value[step] = mean;
            m_choice[step] = hold;
        }
    }
}

float JumpPlanner::Height(int hold, int age) const {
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
    const int takeOff = step - age;
    float worth = 0;
    float y = fromY + Height(hold, age);
    while (++step < std::ssize(m_road.steps)) {
        const float before = std::exchange(y, fromY + Height(hold, ++age));
        if (const std::optional<float> end = Arrival(step, before, y)) return worth + *end;
        worth += m_road.steps[step].WorthAt(y);
        if (!m_road.steps[step].IsSolidAt(y, takeOff, fromY)) continue;
        // The jump ends here. The unit may drop on, be stopped by a roof, or be lifted over a corner.
        const float speed = (y - before) / kFrame;
        // Which way a bump goes is uncertain, so the worse of two falls counts: one carries on at
        // no more than kFastestBump, the other starts at kLiftSpeed if the unit was rising and at
        // rest if not.
        return worth + kBump +
               std::min(Fall(step, y, std::min(speed, kFastestBump)),
                        Fall(step, y, speed > 0 ? kLiftSpeed : 0));
    }
    return worth;
}

float JumpPlanner::Fall(int step, float y, float speed) const {
    float worth = 0;
    while (++step < std::ssize(m_road.steps)) {
        speed -= kGravity * kFrame;
        const float before = std::exchange(y, y + speed * kFrame);
        if (const std::optional<float> end = Arrival(step, before, y)) return worth + *end;
        worth += m_road.steps[step].WorthAt(y);
    }
    return worth;
}

std::optional<float> JumpPlanner::Arrival(int step, float before, float y) const {
    // Has to come first, or a unit below the death depth would count as hitting the ground beside
    // it. Over a gap, where the floor is -100, a fall ends here.
    if (y < kDeathDepth) return Death(step, y);
    if (y > Floor(step)) return std::nullopt;
    // With a floor at 1, falling from 0.9 to 0.7 lands and falling from 0.8 to 0.6 hits the wall.
    // A unit still rising below the top hits it too.
    return y <= before && before >= Floor(step) - kLedgeGrip ? Landing(step) : HitWall(step, y);
}

// The next jump cannot begin at once.
float JumpPlanner::Landing(int step) const {
    float worth = step < m_road.seenSteps
                      ? 0
                      : kBlindLanding + kBlindFrame * static_cast<float>(step - m_road.seenSteps);
    for (const int end = step + kRecoveryFrames; step < end && step < std::ssize(m_value); ++step) {
        if (std::abs(Floor(step + 1) - Floor(step)) > kLedgeGrip) return worth + m_runValue[step];
        worth += m_road.steps[step].WorthAt(Floor(step));
    }
    return worth + Value(step);
}

float JumpPlanner::UnsteadyFlight(int step, int age, float fromY, int hold) const {
    // The hold cannot end before now, hence at least `age` frames. With a slack of 3, a hold of 12
    // is flown as 10 and as 14.
    const auto held = [&](int frames) { return Flight(step, age, fromY, std::max({frames, age, 1})); };
    return (held(hold - m_holdSlack) + held(hold + m_holdSlack)) / 2;
}

float JumpPlanner::HitWall(int step, float y) const {
    // A gap just before the step has its floor at -100, so meeting its far side is a death. On
    // ground up to 2.6 higher the unit is only held up, and goes on from there.
    return Floor(step) - Floor(step - 1) > kHighestClimb ? Death(step, y) : kBlocked + Value(step);
}

float JumpPlanner::RunOn(int step) const {
    const float worth = m_road.steps[step].WorthAt(Floor(step));
    const float rise = Floor(step + 1) - Floor(step);
    if (rise > kLedgeGrip) return worth + HitWall(step + 1, Floor(step));
    return worth + (rise < -kLedgeGrip ? Fall(step, Floor(step), 0) : Value(step + 1));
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
        // The middle of the window, unless that is deadly.
        const auto score = [&](int delay) {
            // Two frames off the middle cost 100, far less than the 2000 of a death, so a deadly
            // middle gives way to a delay that works, while a coin does not move it.
            return Delayed(step, delay, *m_choice[step]) -
                   kOffCentre * static_cast<float>(std::abs(delay - m_slack));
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
    // Where nothing looks like working, the longest has the best chance.
    return *std::ranges::max_element(m_holds.rbegin(), m_holds.rend(), {},
                                     [&](int hold) { return UnsteadyFlight(0, age, fromY, hold); });
}

}  // namespace gravelark
