// The hats that the player has equipped and those that a unit wears, by catalogue id. Each equipped hat is
// worn by one unit at most.
#pragma once

#include <string>
#include <vector>

namespace gravelark {

struct Hats {
    std::vector<std::string> equipped;
    std::vector<std::string> wearing;

    // Reads the equipped hats from the profile; none is worn afterwards.
    void Reload();
    void TakeOff(const std::string& hatId);
};

}  // namespace gravelark
