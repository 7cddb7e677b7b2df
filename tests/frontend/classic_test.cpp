/*
 * Drives the classic menu, market, scratch cards and brain bank through a scripted player that
 * taps, rubs and drags named widgets, then compares the live profile, the labels and the buttons.
 * The first helpers are shared steps, and the long journey test chains most of them over two runs.
 * Tests set their starting state in a callback given to ReachMenu and replace config tables before
 * that call, so that the menu is built from both. References taken from GameData() follow later
 * purchases, so they are read again without being fetched anew. Bird rules, the prize draw and the
 * map mesh are tested without reaching the menu.
 */
#include <gmock/gmock.h>

#include <map>

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "data/statistics/local_statistics_tracker.h"
#include "foundation/kit/views.h"
#include "foundation/popups/ui_helper.h"
#include "frontend/classic/bird_rules.h"
#include "frontend/classic/main_menu.h"
#include "frontend/classic/map_popup.h"
#include "frontend/classic/market_screen.h"
#include "frontend/classic/scratch_card.h"
#include "frontend/shop/mission_screen.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "run/core/run.h"
#include "run/gameplay.h"
#include "support/game/bot.h"
#include "support/game/classic_player.h"

namespace gravelark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kNoodle = 1;  // brings a brain for each level when a run ends
constexpr int kFirstSuperBird = 8;
// After the table's six objects and its four multipacks.
constexpr char kFirstSkipRow[] = "Objects/row_10";

// Replaces one table by its short name, so "zones" becomes tables/config_zones.csv. The tests call
// it once their player exists and before anything has read the table.
void SetTable(const std::string& name, const std::string& text) {
    Resources::Current().OverrideText("tables/config_" + name + ".csv", text);
}

// Takes a row without its Id. As the single row in the table it is drawn every time, which makes
// the payout of a card predictable. For a Consume prize the last column is the index in
// consumeObjects().
void SetOnlyPrize(const std::string& row) {
    SetTable("lottes", "Id,PrizeType,Name,Ratio,Slot\nP," + row + "\n");
}

// Returns a reference, so a test can plant the result of a run as well as read it.
GameReultData& LastRun() {
    return LocalPlayerProfile::Instance()->gameResultData();
}

// The market opens on tab_objects, so that tab needs no choice of its own.
void OpenMarket(ClassicPlayer& player, std::string_view tab) {
    player.Choose("btn_market");
    if (tab != "tab_objects") player.Choose(tab);
}

// A disabled button can still be visible, so both conditions count. CanTap comes first because the
// lookup behind it is dereferenced.
bool IsPressable(const ClassicPlayer& player, const std::string& button) {
    return player.CanTap(button) && player.FindVisible(button)->GetComponent<Button>()->Interactable();
}

// The button takes no press until the bank has finished, hence the wait of up to three seconds. A
// failed ASSERT here leaves just this helper, and the calling test goes on.
void CloseBankOnceDone(ClassicPlayer& player) {
    ASSERT_TRUE(player.Until([&] { return IsPressable(player, "BrainCollection/btn_ok"); }, 3));
    player.Choose("BrainCollection/btn_ok");
}

// Rubs both halves because the ok button stays hidden while one of them is still covered. The
// short pause lets the card become ready for the first stroke.
void RubAndClose(ClassicPlayer& player) {
    ASSERT_TRUE(player.Until([] { return IsViewVisible("ScratchCard"); }, 5));
    player.Seconds(0.35f);
    player.Rub("LeftArea");
    player.Rub("RightArea");
    player.Choose("ScratchCard/btn_ok");
}

