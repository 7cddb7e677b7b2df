// The run in its real scene: the road, the things on it, the tunnels, and how a run pauses, ends and revives.
#include "run/gameplay.h"

#include <gtest/gtest.h>

#include "app/game_scene.h"
#include "data/profile/local_player_profile.h"
#include "foundation/hints/damage_hint_mgr.h"
#include "foundation/kit/screens.h"
#include "foundation/sound/music_manager.h"
#include "platform/scene/camera.h"
#include "platform/scene/time.h"
#include "run/core/run.h"
#include "run/display/horde_bubbles.h"
#include "run/display/run_views.h"
#include "run/objects/bomb_object.h"
#include "run/objects/diamond_object.h"
#include "run/objects/moving_car.h"
#include "run/scenery/ground_object.h"
#include "run/scenery/hole_object.h"
#include "run/world/base_player_object.h"
#include "support/game/bot.h"
#include "support/game/run_player.h"

namespace gravelark {
namespace {

// Empty views under the names of the front end's screens.
void AddScreens(const GameScene& scene) {
    for (const std::string_view name : {views::kPause, views::kSecondChance, views::kResult, views::kBuff}) {
        kit::AddView(scene.interfaceCanvas, name);
    }
}

void EquipBird(UserData& profile, int bird, int level) {
    profile.ownedEggs()[bird] = level;
    profile.SetEquipedBird0(bird);
}

// The pits are 3 columns wide, at columns 4 to 6 and 57 to 59, so an untouched horde falls into
// the first and, once revived, has a long flat stretch before the second.
LevelConfig TwoPits() {
    return road::Level("0000..." + road::Flat(50) + "..." + road::Flat(100));
}

// Gives false when the run is still going at the limit, so callers assert on it.
bool WaitForEnd(RunPlayer& player) {
    return player.Until([&] { return !player.Game().IsPlaying(); }, 40);
}

TEST(RunRoad, EatenPedestriansJoinTheHordeAndCountAsBrains) {
    RunPlayer player({.units = 2, .levels = {road::Level(road::Flat(60), {road::Humans(2, 4)})}});
    player.Play();
    // A bite must not throw the head off the road, or it could not jump a gap behind a crowd.
    EXPECT_TRUE(player.Until([&] { return player.Units() == 6 || player.Head().mapPos().y > 0.1f; }));
    // The wait above also ends when the head is thrown up, and this tells which of the two
    // happened.
    EXPECT_EQ(player.Units(), 6);
    player.Frames();
    EXPECT_EQ(player.TextOf("Horde"), "6");
    // The two units of the start count as brains too: 2 + 4 = 6.
    EXPECT_EQ(player.TextOf("Brains"), "6");
}

TEST(RunRoad, ABombAndAnOncomingCarEachCostUnitsAndAHelicopterPassesOverhead) {
    RunPlayer player({.units = 6});
    player.PlayAndSettle();
    player.Place(road::Helicopter(1));
    player.Seconds(4);
    EXPECT_EQ(player.Units(), 6);

    player.Place(road::Bombs(3));
    BombObject& bomb = *player.Active<BombObject>().at(0);
    // The bomb is put down to road height at its own x, so the horde is sure to meet it.
    bomb.SetMapPos({bomb.mapPos().x, 0});
    player.Seconds(4);
    EXPECT_EQ(player.Units(), 5);
    EXPECT_EQ(player.Game().statistics().m_lastDeathReason, DeathReason::Bomb);

    ASSERT_FALSE(player.IsVisible("Warning"));
    player.Place(road::OncomingCar(1));
    EXPECT_TRUE(player.Until([&] { return player.IsVisible("Warning"); }, 1));
    player.Seconds(5);
    // One unit went to the bomb and one to the car: 6, 5, 4. The recorded reason shows which of
    // them took the last.
    EXPECT_EQ(player.Units(), 4);
    EXPECT_EQ(player.Game().statistics().m_lastDeathReason, DeathReason::MovingVehicle);
    EXPECT_FALSE(player.IsVisible("Warning"));
    EXPECT_TRUE(player.Active<MovingCar>().empty());
}

TEST(RunRoad, AWholeCoinGroupPaysItsBirdsExtraAndAPartOfOneDoesNot) {
    RunPlayer player({.profile = [](UserData& profile) { EquipBird(profile, 6, 3); }});
    player.PlayAndSettle();
    // Lays a group of coins, lowers all but the first few into the horde's reach and returns the
    // gold gained. The coins left out keep their height, so the horde runs beneath them.
    const auto collectArchBut = [&](int missed) {
        const int before = player.Game().goldCollected();
        player.Game().CreateGoldGroup(1, 2, 0, -1);
        int laid = 0;
        for (DiamondObject* coin : player.Active<DiamondObject>()) {
            if (laid++ >= missed) coin->SetMapPos({coin->mapPos().x, 0.3f});
        }
        player.Seconds(5);
        return player.Game().goldCollected() - before;
    };
    EXPECT_EQ(collectArchBut(1), 6);
    // The group has 7 coins. With one missed it pays 6, and with all taken it pays 7 and the
    // bird's extra 4, which makes 17 on the display.
    EXPECT_EQ(collectArchBut(0), 7 + 4);
    EXPECT_EQ(player.TextOf("Gold"), "17");
}

TEST(RunRoad, ABufferRisesInAGapThatIsTooWideAndCarriesTheHordeOver) {
    RunPlayer player({.units = 1, .levels = {road::Level("000000......" + road::Flat(60))}});
    player.Play();
    ASSERT_TRUE(player.Until([&] { return !player.Active<GroundBufferObject>().empty(); }));
    const GroundBufferObject& buffer = *player.Active<GroundBufferObject>().front();
    Bot bot(player);
    bool stoodOnIt = false;
    ASSERT_TRUE(bot.PlayUntil([&] {
        // Until it comes this close the buffer must stay at its depth, so that it rises in view
        // and not before.
        if (buffer.mapPos().x > 1.6f) {
            EXPECT_FLOAT_EQ(buffer.mapPos().y, -4.8f);
        }
        // The flag latches: a single frame with the buffer between -1.1 and 0.3 and the head not
        // jumping is enough. Without it, a horde that jumped clean across would pass as well.
        stoodOnIt |= std::abs(buffer.mapPos().x + 0.4f) < 0.7f && !player.Head().isJumping();
        return buffer.mapPos().x < -5;
    }));
    // Once risen it lies level with the road and stays there.
    EXPECT_NEAR(buffer.mapPos().y, 0, 0.001f);
    EXPECT_TRUE(stoodOnIt);
    EXPECT_TRUE(bot.PlayFor(2));
}

TEST(RunRoad, ABlockedHordeWaitsUnharmedAndCanJumpOn) {
    using namespace road;
    const std::tuple<const char*, int, LevelConfig> obstacles[] = {
        {"bin", 1, Level(Flat(90), {Vehicle(2, kBin)})}, {"car", 3, Level(Flat(90), {Vehicle(2, kCar)})},
        {"bus", 1, Level(Flat(90), {Vehicle(2, kBus)})}, {"bus", 7, Level(Flat(90), {Vehicle(2, kBus)})},
        {"tank", 11, Level(Flat(90), {Vehicle(2, 7)})},  {"step", 1, Level("00" + std::string(90, '1'))},
        {"step", 20, Level("00" + std::string(90, '1'))}};
    // Two speeds and seven obstacles give fourteen runs, with hordes from 1 to 20 units.
    for (const int tunnels : {0, 20}) {
        for (const auto& [name, units, level] : obstacles) {
            SCOPED_TRACE(testing::Message()
                         << units << " at a " << name << " after " << tunnels << " tunnels");
            RunPlayer player({.units = units, .levels = {level}, .tunnelsPassed = tunnels});
            player.Play();
            player.Seconds(9);
            const float heldAt = player.Distance();
            // Nobody has touched the screen for nine seconds, so a horde that had passed through
            // the obstacle would be farther than this.
            ASSERT_LT(heldAt, 17);
            // One held jump must be enough to get over, and the check after it asks for 10 more of
            // road without a loss.
            player.Jump(0.5f);
            EXPECT_TRUE(player.RunTo(heldAt + 10, 5));
            EXPECT_EQ(player.Units(), units);
        }
    }
}

// The levels are 4 columns and none at all, so the road has to be continued from something other
// than their heights.
TEST(RunRoad, NoGapOpensInFlatRoadHoweverShortItsLevels) {
    RunPlayer player({.units = 10, .levels = {road::Level("0000"), road::Level("")}});
    player.Play();
    ASSERT_TRUE(player.Until(
        [&] { return player.Game().realTunnelIdx() == 4 || player.Head().mapPos().y < -0.1f; }, 60));
    // The wait also ends when the head sinks below the road, so the tunnel count tells success
    // from a fall.
    EXPECT_EQ(player.Game().realTunnelIdx(), 4);
    EXPECT_EQ(player.Units(), 10);
}

TEST(RunRoad, ALevelFullOfWildValuesIsBuiltWithinBounds) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<PlacementObjectInfo> wild;
    // The cast lets through numbers below zero. Each of the 13 kinds gets four entries: far out of
    // range, not a number, and two with a huge value of either sign in another field.
    for (int kind = -3; kind < 10; ++kind) {
        const auto type = static_cast<ObjectType>(kind);
        wild.push_back({type, 1e30f, -1e30f, 3, kHuge, kHuge});
        // -kHuge still fits an int, as the smallest int is one lower.
        wild.push_back({type, nan, nan, 5, -kHuge, -kHuge});
        wild.push_back({type, -4, 0, kHuge, 0, 2});
        wild.push_back({type, 1, 1, -kHuge, 0, 2});
    }
    RunPlayer player({.units = 3, .levels = {road::Level(road::Flat(30), wild)}, .godMode = true});
    player.Play();
    EXPECT_TRUE(player.RunTo(14));
    player.Seconds(5);
    // Entries ask for as many as 2147483647, so a count below 1000 shows that they were limited.
    EXPECT_LT(player.Active<BaseObject>().size(), 1000u);
}

TEST(RunTunnel, RaisesTheSpeedOnceAndChangesTheThemeWhileItFillsTheScreen) {
    // Themes 0, 2 and 5 are owned, so the changes must skip the others and come back round to 0
    // after 5.
    const auto ownsThree = [](UserData& profile) {
        for (int theme = 0; theme < 6; ++theme)
            profile.ownThemes()[theme] = theme == 0 || theme == 2 || theme == 5;
    };
    RunPlayer player({.units = 10, .levels = {road::Level(road::Flat(20))}, .profile = ownsThree});
    player.Play();
    const ThemeSwitch& themes = player.Game().run().themes;
    // Each tunnel adds 1.075 to the speed of the one before. A raise applied twice in one tunnel
    // would show at once.
    for (const auto& [theme, speed] : {std::pair{2, 4.075f}, {5, 5.15f}, {0, 6.225f}}) {
        const int before = themes.background();
        ASSERT_TRUE(player.Until([&] { return themes.background() != before; }));
        EXPECT_EQ(themes.background(), theme);
        EXPECT_EQ(themes.ground(), theme);
        EXPECT_FLOAT_EQ(player.Game().GetCurrenMoveXSpeed(), speed);
        EXPECT_TRUE(player.IsVisible("Theme" + std::to_string(theme) + "(Clone)"));
        EXPECT_FALSE(player.IsVisible("Theme" + std::to_string(before) + "(Clone)"));

        // The wait ends on the very frame of the change, and at that moment the tunnel must reach
        // past both edges of the view, or the swap could be seen.
        const Rect tunnel = player.Game().scene().groundTransition->GetTransform().WorldRect();
        EXPECT_LT(tunnel.min.x, Camera::Main().VisibleWorld().min.x);
        EXPECT_GT(tunnel.Max().x, Camera::Main().VisibleWorld().Max().x);
    }
}

TEST(RunTunnel, CountsForTheNoLossQuestOnlyWhileNoUnitHasDied) {
    constexpr int kNoLossQuest = 78;
    for (const bool loses : {false, true}) {
        RunPlayer player({.units = 3, .levels = {road::Level(road::Flat(20))}});
        std::optional<QuestDetail>& quest = GameData().activeQuests()[0];
        quest = {.id = kNoLossQuest, .maxProcess = 1, .setTypeValue = QuestTypeValue::COMPARE};
        player.PlayAndSettle();
        // One unit of three dies, so the run goes on and the quest's condition alone is affected.
        if (loses) player.Game().SignalKillZombie(&player.Head(), DeathReason::Bomb);
        ASSERT_TRUE(player.Until([&] { return player.Game().realTunnelIdx() == 2; }));
        EXPECT_EQ(quest->IsDone(), !loses);
    }
}

TEST(RunView, NeverShowsWhereFiguresWakeOrLeave) {
    RunPlayer player;
    player.Play();
    player.Seconds(1);
    // Beside the two usual screens, 1260 by 540 and its upright form stand for very long ones.
    for (const Vector2 screen : {kLandscapeScreen, kPortraitScreen, Vector2{1260, 540}, Vector2{540, 1260}}) {
        player.Resize(screen);
        // The camera's view is taken into the space of the object holder and divided by the unit,
        // which makes it comparable with mapPos.
        const Rect view =
            player.Game().objectHolder().LocalToWorld().Inverse().Bounds(Camera::Main().VisibleWorld());
        EXPECT_LE(view.Max().x / GameDefines::GAME_UNIT, BaseObject::kScreenLimit + 0.01f);
        // The limit above would also hold for a view shrunk to nothing, so the view must reach at
        // least this far ahead.
        EXPECT_GT(view.Max().x / GameDefines::GAME_UNIT, 5.5f);
        EXPECT_GE(view.min.x / GameDefines::GAME_UNIT, -BaseObject::kScreenLimit);
    }
}

TEST(RunPause, TheButtonStopsTheRunWithoutAJumpAndResumingGoesOn) {
    RunPlayer player({.extendScene = AddScreens});
    player.Play();
    player.Seconds(1);
    // The tap is a touch like any other, so the button has to keep it from the horde. The jump
    // count at the end of the test checks that.
    player.Tap("btnPause");
    const float distance = player.Distance();
    player.Seconds(2);
    EXPECT_TRUE(IsViewVisible(views::kPause));
    EXPECT_EQ(player.Distance(), distance);
    EXPECT_EQ(player.TextOf("Clock"), "0:1");

    player.Game().ResumeFromIGM();
    player.Seconds(1);
    EXPECT_FALSE(IsViewVisible(views::kPause));
    // One second after resuming, one second of road has passed: the two seconds of the pause are
    // not made up.
    EXPECT_NEAR(player.Distance(), distance + BASE_SPEED, 0.1f);
    EXPECT_EQ(player.Game().statistics().m_totalJump, 0);
}

TEST(RunEnd, TheFirstWipeOutOffersARevivalAndTheSecondBooksTheRun) {
    RunPlayer player({.units = 3,
                      .levels = {TwoPits()},
                      .profile = [](UserData& profile) { EquipBird(profile, 1, 2); },
                      .extendScene = AddScreens});
    Gameplay& game = player.Game();
    const GameReultData& result = LocalPlayerProfile::Instance()->gameResultData();
    player.Play();
    ASSERT_TRUE(WaitForEnd(player));
    // Key 0 is the first hole, with all 3 units lost in it.
    EXPECT_EQ(game.statistics().m_zomInHoleTrack, (std::map<int, int>{{0, 3}}));
    EXPECT_TRUE(IsViewVisible(views::kSecondChance));
    // While a revival is on offer the run is not booked yet.
    EXPECT_FALSE(result.HaveData);
    EXPECT_EQ(Time::Scale(), 1);

    ASSERT_TRUE(game.OnReborn(2, true));
    ASSERT_TRUE(player.Until([&] { return !game.run().SaucerFlies(); }));
    // The horde of 3 comes back doubled.
    EXPECT_EQ(player.Units(), 3 * 2);
    EXPECT_TRUE(game.isInRebornBuff());
    player.Seconds(2.1f);
    EXPECT_FALSE(game.isInRebornBuff());

    ASSERT_TRUE(WaitForEnd(player));
    // The second pit ends at column 60, so the horde was lost there and not at the first pit
    // again.
    EXPECT_GT(player.Distance(), 60);
    EXPECT_TRUE(IsViewVisible(views::kResult));
    EXPECT_FALSE(IsViewVisible(views::kInGame));
    // The 3 units of the start and the 6 revived ones count as brains, with 2 more on top, which
    // makes 11.
    EXPECT_EQ(result.BrainCollected, 3 + 6 + 2);

    // Going home from the result must not book the run again, and a late revival must not restart it.
    EXPECT_FALSE(game.OnReborn(2, true));
    game.ResetGame();
    // Still 11: a second booking would have changed the total.
    EXPECT_EQ(result.BrainCollected, 11);
    player.Play();
    ASSERT_TRUE(WaitForEnd(player));
    EXPECT_TRUE(IsViewVisible(views::kSecondChance));
    // Holes are numbered from 0 again in the new run, so a count by hole does not carry on from
    // the last one.
    EXPECT_EQ(player.Active<HoleObject>().at(0)->spawnId(), 0);
}

TEST(RunEnd, ASceneWithoutAResultScreenOffersItsOwnPlayButton) {
    // No screens are added here, so the end of the run finds no result view to show.
    RunPlayer player({.units = 3});
    EXPECT_FALSE(player.IsVisible("btnRunAgain"));
    player.PlayAndSettle();
    player.Game().Exit();
    player.Seconds(1);
    player.Tap("btnRunAgain");
    EXPECT_TRUE(player.Game().IsPlaying());
    EXPECT_FALSE(player.IsVisible("btnRunAgain"));
    // A figure left over from the first run would make this more than 3.
    EXPECT_EQ(player.Active<BasePlayerObject>().size(), 3u);
}

TEST(RunView, AHordeBubbleRisesFallsAwayAndGoesBackToItsPool) {
    RunPlayer player;
    const GameObject& hints = DamageHintMgr::Instance()->GetObject();
    const auto bubbles = [&] {
        // Bubbles that went back to the pool stay children but are inactive, so only the active
        // ones are counted.
        return std::ranges::count_if(hints.Children(),
                                     [](const GameObject* child) { return child->ActiveSelf(); });
    };
    ShowPlusZombieBuble({600, 300});
    ASSERT_EQ(bubbles(), 1);
    const Transform& bubble = hints.Children().back()->GetTransform();
    player.Seconds(0.5f);
    // Halfway it has moved from 600 to 360, risen by 20 and grown to 1.5. By 0.95 seconds it has
    // sunk below its start and shrunk to a tenth, and after 1.05 it is gone.
    EXPECT_NEAR(bubble.AnchoredPosition().x, 360, 1);
    EXPECT_NEAR(bubble.AnchoredPosition().y, 320, 1);
    EXPECT_NEAR(bubble.LocalScale().x, 1.5f, 0.01f);
    player.Seconds(0.45f);
    EXPECT_NEAR(bubble.AnchoredPosition().x, 240, 2);
    EXPECT_NEAR(bubble.AnchoredPosition().y, 270, 1);
    EXPECT_NEAR(bubble.LocalScale().x, 0.1f, 0.01f);
    player.Seconds(0.1f);
    EXPECT_EQ(bubbles(), 0);

    ShowPlusZombieBuble({0, 0});
    EXPECT_EQ(hints.Children().size(), 1u) << "the next bubble reuses the last";
    // The reference taken from the first bubble still holds, because the pool handed out the same
    // object, and its place must be set afresh.
    EXPECT_EQ(bubble.AnchoredPosition(), Vector2(0, 0));
}

TEST(RunView, AShakeStaysWithinItsReachAndComesToRest) {
    RunPlayer player;
    Gameplay& game = player.Game();
    game.StartRoutine(game.Shake());
    Vector2 reach{};
    for (int frame = 0; frame < 35; ++frame) {
        // The place is read before each frame, so the widest swing of the 35 frames is kept per
        // axis.
        const Vector2 at = game.GetTransform().Position();
        reach = {std::max(reach.x, std::abs(at.x)), std::max(reach.y, std::abs(at.y))};
        player.Frames();
    }
    // A shake that never moved would satisfy the limits below, so some movement is required first.
    EXPECT_GT(reach.x + reach.y, 1);
    EXPECT_LE(reach.x, 10);
    EXPECT_LE(reach.y, 20);
    EXPECT_EQ(game.GetTransform().AnchoredPosition(), Vector2(0, 0));
}

TEST(RunForms, TheWorldFreezesForTheAnnouncementAndTheFormEndsOnASafeRoad) {
    // The bombs start at 39 and the gap takes columns 42 to 44, and the horde gets no touch once
    // it has the pickup.
    RunPlayer player(
        {.units = 4, .levels = {road::Level(road::Flat(42) + "..." + road::Flat(60), {road::Bombs(39, 3)})}});
    Gameplay& game = player.Game();
    player.PlayAndSettle();
    player.Place(road::Pickup(1, BonusType::Quarterback));
    ASSERT_TRUE(Bot(player).PlayUntil([&] { return game.currentBonusType() == BonusType::Quarterback; }, 2));
    const float distance = player.Distance();
    player.Seconds(0.45f);
    EXPECT_EQ(player.TextOf("BonusAlert"), "Quarterback");
    player.Seconds(1.45f);
    EXPECT_TRUE(player.IsVisible("imgEffectKingKong"));
    // 1.9 seconds have passed without any distance gained, so the world stood still throughout.
    EXPECT_EQ(player.Distance(), distance);

    ASSERT_TRUE(player.Until([&] { return game.currentBonusType() == BonusType::None; }));
    // The form gives 15 seconds of running. The frozen time does not use them up, or the distance
    // would fall short.
    EXPECT_NEAR(player.Distance() - distance, 15 * BASE_SPEED, 0.5f);
    EXPECT_FALSE(IsViewVisible(views::kTransform));
    EXPECT_TRUE(player.RunTo(65));
    EXPECT_EQ(player.Units(), 4);
}

TEST(RunForms, AFormThatEndsAtTheFarSideOfAWideGapDoesNotDropTheHordeIntoIt) {
    const LevelConfig rooftops = road::Level("000011111111......." + std::string(60, '1'));
    // The gap is 7 columns wide and the speed is that of 19 passed tunnels.
    RunPlayer player({.units = 1, .levels = {rooftops}, .tunnelsPassed = 19});
    player.PlayAndSettle();
    player.Become(BonusType::Tsunami);
    ASSERT_TRUE(player.Until([&] {
        const HoleObject* hole = player.Game().FindKillerHole();
        // FindKillerHole can return null, so it is checked before its place is read.
        return hole && hole->mapPos().x < -5.5f;
    }));
    // The form is ended by hand here, because its own timer would rarely run out at just this
    // spot.
    player.Game().run().forms.End();
    EXPECT_TRUE(Bot(player).PlayFor(3));
}

TEST(RunForms, NothingOfAFormOutlivesItsRun) {
    // The run is left once during the announcement and once after it, when the form is in full
    // swing.
    for (const float secondsInForm : {0.5f, 4.f}) {
        RunPlayer player({.units = 3, .tunnelsPassed = 1, .extendScene = AddScreens});
        Gameplay& game = player.Game();
        player.Play();
        const float speed = game.GetCurrenMoveXSpeed();
        game.OnGainBonus(BonusType::RiderZ);
        player.Seconds(secondsInForm);
        // The form adds 2 to the speed, which makes a leftover visible in the next run.
        ASSERT_EQ(game.GetCurrenMoveXSpeed(), speed + 2);
        game.OnPauseGame(true);
        game.BackFromIGM();
        EXPECT_FALSE(IsViewVisible(views::kTransform));
        EXPECT_FALSE(MusicManager::Instance().riderExistSound->IsPlaying());

        player.Play();
        player.Seconds(1);
        EXPECT_EQ(game.currentBonusType(), BonusType::None);
        // One second at the plain speed. With the form's 2 still added, the distance would miss by
        // far more than 0.2.
        EXPECT_NEAR(player.Distance(), speed, 0.2f);
        EXPECT_EQ(player.Active<BasePlayerObject>().size(), 3u);
    }
}

TEST(RunStart, UpgradesAndConsumablesShapeTheStartingHorde) {
    RunPlayer player({.extendScene = AddScreens});
    Gameplay& game = player.Game();
    EXPECT_EQ(player.Units(), 1);
    BuyBonusLevel(GameData(), BonusType::None, 1);
    game.UpdateBonusLevel(1);
    EXPECT_EQ(player.Units(), 3);
    // None of these numbers stands for a form, and they must leave the horde as it is: the
    // doubling below still starts from 3.
    for (const int noForm : {44, 127, -1}) game.UpdateBonusLevel(noForm);

    const int doubler = ToInt(ConsumeType::DoubleZombies);
    GameData().consumeObjects()[doubler] = 1;
    game.CheckBuffAndEnterGame();
    EXPECT_TRUE(IsViewVisible(views::kBuff));
    // The offer of consumables holds the run back until it is started.
    EXPECT_FALSE(game.IsPlaying());
    game.OnUseComsumeObject(doubler);
    // One doubler is owned, so the second use must do nothing: the horde becomes 6 and not 12, and
    // the stock stops at 0.
    game.OnUseComsumeObject(doubler);
    game.OnUseComsumeObject(ToInt(ConsumeType::CoinCar));
    player.Play();
    EXPECT_EQ(GameData().consumeObjects()[doubler], 0);
    EXPECT_EQ(player.Units(), 6);
    EXPECT_EQ(game.brainCollected(), 6);
    // No coin car was given to the player, so using one had no effect on the run.
    EXPECT_FALSE(game.RandomCoinCar());
}

}  // namespace
}  // namespace gravelark
