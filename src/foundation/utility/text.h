// Small conversions to and from text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gravelark::UtilityHandler {

// "1,234,567", on every device.
std::string FormatMoneyText(std::int64_t money);
// The same with the group separator of the device's locale.
std::string FormatThousandSeparator(std::int64_t number);

// `placeholder` must not be empty.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value);

// Turns the escapes \n and \t into a line feed and a tab.
std::string FormatStringDelimiter(std::string_view text);

// These change ASCII letters only, so UTF-8 passes through unharmed.
constexpr char ToLowerFastIf(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char ToUpperFastIf(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char ToLowerFast(char c);
char ToUpperFast(char c);
std::string ToLowerFast(std::string_view text);
std::string ToUpperFast(std::string_view text);

std::string Base64Encode(std::string_view text);
// Skips white space. Throws std::invalid_argument when the rest is not Base64.
std::string Base64Decode(std::string_view text);

}  // namespace gravelark::UtilityHandler
