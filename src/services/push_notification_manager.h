// The daily reminders: a set of seven is scheduled whenever the player leaves, and removed on their return.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/singleton.h"

namespace gravelark {

class PushNotificationManager : public Singleton_Template<PushNotificationManager> {
public:
    static constexpr int NOTIFICATION_DAYS = 7;
    static constexpr std::int64_t NOTIFICATION_INTERVAL = 86'400'000;  // a day in milliseconds

    // Switches the reminders on.
    void initNotification();
    // The set of seven, when they are switched on.
    void scheduleNotification();
    void scheduleNotification(int id, std::int64_t nextMs, const std::string& sNotificationText);
    void scheduleRepeatNotification(int id, std::int64_t nextMs, std::int64_t timeOutMs,
                                    const std::string& sNotificationText);
    void clearNotification();

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnApplicationPause(true); }
};

}  // namespace gravelark
