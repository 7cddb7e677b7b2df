/*
 * Decides whether an upgrade can be bought and records it in the profile. State is read from the
 * profile on each call, so a slot never holds a stale answer.
 */
#include "frontend/shop/upgrade_slot.h"

#include "data/profile/local_player_profile.h"
#include "data/quests/quest_mgr.h"
#include "frontend/shop/shortage_offers.h"

namespace gravelark {
namespace {

void MarkUpgradeBought(int position) {
    GameData().boughtSkillUpgrades()[position] = true;
    LocalPlayerProfile::Instance()->SaveCommonData();
}

}  // namespace

bool IsUpgradeBought(TypeConditionIndex upgrade) {
    return ValueAt(GameData().boughtSkillUpgrades(), UpgradePosition(upgrade));
}

bool UpgradeSlot::HasBoughtItem() const {
    return IsUpgradeBought(UpgradeAt(itemIndex));
}

// Position 5 is the second level of its form and needs position 4; position 4 starts a form and is
// never blocked.
bool UpgradeSlot::HasBlock() const {
    return itemIndex % kUpgradesPerForm != 0 && !IsUpgradeBought(UpgradeAt(itemIndex - 1));
}

std::span<const TypeConditionIndex> UpgradeSlot::Conditions() const {
    const ConditionUpgrade* entry = UpgradeConfig::instance()->FindUpgrade(UpgradeAt(itemIndex));
    if (!entry) return {};
    return entry->conditions;
}

bool UpgradeSlot::CanUpgrade() const {
    // True for an upgrade without conditions.
    return std::ranges::all_of(Conditions(), IsUpgradeBought);
}

void UpgradeSlot::GrantIfFree() const {
    // Skips upgrades already bought, so drawing a cell again does not save the profile again.
    if (!currency && !HasBoughtItem()) MarkUpgradeBought(itemIndex);
}

bool UpgradeSlot::BuyUpgrade() const {
    // TryPay stands last because it takes the money; the tests before it must have passed by then.
    if (HasBoughtItem() || HasBlock() || !CanUpgrade() || !currency || !TryPay(*currency)) return false;
    MarkUpgradeBought(itemIndex);
    QuestMgr::SignalAction("market_buy");
    return true;
}

}  // namespace gravelark
