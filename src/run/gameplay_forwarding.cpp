// The operations of `Gameplay` that one collaborator answers alone.
#include "data/game_defines.h"
#include "platform/scene/transform.h"
#include "run/core/run.h"
#include "run/display/run_display.h"
#include "run/gameplay.h"
#include "run/world/world_object_preloader.h"

namespace gravelark {

RunScene& Gameplay::scene() {
    return m_run->scene;
}

RunHooks& Gameplay::hooks() {
    return m_run->hooks;
}

// False in the menu too, because Reset leaves the ended flag set.
bool Gameplay::IsPlaying() const {
    return !m_run->state.pausing && !m_run->state.ended;
}

// Without a debug layer there is no god mode.
bool Gameplay::IsGodMode() const {
    return m_run->hooks.debugLayer && m_run->hooks.debugLayer->isGodMode();
}

// OnReborn starts the buff and PlayGame sets it to 0, so a new run never inherits one.
bool Gameplay::isInRebornBuff() const {
    return m_run->state.rebornBuffDuration > 0;
}

bool Gameplay::HasBuffCard() const {
    return m_run->state.hasBuffCard;
}

int Gameplay::brainCollected() const {
    return m_run->state.brainCollected;
}

int Gameplay::goldCollected() const {
    return m_run->state.goldCollected;
}

// Counts the tunnels that IncreaseSpeed has processed, so it can lag behind the road's own tunnel
// index.
int Gameplay::realTunnelIdx() const {
    return m_run->state.realTunnelIdx;
}

const GameStatisticData& Gameplay::statistics() const {
    return m_run->statistics;
}

// Hands out the live list, as WearingHatId does: a caller's change takes effect on the run itself.
std::vector<std::string>& Gameplay::EquippedHatIdx() {
    return m_run->hats.equipped;
}

std::vector<std::string>& Gameplay::WearingHatId() {
    return m_run->hats.wearing;
}

// Dereferenced unchecked, so the scene must wire the holder before any call.
Transform& Gameplay::objectHolder() const {
    return *m_run->scene.objectHolder;
}

// Only the x scale is read, so the canvas has to be scaled evenly on both axes.
float Gameplay::CanvasScale() const {
    return m_run->scene.mainCanvas->LocalScale().x;
}

// Map units become pixels through GAME_UNIT, then world units through the canvas scale. With a
// GAME_UNIT of 100 and a scale of 0.01, one map unit would be 1 world unit.
float Gameplay::GameUnitScaled() const {
    return CanvasScale() * GameDefines::GAME_UNIT;
}

int Gameplay::relativePlayTimeStep() const {
    return m_run->clock.relativePlayTimeStep();
}

float Gameplay::mapWeight() const {
    return m_run->scroll.mapWeight();
}

float Gameplay::stuckWeight() const {
    return m_run->scroll.stuckWeight();
}

void Gameplay::QuerryAndChop(float chopX) {
    m_run->scroll.QuerryAndChop(chopX);
}

void Gameplay::DoShake(float duration) {
    m_run->scroll.DoShake(duration);
}

bool Gameplay::IsInGround(Vector2 pos, float padX) const {
    return m_run->ground.IsInGround(pos, padX);
}

// The unit must not be null, as the pointer is turned into a reference here.
void Gameplay::FixObjectInGround(BasePlayerObject* obj) {
    m_run->ground.FixObjectInGround(*obj);
}

float Gameplay::themeFactor() const {
    return m_run->itinerary.themeFactor();
}

// Comes from the road, whereas GetCurrenMoveXSpeed works from the itinerary and the tunnel index,
// so the two can differ.
float Gameplay::GetNextMoveXSpeed() const {
    return m_run->road.NextSpeed();
}

int Gameplay::zoneIdx() const {
    return m_run->road.zoneIdx();
}

void Gameplay::GenerateZoneMap(float initDist) {
    m_run->road.GenerateZoneMap(initDist);
}

void Gameplay::MakeSafeNextArea() {
    m_run->road.MakeSafeNextArea();
}

BaseObject* Gameplay::SpawnWorldObject(std::string_view typeName) {
    return m_run->spawner.Spawn(typeName);
}

VehicleObject* Gameplay::SpawnVehicleObject(int skinIdx) {
    return m_run->spawner.SpawnVehicle(skinIdx);
}

void Gameplay::CreateGoldGroup(int groupType, float mapPosX, float mapPosY, int diamondGroupIndx) {
    m_run->spawner.CreateGoldGroup(groupType, {mapPosX, mapPosY}, diamondGroupIndx);
}

bool Gameplay::SignalGroup(int groupId) {
    return m_run->spawner.SignalGroup(groupId);
}

int Gameplay::GroupMember(int groupId) const {
    return m_run->spawner.GroupMember(groupId);
}

void Gameplay::ShowWarningMovingCar() {
    scene().display->ShowWarning();
}

void Gameplay::OnGainBonus(BonusType bonusType) {
    m_run->forms.Gain(bonusType);
}

// Also called by OnReborn, which ends a running form before the revived units arrive.
void Gameplay::OnEndBonus() {
    m_run->forms.End();
}

int Gameplay::GetBonusLevel(BonusType bonusType) const {
    return m_run->forms.Level(bonusType);
}

void Gameplay::UpdateBonusLevel(int bonusIdx) {
    m_run->forms.UpdateLevel(bonusIdx);
}

BonusType Gameplay::currentBonusType() const {
    return m_run->forms.currentType();
}

// Moves only the background on. The ground advances separately, in IncreaseSpeed, so the two need
// not change at the same moment.
void Gameplay::ChangeTheme() {
    m_run->themes.AdvanceBackground();
}

void Gameplay::HideTransitionTheme() {
    m_run->themes.HideTunnel();
}

int Gameplay::CurrentThemeGroundTileIndex() const {
    return m_run->themes.ground();
}

// With false, the current theme is shown again without resetting it first.
void Gameplay::GetTheme(bool resetTheme) {
    if (resetTheme) m_run->themes.Reset();
    m_run->themes.Show();
}

// The callback is taken by value so that it lives in the coroutine across the waits; a reference
// could outlive the caller's object. If everything is loaded already, it runs without a wait, and
// an empty callback is allowed.
Routine Gameplay::WaitPreloadFinish(std::function<void()> cb) {
    constexpr float kPollSeconds = 0.01f;
    while (!WorldObjectPreloader::AllObjectsLoaded()) co_await WaitSeconds(kPollSeconds);
    if (cb) cb();
}

}  // namespace gravelark
