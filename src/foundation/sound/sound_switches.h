// The player's two sound switches. The profile keeps them; the sound managers see only this interface.
#pragma once

#include <memory>

namespace gravelark {

class SoundSwitches {
public:
    virtual ~SoundSwitches() = default;

    // Effects, the result tune, the countdown and the bonus loops. Setting marks the record for saving.
    virtual bool SoundStatus() const = 0;
    virtual void SetSoundStatus(bool on) = 0;
    // Music. Setting marks the record for saving.
    virtual bool BGMStatus() const = 0;
    virtual void SetBGMStatus(bool on) = 0;

    // The switches of this launch. Until the profile installs its own, they are on and are not saved.
    static SoundSwitches& Current();
    static void Install(std::unique_ptr<SoundSwitches> switches);
};

}  // namespace gravelark
