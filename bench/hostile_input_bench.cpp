// What a MiB of hostile input costs each save layout's reader, beside a MiB of the kind of record that the
// game writes. Each input is made as large as fits in about a MiB, unless it says otherwise:
//
//     members   one object of distinct three-character names, each holding an empty object
//     shuffled  the same names in a random order, holding 0 and an empty object in turn
//     nulls     one list of nulls
//     nesting   lists of one, each in the one before, around a null: deeper than any reader takes, so it is
//               spelt by hand, where the others are written by the layout's own writer
//     string    one text
//     plain     a list of level-object records like those of the levels folder
//     names     one object of kChosenMembers ten-character names, each holding an empty object, beside
//     chosen    the same number of names of that length, chosen so that std::hash puts them all in one
//               bucket of an unordered_map that holds that many: found by trying names in turn, once, at
//               start
//     prefixed  one object of names that share their first KiB and differ after it
//
// And the names and values of `shuffled`, in order and shuffled, as JSON read into the tree that the
// preference store keeps: rows read/preferences/ordered and read/preferences/shuffled.
//
// And what a reply of the greatest length that the game takes, kLongestReply, costs the main thread, which
// parses the sign-in and the time replies: rows reply/zeros, reply/lists (empty ones), reply/members (each an
// empty object) and reply/nesting (lists of lists, as deep as the reader takes), in milliseconds a reply.
//
// Counters: s_per_MiB, the time that a MiB of the input takes to read, freeing the tree included; parsed, 1
// when the reader accepted the input; units, how many members, nulls, levels, characters or records the input
// holds; KiB, its size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/storage/outside_text.h"
#include "platform/storage/save_serializer.h"
#include "support/nested_text.h"

namespace gravelark {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMiB = 1 << 20;
// Enough units that the size of one is known exactly, and few enough to make in no time.
constexpr std::size_t kProbeUnits = 4096;
// A read takes a few milliseconds, so this is some dozens of them; a read far slower is timed once.
constexpr double kLeastSeconds = 0.25;
// The most members for which an unordered_map of names, filled one at a time, keeps the bucket count that it
// last grew to (in libstdc++, at 5088), so that names chosen against that count share a bucket from then on
// to the last member.
constexpr std::size_t kChosenMembers = 10273;
constexpr std::size_t kChosenLength = 10;
constexpr std::size_t kSharedPrefix = 1024;

// The characters of a name that every layout takes: a letter or an underscore, then those or digits.
constexpr std::string_view kParts = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_0123456789";
constexpr std::size_t kStarts = 53;

// The `index`th of the names of three characters.
std::string MemberName(std::size_t index) {
    if (index >= kStarts * kParts.size() * kParts.size()) throw std::out_of_range("too many members to name");
    std::string name(3, ' ');
    name[2] = kParts[index % kParts.size()];
    index /= kParts.size();
    name[1] = kParts[index % kParts.size()];
    name[0] = kParts[index / kParts.size()];
    return name;
}

// Names of kChosenLength characters in turn, the first character turning fastest, so that neighbours differ
// at the start as well as the end.
class NameCounter {
public:
    const std::string& Name() const { return m_name; }

    void Next() {
        for (std::size_t n = 0; n < kChosenLength; ++n) {
            const std::size_t limit = n == 0 ? kStarts : kParts.size();
            if (++m_digits[n] < limit) {
                m_name[n] = kParts[m_digits[n]];
                return;
            }
            m_digits[n] = 0;
            m_name[n] = kParts[0];
        }
        throw std::out_of_range("no names left");
    }

private:
    std::array<std::size_t, kChosenLength> m_digits{};
    std::string m_name = std::string(kChosenLength, kParts[0]);
};

// The bucket count that an unordered_map of names reaches, one added at a time, at `count` of them.
std::size_t BucketsAt(std::size_t count) {
    std::unordered_map<std::string, std::size_t> places;
    for (std::size_t n = 0; n < count; ++n) places.emplace(std::to_string(n), n);
    return places.bucket_count();
}

const std::vector<std::string>& PlainNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> plain;
        for (NameCounter counter; plain.size() < kChosenMembers; counter.Next())
            plain.push_back(counter.Name());
        return plain;
    }();
    return names;
}

