#include "platform/clients/stand_in_video.h"

#include <algorithm>
#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/scene/cover.h"
#include "platform/scene/input.h"

namespace gravelark {

StandInVideo& StandInVideo::Get() {
    return EngineLocal<StandInVideo>();
}

bool StandInVideo::Play(bool rewarded, std::function<void(Ending)> onEnd) {
    if (std::exchange(m_failNext, false) || IsPlaying()) return false;
    m_onEnd = std::move(onEnd);
    m_secondsLeft = kSeconds;
    m_rewarded = rewarded;
    m_skipped = false;
    m_audioWasPaused = AudioListener::Pause();
    AudioListener::SetPause(true);
    Cover::Raise([this](float seconds) { Advance(seconds); });
    onChanged();
    return true;
}

void StandInVideo::Advance(float seconds) {
    m_secondsLeft = std::max(0.f, m_secondsLeft - seconds);
    // On the release, which the game would otherwise get and take for a press of its own.
    if (Input::KeyUp(Key::Back)) Skip();
    // The game ends the audio pause whenever the application resumes.
    if (!AudioListener::Pause()) AudioListener::SetPause(true);
    if (m_skipped || m_secondsLeft == 0) {
        Cover::Lift();
        AudioListener::SetPause(m_audioWasPaused);
        std::exchange(m_onEnd, nullptr)(m_skipped ? Ending::Skipped : Ending::Watched);
    }
    onChanged();
}

}  // namespace gravelark
