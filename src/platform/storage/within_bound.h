// Writing a tree so that it reads back: no text that the game writes to its folders is longer than
// kLargestFile (platform/storage/outside_text.h), however much it read.
#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace gravelark {

// The length of the text that nlohmann::json::dump(indent) writes of `tree`, invalid UTF-8 replaced, found
// without writing it. It takes a walk over the tree and a look at each character of its texts, so that a
// tree whose text would be far longer than it costs no more.
std::size_t DumpedLength(const nlohmann::json& tree, int indent);

struct FittedObject {
    std::string text;
    std::vector<std::string> leftOut;  // the names of the members that are not in the text
};

// How an object of members is saved. As usual, indented by `indent` and followed by `end`, while that fits
// within kLargestFile. Otherwise compact; and if even that is too long, with members left out until it fits:
// those of the lowest rank first, and of one rank the last first. Those of the highest rank are never left
// out: should they alone not fit, the text is theirs and too long, and SaveFolder refuses to write it.
//
// The members that are left out are erased from `object` too, so that its keeper can forget them: a save
// that follows does not measure them again. It costs about one compact dump besides dumping the text that it
// returns, and a walk over the tree only when members are left out.
FittedObject FitObjectWithin(nlohmann::json& object, int indent, std::string_view end,
                             const std::function<int(const std::string& name)>& rank);

}  // namespace gravelark
