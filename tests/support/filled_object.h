// A JSON object's text filled by someone else to exactly a length, as a file at the bound would be.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace gravelark {

// `{` and the members `head`, then as many of `member(n)` as fit, and last a text member `padName` whose
// value takes up the rest of `length` bytes.
std::string ObjectOfLength(std::string_view head, const std::function<std::string(int)>& member,
                           std::string_view padName, std::size_t length);

}  // namespace gravelark
