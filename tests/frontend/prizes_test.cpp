/*
 * Plays through the screens that hand out prizes, from the chest, the starter consumables and the
 * daily gifts to the wheel and the rating prompt, and checks what reaches the player's profile.
 * Most tests start a whole game, bring it to the menu, tap through the screens and read the
 * outcome from GameData(), which the screens and the tests share. Where a prize is drawn by
 * weight, the test first rewrites the weights to suit it. Offers that need a video are answered by
 * watching or skipping it, because payment depends on which of the two happened.
 */
#include "frontend/meta/prizes.h"

#include <gtest/gtest.h>

#include <set>

#include "data/profile/local_player_profile.h"
#include "data/statistics/local_statistics_tracker.h"
#include "frontend/meta/lucky_spin.h"
#include "frontend/meta/ui_chest.h"
#include "frontend/shop/boost_control.h"
#include "support/game/app_player.h"
#include "support/videos.h"

namespace gravelark {
namespace {

using Balance = std::pair<int, int>;  // gold and gems

Balance Owned() {
    return {GameData().gold(), GameData().gem()};
}

// The stock is indexed by the number of the kind, so the tests below can also fill it by plain
// index.
int Stock(ConsumeType kind) {
    return GameData().consumeObjects()[ToInt(kind)];
}

TEST(DrawByWeight, NeverDrawsTheTotalNorAWeightOfNothing) {
    HeadlessPlayer player;
    // A list without a positive total still has to give an index: {0, 0} sums to 0 and {2, -5} to
    // -3, and both yield 0.
    const std::pair<std::vector<int>, std::set<int>> cases[] = {
        {{0, 0, 100, 0, 0}, {2}}, {{1, 0, 1, 1}, {0, 2}}, {{1, 2}, {0, 1}}, {{0, 0}, {0}}, {{2, -5}, {0}}};
    for (const auto& [weights, expected] : cases) {
        std::set<int> drawn;
        for (int n = 0; n < 100; ++n) drawn.insert(DrawByWeight(weights));
        EXPECT_EQ(drawn, expected);
    }
}

class Chest : public testing::Test {
protected:
    void SetUp() override {
        player.ReachMenu();
        // Weight 9 of a total of 9 lies on index 3, so the chest is bound to give the one prize
        // that the tests count.
        UIChest::instance()->RatioPrizeList = {0, 0, 0, 9, 0};
        // Counts the calls that the chest makes when it is done; a second call would mean that it
        // was claimed twice.
        UIChest::instance()->callbackToMisManager = [this] { ++followUps; };
        ShowView("Chest");
        player.Settle();
    }

    // Ends each chest test. The extra back key comes while the claim is still being played out and
    // must neither pay again nor run the callback twice, so the stock and followUps are read after
    // the flight is over.
    void ExpectClosedAfterPaying(int count) {
        player.Back();  // while the prize flies out
        player.Seconds(1.3f);
        EXPECT_EQ(Stock(ConsumeType::CoinsBomb), count);
        EXPECT_EQ(followUps, 1);
        EXPECT_FALSE(IsViewVisible("Chest") || IsViewVisible("Chest_open"));
    }

