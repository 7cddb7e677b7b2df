// The device's local notifications. `Get` gives the host's scheduler, or a stand-in that keeps the pending
// set in a file of the save folder and shows nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace gravelark {

inline constexpr std::string_view kPendingRemindersFile = "reminders.json";

// It has the default sound, no big icon and no actions.
struct Notification {
    int id = 0;
    std::int64_t delayMs = 0;
    std::optional<std::int64_t> repeatMs{};
    std::string title{};
    std::string text{};
    std::uint32_t rgba = 0;
    bool sound = false;
    bool vibrate = false;
    bool light = false;
    std::string channel{};
};

class NotificationScheduler {
public:
    static NotificationScheduler& Get();
    virtual ~NotificationScheduler() = default;

    // Replaces a pending one of the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    // Removes those that are on show; pending ones stay.
    virtual void ClearShown() = 0;
    // Makes the calls, which may nest, as one change of the pending set: a keeper of it saves once, when
    // the outermost ends.
    virtual void AsOneChange(const std::function<void()>& calls) { calls(); }

    // The ids from `first` to `last` are those of reminders that the game schedules; a keeper of pending
    // reminders holds on to those before any others. Call it as a namespace-scope initializer.
    static bool Declare(int first, int last);
    // Whether `id`, as the pending set spells it, is one of those.
    static bool IsDeclared(std::string_view id);
};

}  // namespace gravelark