// Spends a profile of 1000 gold, 40 gems and the eggs 3, 2, 4 in each part of the market. The
// amounts expected here depend on that start and on the shipped prices, so a change to either must
// be carried through the whole sequence.
void ShopForTheFirstRun(ClassicPlayer& player) {
    UserData& profile = GameData();
    OpenMarket(player, "tab_objects");
    // Row 6 lies among the multipacks, which is why one purchase adds three pieces.
    player.ChooseInRow("Objects/row_6", "btn_buy");
    EXPECT_EQ(profile.consumeObjects()[ToInt(ConsumeType::DoubleZombies)], 3);
    EXPECT_THAT(player.TextOf("Objects/row_6/Description"), testing::EndsWith("(3 left)"));

    player.Choose("tab_gold");
    // The gold pack takes 10 of the 40 gems, which leaves exactly the 30 that the egg costs
    // further down.
    player.ChooseInRow("GoldPacks/row_1", "btn_buy");
    EXPECT_EQ(player.TextOf("Counters/gold"), "Gold: 1,800");
    player.Choose("tab_upgrades");
    // Tile 1 can be bought because the caller has already marked upgrade 0 as bought. It costs
    // 500, from 1800 down to 1300.
    player.Choose("Upgrades/row_0/tile_1");
    player.Choose("UpgradeDetail/btn_buy");
    EXPECT_TRUE(profile.boughtSkillUpgrades()[1]);
    EXPECT_EQ(profile.gold(), 1300);

    player.Choose("tab_birds");
    // A copy, not a reference, because it is compared with the changed counts and later put back.
    const std::vector<int> before = profile.ownedEggs();
    player.Choose("btn_egg");
    player.Choose("BuyEgg/btn_buy");
    // The bird is drawn at random, so it is found as the first index whose egg count differs from
    // the copy.
    const int hatched =
        static_cast<int>(std::ranges::mismatch(before, profile.ownedEggs()).in1 - before.begin());
    // With nothing but ordinary birds owned, no super bird may hatch.
    ASSERT_LT(hatched, kFirstSuperBird);
    player.Seconds(1);
    EXPECT_EQ(player.TextOf("BreakEgg/Name"), DataConfigMrg::Instance()->birdInfos()[hatched].Name);
    EXPECT_EQ(profile.gem(), 0);
    player.Choose("BreakEgg/btn_ok");

    // Takes the random egg out again, since an extra one would upset the counts expected after the
    // fusion.
    profile.ownedEggs() = before;
    player.ChooseInRow("Birds/row_0", "btn_equip");
    player.ChooseInRow("Birds/row_1", "btn_equip");
    EXPECT_EQ(player.TextOf("slot_1"), "Pip");
    // Fusion takes three eggs from each bird: bird 0 goes from 3 to 0 and bird 2 from 4 to 1. The
    // screen's slot_1 is the first slot, so it empties while equipedBird1 keeps its bird.
    for (const char* step : {"btn_fusion", "bird_0", "bird_2", "btn_confirm", "BreakEgg/btn_ok"})
        player.Choose(step);
    EXPECT_EQ(profile.ownedEggs()[kFirstSuperBird + 2], 1);
    EXPECT_EQ(profile.ownedEggs()[2], 1);
    EXPECT_EQ(player.TextOf("slot_1"), "Empty nest") << "a bird without eggs leaves its slot";
    EXPECT_EQ(profile.equipedBird1(), kNoodle);
    player.Choose("btn_back");
}

// Takes the second chance and leaves from the pause view, or gives up. Returns the brains that the horde ate
// itself.
int PlayToTheResult(ClassicPlayer& player, bool givesUp) {
    player.Tap("btn_play");
    player.WaitForScene("Gameplay");
    // Uses up one of the DoubleZombies bought before, which the journey counts again at its end.
    player.Choose("Buff/buff_0");
    player.Choose("Buff/btn_play");
    Gameplay& game = *Gameplay::Instance();
    // Two brains make sure that the run has something to bank, whatever the bot does afterwards.
    EXPECT_TRUE(Bot(player).PlayUntil([&] { return game.brainCollected() >= 2; }, 60));

    // Ends the run from code, so that the second chance appears at a known moment and not by the
    // bot's bad luck.
    game.EndGame(false);
    player.Seconds(0.4f);
    if (!givesUp) {
        player.Choose("btn_reborn");
        EXPECT_TRUE(game.IsPlaying());
        // Back during play opens the pause view, whose leave button is tapped below.
        player.Back();
    }
    // Read before leaving, while the gameplay object still exists. The equipped bird adds its
    // brains after this point, so the caller must add them itself.
    const int eaten = game.brainCollected();
    player.WaitAndTap(givesUp ? "OneMoreChange/btn_exit" : "IGM/btnLeave");
    player.Seconds(0.5f);
    return eaten;
}

