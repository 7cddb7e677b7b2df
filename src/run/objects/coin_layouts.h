// The shapes in which coins lie on the road, drawn as text in assets/config/coin_layouts.txt.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/math.h"

namespace gravelark {

// Where each coin is, in pixels from the group's origin. That origin is half a map unit above the road.
using CoinLayout = std::vector<Vector2>;

std::vector<CoinLayout> ParseCoinLayouts(std::string_view text);
std::vector<CoinLayout> LoadCoinLayouts();

}  // namespace gravelark
