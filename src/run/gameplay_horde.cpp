// What the run does for the horde: its speed, its gains and deaths, its rewards and its counters.
#include "data/game_defines.h"
#include "data/profile/local_player_profile.h"
#include "data/quests/quest_mgr.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "run/core/run.h"
#include "run/display/horde_bubbles.h"
#include "run/gameplay.h"
#include "run/scenery/bird_object.h"
#include "run/scenery/hole_object.h"
#include "run/world/base_controller.h"
#include "run/world/base_player_object.h"
#include "run/world/world_object_preloader.h"

namespace gravelark {
namespace {

// In map units a second, added on top of the tunnel's speed.
constexpr int kRiderBoost = 2;

// The counter is kept per spawn id, and the quest gets the running total: the third unit lost in
// one hole sends 3. Without an active hole, neither the tutorial nor the quest hears of the death.
void ReportDeathInHole(Run& run) {
    const HoleObject* hole = run.gameplay.FindKillerHole();
    if (!hole) return;
    run.tutorial.OnDeathInHole();
    QuestMgr::SignalAction("jump_in_hole",
                           {run.statistics.SignalZomInHole(hole->spawnId()), run.road.zoneIdx()});
}

// The bird brings a unit as the horde leaves a zone: at level 1 that in position 2, at level 2 that in
// position 1.
void RecruitByBird(Run& run) {
    // IncreaseSpeed calls this before it raises the tunnel index, so the position is that of the
    // zone being left.
    const int zone = run.itinerary.ZonePosition(run.state.realTunnelIdx);
    const int level = GameData().FilterEquipedBirdLevel(kRecruiterBird);
    if (!(zone == 2 && level == 1) && !(zone == 1 && level == 2)) return;
    run.gameplay.SignalGainZombie(
        run.scene.birds[GameData().equipedBird0() == kRecruiterBird ? 0 : 1]->mapPos());
}

}  // namespace

// The tutorial and the stretch before the first tunnel use the base speed and ignore the boost.
// Later on the boost is added: a zone speed of 9 with a boost of 2 gives 11.
float Gameplay::GetCurrenMoveXSpeed() const {
    const RunState& state = m_run->state;
    if (m_run->tutorial.active() || state.realTunnelIdx <= 0) return BASE_SPEED;
    return m_run->itinerary.Speed(state.realTunnelIdx) + static_cast<float>(state.increaseSpeedOffset);
}

// Twice the distance covered in one clock step: at 8 units a second and a step of 0.02 seconds,
// 0.32 map units.
float Gameplay::MaxChop() const {
    return 2 * m_run->clock.dt() * GetCurrenMoveXSpeed();
}

// Sets the offset instead of adding to it, so repeated gains do not stack and a single loss ends
// the boost.
void Gameplay::GainMotorSpeedUp(bool gain) {
    m_run->state.increaseSpeedOffset = gain ? kRiderBoost : 0;
}

// Samples the largest horde on every call, but does the rest only when the road's tunnel index
// differs from the run's. The index rises by one per call, so a gap of two takes two calls to
// close.
void Gameplay::IncreaseSpeed() {
    Run& run = *m_run;
    GameStatisticData& counters = run.statistics;
    int& tunnel = run.state.realTunnelIdx;
    const int count = CountZombie();
    counters.m_maxZombies = std::max(counters.m_maxZombies, count);
    if (run.road.tunnelIdx() == tunnel) return;

    // Sent before the index goes up, so these signals carry the old index. The no-death flag is
    // not restored here: one loss rules out the signal for later tunnels as well.
    QuestMgr::SignalAction("reach_tunnel", {tunnel, counters.m_maxZombies, count});
    if (counters.m_noneZombieDie) QuestMgr::SignalAction("none_zombie_die", {tunnel});
    RecruitByBird(run);
    ++tunnel;
    QuestMgr::SignalAction("tunnel_short_jump", {counters.m_tunnelShortJump});
    Log::Info("Increase Speed: {} Tunnel:{}/{}", GetCurrenMoveXSpeed(), tunnel,
              run.itinerary.activeMaps.size());
    // Zeroed only after the short jumps have been reported. The totals for the whole run are left
    // alone.
    counters.m_tunnelShortJump = counters.m_tunnelDustbin = 0;
    run.themes.AdvanceGround();
}

int Gameplay::CountZombie() const {
    return m_run->forms.current().CountZombie();
}

BasePlayerObject* Gameplay::GetHeadZombie() const {
    return m_run->forms.current().GetHeadZombie();
}

int Gameplay::GetZomForce(BasePlayerObject* zom) const {
    return m_run->forms.current().GetZomForce(zom);
}

void Gameplay::SignalGainZombie(Vector2 mapPos) {
    // A pedestrian's death can finish behind the result, when there is no horde to join.
    if (!m_run->state.open && m_run->initZombieList.empty()) return;
    m_run->forms.current().SignalGainZombie(mapPos);
    ShowPlusZombieBuble(mapPos * GameDefines::GAME_UNIT);
    // Brains count gains and are not lowered when a unit dies.
    m_run->SetBrains(m_run->state.brainCollected + 1);
    m_run->tutorial.OnGainZombie(CountZombie());
}

// Order matters around the unit: its position is read for the bubble before the horde drops it,
// and its hat id is read afterwards. A form's SignalKillZombie must therefore leave the object
// usable until this method returns.
void Gameplay::SignalKillZombie(BasePlayerObject* zomObject, DeathReason reason) {
    Run& run = *m_run;
    if (reason == DeathReason::Hole) ReportDeathInHole(run);
    if (reason == DeathReason::Bomb) QuestMgr::SignalAction("explore_bomb", {zoneIdx()});
    run.statistics.m_noneZombieDie = false;
    // EndGame reads this to choose which death signal to send, so the latest death decides.
    run.statistics.m_lastDeathReason = reason;
    ShowMinusZombieBubble(zomObject->mapPos() * GameDefines::GAME_UNIT);
    run.forms.current().SignalKillZombie(zomObject);
    run.hats.TakeOff(zomObject->WearingHatId());
}

// Registers the unit so that ReleaseStartingHorde can find it and lift the freeze when play
// starts.
void Gameplay::AddToInitZombieList(BasePlayerObject* zom) {
    m_run->initZombieList.emplace_back(zom);
    zom->rigidbody2D().SetConstraints(BodyConstraints::FreezeAll);
}

// Picks the active hole whose centre is nearest to map x 0. A hole at -3 with width 4 has its
// centre at -1 and beats one at 2 with width 2, whose centre is 3. Null when no hole is active.
HoleObject* Gameplay::FindKillerHole() const {
    std::vector<Handle<HoleObject>> holes;
    WorldObjectPreloader::QueryActivated(holes);
    const auto nearest = std::ranges::min_element(holes, {}, [](const Handle<HoleObject>& hole) {
        return std::abs(hole->mapPos().x + hole->mapSize().x / 2);
    });
    return nearest == holes.end() ? nullptr : nearest->Get();
}

void Gameplay::GainDiamon(int val, int) {
    // The sum is formed in 64 bits, so it cannot overflow before Saturate brings it back into
    // range.
    m_run->SetGold(Saturate(std::int64_t{goldCollected()} + val));
    QuestMgr::SignalAction("collect_coin");
}

bool Gameplay::RandomCoinCar() {
    return RollCoin(CarCoinChance(GameData(), m_run->starterItems));
}

bool Gameplay::RandomCoinBomb() {
    return RollCoin(BombCoinChance(GameData(), m_run->starterItems));
}

int Gameplay::GetExtraPerfectCoin() const {
    return ExtraPerfectCoins(GameData());
}

int Gameplay::GetExtraEndGameBrain() const {
    return ExtraEndGameBrains(GameData());
}

// An unset hook means no boost, so a coin pays 1.
int Gameplay::CoinMultiplier() const {
    return m_run->hooks.coinMultiplier ? m_run->hooks.coinMultiplier() : 1;
}

// A long jump counts only towards the total: 5 jumps of which 2 are long add 5 to the total and 3
// to the tunnel's short jumps.
void Gameplay::StatisticJump(bool bLongJump) {
    ++m_run->statistics.m_totalJump;
    if (!bLongJump) ++m_run->statistics.m_tunnelShortJump;
}

void Gameplay::StatisticDustbins() {
    ++m_run->statistics.m_totalDustbin;
    ++m_run->statistics.m_tunnelDustbin;
}

// Only the tutorial is told; no counter changes.
void Gameplay::StatisticCar() {
    m_run->tutorial.OnCarFlipped();
}

void Gameplay::StatisticBonus() {
    ++m_run->statistics.m_totalBonus;
}

// Only the first id is kept and reported. As -1 means that none is stored yet, later calls are
// ignored until the counters are reset.
void Gameplay::StatisticSkipCar(int no) {
    if (m_run->statistics.m_flipFirstCarStrike != -1) return;
    m_run->statistics.m_flipFirstCarStrike = no;
    QuestMgr::SignalAction("flip_first_car", {no});
}

}  // namespace gravelark