TEST(ClassicJourneyTest, ShopsRunsBanksAndScratchesTwiceOver) {
    // Both orientations run the same steps, because the layout differs while the rules must not.
    for (const Vector2 screen : {kLandscapeScreen, kPortraitScreen}) {
        ClassicPlayer player({.screen = screen});
        SetOnlyPrize("Coin,500 Gold,1,500");
        player.ReachMenu([](UserData& profile) {
            profile.SetGold(1000);
            profile.SetGem(40);
            profile.boughtSkillUpgrades()[0] = true;
            // Three birds with 3, 2 and 4 eggs: enough to fuse birds 0 and 2, while bird 1 stays
            // equipped at level 2.
            std::ranges::copy(std::array{3, 2, 4}, profile.ownedEggs().begin());
        });
        ShopForTheFirstRun(player);

        for (int trip = 0; trip < 2; ++trip) {
            // One short of a full grid, so any brain from the run completes a card. With 5 brains
            // the bank holds 104, the card takes 100 and 4 remain, which is the brains - 1
            // expected below.
            GameData().SetBrain(99);
            // The 2 is what the equipped bird brings for its two eggs. The first trip takes the
            // second chance and the second trip gives up.
            const int brains = PlayToTheResult(player, trip == 1) + 2;
            EXPECT_EQ(player.TextOf("Result/txtScore"), std::to_string(brains));
            // Leaves the result once by its button and once by the back key, and both must lead to
            // the menu.
            trip == 0 ? player.Tap("Result/btnHome") : player.Back();
            // Out of the run's reach, so that there is always one to skip.
            for (std::optional<QuestDetail>& quest : GameData().activeQuests()) quest->maxProcess = 10'000;
            player.WaitForScene("MainMenu");

            const int beforeSkip = GameData().gold();
            // Each trip skips a different quest, as the one skipped before is already done.
            player.Choose(fmt::format("Quest {}/btn_skip", trip));
            EXPECT_TRUE(GameData().activeQuests()[trip]->IsDone());
            EXPECT_EQ(GameData().gold(), beforeSkip - kQuestSkipGold);
            player.Choose("btn_close");

            const int gold = GameData().gold();
            RubAndClose(player);
            // Two halves at 500 gold each.
            EXPECT_EQ(GameData().gold(), gold + 1000);
            CloseBankOnceDone(player);
            EXPECT_EQ(GameData().brain(), brains - 1);
            // The run's result is consumed by the bank, otherwise the same brains would be counted
            // again on the next visit.
            EXPECT_FALSE(LastRun().HaveData);
        }
        EXPECT_THAT(player.Problems(), IsEmpty());

        player.Relaunch();
        player.Frames();
        // Three were bought and each of the two runs used one. Reading it after a relaunch shows
        // that the use was saved too.
        EXPECT_EQ(GameData().consumeObjects()[ToInt(ConsumeType::DoubleZombies)], 1);
        // Two runs, although the first was revived: a second chance is not a new run.
        EXPECT_EQ(LocalStatisticsTracker::Instance()->trackingData().playerData.numberOfPlayTime, 2);
    }
}

TEST(ClassicJourneyTest, ANewPlayerGetsTheTutorialAndAClosedOfferLeadsBack) {
    ClassicPlayer player;
    player.Frames();
    // Key presses during loading must neither stop it nor leave its text on the menu.
    for (int press = 0; press < 2; ++press) player.PressKey(Key::Other);
    player.WaitForScene("MainMenu");
    EXPECT_FALSE(player.SeesText("LOADING"));
    player.Tap("btn_play");
    player.WaitForScene("Gameplay");
    EXPECT_TRUE(Gameplay::Instance()->IsPlaying());
    EXPECT_TRUE(Gameplay::Instance()->run().tutorial.active());

    player.Relaunch();
    // One object in stock brings up the offer before the run, and closing that offer is what this
    // half tests.
    player.ReachMenu([](UserData& profile) { profile.consumeObjects()[1] = 1; });
    player.Tap("btn_play");
    player.WaitForScene("Gameplay");
    player.Tap("Buff/btn_close");
    player.WaitForScene("MainMenu");
    EXPECT_TRUE(player.CanTap("btn_market"));
}

