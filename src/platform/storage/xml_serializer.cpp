// The tree as XML, one element to a value:
//
//     <?xml version="1.0" encoding="UTF-8"?>
//     <record>
//       <playerData>
//         <numberOfPlayTime type="int">3</numberOfPlayTime>
//         <lastPlayTime type="text">2024-01-02T00:00:00.0000000Z</lastPlayTime>
//       </playerData>
//       <amoutRecieveGift type="list">
//         <item type="int">0</item>
//
// An element without a type holds an object, whose members are its elements; the entries of a list are
// `item`s. The other types are null, bool, int, float and text. A character below a space is written as a
// character reference, so that a text reads back exactly as it was.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "platform/storage/outside_text.h"
#include "platform/storage/save_serializer.h"

namespace gravelark {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
constexpr std::string_view kRoot = "record";
constexpr std::string_view kItem = "item";
constexpr int kIndent = 2;

// Plain range checks, not `isalpha`, so the answer doesn't depend on the locale, and a byte of a
// multi-byte UTF-8 character is refused even where `char` is signed.
bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsNamePart(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9');
}

// The emptiness test comes first because `front()` of an empty view is undefined. The writer and
// the reader share this rule, so a name that one writes is a name that the other takes.
bool IsName(std::string_view name) {
    return !name.empty() && IsNameStart(name.front()) && std::ranges::all_of(name, IsNamePart);
}

// An object gives an empty string, which makes WriteElement leave the attribute out; Content and
// Empty take the missing type for an object again. Signed and unsigned integers share "int", so
// the reader has to choose between them by the digits.
std::string_view TypeOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "int";
        case Json::value_t::number_float: return "float";
        case Json::value_t::string: return "text";
        case Json::value_t::array: return "list";
        default: return "";
    }
}

// `to_chars` without a precision writes the shortest text that reads back as the same value,
// whatever the locale. The longest 64-bit integer takes 20 characters and the longest
// shortest-form double 24, so 32 are enough and the error code isn't looked at.
template <class Number>
void AppendNumber(std::string& out, Number number) {
    char text[32];
    out.append(text, std::to_chars(text, std::end(text), number).ptr);
}

// For text between tags only: quotes are left as they are, so the result would not do inside an
// attribute.
void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default:
                // Without the cast, UTF-8 bytes from 0x80 up would be negative where `char` is
                // signed and would be written as references. A line feed, code 10, becomes
                // `&#10;`.
                if (static_cast<unsigned char>(c) >= ' ') {
                    out += c;
                } else {
                    out += "&#";
                    AppendNumber(out, int(c));
                    out += ';';
                }
        }
    }
}

// Appends one element with everything inside it, calling itself for members and entries with
// `depth` one higher. `depth` only sets the indentation here.
void WriteElement(std::string& out, std::string_view name, const Json& value, int depth) {
    // The name goes into the tag unescaped, so one such as "a b" would give text that Reader
    // cannot take. The throw leaves `out` half written; in Write that string is local and is
    // dropped.
    if (!IsName(name)) throw std::invalid_argument("a saved member's name is not an identifier");
    out.append(depth * kIndent, ' ');
    out += '<';
    out += name;
    if (const std::string_view type = TypeOf(value); !type.empty()) {
        out += " type=\"";
        out += type;
        out += '"';
    }
    // An empty string is not counted here: it is written as an opening and a closing tag with
    // nothing between, and Text reads that back as "".
    const bool isEmpty = value.is_null() || (value.is_structured() && value.empty());
    if (isEmpty) {
        out += "/>\n";
        return;
    }
    out += '>';
    // Line breaks and indentation go only inside objects and lists, where Content skips them.
    // Around a text they would become part of the value.
    if (value.is_structured()) {
        out += '\n';
        if (value.is_object()) {
            for (const auto& [member, inner] : value.items()) WriteElement(out, member, inner, depth + 1);
        } else {
            for (const Json& entry : value) WriteElement(out, kItem, entry, depth + 1);
        }
        out.append(depth * kIndent, ' ');
    } else if (value.is_boolean()) {
        // `is_number_integer()` is true of unsigned values too, hence the second test. Without it
        // 18446744073709551615 would be fetched as a signed number and written as -1.
        out += value.get<bool>() ? "true" : "false";
    } else if (value.is_number_integer() && !value.is_number_unsigned()) {
        AppendNumber(out, value.get<std::int64_t>());
    } else if (value.is_number_unsigned()) {
        AppendNumber(out, value.get<std::uint64_t>());
    } else if (value.is_number_float()) {
        AppendNumber(out, value.get<double>());
    } else {
        AppendEscaped(out, value.get_ref<const std::string&>());
    }
    out += "</";
    out += name;
    out += ">\n";
}

