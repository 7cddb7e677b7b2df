/*
 * Runs analytics, reminders and the connection watcher in a headless player and checks what they
 * leave behind. The analytics tests send events, quit, and then read the log, so that the lines of
 * the quit are in it too. The reminder tests read the pending set from the save folder after a
 * pause, a resume or a relaunch, and count how often it is written. The last test moves the clock
 * on by frames of one second to see when the watcher looks again.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/clients/notification_scheduler.h"
#include "platform/storage/files.h"
#include "platform/storage/save_folder.h"
#include "services/analytics/tracking_manager.h"
#include "services/internet_conntection_watcher.h"
#include "services/push_notification_manager.h"
#include "support/headless_player.h"

namespace gravelark {
namespace {

// The lines of the local analytics log, without their times.
std::vector<std::string> LoggedEvents(const HeadlessPlayer& player) {
    std::istringstream log(
        ReadTextFile(player.SavePath() + "/" + std::string(kAnalyticsLogFile)).value_or(""));
    std::vector<std::string> events;
    // Cuts each line after its first space: "12:00 first Start Round" would give "first Start
    // Round". A line without a space is kept whole, as npos + 1 is 0.
    for (std::string line; std::getline(log, line);) events.push_back(line.substr(line.find(' ') + 1));
    return events;
}

TEST(AnalyticsThreadTest, EachServiceGetsEventsInItsOwnFormOnceItIsReady) {
    HeadlessPlayer player;
    TrackingManager& tracking = *TrackingManager::Instance();
    tracking.InitTracking();
    // Sent before a frame has run. The first two services still log it, while the third is not
    // ready and gets no start_round.
    tracking.sendTracking("Start Round");
    player.Frames();
    tracking.sendTrackingProgression(ProgressionStatus::Complete, "Round", 0);
    tracking.sendTracking("Complete Round", 0);
    player.Quit();
    // The order counts as well. Progressions go to the first service alone, and the third gets
    // names in lower case with underscores. The last three lines come from the quit.
    const std::vector<std::string> expected{
        "first progression start Game",
        "first Start Round",
        "second Start Round",
        "second (activated)",
        "second Start App",
        "third (property) store = gplay",
        "first progression complete Round = 0",
        "first Complete Round = 0",
        "second Complete Round = 0",
        "third complete_round value = 0",
        "first progression complete Game End",
        "second End Game",
        "third end_game",
    };
    EXPECT_EQ(LoggedEvents(player), expected);
}

TEST(AnalyticsTest, AThirdServiceThatLacksADependencyIsLeftAlone) {
    // Answers the dependency check with 2 at once. Being switched on or given an event after that
    // fails the test; the other setters may be called without effect.
    struct Unavailable : ThirdAnalyticsClient {
        void CheckDependencies(std::function<void(int)> continuation) override { continuation(2); }
        void SetCollectionEnabled(bool) override { ADD_FAILURE(); }
        void SetUserProperty(const std::string&, const std::string&) override {}
        void SetMinimumSessionDuration(int) override {}
        void SetSessionTimeout(int) override {}
        void LogEvent(const std::string&, const std::optional<Parameter>&) override { ADD_FAILURE(); }
    };
    HeadlessPlayer player({}, {.provide = [](Host& host) {
                              host.Provide<ThirdAnalyticsClient>(std::make_shared<Unavailable>());
                          }});
    TrackingManager::Instance()->InitTracking();
    player.Frames(2);
    TrackingManager::Instance()->sendTrackingAdsRewarded();
    player.Quit();
    // The second service goes on working while the third is left out.
    EXPECT_THAT(LoggedEvents(player), testing::Contains("second rewarded_shown = 1"));
}

TEST(AnalyticsTest, TheLocalLogKeepsOnlyItsNewestLines) {
    HeadlessPlayer player;
    for (int n = 0; n < 5000; ++n) TrackingManager::Instance()->sendTracking("event", n);
    player.Quit();
    const std::vector<std::string> events = LoggedEvents(player);
    // At least 5000 lines were sent, so fewer than 1000 can remain only if old ones were dropped.
    EXPECT_LT(events.size(), 1000u);
    EXPECT_THAT(events, testing::Contains("second event = 4999"));
}

TEST(RemindersTest, OneSetOfSevenIsPendingWhileThePlayerIsAway) {
    HeadlessPlayer player;
    const auto pending = [] {
        // A file that does not exist reads as an empty object, so it counts as no reminders.
        return nlohmann::json::parse(Outside<SaveFolder>().Read(kPendingRemindersFile).value_or("{}"));
    };
    PushNotificationManager::Instance();
    player.Pause();
    EXPECT_EQ(pending().size(), 0u) << "not switched on yet";
    player.Resume();

    PushNotificationManager::Instance()->initNotification();
    player.Pause();
    EXPECT_EQ(pending().size(), 7u);
    player.Resume();
    EXPECT_EQ(pending().size(), 0u);

    player.Pause();
    player.AdvanceDays(1);
    player.Relaunch();
    EXPECT_EQ(pending().size(), 7u);
    // The clock has moved on a day since the pause, so the last reminder is due on day 1 + 7 = 8.
    // The set was made anew and not kept from the pause, and there are still seven, not fourteen.
    EXPECT_EQ(pending()["7"]["due"], player.Clock().now.AddDays(7).ToIsoString());
    EXPECT_EQ(pending()["7"]["title"], "Gravelark");
}

TEST(RemindersTest, APauseAResumeAndAQuitEachWriteThePendingSetOnce) {
    std::shared_ptr<SaveFolder> folder;  // outlives the quit, so that its writes can be counted
    HeadlessPlayer player({}, {.provide = [&folder](Host& host) {
                              // Opens the same folder a second time and gives it to the host in
                              // place of its own, so the services write through the object whose
                              // writes are counted.
                              folder = std::make_shared<SaveFolder>(host.Find<SaveFolder>()->PathOf(""));
                              host.Provide<SaveFolder>(folder);
                          }});
    PushNotificationManager::Instance()->initNotification();
    const std::pair<std::string_view, std::function<void()>> steps[] = {
        {"pause", [&] { player.Pause(); }},
        {"resume", [&] { player.Resume(); }},
        {"pause", [&] { player.Pause(); }},
        {"quit", [&] { player.Quit(); }},
    };
    for (const auto& [name, step] : steps) {
        const std::uint64_t before = folder->WritesOf(kPendingRemindersFile);
        step();
        // The count only grows, so the difference is what this step wrote. The quit follows a
        // pause that has already written the set and must still write it just once.
        EXPECT_EQ(folder->WritesOf(kPendingRemindersFile) - before, 1u) << name;
    }
    EXPECT_TRUE(folder->Flush());
}

TEST(ConnectivityTest, ChecksOnDemandAndFiveMinutesAfterTheLastCheck) {
    HeadlessPlayer player;
    InternetConntectionWatcher& watcher = *InternetConntectionWatcher::Instance();
    EXPECT_TRUE(watcher.HasInternet());
    player.Frames(200, 1);
    player.GetDevice().reachability = Reachability::NotReachable;
    std::optional<bool> answer;
    watcher.CheckInternetImmediately([&](bool hasInternet) { answer = hasInternet; });
    // The answer comes within the call, with no frame in between.
    EXPECT_EQ(answer, false);

    player.GetDevice().reachability = Reachability::CarrierDataNetwork;
    player.Frames(300, 1);
    // 200 + 300 = 500 seconds have passed since the start, yet the old answer stands: the check on
    // demand has started the five minutes again. One more frame brings the next check, and a
    // carrier network counts as internet.
    EXPECT_FALSE(watcher.HasInternet());
    player.Frames();
    EXPECT_TRUE(watcher.HasInternet());
}

}  // namespace
}  // namespace gravelark
