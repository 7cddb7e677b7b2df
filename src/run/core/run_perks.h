// What upgrades, companion birds and consumables are worth in a run. The birds go by their row in the bird
// table.
#pragma once

#include <array>

#include "data/game_enums.h"

namespace gravelark {

class UserData;

// The consumables that were spent on this run.
struct StarterItems {
    static constexpr int kSlots = ToInt(ConsumeType::Count);

    std::array<bool, kSlots> marks{};

    bool Has(ConsumeType item) const { return marks[ToInt(item)]; }
};

// The bird that adds a unit to the horde, at the start and at a tunnel.
inline constexpr int kRecruiterBird = 4;

// The upgrades of a form that were bought in a row, less one: -1 to 3.
int BoughtBonusLevel(UserData& profile, BonusType form);

int StartingHordeSize(const UserData& profile, int hordeLevel, const StarterItems& items);

// Seconds that a form lasts by its own level, and what birds and consumables add to any form.
float BonusSeconds(BonusType form, int level);
float ExtraBonusSeconds(UserData& profile, const StarterItems& items);

// The chance, in percent, that an oncoming car or a bomb turns into a coin.
int CarCoinChance(const UserData& profile, const StarterItems& items);
int BombCoinChance(const UserData& profile, const StarterItems& items);
bool RollCoin(int chance);

int ExtraPerfectCoins(const UserData& profile);
int ExtraEndGameBrains(const UserData& profile);

}  // namespace gravelark
