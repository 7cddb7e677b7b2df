// The main road of the game, from the launch on, by taps on its widgets.
#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/profile/local_player_profile.h"
#include "data/statistics/local_statistics_tracker.h"
#include "foundation/kit/views.h"
#include "frontend/widgets/back_btn_manager.h"
#include "platform/clients/analytics_clients.h"
#include "platform/scene/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/files.h"
#include "platform/storage/save_folder.h"
#include "platform/ui/button.h"
#include "run/core/run.h"
#include "support/game/app_player.h"
#include "support/game/bot.h"
#include "support/scripted_games.h"
#include "support/unreadable_file.h"
#include "support/videos.h"

namespace gravelark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Drives the whole app through AppPlayer, from launch to menu, run, result and back, and checks
// what a player would see or hear and what the profile holds. AtBareMenu is the shared test for a
// journey's end: the play and settings buttons can be tapped and no run is in progress. Other
// helpers check a screen in both orientations or let the horde die. The last test presses at
// random and then has to find that same menu again, with time and the back key working.
bool AtBareMenu(AppPlayer& player) {
    return player.CanTap("MainMenu/btnPlay") && player.CanTap("btnSettings") && !player.Game().IsPlaying();
}

void ExpectFinishedInBothOrientations(AppPlayer& player, std::string_view wayOut) {
    player.Settle();
    // Two turns bring the device back to the orientation it came in, so callers can go on as
    // before.
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_TRUE(player.CanTap(wayOut)) << wayOut;
        EXPECT_THAT(player.OverflowingTexts(), IsEmpty());
        player.Turn();
    }
}

void JumpBlindlyToTheEnd(AppPlayer& player) {
    for (int jump = 0; jump < 200; ++jump) {
        // The point is given as a share of the screen, so it works in either orientation. Each
        // jump is followed by up to two seconds of waiting, which ends early once the run is over.
        player.HoldAt(Screen::Size() * Vector2{0.9f, 0.05f}, 0.4f);
        if (player.Until([&] { return !player.Game().IsPlaying(); }, 2)) return;
    }
    // Ends this helper and marks the test as failed, but the caller still goes on.
    FAIL() << "The horde would not die";
}