// Names of the same length as the plain ones, whose hashes leave the same remainder by the bucket count of
// kChosenMembers: about as many tries for each as there are buckets, a second or so in all.
const std::vector<std::string>& ChosenNames() {
    static const std::vector<std::string> names = [] {
        const std::size_t buckets = BucketsAt(kChosenMembers);
        if (BucketsAt(kChosenMembers + 1) == buckets)
            throw std::logic_error("kChosenMembers is not the most");
        std::vector<std::string> chosen;
        for (NameCounter counter; chosen.size() < kChosenMembers; counter.Next()) {
            if (std::hash<std::string_view>()(counter.Name()) % buckets == 0)
                chosen.push_back(counter.Name());
        }
        return chosen;
    }();
    return names;
}

std::string ObjectOf(const SaveSerializer& layout, std::size_t count, auto&& nameOf) {
    Json tree;
    ObjectBuilder members(tree);
    for (std::size_t n = 0; n < count; ++n) members.Add(nameOf(n), Json::object());
    return layout.Write(tree);
}

std::string Members(const SaveSerializer& layout, std::size_t count) {
    return ObjectOf(layout, count, MemberName);
}

// Distinct names holding 0 and an empty object in turn, in order or shuffled; shuffled the same way at every
// run, so that rows compare between runs.
std::string InTurn(const SaveSerializer& layout, std::size_t count, bool isShuffled) {
    std::vector<std::string> names;
    for (std::size_t n = 0; n < count; ++n) names.push_back(MemberName(n));
    std::mt19937_64 random(count);
    if (isShuffled) std::ranges::shuffle(names, random);
    Json tree;
    ObjectBuilder members(tree);
    for (std::size_t n = 0; n < count; ++n)
        members.Add(std::move(names[n]), n % 2 == 0 ? Json(0) : Json::object());
    return layout.Write(tree);
}

std::string Shuffled(const SaveSerializer& layout, std::size_t count) {
    return InTurn(layout, count, true);
}

std::string Ordered(const SaveSerializer& layout, std::size_t count) {
    return InTurn(layout, count, false);
}

std::string Names(const SaveSerializer& layout, std::size_t count) {
    return ObjectOf(layout, count, [](std::size_t n) { return PlainNames().at(n); });
}

std::string Chosen(const SaveSerializer& layout, std::size_t count) {
    return ObjectOf(layout, count, [](std::size_t n) { return ChosenNames().at(n); });
}

std::string Prefixed(const SaveSerializer& layout, std::size_t count) {
    const std::string prefix(kSharedPrefix, 'a');
    return ObjectOf(layout, count, [&prefix](std::size_t n) { return prefix + MemberName(n); });
}

std::string Nulls(const SaveSerializer& layout, std::size_t count) {
    return layout.Write(Json::array_t(count));
}

std::string Nesting(const SaveSerializer& layout, std::size_t depth) {
    return NestedText(layout, depth);
}

std::string LongString(const SaveSerializer& layout, std::size_t length) {
    std::string text(length, ' ');
    for (std::size_t n = 0; n < length; ++n) text[n] = char('a' + n % 26);
    return layout.Write(text);
}

// Level objects as the editor places them: a handful of types and sizes, along a road of some hundred
// columns.
std::string Plain(const SaveSerializer& layout, std::size_t count) {
    constexpr int kObjectTypes = 8, kColumns = 120, kMostCoins = 5;
    Json tree = Json::array();
    for (std::size_t n = 0; n < count; ++n) {
        const auto index = static_cast<std::int64_t>(n);
        tree.push_back({{"ObjectType", index % kObjectTypes},
                        {"SizeX", double(1 + index % 3)},
                        {"SizeY", double(1 + index % 2)},
                        {"MapX", index % kColumns},
                        {"MapY", 0},
                        {"Count", 1 + index % kMostCoins},
                        {"hasPlacedOnMap", false}});
    }
    return layout.Write(tree);
}

struct Layout {
    std::string_view name;
    const SaveSerializer& (*serializer)();
};

struct Input {
    std::string_view name;
    std::string (*make)(const SaveSerializer&, std::size_t units);
    std::size_t units = 0;  // none for as many as fit in a MiB
};

constexpr Layout kLayouts[] = {
    {"json", JsonSerializer}, {"xml", XmlSerializer}, {"binary", BinarySerializer}};

constexpr Input kInputs[] = {
    {"members", Members},
    {"shuffled", Shuffled},
    {"nulls", Nulls},
    {"nesting", Nesting},
    {"string", LongString},
    {"plain", Plain},
    {"names", Names, kChosenMembers},
    {"chosen", Chosen, kChosenMembers},
    {"prefixed", Prefixed},
};

