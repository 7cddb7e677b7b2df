// A tour of the game's views. Each is opened as a player opens it, and tried in every shape of window.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "data/profile/local_player_profile.h"
#include "data/quests/quest_mgr.h"
#include "frontend/meta/lucky_spin.h"
#include "frontend/shop/mission_screen.h"
#include "run/core/run.h"
#include "support/game/app_player.h"
#include "support/game/bot.h"
#include "support/game/classic_player.h"
#include "support/videos.h"
#include "support/window_shapes.h"

namespace gravelark {
namespace {

// The fixture is itself the player, so a test calls the player's methods directly. The helpers
// build on one another: Choose taps, Inspect checks the view that is open, and Visit does both and
// leaves.
struct Views : testing::Test, AppPlayer {
    // Each tap settles before the next widget is waited for, so one list can name a button and
    // then a widget in the view which that button opens.
    void Choose(std::initializer_list<std::string_view> widgets) {
        for (const std::string_view widget : widgets) {
            WaitAndTap(widget);
            Settle();
        }
    }

    void Watch(std::string_view button) {
        WaitAndTap(button);
        WatchVideo(*this);
        Settle();
    }

    // The failing assertion returns from Inspect alone, not from the test that called it: the
    // caller goes on to its next step, so one absent view can bring further failures after it.
    // Controls are looked up beneath the view's name, because names such as btn_close occur in
    // several views.
    void Inspect(std::string_view view, std::initializer_list<std::string_view> controls = {}) {
        Settle();
        ASSERT_TRUE(IsViewVisible(view)) << view;
        SCOPED_TRACE(view);
        InEveryShape(*this, [&](std::string_view) {
            for (const std::string_view control : controls)
                EXPECT_TRUE(CanTap(fmt::format("{}/{}", view, control))) << control;
            ExpectAllFits(*this);
        });
    }

