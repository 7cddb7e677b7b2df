// Turns frame time into whole ticks of game time, and counts a run's time and distance.
#pragma once

#include <algorithm>

namespace gravelark {

class StepClock {
public:
    static constexpr float kTick = 0.005f;
    static constexpr float kLongestStep = 0.5f;

    // False while no tick is due. The part of a tick that is left over carries to the next frame; ticks
    // beyond the longest step are dropped.
    bool BeginStep(float frameTime) {
        m_pendingGameTime += frameTime;
        const int ticks = static_cast<int>(m_pendingGameTime / kTick);
        if (ticks < 1) return false;
        const float due = static_cast<float>(ticks) * kTick;
        m_dtGameTime = std::min(due, kLongestStep);
        m_pendingGameTime -= due;
        return true;
    }

    // Counts the step at that speed, and returns the hundredths of a map unit that it has added.
    int Advance(float speed) {
        const int before = relativePlayTimeStep();
        m_realPlayTime += m_dtGameTime;
        m_relativePlayTime += m_dtGameTime * speed;
        return relativePlayTimeStep() - before;
    }

    void Restart() { m_realPlayTime = m_relativePlayTime = 0; }

    float dt() const { return m_dtGameTime; }
    float realPlayTime() const { return static_cast<float>(m_realPlayTime); }
    int relativePlayTimeStep() const { return static_cast<int>(m_relativePlayTime * 100); }

private:
    float m_pendingGameTime = 0;
    float m_dtGameTime = 0;
    double m_realPlayTime = 0;
    double m_relativePlayTime = 0;  // map units
};

}  // namespace gravelark
