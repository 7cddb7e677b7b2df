/*
 * Drives AdsManager with scripted clients of four ad networks and checks who is asked, what the
 * game is told and whether it gets its time scale and sound back. Mediation joins those clients to
 * a headless player: a test starts the ads, brings a network to the front, requests a video, and
 * then reports events as that network would. Many checks run a frame after a report, since events
 * may come from other threads and are handed to the game on its own. Further tests cover ranking,
 * waiting times, retries and the banner, then the queue between threads, and last the videos that
 * play without scripted clients.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <set>
#include <thread>

#include "platform/audio/audio_source.h"
#include "platform/clients/deployment.h"
#include "platform/scene/input.h"
#include "platform/scene/time.h"
#include "services/ads/ads_manager.h"
#include "services/scripted_ads.h"
#include "support/videos.h"

namespace gravelark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using AdError = AdsManager::AdError;
using AdsType = AdsManager::AdsType;
using Network = AdsManager::AdsNetwork;
using Format = AdMobClient::Format;
using AdMobEvent = AdMobClient::AdEvent;
using IronEvent = IronSourceClient::AdEvent;
using Result = VantrelClient::ShowResult;
using Answer = std::pair<bool, AdError>;

constexpr Answer kEarned{true, AdError::NONE};
constexpr Answer kSkipped{false, AdError::SKIP_AD};
constexpr Answer kFailed{false, AdError::SHOW_FAIL};
// Neither 0 nor the usual 1, so a manager that put back a fixed scale, and not the game's own,
// would be noticed.
constexpr float kGameScale = 0.5f;

AdsManager& Ads() {
    return *AdsManager::Instance();
}

// Lists the keys in ranking order, front first, which shows both which networks can be shown and
// how far back each has been moved.
std::vector<int> Keys(AdsType kind) {
    std::vector<int> keys;
    for (const auto& listing : Ads().Ranking(kind)) keys.push_back(listing.first);
    return keys;
}

// Asks which network would serve the next rewarded video without showing one.
Network NextNetwork() {
    return Ads().GetAdsDisplayObj(AdsType::REWARDED).adsNetworkObj.adsNetwork;
}

// Collects the answers to its requests, so a test can see a missing answer as well as a doubled
// one.
struct Mediation : ScriptedAds {
    // The base part is built before this member, so the clients already exist when the player
    // takes them.
    HeadlessPlayer player{{}, {.provide = static_cast<const ScriptedAds&>(*this)}};
    std::vector<Answer> answers;
    int interstitialsEnded = 0;

    // The first loads go out some frames after InitAds, on the third in FailedLoadsAreRetried, so
    // four frames leave the networks asked and ready for a test's reports.
    void Start() {
        Ads().InitAds();
        player.Frames(4);
    }
    void Request() {
        Ads().ShowRewardedAds(
            [this](bool rewarded, AdError error) { answers.emplace_back(rewarded, error); });
    }
    // A refused interstitial also calls back, and does so at once; the count covers refused and
    // finished ones alike.
    void RequestInterstitial(bool force = false) {
        Ads().ShowInterstitial(force, [this] { ++interstitialsEnded; });
    }
    // Vantrel comes first after Start. One finished video moves it back and lets the networks
    // behind it be reached; the answer is cleared so that the test's own list starts empty.
    void UseUpVantrel() {
        Request();
        vantrel->report(Result::Finished);
        player.Frames();
        answers.clear();
    }
    // Needs Start first. AdMob and AppLovin are ranked once they report a loaded video; AdMob then
    // stands before Vantrel, but AppLovin and IronSource get their turn only when Vantrel has been
    // used up.
    void PutFirst(Network network) {
        if (network == Network::ADMOB) adMob->Report(Format::Rewarded, AdMobEvent::Loaded);
        if (network == Network::APPLOVIN) appLovin->report("LOADEDREWARDED");
        if (network == Network::APPLOVIN || network == Network::IRONSRC) UseUpVantrel();
        player.Frames();
        ASSERT_EQ(NextNetwork(), network);
    }
};

struct AdsTest : testing::Test, Mediation {};

// One row of the table: how a network's video opens and ends, what the game's time and sound do in
// between, and the answer that must come out.
struct VideoCase {
    Network network;
    std::function<void(Mediation&)> open, end;
    float scaleWhileShown;
    bool silentWhileShown;
    Answer answer;
};

std::vector<VideoCase> VideoCases() {
    using Step = std::function<void(Mediation&)>;
    const auto adMob = [](std::vector<AdMobEvent> events) -> Step {
        // Copies the events into the step, which runs long after this function and its arguments
        // are gone.
        return [=](Mediation& m) {
            for (const AdMobEvent event : events) m.adMob->Report(Format::Rewarded, event);
        };
    };
    const auto iron = [](std::vector<IronEvent> events) -> Step {
        return [=](Mediation& m) {
            for (const IronEvent event : events) m.ironSource->report(event);
        };
    };
    const auto vantrel = [](Result result) -> Step {
        return [=](Mediation& m) { m.vantrel->report(result); };
    };
    const auto appLovin = [](std::string event) -> Step {
        return [=](Mediation& m) { m.appLovin->report(event); };
    };
    const Step nothing = [](Mediation&) {};
    const Step adMobOpens = adMob({AdMobEvent::Opening});
    const Step ironOpens = iron({IronEvent::RewardedOpened});
    using enum Network;
    // The order of events matters: an IronSource reward that comes after the close is too late and
    // gives a skip. A Vantrel result outside the known ones counts as a failure. Time is stopped
    // by AppLovin and IronSource once they open, while the sound stays on with AdMob and with an
    // AppLovin video that fails to start.
    return {
        {ADMOB, adMobOpens, adMob({AdMobEvent::EarnedReward, AdMobEvent::Closed}), kGameScale, false,
         kEarned},
        {ADMOB, adMobOpens, adMob({AdMobEvent::Closed}), kGameScale, false, kSkipped},
        {ADMOB, nothing, adMob({AdMobEvent::FailedToShow}), kGameScale, false, kFailed},
        {VANTREL, nothing, vantrel(Result::Finished), kGameScale, true, kEarned},
        {VANTREL, nothing, vantrel(Result::Skipped), kGameScale, true, kSkipped},
        {VANTREL, nothing, vantrel(Result::Failed), kGameScale, true, kFailed},
        {VANTREL, nothing, vantrel(static_cast<Result>(9)), kGameScale, true, kFailed},
        {APPLOVIN, appLovin("VIDEOBEGAN"), appLovin("HIDDENREWARDED"), 0, true, kEarned},
        {APPLOVIN, nothing, appLovin("SHOWREWARDEDFAILED"), kGameScale, false, kFailed},
        {IRONSRC, ironOpens, iron({IronEvent::Rewarded, IronEvent::RewardedClosed}), 0, true, kEarned},
        {IRONSRC, ironOpens, iron({IronEvent::RewardedClosed, IronEvent::Rewarded}), 0, true, kSkipped},
        {IRONSRC, ironOpens, iron({IronEvent::RewardedShowFailed}), 0, true, kFailed},
    };
}

TEST(AdsThreadTest, EveryEndingIsAnsweredOnceAndGivesTheGameBack) {
    int row = 0;
    for (const VideoCase& video : VideoCases()) {
        SCOPED_TRACE(row++);
        Mediation m;
        const auto report = [&m](const std::function<void(Mediation&)>& step) {
            // Reports from a thread of its own, as a network may, and joins it before the frames
            // run, so the events are waiting when the game takes them up.
            std::thread(step, std::ref(m)).join();
            m.player.Frames(2);
        };
        m.Start();
        m.PutFirst(video.network);
        Time::SetScale(kGameScale);
        m.Request();
        report(video.open);
        EXPECT_EQ(Time::Scale(), video.scaleWhileShown);
        EXPECT_EQ(AudioListener::Pause(), video.silentWhileShown);

        m.Request();  // dropped, and must not take the ad's time scale for the game's
        EXPECT_THAT(m.answers, IsEmpty());
        report(video.end);
        EXPECT_THAT(m.answers, ElementsAre(video.answer));
        EXPECT_EQ(Time::Scale(), kGameScale);
        EXPECT_FALSE(AudioListener::Pause());

        // The same reports again, late, and once more after the quit.
        Time::SetScale(2);
        report(video.end);
        report(video.open);
        // The scale of 2 differs from the 0 of a running ad and from the 0.5 given back before, so
        // a late report that touched it would show in the next check.
        EXPECT_EQ(m.answers.size(), 1u);
        EXPECT_EQ(Time::Scale(), 2);
        m.player.Quit();
        // Reported on this thread after the quit, where there is nothing left to answer; getting
        // through the call is the whole check.
        video.end(m);
    }
}

TEST_F(AdsTest, OfflineOrUnstartedIsAnsweredAtOnce) {
    // Asked before Start, so not even a started manager is there to serve it; it gets the same
    // answer as a request without a connection, and neither needs a frame.
    Request();
    Start();
    player.GetDevice().reachability = Reachability::NotReachable;
    Request();
    EXPECT_THAT(answers,
                ElementsAre(Answer{false, AdError::NO_INTERNET}, Answer{false, AdError::NO_INTERNET}));
}

TEST_F(AdsTest, ALateRewardOfOneNetworkDoesNotPayForAnothersVideo) {
    Start();
    Request();
    // Vantrel's video is the one on screen. The rewards of the other three must be ignored, so
    // that its skip below stays a skip.
    ironSource->report(IronEvent::Rewarded);
    appLovin->report("HIDDENREWARDED");
    adMob->Report(Format::Rewarded, AdMobEvent::EarnedReward);
    player.Frames(2);
    vantrel->report(Result::Skipped);
    player.Frames();
    EXPECT_THAT(answers, ElementsAre(kSkipped));
}

TEST_F(AdsTest, AVideoThatIsNotReadyFailsAndARequestFromItsAnswerIsDropped) {
    Start();
    vantrel->ready = false;
    Ads().ShowRewardedAds([this](bool rewarded, AdError error) {
        answers.emplace_back(rewarded, error);
        // Asked from within the answer, while the failed show is still being ended. It is dropped,
        // which is why IronSource has shown nothing until the next Request.
        Request();
    });
    player.Frames();
    EXPECT_THAT(answers, ElementsAre(kFailed));
    EXPECT_EQ(ironSource->shows, 0);
    Request();
    EXPECT_EQ(ironSource->shows, 1);
}

TEST_F(AdsTest, AShowMovesItsNetworkBackForAQuarterOfAnHour) {
    Start();
    UseUpVantrel();
    EXPECT_THAT(Keys(AdsType::REWARDED), ElementsAre(204, 302));
    appLovin->report("LOADEDREWARDED");
    // A second load report must not add a second entry: 203 appears once in the list below.
    appLovin->report("LOADEDREWARDED");
    PutFirst(Network::ADMOB);
    EXPECT_THAT(Keys(AdsType::REWARDED), ElementsAre(1, 203, 204, 302));
    EXPECT_THAT(Keys(AdsType::INTER), ElementsAre(152, 204));

    const auto showAndReloadAfter = [this](double seconds) {
        Request();
        adMob->Report(Format::Rewarded, AdMobEvent::Closed);
        // Frames of no length keep the clock exact, so the limit itself can be tested. After 900
        // seconds AdMob still stands 150 further back, at 151; after 901 it is at 1 again.
        player.Frames(1, 0);
        player.Clock().Advance(seconds);
        adMob->Report(Format::Rewarded, AdMobEvent::Loaded);
        player.Frames(1, 0);
        return Keys(AdsType::REWARDED).front();
    };
    EXPECT_EQ(showAndReloadAfter(15 * 60), 151);
    EXPECT_EQ(showAndReloadAfter(15 * 60 + 1), 1);
}

TEST_F(AdsTest, InterstitialsWaitAMinuteAndThenNinetySeconds) {
    Start();
    const auto isShownAfter = [this](double seconds) {
        player.Clock().Advance(seconds);
        interstitialsEnded = 0;
        RequestInterstitial(true);
        // A refused interstitial has ended by now, so a count of 0 means that one is on screen.
        const bool shown = interstitialsEnded == 0;
        // Vantrel may not have been shown yet and then has nothing to report to. Both networks are
        // told to close, as either may hold the interstitial; just one end may come of it.
        if (vantrel->report) vantrel->report(Result::Skipped);
        ironSource->report(IronEvent::InterstitialClosed);
        player.Frames();
        EXPECT_EQ(interstitialsEnded, 1);
        return shown;
    };
    // 59 seconds are refused and 61 are enough for the first one; after it 89 are refused and 91
    // are enough. A refusal does not start the wait again.
    EXPECT_FALSE(isShownAfter(59));
    EXPECT_TRUE(isShownAfter(2));
    EXPECT_FALSE(isShownAfter(89));
    EXPECT_TRUE(isShownAfter(2));
    player.Clock().Advance(80);
    // A rewarded video starts the wait anew: 80 + 89 = 169 seconds have passed since the last
    // interstitial, yet the next one is refused.
    UseUpVantrel();
    EXPECT_FALSE(isShownAfter(89));
    EXPECT_TRUE(isShownAfter(2));
}

TEST_F(AdsTest, ARefusedInterstitialLeavesTheOneOnScreenAlone) {
    Start();
    appLovin->report("LOADEDINTER");
    player.Clock().Advance(100);
    RequestInterstitial();
    vantrel->report(Result::Finished);
    // A hundred frames of one second each, more than the ninety that have to lie between two
    // interstitials.
    player.Frames(100, 1);

    RequestInterstitial();
    appLovin->report("DISPLAYEDINTER");
    // Refused because AppLovin's is on screen. It ends at once, but must not set time running
    // again.
    RequestInterstitial();
    EXPECT_EQ(Time::Scale(), 0);
    appLovin->report("HIDDENINTER");
    // The three are Vantrel's, the refused one and AppLovin's.
    EXPECT_EQ(interstitialsEnded, 3);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsTest, FailedLoadsAreRetried) {
    Ads().InitAds();
    player.Frames(2);
    EXPECT_THAT(appLovin->calls, ElementsAre("key", "init", "Ortavine User"));
    player.Frames();
    // The failed load is asked for again at once, which adds the second "load reward" without a
    // frame.
    appLovin->report("LOADREWARDEDFAILED");
    EXPECT_THAT(appLovin->calls,
                ElementsAre("key", "init", "Ortavine User", "load inter", "load reward", "load reward"));
    ironSource->report(IronEvent::InterstitialLoadFailed);
    player.Frames();
    EXPECT_EQ(ironSource->interstitialLoads, 2);

    // AdMob steps through its units, each after a second of game time.
    const CallLog& tried = adMob->ads[Format::Interstitial].units;
    for (std::size_t tries = 1; tries <= 3; ++tries) {
        adMob->Report(Format::Interstitial, AdMobEvent::FailedToLoad);
        // With game time stopped, two seconds must not bring a new try. Once it runs again, 1.1
        // seconds are enough for the next unit.
        Time::SetScale(0);
        player.Seconds(2);
        EXPECT_EQ(tried.size(), tries);
        Time::SetScale(1);
        player.Seconds(1.1f);
    }
    const CallLog units = Deployment().Texts("/ads/admob/inter");
    // After the third unit has failed the tries start over with the first.
    EXPECT_THAT(tried, ElementsAre(units[0], units[1], units[2], units[0]));
}

TEST(AdsPlacementTest, AShowKeepsItsUnitUnlessItWasTheLast) {
    AdsManager::AdsDisplayObj entry;
    entry.placements = {{"a", 0}, {"b", 100}, {"c", 200}};
    entry.placementIdx = 1;
    // Index 1 of three stays at "b", while index 2, the last, goes back to "a".
    EXPECT_EQ(entry.NextPlacement(true).placement, "b");
    entry.placementIdx = 2;
    EXPECT_EQ(entry.NextPlacement(true).placement, "a");
}

TEST_F(AdsTest, TheBannerIsAdMobsAndShowsOnce) {
    Start();
    Ads().HideBanner();
    Ads().ShowBanner();
    Ads().ShowBanner();
    Ads().HideBanner();
    // The hide before the first show and the second show do not reach AdMob.
    EXPECT_THAT(adMob->ads[Format::Banner].calls, ElementsAre("load", "show", "hide"));
}

TEST_F(AdsTest, ADevelopmentBuildSkipsAppLovinAndPaysIronSourceUnseen) {
    // Has to be set before Start, as AppLovin must not even get its key.
    Deployment() = DeploymentSettings(R"({"developmentBuild": true})");
    Start();
    PutFirst(Network::IRONSRC);
    Request();
    player.Frames();
    EXPECT_THAT(answers, ElementsAre(kEarned));
    EXPECT_EQ(ironSource->shows, 0);
    EXPECT_THAT(appLovin->calls, IsEmpty());
}

// Four threads report numbers while this one drains the queue. The handlers run inside Drain, on
// one thread, so the counters need no lock, and a number out of turn fails at once.
TEST(MainThreadQueueTest, KeepsEachThreadsOrderAndOutlastsItsOwner) {
    constexpr int kThreads = 4, kEach = 2000;
    auto queue = std::make_unique<MainThreadQueue>();
    std::array<int, kThreads> seen{};
    const auto report = queue->Relay<int, int>([&](int thread, int n) { EXPECT_EQ(seen[thread]++, n); });
    std::atomic<bool> gone = false;
    std::vector<std::jthread> clients;
    for (int thread = 0; thread < kThreads; ++thread) {
        clients.emplace_back([&, thread] {
            // Keeps reporting after its 2000 numbers until the queue is gone, so that some calls
            // meet the queue while it is destroyed or after.
            for (int n = 0; n < kEach || !gone; ++n) {
                report(thread, n);
                if (n >= kEach) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    while (std::ranges::min(seen) < kEach) queue->Drain();
    queue.reset();
    // Set only after the reset, and needed to let the threads end. They are joined when clients is
    // destroyed, before the things they use.
    gone = true;
}

// Six videos in a row reach all four stand-in networks.
TEST(StandInVideoThreadTest, EachNetworkAnswersInItsOwnWay) {
    using Ending = std::function<void(HeadlessPlayer&)>;
    const std::pair<Ending, Answer> endings[]{
        {WatchVideo, kEarned},
        {SkipVideo, kSkipped},
        {[](HeadlessPlayer& player) { player.Frames(kFramesToAnswerAVideo); }, kFailed}};
    for (const auto& [end, expected] : endings) {
        HeadlessPlayer player;
        Ads().InitAds();
        player.Frames(5);
        std::set<Network> heard;
        for (int video = 0; video < 6; ++video) {
            const Network network = NextNetwork();
            heard.insert(network);
            std::vector<Answer> answers;
            // Has to be armed before the video is asked for.
            if (expected == kFailed) FailNextVideo();
            Ads().ShowRewardedAds(
                [&](bool rewarded, AdError error) { answers.emplace_back(rewarded, error); });
            end(player);
            // AppLovin reports a skipped video as it does a finished one, so its answer is a
            // reward.
            const bool paysAnyway = network == Network::APPLOVIN && expected == kSkipped;
            EXPECT_THAT(answers, ElementsAre(paysAnyway ? kEarned : expected)) << static_cast<int>(network);
            EXPECT_EQ(Time::Scale(), 1);
            EXPECT_FALSE(AudioListener::Pause());
        }
        EXPECT_EQ(heard.size(), 4u);
    }
}

TEST(StandInVideoTest, CountsDownWhileTheGameWaitsAndTheBackKeySkipsIt) {
    HeadlessPlayer player;
    Ads().InitAds();
    player.Frames(5);
    std::optional<AdError> answer;
    Ads().ShowRewardedAds([&](bool, AdError error) { answer = error; });
    const double start = Time::UnscaledNow();
    player.Seconds(2.5f);
    EXPECT_EQ(player.TextOf("StandInVideo/Progress"), "Reward in 3");
    // The video counts down while the game's clock, even the unscaled one, stands still.
    EXPECT_EQ(Time::UnscaledNow(), start);
    EXPECT_TRUE(AudioListener::Pause());
    AudioListener::SetPause(false);  // as when the window gets the focus back
    player.Frames();
    EXPECT_TRUE(AudioListener::Pause());

    // Sits in the game and listens for the back key, which the video must keep to itself. The flag
    // is only ever set, so a key heard in any frame is remembered.
    struct BackKeyWatcher : Component {
        void Update() override { heard |= Input::KeyDown(Key::Back) || Input::KeyUp(Key::Back); }
        bool heard = false;
    };
    const auto& game = GameObject::Create("Game").AddComponent<BackKeyWatcher>();
    player.Back();
    player.Frames(2);
    EXPECT_FALSE(game.heard);
    EXPECT_EQ(answer, AdError::SKIP_AD);
    EXPECT_FALSE(player.IsVisible("StandInVideo"));
}

}  // namespace
}  // namespace gravelark
