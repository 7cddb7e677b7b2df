// A label that follows the player's gold or gems, and pulses when the amount changes.
#pragma once

#include <limits>

#include "foundation/kit/widgets.h"

namespace gravelark {

class UIUserMoneyWatcher : public Component {
public:
    enum class Currency { GOLD, TOKEN };

    UIUserMoneyWatcher(Currency currency, Text& label) : watchForCurrency(currency), lblMoney(label) {}

    void CheckMoney();

private:
    void OnEnable() override { CheckMoney(); }
    void OnDisable() override;
    void Start() override { ShowAmount(); }
    void Update() override { CheckMoney(); }

    int Amount() const;
    void ShowAmount();
    void DoingMoneyAnim();

    Currency watchForCurrency;
    int prevUserMoney = std::numeric_limits<int>::min();
    bool isDoingMoneyAnim = false;
    Handle<Text> lblMoney;
};

// Fills a strip with the two balances, "money_gold" and "money_gem".
void AddMoneyLabels(kit::Parent strip);

}  // namespace gravelark
