/*
 * Lets a unit run through humans, vehicles and bombs without a death of its own: no contact
 * handler here kills it. Moving cars and bombs may first burst into a coin, which ends the
 * encounter early; otherwise they are hit or blown up and the result is recorded. Parked vehicles
 * are flipped without that chance.
 */
#include "horde/forms/quarterback.h"

#include "data/quests/quest_mgr.h"
#include "horde/encounters.h"
#include "run/objects/bomb_object.h"
#include "run/objects/human_object.h"
#include "run/objects/moving_car.h"
#include "run/objects/vehicle_object.h"

namespace gravelark {
namespace {

constexpr FormTraits kQuarterback{.type = BonusType::Quarterback,
                                  .questName = "quarterback",
                                  .objectPrefix = "Quarterback_",
                                  .arc = {0.5f, 5}};

}  // namespace

QuarterbackObject::QuarterbackObject() : ZombieObject(kQuarterback) {}

void QuarterbackObject::Setup(int alignIdx, int unitId) {
    ZombieObject::Setup(alignIdx, unitId);
    SwitchOnFromLevel(2, *lvl2Radar);
    PlayOnce("Xuathien2");
}

void QuarterbackObject::OnAnimDone() {
    // The pose of the finished animation is cleared before the run takes over.
    ResetPose();
    PlayDefaultAnim(false);
}

void QuarterbackObject::OnTouchGround(const Touch& touch) {
    // Tested before the base class handles the landing, which may end the jump. Ground touched
    // without a jump makes no sound.
    if (m_bJumping) PlayJumpSound(TypeSound::Quarterback_Grounding);
    ZombieObject::OnTouchGround(touch);
}

void QuarterbackObject::OnTouchHuman(HumanObject& human) {
    human.Kill(nullptr);
    PlayOnce("Collide");
    SignalEaten();
}

void QuarterbackObject::OnHitParkedVehicle(VehicleObject& vehicle) {
    SignalFlipped(vehicle);
    PlayOnce("Collide");
    vehicle.FlipByQuarterback();
    vehicle.PlayFlipCarAnim(&GetTransform());
}

void QuarterbackObject::OnHitMovingCar(MovingCar& car) {
    if (BurstsIntoCoin(car)) return;
    car.HitByPlayer();
    RecordHeavyFlip(FlipAction(car), m_type);
}

void QuarterbackObject::OnTouchBomb(BombObject& bomb) {
    // A bomb that bursts into a coin neither explodes nor counts for the "debomb" quest or the
    // record.
    if (BurstsIntoCoin(bomb)) return;
    bomb.Explosion();
    QuestMgr::SignalAction("debomb", {kQuarterback.questName});
    Record(COLLECT_ACTION::INGAME_DESTROY_BOMB, m_type);
}

}  // namespace gravelark