    AppPlayer player;
    int followUps = 0;
};

TEST_F(Chest, TheBackKeyClaimsAnOpenChestOnce) {
    // On a chest that is still shut the key claims nothing and leaves the chest there, as the tap
    // on btn_open needs it.
    player.Back();
    EXPECT_EQ(Stock(ConsumeType::CoinsBomb), 0);
    player.Tap("Chest/btn_open");
    player.Back();
    ExpectClosedAfterPaying(1);
}

TEST_F(Chest, AVideoDoublesItAndNothingIsPaidWhileItIsPending) {
    player.Tap("Chest/btn_open");
    player.WaitAndTap("Chest/btn_claim_x2");
    // Claims the single prize directly while the video is still pending. If that were accepted,
    // the stock would not end at exactly 2 with one follow-up.
    UIChest::instance()->ClaimBoost(UIChest::kClaimOnce);
    WatchVideo(player);
    ExpectClosedAfterPaying(2);
}

TEST_F(Chest, ASkippedVideoLeavesTheSingleClaim) {
    player.Tap("Chest/btn_open");
    player.WaitAndTap("Chest/btn_claim_x2");
    SkipVideo(player);
    // A skipped video pays nothing by itself, and the chest stays open for the plain claim.
    EXPECT_EQ(Stock(ConsumeType::CoinsBomb), 0);
    player.Tap("Chest/btn_claim");
    ExpectClosedAfterPaying(1);
}

TEST(Consumables, TheChosenOnesAreSpentOnceAndTakeEffect) {
    AppPlayer player;
    player.ReachMenu(
        [](UserData& profile) { profile.consumeObjects()[0] = profile.consumeObjects()[3] = 1; });
    // Taken before any consumable is used, as the measure for the doubled horde and for the plain
    // one of the last run.
    const int horde = player.Game().CountZombie();
    player.WaitAndTap("MainMenu/btnPlay");
    player.WaitAndTap("Buff/buff_1");
    // The card already counts the chosen piece as gone, though closing the panel spends nothing.
    EXPECT_EQ(player.TextOf("buff_1/lblNum"), "x0");
    // Two cards are centred when their x values sum to the screen width: on a width of 1000, for
    // example, 400 and 600.
    EXPECT_NEAR(player.CenterOf("buff_0").x + player.CenterOf("buff_1").x, kLandscapeScreen.x, 1)
        << "centred";
    player.Tap("Buff/btn_close");
    EXPECT_EQ(Stock(ConsumeType::CoinsBomb), 1);

    // The same two cards now stand for other kinds, and the earlier choice is forgotten.
    GameData().consumeObjects()[0] = GameData().consumeObjects()[3] = 0;
    GameData().consumeObjects()[1] = GameData().consumeObjects()[2] = 2;
    player.WaitAndTap("MainMenu/btnPlay");
    player.WaitAndTap("Buff/buff_0");
    // The screen is turned between the choices, and the first choice must survive the new layout.
    player.Turn();
    // The second tap takes the choice back, so the card shows its full 2 again and only buff_0 is
    // spent.
    player.Tap("Buff/buff_1");
    player.Tap("Buff/buff_1");
    EXPECT_EQ(player.TextOf("buff_1/lblNum"), "x2");
    player.Tap("Buff/btn_play");
    player.Settle();

    EXPECT_EQ(Stock(ConsumeType::DoubleZombies), 1);
    EXPECT_EQ(Stock(ConsumeType::Bonus10Seconds), 2);
    EXPECT_EQ(player.Game().CountZombie(), 2 * horde);
    EXPECT_EQ(player.TextOf("starter_item_1/lblName"), "Double Horde");
    EXPECT_EQ(player.TextOf("starter_item_1/lblRemain"), "x 1");
    EXPECT_FALSE(player.IsVisible("starter_item_3"));

    // The next run starts without a choice: the stock stays at 1 and the horde is back to its
    // plain size, so an effect lasts for one run.
    player.WipeOut(0, 0);
    player.Tap("Second_Chance/btnSkip");
    player.WaitAndTap("Result/btnPlayAgain");
    player.WaitAndTap("Buff/btn_play");
    player.Settle();
    EXPECT_EQ(Stock(ConsumeType::DoubleZombies), 1);
    EXPECT_EQ(player.Game().CountZombie(), horde);
}

// Claims one step of the ladder, which must be on screen already. The video comes before the
// reward popup, and settling at the end lets the popup go before the next step is tapped.
void ClaimGift(AppPlayer& player, int step) {
    player.WaitAndTap(fmt::format("gift_{}/btn_claim", step));
    WatchVideo(player);
    player.WaitAndTap("Reward/btnClaim");
    player.Settle();
}

TEST(DailyGift, TheLadderIsClimbedOnceADay) {
    AppPlayer player;
    player.ReachMenu();
    player.Seconds(1);
    // On the very first launch the ladder stays shut until its button is tapped; after the
    // relaunch below it opens by itself.
    EXPECT_FALSE(IsViewVisible("Daily_gift"));
    player.Tap("btn_daily_gift");
    player.WaitAndTap("gift_0/btn_claim");
    // A skipped video gives no reward and leaves the step open, so step 0 can be claimed right
    // after.
    SkipVideo(player);
    EXPECT_FALSE(IsViewVisible("Reward"));
    ClaimGift(player, 0);
    ClaimGift(player, 1);

    player.Relaunch();
    player.ReachMenu();
    player.Turn();
    // Continues at step 2 without tapping the button, which shows that steps 0 and 1 were saved
    // and that the ladder opened unasked.
    for (int step = 2; step < 6; ++step) ClaimGift(player, step);
    // The six steps together are worth 1250 gold and 8 gems.
    EXPECT_EQ(Owned(), Balance(500 + 750, 8));
    EXPECT_FALSE(player.IsVisible("Daily_gift") || player.IsVisible("btn_daily_gift"));

    player.Relaunch();
    player.ReachMenu();
    player.Seconds(1);
    EXPECT_FALSE(player.IsVisible("Daily_gift") || player.IsVisible("btn_daily_gift"));

    // The new day arrives while the game is running; the button returns without a relaunch and the
    // ladder starts again at step 0.
    player.AdvanceDays(1);
    player.WaitAndTap("btn_daily_gift");
    player.Settle();
    EXPECT_TRUE(player.CanTap("gift_0/btn_claim"));
    player.Back();
    EXPECT_FALSE(IsViewVisible("Daily_gift") || IsViewVisible("PopUp"));
}

TEST(DailyGift, DoesNotOpenOverARun) {
    AppPlayer player;
    player.ReachMenu();
    // The relaunch matters, because the ladder does not open by itself on the first launch and the
    // test would then prove nothing.
    player.Relaunch();
    player.ReachMenu();
    // Enters the run at once, before the ladder has had time to open over the menu.
    player.Game().CheckBuffAndEnterGame();
    player.Seconds(1);
    EXPECT_FALSE(IsViewVisible("Daily_gift"));
}

void OpenWheel(AppPlayer& player) {
    player.ReachMenu();
    player.WaitAndTap("MainMenu/btn_shop");
    player.WaitAndTap("tab_free");
    player.WaitAndTap("offer_wheel");
    player.Settle();
}

TEST(Wheel, PaysEachPrizeWithThePointerOnIt) {
    AppPlayer player;
    OpenWheel(player);
    // In the order of the wheel's segments. The first pays no coins or gems but opens a chest; the
    // others pay gold or gems, not both.
    const Balance prizes[] = {{0, 0}, {0, 10}, {500, 0}, {0, 3}, {200, 0}, {0, 1}, {100, 0}, {50, 0}};
    for (int index = 0; const auto& [gold, gems] : prizes) {
        SCOPED_TRACE(index);
        auto& weights = FindObjectOfType<LuckySpin>()->RatioPrizeList;
        // Clearing the weights and giving 1 to a single segment makes the draw certain, one
        // segment per round.
        weights = {};
        weights[index] = 1;
        const Balance before = Owned();
        player.WaitAndTap("btn_spin");
        WatchVideo(player);
        ASSERT_TRUE(player.Until([] { return IsViewVisible("Reward") || IsViewVisible("Chest"); }, 4));
        // Turning the screen lays the wheel out anew, and the winning segment must still lie at
        // the pointer.
        player.Turn();

        const std::string segment = fmt::format("wheel/prize_{}/label", index);
        // One of the two amounts is 0, so their sum is the number on the label: {0, 10} gives X10
        // and {500, 0} gives X500.
        EXPECT_EQ(player.TextOf(segment), index == 0 ? "CHEST" : fmt::format("X{}", gold + gems));
        EXPECT_NEAR(player.CenterOf(segment).x, player.CenterOf("wheel/pointer").x, 1);
        // The x value alone would also fit the segment opposite the pointer; comparing y with the
        // hub tells them apart.
        EXPECT_GT(player.CenterOf(segment).y, player.CenterOf("wheel/hub").y);

        // The comparison uses the old index, so the chest is opened in the first round only, and
        // the index moves on for the next.
        if (index++ == 0) player.WaitAndTap("Chest/btn_open");
        player.Back();
        EXPECT_EQ(Owned(), Balance(before.first + gold, before.second + gems));
    }
    // The chest of the first round left one piece of exactly one kind.
    EXPECT_EQ(std::ranges::count(GameData().consumeObjects(), 1), 1);
    EXPECT_EQ(LocalStatisticsTracker::Instance()->trackingData().luckySpinData.numberOfSpinTime, 8);
}

TEST(Wheel, CannotBeLeftWhileItSpinsAndGivesTheMusicBack) {
    AppPlayer player;
    OpenWheel(player);
    EXPECT_EQ(player.Audio().Audible(), std::vector<std::string>{"wheel"});
    player.Tap("Fortune/btn_help");
    EXPECT_TRUE(IsViewVisible("Help"));
    player.Back();
    EXPECT_FALSE(IsViewVisible("Help"));

    // Without the chest every spin ends in the reward popup, which is claimed below.
    FindObjectOfType<LuckySpin>()->RatioPrizeList[0] = 0;
    player.WaitAndTap("btn_spin");
    WatchVideo(player);
    // The closing sound serves as the sign that the key was accepted, so its count must not grow
    // during the spin.
    const int clicks = player.Audio().Starts("Close_Button");
    player.Back();
    EXPECT_EQ(player.Audio().Starts("Close_Button"), clicks) << "the key did nothing";
    player.Tap("Fortune/btn_close");
    player.Tap("Fortune/btn_help");
    EXPECT_TRUE(IsViewVisible("Fortune"));
    EXPECT_FALSE(IsViewVisible("Help"));
    player.TapAt(player.CenterOf("btn_spin"));
    // A spin begins with a video, so half a second without one shows that the second tap started
    // nothing.
    EXPECT_FALSE(player.Until(IsVideoPlaying, 0.5f));

    player.WaitAndTap("Reward/btnClaim");
    player.WaitAndTap("Fortune/btn_close");
    player.Settle();
    EXPECT_TRUE(player.CanTap("offer_wheel"));
    EXPECT_EQ(player.Audio().Audible(), std::vector<std::string>{"menu"});
}

TEST(Rating, OpensTheStoreAndPaysOnce) {
    AppPlayer player;
    player.ReachMenu([](UserData& profile) {
        profile.SetLastHighestBrain(1);
        profile.SetCurrentBoost(2);
        profile.SetTimeBoost(200);
    });
    int prompts = 0;
    // Each run is a new best after the saved 1. Prompts come at every second new best, so 2 and 4
    // ask; 6 would be next, but by then the player has rated.
    for (int best = 2; best <= 6; ++best) {
        player.FinishRun(best, 0);
        if (!IsViewVisible("Rating")) continue;
        if (++prompts == 1) {
            // The running boost shows a status view, which gives way to the prompt and returns
            // once the prompt is put off.
            EXPECT_FALSE(IsViewVisible(BoostControl::kStatusView));
            player.Tap("Rating/btn_later");
            EXPECT_TRUE(IsViewVisible(BoostControl::kStatusView));
            EXPECT_TRUE(player.GetDevice().openedLinks.empty());
        } else {
            player.Tap("Rating/btn_rate");
            player.WaitAndTap("Reward/btnClaim");
        }
    }
    EXPECT_EQ(prompts, 2);
    EXPECT_EQ(GameData().gem(), 10);
    ASSERT_EQ(player.GetDevice().openedLinks.size(), 1);
    EXPECT_TRUE(player.GetDevice().openedLinks[0].ends_with("/details?id=game.gravelark"));
}

}  // namespace
}  // namespace gravelark
