// The plain horde, with real physics in the real scene.
#include <gmock/gmock.h>

#include "foundation/sound/sfx_manager.h"
#include "horde/zombie_controller.h"
#include "platform/scene/camera.h"
#include "platform/skeleton/skeleton_animation.h"
#include "run/objects/bomb_object.h"
#include "run/objects/vehicle_object.h"
#include "support/fake_audio.h"
#include "support/game/run_player.h"

namespace gravelark {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Runs the horde inside a simulated game through RunPlayer and checks its speed, jumps, vehicle
// flips, slot order, hats and deaths. A test starts the run with PlayAndSettle, then signals
// gains, deaths or stuck units, or places objects on the road, and reads the outcome from unit
// counts, positions and sound starts. The controller is looked up in the current scene and
// dereferenced unchecked, so it may be asked for only once a run is up. Slot numbers passed to
// UnitIn are places in the formation, not unit ids.
ZombieController& Controller() {
    return *FindObjectOfType<ZombieController>();
}

// The highest point of the head during a jump that is held that long.
float PeakOfJump(RunPlayer& player, float holdSeconds) {
    // The height before the press is the zero, so the result is a rise and not a map height.
    const float ground = player.Head().mapPos().y;
    float peak = 0;
    player.Press(Screen::Size() / 2.f);
    for (int frame = 0; frame < 90; ++frame) {
        // The hold is cut down to whole frames, and 0 releases before the first frame of the loop.
        // It has to come out below 90, or the finger would still be down on return.
        if (frame == static_cast<int>(holdSeconds / RunPlayer::kFrame)) player.Release();
        player.Frames();
        peak = std::max(peak, player.Head().mapPos().y - ground);
    }
    return peak;
}

TEST(Horde, KeepsTheRunSpeedAcrossSeamsAndTunnels) {
    for (const int tunnels : {0, 6, 30}) {
        RunPlayer player({.units = 10, .levels = {road::Level(road::Flat(25))}, .tunnelsPassed = tunnels});
        player.PlayAndSettle();
        const float start = player.Distance();
        float due = 0;
        // The distance limit ends the loop if the tunnel index stops rising; the check on the
        // index then fails instead of the test hanging.
        while (player.Game().realTunnelIdx() < tunnels + 2 && due < 300) {
            // The speed is read again on each frame, so a change of speed on the way is summed
            // correctly.
            due += player.Game().GetCurrenMoveXSpeed() * RunPlayer::kFrame;
            player.Frames();
        }
        EXPECT_NEAR((player.Distance() - start) / due, 1, 0.01) << "after tunnel " << tunnels;
        EXPECT_EQ(player.Game().realTunnelIdx(), tunnels + 2);
        EXPECT_EQ(player.Units(), 10);
    }
}

TEST(Horde, ATapAndAFullHoldReachTheirHeightsAndAHeldFingerJumpsOnce) {
    RunPlayer player({.units = 1});
    player.PlayAndSettle();
    player.Seconds(0.5f);
    EXPECT_NEAR(PeakOfJump(player, 0), 0.915, 0.01);
    EXPECT_NEAR(PeakOfJump(player, 1.45f), 1.64, 0.04);
    EXPECT_FALSE(player.Head().isJumping());
    // Two calls, two sounds: the long hold added one jump, not a second one on landing.
    EXPECT_EQ(player.Audio().Starts("ZombieJumpNormal"), 2);
}

TEST(Horde, FollowersJumpWhereTheHeadJumpedAndOnlySomeAreHeard) {
    for (const int tunnels : {0, 30}) {
        RunPlayer player({.units = 30, .tunnelsPassed = tunnels});
        player.PlayAndSettle();
        player.Seconds(3);
        std::map<const ZombieObject*, float> takeOffs;
        const std::vector<ZombieObject*> units = player.Active<ZombieObject>();
        player.Press(Screen::Size() / 2.f);
        for (int frame = 0; frame < 60; ++frame) {
            for (const ZombieObject* unit : units) {
                // A unit is in the air for many frames, but emplace keeps the first entry, which
                // is its take-off. Adding the distance run turns its place in the horde into a
                // place on the road.
                if (unit->isJumping()) takeOffs.emplace(unit, player.Distance() + unit->mapPos().x);
            }
            frame == 5 ? player.Release() : player.Frames();
        }
        ASSERT_EQ(takeOffs.size(), 30u);
        // Positions are sampled once a frame, so equal take-off places may still differ by a
        // frame's travel or so.
        const float twoSteps = 2 * player.Game().GetCurrenMoveXSpeed() * RunPlayer::kFrame;
        for (const auto& [unit, place] : takeOffs)
            EXPECT_NEAR(place, takeOffs[Controller().UnitIn(0)], twoSteps);
        // All 30 units jump, yet the sound starts just as often as the manager's cap allows.
        EXPECT_EQ(player.Audio().Starts("ZombieJumpNormal"), SFXManager::Instance().maxMultiSoundJump);
    }
}

// `needed` is the smallest horde that flips the vehicle; `tunnelsPassed` sets how far into the
// game the run starts.
struct FlipCase {
    int carId;
    int needed;
    int tunnelsPassed;
};

class HordeFlip : public testing::TestWithParam<FlipCase> {
protected:
    // The vehicle stands `shift` map units beyond its column.
    static bool Flips(int units, float shift) {
        RunPlayer player({.units = units, .tunnelsPassed = GetParam().tunnelsPassed});
        player.PlayAndSettle();
        player.Seconds(1);
        player.Place(road::Vehicle(4, GetParam().carId));
        VehicleObject& vehicle = *player.Active<VehicleObject>().front();
        vehicle.SetMapPos(vehicle.mapPos() + Vector2{shift, 0});
        // False means that the vehicle had not begun to flip by the time Until gave up.
        return player.Until([&] { return vehicle.IsFlipping(); }, 6);
    }
};

TEST_P(HordeFlip, TakesExactlyTheVehiclesCount) {
    // The shifts alter where the vehicle stands when a frame ends, so the full count has to
    // suffice at any of these alignments.
    for (const float shift : {0.f, 0.013f, 0.031f, 0.07f, 0.11f}) {
        EXPECT_TRUE(Flips(GetParam().needed, shift)) << shift;
    }
    // One unit fewer must fail: a bin needs 2, so a single unit leaves it standing.
    EXPECT_FALSE(Flips(GetParam().needed - 1, 0));
}

INSTANTIATE_TEST_SUITE_P(AtEachSpeed, HordeFlip, testing::ValuesIn([] {
                             std::vector<FlipCase> cases;
                             for (const int tunnels : {0, 6, 30}) {
                                 cases.insert(cases.end(), {{road::kBin, 2, tunnels},
                                                            {road::kCar, 4, tunnels},
                                                            {road::kBus, 8, tunnels},
                                                            {road::kTank, 12, tunnels}});
                             }
                             return cases;
                         }()));

TEST(Horde, FillsItsSlotsInOrderAndRefillsAGap) {
    RunPlayer player({.units = 11});
    player.PlayAndSettle();
    ZombieController& horde = Controller();
    std::vector<int> ids;
    // Units fill the even tens first, then the odd tens, then slot 1, so the eleventh unit, id 10,
    // stands in slot 1.
    for (const int slot : {0, 20, 40, 60, 80, 10, 30, 50, 70, 90, 1})
        ids.push_back(horde.UnitIn(slot)->unitId());
    EXPECT_THAT(ids, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));

