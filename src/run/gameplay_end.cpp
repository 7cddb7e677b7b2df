// The end of a run, the revival and the pause.
#include "data/profile/local_player_profile.h"
#include "data/quests/quest_mgr.h"
#include "data/statistics/local_statistics_tracker.h"
#include "foundation/kit/views.h"
#include "foundation/sound/music_manager.h"
#include "platform/scene/time.h"
#include "run/core/run.h"
#include "run/display/run_views.h"
#include "run/gameplay.h"
#include "run/objects/ufo_object.h"
#include "run/scenery/hole_object.h"

namespace gravelark {
namespace {

constexpr float kRebornBuffSeconds = 2;
constexpr int kSaucerDrops = 3;
constexpr Vector2 kSaucerStart{-3, 2.5f};

// A death in a hole goes to a quest signal of its own, with the spawn id counted from 1, so id 0
// is sent as 1. If no active hole is found, nothing is sent. The lookup needs the holes still in
// the world.
void ReportLastDeath(const Run& run) {
    constexpr bool kInsideTunnel = false;
    const DeathReason reason = run.statistics.m_lastDeathReason;
    if (reason != DeathReason::Hole) {
        QuestMgr::SignalAction("all_death", {reason, run.state.realTunnelIdx, kInsideTunnel});
    } else if (const HoleObject* hole = run.gameplay.FindKillerHole()) {
        QuestMgr::SignalAction("all_in_hole", {hole->spawnId() + 1, run.state.realTunnelIdx, kInsideTunnel});
    }
}

void ReportRunTotals(const Run& run) {
    // A bought level of 0 already counts as owning the form; only negative levels do not.
    if (run.forms.BoughtLevel(BonusType::GiantZ) >= 0) QuestMgr::SignalAction("upgrade_giantz_n_play");
    if (run.forms.BoughtLevel(BonusType::GoldZ) >= 0) QuestMgr::SignalAction("upgrade_goldz_n_play");
    QuestMgr::SignalAction("tunnel_short_jump", {run.statistics.m_tunnelShortJump});
    QuestMgr::SignalAction("game_jump", {run.statistics.m_totalJump});
    QuestMgr::SignalAction("game_bonus", {run.statistics.m_totalBonus});
    QuestMgr::SignalAction("game_coin", {run.state.goldCollected});
    QuestMgr::SignalAction("tunnel_dustbin", {run.statistics.m_tunnelDustbin});
    QuestMgr::SignalAction("game_dustbin", {run.statistics.m_totalDustbin});
}

}  // namespace

// The argument has no effect. In the tutorial or god mode the horde is revived at once and the run
// never reaches its end.
void Gameplay::EndGame(bool) {
    Run& run = *m_run;
    if (run.tutorial.active() || IsGodMode()) {
        OnReborn(run.tutorial.active() ? run.tutorial.RevivalUnits() : 1, true);
        return;
    }
    // Repeated calls for the same end stop here, until OnReborn clears the flag and a later end
    // can count again.
    if (std::exchange(run.state.ended, true)) return;
    ReportLastDeath(run);
    hooks().endGameChanged(true);

    MusicManager& music = MusicManager::Instance();
    music.StopSoundBonus();
    // The first end of a run offers the second chance; the flag is then set, so the next end goes
    // straight to the result.
    if (std::exchange(run.state.hasShowSecondChance, true)) {
        music.RunSoundResult();
        hooks().viewOpened(views::kResult);
        Exit();
    } else {
        hooks().boostSaveDue();
        ShowView(views::kSecondChance);
        music.PlaySound(music.timerMusic);
    }
    UpdateTimeScale();
}

bool Gameplay::OnReborn(int birdReborn, bool bInvisible) {
    Run& run = *m_run;
    if (!run.state.open) return false;
    // Level 0 gives 2 units per drop, so the saucer is asked for 3 drops of 2.
    if (birdReborn == -1) birdReborn = run.forms.BoughtLevel(BonusType::None) + 2;
    if (currentBonusType() != BonusType::None) OnEndBonus();
    run.scroll.Recover();
    run.tutorial.OnReborn();
    // While this is above zero, isInRebornBuff reports true.
    run.state.rebornBuffDuration = kRebornBuffSeconds;
    run.state.ended = false;

    scene().ufoObject->Setup(birdReborn, kSaucerDrops, bInvisible);
    scene().ufoObject->SetMapPos(kSaucerStart);
    MakeSafeNextArea();
    return true;
}

// Reset clears the open flag, which is what turns a second call into a no-op. Everything that
// reads the run's totals must therefore stay above Reset.
void Gameplay::Exit() {
    Run& run = *m_run;
    if (!run.state.open) return;
    // The bonus brains are added before the result is copied: 12 collected and 3 extra are shown
    // as 15.
    run.SetBrains(run.state.brainCollected + GetExtraEndGameBrain());
    ReportRunTotals(run);
    LocalPlayerProfile::Instance()->gameResultData() = {.HaveData = true,
                                                        .BrainCollected = run.state.brainCollected,
                                                        .GoldCollected = run.state.goldCollected};
    Reset();
    UpdateTimeScale();

    hooks().missionCheckDue();
    hooks().boostSaveDue();
    ShowView(views::kResult);
    HideView(views::kSecondChance);
    HideView(views::kInGame);

    LocalStatisticsTracker::Instance()->Save();
    Run::LogStatistics();
}

// Exit calls Reset itself, so only a run that is not open needs the direct call.
void Gameplay::ResetGame() {
    m_run->EmptyWorld();
    if (m_run->state.open) {
        Exit();
    } else {
        Reset();
    }
    EnterGame();
}

// Drops the run without booking it: no totals are reported and no result is stored, unlike Exit.
void Gameplay::OnQuit() {
    if (m_run->state.ended) return;
    Reset();
    EnterGame();
}

void Gameplay::OnPauseGame(bool pause) {
    m_run->state.pausing = pause;
    if (pause) MusicManager::Instance().OffSFXBonus();
    UpdateTimeScale();
}

// Time stops only when a run that has not ended is paused. After the end it runs at 1 even with
// the pause flag set. Call this after changing either flag, since nothing here watches them.
void Gameplay::UpdateTimeScale() {
    Time::SetScale(m_run->state.pausing && !m_run->state.ended ? 0 : 1);
}

void Gameplay::OnDisable() {
    AudioListener::SetPause(true);
}

void Gameplay::OnApplicationPause(bool paused) {
    AudioListener::SetPause(paused);
}

}  // namespace gravelark