TEST(Journey, AFirstLaunchLoadsAndLeadsThroughTheTutorial) {
    AppPlayer player;
    // Together with the next wait this pins the change of scene: still Boot at 0.95 seconds, and
    // Loading by about 1.25.
    player.Seconds(0.95f);
    EXPECT_EQ(Scenes::CurrentName(), "Boot");
    ASSERT_TRUE(player.Until([] { return Scenes::CurrentName() == "Loading"; }, 0.3f));
    EXPECT_TRUE(player.GetDevice().keepsAwake);
    ASSERT_TRUE(player.Until([&] { return player.SeesText("Now Loading."); }, 0.6f));
    ASSERT_TRUE(player.Until([&] { return player.SeesText("100%"); }, 2));

    // On a first launch there is no stop at the menu: the game goes straight into a run, which is
    // the tutorial.
    player.Launch();
    EXPECT_TRUE(player.Game().IsPlaying());
    EXPECT_FALSE(IsViewVisible("MainMenu"));
    // The bot plays until the profile records the tutorial as done, for 180 seconds at most.
    EXPECT_TRUE(Bot(player).PlayUntil([] { return GameData().HasDoneTutorial(); }, 180));
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST(Journey, RunDeathVideoRevivalSecondDeathResultAndADoubledReward) {
    AppPlayer player({.screen = kPortraitScreen});
    player.ReachMenu();
    // Taken before the run, as the sum at the end is measured against it.
    const int goldBefore = GameData().gold();
    ExpectFinishedInBothOrientations(player, "btnPlay");
    player.Tap("btnPlay");
    Bot(player).PlayFor(15);
    JumpBlindlyToTheEnd(player);
    ExpectFinishedInBothOrientations(player, "btnSkip");
    // While the revival is on offer, the back key must not open the IGM view. The tap on
    // btnContinue that follows also shows that the offer is still there.
    player.Back();
    EXPECT_FALSE(IsViewVisible("IGM"));

    player.Tap("btnContinue");
    WatchVideo(player);
    // The horde returns a moment after the video, so the test waits for a first zombie instead of
    // checking at once.
    ASSERT_TRUE(player.Until([&] { return player.Game().CountZombie() > 0; }, 5));
    EXPECT_EQ(LocalStatisticsTracker::Instance()->trackingData().ingameData.numberOfReviveTime, 1);
    // In a running game the same key does pause, and btnResume is the way back.
    player.Back();
    ExpectFinishedInBothOrientations(player, "btnResume");
    player.Tap("btnResume");

    JumpBlindlyToTheEnd(player);
    ExpectFinishedInBothOrientations(player, "btnHome");
    // A copy, so the figures of this run stay fixed while the result and reward screens are worked
    // through.
    const GameReultData run = LocalPlayerProfile::Instance()->gameResultData();
    EXPECT_GT(run.BrainCollected, 1);
    EXPECT_EQ(player.TextOf("txtBestScore"), std::to_string(run.BrainCollected));

    player.Tap("Result/btnAds");
    WatchVideo(player);
    ExpectFinishedInBothOrientations(player, "Reward/btnClaim");
    player.Tap("btnDouble");
    WatchVideo(player);
    player.Tap("btnClaimX2");
    // The run's own gold is counted once, and the videos add 100 in all: starting from 10 and
    // collecting 40 gives 150.
    EXPECT_EQ(GameData().gold(), goldBefore + run.GoldCollected + 100);

    player.WaitAndTap("btnHome");
    player.Settle();
    EXPECT_TRUE(AtBareMenu(player));
    // The menu groups thousands, as in "BEST 1,031", so this plain number matches as long as the
    // score stays below 1,000.
    EXPECT_EQ(player.TextOf("HighScore"), "BEST " + std::to_string(run.BrainCollected));
    EXPECT_THAT(player.Audio().Audible(), ElementsAre("menu"));
}

struct RoundLog : FirstAnalyticsClient {
    std::vector<int> completed;

    void Initialize() override {}
    void DesignEvent(const std::string&, std::optional<float>) override {}
    void ProgressionEvent(ProgressionStatus status, const std::string& name,
                          std::optional<int> score) override {
        // Keeps the score of each completed round in order, so a round booked twice would show as
        // two entries. A completion without a score throws here.
        if (status == ProgressionStatus::Complete && name == "Round") completed.push_back(score.value());
    }
};

TEST(Journey, ARunIsBookedOnceHoweverItEnds) {
    constexpr int kBrains = 17;
    constexpr int kGold = 230;
    // Sets the figures while the game is paused. With a time scale of 0 the run cannot add to them
    // before it is left.
    const auto leave = [](AppPlayer& player) {
        player.Game().run().SetBrains(kBrains);
        player.Game().run().SetGold(kGold);
        EXPECT_EQ(Time::Scale(), 0);
        player.WaitAndTap("btnLeave");
    };
    const std::map<std::string, std::function<void(AppPlayer&)>> endings{{"giving up",
                                                                          [](AppPlayer& player) {
                                                                              player.WipeOut(kBrains, kGold);
                                                                              player.Tap("btnSkip");
                                                                          }},
                                                                         {"time-out",
                                                                          [](AppPlayer& player) {
                                                                              player.WipeOut(kBrains, kGold);
                                                                              // Touches nothing, so that the revival offer runs
                                                                              // out by itself.
                                                                              player.Seconds(15);
                                                                          }},
                                                                         {"second death",
                                                                          [](AppPlayer& player) {
                                                                              // The first death carries other figures than the
                                                                              // second. If it were booked as well, the log would
                                                                              // read 1, 17 and the gold would be 231.
                                                                              player.WipeOut(1, 1);
                                                                              player.Tap("btnContinue");
                                                                              WatchVideo(player);
                                                                              player.WipeOut(kBrains, kGold);
                                                                          }},
                                                                         {"pause button",
                                                                          [&](AppPlayer& player) {
                                                                              player.Tap("btnPause");
                                                                              leave(player);
                                                                          }},
                                                                         {"back key", [&](AppPlayer& player) {
                                                                              player.Back();
                                                                              leave(player);
                                                                          }}};

    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        // A new log for each ending, so that one ending's entries do not count against the next.
        const auto log = std::make_shared<RoundLog>();
        AppPlayer player({.provide = [&](Host& host) { host.Provide<FirstAnalyticsClient>(log); }});
        // Starting from no gold, the final amount is exactly what was booked.
        player.ReachMenu([](UserData& profile) { profile.SetGold(0); });
        player.StartRun();
        end(player);
        player.Settle();
        EXPECT_TRUE(player.CanTap("btnHome"));
        player.Back();
        // Leaves time for a late second booking, or for a run starting by itself, to show up in
        // the checks below.
        player.Seconds(8);
        EXPECT_TRUE(AtBareMenu(player));
        EXPECT_EQ(GameData().gold(), kGold);
        EXPECT_EQ(GameData().LastHighestBrain(), kBrains);
        // Exactly one entry: neither a missing nor a repeated booking passes.
        EXPECT_THAT(log->completed, ElementsAre(kBrains));
    }
}

