// The developers' program: the debug layer over a run, and the test benches.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/config/level_config.h"
#include "platform/render/image.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/camera.h"
#include "platform/ui/dropdown.h"
#include "run/debug/debug_layer.h"
#include "run/objects/bomb_object.h"
#include "support/game/app_player.h"
#include "support/game/debug_player.h"

namespace gravelark {
namespace {

using testing::IsEmpty;

// Turns the placements into one text, such as "[4 x1 at 3, 3.0 by 2.0]" for type 4, once, at 3 on
// the map. Sizes are rounded to one decimal, so tiny float differences do not matter. A level
// without placements gives an empty text.
std::string Describe(const LevelConfig& level) {
    std::string text;
    for (const PlacementObjectInfo& placement : level.PlacementObjects) {
        text += fmt::format("[{} x{} at {}, {:.1f} by {:.1f}]", ToInt(placement.ObjectType), placement.Count,
                            placement.MapX, placement.SizeX, placement.SizeY);
    }
    return text;
}

TEST(DebugLayer, BuildsTheSingleObjectMapOfEachChoice) {
    // Rows follow the choices of ObjectType, columns those of ObjectCount. In the fourth row a
    // larger amount adds placements 3 apart instead of raising the count. The last row places
    // nothing, though LoadDebugMap must still return true for it.
    const char* const expected[5][3] = {
        {"[1 x1 at 0, 1.7 by 0.6]", "[1 x4 at 0, 2.1 by 1.0]", "[1 x6 at 0, 3.2 by 1.5]"},
        {"[2 x2 at 0, 1.0 by 1.0]", "[2 x5 at 0, 2.0 by 1.0]", "[2 x10 at 0, 3.0 by 1.0]"},
        {"[3 x2 at 0, 1.0 by 1.0]", "[3 x5 at 0, 2.0 by 1.0]", "[3 x10 at 0, 3.0 by 1.0]"},
        {"[4 x1 at 0, 3.0 by 2.0]", "[4 x1 at 0, 3.0 by 2.0][4 x1 at 3, 3.0 by 2.0]",
         "[4 x1 at 0, 3.0 by 2.0][4 x1 at 3, 3.0 by 2.0][4 x1 at 6, 3.0 by 2.0]"},
        {"", "", ""}};
    DebugPlayer player;
    auto& layer = *FindObjectOfType<DebugLayer>();
    LevelConfig level;
    EXPECT_FALSE(layer.LoadDebugMap(level));

    player.Tap("btn_debug");
    player.Tap("btn_single_object");
    for (int type = 0; type < 5; ++type) {
        for (int amount = 0; amount < 3; ++amount) {
            player.Choose("ObjectType", type);
            player.Choose("ObjectCount", amount);
            // The same level is filled fifteen times, so placements left over from the choice
            // before would show up in the description.
            ASSERT_TRUE(layer.LoadDebugMap(level));
            EXPECT_EQ(level.HeightMap, "00000011111100000011111");
            EXPECT_EQ(Describe(level), expected[type][amount]);
        }
    }
    // The button is a switch: this second tap turns the single object map off, and LoadDebugMap
    // declines again.
    player.Tap("btn_single_object");
    EXPECT_FALSE(layer.LoadDebugMap(level));
}

TEST(DebugLayer, ARunPlaysTheTestMapAndShowsItsSpeed) {
    DebugPlayer player;
    player.Tap("btn_debug");
    player.Tap("btn_single_object");
    // Choice 2 in both lists is the third row and third column of the table above, "[3 x10 at 0,
    // 3.0 by 1.0]", which gives the ten bombs awaited below.
    player.Choose("ObjectType", 2);
    player.Choose("ObjectCount", 2);
    player.Tap("btn_debug");
    player.StartRun();
    ASSERT_TRUE(player.Until([] { return FindObjectsOfType<BombObject>().size() == 10; }));

    const Image& bar = *GameObject::Find("DebugLayer")->FindChild("Speed/Fill")->GetComponent<Image>();
    EXPECT_NEAR(bar.FillAmount(), 0.3f, 0.05f);
    // The sign is dropped: -0.5 fills half the bar. No frame passes before the checks, so the call
    // itself has to update the bar.
    FindObjectOfType<DebugLayer>()->SetChopX(-0.5f);
    EXPECT_EQ(bar.FillAmount(), 0.5f);
    EXPECT_GT(bar.GetColor().r, bar.GetColor().g);

    // The benches can be visited in the middle of a run, and the game plays again afterwards.
    player.OpenBenches();
    player.Tap("btn_leave");
    player.StartRun();
    EXPECT_TRUE(player.Until([&] { return player.Game().mapWeight() > 5; }));
}

TEST(DebugLayer, IsNotInTheShippedGame) {
    AppPlayer player;
    player.ReachMenu();
    EXPECT_EQ(player.Game().hooks().debugLayer, nullptr);
}

TEST(TestBenches, TheGroundScrollsOnTwoOrThreeReusedPieces) {
    DebugPlayer player;
    player.OpenBenches();
    player.Choose("Tile", 3);
    player.Choose("Speed", 4);
    player.Tap("btn_zone");
    EXPECT_TRUE(player.IsVisible("ZoneDebugArea"));
    player.Seconds(20);
    EXPECT_EQ(GameObject::Find("ZoneDebugArea"), nullptr);

    const GameObject& bench = *GameObject::Find("TestMovement");
    EXPECT_LE(bench.Children().size(), 4u);  // with the sample
    std::vector<float> starts;
    for (const SpriteRenderer* piece : bench.GetComponentsInChildren<SpriteRenderer>()) {
        EXPECT_EQ(piece->GetSprite(), LoadSprite("sprites/ground_tiles/3"));
        starts.push_back(piece->GetTransform().LocalPosition().x);
    }
    // Reused pieces need not be listed from left to right, and the checks below compare
    // neighbours.
    std::ranges::sort(starts);
    // The last piece may lie at most 1200, half the spacing of 2400, to the left of the origin.
    EXPECT_GE(starts.back(), -1200);
    // Pieces at -700, 1700 and 4100 would pass, each 2400 after the one before; half a unit is
    // left for rounding.
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 2400, 0.5f);
}

TEST(TestBenches, EveryShakePutsTheCameraBack) {
    DebugPlayer player;
    player.OpenBenches();
    // Compared exactly, so a shake that leaves even a small offset behind fails.
    const auto atRest = [] { return Camera::Main().Position() == Vector2{}; };
    for (const char* shake : {"btn_sway", "btn_jolt"}) {
        // The second tap starts it again while the camera is away.
        player.Tap(shake);
        player.Frames(3);
        player.Tap(shake);
        player.Frames(3);
        EXPECT_FALSE(atRest()) << shake;
        player.Seconds(0.6f);
        // A restart that took the displaced position for the resting one would leave the camera
        // off centre here.
        EXPECT_TRUE(atRest()) << shake;
    }
    // The rumble does not end by itself: it is still going after a second, and stops with its
    // button or with the scene. Leaving comes last because the first round needs the benches open
    // for the second.
    for (const char* end : {"btn_still", "btn_leave"}) {
        player.Tap("btn_rumble");
        player.Seconds(1);
        EXPECT_FALSE(atRest());
        player.Tap(end);
        player.Frames(2);
        EXPECT_TRUE(atRest()) << end;
    }
}

TEST(TestBenches, OverlappingShakesEndWithTheCameraAtRest) {
    DebugPlayer player;
    player.OpenBenches();
    for (const auto& [first, second] :
         {std::pair{"btn_sway", "btn_jolt"}, std::pair{"btn_jolt", "btn_sway"}}) {
        // The second starts while the first has the camera away, and outlasts it.
        player.Tap(first);
        player.Frames(3);
        player.Tap(second);
        player.Frames(3);
        // Shows that the camera is away during the overlap; without this, shakes that never began
        // would pass the check at the end.
        ASSERT_NE(Camera::Main().Position(), Vector2{}) << first;
        player.Seconds(1);
        EXPECT_EQ(Camera::Main().Position(), Vector2{}) << first << " then " << second;
    }
}

TEST(TestBenches, TheFixedShapeEndsWithItsButtonOrWithTheScene) {
    DebugPlayer player;
    player.OpenBenches();
    // Judges by the part of the world that the camera shows: upright means taller than wide.
    const auto isUpright = [] {
        const Vector2 shown = Camera::Main().VisibleWorld().size;
        return shown.x < shown.y;
    };
    // The first tap switches the shape on. In the first round a second tap on the same button ends
    // it, in the second round leaving the scene does, so that has to be the last entry.
    for (const char* end : {"btn_aspect", "btn_leave"}) {
        player.Tap("btn_aspect");
        player.Frames(2);
        EXPECT_TRUE(isUpright());
        player.Tap(end);
        player.Frames(2);
        EXPECT_FALSE(isUpright()) << end;
    }
}

TEST(TestBenches, OpenAndCloseTheOlderScreens) {
    DebugPlayer player;
    player.OpenBenches();
    // Drops what was reported on the way to the benches, so that the final check covers only the
    // screens opened below.
    player.Problems().clear();
    player.Tap("btn_effect");
    EXPECT_TRUE(player.Until([&] { return player.IsVisible("SkeletonFx(Clone)"); }, 0.2f));
    // The second visit shows that each screen can be opened again after it was closed.
    for (int visit = 0; visit < 2; ++visit) {
        player.WaitAndTap("btn_market");
        player.WaitAndTap("TestingController/btn_back");
        player.WaitAndTap("btn_map");
        player.WaitAndTap("MapPopup(Clone)/btn_close");
    }
    EXPECT_THAT(player.Problems(), IsEmpty());
}

}  // namespace
}  // namespace gravelark
