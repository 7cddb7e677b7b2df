// Journeys through the shop, the coin boosts and the quest screen, by taps in the real game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <set>

#include "data/config/data_config_mrg.h"
#include "data/game_defines.h"
#include "data/profile/local_player_profile.h"
#include "data/quests/quest_mgr.h"
#include "data/statistics/local_statistics_tracker.h"
#include "frontend/shop/boost_control.h"
#include "frontend/shop/hat_shop.h"
#include "frontend/shop/mission_screen.h"
#include "frontend/shop/upgrade_shop.h"
#include "platform/scene/resources.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/storage/preference_store.h"
#include "run/core/run.h"
#include "run/objects/diamond_object.h"
#include "run/world/base_player_object.h"
#include "support/game/app_player.h"
#include "support/videos.h"

namespace gravelark {
namespace {

using nlohmann::json;
using testing::ElementsAre;

constexpr int kShoppingQuestGroup = 3;  // its last quest is to buy something

// A save holds a hat's flags at the hat's place in the catalogue. These hats have been sold, so they keep
// their places, and every new hat comes after them.
constexpr auto kSavedHats = std::to_array<std::string_view>(
    {"cap",           "beanie",     "traffic_cone", "bucket",        "party_hat",     "hard_hat",
     "bowler",        "straw_hat",  "fez",          "beret",         "chef_hat",      "sailor_cap",
     "flower_pot",    "saucepan",   "cowboy_hat",   "propeller_cap", "top_hat",       "pirate_hat",
     "viking_helmet", "wizard_hat", "witch_hat",    "knight_helm",   "jester_cap",    "pharaoh",
     "unicorn_horn",  "crown",      "bunny_ears",   "cat_ears",      "headphones",    "rubber_duck",
     "ice_cream",     "sombrero",   "shark_fin",    "birthday_cake", "graduate_cap",  "toadstool",
     "antennae",      "pumpkin",    "fire_helmet",  "imp_horns",     "laurel_wreath", "halo"});

// The fixture is itself the player, so tests call taps and checks directly. Its helpers settle the
// screen after acting, because a tap during a transition could miss its widget. A test calls Begin
// first, or ReachMenu with a profile of its own.
struct Shop : testing::Test, AppPlayer {
    void Begin(int gold, int gems = 0) {
        ReachMenu([=](UserData& data) {
            data.SetGold(gold);
            data.SetGem(gems);
        });
        Settle();
    }

    // Taps the widgets in the given order and lets the screen come to rest after each, so a later
    // one may sit on a view that an earlier one opened.
    void Choose(std::initializer_list<std::string_view> widgets) {
        for (const std::string_view widget : widgets) {
            Tap(widget);
            Settle();
        }
    }

    void Watch(std::string_view button) {
        Tap(button);
        WatchVideo(*this);
        Settle();
    }

    // Pays for the skip.
    void Skip(int slot) { Choose({fmt::format("Quest {}/btn_skip", slot), "btnYes"}); }

    // Twice on the same spot, as a hasty thumb would.
    void TapTwice(std::string_view widget) {
        // The place is taken once, before the first tap, because that tap may hide or cover the
        // widget. The second then hits whatever lies there.
        const Vector2 at = CenterOf(widget);
        TapAt(at);
        TapAt(at);
        Settle();
    }

    void PressBack() {
        Back();
        Settle();
    }

    // Starts the game again on the same save. From the second launch on the daily gift opens over
    // the menu by itself, so it is awaited and closed here; otherwise it would cover the widgets
    // that the test taps next.
    void ComeBack() {
        Relaunch();
        ReachMenu();
        ASSERT_TRUE(Until([] { return IsViewVisible("Daily_gift"); }, 2));
        PressBack();
    }

    // Puts the quests of a group into the slots in the order of the table, from the first slot on.
    // The group must have no more quests than there are slots.
    static void Deal(int group) {
        auto slot = GameData().activeQuests().begin();
        for (const QuestInfo& row : MissionScreen::GroupQuestByID(group))
            *slot++ = QuestMgr::GenerateDetailQuest(row, 0);
    }

    static const statistics::ShopData& Spent() {
        return LocalStatisticsTracker::Instance()->trackingData().shopData;
    }

    // The list gives its few cells to the items in view, so an item can be found by name only
    // after scrolling to it and letting a frame pass.
    void ScrollTo(std::string_view list, int item) {
        FindVisible(list)->GetComponent<RecyclingView>()->ScrollTo(item);
        Frames();
    }

