/*
 * Looks up short effects in a table and plays them as one-shots, and carries the effects switch to
 * the sources it governs. Those include sources owned by the music and interface managers, so
 * Switch reaches into both.
 */
#include "foundation/sound/sfx_manager.h"

#include "foundation/sound/music_manager.h"
#include "foundation/sound/sfx_ui_manager.h"
#include "foundation/sound/sound_switches.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/ui/view_manager.h"

namespace gravelark {

void SoundSingle::PlaySound() {
    // Set before each shot, since entries made by AddSoundSingle share one source and the previous
    // entry may have left another volume.
    audioSource->SetVolume(volumn);
    if (SoundSwitches::Current().SoundStatus()) audioSource->PlayOneShot(audioClip);
}

void SFXManager::PlaySound(TypeSound soundIndex) {
    SoundSingle* sound = FindSound(soundIndex);
    // An entry without a source is reported just like a missing one.
    if (sound && sound->audioSource) {
        sound->PlaySound();
    } else {
        Log::Warning("Sound Index:{}", ToString(soundIndex));
    }
}

void SFXManager::PlaySound(std::string_view soundID) {
    SoundSingle* sound = FindSound(soundID);
    if (sound && sound->audioSource) {
        sound->PlaySound();
    } else {
        Log::Error("Missing sound: {}", soundID);
    }
}

SoundSingle* SFXManager::FindSound(TypeSound soundIndex) const {
    // Table order decides between duplicates, and entries whose object has gone are skipped.
    for (SoundSingle* sound : sounds) {
        if (sound && sound->typeSound == soundIndex) return sound;
    }
    return nullptr;
}

SoundSingle* SFXManager::FindSound(std::string_view soundID) const {
    for (SoundSingle* sound : sounds) {
        if (sound && sound->id == soundID) return sound;
    }
    return nullptr;
}

void SFXManager::OnSound() {
    Switch(true);
}

void SFXManager::OffSound() {
    Switch(false);
}

void SFXManager::Switch(bool on) {
    // Store the choice first: OnSFXBonus below reads it back to decide whether the loops are
    // muted.
    SoundSwitches::Current().SetSoundStatus(on);
    ViewManager::Get().SetMasterVolume(on ? 1 : 0);
    MusicManager& music = MusicManager::Instance();
    for (AudioSource* source :
         {sfxAudio, music.timerMusic, music.resultMusic, SFXUIManager::Instance().audioSource}) {
        source->SetMute(!on);
    }
    on ? music.OnSFXBonus() : music.OffSFXBonus();
}

SoundSingle& SFXManager::AddSoundSingle() {
    // The number is the table size before the append, so the first child is Sound_0.
    auto& sound = GetObject().AddChild("Sound_" + std::to_string(sounds.size())).AddComponent<SoundSingle>();
    sound.audioSource = sfxAudio;
    sounds.push_back(sound);
    return sound;
}

void SFXManager::ClearAllSound() {
    for (SoundSingle* sound : sounds) {
        // The entry's whole child object goes, not just its component.
        if (sound) sound->GetObject().Destroy();
    }
    sounds.clear();
}

}  // namespace gravelark
