/*
 * Turns UTF-8 text with tags for bold, colour and size into letters that each carry their own
 * style. `ParseLetters` walks the text from the front: `Tags` takes off a tag and remembers its
 * value, or else one code point is decoded and dressed in the current values. What is not a valid
 * tag stays in the text as it is. `WithoutTags` uses the same `Tags`, so both agree on what a tag
 * is.
 */
#include "platform/render/rich_text.h"

#include <array>
#include <bit>
#include <charconv>

namespace gravelark {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"white", 0xffffff},  {"black", 0x000000},  {"red", 0xff0000},  {"green", 0x00ff00}, {"blue", 0x0000ff},
    {"yellow", 0xffff00}, {"orange", 0xffa500}, {"cyan", 0x00ffff}, {"grey", 0x808080},  {"purple", 0xa020f0},
};

template <class T, class... Base>
std::optional<T> ParseNumber(std::string_view text, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // The whole text has to be a number: "12px" and an empty text give nothing.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors) {
        if (text == name) return Color::Hex(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;
    const auto value = ParseNumber<std::uint32_t>(text.substr(1), 16);
    // The length is checked as well, since the parser takes any number of digits up to 32 bits.
    // "#ff800080" is split into the colour ff8000 and an alpha of 128 / 255.
    if (value && text.size() == 7) return Color::Hex(*value);
    if (value && text.size() == 9) return Color::Hex(*value >> 8, (*value & 255) / 255.f);
    return std::nullopt;
}

std::optional<float> ParseSize(std::string_view text, float base) {
    const bool percent = text.ends_with('%');
    // `percent` counts as 1 here and cuts off the sign. With a base of 20, "150%" gives 30.
    const auto value = ParseNumber<float>(text.substr(0, text.size() - percent));
    if (!value || !std::isfinite(*value) || *value <= 0) return std::nullopt;
    return percent ? base * *value / 100 : *value;
}

// The values of the open tags of one kind. Beyond its depth, a new value replaces the innermost.
template <class T>
class Nesting {
public:
    explicit Nesting(T base) { m_values[0] = base; }

    const T& Current() const { return m_values[m_depth]; }
    void Open(T value) {
        // Slot 0 holds the base, which leaves seven for open tags. An eighth overwrites the
        // seventh, and closing it returns to the sixth.
        m_depth = std::min(m_depth + 1, m_values.size() - 1);
        m_values[m_depth] = value;
    }
    // A closing tag without an opening one leaves the base in place.
    void Close() { m_depth -= m_depth > 0; }

private:
    std::array<T, 8> m_values{};
    std::size_t m_depth = 0;
};

class Tags {
public:
    explicit Tags(float size) : m_baseSize(size), m_size(size) {}

    // Takes a tag off the front of `text`, if one stands there.
    bool Take(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const std::size_t end = text.find('>');
        // A refused tag leaves `text` untouched, so its "<" is then read as an ordinary letter.
        if (end == text.npos || !Obey(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    Letter Dress(char32_t code) const {
        return {code, m_size.Current(), m_bold.Current(), m_color.Current()};
    }

private:
    bool Obey(std::string_view tag) {
        constexpr std::string_view kColor = "color=", kSize = "size=";
        if (tag == "b") {
            m_bold.Open(true);
        } else if (tag == "/b") {
            m_bold.Close();
        } else if (tag == "/color") {
            m_color.Close();
        } else if (tag == "/size") {
            m_size.Close();
        } else if (tag.starts_with(kColor)) {
            const auto color = ParseColor(tag.substr(kColor.size()));
            if (!color) return false;
            m_color.Open(color);
        } else if (tag.starts_with(kSize)) {
            // Percentages refer to the base size, not to the enclosing tag: 50% inside 50% is
            // still half.
            const auto size = ParseSize(tag.substr(kSize.size()), m_baseSize);
            if (!size) return false;
            m_size.Open(*size);
        } else {
            return false;
        }
        return true;
    }

    float m_baseSize;
    Nesting<float> m_size;
    Nesting<bool> m_bold{false};
    Nesting<std::optional<Color>> m_color{std::nullopt};
};

// `text` must not be empty. At least one byte is taken, so the callers' loops always come to an
// end.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the sequence's length. None means ASCII; a single
    // one marks a continuation byte, which cannot start a letter.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';

    // Keeps the payload bits of the first byte. For the bytes c3 a9 that is 3, and 3 << 6 | 0x29
    // gives e9.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not taken, so the next letter can start with it.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace

void ParseLetters(std::string_view text, const TextStyle& style, std::vector<Letter>& letters) {
    letters.clear();
    Tags tags(style.size);
    while (!text.empty()) {
        if (style.rich && tags.Take(text)) continue;
        const char32_t code = TakeCodePoint(text);
        // Control characters are dropped except for the line break; a tab becomes one space.
        if (code >= U' ' || code == U'\n') letters.push_back(tags.Dress(code));
        if (code == U'\t') letters.push_back(tags.Dress(U' '));
    }
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    Tags tags(1);
    while (!text.empty()) {
        if (tags.Take(text)) continue;
        // Copying single bytes is enough, because "<" never occurs inside a longer UTF-8 sequence.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace gravelark