TEST(Journey, ANewYearDuringTheFirstLaunchStartsNoRunBehindTheResult) {
    AppPlayer player;
    player.Launch();
    // 366 days lead into another calendar year from any date, even from the first day of a leap
    // year.
    player.AdvanceDays(366);
    player.Back();
    player.WaitAndTap("btnLeave");
    player.Settle();
    EXPECT_TRUE(player.CanTap("btnHome"));
    // The result being on top is not enough: a run could have started behind it unseen.
    EXPECT_FALSE(player.Game().IsPlaying());
}

TEST(Journey, TheBackKeyClosesTheMenusPopupsAndThenAsksToQuit) {
    AppPlayer player;
    player.ReachMenu();
    player.Seconds(1);
    for (const auto& [door, view] :
         {std::pair{"btnSettings", "Settings"}, {"btnLeaderBoard", "Leaderboard"}}) {
        // Each view is opened twice, and closed first by its button and then by the back key.
        for (const bool byKey : {false, true}) {
            player.Tap(door);
            const std::string close = std::string(view) + "/btn_close";
            ExpectFinishedInBothOrientations(player, close);
            byKey ? player.Back() : player.Tap(close);
            player.Settle();
            EXPECT_TRUE(AtBareMenu(player)) << view;
        }
    }

    player.Back();
    player.Settle();
    EXPECT_TRUE(player.SeesText("ARE YOU SURE YOU WANT TO QUIT THE GAME ?"));
    // On the quit question the back key means no: it closes the popup and the game stays. Asking
    // again and choosing btnYes is what quits.
    player.Back();
    player.Settle();
    EXPECT_TRUE(AtBareMenu(player));
    EXPECT_FALSE(player.QuitRequested());
    player.Back();
    player.WaitAndTap("btnYes");
    EXPECT_TRUE(player.QuitRequested());
}

TEST(Journey, TheBackKeyReturnsFromTheShopToTheResultAndSkipsTheSpentConsumables) {
    AppPlayer player;
    player.ReachMenu([](UserData& profile) { profile.consumeObjects()[0] = 1; });
    player.FinishRun(3, 40);
    // Read after the run is booked. Going to the shop and back must not book it a second time, so
    // the amount has to be the same at the end.
    const int gold = GameData().gold();
    player.Tap("Result/btn_shop");
    player.Settle();
    player.Back();
    player.Settle();
    // The shop was opened from the result, so the first press returns there and not to the menu;
    // the second one leads to the menu.
    EXPECT_TRUE(player.CanTap("btnHome"));
    EXPECT_FALSE(IsViewVisible("MainMenu"));
    player.Back();
    player.Settle();
    EXPECT_TRUE(AtBareMenu(player));
    EXPECT_EQ(GameData().gold(), gold);
}

