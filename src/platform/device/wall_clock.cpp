/*
 * Reads the system's clock as universal time and derives other zones' times by adding an offset in
 * seconds. The free functions go through Outside<WallClock>(), so they follow whichever clock the
 * host provides.
 */
#include "platform/device/wall_clock.h"

#include <date/tz.h>

#include <chrono>
#include <ctime>

#include "platform/scene/engine.h"

namespace gravelark {
namespace {

DateTime Shifted(DateTime utc, std::int64_t seconds, DateTime::Kind kind) {
    // AddSeconds keeps the kind of its input, so the new label is put on afterwards.
    return {utc.AddSeconds(static_cast<double>(seconds)).Ticks(), kind};
}

}  // namespace

DateTime WallClock::ToLocal(DateTime utc) const {
    return Shifted(utc, LocalOffsetSeconds(utc), DateTime::Kind::Local);
}

DateTime SystemWallClock::UtcNow() const {
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Today's count of seconds as a double is good to about a quarter of a microsecond, slightly
    // coarser than a tick.
    return DateTime::FromUnixSeconds(0).AddSeconds(sinceEpoch.count());
}

int SystemWallClock::LocalOffsetSeconds(DateTime utc) const {
    const std::time_t time = utc.UnixSeconds();
    std::tm local{};
    // The offset holds for the given moment, summer time included. A failed conversion counts as
    // universal time.
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

DateTime UtcNow() {
    return Outside<WallClock>().UtcNow();
}

DateTime LocalNow() {
    return Outside<WallClock>().ToLocal(UtcNow());
}

std::optional<DateTime> ToTimeZone(DateTime utc, std::string_view zoneId) {
    try {
        // An unknown zone makes locate_zone throw, which ends in an empty result. Chicago's winter
        // offset is -21,600 seconds, so 12:00 becomes 06:00.
        const date::time_zone* zone =
            date::locate_zone(zoneId == "Central Standard Time" ? "America/Chicago" : std::string(zoneId));
        const date::sys_seconds moment{std::chrono::seconds(utc.UnixSeconds())};
        return Shifted(utc, zone->get_info(moment).offset.count(), DateTime::Kind::Unspecified);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace gravelark