// As many units as fit in a MiB, from the size of a few: every unit of an input takes about as many bytes.
std::size_t UnitsInMiB(const SaveSerializer& layout, const Input& input) {
    const auto few = double(input.make(layout, kProbeUnits).size());
    const auto twice = double(input.make(layout, 2 * kProbeUnits).size());
    const double perUnit = (twice - few) / kProbeUnits;
    return static_cast<std::size_t>((kMiB - (few - perUnit * kProbeUnits)) / perUnit);
}

// Reads `text` into a fresh `Tree` at each iteration, with `read`.
template <class Tree>
void Measure(benchmark::State& state, const std::string& text, std::size_t units,
             const std::function<bool(std::string_view, Tree&)>& read) {
    bool parsed = false;
    for (auto _ : state) {
        Tree tree;
        parsed = read(text, tree);
        benchmark::DoNotOptimize(tree);
    }
    const double mebibytes = double(text.size()) / kMiB;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    // What one read handles, turned into the time that each MiB of it took.
    state.counters["s_per_MiB"] = benchmark::Counter(
        mebibytes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["parsed"] = parsed;
    state.counters["units"] = double(units);
    state.counters["KiB"] = double(text.size()) / 1024;
}

void Read(benchmark::State& state, const Layout& layout, const Input& input) {
    const SaveSerializer& serializer = layout.serializer();
    const std::size_t units = input.units > 0 ? input.units : UnitsInMiB(serializer, input);
    Measure<Json>(state, input.make(serializer, units), units,
                  [&serializer](std::string_view text, Json& tree) { return serializer.Read(text, tree); });
}

// The preference store keeps its file in a tree sorted by name, which a JSON text of any order is read into.
void ReadPreferences(benchmark::State& state, const Input& input) {
    const std::size_t units = UnitsInMiB(JsonSerializer(), input);
    Measure<nlohmann::json>(
        state, input.make(JsonSerializer(), units), units,
        [](std::string_view text, nlohmann::json& tree) { return ParseJson(text, tree); });
}

// As many units as fit within the bound of a reply, between the two `brackets`.
std::string LongestReplyOf(std::string_view brackets, const std::function<std::string(int)>& unit) {
    std::string text(1, brackets[0]);
    for (int n = 0;; ++n) {
        const std::string next = (n ? "," : "") + unit(n);
        if (text.size() + next.size() + 1 > kLongestReply) return text + brackets[1];
        text += next;
    }
}

void ParseReply(benchmark::State& state, const std::string& reply) {
    bool parsed = false;
    for (auto _ : state) {
        nlohmann::json tree;  // as the sign-in and the time service read theirs
        parsed = ParseJson(reply, tree);
        benchmark::DoNotOptimize(tree);
    }
    state.counters["parsed"] = parsed;
    state.counters["KiB"] = double(reply.size()) / 1024;
}

const bool kRegistered = [] {
    const std::string deepest = std::string(kDeepestNesting - 1, '[') + std::string(kDeepestNesting - 1, ']');
    const std::pair<std::string_view, std::string> replies[] = {
        {"zeros", LongestReplyOf("[]", [](int) { return "0"; })},
        {"lists", LongestReplyOf("[]", [](int) { return "[]"; })},
        {"members", LongestReplyOf("{}", [](int n) { return '"' + std::to_string(n) + "\":{}"; })},
        {"nesting", LongestReplyOf("[]", [&deepest](int) { return deepest; })},
    };
    for (const auto& [name, reply] : replies) {
        benchmark::RegisterBenchmark(("reply/" + std::string(name)).c_str(), ParseReply, reply)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(kLeastSeconds);
    }

    for (const Input& input : {Input{"ordered", Ordered}, Input{"shuffled", Shuffled}}) {
        const std::string name = "read/preferences/" + std::string(input.name);
        benchmark::RegisterBenchmark(name.c_str(), ReadPreferences, input)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(kLeastSeconds);
    }

    for (const Layout& layout : kLayouts) {
        for (const Input& input : kInputs) {
            const std::string name = "read/" + std::string(layout.name) + "/" + std::string(input.name);
            benchmark::RegisterBenchmark(name.c_str(), Read, layout, input)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(kLeastSeconds);
        }
    }
    return true;
}();

}  // namespace
}  // namespace gravelark