TEST(ClassicMarketTest, ThePriceItselfBuysAndOneLessDoesNot) {
    const MarketObjectInfo item{.Price = 100, .Slot = 1};
    const MarketCoinInfo pack{.PayValue = 7};
    // Each entry pairs a price with the call that charges it. Three pieces at 100 cost 300, while
    // the ticket and the egg have fixed prices of 1000 gold and 30 gems.
    const struct {
        bool inGems;
        int price;
        std::function<void(MainMenu&)> buy;
    } purchases[]{
        {false, 300, [&](MainMenu& menu) { menu.OnBuyConsumeObject(item, 3); }},
        {false, 100, [&](MainMenu& menu) { menu.OnBuySkipMission(item); }},
        {false, 1000, [](MainMenu& menu) { menu.OnBuyLotteryTicket(nullptr, {}); }},
        {true, 30, [](MainMenu& menu) { menu.OnBuyEgg(); }},
        {true, 7, [&](MainMenu& menu) { menu.OnBuyCoinDiamondItem(pack); }},
    };
    ClassicPlayer player;
    player.ReachMenu();
    for (const auto& [inGems, price, buy] : purchases) {
        // Bound to the field itself, so the same lines can set and check either currency.
        int& balance = inGems ? GameData().commonData().gem : GameData().commonData().gold;
        // One below the price must be refused with a message, and the exact price must leave zero.
        // For the egg that means 29 and then 30 gems.
        balance = price - 1;
        buy(*MainMenu::Instance());
        EXPECT_EQ(player.TextOf("lblMessage"), inGems ? "Not enough diamond" : "Not enough gold");
        // The message has to be closed first, or it would still be there for the next purchase.
        player.Back();
        EXPECT_FALSE(player.IsVisible("lblMessage"));
        ++balance;
        buy(*MainMenu::Instance());
        EXPECT_EQ(balance, 0) << price;
    }
}

TEST(ClassicMarketTest, APaidSkipIsSavedAndAnEmptySlotHasNone) {
    ClassicPlayer player;
    player.ReachMenu([](UserData& profile) {
        profile.SetGold(5000);
        // Slot 0 holds an unfinished quest and the other two are empty, so the market lists one
        // skip that can be bought and two that cannot.
        profile.activeQuests()[0] = QuestDetail{.id = -5, .maxProcess = 50};
        profile.activeQuests()[1].reset();
        profile.activeQuests()[2].reset();
        LocalPlayerProfile::Instance()->SaveIngameData();
        // Stock in consumable slot 0, the same number as the quest's slot. If the two were mixed
        // up, the skip row would claim "(2 left)".
        profile.consumeObjects()[0] = 2;
    });
    player.Seconds(2);
    OpenMarket(player, "tab_objects");
    player.ScrollTo(kFirstSkipRow);
    ASSERT_TRUE(player.IsVisible(kFirstSkipRow));
    EXPECT_THAT(player.TextOf(std::string(kFirstSkipRow) + "/Description"), Not(HasSubstr("left")))
        << "a quest's slot is no consumable's";
    player.ChooseInRow(kFirstSkipRow, "btn_buy");
    // A finished quest leaves nothing to skip, so the row must lock at once and not charge a
    // second time.
    EXPECT_FALSE(IsPressable(player, std::string(kFirstSkipRow) + "/btn_buy"));
    player.ScrollTo("Objects/row_11");
    player.Choose("Objects/row_11");
    EXPECT_TRUE(player.IsVisible("Objects/row_11/btn_buy"));
    EXPECT_FALSE(IsPressable(player, "Objects/row_11/btn_buy"));
    // The profile is loaded into a fresh object after the relaunch, so the checks see what was
    // stored: 5000 less 1000 gold, and a quest filled to its 50.
    player.Relaunch();
    UserData saved;
    saved.Load();
    EXPECT_EQ(saved.gold(), 4000);
    EXPECT_EQ(saved.activeQuests()[0]->process, 50);
}

TEST(ClassicMarketTest, TheQuestScreenSkipsThroughTheMarketsPaidSkip) {
    ClassicPlayer player;
    // One gold short of two skips, so the first succeeds and the second must fail.
    player.ReachMenu([](UserData& profile) { profile.SetGold(2 * kQuestSkipGold - 1); });
    player.Choose("btn_quests");
    EXPECT_EQ(player.TextOf("Quest 0/btn_skip/Price"), "1,000");
    // Taken before the first tap, since the button disappears with the skip and could not be
    // looked up again.
    const Vector2 skip = player.CenterOf("Quest 0/btn_skip");
    player.TapAt(skip);
    // A quick second tap on the same spot must not pay twice or hit whatever has moved there.
    player.TapAt(skip);
    EXPECT_EQ(GameData().gold(), kQuestSkipGold - 1);
    EXPECT_TRUE(GameData().activeQuests()[0]->IsDone());
    EXPECT_FALSE(player.IsVisible("Quest 0/btn_skip"));

    player.Choose("Quest 1/btn_skip");
    EXPECT_EQ(player.TextOf("lblMessage"), "Not enough gold");
    EXPECT_EQ(GameData().gold(), kQuestSkipGold - 1);
    EXPECT_FALSE(GameData().activeQuests()[1]->IsDone());
}

