// A date and a time of day, to a tenth of a microsecond. It is a plain reading of a clock: WallClock turns
// universal time into local time.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gravelark {

class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr int kSecondsPerDay = 86'400;

    // The earliest date, 0001-01-01, which also stands for "never".
    constexpr DateTime() = default;
    constexpr DateTime(std::int64_t ticks, Kind kind) : m_ticks(ticks), m_kind(kind) {}
    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(std::int64_t seconds);

    std::int64_t Ticks() const { return m_ticks; }  // since the earliest date
    Kind kind() const { return m_kind; }
    std::int64_t UnixSeconds() const;
    std::int64_t FileTime() const;  // ticks since 1601-01-01

    int Year() const;
    int Month() const;      // from 1
    int Day() const;        // of the month, from 1
    int DayOfYear() const;  // from 1
    int SecondOfDay() const { return static_cast<int>(m_ticks / kTicksPerSecond % kSecondsPerDay); }
    int Hour() const { return SecondOfDay() / 3600; }
    int Minute() const { return SecondOfDay() / 60 % 60; }
    int Second() const { return SecondOfDay() % 60; }

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }
    double SecondsSince(DateTime earlier) const;

    // ISO 8601 with seven digits of the second, and "Z" for universal time.
    std::string ToIsoString() const;
    // A text with a zone mark ("Z", "+02:00") gives universal time.
    static std::optional<DateTime> ParseIso(std::string_view text);

    bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    auto operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

private:
    std::int64_t m_ticks = 0;
    Kind m_kind = Kind::Unspecified;
};

}  // namespace gravelark
