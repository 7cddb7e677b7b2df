/*
 * Takes pictures of the views around the menu: missions, chest, starter items, rating, daily gift
 * and wheel. Each test starts a new app, puts the profile into the state it wants to show, and
 * then opens the views by name or by tapping. Some views are left open under the next one, so the
 * order of the steps matters.
 */
#include <gtest/gtest.h>

#include "data/profile/local_player_profile.h"
#include "data/statistics/local_statistics_tracker.h"
#include "frontend/meta/mission_manager.h"
#include "support/game/app_player.h"
#include "support/videos.h"
#include "support/window_shapes.h"

namespace gravelark {
namespace {

// Also serves for a view that is already open, as the chest is after its button was tapped. The
// wait then lets the change play out before the picture.
void ShootView(AppPlayer& player, std::string_view view, const std::string& name) {
    ShowView(view);
    player.Seconds(0.6f);
    ShootEveryShape(player, name);
}

TEST(MetaShots, Missions) {
    AppPlayer player;
    player.ReachMenu();
    player.Seconds(1.2f);
    UserData& profile = GameData();
    // The reference changes the live profile. The three slots go together across the arrays: the
    // goals are 30, 20 and 2, the middle one stands at 12, and the last one is already claimed.
    profile.CurrentMission() = {2, 365, 14};
    profile.MaxProcess() = {30, 20, 2};
    profile.CurrentProcess()[1] = 12;
    profile.ClaimMission()[2] = true;
    // Reaches the goals of 30 and 2 through the tracker, as play would, instead of writing the
    // progress directly.
    for (int n = 0; n < 30; ++n) LocalStatisticsTracker::TriggerAction(COLLECT_ACTION::INGAME_EAT_HUMAN);
    for (int n = 0; n < 2; ++n) LocalStatisticsTracker::TriggerAction(COLLECT_ACTION::INGAME_FLIP_BUS);
    MissionManager::instance()->ShowMission();
    ShootEveryShape(player, "missions-door");
    ShootView(player, "Missions", "missions");

    profile.CurrentProcess()[1] = 20;
    // Called again after the middle mission is raised to its goal of 20, so that the view is shown
    // with the new progress.
    MissionManager::instance()->ShowMission();
    ShootEveryShape(player, "missions-done");
}

TEST(MetaShots, Chest) {
    AppPlayer player;
    player.ReachMenu();
    ShootView(player, "Chest", "chest-closed");
    player.Tap("Chest/btn_open");
    ShootView(player, "Chest", "chest-open");
    player.Tap("Chest/btn_claim_x2");
    WatchVideo(player);
    ShootView(player, "Chest", "chest-doubled");
}

TEST(MetaShots, Consumables) {
    AppPlayer player;
    player.ReachMenu([](UserData& profile) {
        // Writes five amounts with no check on the room, so the profile must hold at least five.
        std::ranges::copy(std::array{1, 3, 12, 2, 1}, profile.consumeObjects().begin());
    });
    player.WaitAndTap("MainMenu/btnPlay");
    player.WaitAndTap("Buff/buff_1");
    ShootView(player, "Buff", "buff");
    player.Tap("Buff/btn_play");
    ShootView(player, "InGame", "starter-items");
}

TEST(MetaShots, GiftWheelAndRating) {
    AppPlayer player;
    player.ReachMenu([](UserData& profile) {
        profile.SetCurDay(MissionManager::CurDay());
        profile.SetIndexDailyGift(2);
    });
    ShootView(player, "Rating", "rating");
    // Rating is put away first, because the next tap is meant for a button of the menu.
    HideView("Rating");
    player.WaitAndTap("btn_daily_gift");
    ShootView(player, "Daily_gift", "daily-gift");
    ShootView(player, "Fortune", "wheel");
    ShootView(player, "Help", "wheel-help");
}

}  // namespace
}  // namespace gravelark
