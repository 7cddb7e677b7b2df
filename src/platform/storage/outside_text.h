// The bounds within which the game reads what comes from outside it: the files of the save folder and of the
// levels folder, and replies. Anything past them is damaged, and is refused before it is parsed, so that no
// such text can freeze the game, hang it or exhaust its memory or stack. `ParseJson` is the one way in for
// outside JSON.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// A place in a text as a text editor counts it: lines from 1, and the characters of a line from 1, each
// character of UTF-8 one, a tab too.
struct TextPlace {
    int line = 1;
    int column = 1;
    bool operator==(const TextPlace&) const = default;
};
// As above, and on failure `fault` gets where the text first fails: at a token that is whole but stands
// where it cannot, its first character; else the character at which the text stops being JSON, which is
// the end of a text that ends too soon; or the first value that nests too deep.
bool ParseJson(std::string_view text, nlohmann::ordered_json& tree, TextPlace& fault);

// The integer that std::to_string spells as `text`, or none: a name from outside is taken for a number only
// in the one spelling that the game writes, so that "07" or "+7" is no name of the game's.
std::optional<int> IntSpeltAs(std::string_view text);

// The depth of the deepest value in a tree: 0 for a plain value, or for an empty list or object.
int DepthOf(const nlohmann::ordered_json& tree);

// Where each member of an object is, by name, so that adding a member costs about the same whatever the
// names and their order. Names can be chosen in advance to share a bucket of any fixed hash, and then each
// costs as much as all before it; so the table hashes under a key drawn at launch. An index serves one
// object.
class MemberIndex {
public:
    // Makes room at once for `count` members, where the reader knows that many are to come.
    void Expect(nlohmann::ordered_json& object, std::size_t count);
    // Adds a member to the end of `object`, or gives a repeated one the new value in its place. Every member
    // of the object comes through here.
    void Add(nlohmann::ordered_json& object, std::string&& name, nlohmann::ordered_json&& value);

private:
    // A member's place, counted from 1 so that an empty slot is 0, beside its name's hash, which places it
    // and tells most other names apart without reaching into the members.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t place = 0;
    };

    // Places every member of `object` afresh, in `slots` slots.
    void Index(nlohmann::ordered_json& object, std::size_t slots);
    // Makes the table some times larger, placing each slot by the hash that it keeps.
    void Grow();
    void Place(Slot slot);

    std::vector<Slot> m_slots;  // open addressing, a power of two of them, at most half full
    int m_shift = 0;            // that leaves the bits of a hash that place it in the table
};

// Fills an object one member at a time, where adding to an ordered_json looks through every member before
// it. A repeated name behaves as in ParseJson.
class ObjectBuilder {
public:
    // Makes `object` an empty object, with room for `expected` members.
    explicit ObjectBuilder(nlohmann::ordered_json& object, std::size_t expected = 0);

    void Add(std::string name, nlohmann::ordered_json&& value);

private:
    nlohmann::ordered_json& m_object;
    MemberIndex m_index;
};

}  // namespace gravelark
