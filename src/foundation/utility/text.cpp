/*
 * Formats numbers, expands placeholders and escapes, changes the case of ASCII letters and
 * converts to and from Base64. The case functions share two tables built at compile time from the
 * constexpr functions in the header, and the versions for whole strings run the single-character
 * lookup over a copy. The two Base64 functions share one digit string and the same method: a bit
 * buffer that is filled at one end and emptied in groups of 6 or 8.
 */
#include "foundation/utility/text.h"

#include <algorithm>
#include <array>
#include <locale>
#include <stdexcept>

#include "foundation/number_format.h"

namespace gravelark::UtilityHandler {
namespace {

// A digit's position is its value, which the encoder indexes and the decoder searches for.
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Indexed by the character's code as an unsigned number, so lookups must cast to unsigned char
// first; a plain char may be negative.
constexpr std::array<char, 256> InitLookupChartable(char (*map)(char)) {
    std::array<char, 256> table{};
    for (size_t code = 0; code < table.size(); ++code) table[code] = map(static_cast<char>(code));
    return table;
}

constexpr auto kLowerCase = InitLookupChartable(ToLowerFastIf);
constexpr auto kUpperCase = InitLookupChartable(ToUpperFastIf);

// The type of `map` also picks the single-character overload when ToLowerFast or ToUpperFast is
// passed.
std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string mapped(text);
    std::ranges::transform(mapped, mapped.begin(), map);
    return mapped;
}

char DeviceGroupSeparator() {
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).thousands_sep();
    } catch (const std::runtime_error&) {
        return ',';  // The environment names a locale that is not installed.
    }
}

}  // namespace

std::string FormatMoneyText(std::int64_t money) {
    return FormatN0(money);
}

std::string FormatThousandSeparator(std::int64_t number) {
    return FormatN0(number, DeviceGroupSeparator());
}

// The search goes on behind the inserted value, so a value that contains the placeholder is not
// replaced again: "a" to "aa" turns "aXa" into "aaXaa". An empty placeholder would match forever.
// Neither view may point into `text`, which changes while they are in use.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    for (auto at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

std::string FormatStringDelimiter(std::string_view text) {
    std::string expanded;
    for (const char c : text) {
        // The backslash is looked for in the output, where the line feed or tab then takes its
        // place. Other escapes stay as they are, and a doubled backslash is not special: two of
        // them and an n give one backslash and a line feed.
        if ((c == 'n' || c == 't') && expanded.ends_with('\\')) {
            expanded.back() = c == 'n' ? '\n' : '\t';
        } else {
            expanded += c;
        }
    }
    return expanded;
}

char ToLowerFast(char c) {
    return kLowerCase[static_cast<unsigned char>(c)];
}

char ToUpperFast(char c) {
    return kUpperCase[static_cast<unsigned char>(c)];
}

std::string ToLowerFast(std::string_view text) {
    return Mapped(text, ToLowerFast);
}

std::string ToUpperFast(std::string_view text) {
    return Mapped(text, ToUpperFast);
}

// Older bits run off the top of `bits` unharmed, as only the lowest `count` are still needed. "M"
// is 77: its top six bits give 19, "T"; the two left over are padded with zeros to 16, "Q"; the
// filling makes it "TQ==".
std::string Base64Encode(std::string_view text) {
    std::string encoded;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : text) {
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6) encoded += kBase64Digits[bits >> (count - 6) & 63];
    }
    if (count > 0) encoded += kBase64Digits[bits << (6 - count) & 63];
    while (encoded.size() % 4 != 0) encoded += '=';
    return encoded;
}

std::string Base64Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.size() % 4 != 0) throw std::invalid_argument("Base64 text of the wrong length");
    // Two signs at most are padding. One that is left over, or that stands in the middle, fails
    // below as an unknown digit.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

    std::string decoded;
    unsigned bits = 0;
    int count = 0;
    for (const char digit : digits) {
        const size_t value = kBase64Digits.find(digit);
        if (value == std::string_view::npos) throw std::invalid_argument("not a Base64 digit");
        bits = bits << 6 | static_cast<unsigned>(value);
        count += 6;
        // Taking 8 off `count` first leaves the shift that brings the oldest whole byte to the
        // bottom. For "TQ" the buffer holds 1232 in 12 bits, and 1232 >> 4 is 77, "M". The four
        // bits that remain at the end are dropped.
        if (count >= 8) decoded += static_cast<char>(bits >> (count -= 8));
    }
    return decoded;
}

}  // namespace gravelark::UtilityHandler
