// Forgiving reads of one member of a JSON object. A missing object or member gives the default.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/scene/math.h"

namespace gravelark::JsonHelper {

// A member that is not a string gives its JSON text, and null gives "".
std::string GetString(const nlohmann::json& node, std::string_view key, std::string_view defaultVal);

// A number is also found at the end of a text: "abc12" gives 12. An integer member that does not fit throws
// std::out_of_range.
float GetFloat(const nlohmann::json& node, std::string_view key, float defaultVal);
int GetInt(const nlohmann::json& node, std::string_view key, int defaultVal);
std::int64_t GetLong(const nlohmann::json& node, std::string_view key, std::int64_t defaultVal);

// Takes booleans, numbers and the texts "true" and "false"; anything else throws std::invalid_argument.
bool GetBool(const nlohmann::json& node, std::string_view key, bool defaultVal);

// Six hexadecimal digits, as in "FF8000".
Color GetColor(const nlohmann::json& node, std::string_view key, Color defaultVal);

}  // namespace gravelark::JsonHelper
