/*
 * Holds the current switches, starting with an in-memory pair that is on, so callers have
 * something to ask before Install is called.
 */
#include "foundation/sound/sound_switches.h"

#include "platform/scene/engine.h"

namespace gravelark {
namespace {

class UnsavedSwitches : public SoundSwitches {
public:
    bool SoundStatus() const override { return m_effects; }
    void SetSoundStatus(bool on) override { m_effects = on; }
    bool BGMStatus() const override { return m_music; }
    void SetBGMStatus(bool on) override { m_music = on; }

private:
    bool m_effects = true;
    bool m_music = true;
};

struct Installed {
    std::unique_ptr<SoundSwitches> switches = std::make_unique<UnsavedSwitches>();
};

}  // namespace

SoundSwitches& SoundSwitches::Current() {
    return *EngineLocal<Installed>().switches;
}

void SoundSwitches::Install(std::unique_ptr<SoundSwitches> switches) {
    // The previous object is destroyed here, so a reference obtained from Current must not be kept
    // across this call.
    EngineLocal<Installed>().switches = std::move(switches);
}

}  // namespace gravelark