TEST(Journey, OfflineTheGameStartsInTimeAndOnlyVideosAndTheLeaderboardAreMissing) {
    AppPlayer player;
    // Set before the launch, so that the start itself is offline too.
    player.GetDevice().reachability = Reachability::NotReachable;
    player.ReachMenu([](UserData& profile) { profile.SetGold(0); });
    // Unscaled time also runs during a pause, so a start that waited for the network would show
    // here.
    EXPECT_LT(Time::UnscaledNow(), 3);
    EXPECT_THAT(player.Http().exchanges, IsEmpty());

    player.Tap("btnLeaderBoard");
    player.Settle();
    EXPECT_TRUE(player.SeesText("There is no internet connection!"));
    player.Tap("PopUp/btnOK");

    player.StartRun();
    player.WipeOut(4, 25);
    player.Tap("btnContinue");
    // Without a connection there is no video to earn a revival, so btnContinue leads on to the
    // result.
    player.WaitAndTap("Result/btnAds");
    player.Seconds(1);
    EXPECT_FALSE(IsViewVisible("Reward"));
    // Just the run's own gold: a video that did not play pays nothing.
    EXPECT_EQ(GameData().gold(), 25);
}

TEST(Journey, TheLeaderboardOpensOnlyAfterASignInThatWorked) {
    struct RefusedAtLaunch : ScriptedGames {
        void SignIn(std::function<void(bool)> done) override {
            ScriptedGames::SignIn(std::move(done));
            // The sign-in at launch is answered at once. Later ones stay open until the test calls
            // Reply, which gives it time to see the loading popup.
            if (signIns == 1) Reply();
        }
    };
    const auto games = std::make_shared<RefusedAtLaunch>();
    games->acceptsSignIn = false;
    // Provided before the game starts, so that the launch already meets this client.
    AppPlayer player({.provide = [&](Host& host) { host.Provide<GamesClient>(games); }});
    player.ReachMenu();
    const auto signIn = [&] {
        player.Tap("btnLeaderBoard");
        // A failed assertion leaves the lambda alone, and the lines after the call still run.
        ASSERT_TRUE(player.Until([] { return IsViewVisible("LoadingPopup"); }));
        games->Reply();
        player.Seconds(1);
        EXPECT_FALSE(IsViewVisible("LoadingPopup"));
    };

    signIn();
    EXPECT_TRUE(player.SeesText("Cannot log in Google Service!"));
    EXPECT_FALSE(IsViewVisible("Leaderboard"));
    player.Tap("PopUp/btnOK");
    player.Settle();

    // The same button now succeeds, so an earlier refusal is not held against the player.
    games->acceptsSignIn = true;
    signIn();
    EXPECT_TRUE(IsViewVisible("Leaderboard"));
}

TEST(Journey, ARelaunchKeepsTheGoldTheBestScoreAndTheSwitches) {
    AppPlayer player;
    player.ReachMenu([](UserData& profile) { profile.SetGold(0); });
    player.Tap("btnSettings");
    player.Settle();
    player.Tap("btnMusic");
    player.Tap("btnSound");
    // Gives the switches half a second before the back key closes the view.
    player.Seconds(0.5f);
    player.Back();
    // A score above 1,000 also shows the separator that the menu puts in.
    player.FinishRun(1031, 480);

    player.Relaunch();
    player.Launch();
    EXPECT_EQ(player.TextOf("HighScore"), "BEST 1,031");
    EXPECT_EQ(GameData().gold(), 480);
    EXPECT_THAT(player.Audio().Audible(), IsEmpty());
    player.Tap("btnSettings");
    player.Settle();
    EXPECT_EQ(player.TextOf("btnMusic"), "OFF");
    EXPECT_EQ(player.TextOf("btnSound"), "OFF");
}

TEST(Journey, WhatIsNoFileInThePlaceOfTheStatisticsIsSetAsideForAFreshRecordAndTheGoldStays) {
    AppPlayer player;
    player.ReachMenu([](UserData& profile) { profile.SetGold(480); });
    // Quitting leaves the statistics on disk, where they serve as the pattern for the record
    // below.
    player.Quit();
    const std::string file = player.SavePath() + "/LocalStatisticsTracker";
    // What the game would take, if it read it.
    nlohmann::json record = nlohmann::json::parse(ReadTextFile(file).value());
    // A telltale value: 77 or 78 rounds after the launch would mean that the record had been read.
    record["playerData"]["numberOfRound"] = 77;

    // The counter goes up with each kind, because the file set aside each time gets the next free
    // name and the earlier ones stay.
    for (int n = 1; const Unreadable kind : kEveryUnreadable) {
        SCOPED_TRACE(NameOf(kind));
        const UnreadableFile unreadable(kind, file, record.dump());
        player.Relaunch();
        player.Launch();
        // Without a played run on record, the game goes straight into one.
        EXPECT_TRUE(player.Game().IsPlaying());
        // The fresh record holds one round, the run that this launch has just begun.
        EXPECT_EQ(LocalStatisticsTracker::Instance()->trackingData().playerData.numberOfRound, 1);
        EXPECT_EQ(GameData().gold(), 480);
        // The status of the entry itself is asked for, so a link that points nowhere still counts
        // as present.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(DamagedName(file, n++))));
        player.Quit();
    }
}

