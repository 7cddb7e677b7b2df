/*
 * Checks that dates survive the trip to ISO text and back, that malformed text yields no value,
 * and that calendar and time zone arithmetic is right.
 */
#include <gtest/gtest.h>

#include "platform/device/wall_clock.h"

namespace gravelark {
namespace {

TEST(DateTime, WritesAndReadsIsoTexts) {
    const DateTime leapDay = DateTime::Utc(2024, 2, 29, 23, 59, 58).AddSeconds(0.25);
    EXPECT_EQ(leapDay.ToIsoString(), "2024-02-29T23:59:58.2500000Z");
    EXPECT_EQ(DateTime().ToIsoString(), "0001-01-01T00:00:00.0000000");
    for (const DateTime& time : {leapDay, DateTime()}) {
        EXPECT_EQ(DateTime::ParseIso(time.ToIsoString()).value().ToIsoString(), time.ToIsoString());
    }
    // Two hours ahead of UTC, so 01:59:58.25 on 1 March is 23:59:58.25 on 29 February.
    EXPECT_EQ(DateTime::ParseIso("2024-03-01T01:59:58.25+02:00"), leapDay);
    for (const char* text : {"", "soon", "2023-02-29T00:00:00Z", "2024-02-29T00:00:00 and more"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

TEST(DateTime, KnowsTheCalendarAndTheTimeZones) {
    EXPECT_EQ(DateTime::Utc(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime::Utc(1970, 1, 2).UnixSeconds(), 86'400);
    // The default value is the earliest date, and going below it stays there.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    // Noon UTC is 6:00 in winter at six hours behind, and 7:00 under daylight saving time.
    EXPECT_EQ(ToTimeZone(DateTime::Utc(2024, 1, 15, 12), "Central Standard Time").value().Hour(), 6);
    EXPECT_EQ(ToTimeZone(DateTime::Utc(2024, 7, 15, 12), "Central Standard Time").value().Hour(), 7);
    EXPECT_FALSE(ToTimeZone(DateTime::Utc(2024, 7, 15), "Nowhere/Land"));
}

}  // namespace
}  // namespace gravelark
