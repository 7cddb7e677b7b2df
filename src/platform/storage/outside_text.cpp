#include "platform/storage/outside_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/storage/keyed_hash.h"

namespace gravelark {
namespace {

using OrderedJson = nlohmann::ordered_json;
using Members = OrderedJson::object_t::Container;

// Below this many members a search is cheaper than an index.
constexpr std::size_t kIndexedFrom = 16;
// A slot keeps 32 bits of the hash, whose highest bits place the member in the table; so the table can grow
// to 2^32 slots, which is room for far more members than any text that the game reads can hold.
constexpr int kHashBits = 32;
constexpr std::size_t kMostIndexed = std::size_t(1) << (kHashBits - 3);
constexpr std::size_t kFirstSlots = kIndexedFrom * 4;
// A large object grows its table and its members by this much at once: of a big object's reading, moving the
// members and the slots as they grow took a good part at twice; a quarter of the moves is worth some room
// to spare.
constexpr std::size_t kGrowth = 4;

std::uint32_t HashOf(std::string_view name) {
    return std::uint32_t(KeyedHash(name, LaunchKey()) >> kHashBits);
}

// The member list of an ordered object is a vector; appending to it directly skips the search that
// ordered_json makes before each new member.
Members& MembersOf(OrderedJson& object) {
    return static_cast<Members&>(object.get_ref<OrderedJson::object_t&>());
}

// The members of a sorted object as they are read, put into its tree when the object closes. Put in one at a
// time as they come, names in random order send each down the tree to a place far from the last, and a
// large object read at a third of the speed of one in order; sorted first, each goes in beside the one
// before, and order changes the cost by the sort.
class SortedMembers {
public:
    void Add(std::string&& name, nlohmann::json&& value) {
        m_members.emplace_back(std::move(name), std::move(value));
    }

    // Of a repeated name the last value counts.
    void Close(nlohmann::json& object) {
        const auto byName = [](const Member& one, const Member& other) { return one.first < other.first; };
        auto& tree = object.get_ref<nlohmann::json::object_t&>();
        if (std::ranges::is_sorted(m_members, byName)) {
            for (std::size_t n = 0; n < m_members.size(); ++n) Put(tree, n, n + 1);
            return;
        }
        // Keys are sorted, not the members: a value checks itself at every move, and a key's prefix orders
        // most names without reaching into them. Equal names stay in the order that they came.
        std::vector<Key> keys(m_members.size());
        for (std::size_t n = 0; n < keys.size(); ++n)
            keys[n] = {PrefixOf(m_members[n].first), std::uint32_t(n)};
        std::ranges::sort(keys, [this](const Key& one, const Key& other) {
            if (one.prefix != other.prefix) return one.prefix < other.prefix;
            const int order = m_members[one.place].first.compare(m_members[other.place].first);
            return order != 0 ? order < 0 : one.place < other.place;
        });
        // The keys reach the members in no order of memory, so each is fetched some steps ahead.
        for (std::size_t n = 0; n < keys.size(); ++n) {
            if (n + kAhead < keys.size()) __builtin_prefetch(&m_members[keys[n + kAhead].place]);
            Put(tree, keys[n].place, n + 1 < keys.size() ? keys[n + 1].place : m_members.size());
        }
    }

private:
    using Member = std::pair<std::string, nlohmann::json>;
    struct Key {
        std::uint64_t prefix;
        std::uint32_t place;
    };

    static constexpr std::size_t kPrefixBytes = sizeof(std::uint64_t);
    static constexpr std::size_t kAhead = 8;

    // The first bytes of a name, the first the highest and none as zero, so that two names of different
    // prefixes are in the order of their prefixes.
    static std::uint64_t PrefixOf(std::string_view name) {
        std::uint64_t prefix = 0;
        for (std::size_t n = 0; n < kPrefixBytes; ++n)
            prefix = prefix << 8 | (n < name.size() ? static_cast<unsigned char>(name[n]) : 0u);
        return prefix;
    }

    // Puts the member at `place` at the end of `tree`, unless the one at `next`, which comes after it in the
    // tree, has the same name and so a later value.
    void Put(nlohmann::json::object_t& tree, std::size_t place, std::size_t next) {
        Member& member = m_members[place];
        if (next < m_members.size() && m_members[next].first == member.first) return;
        tree.emplace_hint(tree.end(), std::move(member.first), std::move(member.second));
    }

