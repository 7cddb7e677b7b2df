// What a MiB of hostile input costs each save layout's reader, beside a MiB of the kind of record that the
// game writes. Every input is spelt straight into its layout, so that it can be what no writer would ever
// write, and each is made as large as fits in about a MiB:
//
//     members   one object of distinct three-character names, each holding the layout's shortest value:
//               0 in JSON, an empty object in XML, null in binary
//     nulls     one list of nulls
//     nesting   one container in another around a null, in the layout's tightest container: lists in JSON
//               and binary, objects in XML (<a><a>…)
//     string    one text
//     plain     a list of level-object records like those of the levels folder
//
// How many of its units (members, nulls, levels, characters, records) a MiB holds:
//
//                 json      xml   binary
//     members   131071   174753   209713
//     nulls     209715    55184  1048568
//     nesting   524286   149787   524285
//     string   1048574  1048509  1048568
//     plain      11265     4367    12562
//
// Counters: s_per_MiB, the time that a MiB of the input takes to read, freeing the tree included; parsed, 1
// when the reader accepted the input; units, how many units the input holds.
#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/storage/save_serializer.h"

namespace gravelark {
namespace {

using Json = nlohmann::ordered_json;
using Scalar = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string_view>;

constexpr std::size_t kMiB = 1 << 20;
// Enough units that the size of one is known exactly, and few enough to spell in no time.
constexpr std::size_t kProbeUnits = 4096;
// A read takes a few milliseconds, so this is some dozens of them; a read far slower is timed once.
constexpr double kLeastSeconds = 0.25;

enum class Container { kList, kObject };

template <class Number>
void AppendNumber(std::string& out, Number number) {
    char text[32];
    out.append(text, std::to_chars(text, std::end(text), number).ptr);
}

// A float always with its point, as the level files have it, so that JSON reads it back as a float.
void AppendFloat(std::string& out, double number) {
    char text[32];
    out.append(text, std::to_chars(text, std::end(text), number, std::chars_format::fixed, 1).ptr);
}

// Spells a tree in one layout, a value at a time. A value goes into the root, into the list that is open, or
// into the object that is open as the member `member`, which is ignored elsewhere. A layout that counts what
// a container holds is told the count when it opens.
class Spelling {
public:
    virtual ~Spelling() = default;

    virtual void Open(std::string_view member, Container container, std::size_t count) = 0;
    virtual void Close() = 0;
    virtual void Put(std::string_view member, const Scalar& value) = 0;
    // The fewest bytes that a member can hold, and the container that costs the fewest bytes a level.
    virtual void PutShortest(std::string_view member) = 0;
    virtual Container Tightest() const = 0;

    std::string TakeText() { return std::move(m_out); }

protected:
    std::string m_out;
};

class JsonSpelling final : public Spelling {
public:
    void Open(std::string_view member, Container container, std::size_t) override {
        Begin(member);
        m_out += container == Container::kList ? '[' : '{';
        m_open.push_back({container});
    }

    void Close() override {
        m_out += m_open.back().container == Container::kList ? ']' : '}';
        m_open.pop_back();
    }

    void Put(std::string_view member, const Scalar& value) override {
        Begin(member);
        std::visit(
            [this](const auto& scalar) {
                using Type = std::decay_t<decltype(scalar)>;
                if constexpr (std::is_same_v<Type, std::nullptr_t>) {
                    m_out += "null";
                } else if constexpr (std::is_same_v<Type, bool>) {
                    m_out += scalar ? "true" : "false";
                } else if constexpr (std::is_same_v<Type, std::int64_t>) {
                    AppendNumber(m_out, scalar);
                } else if constexpr (std::is_same_v<Type, double>) {
                    AppendFloat(m_out, scalar);
                } else {
                    m_out += '"';
                    m_out += scalar;
                    m_out += '"';
                }
            },
            value);
    }

    void PutShortest(std::string_view member) override { Put(member, std::int64_t{0}); }
    Container Tightest() const override { return Container::kList; }

private:
    struct Level {
        Container container;
        bool isEmpty = true;
    };

