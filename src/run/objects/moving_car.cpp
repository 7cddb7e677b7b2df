/*
 * Takes an oncoming vehicle from standing still, through driving at the horde, to its wreck.
 * SetMoveArea picks a look and resets the state, so it has to run before the first step; car_ID,
 * the layers and the animation names come from it. OnGameStep then chooses between waiting and
 * driving by m_bStandby, and stops doing either once m_bHitByPlayer is set. The wrecking methods
 * meet in Wreck, whose callback leads to OnFlipDone, while gilding swaps the object for coins at
 * once.
 */
#include "run/objects/moving_car.h"

#include "data/checked.h"
#include "data/game_defines.h"
#include "data/quests/quest_mgr.h"
#include "data/statistics/local_statistics_tracker.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/random.h"
#include "run/gameplay.h"
#include "run/objects/object_helpers.h"
#include "run/world/base_player_object.h"

namespace gravelark {
namespace {

// At a run speed of 10 the car covers 6 map units a second by itself.
constexpr float kShareOfRunSpeed = 0.6f;
// How far into the area, from its near end, the head unit has to come.
constexpr float kStartDepth = 0.5f;
constexpr LayoutRange kCarCoins{8, 10};
constexpr LayoutRange kHelicopterCoins{12, 14};

}  // namespace

Rigidbody& MovingCar::rigidbody2D() const {
    return *GetObject().GetComponent<Rigidbody>();
}

BoxCollider& MovingCar::boxCollider2D() const {
    return *GetObject().GetComponent<BoxCollider>();
}

void MovingCar::SetMoveArea(Vector2 mapPos, Vector2 mapSize, bool bHelicopter) {
    m_bHelicopter = bHelicopter;
    m_mapSize = mapSize;
    SetMapPos(mapPos);
    boxCollider2D().SetEnabled(true);
    rigidbody2D().SetVelocity({0, 0});
    m_bStandby = true;
    m_bHasAnythingOnRoof = false;
    m_bHitByPlayer = false;
    m_bHitByGiantZ = false;
    // Chosen before SetSize and ShowAvatar, which index by it. Random::Range leaves out its upper
    // end, so a car gets 0, 1 or 2.
    car_ID = bHelicopter ? kHelicopterId : Random::Range(0, kCarLooks);

    activeAnimationCulling = false;
    SetSize(GameDefines::VEHICLE_ZONES[car_ID]);
    ShowAvatar();
    // Comes after ShowAvatar, which binds m_layers to the chosen avatar. OnGameStep wakes them at
    // the screen's edge.
    m_layers.SetAwake(false);
    // Ids count from 0 and animation names from 1: the helicopter, id 8, idles with "Idle_Car9".
    m_idleAnim = Numbered(vehicle_anims::kIdle, car_ID + 1);
    m_moveAnim = Numbered(vehicle_anims::kMove, car_ID + 1);
    PlayAnim(m_moveAnim, true);
}

// Units tell the bonnet from the roof by the rectangle, so the pivot lays it right over the collider.
void MovingCar::SetSize(Vector2 size) {
    const Vector2 pixels = size * GameDefines::GAME_UNIT;
    const Vector2 offset = GameDefines::VEHICLE_BOX_COLLIDER_OFFSET[car_ID];
    // The collider's centre lies `offset` away from the pivot. With a width of 200 and an offset
    // of 20 the pivot is 0.4, so the rectangle runs from -80 to 120, with its middle at 20.
    layoutRect().SetSizeDelta(pixels).SetPivot(Vector2{0.5f} - offset / pixels);
    boxCollider2D().SetSize(pixels);
    boxCollider2D().SetOffset(offset);
}

void MovingCar::ShowAvatar() {
    // Ids 3 to 7 have empty slots, hence the check.
    for (GameObject* avatar : carAvatarList) {
        if (avatar) avatar->SetActive(false);
    }
    GameObject& avatar = *carAvatarList[car_ID];
    avatar.SetActive(true);
    avatar.GetTransform().SetLocalPosition({0, 0});
    m_layers = VehicleLayers(avatar);
}

void MovingCar::PlayAnim(std::string_view animName, bool bLoop, AnimCallback onComplete) {
    // OnGameStep asks for its loop at every step, and without this test the loop would start over
    // each time. When the name is already running, onComplete is dropped.
    if (!m_layers.IsPlaying(animName)) m_layers.Play(animName, bLoop, std::move(onComplete));
}

void MovingCar::OnGameStep(float dtTime) {
    BaseObject::OnGameStep(dtTime);
    if (m_layers.IsAsleep() && m_mapPos.x <= kScreenLimit) m_layers.SetAwake(true);
    if (HasLeftScreen(*this)) GetObject().SetActive(false);
    // A wreck must not go back to the idle or move loop, which would cut off its animation and the
    // callback that switches it off.
    if (m_bHitByPlayer) return;

    const float speed = Gameplay::Instance()->GetCurrenMoveXSpeed() * kShareOfRunSpeed;
    if (m_bStandby) {
        WaitForHorde(speed);
        // Still plays in the step in which WaitForHorde ends the standby; the move loop starts one
        // step later.
        PlayAnim(m_idleAnim, true);
    } else {
        SetMapPos(m_mapPos - Vector2{speed * dtTime, 0});
        PlayAnim(m_moveAnim, true);
    }
}

void MovingCar::WaitForHorde(float speed) {
    Gameplay& gameplay = *Gameplay::Instance();
    const BasePlayerObject* head = gameplay.GetHeadZombie();
    // For an area that ends at x 20 and is 12 wide, the near end is 8, and the car waits until the
    // head unit is past 8.5. Without a head unit it keeps waiting.
    if (!head || head->mapPos().x <= m_mapPos.x - m_mapSize.x + kStartDepth) return;
    // Set once, from the run speed at the start, while OnGameStep reads that speed anew for the
    // map position.
    rigidbody2D().SetVelocity({-speed * gameplay.GameUnitScaled(), 0});
    m_bStandby = false;
    gameplay.ShowWarningMovingCar();
}

void MovingCar::SignalHasAnythingOnRoof() {
    // One quest signal per use; SetMoveArea clears the flag.
    if (m_bHasAnythingOnRoof) return;
    m_bHasAnythingOnRoof = true;
    QuestMgr::SignalAction("land_on_moving_car");
}

void MovingCar::HitByPlayer() {
    Gameplay::Instance()->DoShake(kImpactShakeSeconds);
    Wreck(vehicle_anims::kFlip, [this] { OnFlipDone(); });
}

void MovingCar::CutToPiecesByNinja() {
    Wreck(vehicle_anims::kCut, [this] { OnFlipDone(); });
    PlaySound(m_bHelicopter ? TypeSound::Slash_Tank_16 : TypeSound::Slash_Car_2);
    RecordFlip(BonusType::Ninja);
}

void MovingCar::FlipByTornado(Transform& /*tornado*/) {
    Wreck(vehicle_anims::kSweep, [this] { OnFlipDone(); });
    PlaySound(m_bHelicopter ? TypeSound::Flame_Tank_16 : TypeSound::Flame_Car_2);
    RecordFlip(BonusType::Tsunami);
}

void MovingCar::FlipByGiantZFlame() {
    m_bHitByGiantZ = true;
    // Burning takes two animations: the end of the first calls BurnAndFlip, which goes through
    // Wreck again for the flip, and the end of that one calls OnFlipDone.
    Wreck(vehicle_anims::kBurn, [this] { BurnAndFlip(); });
    PlaySound(m_bHelicopter ? TypeSound::Flame_Tank_16 : TypeSound::Flame_Car_2);
    RecordFlip(BonusType::GiantZ);
}

void MovingCar::TurnIntoGold() {
    RecordFlip(BonusType::GoldZ);
    // There is no animation to wait for, so OnFlipDone does not run and numberOfMovingCarDestroy
    // stays as it is.
    ReplaceWithCoins(*this, m_bHelicopter ? kHelicopterCoins : kCarCoins);
}

void MovingCar::Wreck(std::string_view animPrefix, AnimCallback then) {
    boxCollider2D().SetEnabled(false);
    m_bHitByPlayer = true;
    PlayAnim(Numbered(animPrefix, car_ID + 1), false, std::move(then));
}

void MovingCar::BurnAndFlip() {
    if (m_bHitByGiantZ) PlaySound(TypeSound::Exp_Car_4);
    Wreck(vehicle_anims::kFlip, [this] { OnFlipDone(); });
}

void MovingCar::OnFlipDone() {
    GetObject().SetActive(false);
    if (auto* tracker = LocalStatisticsTracker::Instance()) {
        Increase(tracker->trackingData().ingameData.numberOfMovingCarDestroy);
    }
}

void MovingCar::RecordFlip(BonusType actor) const {
    LocalStatisticsTracker::TriggerAction(
        m_bHelicopter ? COLLECT_ACTION::INGAME_FLIP_TANK : COLLECT_ACTION::INGAME_FLIP_VEHICLE, actor);
}

}  // namespace gravelark