    std::vector<Member> m_members;
};

void AddMember(OrderedJson& object, MemberIndex& index, std::string&& name, OrderedJson&& value) {
    index.Add(object, std::move(name), std::move(value));
}

void AddMember(nlohmann::json& /*object*/, SortedMembers& members, std::string&& name,
               nlohmann::json&& value) {
    members.Add(std::move(name), std::move(value));
}

void CloseObject(OrderedJson& /*object*/, MemberIndex& /*index*/) {}  // each member is in place as it comes

void CloseObject(nlohmann::json& object, SortedMembers& members) {
    members.Close(object);
}

// Builds the tree from the parser's events. Each open list or object is kept on a stack of its own and moved
// into its container when it closes.
template <class Json>
class TreeBuilder {
public:
    using String = typename Json::string_t;

    explicit TreeBuilder(Json& tree) : m_tree(tree) {}

    bool null() { return Put(Json()); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(typename Json::number_integer_t value) { return Put(Json(value)); }
    bool number_unsigned(typename Json::number_unsigned_t value) { return Put(Json(value)); }
    bool number_float(typename Json::number_float_t value, const String&) { return Put(Json(value)); }
    bool string(String& value) { return Put(Json(std::move(value))); }
    bool binary(typename Json::binary_t&) { return false; }  // not in JSON text

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool key(String& name) {
        m_open.back().name = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Container {
        Json value;
        String name;  // of the member whose value comes next
        std::conditional_t<std::is_same_v<Json, OrderedJson>, MemberIndex, SortedMembers> members;
    };

    // A value is as deep as the containers that are open around it.
    bool IsTooDeep() const { return std::ssize(m_open) > kDeepestNesting; }

    bool Put(Json&& value) {
        if (IsTooDeep()) return false;
        if (m_open.empty()) {
            m_tree = std::move(value);
        } else if (Container& container = m_open.back(); container.value.is_array()) {
            container.value.template get_ref<typename Json::array_t&>().push_back(std::move(value));
        } else {
            AddMember(container.value, container.members, std::move(container.name), std::move(value));
        }
        return true;
    }

    bool Open(Json&& container) {
        if (IsTooDeep()) return false;
        m_open.push_back({std::move(container), {}, {}});
        return true;
    }

    bool Close() {
        Container& closing = m_open.back();
        if (closing.value.is_object()) CloseObject(closing.value, closing.members);
        Json value = std::move(closing.value);
        m_open.pop_back();
        return Put(std::move(value));
    }

    Json& m_tree;
    std::vector<Container> m_open;
};

template <class Json>
bool Parse(std::string_view text, Json& tree) {
    TreeBuilder<Json> builder(tree);
    const bool isWhole = Json::sax_parse(text.begin(), text.end(), &builder);
    if (!isWhole) tree = nullptr;
    return isWhole;
}

}  // namespace

bool ParseJson(std::string_view text, nlohmann::ordered_json& tree) {
    return Parse(text, tree);
}

bool ParseJson(std::string_view text, nlohmann::json& tree) {
    return Parse(text, tree);
}

namespace {

// What may follow a number or a literal, and what stands between values.
constexpr std::string_view kBetweenValues = " \t\r\n,:]}";

// Notes where the parser gave up: how much of the text it had read, and the token that it read last.
class PlacingTreeBuilder : public TreeBuilder<OrderedJson> {
public:
    using TreeBuilder::TreeBuilder;

    bool parse_error(std::size_t read, const std::string& token, const nlohmann::detail::exception&) {
        m_read = read;
        m_token = token;
        return false;
    }

    // Of the text that the parser refused, where it is first at fault.
    std::size_t FaultIn(std::string_view text) const {
        if (!m_read) return FirstTooDeep(text);
        // A whole token is read before the parser sees that it cannot stand there. Of one that is not whole,
        // such as a string that runs into the end of its line, the last character read is the fault; at the
        // end of the text the parser counts one more.
        if (OrderedJson::accept(m_token)) return *m_read - m_token.size();
        return std::min(*m_read > 0 ? *m_read - 1 : 0, text.size());
    }

private:
    // The first value inside more than kDeepestNesting lists and objects, in a text that is JSON up to it.
    static std::size_t FirstTooDeep(std::string_view text) {
        std::vector<bool> isObject;  // of each open list or object
        bool isKeyNext = false;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const char c = text[at];
            if (c == ',') isKeyNext = !isObject.empty() && isObject.back();
            if ((c == ']' || c == '}') && !isObject.empty()) isObject.pop_back();
            if (kBetweenValues.find(c) != std::string_view::npos) continue;
            if (!std::exchange(isKeyNext, false) && std::ssize(isObject) > kDeepestNesting) return at;
            if (c == '[' || c == '{') {
                isObject.push_back(c == '{');
                isKeyNext = c == '{';
            } else if (c == '"') {
                while (++at < text.size() && text[at] != '"') at += text[at] == '\\';
            } else {
                while (at + 1 < text.size() && kBetweenValues.find(text[at + 1]) == std::string_view::npos)
                    ++at;
            }
        }
        return text.size();
    }

