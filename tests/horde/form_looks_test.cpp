/*
 * Runs hordes in their different forms and checks how they are drawn rather than how they play.
 * One test fills the road around a full horde and takes the highest number of draw batches over
 * several moments, since a single frame could miss the worst one. The other follows a dragon
 * second by second and compares each segment's skin with the current leader.
 */
#include <gtest/gtest.h>

#include "horde/forms/dragon.h"
#include "platform/render/frame_renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "support/game/run_player.h"

namespace gravelark {
namespace {

TEST(FormLooks, AFullHordeOfAnyFormNeedsFewDrawCalls) {
    using enum BonusType;
    for (const BonusType form :
         {None, Tsunami, Ninja, GiantZ, Dragon, Quarterback, Balloons, GoldZ, RiderZ}) {
        SCOPED_TRACE(DisplayName(form));
        // The profile is filled before the run starts, so the form is already at level 3 when it
        // is taken.
        RunPlayer player({.units = 100, .profile = [form](UserData& data) { BuyBonusLevel(data, form, 3); }});
        player.PlayAndSettle();
        player.Become(form);
        for (const auto& thing :
             {road::Humans(3, 2), road::Vehicle(6, road::kCar), road::Bombs(8), road::Coins(4, 1)}) {
            player.Place(thing);
        }
        std::size_t most = 0;
        // Twelve looks, a quarter of a second apart, cover three seconds of animation and of
        // things passing by.
        for (int look = 0; look < 12; ++look) {
            player.Seconds(0.25f);
            most = std::max(most, FrameRenderer::Get().Build().Batches().size());
        }
        EXPECT_LE(most, 12u);
        for (const std::string& problem : player.Problems())
            EXPECT_FALSE(problem.starts_with("rigs/")) << problem;
    }
}

TEST(FormLooks, TheDragonHasOneHeadAsItsLeadChanges) {
    RunPlayer player({.units = 12});
    player.PlayAndSettle();
    player.Become(BonusType::Dragon);
    for (int second = 0; second < 7; ++second) {
        player.Seconds(1);
        ASSERT_EQ(player.Active<DragonObject>().size(), 12u);
        for (DragonObject* segment : player.Active<DragonObject>()) {
            // An equality of two conditions: the leader must wear the head skin, and no other
            // segment may.
            EXPECT_EQ(segment->skeletonAnimation()->Skin() == "head", segment == &player.Head());
        }
    }
}

}  // namespace
}  // namespace gravelark
