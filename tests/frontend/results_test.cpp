// The second chance and the result.
#include <gmock/gmock.h>

#include "data/profile/local_player_profile.h"
#include "foundation/kit/views.h"
#include "frontend/results/ui_second_chance.h"
#include "platform/render/pages.h"
#include "platform/scene/engine.h"
#include "support/game/app_player.h"
#include "support/videos.h"

namespace gravelark {
namespace {

// Each test begins at the moment the horde is lost and the offer of a second chance has opened.
class SecondChance : public testing::Test {
protected:
    void SetUp() override {
        player.ReachMenu();
        player.StartRun();
        player.WipeOut(5, 40);
    }

    static UISecondChance& Offer() { return *FindObjectOfType<UISecondChance>(); }
    // The ring shows the share of the waiting time that is left, from 1 down to 0.
    float Ring() { return player.FindVisible("imgCountDownCircle")->GetComponent<Image>()->FillAmount(); }

    AppPlayer player;
};

TEST_F(SecondChance, WaitsForAVideoThatIsAskedForInTheLastMoment) {
    // The share that the ring loses in one frame. With frames of 1/60 s and a wait of 5 s, for
    // example, it would be 1/300.
    const float oneFrame = HeadlessPlayer::kFrame / Offer().waitingTime;
    ASSERT_TRUE(player.Until([&] { return Ring() < oneFrame; }));
    // Asked for directly, without a tap, so that the request falls inside the last frame before
    // the offer runs out.
    Offer().WatchAdsEndContinue();
    WatchVideo(player);
    EXPECT_TRUE(player.Game().IsPlaying());
    EXPECT_FALSE(IsViewVisible("Result"));
    EXPECT_THAT(player.Audio().Audible(), testing::Not(testing::Contains("countdown")));
}

TEST_F(SecondChance, CountsOnAfterAVideoThatWasNotEarned) {
    player.Tap("btnContinue");
    SkipVideo(player);
    EXPECT_FALSE(player.Game().IsPlaying());
    // Time spent on the video is not taken from the countdown, so the ring is still nearly full.
    EXPECT_GT(Ring(), 0.8f);
    // A whole waiting time is enough, since part of it has already passed.
    player.Seconds(Offer().waitingTime);
    EXPECT_TRUE(IsViewVisible("Result"));
}

TEST_F(SecondChance, ARewardAfterGivingUpRevivesNothing) {
    Offer().WatchAdsEndContinue();
    // Giving up comes after the video was asked for but before its reward, which then arrives too
    // late to revive the run.
    Offer().Skip();
    WatchVideo(player);
    player.Seconds(1);
    EXPECT_FALSE(player.Game().IsPlaying());
    EXPECT_TRUE(player.CanTap("btnHome"));
}

TEST_F(SecondChance, TheBackKeyNeitherPausesTheEndedRunNorClicks) {
    player.Back();
    player.Settle();
    EXPECT_FALSE(IsViewVisible("IGM"));
    EXPECT_TRUE(IsViewVisible("Second_Chance"));
    EXPECT_EQ(player.Audio().Starts("Close_Button"), 0);
}

// The offer opens on the frame of the wipe-out, so its page is read before, however long the run has lasted.
// It is not held in the menu.
TEST(SecondChanceAhead, ItsPageIsAnnouncedAllThroughARunAndNotInTheMenu) {
    AppPlayer player;
    player.ReachMenu();
    std::set<PageId>& announced = EngineLocal<ExpectedPages>().pages;
    const PageId page = LoadSprite("sprites/title/second_chance/track").page;
    player.Seconds(12);
    EXPECT_FALSE(announced.contains(page));

    player.StartRun();
    for (int stretch = 0; stretch < 3; ++stretch) {
        // Cleared for each stretch, so a single announcement at the start of the run would not
        // pass; the page must be announced anew within every 6 seconds.
        announced.clear();
        player.Seconds(6);
        EXPECT_TRUE(announced.contains(page)) << "stretch " << stretch;
    }
    // Had the run ended early, the stretches would not have tested a run.
    EXPECT_TRUE(player.Game().IsPlaying());
}

TEST(Result, MarksANewBestAndAsksForARatingAtEverySecondOne) {
    struct Case {
        int score;
        bool newBest;
        bool asks;
    };
    AppPlayer player;
    player.ReachMenu([](UserData& profile) { profile.SetLastHighestBrain(10); });
    // From a best of 10, the new bests are 11, 12 and 13, and the first and third of them ask. The
    // runs of 10 and 3 are no new best and do not count: equalling the best is not enough.
    for (const Case& run :
         {Case{10, false, false}, {11, true, true}, {12, true, false}, {3, false, false}, {13, true, true}}) {
        SCOPED_TRACE(run.score);
        player.FinishRun(run.score, 12'345);
        EXPECT_EQ(IsViewVisible("Rating"), run.asks);
        // The prompt lies over the result and has to be closed before the result is checked.
        if (run.asks) player.Back();
        player.Settle();
        EXPECT_EQ(player.IsVisible("icon_b_score"), run.newBest);
        EXPECT_EQ(player.TextOf("txtScore"), std::to_string(run.score));
        EXPECT_EQ(player.TextOf("txtGoldCollect"), "12,345");
        EXPECT_EQ(player.TextOf("txtBestScore"), std::to_string(GameData().LastHighestBrain()));
    }
    EXPECT_EQ(GameData().LastHighestBrain(), 13);
}

TEST(Result, AsksNoRatingForTheFirstScoreNorOfAPlayerWhoHasRated) {
    for (const bool rated : {false, true}) {
        AppPlayer player;
        player.ReachMenu([rated](UserData& profile) {
            profile.SetIsRate(rated);
            // An unrated player starts from 0, where 20 is the first score. The rated one starts
            // from 1, so there the rating itself must be what holds the prompt back.
            profile.SetLastHighestBrain(rated ? 1 : 0);
        });
        player.FinishRun(20, 0);
        EXPECT_TRUE(player.IsVisible("icon_b_score"));
        EXPECT_FALSE(IsViewVisible("Rating"));
    }
}

}  // namespace
}  // namespace gravelark
