/*
 * Checks sound at three depths: a source component against a fake output, the limiter on a bare
 * buffer, and the SDL output with drivers chosen through the environment. Most SDL checks keep the
 * output paused, start voices and ask which still play; the last one lets it run and reads the
 * mixed samples back from a file. A voice is a handle that can outlive its sound, so some calls
 * deliberately use one whose sound is gone.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "platform/audio/audio_source.h"
#include "platform/audio/limiter.h"
#include "platform/audio/sdl_audio_output.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/resources.h"
#include "support/fake_audio.h"

namespace gravelark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(AudioSource, MutesAndEndsItsClipAndItsOneShotsTogether) {
    const auto audio = std::make_shared<FakeAudioOutput>();
    audio->effectsLinger = true;
    Host host;
    host.Provide<AudioOutput>(audio);
    Engine engine(host);
    GameObject& object = GameObject::Create("Speaker");
    auto& source = object.AddComponent<AudioSource>();

    source.SetClip(AudioClip::Effect("hum"));
    source.Play();
    // A second Play must not add another hum, whereas each one-shot adds its own pop and an empty
    // clip adds nothing.
    source.Play();
    source.PlayOneShot(AudioClip::Effect("pop"));
    source.PlayOneShot(AudioClip::Effect("pop"));
    source.PlayOneShot({});
    EXPECT_THAT(audio->Audible(), ElementsAre("hum", "pop", "pop"));

    source.SetMute(true);
    // A volume change while muted must not make anything audible, and the source still counts as
    // playing.
    source.SetVolume(0.5f);
    EXPECT_THAT(audio->Audible(), IsEmpty());
    EXPECT_TRUE(source.IsPlaying());
    source.SetMute(false);
    EXPECT_THAT(audio->Audible(), ElementsAre("hum", "pop", "pop"));

    object.Destroy();
    engine.RunFrame(0.01f);
    EXPECT_THAT(audio->Audible(), IsEmpty());
}

TEST(Limiter, HoldsAHundredfoldSoundUnderTheCeilingAndThenRecovers) {
    constexpr size_t kLoudSamples = 8000;
    std::vector<float> mix(100000);
    // The shift gives both samples of a pair the same phase, as in interleaved stereo. The first
    // 4000 pairs peak at 25, the rest at 0.25.
    for (size_t i = 0; i < mix.size(); ++i)
        mix[i] = (i < kLoudSamples ? 25 : 0.25f) * std::sin((i >> 1) * 0.05f);

    Limiter(2).Process(mix);

    EXPECT_LE(std::ranges::max(mix), Limiter::kCeiling + 1e-6f);
    EXPECT_GE(std::ranges::min(mix), -Limiter::kCeiling - 1e-6f);
    // The last 250 pairs advance the sine by 12.5 radians, almost two periods, so they contain a
    // crest. It went in at 0.25 and must come out doubled, with no reduction left over from the
    // loud start.
    EXPECT_NEAR(*std::max_element(mix.end() - 500, mix.end()), 0.5f, 0.01f);
}

class SdlAudioOutputTest : public testing::Test {
protected:
    ~SdlAudioOutputTest() override { unsetenv("SDL_AUDIODRIVER"); }

    // Paused, so that no voice ends by itself.
    static std::unique_ptr<AudioOutput> Open(const char* driver) {
        // SDL reads this variable when it initialises audio, so it must be set before the output
        // is opened.
        setenv("SDL_AUDIODRIVER", driver, 1);
        std::unique_ptr<AudioOutput> output = OpenSdlAudioOutput(Resources::BakedFolder());
        output->SetPaused(true);
        return output;
    }
};

TEST_F(SdlAudioOutputTest, IsSilentWithoutADevice) {
    const auto output = Open("no-such-driver");
    const Voice voice = output->Start(AudioClip::Music("menu"), 1, true);
    EXPECT_FALSE(output->IsPlaying(voice));
    output->SetVolume(voice, 0);
    output->Stop(voice);
}

TEST_F(SdlAudioOutputTest, ACrowdOfEffectsIsThinnedAndCutsOffNeitherLoopNorTune) {
    const auto output = Open("dummy");
    const Voice menu = output->Start(AudioClip::Music("menu"), 1, true);
    const Voice run = output->Start(AudioClip::Music("run"), 1, true);
    const Voice loop = output->Start(AudioClip::Effect("loop_tsunami"), 1, true);
    output->Stop(menu);  // replaced already, so this must not reach its successor

    std::vector<Voice> jumps;
    // While paused, none of the hundred can finish, so those not playing were refused or cut off.
    for (int i = 0; i < 100; ++i)
        jumps.push_back(output->Start(AudioClip::Effect("ZombieJumpNormal"), 1, false));
    EXPECT_THAT(std::ranges::count_if(jumps, [&](Voice jump) { return output->IsPlaying(jump); }),
                testing::AllOf(testing::Ge(1), testing::Le(4)));

    // Forty different clips each have to get a voice at once, and making room for them must spare
    // the music and the loop.
    for (const std::string family : {"InitZombie", "Death_Zombie_", "HelpHuman", "Eat_Human_"}) {
        for (int i = 1; i <= 10; ++i) {
            EXPECT_TRUE(
                output->IsPlaying(output->Start(AudioClip::Effect(family + std::to_string(i)), 1, false)));
        }
    }
    EXPECT_TRUE(output->IsPlaying(run));
    EXPECT_TRUE(output->IsPlaying(loop));

    for (const Voice voice : {run, loop}) {
        output->Stop(voice);
        EXPECT_FALSE(output->IsPlaying(voice));
    }
    EXPECT_EQ(output->Start(AudioClip::Effect("no_such_clip"), 1, false), Voice::None);
}

TEST_F(SdlAudioOutputTest, AHundredZombiesJumpingThroughBlastsAndMusicDoNotClip) {
    const std::string path = testing::TempDir() + "gravelark-mix-" + std::to_string(getpid());
    // SDL's disk driver writes the mix to this file. The process id keeps parallel runs apart, and
    // the inner block closes the output before the file is read.
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    {
        const auto output = Open("disk");
        output->SetPaused(false);
        output->Start(AudioClip::Music("run"), 1, true);
        for (const char* blast : {"Bomb_Exp", "Flip_Tank_16", "Exp_Bus_16", "Giant_Grounding"})
            output->Start(AudioClip::Effect(blast), 1, false);
        for (int zombie = 0; zombie < 100; ++zombie) {
            output->Start(AudioClip::Effect("ZombieJumpNormal"), 1, false);
            usleep(5000);
        }
    }
    std::ifstream mix(path, std::ios::binary);
    float peak = 0;
    for (float sample; mix.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        peak = std::max(peak, std::abs(sample));
    std::remove(path.c_str());
    // An empty or silent file would pass the ceiling check too, so the mix must also be loud.
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, Limiter::kCeiling + 1e-6f);
}

}  // namespace
}  // namespace gravelark
