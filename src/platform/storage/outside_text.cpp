#include "platform/storage/outside_text.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace gravelark {
namespace {

using OrderedJson = nlohmann::ordered_json;
using Members = OrderedJson::object_t::Container;

// Below this many members a search is cheaper than an index.
constexpr std::size_t kIndexedFrom = 16;

// The member list of an ordered object is a vector; appending to it directly skips the search that
// ordered_json makes before each new member.
Members& MembersOf(OrderedJson& object) {
    return static_cast<Members&>(object.get_ref<OrderedJson::object_t&>());
}

std::string_view NameAt(const void* members, std::size_t place) {
    return (*static_cast<const Members*>(members))[place].first;
}

void AddMember(OrderedJson& object, MemberIndex& index, std::string&& name, OrderedJson&& value) {
    index.Add(object, std::move(name), std::move(value));
}

void AddMember(nlohmann::json& object, MemberIndex& /*index*/, std::string&& name, nlohmann::json&& value) {
    object[std::move(name)] = std::move(value);  // a tree, so already in logarithmic time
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
        MemberIndex index;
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
            AddMember(container.value, container.index, std::move(container.name), std::move(value));
        }
        return true;
    }

    bool Open(Json&& container) {
        if (IsTooDeep()) return false;
        m_open.push_back({std::move(container), {}, {}});
        return true;
    }

    bool Close() {
        Json value = std::move(m_open.back().value);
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

int DepthOf(const nlohmann::ordered_json& tree) {
    int deepest = 0;
    if (tree.is_structured()) {
        for (const OrderedJson& inner : tree) deepest = std::max(deepest, DepthOf(inner) + 1);
    }
    return deepest;
}

bool MemberIndex::ByName::operator()(std::size_t left, std::size_t right) const {
    return NameAt(members, left) < NameAt(members, right);
}

bool MemberIndex::ByName::operator()(std::size_t left, std::string_view right) const {
    return NameAt(members, left) < right;
}

bool MemberIndex::ByName::operator()(std::string_view left, std::size_t right) const {
    return left < NameAt(members, right);
}

void MemberIndex::Add(OrderedJson& object, std::string&& name, OrderedJson&& value) {
    Members& members = MembersOf(object);
    if (members.size() >= kIndexedFrom && m_places.key_comp().members != &members) {
        // The members so far are distinct, having been searched.
        m_places = decltype(m_places)(ByName{&members});
        for (std::size_t n = 0; n < members.size(); ++n) m_places.insert(n);
    }
    if (m_places.empty()) {
        const auto found = std::ranges::find(members, name, &Members::value_type::first);
        if (found != members.end()) {
            found->second = std::move(value);
            return;
        }
        members.emplace_back(std::move(name), std::move(value));
        return;
    }
    const auto next = m_places.lower_bound(std::string_view(name));
    if (next != m_places.end() && NameAt(&members, *next) == name) {
        members[*next].second = std::move(value);
        return;
    }
    // Compared with its neighbours in the index, so it must be among the members first.
    members.emplace_back(std::move(name), std::move(value));
    m_places.emplace_hint(next, members.size() - 1);
}

ObjectBuilder::ObjectBuilder(nlohmann::ordered_json& object) : m_object(object) {
    m_object = OrderedJson::object();
}

void ObjectBuilder::Add(std::string name, nlohmann::ordered_json&& value) {
    m_index.Add(m_object, std::move(name), std::move(value));
}

}  // namespace gravelark
