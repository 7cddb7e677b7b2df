/*
 * Converts between ticks and Unix milliseconds, shifts universal time to US Central time, and
 * reads the time from a server's reply. GetValueOnline waits for the request frame by frame and
 * passes the text to UsTimeOf, which has ReadTimeOnline parse it, checks the fields and converts
 * the result. A reply that fails on the way becomes a default DateTime, so the callback is still
 * called.
 */
#include "foundation/utility/times.h"

#include <nlohmann/json.hpp>

#include "platform/device/wall_clock.h"
#include "platform/net/http_client.h"
#include "platform/scene/engine.h"
#include "platform/scene/log.h"
#include "platform/storage/outside_text.h"

namespace gravelark {
namespace {

constexpr std::int64_t kTicksPerMillisecond = DateTime::kTicksPerSecond / 1000;
// Checked before the seconds are added to the epoch, so that the sum stays within the years
// DateTime is meant to hold.
constexpr double kLastUnixSecond = 253'402'300'799;  // of the year 9999

DateTime UnixEpoch() {
    return DateTime::FromUnixSeconds(0);
}

std::optional<TimeOnline> ReadTimeOnline(const std::string& reply) {
    nlohmann::json json;
    if (!ParseJson(reply, json)) return std::nullopt;
    try {
        // A missing field takes the default given here, while a field of the wrong type, or JSON
        // that is not an object, throws type_error.
        return TimeOnline{json.value("utc_datetime", ""), json.value("unixtime", 0.0)};
    } catch (const nlohmann::json::type_error&) {
        return std::nullopt;
    }
}

DateTime UsTimeOf(const std::string& reply) {
    const std::optional<TimeOnline> online = ReadTimeOnline(reply);
    if (!online) return {};
    // The text field is only checked for being a date; the time itself is taken from `unixtime`.
    if (!DateTime::ParseIso(online->utc_datetime) || online->unixtime < 0 ||
        online->unixtime > kLastUnixSecond) {
        Log::Error("Cannot parse time!");
        return {};
    }
    const DateTime time = UtilityHandler::GetCurrentUsTime(UnixEpoch().AddSeconds(online->unixtime));
    Log::Error("Current Us Time: {}", time.ToIsoString());
    return time;
}

}  // namespace

DateTime Quarrymint::Utils::FromUnixTimeMS(std::int64_t unixTime) {
    return {UnixEpoch().Ticks() + unixTime * kTicksPerMillisecond, DateTime::Kind::Utc};
}

std::int64_t Quarrymint::Utils::ToUnixTimeMS(DateTime date) {
    // The epoch is an even number of milliseconds after the earliest date, so halves round the same way.
    const std::int64_t whole = date.Ticks() / kTicksPerMillisecond;
    const std::int64_t rest = date.Ticks() % kTicksPerMillisecond;
    // Rounds to the nearest millisecond, and a half to the even one: the added 1 for an odd
    // `whole` tips an exact half upwards. So 3.5 becomes 4, while 2.5 stays at 2.
    const bool roundsUp = 2 * rest + whole % 2 > kTicksPerMillisecond;
    return whole + roundsUp - UnixEpoch().Ticks() / kTicksPerMillisecond;
}

DateTime UtilityHandler::GetCurrentUsTime() {
    return GetCurrentUsTime(UtcNow());
}

DateTime UtilityHandler::GetCurrentUsTime(DateTime timeUtc) {
    return ToTimeZone(timeUtc, "Central Standard Time").value_or(timeUtc);
}

// Both parameters are taken by value, so they live in the routine across its waits. `onValue` must
// hold a function, as it is called without a test.
Routine UtilityHandler::GetValueOnline(std::string url, std::function<void(DateTime)> onValue) {
    const std::unique_ptr<HttpRequest> request = Outside<HttpClient>().Get(url);
    while (!request->IsDone()) co_await NextFrame();
    onValue(UsTimeOf(request->Response().text));
}

}  // namespace gravelark
