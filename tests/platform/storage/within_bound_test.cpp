#include <fmt/core.h>
#include <gmock/gmock.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/storage/outside_text.h"
#include "platform/storage/within_bound.h"

namespace gravelark {
namespace {

using nlohmann::json;
using testing::Each;
using testing::StartsWith;

TEST(WithinBound, MeasuresExactlyWhatDumpWrites) {
    json nested = json::object();
    nested["a"] = json::array({1, json::object({{"b", "c"}}), json::array(), json::object()});
    nested[""] = nullptr;
    json deep = 0;
    for (int n = 0; n < 62; ++n) deep = json::array({deep});
    const json values[] = {
        nullptr,
        true,
        false,
        0,
        -1,
        std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::uint64_t>::max(),
        1.5,
        -2.5e300,
        std::numeric_limits<double>::quiet_NaN(),
        "",
        "quote\" back\\ \b\f\n\r\t \x01 \x1f \x7f end",
        "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
        // Not UTF-8: a stray byte, an overlong form, a surrogate, past the last code point, cut short.
        "\xff",
        "a\xc0\x80z",
        "\xed\xa0\x80",
        "\xf4\x90\x80\x80",
        "\xe2\x82",
        json::array(),
        json::object(),
        json::array({json::array()}),
        nested,
        deep,
        // Only a parser's callback makes one, but dump() writes it all the same.
        json(json::value_t::discarded),
        json::array({json(json::value_t::discarded)}),
    };
    for (const json& value : values) {
        for (const int indent : {-1, 0, 2, 4}) {
            SCOPED_TRACE(testing::Message() << value.dump(-1, ' ', true, json::error_handler_t::replace)
                                            << ", indent " << indent);
            EXPECT_EQ(DumpedLength(value, indent),
                      value.dump(indent, ' ', false, json::error_handler_t::replace).size());
        }
    }
}

// Members named to sort as the game and outsiders may name them: strangers both before and after the game's
// own members, which are "m_used" (used in this launch) and "n_own" (the game's, not used).
int RankByName(const std::string& name) {
    return name == "m_used" ? 2 : name == "n_own" ? 1 : 0;
}

struct Object {
    int strangersBefore;
    std::size_t usedLength;
    std::size_t ownLength;
    int strangersAfter;
};

json Make(const Object& shape) {
    json object = json::object();
    for (int n = 0; n < shape.strangersBefore; ++n) object[fmt::format("a{:07}", n)] = std::string(24, 's');
    object["m_used"] = std::string(shape.usedLength, 'u');
    object["n_own"] = std::string(shape.ownLength, 'o');
    for (int n = 0; n < shape.strangersAfter; ++n) object[fmt::format("z{}", n)] = 0;
    return object;
}

TEST(WithinBound, StrangersGiveWayFirstThenTheGamesOwnAndWhatWasUsedNever) {
    struct Case {
        std::string_view what;
        Object shape;
        std::size_t past;  // how far the object is past the bound, compact: grows the used member
        bool isOwnKept;
        bool fits;
    };
    const Case cases[] = {
        // More must go than the strangers after the game's members: those before them go too.
        {"strangers", {50'000, 1000, 1000, 3}, 100, true, true},
        {"the game's unused", {10, 1'000'000, 1'200'000, 3}, 0, false, true},
        {"what was used, alone past the bound", {10, 2'100'000, 1000, 3}, 0, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        json object = Make(test.shape);
        const std::size_t compact = DumpedLength(object, -1);
        if (compact < kLargestFile + test.past) {
            object["m_used"] = std::string(test.shape.usedLength + kLargestFile + test.past - compact, 'u');
        }
        ASSERT_GT(DumpedLength(object, -1), kLargestFile);
        const std::size_t members = object.size();

        const FittedObject fitted = FitObjectWithin(object, 2, "\n", RankByName);

        json written;
        ASSERT_TRUE(ParseJson(fitted.text, written));
        EXPECT_EQ(written, object);  // what gave way is forgotten
        EXPECT_EQ(written.size() + fitted.leftOut.size(), members);
        EXPECT_EQ(fitted.text.size() <= kLargestFile, test.fits);
        EXPECT_TRUE(written.contains("m_used"));
        EXPECT_EQ(written.contains("n_own"), test.isOwnKept);
        if (test.isOwnKept) {
            EXPECT_THAT(fitted.leftOut, Each(testing::AnyOf(StartsWith("a"), StartsWith("z"))));
            EXPECT_THAT(fitted.leftOut, testing::Contains(StartsWith("a")));
        } else {
            EXPECT_FALSE(written.contains("z0"));
            EXPECT_FALSE(written.contains("a0000000"));
        }
    }
}

TEST(WithinBound, LeavesOutNoMoreThanTheBoundNeeds) {
    // The last stranger, "z2":0, takes 7 bytes with its comma.
    const struct {
        std::size_t past;
        std::vector<std::string> leftOut;
    } cases[] = {{7, {"z2"}}, {8, {"z2", "z1"}}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.past << " bytes past the bound");
        json object = Make({10, 1000, 1000, 3});
        object["m_used"] = std::string(1000 + kLargestFile + test.past - DumpedLength(object, -1), 'u');
        ASSERT_EQ(DumpedLength(object, -1), kLargestFile + test.past);

        const FittedObject fitted = FitObjectWithin(object, 2, "\n", RankByName);
        EXPECT_EQ(fitted.leftOut, test.leftOut);
        EXPECT_EQ(fitted.text.size(), kLargestFile + test.past - 7 * test.leftOut.size());
    }
}

TEST(WithinBound, WritesAsUsualWhileThatFitsAndCompactPastIt) {
    json ordinary = {{"count", 1}, {"name", "a"}};
    EXPECT_EQ(FitObjectWithin(ordinary, 2, "\n", RankByName).text, ordinary.dump(2) + "\n");

    // Indented it would be past the bound; compact it is within, and keeps every member.
    json filled = Make({52'000, 10, 10, 3});
    ASSERT_GT(DumpedLength(filled, 2), kLargestFile);
    ASSERT_LE(DumpedLength(filled, -1), kLargestFile);
    const FittedObject fitted = FitObjectWithin(filled, 2, "\n", RankByName);
    EXPECT_EQ(fitted.text, filled.dump());
    EXPECT_TRUE(fitted.leftOut.empty());
}

TEST(WithinBound, WritesIndentedExactlyWhileThatFitsWhateverTheTreeHolds) {
    json deep = json::object();
    for (int n = 0; n < 62; ++n) deep = json::array({deep, n});
    const json values[] = {
        json::object(),
        json::array({json::array(), json::object(), nullptr, 1.5, -2}),
        json::object({{"a", json::object({{"b", json::array({"c", json::object()})}})}, {"d", ""}}),
        deep,
        // What marks structure, inside texts and names.
        json::object({{"{[,:\"\\}]", "]\\\"{,:"}, {"\\", json::array({"\"", "\\\\"})}}),
    };
    for (const json& value : values) {
        SCOPED_TRACE(value.dump());
        json object = {{"a", value}, {"pad", ""}};
        const std::size_t room = kLargestFile - 1 - object.dump(2).size();
        for (const std::size_t pad : {room, room + 1}) {
            object["pad"] = std::string(pad, 'p');
            const std::string expected = pad == room ? object.dump(2) + "\n" : object.dump();
            EXPECT_EQ(FitObjectWithin(object, 2, "\n", RankByName).text, expected) << pad - room;
        }
    }
}

}  // namespace
}  // namespace gravelark
