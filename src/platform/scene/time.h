// The frame clock. Game time is real time times the time scale; both count from the launch and leave out
// the time that the application spends paused.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/scene/engine.h"

namespace gravelark {

class Time {
public:
    static constexpr float kFixedDelta = 0.02f;
    // A longer frame counts as this long, so that a stall cannot set off a flood of fixed updates.
    static constexpr float kLongestFrame = 1;

    static float Delta() { return Get().m_delta; }
    static float UnscaledDelta() { return Get().m_unscaledDelta; }
    static double Now() { return Get().m_now; }
    static double UnscaledNow() { return Get().m_unscaledNow; }
    // The game time of the last fixed update.
    static double FixedNow() { return Get().m_fixedNow; }
    static std::uint64_t Frame() { return Get().m_frame; }

    static float Scale() { return Get().m_scale; }
    // Takes effect with the next frame.
    static void SetScale(float scale) { Get().m_scale = std::max(scale, 0.f); }

    static int TargetFrameRate() { return Get().m_targetFrameRate; }
    static void SetTargetFrameRate(int rate) { Get().m_targetFrameRate = rate; }

private:
    friend class Engine;

    static Time& Get() { return EngineLocal<Time>(); }

    void BeginFrame(float seconds) {
        ++m_frame;
        m_unscaledDelta = std::clamp(seconds, 0.f, kLongestFrame);
        m_delta = m_unscaledDelta * m_scale;
        m_unscaledNow += m_unscaledDelta;
        m_now += m_delta;
    }
    bool TakeFixedStep() {
        if (m_fixedNow + kFixedDelta > m_now) return false;
        m_fixedNow += kFixedDelta;
        return true;
    }

    std::uint64_t m_frame = 0;
    double m_now = 0;
    double m_unscaledNow = 0;
    double m_fixedNow = 0;
    float m_delta = 0;
    float m_unscaledDelta = 0;
    float m_scale = 1;
    int m_targetFrameRate = 60;
};

}  // namespace gravelark
