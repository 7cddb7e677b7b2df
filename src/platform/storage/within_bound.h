// Writing a tree so that it reads back: no text that the game writes to its folders is longer than
// kLargestFile (platform/storage/outside_text.h), however much it read.
#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace gravelark {

// The text of `tree` as nlohmann::json::dump(indent) writes it, invalid UTF-8 replaced, or none when it would
// be longer than `most` bytes. It stops writing there, so a tree that would take far more costs no more.
std::optional<std::string> DumpWithin(const nlohmann::json& tree, int indent, std::size_t most);

// How an object of members is saved. As usual, indented by `indent` and followed by `end`, while that fits
// within kLargestFile. Otherwise compact; and if even that is too long, with members left out until it fits:
// those of the lowest rank first, and of one rank the last first. Those of the highest rank are never left
// out: should they alone not fit, the text is theirs and too long, and SaveFolder refuses to write it.
std::string FitObjectWithin(const nlohmann::json& object, int indent, std::string_view end,
                            const std::function<int(const std::string& name)>& rank);

}  // namespace gravelark
