/*
 * Checks how values are looked up by key in a JSON object and what happens when they do not fit:
 * some misfits give the caller's default, others throw.
 */
#include "foundation/json_helper.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace gravelark {
namespace {

using namespace JsonHelper;

TEST(JsonHelper, FindsNumbersInTextsOrGivesTheDefault) {
    // Text before a number is skipped, so "x-5" gives -5, but text after it, a fraction or a null
    // gives the default 99.
    const std::pair<nlohmann::json, int> cases[] = {{12, 12},    {"abc12", 12}, {"x-5", -5},  {"7px", 99},
                                                    {"abc", 99}, {1.5, 99},     {nullptr, 99}};
    for (const auto& [member, expected] : cases)
        EXPECT_EQ(GetInt({{"n", member}}, "n", 99), expected) << member;
    EXPECT_EQ(GetInt(nullptr, "n", 99), 99);
    EXPECT_EQ(GetFloat({{"n", "$-1,002.5"}}, "n", 0), -1002.5f);

    const nlohmann::json large{{"n", 5'000'000'000}};
    EXPECT_EQ(GetLong(large, "n", 0), 5'000'000'000);
    // The value passes the top of a 32-bit int, and this throws instead of giving the default.
    EXPECT_THROW(GetInt(large, "n", 0), std::out_of_range);
}

TEST(JsonHelper, ReadsTextsBooleansAndColours) {
    const nlohmann::json node{
        {"two", 2}, {"word", "True"}, {"orange", "FF8000"}, {"hash", "#FF8000"}, {"bad", "GG0000"}};
    EXPECT_EQ(GetString(node, "two", ""), "2");
    EXPECT_TRUE(GetBool(node, "two", false));
    EXPECT_TRUE(GetBool(node, "word", false));
    EXPECT_THROW(GetBool(node, "bad", false), std::invalid_argument);

    const Color fallback = Color::Hex(0x010203);
    EXPECT_EQ(GetColor(node, "orange", fallback), Color::Hex(0xff8000));
    // A colour is six bare hex digits, so a leading '#' is refused like a wrong letter.
    for (const char* key : {"hash", "bad", "absent"})
        EXPECT_EQ(GetColor(node, key, fallback), fallback) << key;
}

}  // namespace
}  // namespace gravelark
