#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/storage/outside_text.h"
#include "platform/storage/save_serializer.h"
#include "support/nested_text.h"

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

// The binary reader makes room for the entries and members that a count promises, as far as the bytes left
// can hold them: one for a null entry, two for a member of empty name holding null. Texts that take exactly
// that few read, and one more than the bytes hold is refused.
TEST(SaveSerializers, BinaryReadsCountsThatTheBytesJustHold) {
    using namespace std::string_literals;
    const std::string members = "\x08\x03"s + "\x00\x00"s + "\x00\x00"s + "\x00\x00"s;
    const std::pair<std::string, std::string_view> cases[] = {
        {"GLRK\x01\x07\x03\x00\x00\x00"s, "[null,null,null]"},
        {"GLRK\x01\x07\x02\x07\x01\x00\x00"s, "[[null],null]"},
        {"GLRK\x01"s + members, R"({"":null})"},
        {"GLRK\x01\x07\x02"s + members + "\x00"s, R"([{"":null},null])"},
        {"GLRK\x01\x07\x04\x00\x00\x00"s, ""},
        {"GLRK\x01\x07\x02\x07\x02\x00\x00"s, ""},
        {"GLRK\x01\x08\x02\x00\x00\x00"s, ""},
        {"GLRK\x01\x07\x02"s + members, ""},
    };
    for (const auto& [text, expected] : cases) {
        Json tree;
        EXPECT_EQ(BinarySerializer().Read(text, tree), !expected.empty()) << expected;
        if (!expected.empty()) {
            EXPECT_EQ(tree.dump(), expected);
        }
    }
}

TEST(SaveSerializers, EachReadsAndWritesTheDeepestNestingAndReadsNoDeeper) {
    for (const auto& [name, serializer] : kLayouts) {
        SCOPED_TRACE(name);
        Json deepest, tooDeep;
        ASSERT_TRUE(serializer.Read(NestedText(serializer, kDeepestNesting), deepest));
        EXPECT_EQ(DepthOf(deepest), kDeepestNesting);
        Json again;
        EXPECT_TRUE(serializer.Read(serializer.Write(deepest), again));
        EXPECT_EQ(again, deepest);

        EXPECT_FALSE(serializer.Read(NestedText(serializer, kDeepestNesting + 1), tooDeep));
    }
}

TEST(SaveSerializers, EachKeepsTheOrderOfManyMembersAndTheLastOfARepeatedOne) {
    Json many = Json::object();
    for (int n = 3000; n > 0; --n) many["m" + std::to_string(n)] = n;
    for (const auto& [name, serializer] : kLayouts) {
        SCOPED_TRACE(name);
        // Repeats of the first member, among few members and among many: the writers never write them.
        for (const int count : {3, 40}) {
            Json members = Json::object();
            for (int n = 0; n < count; ++n) members["m" + std::to_string(n)] = n;
            std::string text = serializer.Write(members);
            const std::string repeat = serializer.Write(Json{{"m0", "again"}});
            if (&serializer == &JsonSerializer()) {
                text.insert(text.size() - 1, "," + repeat.substr(1, repeat.size() - 2));
            } else if (&serializer == &XmlSerializer()) {
                const std::size_t inner = repeat.find("<m0"), close = repeat.find("</record>");
                text.insert(text.find("</record>"), repeat.substr(inner, close - inner));
            } else {
                text[5 + 1] += 1;  // the count of members, a single byte for both
                text += repeat.substr(5 + 2);
            }
            Json tree;
            ASSERT_TRUE(serializer.Read(text, tree)) << text;
            members["m0"] = "again";
            EXPECT_EQ(tree.dump(), members.dump());
        }
        Json tree;
        ASSERT_TRUE(serializer.Read(serializer.Write(many), tree));
        EXPECT_EQ(tree.dump(), many.dump());
    }
}