    void Begin(std::string_view member) {
        if (m_open.empty()) return;
        if (!std::exchange(m_open.back().isEmpty, false)) m_out += ',';
        if (m_open.back().container == Container::kList) return;
        m_out += '"';
        m_out += member;
        m_out += "\":";
    }

    std::vector<Level> m_open;
};

class XmlSpelling final : public Spelling {
public:
    XmlSpelling() { m_out = R"(<?xml version="1.0" encoding="UTF-8"?>)"; }

    void Open(std::string_view member, Container container, std::size_t) override {
        m_open.push_back({std::string(NameOf(member)), container});
        OpenTag(m_open.back().name, container == Container::kList ? "list" : "");
        m_out += '>';
    }

    void Close() override {
        CloseTag(m_open.back().name);
        m_open.pop_back();
    }

    void Put(std::string_view member, const Scalar& value) override {
        const std::string_view name = NameOf(member);
        std::visit(
            [&](const auto& scalar) {
                using Type = std::decay_t<decltype(scalar)>;
                if constexpr (std::is_same_v<Type, std::nullptr_t>) {
                    OpenTag(name, "null");
                    m_out += "/>";
                    return;
                } else if constexpr (std::is_same_v<Type, bool>) {
                    OpenTag(name, "bool");
                    m_out += scalar ? ">true" : ">false";
                } else if constexpr (std::is_same_v<Type, std::int64_t>) {
                    OpenTag(name, "int");
                    m_out += '>';
                    AppendNumber(m_out, scalar);
                } else if constexpr (std::is_same_v<Type, double>) {
                    OpenTag(name, "float");
                    m_out += '>';
                    AppendFloat(m_out, scalar);
                } else {
                    OpenTag(name, "text");
                    m_out += '>';
                    m_out += scalar;
                }
                CloseTag(name);
            },
            value);
    }

    // An element with neither type nor content is an empty object.
    void PutShortest(std::string_view member) override {
        OpenTag(NameOf(member), "");
        m_out += "/>";
    }

    Container Tightest() const override { return Container::kObject; }

private:
    struct Level {
        std::string name;
        Container container;
    };

    std::string_view NameOf(std::string_view member) const {
        if (m_open.empty()) return "record";
        return m_open.back().container == Container::kList ? "item" : member;
    }

    void OpenTag(std::string_view name, std::string_view type) {
        m_out += '<';
        m_out += name;
        if (type.empty()) return;
        m_out += " type=\"";
        m_out += type;
        m_out += '"';
    }

    void CloseTag(std::string_view name) {
        m_out += "</";
        m_out += name;
        m_out += '>';
    }

    std::vector<Level> m_open;
};

class BinarySpelling final : public Spelling {
public:
    BinarySpelling() { m_out = std::string("GLRK\x01", 5); }

    void Open(std::string_view member, Container container, std::size_t count) override {
        Begin(member);
        m_out += char(container == Container::kList ? kList : kObject);
        PutVarint(count);
        m_open.push_back(container);
    }

    void Close() override { m_open.pop_back(); }

    void Put(std::string_view member, const Scalar& value) override {
        Begin(member);
        std::visit(
            [this](const auto& scalar) {
                using Type = std::decay_t<decltype(scalar)>;
                if constexpr (std::is_same_v<Type, std::nullptr_t>) {
                    m_out += char(kNull);
                } else if constexpr (std::is_same_v<Type, bool>) {
                    m_out += char(scalar ? kTrue : kFalse);
                } else if constexpr (std::is_same_v<Type, std::int64_t>) {
                    m_out += char(kInteger);
                    PutVarint((std::uint64_t(scalar) << 1) ^ std::uint64_t(scalar >> 63));
                } else if constexpr (std::is_same_v<Type, double>) {
                    m_out += char(kFloat);
                    auto bits = std::bit_cast<std::uint64_t>(scalar);
                    for (int n = 0; n < 8; ++n, bits >>= 8) m_out += char(bits & 0xFF);
                } else {
                    m_out += char(kText);
                    PutText(scalar);
                }
            },
            value);
    }

    void PutShortest(std::string_view member) override { Put(member, nullptr); }
    Container Tightest() const override { return Container::kList; }

private:
    enum Tag : std::uint8_t { kNull, kFalse, kTrue, kInteger, kUnsigned, kFloat, kText, kList, kObject };

