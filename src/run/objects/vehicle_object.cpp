/*
 * Runs a parked vehicle from its spawn to its flip. Setup resets it, seats its riders and puts it
 * to sleep, and OnGameStep wakes it at the screen's edge and retires it past the other. OnHit
 * counts the different units that have struck it and flips it when the count is full, while the
 * special forms flip it without a count. A flip begins in StartFlip, the riders then die to match,
 * and OnFlipDone switches the object off. What differs by kind is read from kKinds.
 */
#include "run/objects/vehicle_object.h"

#include <algorithm>
#include <array>

#include "data/game_defines.h"
#include "data/quests/quest_mgr.h"
#include "data/statistics/local_statistics_tracker.h"
#include "platform/physics/collider.h"
#include "platform/render/text.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "run/gameplay.h"
#include "run/objects/human_object.h"
#include "run/objects/object_helpers.h"
#include "run/world/base_player_object.h"

namespace gravelark {
namespace {

using enum COLLECT_ACTION;
using enum TypeSound;

struct VehicleSpawnIds {
    // In effect the next id to hand out: Setup takes the value and then raises it, so the first
    // vehicle gets 0.
    int s_lastSpawnId = 0;
};

// All that differs between the kinds of vehicle.
struct KindTraits {
    // Recorded by RecordFlip; the gild action goes with TurnIntoGold, next to a general
    // INGAME_FLIP_VEHICLE.
    COLLECT_ACTION flipAction;
    COLLECT_ACTION gildAction;
    TypeSound flip;
    // Also the sound of a tornado and of a quarterback.
    TypeSound crash;
    TypeSound flame;
    TypeSound slash;
    LayoutRange coins;
};

// Found by the numeric value of VehicleType, so the rows must keep the order of that enum, as must
// VEHICLE_MAXS.
constexpr std::array<KindTraits, 4> kKinds{{
    {INGAME_FLIP_VEHICLE, INGAME_FLIP_CAR, Flip_Car_2, Exp_Car_2, Flame_Car_2, Slash_Car_2, {8, 10}},
    {INGAME_FLIP_CAR, INGAME_FLIP_CAR, Flip_Car_4, Exp_Car_4, Flame_Car_4, Slash_Car_4, {2, 4}},
    {INGAME_FLIP_BUS, INGAME_FLIP_CAR, Flip_Bus_8, Exp_Bus_8, Flame_Bus_8, Slash_Bus_8, {1, 1}},
    {INGAME_FLIP_TANK, INGAME_FLIP_TANK, Flip_Tank_16, Exp_Bus_16, Flame_Tank_16, Slash_Tank_16, {0, 0}},
}};

const KindTraits& TraitsOf(VehicleType kind) {
    return kKinds[ToInt(kind)];
}

}  // namespace

// Ids 0 and 1 are bins, 2 and 3 cars, 4 is the bus, and from 5 on they are tanks.
VehicleType VehicleKindOf(int carId) {
    if (carId <= 1) return VehicleType::DUST_BIN;
    if (carId <= 3) return VehicleType::CAR;
    return carId == 4 ? VehicleType::BUS : VehicleType::TANK;
}

void VehicleObject::ResetSpawnIds() {
    EngineLocal<VehicleSpawnIds>() = {};
}

BoxCollider& VehicleObject::boxCollider2D() const {
    return *GetObject().GetComponent<BoxCollider>();
}

void VehicleObject::Setup(int carId) {
    activeAnimationCulling = false;
    m_spawnId = EngineLocal<VehicleSpawnIds>().s_lastSpawnId++;
    // Clamped first, because the kind, the seats and the animation names below all depend on it:
    // -1 becomes look 0.
    car_ID = std::clamp(carId, 0, GameDefines::kCarIdCount - 1);
    m_vehicleType = VehicleKindOf(car_ID);
    m_maxValue = GameDefines::VEHICLE_MAXS[ToInt(m_vehicleType)];
    m_value = 0;
    m_hitList.clear();
    m_bHasAnythingOnRoof = false;
    m_bIsFlipping = false;
    ShowCount();
    ShowCounter(true);
    boxCollider2D().SetEnabled(true);

    // Must come before PlayAnim, which does nothing while the layers are unset.
    m_layers = VehicleLayers(GetObject());
    PlayAnim(Numbered(vehicle_anims::kIdle, car_ID + 1), true);
    // Before SeatRiders, since it empties m_humanList, which would otherwise lose the new riders.
    ReleaseRiders();
    SeatRiders();
    m_layers.SetAwake(false);
}

// Riders that never got out have stayed inside since the vehicle's last use.
void VehicleObject::ReleaseRiders() {
    GameObject* holder = GetObject().Parent();
    for (HumanObject* rider : m_humanList) {
        // A rider with another parent has left this vehicle and must not be switched off from
        // here.
        if (!rider || rider->GetObject().Parent() != &GetObject()) continue;
        rider->GetObject().SetParent(holder ? holder->Parent() : nullptr);
        rider->GetObject().SetActive(false);
    }
    m_humanList.clear();
}

void VehicleObject::SeatRiders() {
    for (const Vector2 seat : GameDefines::VEHICLE_PEOPLE_SIT_MAP[car_ID]) {
        auto* rider = Gameplay::Instance()->SpawnWorldObject<HumanObject>();
        // When no human can be had, the seat stays empty.
        if (!rider) continue;
        rider->GetObject().SetParent(&GetObject());
        // The seat is in the vehicle's own pixels, so the parent is set first.
        rider->layoutRect().SetLocalPosition(seat);
        rider->Setup(-1, seat, true);
        m_humanList.emplace_back(rider);
    }
}

void VehicleObject::PlayAnim(std::string_view animName, bool bLoop, AnimCallback onComplete) {
    // Starts over even if the same animation is running, unlike MovingCar::PlayAnim.
    m_layers.Play(animName, bLoop, std::move(onComplete));
}

void VehicleObject::OnGameStep(float dtTime) {
    BaseObject::OnGameStep(dtTime);
    if (m_layers.IsAsleep() && m_mapPos.x <= kScreenLimit) {
        m_layers.SetAwake(true);
        PlayAnim(Numbered(vehicle_anims::kIdle, car_ID + 1), true);
        for (HumanObject* rider : m_humanList) rider->ActiveAnimation();
    }
    if (HasLeftScreen(*this)) {
        GetObject().SetActive(false);
        Gameplay::Instance()->StatisticSkipCar(m_spawnId);
    }
}

void VehicleObject::SignalHasAnythingOnRoof() {
    // The flag is set for each kind, but bins and tanks signal no quest.
    if (m_bHasAnythingOnRoof) return;
    m_bHasAnythingOnRoof = true;
    if (m_vehicleType == VehicleType::CAR) QuestMgr::SignalAction("land_on_car");
    if (m_vehicleType == VehicleType::BUS) QuestMgr::SignalAction("land_on_bus");
}

bool VehicleObject::OnHit(int idx, BasePlayerObject* hitByObject) {
    // A unit counts once however often it strikes: with a maximum of 4, hits by units 3, 3 and 7
    // show "2/4". The list can outgrow the maximum, hence the cap below.
    if (std::ranges::find(m_hitList, idx) == m_hitList.end()) m_hitList.push_back(idx);
    m_value = std::min(static_cast<int>(m_hitList.size()), m_maxValue);
    // Without the flag, a further hit on a full count would flip it again and kill the riders
    // twice. Such a hit still returns true.
    if (m_value == m_maxValue && !m_bIsFlipping) FlipByHit(hitByObject);
    ShowCount();
    return m_value == m_maxValue;
}

void VehicleObject::FlipByHit(BasePlayerObject* hitter) {
    if (hitter && hitter->Type() == BonusType::Dragon) {
        FlipByGhost(hitter->layoutRect());
    } else {
        // A flip without a known hitter passes null on to the riders.
        PlayFlipCarAnim(hitter ? &hitter->layoutRect() : nullptr);
    }
    m_bIsFlipping = true;
    if (m_vehicleType == VehicleType::DUST_BIN) Gameplay::Instance()->StatisticDustbins();
    if (m_vehicleType == VehicleType::CAR) Gameplay::Instance()->StatisticCar();
    PlaySound(TraitsOf(m_vehicleType).flip);
}

// Does not set m_bIsFlipping; FlipByHit does that after the call.
void VehicleObject::PlayFlipCarAnim(Transform* attacker) {
    Gameplay::Instance()->DoShake(kImpactShakeSeconds);
    StartFlip(vehicle_anims::kFlip);
    for (HumanObject* rider : m_humanList) rider->KillByFlipCar(attacker);
}

void VehicleObject::FlipByGhost(Transform& ghost) {
    m_bIsFlipping = true;
    StartFlip(vehicle_anims::kFlip);
    for (HumanObject* rider : m_humanList) rider->KillByGhostAndFlipCar(ghost);
    RecordFlip(BonusType::Dragon);
}

void VehicleObject::FlipByTornado(Transform& tornado) {
    m_bIsFlipping = true;
    StartFlip(vehicle_anims::kSweep);
    for (HumanObject* rider : m_humanList) rider->KillByFlipCarAndTornado(tornado);
    PlaySound(TraitsOf(m_vehicleType).crash);
    RecordFlip(BonusType::Tsunami);
}

void VehicleObject::FlipByGiantZFlame() {
    m_bIsFlipping = true;
    StartFlip(vehicle_anims::kFlip);
    for (HumanObject* rider : m_humanList) rider->KillByGiantzFlame();
    PlaySound(TraitsOf(m_vehicleType).flame);
    RecordFlip(BonusType::GiantZ);
}

void VehicleObject::CutToPiecesByNinja(Transform& ninja) {
    m_bIsFlipping = true;
    StartFlip(vehicle_anims::kCut);
    for (HumanObject* rider : m_humanList) rider->KillByFlipCar(&ninja);
    PlaySound(TraitsOf(m_vehicleType).slash);
    RecordFlip(BonusType::Ninja);
    Log::Error("Ninja: Cut to piece");
}

// The riders die as in FlipByGhost, but the vehicle freezes, and nothing is recorded here.
void VehicleObject::FlipByGhostBlow(Transform& ghost) {
    m_bIsFlipping = true;
    StartFlip(vehicle_anims::kFreeze);
    for (HumanObject* rider : m_humanList) rider->KillByGhostAndFlipCar(ghost);
    PlaySound(Freeze_Vehile);
}

// Adds just the sound and the record; neither the animation nor m_bIsFlipping is touched here.
void VehicleObject::FlipByQuarterback() {
    PlaySound(TraitsOf(m_vehicleType).crash);
    RecordFlip(BonusType::Quarterback);
}

void VehicleObject::BurnOnFlame() {
    ShowCounter(false);
    // A loop without a callback. The collider stays on and the riders live, so the vehicle can
    // still be flipped afterwards.
    PlayAnim(Numbered(vehicle_anims::kBurn, car_ID + 1), true);
}

void VehicleObject::TurnIntoGold() {
    m_bIsFlipping = true;
    LocalStatisticsTracker::TriggerAction(INGAME_FLIP_VEHICLE, BonusType::GoldZ);
    LocalStatisticsTracker::TriggerAction(TraitsOf(m_vehicleType).gildAction, BonusType::GoldZ);
    // Riders get no death here. As children they vanish with the vehicle, and ReleaseRiders frees
    // them at the next Setup.
    ReplaceWithCoins(*this, TraitsOf(m_vehicleType).coins);
}

void VehicleObject::StartFlip(std::string_view animPrefix) {
    // A vehicle can be flipped while still asleep. Its figures would then stand still, the
    // animation would not end and OnFlipDone would not come.
    m_layers.SetAwake(true);
    boxCollider2D().SetEnabled(false);
    ShowCounter(false);
    PlayAnim(Numbered(animPrefix, car_ID + 1), false, [this] { OnFlipDone(); });
}

void VehicleObject::OnFlipDone() {
    GetObject().SetActive(false);
}

void VehicleObject::RecordFlip(BonusType actor) const {
    LocalStatisticsTracker::TriggerAction(TraitsOf(m_vehicleType).flipAction, actor);
}

void VehicleObject::ShowCount() {
    m_valueText->SetText(fmt::format("{}/{}", m_value, m_maxValue));
}

void VehicleObject::ShowCounter(bool show) {
    // Switches the plate that holds the text, so both go together.
    m_valueText->GetObject().Parent()->SetActive(show);
}

}  // namespace gravelark
