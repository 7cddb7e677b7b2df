/*
 * Takes pictures of the classic interface by playing through it as a player would, with taps,
 * scrolling and waits. The tests mostly start from the main menu, with a profile filled by Prosper
 * where a screen needs something to show. The steps in a test depend on one another: each picture
 * shows what the choices before it have opened, so moving or dropping one changes those that
 * follow.
 */
#include <gtest/gtest.h>

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "data/quests/quest_mgr.h"
#include "foundation/popups/ui_helper.h"
#include "frontend/classic/main_menu.h"
#include "frontend/classic/map_popup.h"
#include "frontend/shop/mission_screen.h"
#include "run/core/run.h"
#include "run/gameplay.h"
#include "support/game/classic_player.h"
#include "support/window_shapes.h"

namespace gravelark {
namespace {

// Adds the prefix for this group of pictures; a direct call of player.Shoot has to write it out.
void Shoot(ClassicPlayer& player, const std::string& name) {
    ShootEveryShape(player, "classic-" + name);
}

// Gives enough of everything that shops and lists show both owned and missing items.
void Prosper(UserData& profile) {
    profile.SetGold(12'400);
    profile.SetGem(95);
    profile.SetBrain(70);
    profile.boughtSkillUpgrades()[0] = true;
    profile.consumeObjects()[2] = 2;
    // Writes nine counts from the start, so the profile must have room for at least nine eggs.
    std::ranges::copy(std::array{3, 11, 0, 4, 1, 3, 0, 0, 1}, profile.ownedEggs().begin());
    profile.SetEquipedBird0(1);
}

TEST(ClassicShots, Market) {
    ClassicPlayer player;
    player.Frames(20);
    Shoot(player, "entry");
    player.ReachMenu(Prosper);
    Shoot(player, "menu");
    player.Choose("btn_market");
    player.Choose("Objects/row_1");
    Shoot(player, "objects");
    player.Choose("tab_backgrounds");
    Shoot(player, "backgrounds");
    player.Choose("tab_upgrades");
    Shoot(player, "upgrades");
    player.Choose("Upgrades/row_0/tile_1");
    Shoot(player, "upgrade-detail");
    player.Choose("UpgradeDetail/btn_close");
    player.Choose("tab_gold");
    player.ChooseInRow("GoldPacks/row_4", "btn_buy");
    Shoot(player, "shortage");
    player.Choose("btnOK");
    Shoot(player, "gold");

    player.Choose("btn_back");
    // Changed while the market is closed and before it is opened again, so that the locked rows
    // are shown with these requirements.
    DataConfigMrg::Instance()->zoneParams()[3].PotionRequire = 5;
    DataConfigMrg::Instance()->zoneParams()[4].PotionRequire = 9;
    player.Choose("btn_market");
    player.Choose("tab_backgrounds");
    player.Choose("Backgrounds/row_1");
    Shoot(player, "backgrounds-locked");
}

TEST(ClassicShots, Birds) {
    ClassicPlayer player;
    player.ReachMenu(Prosper);
    player.Choose("btn_market");
    player.Choose("tab_birds");
    player.Choose("Birds/row_1");
    Shoot(player, "birds");
    player.Choose("btn_egg");
    Shoot(player, "egg");
    player.Tap("BuyEgg/btn_buy");
    // Gives the egg time to hatch before the picture.
    player.Seconds(1.4f);
    Shoot(player, "hatched");
    player.Choose("BreakEgg/btn_ok");
    player.ScrollTo("Birds/row_20");
    Shoot(player, "rare-birds");
    player.Choose("btn_fusion");
    player.Choose("bird_0");
    Shoot(player, "fusion");
    player.Choose("bird_1");
    Shoot(player, "fusion-confirm");
}

TEST(ClassicShots, AroundARun) {
    ClassicPlayer player;
    player.ReachMenu(Prosper);
    player.Tap("btn_play");
    // Two frames are enough to show the loading screen and too few to leave it, so the picture has
    // to be taken at once.
    player.Frames(2);
    player.Shoot("classic-loading-landscape");
    player.WaitForScene("Gameplay");
    player.Choose("Buff/btn_play");
    player.Seconds(1);
    // Set before the run ends, so that the result has brains to show.
    Gameplay::Instance()->run().SetBrains(45);
    Gameplay::Instance()->EndGame(false);
    player.Seconds(0.4f);
    Shoot(player, "one-more-chance");
    player.Choose("btn_exit");
    Shoot(player, "result");
    player.Tap("Result/btnHome");
    player.WaitForScene("MainMenu");
    Shoot(player, "quests");
    const int gold = GameData().gold();
    // One gold less than skipping costs, so the button brings up the shortage message. The former
    // amount is put back afterwards for the screens that follow.
    GameData().SetGold(kQuestSkipGold - 1);
    player.Choose("Quest 0/btn_skip");
    Shoot(player, "quests-short");
    player.Choose("btnOK");
    GameData().SetGold(gold);
    player.Choose("btn_close");
    player.Seconds(1.3f);
    Shoot(player, "brains");
    player.Seconds(2.6f);
    // A single slanting stroke across the centre, from 80 left and 50 up to 50 right and 40 down,
    // leaves the right area partly covered, while the left one is rubbed in full.
    player.Drag(player.CenterOf("RightArea") + Vector2(-80, 50),
                player.CenterOf("RightArea") + Vector2(50, -40));
    player.Rub("LeftArea");
    Shoot(player, "card");
    player.Rub("RightArea");
    Shoot(player, "card-cleared");
}

TEST(ClassicShots, QuestHat) {
    ClassicPlayer player;
    player.ReachMenu(Prosper);
    auto slot = GameData().activeQuests().begin();
    for (const QuestInfo& row : MissionScreen::GroupQuestByID(7)) {
        *slot = QuestMgr::GenerateDetailQuest(row, 0);
        (*slot)->process = (*slot)->maxProcess;
        // Advances with the rows of the group, so the group must not hold more rows than there are
        // active quests.
        ++slot;
    }
    player.Choose("btn_quests");
    Shoot(player, "quest-hat");
}

TEST(ClassicShots, Map) {
    ClassicPlayer player;
    player.ReachMenu();
    // Opened directly beside the menu instead of through a button, which needs the main menu to
    // exist already.
    UIHelper::New<MapPopup>(MainMenu::Instance()->GetTransform().Parent());
    player.Frames(3);
    Shoot(player, "map");
}

}  // namespace
}  // namespace gravelark
