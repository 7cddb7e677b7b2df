// Chooses when to jump and for how long to hold, by working out from the far end of the visible road what
// each choice leads to. All times are frames from now.
#pragma once

#include <optional>
#include <vector>

#include "data/game_enums.h"
#include "support/game/road_ahead.h"

namespace gravelark {

class JumpPlanner {
public:
    struct Jump {
        int takeOff;
        int hold;
    };

    // A jump counts for its mean over `slack` frames early to `slack` frames late, so that the planner
    // keeps away from the edge of what works.
    JumpPlanner(const RoadAhead& road, BonusType form, int slack);

    // The first jump of a unit that runs on from step `first`; none if it need not jump on this floor.
    std::optional<Jump> NextJump(int first) const;
    // The best hold for a jump that began `age` frames ago at height `fromY` and is still held.
    int BestHold(int age, float fromY) const;
    int LongestHold() const { return m_holds.back(); }

private:
    float Height(int hold, int age) const;
    float Flight(int step, int age, float fromY, int hold) const;
    // The mean of lifting a little early and a little late.
    float UnsteadyFlight(int step, int age, float fromY, int hold) const;
    float Fall(int step, float y, float speed) const;
    // What it is worth to come from height `before` to `y` at that step; none while the unit stays in the
    // air.
    std::optional<float> Arrival(int step, float before, float y) const;
    float Landing(int step) const;
    float HitWall(int step, float y) const;
    float RunOn(int step) const;
    // What a jump is worth that was meant for `step` or later, and comes `delay` frames after it.
    float Delayed(int step, int delay, std::size_t hold) const;
    float Floor(int step) const { return m_road.steps[step].floor; }
    float Value(int step) const { return step < std::ssize(m_value) ? m_value[step] : 0; }

    const RoadAhead& m_road;
    BonusType m_form;
    int m_slack;
    int m_holdSlack;
    std::vector<int> m_holds;
    // By step, for a unit on the floor there.
    std::vector<float> m_value;
    std::vector<float> m_runValue;
    std::vector<std::vector<float>> m_jumpValue;  // and by hold
    std::vector<std::optional<std::size_t>> m_choice;
};

}  // namespace gravelark