// Writes one to four bytes, the lead byte telling how many. The code must be at most 0x10FFFF and
// no surrogate, which Reference checks before it calls. For example 0xE9 is below 0x800 and gives
// 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// Reads what the writer writes, with any white space between elements. Each step is false when the text
// does not go on as it must.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    // True only if a single `record` element, with white space around it at most, makes up the
    // whole text. On false `tree` may already hold part of what was read, so the caller must not
    // use it.
    bool Document(Json& tree) {
        SkipSpace();
        // The declaration may be absent. What it says, the encoding included, is skipped without
        // being looked at.
        if (m_text.starts_with("<?xml")) {
            const std::size_t end = m_text.find("?>");
            if (end == m_text.npos) return false;
            m_text.remove_prefix(end + 2);
            SkipSpace();
        }
        std::string name;
        if (!Element(tree, name, 0) || name != kRoot) return false;
        SkipSpace();
        return m_text.empty();
    }

private:
    bool Element(Json& value, std::string& name, int depth) {
        // The depth is checked before anything is read, so that deeply nested input ends in false
        // and doesn't exhaust the stack. The root has depth 0.
        if (depth > kDeepestNesting || !Take("<") || !Name(name)) return false;
        std::string type;
        SkipSpace();
        // Name has already taken every name character, so `type` can only match here after a space
        // or another separator. Any other attribute fails below, where the tag has to end.
        if (Take("type")) {
            SkipSpace();
            if (!Take("=") || !Quoted(type)) return false;
            SkipSpace();
        }
        if (Take("/>")) return Empty(type, value);
        if (!Take(">")) return false;
        if (!Content(type, value, depth)) return false;
        std::string closing;
        if (!Take("</") || !Name(closing) || closing != name) return false;
        SkipSpace();
        return Take(">");
    }

    // Gives the value of a self-closing element. A bool, int or float has no empty form and is
    // refused; "text" is taken although the writer uses two tags for it.
    static bool Empty(std::string_view type, Json& value) {
        if (type.empty())
            value = Json::object();
        else if (type == "list")
            value = Json::array();
        else if (type == "text")
            value = "";
        else if (type == "null")
            value = nullptr;
        else
            return false;
        return true;
    }

    // Reads up to the closing tag but leaves that tag to Element, which compares its name with the
    // opening one.
    bool Content(std::string_view type, Json& value, int depth) {
        if (type.empty() || type == "list") {
            value = Json::array();
            std::optional<ObjectBuilder> object;
            if (type.empty()) object.emplace(value);
            std::string name;
            // Input that ends too early cannot keep this loop going: Element finds no `<` and
            // returns false.
            for (SkipSpace(); !m_text.starts_with("</"); SkipSpace()) {
                Json inner;
                if (!Element(inner, name, depth + 1)) return false;
                if (object) {
                    // `name` may be moved from because the next Element assigns it anew before it
                    // is used.
                    object->Add(std::move(name), std::move(inner));
                } else if (name == kItem) {
                    value.push_back(std::move(inner));
                } else {
                    return false;
                }
            }
            return true;
        }
        std::string text;
        if (!Text(text)) return false;
        if (type == "text") {
            value = std::move(text);
            return true;
        }
        // White space counts in a text, which has returned by now, but not around the other
        // scalars. `trimmed` looks into `text`, so it is good only as long as that is unchanged.
        const std::string_view trimmed = Trimmed(text);
        if (type == "bool" && (trimmed == "true" || trimmed == "false")) {
            value = trimmed == "true";
            return true;
        }
        if (type == "null") {
            value = nullptr;
            return trimmed.empty();
        }
        // Unsigned comes first, to cover values above the signed maximum; "-3" goes to the signed
        // attempt. 18446744073709551616 fits neither and makes the read fail.
        if (type == "int")
            return (!trimmed.starts_with('-') && ReadNumber<std::uint64_t>(trimmed, value)) ||
                   ReadNumber<std::int64_t>(trimmed, value);
        return type == "float" && ReadNumber<double>(trimmed, value);
    }

    template <class Number>
    static bool ReadNumber(std::string_view text, Json& value) {
        // The number must fill the whole text: "12x" stops early and "" has no digits, so both are
        // refused, as is a value out of range. `value` is set only on success.
        Number number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size()) return false;
        value = number;
        return true;
    }

    // Character data up to the next tag, with its references resolved.
    bool Text(std::string& text) {
        // Also stops at the end of the input. That isn't an error here; Element then fails to find
        // the closing tag.
        while (!m_text.empty() && m_text.front() != '<') {
            if (m_text.front() != '&') {
                text += m_text.front();
                m_text.remove_prefix(1);
            } else if (!Reference(text)) {
                return false;
            }
        }
        return true;
    }

    // Resolves one reference at the front of the text. The writer uses only the first three names
    // and decimal codes; quotes and hexadecimal are understood as well.
    bool Reference(std::string& text) {
        static constexpr std::pair<std::string_view, char> kNamed[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& [reference, c] : kNamed) {
            if (Take(reference)) {
                text += c;
                return true;
            }
        }
        // `&#x` has to be tried before `&#`, which is its beginning: the other way round the `x`
        // would be left in front of the digits. In `&#x41;` the code is 0x41, an A.
        const bool isHex = Take("&#x");
        if (!isHex && !Take("&#")) return false;
        std::uint32_t code = 0;
        const auto [end, error] =
            std::from_chars(m_text.data(), m_text.data() + m_text.size(), code, isHex ? 16 : 10);
        if (error != std::errc() || end == m_text.data() || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        m_text.remove_prefix(end - m_text.data());
        AppendUtf8(text, code);
        return Take(";");
    }

    // Takes the longest run of name characters, which may be empty or begin with a digit; IsName
    // then refuses those.
    bool Name(std::string& name) {
        const std::size_t length = std::ranges::find_if_not(m_text, IsNamePart) - m_text.begin();
        name = m_text.substr(0, length);
        m_text.remove_prefix(length);
        return IsName(name);
    }

    // Either kind of quote will do, but the closing one must match. References are not resolved
    // inside. For `"int"` the closing quote is at 4, so three characters are taken from position
    // 1.
    bool Quoted(std::string& value) {
        if (m_text.empty() || (m_text.front() != '"' && m_text.front() != '\'')) return false;
        const char quote = m_text.front();
        const std::size_t end = m_text.find(quote, 1);
        if (end == m_text.npos) return false;
        value = m_text.substr(1, end - 1);
        m_text.remove_prefix(end + 1);
        return true;
    }

    // Consumes nothing on a mismatch, which is what lets callers try one alternative after
    // another.
    bool Take(std::string_view expected) {
        if (!m_text.starts_with(expected)) return false;
        m_text.remove_prefix(expected.size());
        return true;
    }

    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    static std::string_view Trimmed(std::string_view text) {
        while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
        while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
        return text;
    }

    void SkipSpace() {
        while (!m_text.empty() && IsSpace(m_text.front())) m_text.remove_prefix(1);
    }

    // What is still to be read; each step cuts its part off the front. It is a view, so the
    // caller's text must outlive the Reader.
    std::string_view m_text;
};

class Serializer final : public SaveSerializer {
public:
    std::string Write(const Json& tree) const override {
        std::string out(kDeclaration);
        out += '\n';
        WriteElement(out, kRoot, tree, 0);
        return out;
    }

    bool Read(std::string_view text, Json& tree) const override { return Reader(text).Document(tree); }
};

}  // namespace

// One instance serves all callers. It has no data of its own, and every Read makes its own Reader,
// so calls don't affect one another.
const SaveSerializer& XmlSerializer() {
    static const Serializer serializer;
    return serializer;
}

}  // namespace gravelark