    std::string HatInARun() {
        StartRun();
        return Game().GetHeadZombie()->WearingHatId();
    }

    // Expects the shop to be open with exactly one hat owned and worn. It leaves the shop, checks
    // the leading zombie in a run, relaunches out of that run and checks again, so the hat must
    // have been saved.
    void ExpectWornNowAndAfterARelaunch(const std::string& hat) {
        EXPECT_TRUE(SeesText("Your Hat: 1"));
        EXPECT_TRUE(SeesText("Equipped Hat: 1"));
        Choose({"btn_back"});
        EXPECT_EQ(HatInARun(), hat);
        ComeBack();
        EXPECT_EQ(HatInARun(), hat);
    }
};

TEST_F(Shop, TheCatalogueKeepsToTheOrderOfTheSaveAndHasItsPictures) {
    Begin(0);
    std::set<std::string> ids;
    for (const CatalogueGroup& group : Catalogue().groups()) {
        for (const CatalogueItem& item : group.items) {
            // An id must be unique over the whole catalogue, not just within its group.
            EXPECT_TRUE(ids.insert(item.id).second) << item.id;
            EXPECT_TRUE(LoadSprite(item.icon)) << item.icon;
        }
    }

    const std::vector<CatalogueItem>& hats = Catalogue().ItemsOf(kHatShop);
    ASSERT_GE(hats.size(), kSavedHats.size());
    // The flags of a save have MAX_HAT places, so a longer list would have hats without one.
    EXPECT_LE(hats.size(), GameDefines::MAX_HAT);
    for (std::size_t i = 0; i < kSavedHats.size(); ++i)
        EXPECT_EQ(hats[i].id, kSavedHats[i]) << "a new hat is appended, or the saves give its place to it";

    SkeletonAnimation zombie("rigs/zombie");
    for (const CatalogueItem& hat : hats) {
        // A negative amount means that the hat is not sold in that currency. Zero counts as
        // offered, and each hat is sold in exactly one way.
        const auto offered = [](const VirtualPrice& price) { return price.amount >= 0; };
        EXPECT_EQ(std::ranges::count_if(hat.virtualPrices, offered), 1) << hat.id;
        EXPECT_TRUE(zombie.GetAttachment("Hat_12", hat.id)) << hat.id;
        // For this currency the amount is not a sum but the number of the quest group that wins
        // the hat. Such a group has to fill all the slots.
        const int group = hat.Price(Currency::Mission);
        EXPECT_TRUE(group < 0 || MissionScreen::GroupQuestByID(group).size() == kQuestSlots) << hat.id;
    }

    // Themes and zones are matched by position, so both lists need the same length and order.
    const auto& themes = Catalogue().ItemsOf(kThemeShop);
    ASSERT_EQ(themes.size(), DataConfigMrg::Instance()->zoneParams().size());
    for (std::size_t i = 0; i < themes.size(); ++i)
        EXPECT_EQ(themes[i].title, DataConfigMrg::Instance()->zoneParams()[i].Name);

    // Both menus sell the same upgrades, and must say the same of them.
    const auto& upgrades = Catalogue().ItemsOf(kUpgradeShop);
    ASSERT_EQ(upgrades.size(), kFormCount * kUpgradesPerForm);
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        EXPECT_EQ(upgrades[i].title, DataConfigMrg::Instance()->marketUpgradeInfos()[i].Name);
        EXPECT_EQ(upgrades[i].description, DataConfigMrg::Instance()->marketUpgradeInfos()[i].Desc);
    }
}

TEST_F(Shop, AnAppendedHatIsSoldAndMovesNoSavedOne) {
    // Added as docs/interface.md says, after the last hat; it borrows the cap's picture.
    json catalogue = json::parse(Resources::Current().LoadText("config/catalogue.json").value());
    // The two differ because the gold tab lists only the hats with a price in coins. With 42 hats,
    // 18 of them for coins, the new hat would take place 42 in the save and cell 18 in the tab.
    std::size_t place = 0;  // in the save
    int cell = 0;           // in the gold tab
    for (json& group : catalogue["groups"]) {
        if (group["name"] != kHatShop) continue;
        json& hats = group["items"];
        place = hats.size();
        // Counted before the new hat is added, so the count is the index of its cell.
        cell = static_cast<int>(
            std::ranges::count_if(hats, [](const json& hat) { return hat["prices"].contains("coins"); }));
        hats.push_back({{"id", "spare_cap"},
                        {"title", "Spare Cap"},
                        {"icon", "sprites/ui/hats/cap"},
                        {"prices", {{"coins", 90}}}});
    }
    // Has to happen before Begin, so that the launch reads the changed catalogue.
    Resources::Current().OverrideText("config/catalogue.json", catalogue.dump());
    // A save made before it: the dearest hat of each way owned, two of them worn.
    std::vector<bool> owned(GameDefines::MAX_HAT), equipped(GameDefines::MAX_HAT);
    // Places in kSavedHats: 17 is the pirate hat, 25 the crown, 33 the birthday cake and 41 the
    // halo.
    for (const int hat : {17, 25, 33, 41}) owned[hat] = true;
    equipped[17] = equipped[33] = true;
    Preferences().SetString("commonData",
                            json{{"version", 2}, {"ownedHats", owned}, {"equippedHats", equipped}}.dump());
    Begin(100);
    EXPECT_THAT(Game().EquippedHatIdx(), ElementsAre("pirate_hat", "birthday_cake"));

    Choose({"btn_shop"});
    ScrollTo("gold_hats", 17);
    EXPECT_TRUE(IsVisible("Item 17/btn_unequip"));
    ScrollTo("gold_hats", cell);
    const std::string item = "Item " + std::to_string(cell);
    EXPECT_EQ(TextOf(item + "/lblName"), "Spare Cap");
    Choose({item + "/btn_unlock_coins", "btnYes"});
    EXPECT_TRUE(IsVisible(item + "/btn_unequip"));
    // Brings the list of worn hats up to date after the purchase. It follows the places in the
    // catalogue, so the new hat comes last.
    Game().UpdateEquippedHats();
    EXPECT_THAT(Game().EquippedHatIdx(), ElementsAre("pirate_hat", "birthday_cake", "spare_cap"));

    // Gives the delayed save time to be written; loading then replaces the profile in memory, so
    // the checks below see what was stored.
    Seconds(2);
    LocalPlayerProfile::Instance()->LoadProfile();
    // Nothing but the place of the new hat may have changed against the save made before it.
    owned[place] = equipped[place] = true;
    EXPECT_EQ(GameData().ownedHats(), owned);
    EXPECT_EQ(GameData().equippedHats(), equipped);
}

TEST_F(Shop, EveryUpgradeOnSaleCanBeReachedThroughItsPrerequisites) {
    Begin(1'000'000, 1000);
    Choose({"btn_shop", "tab_upgrades"});
    constexpr int kOnSale = 9 * kUpgradesPerForm;
    auto& grid = *FindVisible("upgrades")->GetComponent<UIUpgradeShopScrollViewAdapter>();
    ASSERT_EQ(grid.Data.Count(), kOnSale);
    int bought = 0;
    // Goes over the list until a whole pass buys nothing, since a prerequisite may stand later in
    // the list than what needs it. Starting at -1 lets the first pass run. An upgrade that can't
    // be reached would leave the count below kOnSale.
    for (int before = -1; bought != before;) {
        before = bought;
        for (int i = 0; i < kOnSale; ++i) bought += grid.Data[i].BuyUpgrade();
    }
    EXPECT_EQ(bought, kOnSale);
}

TEST_F(Shop, AGoldHatCostsExactlyItsPrice) {
    // One coin short of the price of 1,000, to test the limit from both sides.
    Begin(999);
    // The last quest of this group is to buy something, so the purchase below should finish slot
    // 2.
    Deal(kShoppingQuestGroup);
    Choose({"btn_shop"});
    ScrollTo("gold_hats", 12);
    EXPECT_EQ(TextOf("Item 12/btn_unlock_coins"), "1,000");
    Choose({"Item 12/btn_unlock_coins"});
    // Too little gold brings up the offer of a video instead of the question, and nothing is
    // taken.
    EXPECT_TRUE(IsViewVisible("Trigger_ADS"));
    EXPECT_EQ(GameData().gold(), 999);
    PressBack();

    GameData().AddGold(1);
    Choose({"Item 12/btn_unlock_coins", "btnNo"});
    EXPECT_EQ(GameData().gold(), 1000);
    Choose({"Item 12/btn_unlock_coins"});
    EXPECT_TRUE(SeesText("Do you want to buy this hat with 1,000 coins?"));
    // The grid gives its cells to other hats when it turns.
    Turn();
    // The answer must buy the hat that was asked about, even though its cell may show another one
    // since the turn.
    Choose({"btnYes"});
    EXPECT_EQ(GameData().gold(), 0);
    EXPECT_EQ(Spent().amountConsumeGold, 1000);
    EXPECT_TRUE(GameData().activeQuests()[2]->IsDone());

    ScrollTo("gold_hats", 12);
    Choose({"Item 12/btn_unlock_coins"});
    EXPECT_FALSE(IsViewVisible("Trigger_ADS")) << "an owned hat is not sold again";
    // The counter runs down to the new amount instead of jumping, so it gets a second to arrive.
    EXPECT_TRUE(Until([&] { return TextOf("Shop/money_gold") == "0"; }, 1));
    ExpectWornNowAndAfterARelaunch("flower_pot");
}

TEST_F(Shop, AGemHatCostsExactlyItsPrice) {
    // One gem short of the price of 8. The gold is there to show that it isn't touched.
    Begin(5000, 7);
    Choose({"btn_shop", "tab_gem", "Item 0/btn_unlock_token"});
    EXPECT_TRUE(IsViewVisible("Trigger_Token"));
    GameData().AddGem(1);
    // Closes the notice about missing gems first, then asks again with exactly 8.
    Choose({"btn_ok", "Item 0/btn_unlock_token"});
    EXPECT_TRUE(SeesText("Do you want to buy this hat with 8 tokens?"));
    Choose({"btnYes"});
    EXPECT_EQ(GameData().gem(), 0);
    EXPECT_EQ(GameData().gold(), 5000);
    ExpectWornNowAndAfterARelaunch("viking_helmet");
}

TEST_F(Shop, AVideoHatCountsOnlyVideosThatWereWatched) {
    Begin(0);
    Choose({"btn_shop", "tab_video", "Item 0/btn_unlock_ads"});
    SkipVideo(*this);
    // The label counts the videos still to watch: it stays at 2 after the skipped one, falls to 1
    // after a watched one and keeps that over a relaunch.
    EXPECT_EQ(TextOf("Item 0/countAds"), "2");
    Watch("Item 0/btn_unlock_ads");

    ComeBack();
    Choose({"btn_shop", "tab_video"});
    EXPECT_EQ(TextOf("Item 0/countAds"), "1");
    Watch("Item 0/btn_unlock_ads");
    // Unlike a bought hat, one won by videos isn't put on at once, so the test equips it itself.
    EXPECT_TRUE(SeesText("Equipped Hat: 0"));
    Choose({"Item 0/btn_equip"});
    ExpectWornNowAndAfterARelaunch("bunny_ears");
}

TEST_F(Shop, AQuestHatIsWonWithItsGroupAndOutlastsIt) {
    // Enough for the three skips that finish the group.
    Begin(3 * kQuestSkipGold);
    Deal(2);
    Choose({"btn_quests"});
    Skip(0);
    Skip(2);
    // Two of three quests are done, and 66.7 is rounded up. The group isn't complete, so its hat
    // is still locked.
    EXPECT_TRUE(SeesText("Progress 67%"));
    EXPECT_FALSE(IsViewVisible("QuestComplete_popup"));
    Choose({"btn_close", "btn_shop", "tab_quest"});
    EXPECT_TRUE(IsVisible("Item 1/lockMission"));

    Choose({"btn_back", "btn_quests"});
    Skip(1);
    // Deals the next group into the slots. Progress starts again at 0%, but the hat won with the
    // finished group must stay.
    Choose({"btn_new_quests"});
    EXPECT_TRUE(SeesText("Progress 0%"));
    EXPECT_EQ(MissionScreen::CountQuestMax(), 3);
    PressBack();
    Choose({"btn_shop", "Item 1/btn_equip"});
    // The hat of another group is still locked, so finishing one group doesn't open them all.
    EXPECT_TRUE(IsVisible("Item 0/lockMission"));
    ExpectWornNowAndAfterARelaunch("toadstool");
}

TEST_F(Shop, TakingAHatOffIsSavedByItself) {
    Begin(200);
    Choose({"btn_shop", "Item 0/btn_unlock_coins", "btnYes"});
    // Lets the save of the purchase go out first. The save checked below must then come from
    // taking the hat off, not from a purchase still waiting to be written.
    Seconds(3);
    Choose({"Item 0/btn_unequip"});
    EXPECT_TRUE(SeesText("Equipped Hat: 0"));
    // The figure in the shop goes on wearing the hat, though the player's zombies no longer do.
    EXPECT_EQ(FindObjectOfType<UIZombieHatAvatar>()->WearingHatId(), "cap");
    Seconds(2);
    LocalPlayerProfile::Instance()->LoadProfile();
    EXPECT_TRUE(GameData().ownedHats()[0]);
    EXPECT_FALSE(GameData().equippedHats()[0]);
}

TEST_F(Shop, ThePreviewKeepsTheTriedHatOnEveryZombie) {
    Begin(0);
    // A tap on the picture tries a hat on without buying it. The second one, the witch hat,
    // replaces the first.
    Choose({"btn_shop", "Item 1/icon", "tab_gem", "Item 2/icon"});
    EXPECT_TRUE(IsVisible("Item 2/select"));
    auto& preview = *FindObjectOfType<UIZombieHatAvatar>();
    auto& figure = *preview.GetObject().GetComponent<SkeletonAnimation>();
    Choose({"tab_gold"});
    // The mark belongs to the hat being tried, which isn't on this tab, so none may appear on a
    // cell that has been given to another hat.
    EXPECT_FALSE(IsVisible("select"));

    std::set<int> skins;
    for (int tap = 0; tap < 80; ++tap) {
        Tap("btn_preview");
        skins.insert(preview.ZombieId());
        // Each skin has a hat slot of its own, named after the skin, so the slot is looked up anew
        // after every change of zombie.
        const SkeletonSlot slot = figure.FindSlot("Hat_" + std::string(figure.Skin()));
        // The slot must hold the witch hat made for this very skin and show it at full strength.
        // Comparing with the slot's own attachment catches a hat left over from another zombie.
        ASSERT_TRUE(slot.Attachment() && slot.Attachment() == slot.FindAttachment("witch_hat") &&
                    slot.Alpha() == 1);
    }
    // The ids run from 1 to 12 without 6, and 80 taps leave room for all eleven to turn up.
    EXPECT_THAT(skins, ElementsAre(1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12));
}

TEST_F(Shop, ADragOverABuyButtonScrollsAndBuysNothing) {
    Begin(5000);
    Choose({"btn_shop"});
    const ScrollView& scroll = *FindVisible("gold_hats")->GetComponent<ScrollView>();
    const Vector2 button = CenterOf("Item 1/btn_unlock_coins");
    // Each drag begins on the same spot, where a button lies at first, so a press taken for a tap
    // would open a question.
    for (int swipe = 0; swipe < 3; ++swipe) Drag(button, button + Vector2{0, 150}, 0.2f);
    ASSERT_TRUE(Until([&] { return !scroll.IsMoving(); }));
    // The pirate hat is item 17, the last of the 18, so seeing it shows that the drags did scroll.
    EXPECT_TRUE(SeesText("Pirate Hat"));
    EXPECT_FALSE(IsViewVisible("PopUp"));
    EXPECT_LE(scroll.Content().GetObject().Children().size(), 12u) << "18 hats share the cells";
}

TEST_F(Shop, TheWheelScrollsTheHatsUnderThePointerOnly) {
    Begin(5000);
    Choose({"btn_shop"});
    const ScrollView& scroll = *FindVisible("gold_hats")->GetComponent<ScrollView>();
    // The list needs room for more than the 3 notches measured below, or its end would cut them
    // short.
    ASSERT_GT(scroll.MaxOffset(), 4 * ScrollView::kWheelNotch);
    Wheel(CenterOf("Tip"), {0, -15});
    EXPECT_EQ(scroll.Offset(), 0) << "the words beside the zombie do not scroll";

    const Vector2 hats = CenterOf("gold_hats");
    Wheel(hats, {0, -1});
    Wheel(hats, {0, -2});
    // Turns that come one after the other add up: 1 and 2 notches make 3.
    EXPECT_FLOAT_EQ(scroll.Offset(), 3 * ScrollView::kWheelNotch);
    Wheel(hats, {0, -15});
    // A large turn stops exactly at the end of the list, and the one back stops at 0.
    EXPECT_EQ(scroll.Offset(), scroll.MaxOffset());
    Wheel(hats, {0, 15});
    EXPECT_EQ(scroll.Offset(), 0);
    EXPECT_FALSE(IsViewVisible("PopUp")) << "the wheel presses no hat";
}

TEST_F(Shop, ABoughtThemeCanBeSelectedAndJoinsTheRuns) {
    // One gem short of the price of 15.
    Begin(0, 14);
    // Selecting a theme that isn't owned has no effect, and theme 0 remains.
    Choose({"btn_shop", "tab_themes", "Item 3/SelectBtn"});
    EXPECT_EQ(GameData().indexCurrentThemeSelect(), 0);
    Choose({"Item 3/btn_buy"});
    EXPECT_TRUE(IsViewVisible("Trigger_Token"));
    EXPECT_EQ(GameData().gem(), 14);
    PressBack();

    GameData().AddGem(1);
    // A theme is paid for at once, without a question, and buying it doesn't select it yet.
    Choose({"Item 3/btn_buy"});
    EXPECT_EQ(GameData().gem(), 0);
    EXPECT_EQ(Spent().amountConsumeToken, 15);
    EXPECT_TRUE(IsVisible("Item 0/select"));
    Choose({"Item 3/SelectBtn"});
    Seconds(1);
    EXPECT_TRUE(IsVisible("Item 3/select"));
    EXPECT_FALSE(IsVisible("Item 0/select"));

    Choose({"btn_back"});
    // The first round runs on the purchase itself, the second on what was saved before the
    // relaunch.
    for (int launch = 0; launch < 2; ++launch) {
        StartRun();
        EXPECT_EQ(Game().run().themes.background(), 3) << launch;
        EXPECT_THAT(Game().run().itinerary.activeMaps, testing::Contains(3)) << launch;
        ComeBack();
    }
}

TEST_F(Shop, UpgradesAreBoughtInOrderAndChangeTheRun) {
    // One coin short of the first upgrade, which costs 300.
    Begin(299);
    Choose({"btn_shop", "tab_upgrades", "Item 1"});
    EXPECT_TRUE(IsVisible("titlePreUpgrade"));
    // Item 1 still lacks its prerequisite, so pressing there doesn't even bring up the notice
    // about missing coins.
    TapAt(CenterOf("btn_upgrade"));
    EXPECT_FALSE(IsViewVisible("Trigger_ADS"));

    Choose({"Item 0", "btn_upgrade"});
    EXPECT_EQ(GameData().gold(), 299);
    Choose({"Trigger_ADS/btn_close"});
    GameData().AddGold(1);
    Choose({"btn_upgrade"});
    EXPECT_EQ(GameData().gold(), 0);
    EXPECT_EQ(Spent().amountConsumeGold, 300);
    EXPECT_EQ(Spent().numberOfBoughtUpgarade, 1);
    EXPECT_FALSE(IsViewVisible("Shop_panel_info"));

    // Exactly the 1,800 coins for the four purchases below. Ending at 0 shows that each was paid
    // for.
    GameData().SetGold(500 + 200 + 550 + 550);
    Choose({"Item 4"});
    EXPECT_FALSE(FindVisible("btn_upgrade")->GetComponent<Button>()->Interactable());
    // Item 4 names two prerequisites, so items 1 and 8 are bought before it.
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Horde II", "Ninja I", "REQUIRES"}));
    Choose(
        {"Item 1", "btn_upgrade", "Item 8", "btn_upgrade", "Item 4", "btn_upgrade", "Item 5", "btn_upgrade"});
    EXPECT_EQ(GameData().gold(), 0);

    Choose({"btn_back"});
    StartRun();
    // Without upgrades a run starts with one zombie, as the test of the back key below shows.
    EXPECT_EQ(Game().CountZombie(), 3);
    Game().OnGainBonus(BonusType::Tsunami);
    EXPECT_EQ(Game().run().forms.secondsLeft(), 20);
}

TEST_F(Shop, APressOutsideClosesTheUpgradePanelBothWaysRound) {
    Begin(0);
    Choose({"btn_shop", "tab_upgrades"});
    for (int way = 0; way < 2; ++way) {
        // A press on the panel itself leaves it open; only one outside closes it.
        Choose({"Item 0", "panelUpgrade/Plate"});
        EXPECT_TRUE(IsViewVisible("Shop_panel_info"));
        TapAt(CenterOf("Shop/money_gold"));
        EXPECT_FALSE(IsViewVisible("Shop_panel_info"));
        Settle();
        // The second round repeats this with the screen turned the other way.
        Turn();
    }
}

TEST_F(Shop, TheBackKeyLeavesOneLayerAtATimeAndReturnsToTheResult) {
    Begin(0);
    FinishRun(5, 40);
    // Stacks three layers: the shop, the panel of an upgrade and the notice that there is too
    // little gold. The key must then take them off from the top, one per press.
    Choose({"Result/btn_shop", "tab_upgrades", "Item 1", "Item 0", "btn_upgrade"});
    for (const char* view : {"Trigger_ADS", "Shop_panel_info", "Shop"}) {
        EXPECT_TRUE(IsViewVisible(view)) << view;
        PressBack();
        EXPECT_FALSE(IsViewVisible(view)) << view;
    }
    Choose({"Result/btn_quests"});
    PressBack();
    // The quest screen was opened from the result, so leaving it must not lead to the main menu.
    EXPECT_FALSE(IsViewVisible("MainMenu"));
    EXPECT_EQ(GameData().gold(), 40);
    StartRun();
    EXPECT_EQ(Game().CountZombie(), 1);
}

TEST_F(Shop, TheVideoOffersPayThroughTheRewardPopup) {
    Begin(0);
    Choose({"btn_shop", "Item 0/btn_unlock_coins", "btnWatchAds"});
    // The skipped video leaves the notice open, so its button can be pressed again.
    SkipVideo(*this);
    EXPECT_FALSE(IsViewVisible("Reward"));
    Watch("btnWatchAds");
    EXPECT_FALSE(IsViewVisible("Trigger_ADS"));
    Choose({"btnClaim", "tab_free"});
    // The video of the notice pays 150, and the two offers that follow add 100 together.
    EXPECT_EQ(GameData().gold(), 150);
    for (const char* offer : {"btn_video", "offer_video"}) {
        Watch(offer);
        Choose({"btnClaim"});
    }
    EXPECT_EQ(GameData().gold(), 250);

    Choose({"offer_wheel", "Fortune/btn_close", "offer_gift"});
    EXPECT_TRUE(IsViewVisible("Daily_gift"));
    PressBack();
    Watch("offer_boost");
    // The boost works as soon as it is earned, though its status shows only after the shop is
    // left.
    EXPECT_EQ(Game().CoinMultiplier(), 2);
    EXPECT_FALSE(IsVisible("status_x2"));
    PressBack();
    EXPECT_TRUE(IsVisible("status_x2"));
}

TEST_F(Shop, ABoostMultipliesCoinsCountsDownInARunAndSurvivesAQuit) {
    Begin(0);
    WaitAndTap("btn_boost_x2");
    SkipVideo(*this);
    EXPECT_EQ(Game().CoinMultiplier(), 1);
    Watch("btn_boost_x2");
    Watch("btn_boost_x3");
    // A further video raises the boost by a step, and x3 takes the place of x2.
    EXPECT_FALSE(IsVisible("status_x2"));
    EXPECT_EQ(TextOf("status_x3/Time"), "03:59");

    StartRun();
    Seconds(1);
    auto& coin = *Game().SpawnWorldObject<DiamondObject>();
    coin.SetGroupId(-1);
    // Just ahead of the leading zombie, so the horde picks it up within moments.
    coin.SetMapPos(Game().GetHeadZombie()->mapPos() + Vector2{1, 0.3f});
    ASSERT_TRUE(Until([&] { return Game().goldCollected() > 0; }, 2));
    // One coin counted threefold.
    EXPECT_EQ(Game().goldCollected(), 3);
    Seconds(2);
    const int left = BoostControl::instance()->currentBoost->time;
    // The clock showed 239 seconds before the run, and at least 3 have passed in it.
    EXPECT_LE(left, 236);
    PressBack();
    Seconds(3);
    EXPECT_EQ(BoostControl::instance()->currentBoost->time, left) << "a paused run costs no time";

    Quit();
    // An hour away is far longer than the boost lasts. It still has its time afterwards, because
    // only time in the game counts; the tolerance of 2 covers the way back to the menu.
    Clock().Advance(3600);
    ComeBack();
    EXPECT_NEAR(BoostControl::instance()->currentBoost->time, left, 2);
    EXPECT_TRUE(CanTap("btn_boost_x4"));

    // Runs out what is left of the boost, after which the ladder begins again at x2.
    Frames(left + 1, 1);
    EXPECT_EQ(Game().CoinMultiplier(), 1);
    EXPECT_EQ(GameData().CurrentBoost(), 0);
    Settle();
    EXPECT_TRUE(CanTap("btn_boost_x2"));
    EXPECT_FALSE(IsVisible("status_x3"));
}

TEST_F(Shop, ASavedBoostThatIsNoStepOfTheLadderIsIgnored) {
    ReachMenu([](UserData& data) {
        // The steps offered are x2, x3 and x4. A saved 9 with time left must act as no boost and
        // leave the first step on offer.
        data.SetCurrentBoost(9);
        data.SetTimeBoost(100);
    });
    EXPECT_EQ(Game().CoinMultiplier(), 1);
    EXPECT_TRUE(Until([&] { return CanTap("btn_boost_x2"); }, 1));
}

// Taps that come twice, on the button or on the answer, pay once.
TEST_F(Shop, AQuestSkipCostsGoldAndIsPaidOnce) {
    // 1,999 coins pay for one skip and leave 999, one short of a second.
    Begin(2 * kQuestSkipGold - 1);
    Deal(2);
    Choose({"btn_quests"});
    EXPECT_EQ(TextOf("Quest 0/btn_skip/Price"), "1,000");
    Choose({"Quest 1/btn_skip", "btnNo"});
    EXPECT_EQ(GameData().gold(), 2 * kQuestSkipGold - 1);
    EXPECT_FALSE(GameData().activeQuests()[1]->IsDone());

    // Both taps together may open no more than one question.
    TapTwice("Quest 0/btn_skip");
    EXPECT_TRUE(SeesText("Do you want to skip this quest for 1,000 coins?"));
    // If the second tap counted too, another 1,000 would be taken or a question would be left
    // open.
    TapTwice("btnYes");
    EXPECT_EQ(GameData().gold(), kQuestSkipGold - 1);
    EXPECT_TRUE(GameData().activeQuests()[0]->IsDone());
    EXPECT_FALSE(IsViewVisible("PopUp"));
    EXPECT_FALSE(IsVisible("Quest 0/btn_skip"));

    // With 999 coins the notice comes up instead of the question, and the quest stays undone.
    Choose({"Quest 1/btn_skip"});
    EXPECT_TRUE(IsViewVisible("Trigger_ADS"));
    EXPECT_FALSE(IsViewVisible("PopUp"));
    EXPECT_EQ(GameData().gold(), kQuestSkipGold - 1);
    EXPECT_FALSE(GameData().activeQuests()[1]->IsDone());
}

TEST_F(Shop, TheQuestScreenRecoversFromEmptySlotsAndUnknownQuests) {
    Begin(kQuestSkipGold);
    // With no quest in any slot the group counts as finished, so the popup opens and new quests
    // can be collected. Progress still reads 0%, and the slots read NONE.
    GameData().activeQuests() = {std::nullopt, std::nullopt, std::nullopt};
    Choose({"btn_quests"});
    EXPECT_TRUE(IsViewVisible("QuestComplete_popup"));
    PressBack();
    EXPECT_TRUE(SeesText("Progress 0%"));
    EXPECT_EQ(TextOf("Quest 1/Description"), "NONE");
    Choose({"btn_collect"});
    EXPECT_EQ(MissionScreen::CountQuestMax(), 3);
    EXPECT_FALSE(IsVisible("btn_collect"));

    // No quest of the table has this id. Skipping it must still work, or the player could never
    // get past it to the next group.
    GameData().activeQuests() = {QuestDetail{.id = 9999}, std::nullopt, std::nullopt};
    Choose({"btn_close", "btn_quests"});
    Skip(0);
    Choose({"btn_new_quests"});
    EXPECT_FALSE(SeesText("NONE"));
}

TEST_F(Shop, AnEmptyCatalogueLeavesTheListsEmpty) {
    // Valid JSON without a single group, set before the launch reads it. The tabs must open all
    // the same and show no cells.
    Resources::Current().OverrideText("config/catalogue.json", "{}");
    Begin(0);
    Choose({"btn_shop"});
    for (const char* tab : {"tab_quest", "tab_themes", "tab_upgrades"}) {
        Choose({tab});
        EXPECT_FALSE(IsVisible("Item 0")) << tab;
    }
}

}  // namespace
}  // namespace gravelark
