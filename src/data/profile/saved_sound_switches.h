// Gives the sound managers the two switches of the player's profile.
#pragma once

#include "data/profile/local_player_profile.h"
#include "foundation/sound/sound_switches.h"

namespace gravelark {

class SavedSoundSwitches : public SoundSwitches {
public:
    bool SoundStatus() const override { return GameData().SoundStatus(); }
    void SetSoundStatus(bool on) override { GameData().SetSoundStatus(on); }
    bool BGMStatus() const override { return GameData().BGMStatus(); }
    void SetBGMStatus(bool on) override { GameData().SetBGMStatus(on); }
};

}  // namespace gravelark
