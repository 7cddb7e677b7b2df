/*
 * Turns a list of weights into a random position, and a kind and amount of prize into the name or
 * sprite of its picture.
 */
#include "frontend/meta/prizes.h"

#include <numeric>

#include "platform/scene/random.h"

namespace gravelark {

// A weight of 0 is passed over: with 3, 0, 2 the draw runs from 1 to 4, where 1 to 3 give position
// 0 and 4 gives position 2.
int DrawByWeight(std::span<const int> weights) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    if (total < 1) return 0;
    const int draw = Random::Range(1, total);
    int index = 0;
    for (int sum = weights[0]; sum < draw; sum += weights[index]) ++index;
    return index;
}

std::string_view PrizeIcon(TypeFortuneReward kind, int amount) {
    constexpr int kPileOfGold = 100;
    constexpr int kBagOfGold = 400;
    constexpr int kPileOfGems = 5;
    if (kind == TypeFortuneReward::FortuneChest) return "chest";
    if (kind == TypeFortuneReward::Gem) return amount < kPileOfGems ? "gem" : "gem_pile";
    return amount < kPileOfGold ? "gold" : amount < kBagOfGold ? "gold_pile" : "gold_bag";
}

Sprite ConsumableIcon(int kind) {
    return LoadSprite("sprites/ui/consumables/" + std::to_string(kind));
}

}  // namespace gravelark
