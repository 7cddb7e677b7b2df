// Amounts as the screens show them.
#pragma once

#include <cstdint>
#include <string>

namespace gravelark {

// The format "N0" of the culture "en-US": 1500 is "1,500".
std::string FormatN0(std::int64_t amount, char separator = ',');

}  // namespace gravelark
