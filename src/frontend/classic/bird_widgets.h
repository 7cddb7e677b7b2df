// How the older menu pictures a bird and its eggs.
#pragma once

#include <string>
#include <vector>

#include "foundation/kit/widgets.h"

namespace gravelark {

Sprite BirdSprite(int birdId);
// Empty for an id that the table lacks.
std::string BirdName(int birdId);
int EggCount(int birdId);
// Takes the bird out of the slot that it is in. False when it is in neither.
bool UnequipBird(int birdId);

// One group of three pips.
class MarketBirdLevelGroup : public Component {
public:
    static constexpr int kPips = 3;

    static MarketBirdLevelGroup& Build(kit::Parent row, float height);

    // Shows the first `level` pips.
    void SetLevel(int level);

private:
    std::vector<Handle<GameObject>> m_levels;
};

// An egg count, as a row of such groups.
class EggPips {
public:
    void Build(kit::Parent parent, const kit::Place& place, int groups);
    void Show(int eggs) const;

private:
    std::vector<Handle<MarketBirdLevelGroup>> m_levelGroups;
};

}  // namespace gravelark
