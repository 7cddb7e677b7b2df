// The goods of the shops, read from assets/config/catalogue.json. An item's position in its group is its
// index in the player's save, so items are only ever appended.
//
//     {"currencies": ["coins", "token"],
//      "groups": [{"name": "HATSHOP", "items": [
//          {"id": "fez", "title": "Fez", "description": "", "icon": "hats/fez", "prices": {"coins": 500}}]}]}
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gravelark {

inline constexpr std::string_view kHatShop = "HATSHOP";
inline constexpr std::string_view kThemeShop = "THEMESHOP";
inline constexpr std::string_view kUpgradeShop = "UPGRADESHOP";

// The positions of the currencies among an item's prices.
enum class Currency { Coins, Token, Ads, Mission };

struct VirtualPrice {
    static constexpr int kNotOffered = -1;  // the amount of a currency that the item does not mention

    std::string name;
    int amount = kNotOffered;
};

struct CatalogueItem {
    std::string id;
    std::string title;
    std::string description;
    std::string icon;                         // a sprite name
    std::vector<VirtualPrice> virtualPrices;  // one for each currency, in the catalogue's order

    int Price(Currency currency) const;
};

struct CatalogueGroup {
    std::string name;
    std::vector<CatalogueItem> items;

    // -1 when the group has no such item.
    int IndexOf(std::string_view itemId) const;
};

class ProductCatalogue {
public:
    ProductCatalogue();  // the packed one; empty when there is none
    // Throws when the text is malformed.
    explicit ProductCatalogue(std::string_view json);

    const std::vector<CatalogueGroup>& groups() const { return m_groups; }
    const CatalogueGroup* FindGroup(std::string_view name) const;
    // Empty when there is no such group.
    const std::vector<CatalogueItem>& ItemsOf(std::string_view groupName) const;
    const CatalogueItem* FindItem(std::string_view id) const;

private:
    std::vector<CatalogueGroup> m_groups;
};

// The running engine's catalogue.
const ProductCatalogue& Catalogue();

}  // namespace gravelark