    // The gap in slot 60 is filled before a new slot is opened, and the newcomer gets the freed id
    // 3.
    player.Game().SignalKillZombie(horde.UnitIn(60), DeathReason::Bomb);
    player.Game().SignalGainZombie({0, 0});
    ASSERT_TRUE(horde.UnitIn(60));
    EXPECT_EQ(horde.UnitIn(60)->unitId(), 3);

    // 11 units and 120 more would make 131; the horde stops at 100.
    for (int i = 0; i < 120; ++i) player.Game().SignalGainZombie({0, 0});
    EXPECT_EQ(player.Units(), 100);
    for (const ZombieObject* unit : player.Active<ZombieObject>()) EXPECT_NE(unit->skin(), 6);
}

TEST(Horde, AnOvertakenHeadGoesToTheBack) {
    RunPlayer player({.units = 3});
    player.PlayAndSettle();
    ZombieController& horde = Controller();
    ZombieObject* const first = horde.UnitIn(0);
    ZombieObject* const second = horde.UnitIn(20);
    horde.SignalStuck(0);
    EXPECT_EQ(horde.UnitIn(0), first);

    horde.UnitIn(40)->SetMapPos({1, 0});
    horde.SignalStuck(9);
    EXPECT_EQ(horde.UnitIn(0), first);
    // A value of 9 changed nothing and 10 does: the second unit moves up from slot 20 to 0, and
    // the old head drops to 40, the last of the three.
    horde.SignalStuck(10);
    EXPECT_EQ(horde.UnitIn(0), second);
    EXPECT_EQ(horde.UnitIn(40), first);
    EXPECT_TRUE(second->isLeader() && !first->isLeader());
}

