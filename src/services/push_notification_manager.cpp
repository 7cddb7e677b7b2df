/*
 * Replaces the set of daily reminders whenever the game is paused or resumed. A pause cancels the
 * old set and schedules a new one, a resume only cancels, and a quit takes the path of a pause.
 * Scheduling depends on a preference that initNotification sets to 1; clearing does not look at
 * it. The two halves agree through the ids from 1 to NOTIFICATION_DAYS.
 */
#include "services/push_notification_manager.h"

#include <array>

#include "platform/clients/notification_scheduler.h"
#include "platform/device/device.h"
#include "platform/scene/random.h"
#include "platform/storage/preference_store.h"

namespace gravelark {
namespace {

constexpr std::string_view kAllowNotificationKey = "ALLOW_NOTIFICATION";
const bool kKeyDeclared = PreferenceStore::Declare(kAllowNotificationKey);
// Matches the ids 1 to 7 that the loops below schedule and cancel, so a change to the numbering
// has to be made in all three places.
const bool kRemindersDeclared = NotificationScheduler::Declare(1, PushNotificationManager::NOTIFICATION_DAYS);
constexpr std::uint32_t kReminderColor = 0xff4444ff;

constexpr std::array DEFAULT_NOTIFICATION_LIST{
    "I miss you. Come back please.",
    "Time to relax a little bit. You earned it!",
    "Let's give yourself some me-time!",
    "It's a good day ahead. Come and enjoy the game!",
    "Hello there~~",
    "Let's play a game.",
};

void ScheduleReminder(int id, std::int64_t delayMs, std::optional<std::int64_t> repeatMs,
                      const std::string& text) {
    NotificationScheduler::Get().Schedule({.id = id,
                                           .delayMs = delayMs,
                                           .repeatMs = repeatMs,
                                           .title = std::string(Device::kProductName),
                                           .text = text,
                                           .rgba = kReminderColor,
                                           .sound = true,
                                           .vibrate = true,
                                           .light = true,
                                           .channel = "default"});
}

}  // namespace

void PushNotificationManager::Awake() {
    NotificationScheduler::Get().ClearShown();
}

void PushNotificationManager::OnApplicationPause(bool paused) {
    // Saved once, before the pause or the quit returns: a keeper of the pending set may hold far more than
    // the game's seven, and nothing after a quit would save it.
    NotificationScheduler::Get().AsOneChange([this, paused] {
        // Has to come first: both steps use the same ids, so in the other order the new set would
        // be cancelled at once.
        clearNotification();
        if (paused) scheduleNotification();
    });
}

void PushNotificationManager::initNotification() {
    Preferences().SetInt(kAllowNotificationKey, 1);
    Log::Info("KALDO - NOTIFY INIT");
}

void PushNotificationManager::scheduleNotification() {
    // On a pause the old set is already cancelled by now, so returning here leaves no reminder
    // pending.
    if (Preferences().GetInt(kAllowNotificationKey) != 1) return;
    Log::Info("KALDO - NOTIFY SCHEDULE");
    NotificationScheduler::Get().AsOneChange([this] {
        for (int day = 1; day <= NOTIFICATION_DAYS; ++day) {
            // Drawn afresh for each day, so one text may come twice in a set.
            const int text = Random::Range(0, static_cast<int>(DEFAULT_NOTIFICATION_LIST.size()));
            // Day 1 is due 86,400,000 ms after this call and day 7 after 604,800,000 ms.
            scheduleNotification(day, day * NOTIFICATION_INTERVAL, DEFAULT_NOTIFICATION_LIST[text]);
        }
    });
}

void PushNotificationManager::scheduleNotification(int id, std::int64_t nextMs,
                                                   const std::string& sNotificationText) {
    ScheduleReminder(id, nextMs, std::nullopt, sNotificationText);
}

void PushNotificationManager::scheduleRepeatNotification(int id, std::int64_t nextMs, std::int64_t timeOutMs,
                                                         const std::string& sNotificationText) {
    ScheduleReminder(id, nextMs, timeOutMs, sNotificationText);
}

void PushNotificationManager::clearNotification() {
    Log::Info("KALDO - NOTIFY CLEAR");
    // OnApplicationPause calls this within an AsOneChange of its own, so the two nest; this one
    // serves a direct call.
    NotificationScheduler::Get().AsOneChange([] {
        for (int id = 1; id <= NOTIFICATION_DAYS; ++id) NotificationScheduler::Get().Cancel(id);
        NotificationScheduler::Get().ClearShown();
    });
}

}  // namespace gravelark
