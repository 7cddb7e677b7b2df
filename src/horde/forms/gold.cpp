/*
 * Turns bombs and vehicles into gold on contact, while a human who is touched is simply killed.
 * There are two ways in: the contact handlers of the unit, which add a sound and quest signals,
 * and the trigger area that Setup() switches on by upgrade level, which changes its target without
 * involving the unit. Both end in the target's own TurnIntoGold().
 */
#include "horde/forms/gold.h"

#include "data/quests/quest_mgr.h"
#include "horde/encounters.h"
#include "platform/physics/collider.h"
#include "run/objects/bomb_object.h"
#include "run/objects/human_object.h"
#include "run/objects/moving_car.h"
#include "run/objects/vehicle_object.h"

namespace gravelark {
namespace {

constexpr FormTraits kGold{
    .type = BonusType::GoldZ, .questName = "goldz", .objectPrefix = "GoldZ_", .arc = {0.5f, 5}};

}  // namespace

GoldZObject::GoldZObject() : ZombieObject(kGold) {}

void GoldZObject::Setup(int alignIdx, int unitId) {
    ZombieObject::Setup(alignIdx, unitId);
    PlayOnce("Xuathien");
    SwitchOnFromLevel(1, *lvl1Radar);
}

void GoldZObject::PlayShortJumpAnim() {
    PlayJumpAnim("LowJump", TypeSound::Gold_Jump, [this] { OnAnimDone(); });
}

void GoldZObject::PlayLongJumpAnim() {
    PlayJumpAnim("Jumb", TypeSound::Gold_Jump, [this] { OnAnimDone(); });
}

void GoldZObject::OnTouchHuman(HumanObject& human) {
    human.Kill(nullptr);
    SignalEaten();
}

// No coin is gained directly here, unlike with a moving car or a bomb. A tank or a bus sends its
// own quest signal on top of the "goldz_tough" one that these handlers share.
void GoldZObject::OnHitParkedVehicle(VehicleObject& vehicle) {
    PlaySound(TypeSound::Gold_Vehile);
    vehicle.TurnIntoGold();
    QuestMgr::SignalAction("goldz_tough", {"vehicle"});
    if (vehicle.vehicleType() == VehicleType::TANK) QuestMgr::SignalAction("tank_coin");
    if (vehicle.vehicleType() == VehicleType::BUS) QuestMgr::SignalAction("bus_coin");
}

void GoldZObject::OnHitMovingCar(MovingCar& car) {
    PlaySound(TypeSound::Gold_Vehile);
    GainOneCoin();
    QuestMgr::SignalAction("goldz_tough", {"vehicle"});
    car.TurnIntoGold();
}

void GoldZObject::OnTouchBomb(BombObject& bomb) {
    GainOneCoin();
    bomb.TurnIntoGold();
    PlaySound(TypeSound::Gold_Vehile);
    QuestMgr::SignalAction("debomb", {kGold.questName});
    QuestMgr::SignalAction("goldz_tough", {"bomb"});
    QuestMgr::SignalAction("bomb_coin");
    Record(COLLECT_ACTION::INGAME_DESTROY_BOMB, m_type);
}

void Goldz_Lv0_Trigger::OnTriggerEnter(Collider& other) {
    const GameObject& target = other.GetObject();
    // The first component found decides, so one object is changed at most once per entry. Bombs
    // are still recorded, with the type spelled out because this is a component and not a unit.
    if (auto* bomb = target.GetComponent<BombObject>()) {
        bomb->TurnIntoGold();
        Record(COLLECT_ACTION::INGAME_DESTROY_BOMB, BonusType::GoldZ);
    } else if (auto* vehicle = target.GetComponent<VehicleObject>()) {
        vehicle->TurnIntoGold();
    } else if (auto* car = target.GetComponent<MovingCar>()) {
        car->TurnIntoGold();
    }
}

}  // namespace gravelark
