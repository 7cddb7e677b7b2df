// What the things on the road have in common when they react.
#pragma once

#include <string>
#include <string_view>

#include "foundation/sound/type_sound.h"
#include "run/world/base_object.h"

namespace gravelark {

// The states of rigs/effects.
namespace effects {
inline constexpr std::string_view kGilded = "goldenObject";
inline constexpr std::string_view kCoinTaken = "lightGold";
inline constexpr std::string_view kFormChange = "formChange";
inline constexpr std::string_view kSaucerLeaves = "saucerLeaves";
}  // namespace effects

// A run of coin layouts, both ends included.
struct LayoutRange {
    int first;
    int last;
};

inline constexpr float kImpactShakeSeconds = 0.5f;

// The name of a look's own animation or sound: "Die_" and 3 give "Die_3".
std::string Numbered(std::string_view prefix, int number);

bool HasLeftScreen(const BaseObject& object);
// A sleeping figure is hidden and stands still.
void SetFigureAwake(SkeletonAnimation& figure, bool awake);

void PlaySound(TypeSound sound);
void PlayEffect(std::string_view state, const BaseObject& at);

// Takes the object off the road and leaves a group of coins just behind its place.
void ReplaceWithCoins(BaseObject& object, LayoutRange layouts);

}  // namespace gravelark
