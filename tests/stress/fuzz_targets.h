// What scripts/fuzz feeds with hostile text. A target crashes or fails the test when it finds a fault. The
// "played" ones go on to play what they have loaded, and so try far fewer inputs.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gravelark {

class RandomSource;

struct FuzzTarget {
    std::string_view name;
    void (*run)(const std::string& text);
    // Sound inputs to start from. They are made by the game itself, so they follow its formats.
    std::vector<std::string> (*seeds)();
};

std::span<const FuzzTarget> FuzzTargets();

// Replaces about one number in `oneIn` with an awkward one. The text stays well formed, which random bytes
// seldom do.
std::string WithAwkwardNumbers(std::string_view text, int oneIn, RandomSource& dice);

}  // namespace gravelark