TEST(ClassicMarketTest, ARowOpensOnceAndSurvivesLeavingItsTab) {
    ClassicPlayer player;
    player.ReachMenu();
    OpenMarket(player, "tab_objects");
    // Held for the whole test: rows are kept, not rebuilt, when a tab or the market is left. A
    // closed row is 160 high and an open one 260.
    const Transform& row = player.FindVisible("Objects/row_0")->GetTransform();
    player.Tap("Objects/row_0");
    // The second tap arrives while the row may still be opening, and it must end at exactly 260.
    player.Choose("Objects/row_0");
    EXPECT_EQ(row.Size().y, 260);
    // The tab changes straight after this tap, so a row caught halfway must still be found fully
    // closed on return.
    player.Tap("Objects/row_0/Name");
    player.Tap("tab_gold");
    player.Choose("tab_objects");
    EXPECT_EQ(row.Size().y, 160);
    player.Choose("Objects/row_0");
    EXPECT_EQ(row.Size().y, 260);

    player.Back();
    player.Choose("btn_market");
    EXPECT_EQ(row.Size().y, 160);
}

TEST(ClassicMarketTest, AnUpgradeIsOfferedAfterABoughtOrAFreeOne) {
    ClassicPlayer player({.screen = kPortraitScreen});
    // Tile 1 follows a free upgrade and tile 3 a bought one, so those two are on offer. Tiles 0, 6
    // and 8 cost nothing and have no buy button, 4 and 5 follow ones not bought, 7 needs 3
    // potions, and 9 follows a free one that is itself locked by potions.
    SetTable("market_upgrades",
             "Id,Name,Price,PotionRequire,Desc\n"
             "0,a,0,0,x\n1,b,10,0,x\n2,c,10,0,x\n3,d,10,0,x\n"
             "4,e,10,0,x\n5,f,10,0,x\n6,g,0,0,x\n7,h,10,3,x\n"
             "8,i,0,3,x\n9,j,10,0,x\n");
    player.ReachMenu([](UserData& profile) { profile.boughtSkillUpgrades()[2] = true; });
    OpenMarket(player, "tab_upgrades");
    std::vector<int> offered;
    for (int idx = 0; idx < 10; ++idx) {
        // Four tiles to a row, so index 7 is row 1, tile 3.
        player.Tap(fmt::format("Upgrades/row_{}/tile_{}", idx / 4, idx % 4));
        if (player.IsVisible("UpgradeDetail/btn_buy")) offered.push_back(idx);
        // Alternates the close button and the back key, so that both ways out are covered.
        idx % 2 == 0 ? player.Tap("UpgradeDetail/btn_close") : player.Back();
    }
    EXPECT_THAT(offered, ElementsAre(1, 3));
    EXPECT_EQ(player.TextOf("row_1/tile_1/Requirement"), "LockByPrev");
    EXPECT_EQ(player.TextOf("row_1/tile_3/Requirement"), "3");
    // Ten upgrades end at row 2, tile 1, and the rest of that row stays blank.
    EXPECT_FALSE(player.IsVisible("row_2/tile_2"));
}

// The shipped tables have neither a zone that needs potions nor a free gold pack.
TEST(ClassicMarketTest, LockedBackgroundsAreListedAndAFreePackGivesNothing) {
    ClassicPlayer player({.screen = kPortraitScreen});
    // With 2 potions Quay is just unlocked and Moor, at 5, is not. Town needs none and is left out
    // of the list, so row 0 is Quay.
    SetTable("zones", "Id,Name,PotionRequire\na,Town,0\nb,Quay,2\nc,Moor,5\n");
    // The empty Name makes the row fall back on GainText with its placeholder filled in.
    SetTable("market_coins",
             "Id,ItemType,PayValue,GainValue,Name,GainText,Desc\na,Custom,0,90,,[GainValue] gold,d\n");
    player.ReachMenu([](UserData& profile) { profile.commonData().potion = 2; });
    OpenMarket(player, "tab_backgrounds");
    EXPECT_EQ(player.TextOf("Backgrounds/row_0/Description"), "Background: Quay");
    EXPECT_FALSE(player.IsVisible("Backgrounds/row_0/Price"));
    EXPECT_EQ(player.TextOf("Backgrounds/row_1/Price"), "Require Potion 5");
    ScratchCard::CollectLotte({.PrizeType = LottePrizeType::Background});
    // The prize goes to index 2, Moor, the one zone that the potions have not opened.
    EXPECT_EQ(GameData().commonData().lotterUnlockedBackground, 2);

    const int gold = GameData().gold();
    player.Choose("tab_gold");
    EXPECT_EQ(player.TextOf("GoldPacks/row_0/Name"), "90 gold");
    EXPECT_EQ(player.TextOf("GoldPacks/row_0/Price"), "Free");
    player.ChooseInRow("GoldPacks/row_0", "btn_buy");
    EXPECT_EQ(GameData().gold(), gold);
}

