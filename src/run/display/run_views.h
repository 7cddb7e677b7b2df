// The names of the views that a run shows and hides.
#pragma once

#include <string_view>

namespace gravelark::views {

inline constexpr std::string_view kMainMenu = "MainMenu";
inline constexpr std::string_view kBuff = "Buff";
inline constexpr std::string_view kInGame = "InGame";
inline constexpr std::string_view kPause = "IGM";
inline constexpr std::string_view kTransform = "Transform";
inline constexpr std::string_view kSecondChance = "Second_Chance";
inline constexpr std::string_view kResult = "Result";
inline constexpr std::string_view kShop = "Shop";
inline constexpr std::string_view kShopInfo = "Shop_panel_info";
inline constexpr std::string_view kLeaderboard = "Leaderboard";

}  // namespace gravelark::views
