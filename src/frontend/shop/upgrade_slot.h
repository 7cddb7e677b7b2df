// One upgrade of the shop, and the rules for buying it. They are the model's and not its cell's, because a
// cell is given to another upgrade when the grid scrolls or turns under the open panel.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "frontend/shop/upgrade_config.h"
#include "platform/clients/product_catalogue.h"

namespace gravelark {

struct UpgradeSlot {
    int itemIndex = 0;                     // its position in the catalogue's group, and so in the profile
    std::optional<VirtualPrice> currency;  // none for a free upgrade
    Sprite icon;
    std::string name;
    std::string description;

    bool HasBoughtItem() const;
    // The form's previous level is missing.
    bool HasBlock() const;
    std::span<const TypeConditionIndex> Conditions() const;
    // Every prerequisite is bought.
    bool CanUpgrade() const;

    void GrantIfFree() const;
    // True when it was bought now. A player who is short gets the offer for that currency.
    bool BuyUpgrade() const;
};

bool IsUpgradeBought(TypeConditionIndex upgrade);

}  // namespace gravelark