// Presses buttons, the back key and the play field at random, often while views are still moving.
void Fumble(AppPlayer& player, SeededRandomSource& dice) {
    // Of 20 equal rolls, 0 turns the device, 1 watches a video or waits, 2 ends a run, 3 to 5
    // press the back key, and the other 14 tap. A 2 outside a run falls through to the back key.
    const unsigned roll = dice.Next() % 20;
    if (roll == 0) return player.Turn();
    if (roll == 1) return IsVideoPlaying() ? WatchVideo(player) : player.Seconds(1);
    if (roll == 2 && player.Game().IsPlaying()) return player.Game().EndGame(false);
    if (roll < 6) return player.Back();

    // The middle of the screen is always in the list, so the modulo below never divides by zero.
    std::vector<Vector2> targets{Screen::Size() * 0.5f};
    for (const Button* button : FindObjectsOfType<Button>()) {
        const View* view = button->GetObject().GetComponentInParent<View>();
        if (view && !view->IsVisible()) continue;
        const Vector2 middle = ScreenRect(button->GetTransform()).Center();
        // Keeps just the buttons that would receive a press at their middle; one that lies under
        // something else is left out.
        if (PressHandlerAt(middle) == button) targets.push_back(middle);
    }
    player.TapAt(targets[dice.Next() % targets.size()]);
    // From 0 to 11 frames, so the next press often comes before the views have settled.
    player.Frames(static_cast<int>(dice.Next() % 12));
}

// By the back key, and by the one button that each view offers where the key is not the way out.
bool FindsTheMenu(AppPlayer& player) {
    // Allows 30 presses. Screens that merely lead from one to another in a circle therefore count
    // as having no way out.
    for (int press = 0; press < 30; ++press) {
        // A video is watched to its end before anything else is tried.
        if (IsVideoPlaying()) WatchVideo(player);
        player.Seconds(0.5f);
        if (AtBareMenu(player)) return true;
        if (player.CanTap("btnLeave")) {
            player.Tap("btnLeave");
        } else if (player.CanTap("Chest/btn_open")) {
            player.Tap("Chest/btn_open");
        } else {
            player.Back();
        }
    }
    return false;
}

// The parameter is the seed.
class Fumbling : public testing::TestWithParam<int> {};

TEST_P(Fumbling, NeverLeavesThePlayerWithoutAWayOut) {
    AppPlayer player({.seed = static_cast<std::uint64_t>(GetParam())});
    player.ReachMenu([](UserData& profile) {
        profile.SetGold(3000);
        // Odd seeds start with three of the item and even seeds with none: 3 % 2 * 3 is 3, and 4 %
        // 2 * 3 is 0.
        profile.consumeObjects()[0] = GetParam() % 2 * 3;
    });
    // Seeded from the parameter, like the player, so that a failing walk can be repeated by
    // running its parameter again.
    SeededRandomSource dice(GetParam());
    for (int spell = 0; spell < 8; ++spell) {
        for (int i = 0; i < 40; ++i) Fumble(player, dice);
        // On failure the texts on the screen are printed, which tells where the player got stuck.
        ASSERT_TRUE(FindsTheMenu(player)) << testing::PrintToString(player.Texts());
        // A menu that looks right may still hide a pause that was not lifted, or a back key left
        // switched off.
        ASSERT_EQ(Time::Scale(), 1);
        ASSERT_TRUE(BackBtnManager::Instance()->canBackBtn);
    }
}

// The end of the range is excluded, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Journey, Fumbling, testing::Range(1, 5));

}  // namespace
}  // namespace gravelark