// Names that an index by name could take for one another: one the start of another, or all alike but the
// last character, or, where the layout can hold them, alike but after a null character. They come after
// enough members that they are indexed.
TEST(SaveSerializers, EachTellsApartNamesThatDifferOnlyAtTheirEnd) {
    const std::string shared(1024, 'a');
    const std::vector<std::string> alike = {shared + "b", shared + "c", shared,           shared + "bb",
                                            "a",          "aa",         shared.substr(1), "aaa"};
    const std::vector<std::string> nulls = {std::string("n\0b", 3), std::string("n\0a", 3), "n",
                                            std::string("n\0", 2)};
    for (const auto& [name, serializer] : kLayouts) {
        SCOPED_TRACE(name);
        Json members = Json::object();
        for (int n = 0; n < 20; ++n) members["m" + std::to_string(n)] = n;
        for (const std::string& member : alike) members[member] = member.size();
        if (&serializer != &XmlSerializer()) {
            for (const std::string& member : nulls) members[member] = member.size();
        }
        Json tree;
        ASSERT_TRUE(serializer.Read(serializer.Write(members), tree));
        EXPECT_EQ(tree.dump(), members.dump());
    }
    // And a repeat of each is told from the others.
    Json tree;
    ASSERT_TRUE(ParseJson(R"({"m0": 0, "m1": 1, "m2": 2, "m3": 3, "m4": 4, "m5": 5, "m6": 6, "m7": 7, "m8": 8,
        "m9": 9, "m10": 10, "m11": 11, "m12": 12, "m13": 13, "m14": 14, "m15": 15, "a": 1, "aa": 2, "n\u0000": 3,
        "n": 4, "aa": 5, "n\u0000": 6, "a": 7})",
                          tree));
    EXPECT_EQ(tree.size(), 20);
    EXPECT_EQ(tree.at("a"), 7);
    EXPECT_EQ(tree.at("aa"), 5);
    EXPECT_EQ(tree.at(std::string("n\0", 2)), 6);
    EXPECT_EQ(tree.at("n"), 4);
    EXPECT_EQ(tree.begin().key(), "m0");
    EXPECT_EQ(std::next(tree.begin(), 16).key(), "a");
}

// The tree that the preference store keeps is sorted by name. In whatever order the names come, it holds each
// once with its last value, as the library's own reader gives it: here names alike in their first eight bytes
// or more, or but for a null or a byte past ASCII, among many others, each three times.
TEST(ParseJson, IntoASortedTreeKeepsTheLastValueOfARepeatedName) {
    std::vector<std::string> names = {"abcdefgh", "abcdefghi", std::string("abcdefgh\0", 9),
                                      "abcdefga", "n",         std::string("n\0", 2),
                                      "\u00e9",   "z",         ""};
    for (int n = 0; n < 300; ++n) names.push_back("m" + std::to_string(n));
    std::ranges::sort(names);
    std::vector<std::string> repeated;
    for (const std::string& name : names) repeated.insert(repeated.end(), 3, name);
    std::vector<std::string> shuffled = repeated;
    std::mt19937 random(29);
    std::ranges::shuffle(shuffled, random);

    for (const std::vector<std::string>* order : {&repeated, &shuffled}) {
        std::string text = R"({"inner": {"b": 1, "a": 2, "b": 3})";
        for (std::size_t n = 0; n < order->size(); ++n)
            text += "," + nlohmann::json((*order)[n]).dump() + ":" + std::to_string(n);
        text += "}";
        nlohmann::json tree;
        ASSERT_TRUE(ParseJson(text, tree));
        EXPECT_EQ(tree.size(), names.size() + 1);
        EXPECT_EQ(tree, nlohmann::json::parse(text));
        EXPECT_EQ(tree.at("inner"), nlohmann::json::parse(R"({"a": 2, "b": 3})"));
    }
}

TEST(ParseJson, SaysWhereATextFirstFailsAsATextEditorCounts) {
    const std::string deep(kDeepestNesting, '[');
    const std::string closed(kDeepestNesting + 1, ']');
    const struct {
        const char* what;
        std::string text;
        TextPlace fault;
    } cases[] = {
        {"nothing", "", {1, 1}},
        {"binary bytes", "\x01\xff", {1, 1}},
        {"a lost comma, at the next name", "{\n  \"a\": 1\n  \"b\": 2\n}", {3, 3}},
        {"a lost quote, where the string meets the end of its line",
         "{\n  \"HeightMap\": \"0011,\n  \"b\": 1\n}",
         {2, 22}},
        {"a word that is no literal, where it goes wrong", R"({"a": tru})", {1, 10}},
        {"letters of two bytes count one", "[\"\xc3\xa9\xc3\xa9\", x]", {1, 8}},
        {"a second value", "{\"a\": 1}\n\n  2", {3, 3}},
        {"a lost brace, at the end", "{\"a\": 1\n", {2, 1}},
        {"a value one list too deep", deep + "[1" + closed, {1, kDeepestNesting + 2}},
        {"a value one object too deep, past its name",
         deep + "{\"k\": 1}" + closed,
         {1, kDeepestNesting + 7}},
    };
    for (const auto& [what, text, fault] : cases) {
        Json tree = 1;
        TextPlace place;
        EXPECT_FALSE(ParseJson(text, tree, place)) << what;
        EXPECT_EQ(place, fault) << what << ": line " << place.line << ", column " << place.column;
        EXPECT_TRUE(tree.is_null()) << what;
    }
    Json tree;
    TextPlace place{7, 7};
    EXPECT_TRUE(ParseJson(deep + closed.substr(1), tree, place));
    EXPECT_EQ(place, (TextPlace{7, 7}));
}

}  // namespace
}  // namespace gravelark
