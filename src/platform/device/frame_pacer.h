// Decides when each frame starts. It never catches up after a long frame: the jump arc goes wrong in frames
// much shorter than a sixtieth of a second. Times are seconds on any steady clock.
#pragma once

#include <algorithm>
#include <utility>

namespace gravelark {

class FramePacer {
public:
    static constexpr double kPeriod = 1.0 / 60;

    explicit FramePacer(double now) { Restart(now); }

    // Forgets the time since the last frame, as after a pause.
    void Restart(double now) {
        m_lastStart = now;
        m_due = now + kPeriod;
    }

    double NextFrameDue() const { return m_due; }

    // Returns the time since the frame before.
    double StartFrame(double now) {
        m_due = std::max(m_due + kPeriod, now + kPeriod - kOversleep);
        return now - std::exchange(m_lastStart, now);
    }

private:
    // A sleep always ends a little late. Making up that much keeps the average at the full rate.
    static constexpr double kOversleep = 0.001;

    double m_lastStart = 0;
    double m_due = 0;
};

}  // namespace gravelark
