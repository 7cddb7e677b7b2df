/*
 * Holds the prerequisites and icons of the upgrades, read from the catalogue when the component
 * awakes. An item's position gives its TypeConditionIndex, so the catalogue's order must match the
 * enum: position 0 is Monster_1 and position 4 is Tornado_1.
 */
#include "frontend/shop/upgrade_config.h"

#include "data/checked.h"
#include "foundation/singleton.h"
#include "platform/clients/product_catalogue.h"

namespace gravelark {
namespace {

// Besides these, every level needs the one before it.
std::vector<TypeConditionIndex> ConditionsOf(TypeConditionIndex upgrade) {
    using enum TypeConditionIndex;
    // Balloon_1 shares the answer of KingKong_1. A list may not grow past kMostConditions; Midas_1
    // already has three entries.
    switch (upgrade) {
        case Balloon_1:
        case KingKong_1: return {Monster_1};
        case Dragon_1: return {Ninja_1};
        case Rider_1: return {Monster_2};
        case Tornado_1: return {Monster_2, Ninja_1};
        case Ghost_1: return {Dragon_1, Balloon_1};
        case Midas_1: return {Monster_3, Tornado_1, Rider_1};
        case Monster_4: return {Ninja_1, Dragon_1};
        case Ninja_4:
        case Dragon_4: return {Monster_3};
        case Ghost_4: return {Dragon_3};
        default: return {};
    }
}

}  // namespace

UpgradeConfig* UpgradeConfig::instance() {
    return InstanceSlot<UpgradeConfig>();
}

void UpgradeConfig::Awake() {
    InstanceSlot<UpgradeConfig>() = this;
    int position = 0;
    for (const CatalogueItem& item : Catalogue().ItemsOf(kUpgradeShop)) {
        // Counts items as they come, so both lists have one entry per item in catalogue order.
        const TypeConditionIndex upgrade = UpgradeAt(position++);
        conditionUpgrades.push_back({item.id, upgrade, ConditionsOf(upgrade)});
        conditionSprite.push_back(LoadSprite(item.icon));
    }
}

// Null for an upgrade the catalogue does not reach. The pointer leads into the component's own
// list.
const ConditionUpgrade* UpgradeConfig::FindUpgrade(TypeConditionIndex t) const {
    const auto found = std::ranges::find(conditionUpgrades, t, &ConditionUpgrade::currentType);
    return found == conditionUpgrades.end() ? nullptr : &*found;
}

// Sprites are found by position, not searched for: Tornado_1 has the value 5 and reads entry 4.
Sprite UpgradeConfig::FindSpriteOfCondition(TypeConditionIndex t) const {
    return ValueAt(conditionSprite, UpgradePosition(t));
}

}  // namespace gravelark