TEST(ClassicMarketTest, AThirdBirdWaitsForAFreeSlot) {
    ClassicPlayer player({.screen = kPortraitScreen});
    player.ReachMenu([](UserData& profile) {
        std::ranges::copy(std::array{1, 1, 1}, profile.ownedEggs().begin());
        profile.SetEquipedBird0(1);
        profile.SetEquipedBird1(2);
    });
    const auto equipped = [] { return std::pair(GameData().equipedBird0(), GameData().equipedBird1()); };
    OpenMarket(player, "tab_birds");
    // Both slots are taken, so equipping a third bird changes nothing and pushes no bird out.
    player.ChooseInRow("Birds/row_0", "btn_equip");
    EXPECT_EQ(equipped(), std::pair(1, 2));
    player.ChooseInRow("Birds/row_2", "btn_unequip");
    EXPECT_EQ(equipped(), std::pair(1, kNoBird));
    // The row is still open from the step before, so its button is chosen directly.
    player.Choose("Birds/row_2/btn_equip");
    EXPECT_EQ(equipped(), std::pair(1, 2));
}

TEST(ClassicMarketTest, WhatTheProfileHasNoRoomForIsRefusedFreeOfCharge) {
    ClassicPlayer player;
    std::string upgrades = "Id,Name,Price,PotionRequire,Desc\n";
    // Prices repeat 0, 1, 2, 3. Upgrade 129 costs 1 and follows the free 128, so by price and
    // order it would be on offer, and what withholds it is its index in the profile.
    for (int idx = 0; idx < 130; ++idx) upgrades += fmt::format("{},u,{},0,x\n", idx, idx % 4);
    SetTable("market_upgrades", upgrades);
    // Without an ordinary bird no egg can hatch for a new player, and with no kind above Super two
    // of these have nothing to fuse into.
    SetTable("birds", "Id,Name,Kind,Tip,LevelDesc\n0,a,Super,t,d\n1,b,Super,t,d\n");
    SetTable("lottes", "Id,PrizeType,Name,Ratio,Slot\n");
    player.ReachMenu([](UserData& profile) {
        profile.SetGold(5000);
        profile.SetGem(100);
    });
    // A reference to the live data, so the checks at the end see every charge made in between.
    const CommonData& saved = GameData().commonData();
    MainMenu& menu = *MainMenu::Instance();
    // One slot below the range and one beyond it. Both buying and winning must leave the stock and
    // the balance alone.
    for (const int slot : {-1, 32}) {
        menu.OnBuyConsumeObject({.Price = 1, .Slot = slot}, 1);
        EXPECT_FALSE(menu.OnBuySkipMission({.Price = 1, .Slot = slot}));
        ScratchCard::CollectLotte({.PrizeType = LottePrizeType::Consume, .Slot = slot});
    }
    // The prize table has a header and no rows, so a ticket must be refused before its price is
    // taken.
    menu.OnBuyLotteryTicket(nullptr, {});
    EXPECT_FALSE(menu.OnBuyEgg());

    GameData().ownedEggs()[0] = GameData().ownedEggs()[1] = 3;
    OpenMarket(player, "tab_birds");
    for (const char* step :
         {"btn_fusion", "bird_0", "bird_1", "btn_confirm", "Fusion/btn_close", "tab_upgrades"})
        player.Choose(step);
    EXPECT_EQ(saved.ownedEggs[0], 3);
    player.ScrollTo("Upgrades/row_32");
    // Row 32, tile 1 is 32 * 4 + 1 = 129.
    player.Tap("Upgrades/row_32/tile_1");
    EXPECT_FALSE(player.IsVisible("UpgradeDetail/btn_buy"));
    EXPECT_EQ(saved.gold, 5000);
    EXPECT_EQ(saved.gem, 100);
}

