#include "platform/storage/within_bound.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/storage/outside_text.h"

namespace gravelark {
namespace {

using nlohmann::json;

constexpr auto kReplaceInvalid = json::error_handler_t::replace;
// What dump() writes for a value that a parser's callback discarded.
constexpr std::string_view kDiscarded = "<discarded>";

// The lengths of a value's text, compact and indented, when it stands `depth` indents deep. These follow
// the layout that dump() documents: compact, `{"a":1,"b":[2]}`; indented, each member or entry on a line of
// its own, `"a": 1`, and an empty list or object as `[]` or `{}` in both.
struct Lengths {
    std::size_t compact = 0;
    std::size_t indented = 0;
};

std::size_t DigitsOf(std::uint64_t value) {
    std::size_t digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// The length of a code point's UTF-8 sequence that begins at `text`, or 0 where none begins there: the
// well-formed sequences of the Unicode standard, which dump() writes as they are.
std::size_t SequenceAt(std::string_view text) {
    const auto byte = [&text](std::size_t n) { return static_cast<unsigned char>(text[n]); };
    const auto follows = [&](std::size_t n, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return n < text.size() && byte(n) >= low && byte(n) <= high;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const bool second = lead == 0xE0   ? follows(1, 0xA0)
                            : lead == 0xED ? follows(1, 0x80, 0x9F)
                                           : follows(1);
        return second && follows(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const bool second = lead == 0xF0   ? follows(1, 0x90)
                            : lead == 0xF4 ? follows(1, 0x80, 0x8F)
                                           : follows(1);
        return second && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

// How many bytes dump() writes for each of the characters below 0x80: a backslash before a quote, a backslash
// and the short escapes, \u00XX for the other control characters.
constexpr std::array<std::uint8_t, 0x80> kWrittenLength = [] {
    std::array<std::uint8_t, 0x80> lengths{};
    for (std::size_t c = 0; c < lengths.size(); ++c) lengths[c] = c < 0x20 ? 6 : 1;
    for (const char c : {'"', '\\', '\b', '\f', '\n', '\r', '\t'}) lengths[static_cast<unsigned char>(c)] = 2;
    return lengths;
}();

// With its quotes. Only a text that is not UTF-8 is dumped to be measured, since how much of it is replaced
// is the serializer's to say; the game writes none, and none that it reads gets past the parser.
std::size_t QuotedLength(std::string_view text) {
    std::size_t length = 2;
    for (std::size_t n = 0; n < text.size();) {
        const auto c = static_cast<unsigned char>(text[n]);
        if (c < 0x80) {
            length += kWrittenLength[c];
            ++n;
            continue;
        }
        const std::size_t sequence = SequenceAt(text.substr(n));
        if (sequence == 0) return json(std::string(text)).dump(-1, ' ', false, kReplaceInvalid).size();
        length += sequence;
        n += sequence;
    }
    return length;
}

// A container of `count` members or entries, each of whose own lengths are summed in `inner`. `perMember` is
// what indenting adds to each besides the indent: the space after the colon of a member.
Lengths ContainerLengths(std::size_t count, Lengths inner, std::size_t indent, std::size_t depth,
                         std::size_t perMember) {
    if (count == 0) return {2, 2};
    // Compact: the brackets and a comma between each two. Indented: a line break after the opening
    // bracket, each on its line one indent deeper with a comma and a break between each two, then a break
    // and the closing bracket at this depth.
    const std::size_t breaks = 1 + (count - 1) + 1;
    return {2 + inner.compact + (count - 1), 2 + inner.indented + count * (indent * (depth + 1) + perMember) +
                                                 (count - 1) + breaks + indent * depth};
}

Lengths LengthsOf(const json& value, std::size_t indent, std::size_t depth);

// An object's, with `eachCompact` given the compact length of each member in turn, its name and colon
// included.
template <class EachCompact>
Lengths ObjectLengths(const json& object, std::size_t indent, std::size_t depth, EachCompact&& eachCompact) {
    Lengths inner;
    for (const auto& [name, member] : object.get_ref<const json::object_t&>()) {
        const Lengths lengths = LengthsOf(member, indent, depth + 1);
        const std::size_t named = QuotedLength(name) + 1;  // and the colon
        inner.compact += named + lengths.compact;
        inner.indented += named + lengths.indented;
        eachCompact(named + lengths.compact);
    }
    return ContainerLengths(object.size(), inner, indent, depth, 1);
}

Lengths LengthsOf(const json& value, std::size_t indent, std::size_t depth) {
    std::size_t plain = 0;
    switch (value.type()) {
        case json::value_t::object: return ObjectLengths(value, indent, depth, [](std::size_t) {});
        case json::value_t::array: {
            Lengths inner;
            for (const json& entry : value) {
                const Lengths lengths = LengthsOf(entry, indent, depth + 1);
                inner.compact += lengths.compact;
                inner.indented += lengths.indented;
            }
            return ContainerLengths(value.size(), inner, indent, depth, 0);
        }
        case json::value_t::string: plain = QuotedLength(value.get_ref<const json::string_t&>()); break;
        case json::value_t::number_integer: {
            const auto number = value.get<std::int64_t>();
            plain = number < 0 ? 1 + DigitsOf(0 - static_cast<std::uint64_t>(number))
                               : DigitsOf(static_cast<std::uint64_t>(number));
            break;
        }
        case json::value_t::number_unsigned: plain = DigitsOf(value.get<std::uint64_t>()); break;
        case json::value_t::boolean: plain = value.get<bool>() ? 4 : 5; break;
        case json::value_t::null: plain = 4; break;
        case json::value_t::discarded: plain = kDiscarded.size(); break;
        default:  // a fraction or bytes, which none of the game's files hold
            plain = value.dump(-1, ' ', false, kReplaceInvalid).size();
    }
    return {plain, plain};
}

// The length of dump(indent) of a tree, from its compact text: the same text with a line break and indents
// after each opening bracket of a list or object that is not empty, after each comma and before each closing
// bracket, and a space after each colon. One pass over the text, which costs far less than a walk over the
// tree that wrote it.
std::size_t IndentedLength(std::string_view compact, int indent) {
    if (indent < 0) return compact.size();
    const auto width = static_cast<std::size_t>(indent);
    std::size_t length = compact.size();
    std::size_t depth = 0;
    for (std::size_t n = 0; n < compact.size(); ++n) {
        switch (compact[n]) {
            case '"':  // to the closing quote, the first that an even number of backslashes precede
                for (std::size_t open = n;;) {
                    n = compact.find('"', n + 1);
                    std::size_t backslashes = 0;
                    while (n - backslashes - 1 > open && compact[n - backslashes - 1] == '\\') ++backslashes;
                    if (backslashes % 2 == 0) break;
                }
                break;
            case '{':
            case '[':
                if (compact[n + 1] == '}' || compact[n + 1] == ']') {
                    ++n;
                } else {
                    length += 1 + width * ++depth;
                }
                break;
            case ',': length += 1 + width * depth; break;
            case ':': length += 1; break;
            case '}':
            case ']': length += 1 + width * --depth; break;
            default: break;
        }
    }
    return length;
}

std::size_t Unsigned(int indent) {
    return static_cast<std::size_t>(std::max(indent, 0));
}

}  // namespace

std::size_t DumpedLength(const json& tree, int indent) {
    const Lengths lengths = LengthsOf(tree, Unsigned(indent), 0);
    return indent >= 0 ? lengths.indented : lengths.compact;
}

FittedObject FitObjectWithin(json& object, int indent, std::string_view end,
                             const std::function<int(const std::string& name)>& rank) {
    // The compact text is no longer than a few times what was read, whatever the nesting, and once a file
    // has been filled it is the one written.
    std::string compact = object.dump(-1, ' ', false, kReplaceInvalid);
    if (IndentedLength(compact, indent) + end.size() <= kLargestFile) {
        return {object.dump(indent, ' ', false, kReplaceInvalid).append(end), {}};
    }
    if (compact.size() <= kLargestFile) return {std::move(compact), {}};

    // One walk measures each member compact, with its comma.
    std::vector<std::size_t> compactLengths;
    compactLengths.reserve(object.size());
    ObjectLengths(object, Unsigned(indent), 0,
                  [&](std::size_t member) { compactLengths.push_back(member + 1); });

    struct Member {
        const std::string* name;
        std::size_t place;
        int rank;
    };
    std::vector<Member> members;
    members.reserve(object.size());
    for (const auto& [name, value] : object.get_ref<const json::object_t&>())
        members.push_back({&name, members.size(), rank(name)});
    std::ranges::sort(members, [](const Member& a, const Member& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.place > b.place;
    });
    const int highest = members.empty() ? 0 : members.back().rank;
    // Counting a comma for every member, the text fits when this is at most one past the bound.
    std::size_t total = compact.size() + 1;
    std::vector<std::string> leftOut;
    for (const Member& member : members) {
        if (total <= kLargestFile + 1 || member.rank == highest) break;
        leftOut.push_back(*member.name);
        total -= compactLengths[member.place];
    }
    for (const std::string& name : leftOut) object.erase(name);
    return {object.dump(-1, ' ', false, kReplaceInvalid), std::move(leftOut)};
}

}  // namespace gravelark
