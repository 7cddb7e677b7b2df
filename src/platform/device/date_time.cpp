/*
 * Turns a tick count into calendar fields, Unix seconds, file time and ISO text, and back, leaving
 * the calendar arithmetic to the date library. Ticks run from 0001-01-01 and know nothing of
 * zones; the kind is a label carried beside them. AddSeconds and ParseIso clamp what they return
 * to the years 1 to 9999, which keeps the printed year at four digits.
 */
#include "platform/device/date_time.h"

// GCC takes a variable of the library's parser for uninitialised, even in a system header.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <date/date.h>
#include <fmt/core.h>

#include <cmath>
#include <sstream>

namespace gravelark {
namespace {

using TickSpan = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

constexpr date::sys_days kEarliestDay = date::year(1) / 1 / 1;
constexpr date::sys_days kFileTimeEpoch = date::year(1601) / 1 / 1;
constexpr date::sys_days kEndOfTime = date::year(10000) / 1 / 1;

constexpr std::int64_t TicksOf(date::sys_time<TickSpan> time) {
    return (time - kEarliestDay).count();
}

constexpr std::int64_t kLastTick = TicksOf(kEndOfTime) - 1;

date::sys_days DayOf(std::int64_t ticks) {
    return kEarliestDay + date::floor<date::days>(TickSpan(ticks));
}

// The format must use up the whole text: "2024-05-01T10:00:00Z" fails "%FT%T" because the Z is
// left over.
std::optional<std::int64_t> ParseTicks(std::string_view text, const char* format) {
    std::istringstream stream{std::string(text)};
    date::sys_time<TickSpan> time;
    stream >> date::parse(format, time);
    if (stream.fail() || stream.rdbuf()->in_avail() > 0) return std::nullopt;
    return std::clamp<std::int64_t>(TicksOf(time), 0, kLastTick);
}

}  // namespace

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second) {
    const date::sys_days midnight = date::year(year) / month / day;
    return DateTime(TicksOf(midnight), Kind::Utc).AddSeconds(hour * 3600 + minute * 60 + second);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return Utc(1970, 1, 1).AddSeconds(static_cast<double>(seconds));
}

std::int64_t DateTime::UnixSeconds() const {
    // A default time point is 1970-01-01. Both sides are cut to whole seconds before subtracting,
    // so half a second before 1970 gives -1, not 0.
    return m_ticks / kTicksPerSecond - TicksOf({}) / kTicksPerSecond;
}

std::int64_t DateTime::FileTime() const {
    return m_ticks - TicksOf(kFileTimeEpoch);
}

int DateTime::Year() const {
    return static_cast<int>(date::year_month_day(DayOf(m_ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(date::year_month_day(DayOf(m_ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(date::year_month_day(DayOf(m_ticks)).day()));
}

int DateTime::DayOfYear() const {
    return (DayOf(m_ticks) - date::sys_days(date::year(Year()) / 1 / 1)).count() + 1;
}

// The result stays within the years 1 to 9999.
DateTime DateTime::AddSeconds(double seconds) const {
    constexpr std::int64_t kLastSecond = kLastTick / kTicksPerSecond;
    // With the span clamped first and m_ticks in range, their sum stays below about 6.4e18 and
    // fits in 64 bits.
    constexpr double kLongestSpan = kLastSecond + 1;
    double whole = 0;
    const double fraction = std::modf(std::clamp(seconds, -kLongestSpan, kLongestSpan), &whole);
    // Whole and fractional seconds are scaled apart, since a double holds whole numbers exactly
    // only up to 2^53. For -1.25 the parts are -1 and -0.25, together -12,500,000 ticks.
    const std::int64_t span =
        std::llround(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond);
    return {std::clamp<std::int64_t>(m_ticks + span, 0, kLastTick), m_kind};
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(m_ticks - earlier.m_ticks) / kTicksPerSecond;
}

std::string DateTime::ToIsoString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", Year(), Month(), Day(), Hour(),
                       Minute(), Second(), m_ticks % kTicksPerSecond, m_kind == Kind::Utc ? "Z" : "");
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    // Parsing takes the offset off, so 12:00:00+02:00 becomes 10:00:00 Utc. A text without a zone
    // mark falls through to the last format.
    for (const char* zoned : {"%FT%TZ", "%FT%T%Ez"}) {
        if (const auto ticks = ParseTicks(text, zoned)) return DateTime(*ticks, Kind::Utc);
    }
    if (const auto ticks = ParseTicks(text, "%FT%T")) return DateTime(*ticks, Kind::Unspecified);
    return std::nullopt;
}

}  // namespace gravelark
