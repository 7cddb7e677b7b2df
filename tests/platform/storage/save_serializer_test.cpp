#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/storage/save_serializer.h"

namespace gravelark {
namespace {

using Json = nlohmann::ordered_json;

struct Layout {
    const char* name;
    const SaveSerializer& serializer;
};

const Layout kLayouts[] = {
    {"JSON", JsonSerializer()}, {"XML", XmlSerializer()}, {"binary", BinarySerializer()}};

// A value of every kind, and the characters that each layout must escape.
const Json kTree = Json::parse(R"({
    "text": "a <b> & \"c\" 'd'\t\r\n\u0001\u0000 é 🦆", "empty": "", "none": null, "yes": true, "no": false,
    "least": -9223372036854775808, "most": 18446744073709551615, "minusOne": -1, "tenth": 0.1, "whole": 2.0,
    "lists": [[], [1, -2], [{}, [[]]]], "records": {"inner": {"x": 1}, "empty": {}}})");

TEST(SaveSerializers, EachGivesBackEveryKindOfValue) {
    for (const auto& [name, serializer] : kLayouts) {
        SCOPED_TRACE(name);
        Json again;
        ASSERT_TRUE(serializer.Read(serializer.Write(kTree), again)) << serializer.Write(kTree);
        EXPECT_EQ(again.dump(), kTree.dump());  // which also tells 2.0 from 2
    }
    EXPECT_THROW(XmlSerializer().Write(Json{{"two words", 1}}), std::invalid_argument);
}

TEST(SaveSerializers, EachRefusesACutTextAnotherLayoutAndDeepNesting) {
    for (const auto& [name, serializer] : kLayouts) {
        SCOPED_TRACE(name);
        const std::string text = serializer.Write(kTree);
        Json tree;
        // The writer's final line break is white space that may go.
        for (std::size_t length = 0; length <= text.find_last_not_of('\n'); ++length)
            EXPECT_FALSE(serializer.Read(text.substr(0, length), tree)) << text.substr(0, length);
        EXPECT_FALSE(serializer.Read(text + "x", tree));
        for (const auto& [otherName, other] : kLayouts) {
            if (&other != &serializer) {
                EXPECT_FALSE(other.Read(text, tree)) << otherName;
            }
        }
    }
    const auto repeated = [](std::string_view part, int count) {
        std::string text;
        for (int n = 0; n < count; ++n) text += part;
        return text;
    };
    Json tree;
    EXPECT_FALSE(XmlSerializer().Read("<record>" + repeated("<a>", 100'000), tree));
    EXPECT_FALSE(BinarySerializer().Read("GLRK\x01" + repeated("\x07\x01", 100'000), tree));
}

}  // namespace
}  // namespace gravelark