    void Begin(std::string_view member) {
        if (!m_open.empty() && m_open.back() == Container::kObject) PutText(member);
    }

    void PutVarint(std::uint64_t number) {
        for (; number >= 0x80; number >>= 7) m_out += char(number | 0x80);
        m_out += char(number);
    }

    void PutText(std::string_view text) {
        PutVarint(text.size());
        m_out += text;
    }

    std::vector<Container> m_open;
};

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

void Members(Spelling& spelling, std::size_t count) {
    spelling.Open({}, Container::kObject, count);
    for (std::size_t n = 0; n < count; ++n) spelling.PutShortest(MemberName(n));
    spelling.Close();
}

void Nulls(Spelling& spelling, std::size_t count) {
    spelling.Open({}, Container::kList, count);
    for (std::size_t n = 0; n < count; ++n) spelling.Put({}, nullptr);
    spelling.Close();
}

void Nesting(Spelling& spelling, std::size_t depth) {
    const Container container = spelling.Tightest();
    for (std::size_t n = 0; n < depth; ++n) spelling.Open("a", container, 1);
    spelling.Put("a", nullptr);
    for (std::size_t n = 0; n < depth; ++n) spelling.Close();
}

void LongString(Spelling& spelling, std::size_t length) {
    std::string text(length, ' ');
    for (std::size_t n = 0; n < length; ++n) text[n] = char('a' + n % 26);
    spelling.Put({}, std::string_view(text));
}

// Level objects as the editor places them: a handful of types and sizes, along a road of some hundred
// columns.
void Plain(Spelling& spelling, std::size_t count) {
    constexpr int kMembers = 7, kObjectTypes = 8, kColumns = 120, kMostCoins = 5;
    spelling.Open({}, Container::kList, count);
    for (std::size_t n = 0; n < count; ++n) {
        const auto index = static_cast<std::int64_t>(n);
        spelling.Open({}, Container::kObject, kMembers);
        spelling.Put("ObjectType", index % kObjectTypes);
        spelling.Put("SizeX", double(1 + index % 3));
        spelling.Put("SizeY", double(1 + index % 2));
        spelling.Put("MapX", index % kColumns);
        spelling.Put("MapY", std::int64_t{0});
        spelling.Put("Count", 1 + index % kMostCoins);
        spelling.Put("hasPlacedOnMap", false);
        spelling.Close();
    }
    spelling.Close();
}

struct Layout {
    std::string_view name;
    const SaveSerializer& (*serializer)();
    std::unique_ptr<Spelling> (*spelling)();
};

struct Input {
    std::string_view name;
    void (*fill)(Spelling&, std::size_t units);
};

template <class Type>
std::unique_ptr<Spelling> Make() {
    return std::make_unique<Type>();
}

constexpr Layout kLayouts[] = {
    {"json", JsonSerializer, Make<JsonSpelling>},
    {"xml", XmlSerializer, Make<XmlSpelling>},
    {"binary", BinarySerializer, Make<BinarySpelling>},
};

constexpr Input kInputs[] = {
    {"members", Members}, {"nulls", Nulls}, {"nesting", Nesting}, {"string", LongString}, {"plain", Plain},
};

std::string Spell(const Layout& layout, const Input& input, std::size_t units) {
    const std::unique_ptr<Spelling> spelling = layout.spelling();
    input.fill(*spelling, units);
    return spelling->TakeText();
}

// As many units as fit in a MiB, from the size of a few: every unit of an input takes about as many bytes.
std::size_t UnitsInMiB(const Layout& layout, const Input& input) {
    const auto few = double(Spell(layout, input, kProbeUnits).size());
    const auto twice = double(Spell(layout, input, 2 * kProbeUnits).size());
    const double perUnit = (twice - few) / kProbeUnits;
    return static_cast<std::size_t>((kMiB - (few - perUnit * kProbeUnits)) / perUnit);
}

void Read(benchmark::State& state, const Layout& layout, const Input& input) {
    const std::size_t units = UnitsInMiB(layout, input);
    const std::string text = Spell(layout, input, units);
    const SaveSerializer& serializer = layout.serializer();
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
