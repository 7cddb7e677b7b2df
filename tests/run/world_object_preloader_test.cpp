/*
 * Checks how the shared pool fills up, which object it hands out, and that a reused object keeps
 * nothing of its former life. Preloading is spread over frames, so a player has to be stepped
 * until the pool reports that it is done. A spawn prefers an inactive object to a new one; the
 * reuse cases rely on this to get back the very object they left in the middle of an animation.
 */
#include "run/world/world_object_preloader.h"

#include <gtest/gtest.h>

#include "platform/scene/resources.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween.h"
#include "run/objects/diamond_object.h"
#include "run/world/base_player_object.h"
#include "support/game/run_player.h"

namespace gravelark {
namespace {

using Pool = WorldObjectPreloader;

int Copies(std::string_view name) {
    return static_cast<int>(Pool::Entries(name).size());
}

TEST(WorldObjectPreloader, MakesWhatALevelNeedsOneCopyAtATime) {
    RunPlayer player;
    // Lets the loading that comes with the player finish first, so that the later waits are about
    // this level alone.
    ASSERT_TRUE(player.Until(Pool::AllObjectsLoaded));
    const LevelConfig level =
        road::Level(road::Flat(50), {road::Humans(1, 6), road::Humans(5, 14),
                                     road::Pickup(9, BonusType::Ninja), road::OncomingCar(10),
                                     road::Helicopter(20), road::Helicopter(30), road::Vehicle(40, 4)});

    Pool::PreloadLevel(level, 20);
    Pool::PreloadObject("NinjaObject", 1);
    // At one copy at a time, ten frames cannot be enough for the 34 ninjas alone.
    player.Frames(10);
    EXPECT_FALSE(Pool::AllObjectsLoaded());
    ASSERT_TRUE(player.Until(Pool::AllObjectsLoaded));

    // The zeros matter as much as the counts: the level has no dragon, and its vehicle is served
    // by VehicleObject_5, so no copy of VehicleObject_4 may be made.
    const std::pair<std::string_view, int> expected[] = {
        {"HumanObject_10", 2}, {"ZombieObject_12", 3}, {"BonusObject", 1},     {"NinjaObject", 34},
        {"MovingCar", 2},      {"VehicleObject_5", 1}, {"VehicleObject_4", 0}, {"DragonObject", 0}};
    for (const auto& [name, copies] : expected) EXPECT_EQ(Copies(name), copies) << name;
}

TEST(WorldObjectPreloader, PrefersIdleSkinsAndThenTheRarest) {
    HeadlessPlayer player;
    for (const char* path : {"preloads/Thing_1", "preloads/Thing_2", "preloads/Thing_3"}) {
        Resources::Current().AddTemplate(path, [](GameObject& object) { object.AddComponent<BaseObject>(); });
    }
    for (const char* name : {"Thing_1", "Thing_1", "Thing_2", "Thing_3"}) Pool::SpawnWorldObject(name);
    BaseObject* const idle = Pool::Entries("Thing_1").back();
    idle->GetObject().SetActive(false);

    // Thing_1 is the most common skin with two copies, yet it is chosen because one of them is
    // idle.
    EXPECT_EQ(Pool::SpawnWorldObjectWithAnySkin("Thing"), idle);
    // Now all are active, with 2, 1 and 1 copies. Thing_2 and Thing_3 tie for the rarest, and the
    // first of them gets the new copy.
    Pool::SpawnWorldObjectWithAnySkin("Thing");
    EXPECT_EQ(Copies("Thing_2"), 2);
    EXPECT_EQ(Pool::SpawnWorldObject("Nothing"), nullptr);
    EXPECT_EQ(Pool::SpawnWorldObjectWithAnySkin("Nothing"), nullptr);
}

TEST(WorldObjectPreloader, AFrozenOrBlinkingUnitComesBackAsNew) {
    RunPlayer player({.units = 1});
    BasePlayerObject& unit = player.Head();
    ASSERT_TRUE(unit.rigidbody2D().IsFrozen()) << "the menu holds it still";
    unit.skeletonAnimation()->SetAlpha(0.3f);
    // Runs back and forth without end, so if it survived the reuse it would pull alpha away from 1
    // within the frames played below.
    Tween::Alpha(*unit.skeletonAnimation(), 0, 1).PingPong();
    // The units go idle but stay alive, so the reference remains valid. The skin is not fixed, so
    // the loop spawns until this very unit is active again.
    Pool::ClearAll();

    while (!unit.GetObject().ActiveSelf()) Pool::SpawnWorldObjectWithAnySkin("ZombieObject");
    player.Frames(10);

    EXPECT_FALSE(unit.rigidbody2D().IsFrozen());
    EXPECT_EQ(unit.skeletonAnimation()->Alpha(), 1);
}

TEST(WorldObjectPreloader, ACoinInMidFlightComesBackAsNew) {
    RunPlayer player({.units = 1});
    player.Play();
    auto* coin = player.Game().SpawnWorldObject<DiamondObject>();
    coin->AbsorbByPlayer(player.Head().GetTransform());
    player.Seconds(0.4f);
    // Makes sure the flight has begun and changed the coin, as otherwise there would be nothing to
    // reset.
    ASSERT_NE(coin->GetTransform().LocalScale(), Vector2(1, 1));
    coin->GetObject().SetActive(false);

    ASSERT_EQ(player.Game().SpawnWorldObject<DiamondObject>(), coin);
    coin->SetMapPos({7, 3});
    // Gives a leftover flight time to show itself by moving, shrinking or hiding the coin. Only y
    // is compared afterwards, 3 units of 120 each, because x changes as the road moves.
    player.Seconds(1);

    EXPECT_TRUE(coin->GetObject().ActiveSelf());
    EXPECT_EQ(coin->GetTransform().LocalScale(), Vector2(1, 1));
    EXPECT_EQ(coin->GetTransform().AnchoredPosition().y, 360);
}

}  // namespace
}  // namespace gravelark
