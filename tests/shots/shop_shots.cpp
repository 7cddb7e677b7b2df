/*
 * Takes pictures of the shop, the boosts and the quests, driven by taps as a player would. The
 * fixture is itself the app player, so tests call its methods directly and pass *this to the
 * helpers. SetUp brings the app to the menu with the same gold, gems and upgrades before each
 * test, and the steps inside a test build on one another.
 */
#include <gtest/gtest.h>

#include "data/profile/local_player_profile.h"
#include "data/profile/user_data.h"
#include "data/quests/quest_mgr.h"
#include "frontend/shop/mission_screen.h"
#include "support/game/app_player.h"
#include "support/videos.h"
#include "support/window_shapes.h"

namespace gravelark {
namespace {

struct ShopShots : testing::Test, AppPlayer {
    void SetUp() override {
        ReachMenu([](UserData& data) {
            data.SetGold(1250);
            data.SetGem(9);
            data.ownedHats()[0] = true;
            // These choices feed the upgrade pictures: item 0 shows as bought, while items 2, 3
            // and 4 are still open or blocked.
            for (const int upgrade : {0, 1, 8}) data.boughtSkillUpgrades()[upgrade] = true;
        });
    }

    // The wait lets a view finish opening before the next tap or picture.
    void Choose(std::string_view widget) {
        Tap(widget);
        Seconds(0.6f);
    }
};

TEST_F(ShopShots, Hats) {
    Choose("btn_shop");
    Choose("Item 2/btn_unlock_coins");
    ShootEveryShape(*this, "shop-question");
    Choose("btnYes");
    ShootEveryShape(*this, "shop-hats");
    for (const std::string way : {"video", "quest", "gem"}) {
        Choose("tab_" + way);
        Choose("Item 1/icon");
        Choose("btn_preview");
        ShootEveryShape(*this, "shop-hats-" + way);
    }
    // Relies on the loop having ended on the gem tab, and on the 9 gems from SetUp being less than
    // the price.
    Choose("Item 1/btn_unlock_token");
    ShootEveryShape(*this, "shop-no-gems");
}

TEST_F(ShopShots, ThemesUpgradesAndOffers) {
    Choose("btn_shop");
    Choose("tab_themes");
    ShootEveryShape(*this, "shop-themes");
    Choose("tab_free");
    ShootEveryShape(*this, "shop-free");
    Choose("tab_upgrades");
    ShootEveryShape(*this, "shop-upgrades");
    Choose("Item 4");
    ShootEveryShape(*this, "shop-upgrade-info");
    Choose("Item 0");
    ShootEveryShape(*this, "shop-upgrade-bought");
    Choose("btn_close");
    Choose("Item 3");
    ShootEveryShape(*this, "shop-upgrade-blocked");
    Choose("btn_close");
    // Taken away only now, so that the earlier pictures show a normal purse and this purchase
    // cannot be paid.
    GameData().SetGold(0);
    Choose("Item 2");
    Choose("btn_upgrade");
    ShootEveryShape(*this, "shop-no-gold");
}

TEST_F(ShopShots, Boost) {
    WaitAndTap("btn_boost_x2");
    WatchVideo(*this);
    Settle();
    ShootEveryShape(*this, "boost-menu");
    // The steps go up in order from the x2 taken above, and each of them costs a video of its own.
    for (const char* step : {"btn_boost_x3", "btn_boost_x4"}) {
        Choose(step);
        WatchVideo(*this);
    }
    Settle();
    ShootEveryShape(*this, "boost-top");
    StartRun();
    Seconds(1);
    ShootEveryShape(*this, "boost-run");
    WipeOut(12, 80);
    Settle();
    Back();
    // Back leaves what follows the wipe-out, and the result may take some time to come up, so it
    // is awaited by name.
    ASSERT_TRUE(Until([&] { return IsViewVisible("Result"); }));
    Seconds(2);
    ShootEveryShape(*this, "boost-result");
}

TEST_F(ShopShots, Quests) {
    // The iterator is not checked against the end, so the group must not hold more quests than
    // there are slots.
    auto slot = GameData().activeQuests().begin();
    for (const QuestInfo& row : MissionScreen::GroupQuestByID(7))
        *slot++ = QuestMgr::GenerateDetailQuest(row, 0);
    GameData().activeQuests()[0]->process = 1;
    // Enough gold for one skip in each slot, so that the purse does not stop the skips below.
    GameData().SetGold(kQuestSkipGold * kQuestSlots);
    Choose("btn_quests");
    Choose("Quest 1/btn_skip");
    ShootEveryShape(*this, "quests-question");
    Choose("btnYes");
    ShootEveryShape(*this, "quests");
    // Quest 1 was skipped above for its own pictures. These two finish the rest, which brings up
    // the popup for a complete set.
    for (const char* skip : {"Quest 0/btn_skip", "Quest 2/btn_skip"}) {
        Choose(skip);
        Choose("btnYes");
    }
    ShootEveryShape(*this, "quests-complete");
    Choose("QuestComplete_popup/btn_close");
    // Shows the notice directly for the quest in slot 0, with no run needed to bring it up.
    NotiFyQuestComplete::instance()->Show(*GameData().activeQuests()[0]);
    Settle();
    ShootEveryShape(*this, "quests-notice");
}

}  // namespace
}  // namespace gravelark
