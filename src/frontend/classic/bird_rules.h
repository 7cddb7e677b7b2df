// Which bird an egg holds, and what two birds fuse into. A bird's id is its position in the table, which
// lists the birds kind by kind; `eggs` holds the player's count for each.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/config/config_records.h"

namespace gravelark {

inline constexpr int kNoBird = -1;
inline constexpr int kEggPrice = 30;  // gems
// Of each of the two birds.
inline constexpr int kEggsPerFusion = 3;

using BirdTable = std::span<const BirdInfo>;

std::string_view KindName(BirdKind kind);

// Of no better kind than the best bird owned, which may be `kNoBird`. None when the table lacks the drawn
// kind.
std::optional<int> DrawEggBird(BirdTable birds, int bestOwned);

// The birds that can be fused; once `left` is chosen, its partners.
std::vector<int> FusionCandidates(BirdTable birds, std::span<const int> eggs, int left);
// None when the table has no bird of the next kind.
std::optional<int> FusionResult(BirdTable birds, int left, int right);

}  // namespace gravelark
