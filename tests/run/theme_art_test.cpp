// The themes as a player sees them.
#include <gtest/gtest.h>

#include "data/profile/user_data.h"
#include "platform/scene/camera.h"
#include "run/run_scene.h"
#include "run/scenery/background.h"
#include "run/scenery/bird_object.h"
#include "run/scenery/theme_data.h"
#include "run/scenery/tunnel.h"
#include "support/game/run_player.h"

namespace gravelark {
namespace {

TEST(ThemeArt, EachThemeIsCompleteOnOnePageAndItsRowsSpanTheWidestView) {
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        RunPlayer player(
            {.tunnelsPassed = 7,
             .profile = [index](UserData& profile) { profile.SetIndexCurrentThemeSelect(index); },
             .screen = {1260, 540}});
        const ThemeData& theme = Themes().at(index);
        // The sky's page is the reference that the ground and gate sprites have to share.
        for (const Sprite& sprite :
             {theme.ground.top, theme.ground.fill, theme.gate.back, theme.gate.front}) {
            EXPECT_EQ(sprite.page, theme.sky.page);
        }
        const auto rows = FindObjectsOfType<ScrollingBGTile>();
        ASSERT_GE(rows.size(), 3u);

        player.Play();
        const Rect view = Camera::Main().VisibleWorld();
        // Looks at the rows every 20 frames for 1200 frames, so that tiles are also seen while
        // they wrap around.
        for (int look = 0; look < 60; ++look) {
            player.Frames(20);
            for (const ScrollingBGTile* row : rows) {
                // The two ends start out swapped, so a row without tiles fails both checks below
                // and does not pass unnoticed.
                float left = view.Max().x;
                float right = view.min.x;
                for (const GameObject* tile : row->GetObject().Children()) {
                    left = std::min(left, tile->GetTransform().WorldRect().min.x);
                    right = std::max(right, tile->GetTransform().WorldRect().Max().x);
                }
                // Half a unit of slack is allowed on the left, none on the right.
                ASSERT_LE(left, view.min.x + 0.5f);
                ASSERT_GE(right, view.Max().x);
            }
        }
        EXPECT_EQ(player.Problems(), std::vector<std::string>{});
    }
}

TEST(ThemeArt, ATunnelLeadsFromThisThemesGateToThatOfTheNextOwned) {
    RunPlayer player({.levels = {road::Level(road::Flat(10))}, .profile = [](UserData& profile) {
                          // Themes 3 and 4 are not unlocked here, so the next owned theme after 2
                          // is 5 and not simply the following index.
                          profile.ownThemes()[2] = profile.ownThemes()[5] = true;
                          profile.SetIndexCurrentThemeSelect(2);
                      }});
    player.Play();
    const TransitionObject& tunnel = *player.Game().scene().transtionTheme;
    ASSERT_TRUE(player.Until([&] { return tunnel.GetObject().ActiveSelf(); }));
    for (int theme = 0; theme < 6; ++theme) {
        // The left side shows the theme being left and the right side the one ahead. Checking all
        // six also proves that no other gate is switched on.
        EXPECT_EQ(tunnel.leftZones.at(theme)->ActiveSelf(), theme == 2);
        EXPECT_EQ(tunnel.rightZones.at(theme)->ActiveSelf(), theme == 5);
    }
}

// Takes the height of the scenery above the road at rest as the limit. During the shake the two
// may come closer but not move further apart, so the scenery has to follow when the road drops.
TEST(ThemeArt, NoGapOpensBetweenTheSceneryAndAShakingRoad) {
    RunPlayer player;
    player.PlayAndSettle();
    const Transform& road = player.Game().objectHolder();
    const Transform& scenery = player.Game().scene().parentTheme->GetTransform();
    const float rest = road.Position().y;
    const float distance = scenery.Position().y - rest;
    player.Game().DoShake(1);
    float lowest = rest;
    for (int frame = 0; frame < 70; ++frame) {
        player.Frames();
        lowest = std::min(lowest, road.Position().y);
        EXPECT_LE(scenery.Position().y - road.Position().y, distance + 0.01f);
    }
    // Proves that the road really dropped. On a road that never moved, the check inside the loop
    // would pass without testing anything.
    EXPECT_LT(lowest, rest - 10);
    // Compares with the resting height of the road, so scenery that stayed shifted after the shake
    // would fail.
    EXPECT_NEAR(scenery.Position().y - rest, distance, 0.01f);
}

TEST(ThemeArt, EveryBirdFliesAndHasAPortrait) {
    RunPlayer player;
    for (int bird = 0; bird <= 21; ++bird) {
        // The same bird object is set up anew for each id, so changing from one bird to the next
        // is covered as well.
        player.Game().scene().birds[0]->Setup(bird);
        EXPECT_TRUE(LoadSprite("sprites/birds/" + std::to_string(bird))) << bird;
    }
    EXPECT_EQ(player.Problems(), std::vector<std::string>{});
}

}  // namespace
}  // namespace gravelark
