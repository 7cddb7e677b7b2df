/*
 * Polls the player's balance each frame and animates its label when the number differs from the
 * one last shown. The label first grows with the old number, switches to the new one at its
 * largest, then shrinks back.
 */
#include "frontend/shop/ui_user_money_watcher.h"

#include "data/profile/local_player_profile.h"
#include "foundation/number_format.h"
#include "platform/tween/tween.h"

namespace gravelark {
namespace {

constexpr float kMoneyPulseScale = 1.3f;
constexpr float kMoneyPulseSeconds = 0.25f;

}  // namespace

int UIUserMoneyWatcher::Amount() const {
    return watchForCurrency == Currency::GOLD ? GameData().gold() : GameData().gem();
}

void UIUserMoneyWatcher::ShowAmount() {
    prevUserMoney = Amount();
    lblMoney->SetText(FormatN0(prevUserMoney));
}

void UIUserMoneyWatcher::CheckMoney() {
    // While the label grows, further changes start no new pulse.
    if (!isDoingMoneyAnim && prevUserMoney != Amount()) DoingMoneyAnim();
}

void UIUserMoneyWatcher::DoingMoneyAnim() {
    isDoingMoneyAnim = true;
    Tween::CancelAll(lblMoney->GetObject());
    Tween::Scale(lblMoney->GetObject(), Vector2{kMoneyPulseScale}, kMoneyPulseSeconds)
        .Unscaled()
        .OnComplete([this] {
            // Reads the balance again, so changes made during the growth are included: 100 to 150
            // to 170 shows 170 after one pulse.
            ShowAmount();
            Tween::Scale(lblMoney->GetObject(), {1, 1}, kMoneyPulseSeconds).Unscaled();
            // Cleared as the shrinking starts, so a new change may pulse at once; CancelAll then
            // stops the shrinking.
            isDoingMoneyAnim = false;
        });
}

// The pulse ends with its object, and would otherwise never clear its flag.
void UIUserMoneyWatcher::OnDisable() {
    isDoingMoneyAnim = false;
    GetTransform().SetLocalScale(1);
}

void AddMoneyLabels(kit::Parent strip) {
    using namespace kit;
    using enum UIUserMoneyWatcher::Currency;
    Text& gold = Pill(strip, "money_gold", Share({0, 0}, {0.57f, 1}), "gold");
    gold.GetObject().AddComponent<UIUserMoneyWatcher>(GOLD, gold);
    Text& gem = Pill(strip, "money_gem", Share({0.59f, 0}, {1, 1}), "gem");
    gem.GetObject().AddComponent<UIUserMoneyWatcher>(TOKEN, gem);
}

}  // namespace gravelark
