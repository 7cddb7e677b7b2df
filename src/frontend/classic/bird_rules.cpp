/*
 * Draws birds from eggs and works out fusions over a table that is sorted by kind. RangeOfKind
 * finds the block of one kind, and both DrawEggBird and FusionResult pick a position within such a
 * block. The functions only read the table and the egg counts; taking eggs away or handing out
 * birds is left to the caller.
 */
#include "frontend/classic/bird_rules.h"

#include <algorithm>
#include <numeric>

#include "data/checked.h"
#include "platform/scene/random.h"

namespace gravelark {
namespace {

// By kind. Legendary birds come from fusion alone.
constexpr std::array kEggKindWeights{100, 5, 2, 1};

struct KindRange {
    int first = 0;
    int count = 0;
};

// Needs the birds of a kind to stand together, as it stops at the first one of another kind. A
// kind that the table lacks gives a count of 0.
KindRange RangeOfKind(BirdTable birds, int kind) {
    const auto ofKind = [kind](const BirdInfo& bird) { return ToInt(bird.Kind) == kind; };
    const auto first = std::ranges::find_if(birds, ofKind);
    const auto end = std::find_if_not(first, birds.end(), ofKind);
    return {static_cast<int>(first - birds.begin()), static_cast<int>(end - first)};
}

int DrawEggKind(BirdKind best) {
    // Legendary is brought down to Ultra, the last kind that has a weight.
    int kind = std::clamp(ToInt(best), 0, static_cast<int>(kEggKindWeights.size()) - 1);
    const int sum = std::accumulate(kEggKindWeights.begin(), kEggKindWeights.begin() + kind + 1, 0);
    // Walks down from the best kind, taking off each weight until the draw is used up; Classic
    // gets whatever is left. With Super as the best kind the sum is 105: a draw of 5 gives Super,
    // a draw of 6 gives Classic.
    for (int r = Random::Range(0, sum + 1); kind > 0; --kind) {
        r -= kEggKindWeights[kind];
        if (r <= 0) break;
    }
    return kind;
}

}  // namespace

std::string_view KindName(BirdKind kind) {
    constexpr std::array<std::string_view, ToInt(BirdKind::Count)> kNames{"Classic", "Super", "Hyper",
                                                                          "Ultra", "Legendary"};
    return ValueAt(kNames, ToInt(kind));
}

std::optional<int> DrawEggBird(BirdTable birds, int bestOwned) {
    // An id outside the table, such as `kNoBird`, counts as owning Classic birds only.
    const BirdKind best = HasIndex(birds, bestOwned) ? birds[bestOwned].Kind : BirdKind::Classic;
    const KindRange range = RangeOfKind(birds, DrawEggKind(best));
    if (range.count == 0) return std::nullopt;
    return range.first + Random::Range(0, range.count);
}

// Works in two passes: first the birds with enough eggs that are not Legendary, then those among
// them with a partner, meaning a different bird of the same kind. `left` must be `kNoBird` or a
// valid id, since it is used as an index unchecked.
std::vector<int> FusionCandidates(BirdTable birds, std::span<const int> eggs, int left) {
    std::vector<int> ready;
    for (int id = 0; HasIndex(birds, id) && HasIndex(eggs, id); ++id) {
        if (birds[id].Kind != BirdKind::Legendary && eggs[id] >= kEggsPerFusion) ready.push_back(id);
    }
    const auto arePartners = [&](int a, int b) { return a != b && birds[a].Kind == birds[b].Kind; };
    std::vector<int> candidates;
    for (const int id : ready) {
        const auto isPartner = [&](int other) { return arePartners(id, other); };
        if (left == kNoBird ? std::ranges::any_of(ready, isPartner) : isPartner(left))
            candidates.push_back(id);
    }
    return candidates;
}

// Both birds must be of one kind, because both positions are counted from the start of the left
// one's kind. Positions 2 and 3 with four birds in the next kind give 5 % 4 = 1, its second bird.
// Swapping the two changes nothing.
std::optional<int> FusionResult(BirdTable birds, int left, int right) {
    if (!HasIndex(birds, left) || !HasIndex(birds, right)) return std::nullopt;
    const int kind = ToInt(birds[left].Kind);
    const int first = RangeOfKind(birds, kind).first;
    const KindRange next = RangeOfKind(birds, kind + 1);
    if (next.count == 0) return std::nullopt;
    return next.first + (left - first + right - first) % next.count;
}

}  // namespace gravelark
