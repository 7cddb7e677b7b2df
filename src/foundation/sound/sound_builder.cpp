/*
 * Creates the three sound managers on objects that survive scene loads, and hands out the same set
 * from then on. The Instance methods and BuildSoundManagers go through LiveManagers, which builds
 * the set on demand and applies the switches. BuildSoundManagers also resets what a closed scene
 * may have left running and starts the menu tune.
 */
#include "foundation/sound/sound_builder.h"

#include "foundation/sound/music_manager.h"
#include "foundation/sound/sfx_manager.h"
#include "foundation/sound/sfx_ui_manager.h"
#include "foundation/sound/sound_switches.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/view_manager.h"

namespace gravelark {
namespace {

struct Managers {
    Handle<SFXManager> effects;
    Handle<MusicManager> music;
    Handle<SFXUIManager> clicks;
    bool hasGreeted = false;
};

// The numbered voices are asked for by a short name: InitZombie3 is "IZ_3". Any other effect goes by the
// name of its id.
std::string SoundId(std::string_view name) {
    constexpr std::pair<std::string_view, std::string_view> kFamilies[] = {
        {"InitZombie", "IZ_"}, {"Death_Zombie_", "DZ_"}, {"HelpHuman", "HH_"}, {"Eat_Human_", "EH_"}};
    // For InitZombie3 the last non-digit is at index 9, so number is 10: the family is InitZombie
    // and the rest is 3. Death_Zombie_Bonus_Ninja has no trailing digits, so the whole name is
    // compared, no family matches and it stays as it is.
    const size_t number = name.find_last_not_of("0123456789") + 1;
    for (const auto& [family, prefix] : kFamilies) {
        if (name.substr(0, number) == family) return std::string(prefix).append(name.substr(number));
    }
    return std::string(name);
}

template <class Manager>
Manager& CreateKept(std::string name) {
    GameObject& object = GameObject::Create(std::move(name));
    object.KeepAcrossLoads();
    return object.AddComponent<Manager>();
}

SFXManager& BuildEffects() {
    auto& effects = CreateKept<SFXManager>("SFXManager");
    effects.sfxAudio = effects.GetObject().AddComponent<AudioSource>();
    for (const auto& [type, name] : EnumNames(TypeSound{})) {
        SoundSingle& sound = effects.AddSoundSingle();
        sound.typeSound = type;
        sound.id = SoundId(name);
        // The clip is found by the full name, not by the shortened id.
        sound.audioClip = AudioClip::Effect(name);
        // A crowd may join in one frame, and a wipe-out silences the whole horde in one, each unit with its
        // own voice.
        if (sound.id.starts_with("IZ_") || sound.id.starts_with("DZ_"))
            effects.sfxAudio->Preload(sound.audioClip);
    }
    return effects;
}

MusicManager& BuildMusic() {
    auto& music = CreateKept<MusicManager>("MusicManager");
    // Each sound gets a source of its own, so that it can be looped, muted and stopped apart from
    // the others.
    const auto once = [&](AudioClip clip) -> AudioSource& {
        auto& source = music.GetObject().AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    };
    const auto looped = [&](AudioClip clip) -> AudioSource& {
        AudioSource& source = once(std::move(clip));
        source.SetLoop(true);
        return source;
    };
    music.bgMusic = looped(AudioClip::Music("menu"));
    music.igMusic = looped(AudioClip::Music("run"));
    music.fortuneMusic = looped(AudioClip::Music("wheel"));
    music.resultMusic = once(AudioClip::Music("result"));
    music.sfxInitZombie = once(AudioClip::Effect("start_zombie"));
    music.timerMusic = looped(AudioClip::Effect("countdown"));
    // It starts on the frame of the wipe-out, which has enough to do without reading it.
    music.timerMusic->Preload(music.timerMusic->Clip());
    music.tsunamiSound = looped(AudioClip::Effect("loop_tsunami"));
    music.fireGiantSound = looped(AudioClip::Effect("loop_giant_fire"));
    music.balloonExistSound = looped(AudioClip::Effect("loop_balloon"));
    music.ufoExistSound = looped(AudioClip::Effect("loop_ufo"));
    music.riderExistSound = looped(AudioClip::Effect("loop_rider"));
    music.GaintMovingSound = looped(AudioClip::Effect("loop_giant_steps"));
    return music;
}

SFXUIManager& BuildClicks() {
    auto& clicks = CreateKept<SFXUIManager>("SFXUIManager");
    clicks.audioSource = clicks.GetObject().AddComponent<AudioSource>();
    ViewManager::Get().onSound.Add(clicks, [&clicks](std::string_view name, float volume) {
        // The source is shared by all clicks, so the volume is set anew for each.
        clicks.audioSource->SetVolume(volume);
        clicks.PlaySound(AudioClip::Effect(name));
    });
    return clicks;
}

// Runs the stored choices through the same methods the player's switches use, which brings the
// mute states into line. The setters are called too, with the value just read.
void ApplySwitches(const Managers& managers) {
    const SoundSwitches& switches = SoundSwitches::Current();
    switches.BGMStatus() ? managers.music->OnSound() : managers.music->OffSound();
    switches.SoundStatus() ? managers.effects->OnSound() : managers.effects->OffSound();
}

Managers& LiveManagers() {
    auto& managers = EngineLocal<Managers>();
    // The effects handle stands for all three, as they are built together.
    if (!managers.effects) {
        // Assigning the whole struct also puts hasGreeted back to false, so a rebuilt set greets
        // again.
        managers = {BuildEffects(), BuildMusic(), BuildClicks()};
        // Must come after the assignment: the effects switch calls MusicManager::Instance, which
        // returns here and would start building again if the handles were still empty.
        ApplySwitches(managers);
    }
    return managers;
}

}  // namespace

void BuildSoundManagers() {
    Managers& managers = LiveManagers();
    MusicManager& music = *managers.music;
    // A scene may have closed in the middle of a run.
    music.StopSoundBonus();
    music.StopSound(music.timerMusic);
    AudioListener::SetPause(false);

    // Repeated for managers that already existed, because other switches may have been installed
    // since they were built.
    ApplySwitches(managers);
    // With music off this only notes the menu tune, which then starts when music is switched on.
    music.RunSoundBG();
    // The exchange returns the old value, so the greeting is started once for each set of
    // managers.
    if (!std::exchange(managers.hasGreeted, true)) music.PlaySound(music.sfxInitZombie);
}

SFXManager& SFXManager::Instance() {
    return *LiveManagers().effects;
}

MusicManager& MusicManager::Instance() {
    return *LiveManagers().music;
}

SFXUIManager& SFXUIManager::Instance() {
    return *LiveManagers().clicks;
}

}  // namespace gravelark
