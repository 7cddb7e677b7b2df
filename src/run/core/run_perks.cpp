/*
 * Works out what upgrades, equipped birds and starter items are worth as horde size, seconds,
 * coins, brains and percentages. The functions hold no state: they read the profile and the items
 * at each call, and Worth gives 0 for a bird that is not equipped, so its share drops out of a
 * sum. Coin chances are multiplied instead, and RollCoin turns the result into a yes or no.
 */
#include "run/core/run_perks.h"

#include "data/profile/user_data.h"
#include "platform/scene/random.h"

namespace gravelark {
namespace {

// Most perks come as a classic bird, a stronger one and a legendary one.
struct BirdFamily {
    int classic;
    int strong;
};
constexpr BirdFamily kBrainBirds{1, 11};
constexpr BirdFamily kBombBirds{2, 16};
constexpr BirdFamily kCarBirds{3, 17};
constexpr BirdFamily kHordeBirds{kRecruiterBird, 14};
constexpr BirdFamily kPerfectBirds{6, 15};
constexpr BirdFamily kBonusBirds{7, 13};
constexpr int kLegendaryHordeBird = 20;
constexpr int kLegendaryCoinBird = 21;

constexpr int kCertain = 100;
constexpr float kBaseBonusSeconds = 15;
constexpr float kUpgradeSeconds = 5;
constexpr float kConsumableSeconds = 10;
// The first upgrade after those of the forms lengthens the extra-time consumable.
constexpr int kExtraTimeUpgrade = UpgradeIndex(BonusType::Count, 0);

// `perLevel` for each level of the bird, on top of `base`; nothing unless it is equipped.
int Worth(const UserData& profile, int bird, int base, int perLevel = 1) {
    // A strong horde bird of level 3 gives 2 + 1 * 3 = 5; a perLevel of 0 makes the worth the same
    // at every level.
    const int level = profile.FilterEquipedBirdLevel(bird);
    return level > 0 ? base + perLevel * level : 0;
}

int CoinChance(const UserData& profile, int noCoin, BirdFamily birds) {
    constexpr std::array kClassicPercent{100, 95, 92, 90};
    // Each bird shrinks the chance of no coin. From 100, a classic bird of level 2 leaves 92, a
    // strong one of level 1 leaves 80 (88 percent of it, rounded down) and the legendary one 64,
    // so a coin comes at 36 percent.
    const auto scale = [&](int percent) { noCoin = noCoin * percent / kCertain; };
    scale(ValueAt(kClassicPercent, profile.FilterEquipedBirdLevel(birds.classic), kCertain));
    scale(kCertain - Worth(profile, birds.strong, 8, 4));
    scale(kCertain - Worth(profile, kLegendaryCoinBird, 20, 0));
    return kCertain - noCoin;
}

int TimeUpgrades(BonusType form, int level) {
    switch (form) {
        // Each comparison adds 0 or 1: level 2 counts two upgrades, which BonusSeconds turns into
        // 15 + 10 = 25 seconds.
        case BonusType::Tsunami: return (level >= 1) + (level >= 2);
        case BonusType::Quarterback: return level >= 1;
        case BonusType::Dragon: return level >= 2;
        case BonusType::Ninja:
        case BonusType::GiantZ:
        case BonusType::GoldZ: return level >= 3;
        default: return 0;
    }
}

}  // namespace

int BoughtBonusLevel(UserData& profile, BonusType form) {
    // Counts from the first upgrade up to the first gap, so none bought gives -1 and the first two
    // give 1.
    int bought = 0;
    while (bought < kUpgradesPerForm && ValueAt(profile.boughtSkillUpgrades(), UpgradeIndex(form, bought))) {
        ++bought;
    }
    return bought - 1;
}

int StartingHordeSize(const UserData& profile, int hordeLevel, const StarterItems& items) {
    // A horde level of -1 still gives one unit. Level 1 with a strong bird of level 2 makes 3 + 4
    // = 7, and the item doubles the total, birds included, to 14.
    int count = hordeLevel + 2 + Worth(profile, kHordeBirds.strong, 2);
    if (profile.FilterEquipedBirdLevel(kHordeBirds.classic) == 2) count += 1;
    if (profile.FilterEquipedBirdLevel(kLegendaryHordeBird) == 2) count += 5;
    return items.Has(ConsumeType::DoubleZombies) ? 2 * count : count;
}

float BonusSeconds(BonusType form, int level) {
    return kBaseBonusSeconds + kUpgradeSeconds * static_cast<float>(TimeUpgrades(form, level));
}

float ExtraBonusSeconds(UserData& profile, const StarterItems& items) {
    auto seconds =
        static_cast<float>(Worth(profile, kBonusBirds.classic, 3) + Worth(profile, kBonusBirds.strong, 7));
    if (items.Has(ConsumeType::Bonus10Seconds)) {
        seconds += kConsumableSeconds;
        if (ValueAt(profile.boughtSkillUpgrades(), kExtraTimeUpgrade)) seconds += kUpgradeSeconds;
    }
    return seconds;
}

int CarCoinChance(const UserData& profile, const StarterItems& items) {
    // Starting from 0 leaves nothing for the birds to shrink, so the item makes the coin certain.
    return CoinChance(profile, items.Has(ConsumeType::CoinCar) ? 0 : kCertain, kCarBirds);
}

int BombCoinChance(const UserData& profile, const StarterItems& items) {
    return CoinChance(profile, items.Has(ConsumeType::CoinsBomb) ? 80 : kCertain, kBombBirds);
}

bool RollCoin(int chance) {
    // A draw of 0 would pass a chance of 0, so that case is turned away first.
    return chance > 0 && Random::Range(0, kCertain + 1) <= chance;
}

int ExtraPerfectCoins(const UserData& profile) {
    return Worth(profile, kPerfectBirds.classic, 1) + Worth(profile, kPerfectBirds.strong, 4, 2) +
           Worth(profile, kLegendaryCoinBird, 10, 0);
}

int ExtraEndGameBrains(const UserData& profile) {
    return Worth(profile, kBrainBirds.classic, 0) + Worth(profile, kBrainBirds.strong, 3) +
           Worth(profile, kLegendaryHordeBird, 6, 0);
}

}  // namespace gravelark
