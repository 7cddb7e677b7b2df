/*
 * Turns the catalogue's JSON into groups of items and finds them by name or id. Each item's prices
 * are laid out in the order of the document's currency list, so that a `Currency` can serve as an
 * index into them. Lookups return pointers and references into the catalogue's own storage, which
 * last no longer than it does.
 */
#include "platform/clients/product_catalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/scene/engine.h"
#include "platform/scene/resources.h"

namespace gravelark {
namespace {

using nlohmann::json;

// An item must have an id, or `at` throws; the other fields fall back to empty.
CatalogueItem ReadItem(const json& source, const std::vector<std::string>& currencies) {
    CatalogueItem item{source.at("id"),
                       source.value("title", ""),
                       source.value("description", ""),
                       source.value("icon", ""),
                       {}};
    const json prices = source.value("prices", json::object());
    // Walks the currency list, not the item's own prices, so that every item has the same layout.
    // With currencies coins and token, an item priced {"coins": 500} gets 500 and then -1; a price
    // in an unlisted currency is ignored.
    for (const std::string& currency : currencies) {
        item.virtualPrices.push_back({currency, prices.value(currency, VirtualPrice::kNotOffered)});
    }
    return item;
}

}  // namespace

// A catalogue may list fewer currencies than the enum: with two listed, `Currency::Ads` is
// position 2 and gives `kNotOffered`.
int CatalogueItem::Price(Currency currency) const {
    const auto position = static_cast<std::size_t>(currency);
    return position < virtualPrices.size() ? virtualPrices[position].amount : VirtualPrice::kNotOffered;
}

int CatalogueGroup::IndexOf(std::string_view itemId) const {
    const auto found = std::ranges::find(items, itemId, &CatalogueItem::id);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

ProductCatalogue::ProductCatalogue()
    : ProductCatalogue(Resources::Current().LoadText("config/catalogue.json").value_or("{}")) {}

ProductCatalogue::ProductCatalogue(std::string_view text) {
    const json document = json::parse(text);
    const auto currencies = document.value("currencies", std::vector<std::string>());
    for (const json& source : document.value("groups", json::array())) {
        CatalogueGroup& group = m_groups.emplace_back();
        group.name = source.at("name");
        for (const json& item : source.at("items")) group.items.push_back(ReadItem(item, currencies));
    }
}

const CatalogueGroup* ProductCatalogue::FindGroup(std::string_view name) const {
    const auto found = std::ranges::find(m_groups, name, &CatalogueGroup::name);
    return found == m_groups.end() ? nullptr : &*found;
}

const std::vector<CatalogueItem>& ProductCatalogue::ItemsOf(std::string_view groupName) const {
    // Static, so that the returned reference stays valid.
    static const std::vector<CatalogueItem> kNoItems;
    const CatalogueGroup* group = FindGroup(groupName);
    return group ? group->items : kNoItems;
}

// Groups are searched in document order, so the first wins if two share an id.
const CatalogueItem* ProductCatalogue::FindItem(std::string_view id) const {
    for (const CatalogueGroup& group : m_groups) {
        if (const int index = group.IndexOf(id); index >= 0) return &group.items[index];
    }
    return nullptr;
}

const ProductCatalogue& Catalogue() {
    return EngineLocal<ProductCatalogue>();
}

}  // namespace gravelark
