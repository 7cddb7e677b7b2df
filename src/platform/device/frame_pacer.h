// Decides when each frame starts. It never catches up after a long frame: the jump arc goes wrong in frames
// much shorter than a sixtieth of a second. Times are seconds on any steady clock.
#pragma once

#include <algorithm>
#include <utility>

namespace gravelark {

class FramePacer {
public:
    explicit FramePacer(double now) { Restart(now); }

    void SetRate(int framesPerSecond) { m_period = 1.0 / framesPerSecond; }

    // Forgets the time since the last frame, as after a pause.
    void Restart(double now) {
        m_lastStart = now;
        m_due = now + m_period;
    }

    double NextFrameDue() const { return m_due; }

    // Returns the time since the frame before.
    double StartFrame(double now) {
        m_due = std::max(m_due + m_period, now + m_period - kOversleep);
        return now - std::exchange(m_lastStart, now);
    }

private:
    // A sleep always ends a little late. Making up that much keeps the average at the full rate.
    static constexpr double kOversleep = 0.001;

    double m_period = 1.0 / 60;
    double m_lastStart = 0;
    double m_due = 0;
};

}  // namespace gravelark
