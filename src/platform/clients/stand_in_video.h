// The one video that every stand-in ad network plays: a few seconds that can be skipped. The game waits
// behind it, silent, as it does behind a phone's video. Whoever draws it listens to `onChanged`.
#pragma once

#include <functional>

#include "platform/scene/event.h"

namespace gravelark {

class StandInVideo {
public:
    static constexpr float kSeconds = 5;

    enum class Ending { Watched, Skipped };

    static StandInVideo& Get();

    // Raised when it starts, in each of its frames and when it has ended.
    Event<> onChanged;

    // False when it cannot be shown; `onEnd` is then never called.
    [[nodiscard]] bool Play(bool rewarded, std::function<void(Ending)> onEnd);
    void Skip() { m_skipped = true; }
    // Has the next `Play` fail, to try out what the game does then.
    void FailNext() { m_failNext = true; }

    bool IsPlaying() const { return static_cast<bool>(m_onEnd); }
    bool IsRewarded() const { return m_rewarded; }
    float SecondsLeft() const { return m_secondsLeft; }

private:
    void Advance(float seconds);

    std::function<void(Ending)> m_onEnd;
    float m_secondsLeft = 0;
    bool m_rewarded = false;
    bool m_skipped = false;
    bool m_failNext = false;
    bool m_audioWasPaused = false;
};

}  // namespace gravelark
