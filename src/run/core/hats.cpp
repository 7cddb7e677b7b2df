/*
 * Turns the profile's equipped flags, matched by position with the hat shop's items, into
 * catalogue ids; taking off an id that is not worn changes nothing.
 */
#include "run/core/hats.h"

#include "data/profile/local_player_profile.h"
#include "platform/clients/product_catalogue.h"

namespace gravelark {

void Hats::Reload() {
    wearing.clear();
    equipped.clear();
    const std::vector<CatalogueItem>& items = Catalogue().ItemsOf(kHatShop);
    for (int i = 0; i < std::ssize(items); ++i) {
        if (ValueAt(GameData().equippedHats(), i)) equipped.push_back(items[i].id);
    }
}

void Hats::TakeOff(const std::string& hatId) {
    if (const auto worn = std::ranges::find(wearing, hatId); worn != wearing.end()) wearing.erase(worn);
}

}  // namespace gravelark
