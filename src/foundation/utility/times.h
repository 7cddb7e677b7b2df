// Unix time, US Central time, and the time according to a server.
#pragma once

#include <functional>
#include <string>

#include "platform/device/date_time.h"
#include "platform/scene/routine.h"

namespace gravelark {

// The reply of a time server.
struct TimeOnline {
    std::string utc_datetime;
    double unixtime = 0;
};

namespace Quarrymint::Utils {

DateTime FromUnixTimeMS(std::int64_t unixTime);
// Takes the clock's reading as it stands: a local time is not turned into universal time first.
std::int64_t ToUnixTimeMS(DateTime date);

}  // namespace Quarrymint::Utils

namespace UtilityHandler {

// Universal time as it is, when the system does not know the zone.
DateTime GetCurrentUsTime();
DateTime GetCurrentUsTime(DateTime timeUtc);

// Asks the server and hands over its time as US Central time, or the earliest date when the reply is of
// no use.
Routine GetValueOnline(std::string url, std::function<void(DateTime)> onValue);

}  // namespace UtilityHandler
}  // namespace gravelark