TEST(Horde, EachHatIsWornOnceAndPassesOnAtADeath) {
    RunPlayer player({.units = 1});
    player.PlayAndSettle();
    player.Game().EquippedHatIdx() = {"fez", "crown"};
    for (int i = 0; i < 3; ++i) player.Game().SignalGainZombie({0, 0});
    const auto shownHats = [&] {
        std::vector<std::string> hats;
        for (ZombieObject* unit : player.Active<ZombieObject>()) {
            const SkeletonSlot slot =
                unit->skeletonAnimation()->FindSlot("Hat_" + std::to_string(unit->skin()));
            // A hat counts only if its slot has an attachment and is not transparent, so one that
            // is assigned but not drawn shows up as an empty string.
            hats.push_back(slot.Attachment() && slot.Alpha() > 0 ? unit->WearingHatId() : "");
        }
        return hats;
    };
    EXPECT_THAT(shownHats(), UnorderedElementsAre("fez", "crown", "", ""));

    // Four units less one plus two make five, and still no hat may appear twice or be lost.
    player.Game().SignalKillZombie(Controller().UnitIn(20), DeathReason::Bomb);
    player.Game().SignalGainZombie({0, 0});
    player.Game().SignalGainZombie({0, 0});
    EXPECT_THAT(shownHats(), UnorderedElementsAre("fez", "crown", "", "", ""));
}

TEST(Horde, ASpawningUnitSetsOffABombAndLives) {
    RunPlayer player({.units = 1});
    player.PlayAndSettle();
    player.Game().SignalGainZombie({4, 0});
    player.Place(road::Bombs(3));
    BombObject& bomb = *player.Active<BombObject>().front();
    // The bomb lies one column short of the place where the new unit was gained.
    bomb.SetMapPos({3, 0});
    player.Seconds(3);
    EXPECT_EQ(player.Audio().Starts("Bomb_Exp"), 1);
    EXPECT_EQ(player.Units(), 2);
}

TEST(Horde, ADeathIsReportedThoughTheDyingUnitGoesOnEating) {
    RunPlayer player({.units = 2});
    player.PlayAndSettle();
    ZombieObject& dying = *Controller().UnitIn(20);
    dying.DieWithReason(DeathReason::Bomb);
    // Another animation is started over the death, and the unit must still leave the count.
    dying.PlayAnim("Collide_" + std::to_string(dying.skin()), false);
    player.Seconds(2);
    EXPECT_EQ(player.Units(), 1);
}

}  // namespace
}  // namespace gravelark
