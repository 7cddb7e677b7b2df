/*
 * Takes the headless game from the boot scene to the menu, through a run and on to the result.
 * ReachMenu stops at the loading screen to change the profile and leaves the rest to Launch;
 * FinishRun chains StartRun, WipeOut and the refusal of a second chance. A failed ASSERT leaves
 * only the helper it stands in, so the caller carries on.
 */
#include "support/game/app_player.h"

#include <gtest/gtest.h>

#include "app/main_scene.h"
#include "data/profile/local_player_profile.h"
#include "data/statistics/local_statistics_tracker.h"
#include "foundation/kit/views.h"
#include "frontend/startup/ui_loading.h"
#include "platform/scene/scenes.h"
#include "run/core/run.h"
#include "run/display/run_views.h"

namespace gravelark {

AppPlayer::AppPlayer(PlayerOptions options) : HeadlessPlayer(GameProgram(), std::move(options)) {}

void AppPlayer::Launch() {
    ASSERT_TRUE(Until([] { return Scenes::CurrentName() == UILoading::kGameScene; }));
    Frames(2);
}

void AppPlayer::ReachMenu(const std::function<void(UserData&)>& prepare) {
    ASSERT_TRUE(Until([] { return Scenes::CurrentName() == UILoading::kScene; }));
    GameData().SetHasDoneTutorial(true);
    // A first launch goes straight into a run unless one has been played.
    DateTime& lastRun = LocalStatisticsTracker::Instance()->trackingData().playerData.lastPlayTime;
    // A date from an earlier launch is kept. This comes before `prepare`, which can still change
    // it.
    if (lastRun == DateTime{}) lastRun = UtcNow();
    if (prepare) prepare(GameData());
    Launch();
    ASSERT_TRUE(IsViewVisible(views::kMainMenu));
}

void AppPlayer::StartRun() {
    WaitAndTap(IsViewVisible(views::kResult) ? "Result/btnPlayAgain" : "MainMenu/btnPlay");
    if (IsViewVisible(views::kBuff)) {
        // Hides the view and starts the run directly, so no button in it is tapped.
        HideView(views::kBuff);
        Game().PlayGame();
    }
    Settle();
    ASSERT_TRUE(Game().IsPlaying());
}

void AppPlayer::WipeOut(int brains, int gold) {
    Game().run().SetBrains(brains);
    Game().run().SetGold(gold);
    Game().EndGame(false);
    Settle();
}

void AppPlayer::FinishRun(int brains, int gold) {
    StartRun();
    WipeOut(brains, gold);
    Tap("Second_Chance/btnSkip");
    Settle();
}

void AppPlayer::Settle() {
    // Only an EXPECT, so the steps after a wait that fails still run.
    EXPECT_TRUE(
        Until([] { return std::ranges::none_of(ViewManager::Get().Views(), &View::IsAnimating); }, 2));
}

}  // namespace gravelark
