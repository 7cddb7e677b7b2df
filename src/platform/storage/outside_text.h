// The bounds within which the game reads what comes from outside it: the files of the save folder and of the
// levels folder, and replies. Anything past them is damaged, and is refused before it is parsed, so that no
// such text can freeze the game, hang it or exhaust its memory or stack. `ParseJson` is the one way in for
// outside JSON.
#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>

namespace gravelark {

// The largest file that the game writes is a level of the most columns and objects that the editor allows,
// about 400 KiB; its saves take a few KiB.
inline constexpr std::size_t kLargestFile = 2 << 20;
// The replies that the game reads take a few hundred bytes: the server's to a sign-in, and the time
// service's. Of the server's ping and the connectivity probe only whether they answer counts, and a page that
// is longer counts as no answer. Sign-in and time replies are parsed on the main thread, where a reply of
// this length costs 1 to 3 ms at worst, and one of 1 MiB a hundred or more.
inline constexpr std::size_t kLongestReply = 16 << 10;
// Far deeper than any record, and shallow enough that a hostile text cannot exhaust the stack. The whole tree
// is at depth 0, and a member or an entry one deeper than what holds it. Every layout reads to this depth and
// no deeper, and the save-game store saves no deeper tree.
inline constexpr int kDeepestNesting = 64;

// One JSON value, in time proportional to the text's length. False, with `tree` left null, unless the whole
// text is one value that nests no deeper than kDeepestNesting. Of a repeated member the last value counts,
// in the place of the first.
bool ParseJson(std::string_view text, nlohmann::ordered_json& tree);
bool ParseJson(std::string_view text, nlohmann::json& tree);

// The depth of the deepest value in a tree: 0 for a plain value, or for an empty list or object.
int DepthOf(const nlohmann::ordered_json& tree);

// Where each member of an object is, in the order of their names, so that a member is added in time bounded
// by the length of its name times the logarithm of the number of members, whatever the names are. Names can
// be chosen in advance to share a bucket of an unseeded hash, and then each costs as much as all before it.
class MemberIndex {
public:
    // Adds a member to the end of `object`, or gives a repeated one the new value in its place. Every member
    // of the object comes through here.
    void Add(nlohmann::ordered_json& object, std::string&& name, nlohmann::ordered_json&& value);

private:
    // Compares the names where they are kept, in the object's members, so that none is copied.
    struct ByName {
        using is_transparent = void;
        const void* members = nullptr;  // the object's list of members, once it has a few

        bool operator()(std::size_t left, std::size_t right) const;
        bool operator()(std::size_t left, std::string_view right) const;
        bool operator()(std::string_view left, std::size_t right) const;
    };

    std::set<std::size_t, ByName> m_places;
};

// Fills an object one member at a time, where adding to an ordered_json looks through every member before
// it. A repeated name behaves as in ParseJson.
class ObjectBuilder {
public:
    // Makes `object` an empty object.
    explicit ObjectBuilder(nlohmann::ordered_json& object);

    void Add(std::string name, nlohmann::ordered_json&& value);

private:
    nlohmann::ordered_json& m_object;
    MemberIndex m_index;
};

}  // namespace gravelark