    // Leaves by the last of the controls.
    void Visit(std::string_view view, std::initializer_list<std::string_view> controls) {
        Inspect(view, controls);
        // At least one control is needed here, as the last one is read without a check. With
        // {"btnNo", "btnYes"} both are tested and btnYes is tapped, so the order of the list
        // decides how the view is left.
        Choose({fmt::format("{}/{}", view, *std::rbegin(controls))});
        EXPECT_TRUE(Until([&] { return !IsViewVisible(view); }, 2)) << view;
    }
};

TEST_F(Views, OfTheMenu) {
    // Gold for exactly one skip in each slot.
    ReachMenu([](UserData& profile) { profile.SetGold(kQuestSkipGold * kQuestSlots); });
    Seconds(1.5f);
    Inspect("MainMenu",
            {"btnPlay", "btn_shop", "btn_missions", "btn_quests", "btn_daily_gift", "btn_boost_x2"});
    // Only the first pair spells out its type; the braces after it take the same one.
    for (const auto& [door, view] : {std::pair{"btnSettings", "Settings"},
                                     {"btnLeaderBoard", "Leaderboard"},
                                     {"btn_missions", "Missions"},
                                     {"btn_daily_gift", "Daily_gift"}}) {
        Choose({door});
        // Ending on btn_close brings the menu back, where the next door is waited for.
        Visit(view, {"btn_close"});
    }
    Choose({"btn_quests", "Quest 0/btn_skip"});
    // Confirms the skip of Quest 0, with btnYes as the last control. The same popup for quests 1
    // and 2 is then tapped through without another inspection.
    Visit("PopUp", {"btnNo", "btnYes"});
    Choose({"Quest 1/btn_skip", "btnYes", "Quest 2/btn_skip", "btnYes"});
    // Expected only once the quests of slots 0, 1 and 2 have been skipped. Leaving by
    // btn_new_quests is what gives the Quests view a btn_skip to test again.
    Visit("QuestComplete_popup", {"btn_close", "btn_new_quests"});
    Visit("Quests", {"btn_skip", "btn_close"});
    Watch("btn_boost_x2");
    Inspect("MainMenu_status");
    Back();
    // The reverse of the order used for the skip: btnNo comes last, so this popup is refused.
    Visit("PopUp", {"btnYes", "btnNo"});
}

TEST_F(Views, OfTheShop) {
    // Without gold the coin unlock cannot be paid, which is how the tap on it leads to
    // Trigger_ADS.
    ReachMenu([](UserData& profile) { profile.SetGold(0); });
    Choose({"btn_shop"});
    Inspect("Shop", {"btn_back", "btn_video", "tab_free", "tab_quest", "btn_preview"});
    Choose({"Item 0/btn_unlock_coins"});
    Visit("Trigger_ADS", {"btnWatchAds", "btn_close"});
    Choose({"tab_themes"});
    Inspect("Shop", {"SelectBtn"});
    Choose({"Item 3/btn_buy"});
    Visit("Trigger_Token", {"btn_ok"});
    Choose({"tab_upgrades", "Item 0"});
    Visit("Shop_panel_info", {"btn_upgrade", "btn_close"});
    Choose({"tab_free"});
    Inspect("Shop", {"offer_video", "offer_wheel", "offer_gift", "offer_boost"});

    Choose({"offer_wheel", "btn_help"});
    Visit("Help", {"btn_close"});
    // A list with one entry leaves the draw one outcome, the chest that the steps below open. It
    // has to be set after offer_wheel has brought up the wheel and before the spin.
    FindObjectOfType<LuckySpin>()->RatioPrizeList = {1};
    Watch("btn_spin");
    Choose({"Chest/btn_open"});
    EXPECT_TRUE(IsViewVisible("Chest_open"));
    Visit("Chest", {"btn_claim_x2", "btn_claim"});
    // The wheel's own view comes last, since the help and the chest were both opened from it and
    // its btn_close would end the path.
    Visit("Fortune", {"btn_spin", "btn_help", "btn_close"});
}

TEST_F(Views, OfARun) {
    ReachMenu([](UserData& profile) {
        profile.SetLastHighestBrain(1);
        // Fills from the start of the array up to Count, so the array must hold at least that many
        // entries.
        std::fill_n(profile.consumeObjects().begin(), ToInt(ConsumeType::Count), 1);
    });
    Choose({"btnPlay"});
    Visit("Buff", {"buff_0", "buff_4", "btn_close", "btn_play"});
    // The bonus is handed over directly instead of being met in play, so this needs the run that
    // btn_play has just started.
    Game().OnGainBonus(BonusType::Ninja);
    Inspect("Transform");
    Inspect("InGame", {"btnPause"});
    Choose({"btnPause"});
    Visit("IGM", {"btnLeave", "btnResume"});
    // Long figures, so that the views after the run are tried with wide numbers. From here each
    // view's last control has to lead to the next view: btnSkip to Rating, btn_later would do so
    // too but btn_rate is the one tapped, then btnClaim to Result.
    WipeOut(12'345, 678'900);
    Visit("Second_Chance", {"btnContinue", "btnSkip"});
    Visit("Rating", {"btn_later", "btn_rate"});
    Visit("Reward", {"btnDouble", "btnClaim"});
    Visit("Result", {"btn_shop", "btn_missions", "btn_quests", "btnAds", "btnPlayAgain", "btnHome"});
}

// Nothing in the game raises it.
TEST_F(Views, TheQuestNoticeNamesItsQuestAndLeavesByItself) {
    ReachMenu();
    // Slot 0 must hold a quest, as it is read without a check.
    const QuestDetail& quest = *GameData().activeQuests()[0];
    NotiFyQuestComplete::instance()->Show(quest);
    Inspect("Quest_Notify");
    EXPECT_EQ(TextOf("Quest_Notify"), QuestMgr::QuestText(quest));
    // Nothing is tapped: the notice has to outlast the inspection and the reading of its text, and
    // then go on its own within the limit.
    EXPECT_TRUE(Until([] { return !IsViewVisible("Quest_Notify"); }, 3));
}

TEST_F(Views, OfTheTutorial) {
    Launch();
    Bot bot(*this);
    for (int hint = 0; hint < kTutorialHintCount; ++hint) {
        const std::string name = fmt::format("tut_{}", hint);
        // The hints are awaited in the order of their numbers while the bot plays on. The
        // assertion ends the test at the first one that fails to appear and names it.
        ASSERT_TRUE(bot.PlayUntil([&] { return IsVisible(name); })) << name;
        ExpectAllFitsInEveryShape(*this, name);
    }
}

TEST(OlderViews, FitEveryShape) {
    ClassicPlayer player;
    player.Frames(20);
    ExpectAllFitsInEveryShape(player, "the entry screen");
    player.ReachMenu([](UserData& profile) {
        profile.SetGold(999'999);
        profile.SetGem(9'999);
        // Count first, then value: the first two entries get 3 eggs each, for the fusion of bird_0
        // and bird_1 at the end of the path.
        std::fill_n(profile.ownedEggs().begin(), 2, 3);
    });
    // Unlike Visit this closes nothing. The widgets form a single path, each reachable from where
    // the one before it led, so moving or dropping one can break those after it.
    const auto visit = [&](std::initializer_list<std::string_view> widgets) {
        for (const std::string_view widget : widgets) {
            player.Choose(widget);
            ExpectAllFitsInEveryShape(player, widget);
        }
    };
    visit({"btn_market", "Objects/row_1", "tab_backgrounds", "tab_upgrades", "Upgrades/row_0/tile_1",
           "UpgradeDetail/btn_close", "tab_gold", "tab_birds", "Birds/row_1", "btn_fusion", "bird_0",
           "bird_1"});
}

}  // namespace
}  // namespace gravelark
