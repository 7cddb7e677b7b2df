// Paying in the shop, and the two views that open when the player cannot: gold for a video, and a notice
// about gems.
#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace gravelark {

struct VirtualPrice;

inline constexpr std::string_view kCoinsName = "coins";
inline constexpr std::string_view kTokenName = "token";

// Whether the player has enough. If not, the offer for that currency opens.
bool CheckFunds(const VirtualPrice& price);
// Takes the price if `CheckFunds` allows it. A currency other than gold and gems costs nothing.
bool TryPay(const VirtualPrice& price);

class UITrigger_Ads : public Component {
public:
    static constexpr std::string_view kView = "Trigger_ADS";

    static void Build(GameObject& canvas);

    void WatchAdsAndGetCoin(int coin);
};

class UITrigger_Token : public Component {
public:
    static constexpr std::string_view kView = "Trigger_Token";

    static void Build(GameObject& canvas);
};

}  // namespace gravelark
