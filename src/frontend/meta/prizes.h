// What the chest, the wheel and the gift ladder share: the draw by weight, and the pictures of prizes.
#pragma once

#include <span>
#include <string_view>

#include "frontend/widgets/fortune_reward.h"
#include "platform/render/sprite.h"

namespace gravelark {

// The position of the first weight whose running sum reaches a draw from 1 to the total. The total itself is
// never drawn, so the last weight counts one less. Weights that total less than 1 give 0.
int DrawByWeight(std::span<const int> weights);

// A larger amount is a larger heap.
std::string_view PrizeIcon(TypeFortuneReward kind, int amount);
// By ConsumeType.
Sprite ConsumableIcon(int kind);

}  // namespace gravelark
