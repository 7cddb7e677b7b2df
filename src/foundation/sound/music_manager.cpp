/*
 * Switches between four tunes and mutes or stops the looping bonus sounds. A tune requested while
 * music is off is remembered in m_missedTune, and OnSound starts it later.
 */
#include "foundation/sound/music_manager.h"

#include "foundation/sound/sound_switches.h"

namespace gravelark {

void MusicManager::PlaySound(Handle<AudioSource> audioSource) {
    if (audioSource && !audioSource->IsPlaying()) audioSource->Play();
}

void MusicManager::StopSound(Handle<AudioSource> audioSource) {
    if (audioSource) audioSource->Stop();
}

void MusicManager::RunSoundBG() {
    RunMusic(bgMusic);
}

void MusicManager::RunSoundIG() {
    RunMusic(igMusic);
}

void MusicManager::RunSoundFortune() {
    RunMusic(fortuneMusic);
}

void MusicManager::RunSoundResult() {
    // Depends on the effects switch, and a result tune refused here is not remembered.
    if (SoundSwitches::Current().SoundStatus()) RunOnly(resultMusic);
}

void MusicManager::MuteAll() {
    RunOnly(nullptr);
}

void MusicManager::RunMusic(Handle<AudioSource> tune) {
    if (SoundSwitches::Current().BGMStatus()) {
        RunOnly(tune);
    } else {
        m_missedTune = tune;
    }
}

void MusicManager::RunOnly(Handle<AudioSource> tune) {
    // Forget the older request, or a later OnSound would bring it back over the tune chosen now.
    // The parameter is a copy, so passing m_missedTune itself still works.
    m_missedTune = nullptr;
    for (AudioSource* other : Tunes()) {
        // The chosen tune is left alone, so asking for it again does not restart it.
        if (other != tune) StopSound(other);
    }
    PlaySound(tune);
}

void MusicManager::OnSound() {
    Switch(true);
    if (m_missedTune) RunOnly(m_missedTune);
}

void MusicManager::OffSound() {
    Switch(false);
}

void MusicManager::Switch(bool on) {
    SoundSwitches::Current().SetBGMStatus(on);
    // Muted, not stopped: if the menu tune is running when music goes off and the run tune is
    // requested, OnSound unmutes both and RunOnly then stops the menu tune.
    for (AudioSource* source : {sfxInitZombie, bgMusic, igMusic, fortuneMusic}) source->SetMute(!on);
}

void MusicManager::OnSFXBonus() {
    for (AudioSource* loop : BonusLoops()) loop->SetMute(!SoundSwitches::Current().SoundStatus());
}

void MusicManager::OffSFXBonus() {
    for (AudioSource* loop : BonusLoops()) loop->SetMute(true);
}

void MusicManager::StopSoundBonus() {
    for (AudioSource* loop : BonusLoops()) StopSound(loop);
}

std::array<Handle<AudioSource>, 4> MusicManager::Tunes() const {
    return {bgMusic, igMusic, fortuneMusic, resultMusic};
}

std::array<Handle<AudioSource>, 6> MusicManager::BonusLoops() const {
    return {tsunamiSound,  fireGiantSound,  balloonExistSound,
            ufoExistSound, riderExistSound, GaintMovingSound};
}

}  // namespace gravelark
