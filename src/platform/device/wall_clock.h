// The date and time of the world outside, reached as Outside<WallClock>() or through UtcNow and LocalNow.
#pragma once

#include <optional>
#include <string_view>

#include "platform/device/date_time.h"

namespace gravelark {

class WallClock {
public:
    virtual ~WallClock() = default;

    virtual DateTime UtcNow() const = 0;
    // How far the device's time zone is ahead of universal time at that moment.
    virtual int LocalOffsetSeconds(DateTime utc) const = 0;

    DateTime ToLocal(DateTime utc) const;
};

class SystemWallClock : public WallClock {
public:
    DateTime UtcNow() const override;
    int LocalOffsetSeconds(DateTime utc) const override;
};

DateTime UtcNow();
DateTime LocalNow();

// The time in a zone of the system's database ("America/Chicago"), or none when it does not know the zone.
// "Central Standard Time" is understood too.
std::optional<DateTime> ToTimeZone(DateTime utc, std::string_view zoneId);

}  // namespace gravelark
