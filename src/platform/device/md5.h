// The MD5 digest. Good for deriving an id, not for keeping a secret.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace gravelark {

std::array<std::uint8_t, 16> Md5(std::string_view bytes);

}  // namespace gravelark