    std::optional<std::size_t> m_read;
    std::string m_token;
};

TextPlace PlaceOf(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const std::string_view line = before.substr(before.rfind('\n') + 1);  // from 0 when there is none
    TextPlace place{.line = 1 + static_cast<int>(std::ranges::count(before, '\n'))};
    // Each character of UTF-8 has one byte that does not continue another.
    place.column += static_cast<int>(std::ranges::count_if(line, [](char c) { return (c & 0xc0) != 0x80; }));
    return place;
}

}  // namespace

bool ParseJson(std::string_view text, nlohmann::ordered_json& tree, TextPlace& fault) {
    PlacingTreeBuilder builder(tree);
    if (OrderedJson::sax_parse(text.begin(), text.end(), &builder)) return true;
    tree = nullptr;
    fault = PlaceOf(text, builder.FaultIn(text));
    return false;
}

std::optional<int> IntSpeltAs(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || std::to_string(number) != text)
        return std::nullopt;
    return number;
}

int DepthOf(const nlohmann::ordered_json& tree) {
    int deepest = 0;
    if (tree.is_structured()) {
        for (const OrderedJson& inner : tree) deepest = std::max(deepest, DepthOf(inner) + 1);
    }
    return deepest;
}

// Sorting the members once when the object closes was the other way measured. Its compares reach into the
// members at random, and names of a long shared prefix are compared again at every step; hashing reads each
// name once and, with the hash kept in the slot, touches another member's name almost only when it is the
// same, and grows without reading any name again.
void MemberIndex::Add(OrderedJson& object, std::string&& name, OrderedJson&& value) {
    Members& members = MembersOf(object);
    if (m_slots.empty()) {
        if (members.size() < kIndexedFrom) {
            const auto found = std::ranges::find(members, name, &Members::value_type::first);
            if (found != members.end()) {
                found->second = std::move(value);
                return;
            }
            members.emplace_back(std::move(name), std::move(value));
            return;
        }
        // The members so far are distinct, having been searched.
        Index(object, kFirstSlots);
    }
    const std::uint32_t hash = HashOf(name);
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = hash >> m_shift;
    for (; m_slots[at].place != 0; at = (at + 1) & mask) {
        const Slot slot = m_slots[at];
        if (slot.hash == hash && members[slot.place - 1].first == name) {
            members[slot.place - 1].second = std::move(value);
            return;
        }
    }
    if (members.size() >= kMostIndexed) throw std::length_error("too many members to index");
    if (members.size() == members.capacity()) members.reserve(members.size() * kGrowth);
    members.emplace_back(std::move(name), std::move(value));
    m_slots[at] = {hash, std::uint32_t(members.size())};
    if (members.size() * 2 > m_slots.size()) Grow();
}

void MemberIndex::Expect(OrderedJson& object, std::size_t count) {
    Members& members = MembersOf(object);
    if (count <= members.capacity() - members.size()) return;
    if (count > kMostIndexed - members.size()) throw std::length_error("too many members to index");
    const std::size_t most = members.size() + count;
    members.reserve(most);
    const std::size_t slots = std::bit_ceil(std::max(kFirstSlots, 2 * most));
    if (most >= kIndexedFrom && slots > m_slots.size()) Index(object, slots);
}

void MemberIndex::Index(OrderedJson& object, std::size_t slots) {
    const Members& members = MembersOf(object);
    m_slots.assign(slots, {});
    m_shift = kHashBits - std::countr_zero(slots);
    for (std::size_t n = 0; n < members.size(); ++n) Place({HashOf(members[n].first), std::uint32_t(n + 1)});
}

void MemberIndex::Grow() {
    std::vector<Slot> old(m_slots.size() * kGrowth);
    old.swap(m_slots);
    m_shift -= std::countr_zero(kGrowth);
    for (const Slot slot : old) {
        if (slot.place != 0) Place(slot);
    }
}

void MemberIndex::Place(Slot slot) {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = slot.hash >> m_shift;
    while (m_slots[at].place != 0) at = (at + 1) & mask;
    m_slots[at] = slot;
}

ObjectBuilder::ObjectBuilder(nlohmann::ordered_json& object, std::size_t expected) : m_object(object) {
    m_object = OrderedJson::object();
    if (expected > 0) m_index.Expect(m_object, expected);
}

void ObjectBuilder::Add(std::string name, nlohmann::ordered_json&& value) {
    m_index.Add(m_object, std::move(name), std::move(value));
}

}  // namespace gravelark