TEST(ClassicMarketTest, OutsideTheMenuItShowsButSellsNothing) {
    ClassicPlayer player;
    player.Frames();
    // A scene with a market and no main menu, which is the object that carries out the purchases.
    Resources::Current().AddScene("Bench", [](GameObject& scene) {
        UIHelper::New<MarketScreen>(&kit::InterfaceCanvas(scene).GetTransform())->Show();
    });
    Scenes::Load("Bench");
    player.WaitForScene("Bench");
    player.ChooseInRow("Objects/row_1", "btn_buy");
    // 500 is what a new profile starts with.
    EXPECT_EQ(GameData().gold(), 500);
}

// Builds birds that differ in kind alone, so that an index in the list is all a test needs to tell
// them apart.
std::vector<BirdInfo> Flock(std::initializer_list<int> kinds) {
    std::vector<BirdInfo> birds;
    for (const int kind : kinds) birds.push_back({.Kind = static_cast<BirdKind>(kind)});
    return birds;
}

TEST(BirdRulesTest, AnEggHoldsNoBetterKindThanTheBestOwned) {
    HeadlessPlayer player;
    const std::vector<BirdInfo> birds = Flock({0, 1, 2, 3, 4});
    // Counts hatchings for each bird and rounds to thousands, which hides chance: a bird expected
    // 2000 times varies by about 45. A bird that never hatches has no entry, so five birds giving
    // four numbers means that one cannot come from an egg.
    const auto hatchings = [&](int bestOwned) {
        std::map<int, int> counts;
        for (int egg = 0; egg < 109'000; ++egg) ++counts[DrawEggBird(birds, bestOwned).value()];
        std::vector<long> thousands;
        for (const auto& count : counts) thousands.push_back(std::lround(count.second / 1000.0));
        return thousands;
    };
    EXPECT_THAT(hatchings(kNoBird), ElementsAre(109));
    EXPECT_THAT(hatchings(1), ElementsAre(103, 6));
    EXPECT_THAT(hatchings(4), ElementsAre(100, 5, 2, 2));
}

TEST(BirdRulesTest, FusionNeedsTwoOfAKindWithThreeEggsEach) {
    const std::vector<BirdInfo> birds = Flock({0, 0, 0, 0, 1, 1, 1, 2, 2, 4, 4});
    const std::vector<int> eggs{2, 3, 0, 7, 3, 2, 0, 3, 3, 9, 9};
    // Bird 4 has its three eggs but no partner with as many. Birds 9 and 10 have plenty and are of
    // the highest kind, so they are left out. Birds 1, 3, 7 and 8 remain.
    EXPECT_THAT(FusionCandidates(birds, eggs, kNoBird), ElementsAre(1, 3, 7, 8));
    // With bird 3 already picked, the partner must share its kind and must not be bird 3 itself.
    EXPECT_THAT(FusionCandidates(birds, eggs, 3), ElementsAre(1));
    // The result is of the next kind up: two of kind 0 give one of kind 1, and two of kind 1 give
    // one of kind 2.
    EXPECT_EQ(FusionResult(birds, 1, 3), 5);
    EXPECT_EQ(FusionResult(birds, 5, 6), 8);
}

TEST(BrainCollectionTest, EachFullGridIsACardAndTheRestIsBanked) {
    const struct {
        int bank, run, cards, left;
    } cases[]{{40, 0, 0, 40}, {0, 12, 0, 12}, {99, 1, 1, 0}, {100, 0, 1, 0}, {100, 7, 1, 7}, {0, 250, 2, 50}};
    for (const auto& [bank, run, cards, left] : cases) {
        SCOPED_TRACE(fmt::format("bank {}, run {}", bank, run));
        ClassicPlayer player;
        player.ReachMenu([&](UserData& profile) {
            profile.SetBrain(bank);
            // Plants a finished run, which the menu then banks as if it had just been played.
            LastRun() = {.HaveData = true, .BrainCollected = run};
        });
        player.Back();
        player.Seconds(0.5f);
        for (int card = 0; card < cards; ++card) {
            player.Back();  // neither screen can be left before its time
            RubAndClose(player);
        }
        CloseBankOnceDone(player);
        EXPECT_EQ(GameData().brain(), left);
        EXPECT_TRUE(player.CanTap("btn_play"));
    }
}

TEST(ScratchCardTest, OnlyTheMiddleCountsAndEachAreaPaysOnce) {
    ClassicPlayer player;
    SetOnlyPrize("Consume,Extra Time,1,2");
    player.ReachMenu([](UserData& profile) { profile.SetGold(2000); });
    int closed = 0;
    MainMenu::Instance()->OnBuyLotteryTicket(nullptr, [&] { ++closed; });
    player.Seconds(0.4f);
    const int& won = GameData().consumeObjects()[2];

    const Vector2 middle = player.CenterOf("LeftArea");
    // Long strokes through the upper and lower parts of the area. However much they uncover, they
    // must not count as scratching it.
    for (const float y : {-55.f, -40.f, 40.f, 55.f})
        player.Drag(middle + Vector2(-98, y), middle + Vector2(98, y));
    EXPECT_EQ(won, 0);
    player.Rub("LeftArea");
    // Rubbing a finished area again must not pay again.
    player.Rub("LeftArea");
    EXPECT_EQ(won, 1);
    EXPECT_FALSE(player.IsVisible("ScratchCard/btn_ok"));

    player.Rub("RightArea");
    // Buys the next card from within this one. The 2000 gold cover exactly two tickets, and the
    // callback must wait until the last card is closed.
    player.Choose("ScratchCard/btn_buy");
    EXPECT_EQ(GameData().gold(), 0);
    EXPECT_EQ(closed, 0);
    RubAndClose(player);
    // Two cards with two halves each, one piece for each half.
    EXPECT_EQ(won, 4);
    EXPECT_EQ(closed, 1);
}

TEST(ScratchCardTest, TheFirstWeightedRowTakesOneChanceFromTheLast) {
    HeadlessPlayer player;
    // Ratios 0, 1, 1 suggest an even draw between b and c, yet index 1 is expected in all fifty:
    // the first row with any weight also gets the last row's single chance.
    SetTable("lottes", "Id,PrizeType,Name,Ratio,Slot\na,Over,a,0,0\nb,Over,b,1,0\nc,Over,c,1,0\n");
    for (int draw = 0; draw < 50; ++draw) ASSERT_EQ(ScratchCard::RandomPrize(), 1);
}

TEST(MapPopupTest, LaysItsRibbonAndMarkersAlongTheCorners) {
    HeadlessPlayer player;
    GameObject& popup =
        kit::InterfaceCanvas(GameObject::Create("Scene")).AddChild("Popup", [](GameObject& object) {
            // Two corners make one straight stretch, which keeps the numbers below easy to check.
            MapPopup::BuildThrough(object, std::array{Vector2(0, 0), Vector2(0, 100)});
        });
    player.Frames();
    const Mesh& ribbon = popup.GetComponentInChildren<MeshRenderer>()->GetMesh();
    EXPECT_EQ(ribbon.vertices.size(), 40u);
    EXPECT_EQ(ribbon.colors.size(), 40u);
    // Vertices come in pairs across the path, so 40 of them are 20 cross-sections. Each quad is
    // two triangles that share an edge, and the last quad joins pairs 36, 37 and 38, 39.
    EXPECT_THAT(std::vector(ribbon.triangles.end() - 6, ribbon.triangles.end()),
                ElementsAre(36, 37, 38, 38, 37, 39));
    // The path starts at x = 0, so the first vertex lies 10 to its side.
    EXPECT_EQ(ribbon.vertices.front(), Vector2(10, 0));
    EXPECT_EQ(popup.FindDescendant("Locations")->GetTransform().Size().y, 200);
    EXPECT_NEAR(popup.FindDescendant("lv_99")->GetTransform().LocalPosition().y, 100, 0.01);

    const std::vector<Vector2> zigzag = MapPopup::GenerateMenuMap(30);
    // Thirty levels give 2 * 30 - 1 points. The odd count also keeps i + 1 inside the list in the
    // loop below.
    ASSERT_EQ(zigzag.size(), 59u);
    // Odd points are the sideways steps, which must really move and stay within 200 of the middle.
    // Each even point then lies 100 straight above.
    for (std::size_t i = 1; i < zigzag.size(); i += 2) {
        EXPECT_LE(std::abs(zigzag[i].x), 200);
        EXPECT_NE(zigzag[i].x, zigzag[i - 1].x);
        EXPECT_EQ(zigzag[i + 1], zigzag[i] + Vector2(0, 100));
    }
}

}  // namespace
}  // namespace gravelark
