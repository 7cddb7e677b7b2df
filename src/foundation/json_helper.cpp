/*
 * Looks up a member by its key and converts it to the wanted type, often by way of its text.
 * Member tells absent from present, TextOf gives a text for whatever is there, and NumberAtEnd
 * picks the number out of it. GetInt and GetLong share GetInteger, while GetFloat and GetColor
 * start from GetString.
 */
#include "foundation/json_helper.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "foundation/parse_number.h"
#include "foundation/utility/text.h"

namespace gravelark::JsonHelper {
namespace {

using nlohmann::json;

const json* Member(const json& node, std::string_view key) {
    // On a node that is not an object, find gives end(), so such a node counts as having no
    // members.
    const auto found = node.find(key);
    return found == node.end() ? nullptr : &*found;
}

std::string TextOf(const json& member) {
    if (member.is_null()) return "";
    return member.is_string() ? member.get<std::string>() : member.dump();
}

template <class Number>
Number NumberAtEnd(std::string_view text, Number defaultVal) {
    // The text is cut at its first minus sign or digit: "lv-5" is read from "-5".
    const std::size_t start = text.find_first_of("-0123456789");
    return start == text.npos ? defaultVal : ParseNumber<Number>(text.substr(start)).value_or(defaultVal);
}

template <class Integer>
Integer GetInteger(const json& node, std::string_view key, Integer defaultVal) {
    const json* member = Member(node, key);
    if (!member) return defaultVal;
    // Whatever is not a JSON integer takes the lenient way, where a failure gives the default
    // instead of throwing.
    if (!member->is_number_integer()) return NumberAtEnd(TextOf(*member), defaultVal);
    // Parsing the dumped text checks the range; the library's own conversion would silently cut a
    // number that is too large.
    if (const auto value = ParseNumber<Integer>(member->dump())) return *value;
    throw std::out_of_range(std::string(key) + " is out of range");
}

}  // namespace

std::string GetString(const json& node, std::string_view key, std::string_view defaultVal) {
    const json* member = Member(node, key);
    return member ? TextOf(*member) : std::string(defaultVal);
}

float GetFloat(const json& node, std::string_view key, float defaultVal) {
    // An absent member gives "", in which no number is found, so the default comes back. "1,250.5"
    // is read as 1250.5.
    std::string text = GetString(node, key, "");
    std::erase(text, ',');  // group separators
    return NumberAtEnd(text, defaultVal);
}

int GetInt(const json& node, std::string_view key, int defaultVal) {
    return GetInteger(node, key, defaultVal);
}

std::int64_t GetLong(const json& node, std::string_view key, std::int64_t defaultVal) {
    return GetInteger(node, key, defaultVal);
}

bool GetBool(const json& node, std::string_view key, bool defaultVal) {
    const json* member = Member(node, key);
    if (!member) return defaultVal;
    if (member->is_number()) return member->get<double>() != 0;
    // A JSON boolean arrives here as its dumped text. Null arrives as "" and therefore throws.
    const std::string word = UtilityHandler::ToLowerFast(Trimmed(TextOf(*member)));
    if (word != "true" && word != "false")
        throw std::invalid_argument(std::string(key) + " is not a boolean");
    return word == "true";
}

Color GetColor(const json& node, std::string_view key, Color defaultVal) {
    const std::string text = GetString(node, key, "");
    std::uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hexadecimal digit, so the end is reached
    // only when all six are: "FF80G0" gives the default.
    const bool isColor = text.size() == 6 && std::from_chars(text.data(), end, rgb, 16).ptr == end;
    return isColor ? Color::Hex(rgb) : defaultVal;
}

}  // namespace gravelark::JsonHelper
