// A prize of the wheel or of a video offer.
#pragma once

#include <string>

namespace gravelark {

enum class TypeFortuneReward { Gold = 1, Gem = 2, FortuneChest = 3 };

struct FortuneReward {
    std::string name{};
    int reward = 0;
    TypeFortuneReward typeFortune = TypeFortuneReward::Gold;
};

}  // namespace gravelark
