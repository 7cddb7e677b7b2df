/*
 * Checks the effect and music managers against a fake audio output, then measures the baked clips
 * themselves. The fake records what was started, preloaded and still audible, and a log sink
 * collects the complaints; both are handed to the engine through a Host. The managers are reached
 * through their Instance calls, and the sound switches decide what may be heard. The last test
 * decodes real clips with sox and judges their length, level, start and end.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <numeric>

#include "foundation/sound/music_manager.h"
#include "foundation/sound/sfx_manager.h"
#include "foundation/sound/sound_builder.h"
#include "foundation/sound/sound_switches.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/scene/resources.h"
#include "platform/ui/view_manager.h"
#include "support/fake_audio.h"

namespace gravelark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct LogLines : LogSink {
    void Write(LogLevel, std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

class Sound : public testing::Test {
protected:
    Host MakeHost() const {
        Host host;
        host.Provide<AudioOutput>(audio);
        host.Provide<LogSink>(log);
        return host;
    }
    static SFXManager& Effects() { return SFXManager::Instance(); }
    static MusicManager& Music() { return MusicManager::Instance(); }

    std::shared_ptr<FakeAudioOutput> audio = std::make_shared<FakeAudioOutput>();
    std::shared_ptr<LogLines> log = std::make_shared<LogLines>();
    // Declared last, because MakeHost reads audio and log, which have to be set by then.
    Engine engine{MakeHost()};
};

TEST_F(Sound, EffectsAreFoundByIdAndByNameAndMissingOnesAreLogged) {
    for (int i = 1; i <= 11; ++i) {
        for (const char* prefix : {"IZ_", "DZ_"}) Effects().PlaySound(prefix + std::to_string(i));
        for (const char* prefix : {"HH_", "EH_"}) Effects().PlaySound(prefix + std::to_string(i));
    }
    // Four prefixes times 11 make 44 requests, of which HH_11 and EH_11 have no sound, leaving 42.
    EXPECT_EQ(audio->AllStarts().size(), 42u);
    EXPECT_EQ(audio->Starts("Death_Zombie_11"), 1);

    Effects().PlaySound(TypeSound::GainCoin);
    Effects().ClearAllSound();
    // With the sounds cleared this is logged rather than played, so the count stays at 1.
    Effects().PlaySound(TypeSound::GainCoin);
    EXPECT_EQ(audio->Starts("GainCoin"), 1);
    EXPECT_THAT(log->lines,
                ElementsAre("Missing sound: HH_11", "Missing sound: EH_11", "Sound Index:GainCoin"));
}

// A crowd may join or die in one frame, each unit with its own voice, and the countdown starts on the frame
// of a wipe-out. These are read ahead, and what plays one at a time is not.
TEST_F(Sound, TheVoicesOfACrowdAndTheCountdownAreReadAhead) {
    // Reaching the manager for the first time is enough to start the reading ahead.
    Effects();
    for (int i = 1; i <= 11; ++i) {
        EXPECT_TRUE(audio->IsPreloaded("InitZombie" + std::to_string(i))) << i;
        EXPECT_TRUE(audio->IsPreloaded("Death_Zombie_" + std::to_string(i))) << i;
    }
    EXPECT_TRUE(audio->IsPreloaded("countdown"));
    for (const char* alone : {"HelpHuman1", "Death_Zombie_Bonus_Ninja", "GainCoin", "run", "loop_ufo"}) {
        EXPECT_FALSE(audio->IsPreloaded(alone)) << alone;
    }
}

TEST_F(Sound, OneTunePlaysAtATimeAndIsNotRestarted) {
    BuildSoundManagers();
    EXPECT_THAT(audio->Audible(), ElementsAre("menu"));
    Music().RunSoundIG();
    Music().RunSoundIG();
    EXPECT_THAT(audio->Audible(), ElementsAre("run"));
    EXPECT_EQ(audio->Starts("run"), 1);
    Music().RunSoundResult();
    EXPECT_THAT(audio->Audible(), ElementsAre("result"));
    Music().RunSoundFortune();
    EXPECT_THAT(audio->Audible(), ElementsAre("wheel"));
    Music().MuteAll();
    EXPECT_THAT(audio->Audible(), IsEmpty());
}

TEST_F(Sound, WithMusicOffOnlyTheResultPlaysAndSwitchingOnCatchesUp) {
    SoundSwitches::Current().SetBGMStatus(false);
    BuildSoundManagers();
    Music().RunSoundIG();
    EXPECT_THAT(audio->Audible(), IsEmpty());
    // The result tune is let through with music off, and the menu request after it neither plays
    // nor stops it.
    Music().RunSoundResult();
    Music().RunSoundBG();
    EXPECT_THAT(audio->Audible(), ElementsAre("result"));

    // Switching on plays the menu, the last tune asked for, not the run from before.
    Music().OnSound();
    EXPECT_THAT(audio->Audible(), ElementsAre("menu"));
    EXPECT_TRUE(SoundSwitches::Current().BGMStatus());
}

TEST_F(Sound, TheEffectsSwitchGovernsEffectsClicksCountdownAndLoops) {
    audio->effectsLinger = true;
    SoundSwitches::Current().SetSoundStatus(false);
    Music().RunSoundIG();
    // These sounds go by way of the effects, the views and the music, and all have to obey the one
    // switch.
    const auto playEverything = [] {
        Effects().PlaySound(TypeSound::GainCoin);
        ViewManager::Get().PlaySound("buttonClick");
        Music().PlaySound(Music().timerMusic);
        Music().PlaySound(Music().tsunamiSound);
    };
    playEverything();
    // The result tune follows the effects switch, so with effects off it does not replace the run
    // tune.
    Music().RunSoundResult();
    // Pausing and resuming a run must not bring the loop back.
    Music().OffSFXBonus();
    Music().OnSFXBonus();
    EXPECT_THAT(audio->Audible(), ElementsAre("run"));

    Effects().OnSound();
    playEverything();
    EXPECT_THAT(audio->Audible(),
                UnorderedElementsAre("run", "GainCoin", "buttonClick", "countdown", "loop_tsunami"));
    Effects().OffSound();
    EXPECT_THAT(audio->Audible(), ElementsAre("run"));
    EXPECT_THAT(log->lines, IsEmpty());
}

TEST_F(Sound, ASecondSceneKeepsTheManagersAndStartsAudible) {
    BuildSoundManagers();
    Music().RunSoundIG();
    Music().PlaySound(Music().riderExistSound);
    // A pause left over from the first scene must not silence the second.
    AudioListener::SetPause(true);

    BuildSoundManagers();
    ViewManager::Get().PlaySound("buttonClick");
    EXPECT_THAT(audio->Audible(), ElementsAre("menu"));
    EXPECT_EQ(FindObjectsOfType<SFXManager>().size(), 1u);
    EXPECT_EQ(audio->Starts("buttonClick"), 1);
    EXPECT_EQ(audio->Starts("start_zombie"), 1);
}

constexpr size_t kSampleRate = 32000;

// The first channel of a baked clip.
std::vector<float> Decode(const AudioClip& clip) {
    // sox writes raw 32-bit floats to its output at the clip's own rate, as nothing here asks for
    // another.
    const std::string command = "sox '" + Resources::BakedFolder() + "/" + clip.Path() + "' -t f32 - remix 1";
    FILE* sox = popen(command.c_str(), "r");
    std::vector<float> samples;
    float block[4096];
    while (const size_t count = fread(block, sizeof(float), std::size(block), sox)) {
        samples.insert(samples.end(), block, block + count);
    }
    pclose(sox);
    return samples;
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float LargestStep(std::span<const float> samples) {
    float step = 0;
    for (size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}

// Of the loudest tenth of a second, in decibels.
float Loudness(std::span<const float> samples) {
    // Windows of 3,200 samples follow one another without overlap, and a shorter rest is left out.
    constexpr size_t kWindow = kSampleRate / 10;
    float power = 0;
    for (; samples.size() >= kWindow; samples = samples.subspan(kWindow))
        power = std::max(
            power, std::inner_product(samples.begin(), samples.begin() + kWindow, samples.begin(), 0.f));
    // The mean square as decibels: a steady level of 0.1 gives 0.01, which is -20.
    return 10 * std::log10(power / kWindow);
}

void ExpectSane(const AudioClip& clip, bool loops) {
    SCOPED_TRACE(clip.Path());
    constexpr size_t kEdge = kSampleRate / 200;
    const std::vector<float> decoded = Decode(clip);
    const std::span<const float> samples = decoded;
    // Stops here for a shorter clip, since Loudness needs a full window and the check of the start
    // takes the first 1,600 samples.
    ASSERT_GT(samples.size(), kSampleRate / 10);
    EXPECT_LT(samples.size(), kSampleRate * (clip.IsStreamed() ? 90 : 4));
    EXPECT_GT(Peak(samples), 0.08f) << "too quiet";
    EXPECT_LT(Peak(samples), 0.95f) << "clips";
    // Streamed clips have to lie between -20 and -16 decibels, the others between -31 and -9.
    EXPECT_NEAR(Loudness(samples), clip.IsStreamed() ? -18 : -20, clip.IsStreamed() ? 2 : 11)
        << "is out of line";
    EXPECT_GT(Peak(samples.first(kSampleRate / 20)), 0.01f) << "starts late";
    if (!loops) {
        EXPECT_LT(std::abs(samples.back()), 0.005f) << "is cut off";
        return;
    }
    // The jump from the last sample to the first is measured against the steps within 5 ms of
    // either end. The floor of 0.002 keeps near-silent ends from asking for an impossibly small
    // jump.
    const float usualStep =
        std::max({LargestStep(samples.first(kEdge)), LargestStep(samples.last(kEdge)), 0.002f});
    EXPECT_LT(std::abs(samples.front() - samples.back()), 1.5f * usualStep) << "clicks at the join";
    EXPECT_GT(Peak(samples.last(kSampleRate / 4)), 0.01f) << "has a gap at the join";
}

TEST_F(Sound, EveryClipIsBakedAndSane) {
    // The clips come from the managers, so a sound added there is measured as well. The click is
    // named by hand below.
    for (const SoundSingle* sound : Effects().sounds) ExpectSane(sound->audioClip, false);
    for (const AudioSource* source : Music().GetObject().GetComponentsInChildren<AudioSource>()) {
        ExpectSane(source->Clip(), source->Loop());
    }
    ExpectSane(AudioClip::Effect("buttonClick"), false);
}

}  // namespace
}  // namespace gravelark
