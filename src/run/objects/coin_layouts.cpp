#include "run/objects/coin_layouts.h"

#include <ranges>

#include "platform/scene/resources.h"

namespace gravelark {
namespace {

// One character of the drawing, in pixels. Neighbouring coins are two columns apart.
constexpr Vector2 kCell{23, 46};

// The row goes in at the bottom, and lifts those that were drawn above it.
void AddRow(CoinLayout& layout, std::string_view row) {
    for (Vector2& coin : layout) coin.y += kCell.y;
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (row[column] == 'o') layout.push_back(Vector2{column, 0} * kCell);
        if (row[column] == '^') layout.push_back(Vector2{column, 0.5f} * kCell);
    }
}

}  // namespace

std::vector<CoinLayout> ParseCoinLayouts(std::string_view text) {
    std::vector<CoinLayout> layouts;
    for (const auto range : std::views::split(text, '\n')) {
        const std::string_view line(range.begin(), range.end());
        if (line.starts_with('=')) layouts.emplace_back();
        if (line.starts_with('|') && !layouts.empty()) AddRow(layouts.back(), line.substr(1));
    }
    return layouts;
}

std::vector<CoinLayout> LoadCoinLayouts() {
    return ParseCoinLayouts(Resources::Current().LoadText("config/coin_layouts.txt").value_or(""));
}

}  // namespace gravelark
