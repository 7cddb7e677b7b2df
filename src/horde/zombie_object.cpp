/*
 * Gives a unit its look, its jump animations and its way of dying. `Setup` resets everything left
 * from an earlier life, and contacts then arrive through the reactions inherited from `HordeUnit`.
 * Death has two stages: `BeginDeath` sets a flag that stops movement, jumps and other animations,
 * and the end of the death animation reports the unit to `Gameplay`. Worn hats are tracked in a
 * list shared by the whole horde.
 */
#include "horde/zombie_object.h"

#include <algorithm>

#include "foundation/sound/sfx_manager.h"
#include "horde/encounters.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween.h"
#include "run/gameplay.h"
#include "run/objects/bomb_object.h"
#include "run/objects/human_object.h"
#include "run/objects/moving_car.h"
#include "run/objects/vehicle_object.h"

namespace gravelark {
namespace {

// A tap gives a jump of 0.01 + 0.6 = 0.61 s with a peak of 0.61 * 6 / 4 = 0.915. Holding to just
// under 0.45 s gives about 1.095 s and a peak near 1.64.
constexpr FormTraits kTraits{.type = BonusType::None,
                             .questName = "zombie",
                             .objectPrefix = "Zom_",
                             .arc = {0.6f, 6},
                             .stopsAtWalls = false};

constexpr float kBlinkTime = 0.2f;
// Seconds by which each unit's run is ahead of the last one's. No stride is a small multiple of it.
constexpr float kStrideOffset = 0.233f;

}  // namespace

ZombieObject::ZombieObject(int skin) : HordeUnit(kTraits), m_zoombieID(skin) {}

// The order matters: the avatar's time offset needs the unit id, the slot's depth needs the
// avatar, and `PlayDefaultAnim` does nothing while `hasBeenKilled` is still set.
void ZombieObject::Setup(int alignIdx, int unitId) {
    m_bSpawnDone = false;
    m_unitId = unitId;
    GetObject().SetName(Numbered(traits().objectPrefix, unitId));
    m_bJumping = m_canKeepJump = hasBeenKilled = false;
    m_jumpTime = m_releaseJumpTime = 0;
    SetUpAvatar();
    SetAlignIdx(alignIdx);
    PlayDefaultAnim(true);
    rigidbody2D().SetGravityScale(Gameplay::Instance()->GameUnitScaled());
    if (currentAvatar && Gameplay::Instance()->isInRebornBuff()) BlinkWhileReborn();
}

void ZombieObject::SetUpAvatar() {
    currentAvatar = GetObject().GetComponentInChildren<SkeletonAnimation>();
    // Dropped before the avatar is checked, so that a unit without one does not keep an earlier
    // hat.
    wearingHatId.clear();
    wearingHatAttachment = nullptr;
    if (!currentAvatar) return;
    ResetPose();
    currentAvatar->SetTimeOffset(m_unitId * kStrideOffset);
    // All hat slots are hidden first, because `WearAHat` then shows only the one that belongs to
    // this skin.
    for (int skin = 1; skin <= kSkinCount; ++skin)
        currentAvatar->FindSlot(Numbered("Hat_", skin)).SetAlpha(0);
    WearAHat();
    if (!wearingHatId.empty()) currentAvatar->GetTransform().SetSortingOrder(kSortingOrder + 1);
}

void ZombieObject::SetAlignIdx(int alignIdx) {
    m_alignIdx = alignIdx;
    if (currentAvatar) currentAvatar->GetTransform().SetDepth(alignIdx == 0 ? 0 : 1);
}

void ZombieObject::BlinkWhileReborn() {
    Tween::CancelAll(GetObject());
    Tween::Value(GetObject(), 0, 1, kBlinkTime, [this](float alpha) {
        const bool reborn = Gameplay::Instance()->isInRebornBuff();
        currentAvatar->SetAlpha(reborn ? alpha : 1);
        // The ping-pong has no end of its own, so the callback stops it once the buff is over,
        // having just restored full opacity.
        if (!reborn) Tween::CancelAll(GetObject());
    }).PingPong();
}

void ZombieObject::WearAHat() {
    const std::vector<std::string>& equipped = Gameplay::Instance()->EquippedHatIdx();
    std::vector<std::string>& worn = Gameplay::Instance()->WearingHatId();
    // With hats a, b and c equipped and a worn, this finds b. The search goes by id, so an id
    // equipped twice is still worn by one unit only.
    const auto spare = std::ranges::find_if(
        equipped, [&](const std::string& id) { return std::ranges::find(worn, id) == worn.end(); });
    if (spare == equipped.end()) {
        wearingHatId.clear();
        return;
    }
    wearingHatId = *spare;
    worn.push_back(wearingHatId);
    if (!currentAvatar) return;
    wearingHatAttachment = currentAvatar->FindSlot(WithSkin("Hat_")).FindAttachment(wearingHatId);
    KeepHatVisible();
}

void ZombieObject::KeepHatVisible() {
    if (!wearingHatAttachment) return;
    SkeletonSlot slot = currentAvatar->FindSlot(WithSkin("Hat_"));
    slot.SetAlpha(1);
    slot.SetAttachment(wearingHatAttachment);
}

void ZombieObject::OnGameStep(float dtTime) {
    if (!hasBeenKilled) HordeUnit::OnGameStep(dtTime);
}

// The answer says whether the tap stays pending, which `ProcessJump` heeds for the head.
bool ZombieObject::DoJump() {
    if (hasBeenKilled) return false;
    if (HoldJump()) {
        // Runs on each held step; the test for a running animation in `PlayAnim` keeps it from
        // starting over.
        PlayLongJumpAnim();
        return true;
    }
    // A new tap at 0.5 s is kept for the landing, while one at 0.3 s is dropped. A finger held
    // since take-off is not kept either, so one long press does not become two jumps.
    if (m_bJumping) return KeepsLateTap();
    // In the air without a jump, as after running off an edge, the tap waits for the ground. A
    // spawning unit skips this test and may jump from anywhere.
    if (m_bSpawnDone && !StandsOnGround()) return true;
    BeginJump();
    PlayShortJumpAnim();
    PlayJumpSound(TypeSound::ZombieJumpNormal);
    return true;
}

void ZombieObject::OnTouchHuman(HumanObject& human) {
    human.Kill(&GetTransform());
    PlayOnce(WithSkin("Collide_"));
    SignalEaten();
}

void ZombieObject::OnHitParkedVehicle(VehicleObject& vehicle) {
    PlayOnce(WithSkin("Collide_"));
    Push(vehicle, m_unitId, this);
}

void ZombieObject::OnHitMovingCar(MovingCar& car) {
    if (BurstsIntoCoin(car)) return;
    // The car is wrecked even when the death that follows is refused, so a revived horde breaks
    // through.
    Crash(car);
    DieWithReason(DeathBy(car));
}

void ZombieObject::Crash(MovingCar& car) const {
    PlaySound(TypeSound::Exp_Car_4);
    car.HitByPlayer();
    Record(FlipAction(car), m_type);
}

void ZombieObject::OnTouchBomb(BombObject& bomb) {
    if (BurstsIntoCoin(bomb)) return;
    DieWithReason(DeathReason::Bomb);
    bomb.Explosion();
    Record(COLLECT_ACTION::INGAME_DESTROY_BOMB, m_type);
}

bool ZombieObject::Push(VehicleObject& vehicle, int hitterId, BasePlayerObject* hitter) {
    // Until the hits are complete nothing is reported, so one flip counts once however many units
    // pushed.
    if (!vehicle.OnHit(hitterId, hitter)) return false;
    SignalFlipped(vehicle);
    Record(FlipAction(vehicle), m_type);
    return true;
}

void ZombieObject::DieWithReason(DeathReason reason) {
    if (!m_bSpawnDone || Gameplay::Instance()->isInRebornBuff()) return;
    // Every reason but the bomb shares the car animation.
    BeginDeath(reason, WithSkin(reason == DeathReason::Bomb ? "Die_Bomb_" : "Die_Car_"));
}

void ZombieObject::BeginDeath(DeathReason reason, std::string_view animName) {
    killedReason = reason;
    // Goes to the avatar directly, since `PlayAnim` refuses a unit already marked as killed. If
    // the animation cannot start, its callback would not come, so the death is reported at once.
    hasBeenKilled = true;
    // A unit that cannot show its death must not keep its slot for ever.
    if (!currentAvatar || !currentAvatar->SetAnimation(animName, false, [this] { OnDieDone(); })) OnDieDone();
}

void ZombieObject::OnDieDone() {
    Gameplay::Instance()->SignalKillZombie(this, killedReason);
}

// A refused call drops `onComplete` without calling it, so nothing may depend on its coming.
void ZombieObject::PlayAnim(std::string_view animName, bool bLoop, AnimCallback onComplete) {
    // The end of the death animation is what reports the death, so nothing may replace it.
    if (!currentAvatar || hasBeenKilled || currentAvatar->IsRunning(animName)) return;
    currentAvatar->SetAnimation(animName, bLoop, std::move(onComplete));
}

void ZombieObject::PlayDefaultAnim(bool /*bForce*/) {
    // Does not ask whether the animation is already running, unlike `PlayAnim`.
    if (currentAvatar && !hasBeenKilled) currentAvatar->SetAnimation(WithSkin("Move_"), true);
}

void ZombieObject::PlayShortJumpAnim() {
    PlayOnce(WithSkin("Lowjump_"));
}

void ZombieObject::PlayLongJumpAnim() {
    PlayOnce(WithSkin("Jump_"));
}

void ZombieObject::PlayJumpAnim(std::string_view animName, TypeSound sound, AnimCallback onComplete) {
    // Asked here as well as in `PlayAnim`, which does not tell whether it refused; without it the
    // sound would repeat on each call during the same jump.
    if (currentAvatar && currentAvatar->IsRunning(animName)) return;
    PlayAnim(animName, false, std::move(onComplete));
    PlayJumpSound(sound);
}

// Needs an avatar; `SetUpAvatar` calls it only after checking for one.
void ZombieObject::ResetPose() {
    currentAvatar->ClearTracks();
    currentAvatar->SetToSetupPose();
}

bool ZombieObject::IsShowing(std::string_view text) const {
    return currentAvatar && currentAvatar->AnimationName().find(text) != std::string_view::npos;
}

void ZombieObject::PlayJumpSound(TypeSound sound) const {
    // The flags matter only above the voice limit. With 8 voices, eight units are all heard; from
    // nine on, only the ends and the chosen ones between them.
    if (IsLeaderInList() || isLaster() || IsAllowPlaySound() ||
        Gameplay::Instance()->CountZombie() <= SFXManager::Instance().maxMultiSoundJump) {
        PlaySound(sound);
    }
}

void ZombieObject::PlayVoice(std::string_view prefix) const {
    // The voices are numbered without a gap for the unused skin. If that were 5, skin 4 would play
    // voice 4 and skin 6 voice 5.
    const int voice = m_zoombieID < kUnusedSkin ? m_zoombieID : m_zoombieID - 1;
    SFXManager::Instance().PlaySound(Numbered(prefix, voice));
}

std::string ZombieObject::WithSkin(std::string_view prefix) const {
    return Numbered(prefix, m_zoombieID);
}

}  // namespace gravelark
