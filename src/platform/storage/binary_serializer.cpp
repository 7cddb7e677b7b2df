// The tree as bytes: the magic "GLRK", the layout's version (1), and then one value. A value is a tag byte
// and what that tag needs:
//
//     0 null, 1 false, 2 true
//     3 integer     a zigzag varint
//     4 unsigned    a varint
//     5 float       the 8 bytes of an IEEE 754 double, least significant first
//     6 text        a varint length, and as many bytes of UTF-8
//     7 list        a varint count, and as many values
//     8 object      a varint count, and as many members: a name as a text without its tag, then a value
//
// Varints are little-endian base 128, 7 bits to a byte, the high bit set on every byte but the last.
#include <bit>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/storage/outside_text.h"
#include "platform/storage/save_serializer.h"

namespace gravelark {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kMagic = "GLRK";
constexpr char kVersion = 1;
constexpr int kLongestVarint = 10;       // bytes of a 64-bit number
constexpr std::size_t kLeastEntry = 1;   // a tag
constexpr std::size_t kLeastMember = 2;  // an empty name's length, and a tag

enum Tag : std::uint8_t { kNull, kFalse, kTrue, kInteger, kUnsigned, kFloat, kText, kList, kObject };

void PutVarint(std::string& out, std::uint64_t number) {
    for (; number >= 0x80; number >>= 7) out += char(number | 0x80);
    out += char(number);
}

void PutText(std::string& out, std::string_view text) {
    PutVarint(out, text.size());
    out += text;
}

void PutValue(std::string& out, const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: out += char(kNull); return;
        case Json::value_t::boolean: out += char(value.get<bool>() ? kTrue : kFalse); return;
        case Json::value_t::number_integer: {
            const auto number = value.get<std::int64_t>();
            out += char(kInteger);
            PutVarint(out, (std::uint64_t(number) << 1) ^ std::uint64_t(number >> 63));
            return;
        }
        case Json::value_t::number_unsigned:
            out += char(kUnsigned);
            PutVarint(out, value.get<std::uint64_t>());
            return;
        case Json::value_t::number_float: {
            out += char(kFloat);
            std::uint64_t bits = std::bit_cast<std::uint64_t>(value.get<double>());
            for (int n = 0; n < 8; ++n, bits >>= 8) out += char(bits & 0xFF);
            return;
        }
        case Json::value_t::string:
            out += char(kText);
            PutText(out, value.get_ref<const std::string&>());
            return;
        case Json::value_t::array:
            out += char(kList);
            PutVarint(out, value.size());
            for (const Json& entry : value) PutValue(out, entry);
            return;
        case Json::value_t::object:
            out += char(kObject);
            PutVarint(out, value.size());
            for (const auto& [name, inner] : value.items()) {
                PutText(out, name);
                PutValue(out, inner);
            }
            return;
        default: throw std::invalid_argument("a saved tree holds a value that has no tag");
    }
}

// Each step is false when the bytes run out or do not go on as they must.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    bool Document(Json& tree) {
        if (!m_bytes.starts_with(kMagic)) return false;
        m_bytes.remove_prefix(kMagic.size());
        std::uint8_t version = 0;
        return Byte(version) && version == kVersion && Value(tree, 0) && m_bytes.empty();
    }

private:
    bool Value(Json& value, int depth) {
        std::uint8_t tag = 0;
        std::uint64_t number = 0;
        if (depth > kDeepestNesting || !Byte(tag)) return false;
        switch (tag) {
            case kNull: value = nullptr; return true;
            case kFalse:
            case kTrue: value = tag == kTrue; return true;
            case kInteger:
                if (!Varint(number)) return false;
                value = std::int64_t(number >> 1) ^ -std::int64_t(number & 1);
                return true;
            case kUnsigned:
                if (!Varint(number)) return false;
                value = number;
                return true;
            case kFloat:
                for (int n = 0; n < 8; ++n) {
                    std::uint8_t byte = 0;
                    if (!Byte(byte)) return false;
                    number |= std::uint64_t(byte) << (8 * n);
                }
                value = std::bit_cast<double>(number);
                return true;
            case kText: {
                std::string text;
                if (!Text(text)) return false;
                value = std::move(text);
                return true;
            }
            case kList: {
                value = Json::array();
                if (!Varint(number) || !Promise(number, kLeastEntry)) return false;
                Json::array_t& entries = value.get_ref<Json::array_t&>();
                entries.reserve(number);
                for (; number > 0; --number) {
                    m_promised -= kLeastEntry;
                    if (!Value(entries.emplace_back(), depth + 1)) return false;
                }
                return true;
            }
            case kObject: {
                if (!Varint(number) || !Promise(number, kLeastMember)) return false;
                ObjectBuilder object(value, number);
                for (; number > 0; --number) {
                    m_promised -= kLeastMember;
                    std::string name;
                    Json inner;
                    if (!Text(name) || !Value(inner, depth + 1)) return false;
                    object.Add(std::move(name), std::move(inner));
                }
                return true;
            }
            default: return false;
        }
    }

    // Takes on `count` more values of at least `least` bytes each, after those already promised, unless the
    // bytes left cannot hold them all. What is promised is then room enough to make for them at once.
    bool Promise(std::uint64_t count, std::size_t least) {
        if (m_promised > m_bytes.size() || count > (m_bytes.size() - m_promised) / least) return false;
        m_promised += count * least;
        return true;
    }

    bool Text(std::string& text) {
        std::uint64_t length = 0;
        if (!Varint(length) || length > m_bytes.size()) return false;
        text = m_bytes.substr(0, length);
        m_bytes.remove_prefix(length);
        return true;
    }

    bool Varint(std::uint64_t& number) {
        number = 0;
        for (int n = 0; n < kLongestVarint; ++n) {
            std::uint8_t byte = 0;
            if (!Byte(byte)) return false;
            // The tenth byte has room for the 64th bit alone.
            if (n == kLongestVarint - 1 && byte > 1) return false;
            number |= std::uint64_t(byte & 0x7F) << (7 * n);
            if (byte < 0x80) return true;
        }
        return false;
    }

    bool Byte(std::uint8_t& byte) {
        if (m_bytes.empty()) return false;
        byte = static_cast<std::uint8_t>(m_bytes.front());
        m_bytes.remove_prefix(1);
        return true;
    }

    std::string_view m_bytes;
    // The bytes that the entries and members still to come of every list and object begun must take at the
    // least: they lie after the value being read, and apart from each other.
    std::size_t m_promised = 0;
};

class Serializer final : public SaveSerializer {
public:
    std::string Write(const Json& tree) const override {
        std::string out(kMagic);
        out += kVersion;
        PutValue(out, tree);
        return out;
    }

    bool Read(std::string_view bytes, Json& tree) const override { return Reader(bytes).Document(tree); }
};

}  // namespace

const SaveSerializer& BinarySerializer() {
    static const Serializer serializer;
    return serializer;
}

}  // namespace gravelark
