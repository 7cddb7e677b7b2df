/*
 * Runs a human from spawn to death, either as a pedestrian placed on the map or as a rider placed
 * relative to its parent vehicle. Each kill method first passes BeginPedestrianDeath() or
 * BeginRiderDeath(), which lets only one death through, and then Die() starts the animation. While
 * it plays, OnGameStep() slides the body or keeps it on its killer. OnDieDone() ends the sequence
 * by reporting the gained zombie and deactivating the object, so a death animation that never
 * completes yields no zombie.
 */
#include "run/objects/human_object.h"

#include "data/game_defines.h"
#include "data/quests/quest_mgr.h"
#include "data/statistics/local_statistics_tracker.h"
#include "foundation/effects/rotate.h"
#include "foundation/sound/sfx_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/random.h"
#include "platform/skeleton/skeleton_animation.h"
#include "run/gameplay.h"
#include "run/objects/object_helpers.h"
#include "run/objects/object_orders.h"

namespace gravelark {
namespace {

using GameDefines::GAME_UNIT;

struct HumanSpawnIds {
    int s_lastSpawnId = 0;
};

// A roll of 1 to 99 below this makes a pedestrian cry for help.
constexpr int kHelpRoll = 80;
// Neighbours take turns, so that the bubbles of a crowd do not cover each other.
constexpr Vector2 kBubblePlaces[] = {{4, 152}, {4, 194}};
// How fast a body slides off to the left, as a share of the run speed.
constexpr float kPedestrianSlide = 0.25f;
constexpr float kRiderSlide = 0.5f;
constexpr float kSecondsInsideWave = 0.7f;

// A rider is drawn smaller and lower, so that its seat is under its hips and its head fits the window.
constexpr float kSeatedScale = 0.72f;
constexpr Vector2 kSeatedOffset{0, -22};

}  // namespace

void HumanObject::ResetSpawnIds() {
    EngineLocal<HumanSpawnIds>() = {};
}

CircleCollider& HumanObject::boxCollider2D() const {
    return *GetObject().GetComponent<CircleCollider>();
}

Rotate* HumanObject::rotateController() const {
    return GetObject().GetComponentInChildren<Rotate>(true);
}

void HumanObject::OnReuse() {
    m_bAlive = true;
    m_bHasCarAccident = false;
    m_isKillByTornado = false;
    m_isOnFire = false;
    m_bIsVehicleHuman = false;
    m_hasBeenSeen = false;
}

// spawnPos has two meanings: a map position for a pedestrian, an offset from the vehicle in pixels
// for a rider. Riders get no spawn id or group. OnReuse() must come first, because SetMapPos()
// ignores a human that is still marked as dying or as a rider.
void HumanObject::Setup(int gid, Vector2 spawnPos, bool isVehicleHuman) {
    OnReuse();
    m_bIsVehicleHuman = isVehicleHuman;
    activeAnimationCulling = !isVehicleHuman;
    if (isVehicleHuman) {
        m_vehiclePos = spawnPos;
    } else {
        m_spawnId = EngineLocal<HumanSpawnIds>().s_lastSpawnId++;
        m_groupId = gid;
        // Consecutive ids alternate between the two places: id 6 takes the first, id 7 the second.
        m_helpPanel->GetTransform().SetLocalPosition(kBubblePlaces[m_spawnId % std::size(kBubblePlaces)]);
        SetMapPos(spawnPos);
    }
    ShowHelp(!isVehicleHuman && Random::Range(1, 100) < kHelpRoll);
    m_collideEffect->SetActive(false);
    // A rider has no active collider of its own; its death comes through the KillBy methods that
    // call BeginRiderDeath().
    boxCollider2D().SetEnabled(!isVehicleHuman);

    currentAvatar().GetObject().SetActive(true);
    currentAvatar().SetEnabled(false);
    currentAvatar().ClearTracks();
    currentAvatar().SetToSetupPose();
    SetSeated(isVehicleHuman);
    SetFigureOrder(orders::kHuman);
    PlayDefaultAnim(true);
}

void HumanObject::OnVisibleAnimation() {
    ActiveAnimation();
}

void HumanObject::ActiveAnimation() {
    Greet();
    SetFigureAwake(currentAvatar(), true);
    currentAvatar().SetToSetupPose();
    PlayDefaultAnim(false);
}

void HumanObject::Greet() const {
    SFXManager::Instance().PlaySound(Numbered("HH_", m_humanID));
}

// Greets once, as soon as the left edge of the figure passes the right edge of the camera's view.
void HumanObject::GreetOnSight() {
    if (m_hasBeenSeen || !GetObject().ActiveInHierarchy()) return;
    m_hasBeenSeen = layoutRect().WorldRect().min.x < Camera::Main().VisibleWorld().Max().x;
    if (m_hasBeenSeen) Greet();
}

void HumanObject::PlayDefaultAnim(bool /*bForce*/) {
    currentAvatar().SetAnimation(Numbered("Idle_", m_humanID), true);
    if (Rotate* spinner = rotateController()) {
        spinner->GetTransform().SetLocalRotation(0);
        spinner->doRotate = false;
    }
}

// A request for an animation that is already running is dropped together with its onComplete, so
// the callback of the first request stays the one in force.
void HumanObject::PlayAnim(std::string_view animName, bool bLoop, AnimCallback onComplete) {
    if (currentAvatar().IsRunning(animName)) return;
    currentAvatar().ClearTracks();
    currentAvatar().SetAnimation(animName, bLoop, std::move(onComplete));
}

void HumanObject::OnFire() {
    // The flame and a bite can arrive in one step, and burning on would keep the death from ever ending.
    if (IsDying()) return;
    PlayAnim(Numbered("Idle_Giantz_", m_humanID), true);
    m_isOnFire = true;
}

void HumanObject::Kill(Transform* /*attacker*/) {
    if (!BeginPedestrianDeath()) return;
    m_collideEffect->SetActive(true);
    if (m_isOnFire) {
        Die("Die_Giantz_", BonusType::GiantZ);
    } else {
        Die("Die_", BonusType::None);
    }
}

void HumanObject::KillByTornado(Transform& tornado) {
    if (!BeginPedestrianDeath()) return;
    JoinAt(tornado);
    Die("Die_Tornado_", BonusType::Tsunami);
}

void HumanObject::KillByGhost(Transform& ghost) {
    if (!BeginPedestrianDeath()) return;
    JoinAt(ghost);
    // Set for a pedestrian too, because it keeps OnGameStep() out of the branch that follows the
    // killer. The body slides off on its own, while JoiningPlace() still returns the ghost's
    // position for the new zombie.
    m_bHasCarAccident = true;
    Die("Die_Ghost_", BonusType::Dragon);
}

void HumanObject::KillByFlipCar(Transform* /*attacker*/) {
    if (BeginRiderDeath()) Die("Die_Car_", BonusType::None);
}

void HumanObject::KillByGiantzFlame() {
    if (BeginRiderDeath()) Die("Die_Giantz_", BonusType::GiantZ);
}

void HumanObject::KillByFlipCarAndTornado(Transform& tornado) {
    if (!BeginRiderDeath()) return;
    JoinAt(tornado);
    Die("Die_Tornado_", BonusType::Tsunami);
}

void HumanObject::KillByGhostAndFlipCar(Transform& ghost) {
    if (!BeginRiderDeath()) return;
    JoinAt(ghost);
    Die("Die_Ghost_", BonusType::Dragon);
}

bool HumanObject::BeginPedestrianDeath() {
    if (!m_bAlive) return false;
    m_bAlive = false;
    BeginDeath();
    return true;
}

// For riders m_bHasCarAccident, not m_bAlive, marks the death and stops a second one. The place is
// worked out before the parent changes: a vehicle at (800, 100) and an offset of (-30, 40) put the
// body at (770, 140), which is then divided by GAME_UNIT. The base SetMapPos() is called directly
// because the override ignores riders.
bool HumanObject::BeginRiderDeath() {
    if (m_bHasCarAccident) return false;
    GameObject& vehicle = *GetObject().Parent();
    const Vector2 drawnAt = vehicle.GetTransform().AnchoredPosition() + m_vehiclePos;
    GetObject().SetParent(vehicle.Parent());
    BaseObject::SetMapPos(drawnAt / GAME_UNIT);
    SetSeated(false);
    m_bHasCarAccident = true;
    BeginDeath();
    return true;
}

void HumanObject::BeginDeath() {
    // Waking later would put the idle animation in place of the death, which then would never end.
    SetFigureAwake(currentAvatar(), true);
    // Slide() measures from this point, so a rider must already have been moved out of its
    // vehicle.
    m_deathAnchorPos = layoutRect().AnchoredPosition();
    m_deathFactor = 0;
    boxCollider2D().SetEnabled(false);
    ShowHelp(false);
}

void HumanObject::JoinAt(Transform& killer) {
    m_tornadoCauseDeath = killer;
    m_isKillByTornado = true;
}

// The credited form goes to the statistics and also picks the sound: Dragon has one shared sound,
// the others use the human's own.
void HumanObject::Die(std::string_view animPrefix, BonusType creditedForm) {
    PlayAnim(Numbered(animPrefix, m_humanID), false, [this] { OnDieDone(); });
    if (creditedForm == BonusType::Dragon) {
        PlaySound(TypeSound::Kill_Human_By_Ghost);
    } else {
        SFXManager::Instance().PlaySound(Numbered("EH_", m_humanID));
    }
    LocalStatisticsTracker::TriggerAction(COLLECT_ACTION::INGAME_EAT_HUMAN, creditedForm);
}

// The scroll moves neither a body, which the step slides, nor a rider, which its vehicle carries.
void HumanObject::SetMapPos(Vector2 mapPos) {
    if (!IsDying() && !m_bIsVehicleHuman) BaseObject::SetMapPos(mapPos);
}

// The order of the branches matters. A pedestrian caught by a tornado follows it and is drawn
// above the wave after 0.7 seconds; other pedestrians walk or slide in StepPedestrian(). A rider
// slides once it is dead, even if a tornado killed it, and until then is pinned to its seat every
// step.
void HumanObject::OnGameStep(float dtTime) {
    GreetOnSight();
    if (m_isKillByTornado && !m_bHasCarAccident) {
        m_deathFactor += dtTime;
        layoutRect().SetAnchoredPosition(JoiningPlace());
        if (m_deathFactor > kSecondsInsideWave) SetFigureOrder(orders::kAboveWave);
        BaseObject::OnGameStep(dtTime);
    } else if (!m_bIsVehicleHuman) {
        StepPedestrian(dtTime);
    } else if (m_bHasCarAccident) {
        Slide(dtTime, kRiderSlide);
    } else {
        layoutRect().SetLocalPosition(m_vehiclePos);
    }
}

// Only a living pedestrian is deactivated and reported as skipped on leaving the screen. A body
// stays active until its animation ends, so its zombie is still gained.
void HumanObject::StepPedestrian(float dtTime) {
    BaseObject::OnGameStep(dtTime);
    if (!m_bAlive) {
        Slide(dtTime, kPedestrianSlide);
    } else if (HasLeftScreen(*this)) {
        GetObject().SetActive(false);
        const Gameplay& gameplay = *Gameplay::Instance();
        QuestMgr::SignalAction("skip_pedestrian", {m_spawnId, gameplay.CountZombie(), gameplay.zoneIdx()});
    }
}

// The offset is computed from the total time since death, not added up step by step. At a run
// speed of 8 map units per second, a pedestrian's body has moved 1 unit left after half a second
// (8 * 0.25 * 0.5), a rider's 2.
void HumanObject::Slide(float dtTime, float shareOfRunSpeed) {
    m_deathFactor += dtTime;
    const float speed = Gameplay::Instance()->GetCurrenMoveXSpeed() * GAME_UNIT * shareOfRunSpeed;
    layoutRect().SetAnchoredPosition(m_deathAnchorPos - Vector2{m_deathFactor * speed, 0});
}

// Falls back to the body's own place when the killer no longer exists.
Vector2 HumanObject::JoiningPlace() const {
    const Transform* killer = m_isKillByTornado ? m_tornadoCauseDeath.Get() : nullptr;
    return (killer ? *killer : layoutRect()).AnchoredPosition();
}

// The position is read before the object is deactivated. Riders never signal a group, since
// Setup() gives them none.
void HumanObject::OnDieDone() {
    Gameplay& gameplay = *Gameplay::Instance();
    gameplay.SignalGainZombie(JoiningPlace() / GAME_UNIT);
    if (!m_bIsVehicleHuman && gameplay.SignalGroup(m_groupId)) {
        QuestMgr::SignalAction("horde_pedestrian", {gameplay.GroupMember(m_groupId)});
    }
    GetObject().SetActive(false);
}

void HumanObject::ShowHelp(bool show) {
    m_helpPanel->SetActive(show);
    m_helpText->SetActive(show);
}

void HumanObject::SetSeated(bool seated) {
    currentAvatar()
        .GetTransform()
        .SetLocalScale(seated ? kSeatedScale : 1)
        .SetLocalPosition(seated ? kSeatedOffset : Vector2{});
}

void HumanObject::SetFigureOrder(int order) {
    currentAvatar().GetTransform().SetSortingOrder(order);
}

}  // namespace gravelark
