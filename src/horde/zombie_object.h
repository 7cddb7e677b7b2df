// One member of the horde. It has a slot, a skin and perhaps a hat; it eats pedestrians, pushes at parked
// vehicles, and dies on bombs and moving cars. Six forms' units derive from it.
#pragma once

#include <string>

#include "foundation/sound/type_sound.h"
#include "horde/horde_unit.h"
#include "run/world/world_object_preloader.h"

namespace gravelark {

struct RigAttachment;

class ZombieObject : public HordeUnit {
public:
    static constexpr int kSkinCount = ToInt(ZombieType::COUNT);
    static constexpr int kUnusedSkin = WorldObjectPreloader::kUnusedZombieSkin;

    explicit ZombieObject(int skin);

    // The unit has its map position already.
    virtual void Setup(int alignIdx, int unitId);
    void SetAlignIdx(int alignIdx);

    // Leaves a running animation whose name contains `animName` alone, and a death too.
    void PlayAnim(std::string_view animName, bool bLoop, AnimCallback onComplete = {}) override;
    void PlayDefaultAnim(bool bForce) override;
    void OnGameStep(float dtTime) override;
    bool DoJump() override;
    // Refused while the unit is spawning, or the horde has just been revived.
    virtual void DieWithReason(DeathReason reason);

    // Puts on the first equipped hat that no other unit wears.
    void WearAHat();
    void KeepHatVisible();
    const std::string& WearingHatId() const override { return wearingHatId; }
    void SetWearingHatId(std::string hatId) { wearingHatId = std::move(hatId); }

    bool isSpawnDone() const override { return m_bSpawnDone; }
    void SetSpawnDone(bool done) override { m_bSpawnDone = done; }
    bool HasBeenKilled() const { return hasBeenKilled; }
    int unitId() const { return m_unitId; }
    int alignIdx() const { return m_alignIdx; }
    int skin() const { return m_zoombieID; }
    // Plays this skin's sound of a family, such as "IZ_".
    void PlayVoice(std::string_view prefix) const;

protected:
    explicit ZombieObject(const FormTraits& traits) : HordeUnit(traits) {}

    virtual void PlayShortJumpAnim();
    virtual void PlayLongJumpAnim();
    virtual void OnDieDone();
    void ZombieObject_Complete() { PlayDefaultAnim(false); }
    void OnAnimDone() override { ZombieObject_Complete(); }

    void OnTouchHuman(HumanObject& human) override;
    void OnTouchBomb(BombObject& bomb) override;
    void OnHitParkedVehicle(VehicleObject& vehicle) override;
    void OnHitMovingCar(MovingCar& car) override;

    // Adds one hit to those that flip the vehicle. True, and the flip is reported, if they are complete.
    bool Push(VehicleObject& vehicle, int hitterId, BasePlayerObject* hitter);
    // Wrecks a moving car, with a bang.
    void Crash(MovingCar& car) const;
    // In a large horde only some of the units are heard.
    void PlayJumpSound(TypeSound sound) const;
    // Starts a jump animation with its sound, unless it is running.
    void PlayJumpAnim(std::string_view animName, TypeSound sound, AnimCallback onComplete = {});
    // Plays the animation, and then reports the death.
    void BeginDeath(DeathReason reason, std::string_view animName);
    void ResetPose();
    // The name of the current animation contains `text`.
    bool IsShowing(std::string_view text) const;
    std::string WithSkin(std::string_view prefix) const;

    int m_zoombieID = 1;
    Handle<SkeletonAnimation> currentAvatar;

private:
    void SetUpAvatar();
    void BlinkWhileReborn();

    std::string wearingHatId;
    const RigAttachment* wearingHatAttachment = nullptr;
    DeathReason killedReason = DeathReason::Unknown;
    bool hasBeenKilled = false;
    bool m_bSpawnDone = false;
    int m_alignIdx = 0;
    int m_unitId = 0;
};

}  // namespace gravelark
