/*
 * Checks rigs parsed from text and the animation of a zombie built from one. The first tests pose
 * a parsed rig directly at a chosen moment or expect a parse error. The others let a headless
 * player advance the zombie's track, then look at its names, time, mesh and completion count.
 * Faults met while playing are logged as problems of the player instead of being thrown, so the
 * tests count those.
 */
#include <gtest/gtest.h>

#include "platform/render/frame_renderer.h"
#include "platform/scene/time.h"
#include "platform/skeleton/effect_animator.h"
#include "platform/skeleton/rig_parser.h"
#include "support/headless_player.h"
#include "support/skeletons.h"

namespace gravelark {
namespace {

// The reader gives the same text for any path, so a rig that includes rigs/test includes itself.
// Only sprite names ending in "missing" are refused.
Rig Parse(const std::string& text) {
    return ParseRig("rigs/test",
                    {.read = [&](const std::string&) { return text; },
                     .hasSprite = [](const std::string& name) { return !name.ends_with("missing"); },
                     .spritesIn = [](const std::string&) { return std::vector<std::string>(); }});
}

TEST(Rig, PosesChildrenOnTheirParentsWithYUp) {
    const Rig rig = Parse(
        "sprites a\n part hand arm 10 0\n bone arm root 0 -20\n"
        "anim Swing 1\n arm r 0 180 lin\n root a 1 0 lin\n hand show hand .75:-");
    RigPoser poser;
    const auto halfway = poser.Pose(rig, {.moment = {0, 0.5f}});
    ASSERT_EQ(halfway.size(), 1u);
    EXPECT_NEAR(halfway[0].placement.origin.x, 0, 1e-3);
    // The text has y pointing down, so the arm at -20 sits at +20 here. Halfway through, it has
    // turned 90 degrees, which swings the hand from 10 to the right to 10 below: 20 - 10 = 10. The
    // alpha of 0.5 comes down from the root.
    EXPECT_NEAR(halfway[0].placement.origin.y, 10, 1e-3);
    EXPECT_FLOAT_EQ(halfway[0].color.a, 0.5f);
    // From 0.75 on the hand shows nothing, so the pose has no parts at 0.8.
    EXPECT_TRUE(poser.Pose(rig, {.moment = {0, 0.8f}}).empty());
}

TEST(Rig, NamesTheLineOfAFault) {
    for (const char* fault : {"bone a nowhere 0 0", "bone a a 0 0", "bone a root 0 x",
                              "part missing root 0 0", "anim A 0", "wobble", "slot hat root - from=empty"}) {
        try {
            Parse(std::string("sprites a\n") + fault);
            ADD_FAILURE() << fault;
        } catch (const RigError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("rigs/test.rig:2:")) << error.what();
        }
    }
    // The keys go back in time, from 0.5 to 0.2, which the parser refuses.
    EXPECT_THROW(Parse("anim A 1\n root x .5:1 .2:0"), RigError);
    EXPECT_THROW(Parse("include rigs/test"), RigError);
}

class Skeleton : public testing::Test {
protected:
    // The player comes first because members are built in order and the zombie is added to its
    // scene.
    HeadlessPlayer player;
    SkeletonAnimation& zombie = AddZombie();
    int completions = 0;
    Action count = [this] { ++completions; };
};

TEST_F(Skeleton, CompletesOnceOrEachPass) {
    zombie.SetAnimation("Jump_1", false, count);
    player.Seconds(zombie.Duration("Jump_1") - 0.05f);
    EXPECT_TRUE(zombie.IsRunning("Jump"));
    EXPECT_EQ(completions, 0);
    player.Seconds(2);
    EXPECT_TRUE(zombie.IsComplete());
    EXPECT_EQ(completions, 1);

    zombie.SetAnimation("Move_1", true, count);
    player.Seconds(zombie.Duration("Move_1") * 3.5f);
    // Three and a half passes complete three times, on top of the one from the jump: 1 + 3 = 4.
    EXPECT_EQ(completions, 4);
}

TEST_F(Skeleton, DropsTheCallbackWhenReplacedClearedOrPooled) {
    const Action interruptions[] = {[&] { zombie.SetAnimation("Move_1", true); },
                                    [&] { zombie.ClearTracks(); },
                                    [&] {
                                        // Putting the object away and back, as a pool does, must
                                        // drop the callback too.
                                        zombie.GetObject().SetActive(false);
                                        zombie.GetObject().SetActive(true);
                                    }};
    for (const Action& interrupt : interruptions) {
        zombie.SetAnimation("Collide_1", false, count);
        interrupt();
        player.Seconds(1);
    }
    EXPECT_EQ(completions, 0);
}

TEST_F(Skeleton, ACallbackMayPlayTheNextAnimation) {
    // The callback replaces the animation that is calling it, so the new animation's own callback
    // must not be cleared along with the old one.
    zombie.SetAnimation("Collide_1", false, [&] { zombie.SetAnimation("Lowjump_1", false, count); });
    player.Seconds(2);
    EXPECT_EQ(zombie.AnimationName(), "Lowjump_1");
    EXPECT_EQ(completions, 1);
}

TEST_F(Skeleton, FollowsItsClock) {
    zombie.SetEnabled(false);
    player.Frames(5);
    EXPECT_EQ(zombie.TrackTime(), 0);
    // A disabled animation stands still but is still drawn.
    EXPECT_FALSE(FrameRenderer::Get().Build().Vertices().empty());

    zombie.SetEnabled(true);
    Time::SetScale(0);
    player.Frames(5);
    EXPECT_EQ(zombie.TrackTime(), 0);
    zombie.SetUnscaledTime(true);
    player.Frames(6);
    EXPECT_NEAR(zombie.TrackTime(), 6 * HeadlessPlayer::kFrame, 1e-4);
}

TEST_F(Skeleton, EverySkinWearsAHatUntilTheSetupPose) {
    for (int skin = 12; skin >= 1; --skin) {
        const std::string number = std::to_string(skin);
        // The hat goes on before the animation switches the skin, so it must survive that switch.
        // The number at the end of the animation's name selects the skin.
        zombie.SetAttachment("Hat_" + number, "crown");
        zombie.SetAnimation("Move_" + number, true);
        EXPECT_EQ(zombie.Skin(), number);
        const auto crowned = MeshOf(zombie);
        zombie.SetToSetupPose();
        EXPECT_NE(MeshOf(zombie), crowned) << skin;
    }
    EXPECT_TRUE(player.Problems().empty());
}

TEST_F(Skeleton, UnknownNamesAreLoggedAndChangeNothing) {
    EXPECT_FALSE(zombie.SetAnimation("Dance", true));
    EXPECT_EQ(zombie.AnimationName(), "Move_1");
    zombie.SetAttachment("Hat_1", "umbrella");
    auto& effect = GameObject::Create("effect").AddComponent<EffectAnimator>("rigs/nothing");
    EXPECT_EQ(effect.Play("Burst"), 0);
    player.Frames();
    // One problem each for "Dance", "umbrella" and the effect, whose absent rig is counted once
    // although Play is called on it too.
    EXPECT_EQ(player.Problems().size(), 3u);
}

}  // namespace
}  // namespace gravelark
