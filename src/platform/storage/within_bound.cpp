#include "platform/storage/within_bound.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/storage/outside_text.h"

namespace gravelark {
namespace {

using nlohmann::json;

struct TooLong {};

// Collects what the serializer writes, and gives up once there is more than it may hold.
class BoundedOutput : public nlohmann::detail::output_adapter_protocol<char> {
public:
    BoundedOutput(std::string& text, std::size_t most) : m_text(text), m_most(most) {}

    void write_character(char c) override { write_characters(&c, 1); }
    void write_characters(const char* characters, std::size_t length) override {
        if (length > m_most - m_text.size()) throw TooLong();
        m_text.append(characters, length);
    }

private:
    std::string& m_text;
    std::size_t m_most;
};

// Past the bound, any length will do.
std::size_t CompactLength(const json& tree) {
    const std::optional<std::string> text = DumpWithin(tree, -1, kLargestFile);
    return text ? text->size() : kLargestFile + 1;
}

}  // namespace

std::optional<std::string> DumpWithin(const json& tree, int indent, std::size_t most) {
    std::string text;
    nlohmann::detail::serializer<json> serializer(std::make_shared<BoundedOutput>(text, most), ' ',
                                                  json::error_handler_t::replace);
    try {
        serializer.dump(tree, indent >= 0, false, static_cast<unsigned>(std::max(indent, 0)));
    } catch (const TooLong&) {
        return std::nullopt;
    }
    return text;
}

std::string FitObjectWithin(const json& object, int indent, std::string_view end,
                            const std::function<int(const std::string& name)>& rank) {
    if (end.size() <= kLargestFile) {
        if (std::optional<std::string> usual = DumpWithin(object, indent, kLargestFile - end.size())) {
            return usual->append(end);
        }
    }
    if (std::optional<std::string> compact = DumpWithin(object, -1, kLargestFile)) return *compact;

    // Compact, an object takes its braces and each member `"name":value` and a comma, less one comma.
    struct Member {
        const std::string* name;
        std::size_t place;
        std::size_t length;
        int rank;
    };
    std::vector<Member> members;
    std::size_t total = 1;
    for (const auto& [name, value] : object.items()) {
        const std::size_t length = CompactLength(json(name)) + CompactLength(value) + 2;
        members.push_back({&name, members.size(), length, rank(name)});
        total += length;
    }
    std::ranges::sort(members, [](const Member& a, const Member& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.place > b.place;
    });
    const int highest = members.empty() ? 0 : std::ranges::max(members, {}, &Member::rank).rank;
    json kept = object;
    for (const Member& member : members) {
        if (total <= kLargestFile || member.rank == highest) break;
        kept.erase(*member.name);
        total -= member.length;
    }
    return kept.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace gravelark
