// What a MiB of hostile input costs each save layout's reader, beside a MiB of the kind of record that the
// game writes. Each input is made as large as fits in about a MiB:
//
//     members   one object of distinct three-character names, each holding an empty object
//     nulls     one list of nulls
//     nesting   lists of one, each in the one before, around a null: deeper than any reader takes, so it is
//               spelt by hand, where the others are written by the layout's own writer
//     string    one text
//     plain     a list of level-object records like those of the levels folder
//
// Counters: s_per_MiB, the time that a MiB of the input takes to read, freeing the tree included; parsed, 1
// when the reader accepted the input; units, how many members, nulls, levels, characters or records the input
// holds.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/storage/save_serializer.h"

namespace gravelark {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMiB = 1 << 20;
// Enough units that the size of one is known exactly, and few enough to make in no time.
constexpr std::size_t kProbeUnits = 4096;
// A read takes a few milliseconds, so this is some dozens of them; a read far slower is timed once.
constexpr double kLeastSeconds = 0.25;

// The `index`th of the names of three characters that every layout takes: a letter or an underscore, then
// two of those or digits.
std::string MemberName(std::size_t index) {
    static constexpr std::string_view kParts =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_0123456789";
    static constexpr std::size_t kStarts = 53;
    if (index >= kStarts * kParts.size() * kParts.size()) throw std::out_of_range("too many members to name");
    std::string name(3, ' ');
    name[2] = kParts[index % kParts.size()];
    index /= kParts.size();
    name[1] = kParts[index % kParts.size()];
    name[0] = kParts[index / kParts.size()];
    return name;
}

std::string Members(const SaveSerializer& layout, std::size_t count) {
    Json tree = Json::object();
    // Appended as they are, since they are distinct: adding each through the tree would search the others.
    auto& members = static_cast<Json::object_t::Container&>(tree.get_ref<Json::object_t&>());
    for (std::size_t n = 0; n < count; ++n) members.emplace_back(MemberName(n), Json::object());
    return layout.Write(tree);
}

std::string Nulls(const SaveSerializer& layout, std::size_t count) {
    return layout.Write(Json::array_t(count));
}

std::string Nesting(const SaveSerializer& layout, std::size_t depth) {
    std::string text;
    if (&layout == &JsonSerializer()) {
        text = std::string(depth, '[') + "null" + std::string(depth, ']');
    } else if (&layout == &XmlSerializer()) {
        text = R"(<?xml version="1.0" encoding="UTF-8"?><record type="list">)";
        for (std::size_t n = 1; n < depth; ++n) text += R"(<item type="list">)";
        text += R"(<item type="null"/>)";
        for (std::size_t n = 1; n < depth; ++n) text += "</item>";
        text += "</record>";
    } else {
        text = std::string("GLRK\x01", 5);
        for (std::size_t n = 0; n < depth; ++n) text += "\x07\x01";  // a list of one
        text += '\0';                                                // null
    }
    return text;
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
};

constexpr Layout kLayouts[] = {
    {"json", JsonSerializer}, {"xml", XmlSerializer}, {"binary", BinarySerializer}};

constexpr Input kInputs[] = {
    {"members", Members}, {"nulls", Nulls}, {"nesting", Nesting}, {"string", LongString}, {"plain", Plain},
};

// As many units as fit in a MiB, from the size of a few: every unit of an input takes about as many bytes.
std::size_t UnitsInMiB(const SaveSerializer& layout, const Input& input) {
    const auto few = double(input.make(layout, kProbeUnits).size());
    const auto twice = double(input.make(layout, 2 * kProbeUnits).size());
    const double perUnit = (twice - few) / kProbeUnits;
    return static_cast<std::size_t>((kMiB - (few - perUnit * kProbeUnits)) / perUnit);
}

void Read(benchmark::State& state, const Layout& layout, const Input& input) {
    const SaveSerializer& serializer = layout.serializer();
    const std::size_t units = UnitsInMiB(serializer, input);
    const std::string text = input.make(serializer, units);
    bool parsed = false;
    for (auto _ : state) {
        Json tree;
        parsed = serializer.Read(text, tree);
        benchmark::DoNotOptimize(tree);
    }
    const double mebibytes = double(text.size()) / kMiB;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    // What one read handles, turned into the time that each MiB of it took.
    state.counters["s_per_MiB"] = benchmark::Counter(
        mebibytes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["parsed"] = parsed;
    state.counters["units"] = double(units);
}

const bool kRegistered = [] {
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
