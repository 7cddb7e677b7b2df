/*
 * Checks the small helpers: seeded random numbers, rounding, text and enum conversion, Unix time,
 * the user id and the time fetched from the web. Most are plain calls with known answers. The last
 * two need an engine whose Host supplies fakes, so that the answers are fixed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "foundation/sound/type_sound.h"
#include "foundation/utility/numbers.h"
#include "foundation/utility/srand.h"
#include "foundation/utility/text.h"
#include "foundation/utility/times.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "support/fake_outside.h"

namespace gravelark {
namespace {

using namespace UtilityHandler;

TEST(SRand, ASeedGivesItsKnownSequence) {
    SRand random(-5);
    EXPECT_EQ(random.Seek(), -5);
    EXPECT_EQ(random.Rand(), 273319032);
    // Every kind of draw takes one step.
    EXPECT_EQ(random.Rand(INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(random.Rand2(4, 4), 4);
    // Three draws were made above and 46 follow, so the check after the loop sees the fiftieth.
    for (int i = 3; i < 49; ++i) random.Randf();
    EXPECT_EQ(random.Rand2(), 1816598583);
}

TEST(SRand, KeepsToItsBounds) {
    SRand random(5);
    std::set<int> inclusive, exclusive;
    for (int i = 0; i < 500; ++i) {
        // Rand accepts its bounds in either order and includes both; Rand2 leaves the upper one
        // out.
        inclusive.insert(random.Rand(7, 3));
        exclusive.insert(random.Rand2(3, 7));
    }
    EXPECT_EQ(inclusive, (std::set{3, 4, 5, 6, 7}));
    EXPECT_EQ(exclusive, (std::set{3, 4, 5, 6}));
}

TEST(Utility, RoundsAndFormatsNumbers) {
    // Halves go to the even neighbour: 2.5 to 2, but 3.5 to 4.
    const float cases[][3] = {{2.5f, 0, 2}, {3.5f, 0, 4}, {-2.5f, 0, -2}, {2.6f, 0, 3}, {0.125f, 2, 0.12f}};
    for (const auto& [value, digits, rounded] : cases) EXPECT_FLOAT_EQ(Round(value, digits), rounded);
    EXPECT_EQ(FormatMoneyText(1234567), "1,234,567");
    EXPECT_EQ(FormatMoneyText(-123456), "-123,456");
    EXPECT_EQ(FormatMoneyText(999), "999");
}

TEST(Utility, ConvertsTexts) {
    EXPECT_EQ(FormatStringDelimiter(R"(a\nb\tc\d)"), "a\nb\tc\\d");
    // Only ASCII letters change. '{' comes right after 'z' and guards the end of the range.
    EXPECT_EQ(ToUpperFast("az{é"), "AZ{é");

    // One byte needs two padding signs, the two UTF-8 bytes of "é" one, and six bytes none.
    const std::pair<std::string, std::string> base64[] = {
        {"", ""}, {"z", "eg=="}, {"é", "w6k="}, {"brains", "YnJhaW5z"}};
    for (const auto& [text, encoded] : base64) {
        EXPECT_EQ(Base64Encode(text), encoded);
        EXPECT_EQ(Base64Decode(encoded), text);
    }
    // In turn: a length that is not a multiple of four, too much padding, padding before a digit,
    // and a sign outside the alphabet.
    for (const char* malformed : {"eg=", "e===", "e=g=", "e*=="}) {
        EXPECT_THROW(Base64Decode(malformed), std::invalid_argument) << malformed;
    }

    EXPECT_EQ(ToEnum<TypeSound>("gaincoin", true), TypeSound::GainCoin);
    EXPECT_THROW(ToEnum<TypeSound>("gaincoin", false), std::invalid_argument);
    EXPECT_FALSE(GetEnumName(TypeSound{64}));
}

TEST(Utility, UnixMillisecondsRoundHalvesToEven) {
    using namespace Quarrymint::Utils;
    EXPECT_EQ(FromUnixTimeMS(86'400'000), DateTime::Utc(1970, 1, 2));
    // A millisecond is 10,000 ticks, so 5,000 is a half that goes to 0, while 15,000 is 1.5 and
    // goes to 2.
    const std::pair<int, int> ticksAndMilliseconds[] = {
        {0, 0}, {5000, 0}, {5001, 1}, {15000, 2}, {-15000, -2}};
    for (const auto& [ticks, milliseconds] : ticksAndMilliseconds) {
        EXPECT_EQ(ToUnixTimeMS({FromUnixTimeMS(0).Ticks() + ticks, DateTime::Kind::Local}), milliseconds);
    }
}

TEST(Utility, TheUserIdIsTheDigestOfDeviceAndMoment) {
    const auto clock = std::make_shared<FakeWallClock>();
    clock->now = DateTime::Utc(1970, 1, 1);
    Host host;
    host.Provide<WallClock>(clock);
    host.Provide<Device>(std::make_shared<FakeDevice>());
    const Engine engine(host);
    EXPECT_EQ(GenerateUserId(), 11722181275096205193u);
}

TEST(Utility, OnlineTimeIsUsCentralOrTheEarliestDate) {
    const auto http = std::make_shared<FakeHttpClient>();
    // No answer yet: the exchange stays open until the test fills in its response.
    http->respond = [](const auto&) { return std::nullopt; };
    Host host;
    host.Provide<HttpClient>(http);
    Engine engine(host);
    auto& owner = GameObject::Create("Asker").AddComponent<Component>();

    // 1719835200 is noon UTC on 1 July 2024, which is 7:00 in US Central summer time; the 2001
    // text beside it is not used. A number too large for a date, a missing one and a reply that is
    // not JSON give the default DateTime.
    const std::pair<std::string, DateTime> cases[] = {
        {R"({"utc_datetime": "2001-01-01T00:00:00+00:00", "unixtime": 1719835200})",
         DateTime::Utc(2024, 7, 1, 7)},
        {R"({"utc_datetime": "2001-01-01T00:00:00Z", "unixtime": 1e300})", {}},
        {"{}", {}},
        {"<html>", {}},
    };
    for (const auto& [reply, expected] : cases) {
        std::optional<DateTime> value;
        owner.StartRoutine(GetValueOnline("http://127.0.0.1/time", [&](DateTime time) { value = time; }));
        engine.RunFrame(0.01f);
        EXPECT_FALSE(value);
        http->exchanges.back()->response = HttpResponse::Answer(200, reply);
        engine.RunFrame(0.01f);
        EXPECT_EQ(value, expected) << reply;
    }
}

}  // namespace
}  // namespace gravelark
