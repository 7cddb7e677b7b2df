// The pieces of scenery that no level lays, put into a real run by hand.
#include <gtest/gtest.h>

#include "data/profile/local_player_profile.h"
#include "run/scenery/ground_object.h"
#include "run/scenery/hole_object.h"
#include "run/scenery/segment_object.h"
#include "run/scenery/tunnel.h"
#include "run/world/base_player_object.h"
#include "support/game/run_player.h"

namespace gravelark {
namespace {

// Spawns a piece from the pool by its type name and hangs it under the road's object holder, so
// that it moves with the run. The name must be one the pool can spawn, because the result is
// dereferenced at once; an object of another type throws std::bad_cast.
template <class Piece>
Piece& Lay(Vector2 position, Vector2 size) {
    auto& piece = dynamic_cast<Piece&>(*WorldObjectPreloader::SpawnWorldObject(TypeName<Piece>()));
    piece.GetObject().SetParent(&Gameplay::Instance()->objectHolder().GetObject());
    piece.SetMapPos(position);
    piece.SetSize(size);
    return piece;
}

TEST(Scenery, ASwitchPieceTakesASecondToReachTheOtherLaneOnceTheHeadIsOnIt) {
    // Both directions are tried, from the low lane at 0 to the high one at 1.2 and back.
    for (const auto& [from, to] : {std::pair{0.f, 1.2f}, {1.2f, 0.f}}) {
        RunPlayer player;
        player.PlayAndSettle();
        // The high one hangs behind the horde, which it would otherwise stop.
        auto& piece = Lay<GroundSwitchObject>({from > 0 ? -1.6f : 2, from}, {from > 0 ? 1 : 8, 1});
        piece.Setup();
        ASSERT_TRUE(player.Until([&] { return piece.mapPos().y != from; }, 2));
        // The low piece starts at x 2, so this shows that it held its lane until the head had come
        // onto it. The high one starts at -1.6 and meets this from the beginning.
        EXPECT_LT(piece.mapPos().x, -0.5f);
        // Half of the one second move should put the piece midway, at 0.6. The further 0.7 seconds
        // go past the end, where it must rest exactly on the new lane.
        player.Seconds(0.5f);
        EXPECT_NEAR(piece.mapPos().y, 0.6f, 0.05f);
        player.Seconds(0.7f);
        EXPECT_FLOAT_EQ(piece.mapPos().y, to);
        EXPECT_NEAR(player.Head().mapPos().y, to, 0.1f);
    }
}

TEST(Scenery, ASegmentSharesItsWidthAmongItsTilesAndBridgesAGap) {
    RunPlayer player({.levels = {road::Level("0000..." + road::Flat(60))}});
    player.Play();
    ASSERT_TRUE(player.Until([&] { return !player.Active<HoleObject>().empty(); }));
    // Starts half a unit before the hole and is 4 units wide, to cover the three-unit gap.
    auto& segment = Lay<SegmentObject>({player.Active<HoleObject>().front()->mapPos().x - 0.5f, 0}, {4, 2});
    const Transform& lastTile = segment.GetObject().Children().back()->GetTransform();
    // A map unit is 120 wide here, so the segment measures 480 by 240. The last tile begins at 360
    // and ends at 480, which means equal tiles fill the width without a remainder.
    EXPECT_EQ(lastTile.Size(), Vector2(120, 240));
    EXPECT_EQ(lastTile.LocalPosition(), Vector2(360, 0));

    ASSERT_TRUE(player.Until([&] { return !segment.GetObject().ActiveSelf(); }));
    EXPECT_NEAR(segment.mapPos().x, -12, 0.1f);
    // By now the segment is far behind and the gap has been crossed, so a surviving unit shows
    // that the bridge held.
    EXPECT_EQ(player.Units(), 1);
}

TEST(Scenery, AMilestoneReportsItsTunnelOnceItIsFarBehind) {
    constexpr int kThroughTunnelQuest = 199;
    RunPlayer player({.tunnelsPassed = 9});
    // A reference, because the run updates the quest in place and a copy would not show its
    // progress.
    std::optional<QuestDetail>& quest = GameData().activeQuests()[0];
    quest = {.id = kThroughTunnelQuest, .maxProcess = 1, .setTypeValue = QuestTypeValue::COMPARE};
    player.Play();
    // The limit is 24 units behind. This is just short of it, and the later move to -24.1 just
    // past it.
    auto& marker = Lay<MilestoneObject>({-23.9f, 0}, {1, 1});
    player.Frames(3);
    EXPECT_FALSE(quest->IsDone());
    marker.SetMapPos({-24.1f, 0});
    player.Frames();
    EXPECT_TRUE(quest->IsDone());
    // Once it has reported, the marker goes inactive, so it does not report again from further
    // back.
    EXPECT_FALSE(marker.GetObject().ActiveSelf());
}

}  // namespace
}  // namespace gravelark
