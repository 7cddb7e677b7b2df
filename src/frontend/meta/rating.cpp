/*
 * Builds the prompt that asks for a rating, and pays for it. RATE has RatingManager open the store
 * page, and the callback that follows at once fills the reward popup, hides the prompt and shows
 * the popup. LATER goes straight to the hiding. Both ways fire the view's onHideStart, which
 * brings back the status of a current boost.
 */
#include "frontend/meta/rating.h"

#include <fmt/core.h>

#include "foundation/kit/kit.h"
#include "frontend/shop/boost_control.h"
#include "frontend/widgets/back_btn_manager.h"
#include "frontend/widgets/ui_token_reward.h"
#include "platform/clients/deployment.h"
#include "platform/device/device.h"

namespace gravelark {

using namespace kit;

namespace {

void BuildStars(Parent parent) {
    constexpr int kStarsEachSide = 2;
    // Lays the stars in an arc around the middle one. For side 2 that gives x 160, y 8 + 7 * 4 =
    // 36, size 88 - 16 = 72 and a turn of -18, against y 8 and size 88 in the middle.
    for (int index = -kStarsEachSide; index <= kStarsEachSide; ++index) {
        const auto side = static_cast<float>(index);
        const float size = 88 - 8 * std::abs(side);
        Image& star = Icon(parent, "star", Top(80 * side, 8 + 7 * side * side, size, size), "star");
        star.GetTransform().SetLocalRotation(-9 * side);
        Pulse(star, 0.05f, 1.4f + 0.1f * side);
    }
}

}  // namespace

void RatingManager::showRating(std::string_view, const Action& rateCB) {
    Outside<Device>().OpenLink(
        fmt::format("{}?id={}", Deployment().Text("/storeLink"), Device::kAppIdentifier));
    if (rateCB) rateCB();
}

RateUIManager& RateUIManager::Build(GameObject& canvas) {
    View& view = BackBtnManager::AddPopup(canvas, kView);
    RateUIManager& self = view.GetObject().AddComponent<RateUIManager>();
    // The result hid the boost's status to make room. It returns however the prompt is closed.
    view.onHideStart.Add([] {
        const BoostControl* boosts = BoostControl::instance();
        if (boosts && boosts->currentBoost) ShowView(BoostControl::kStatusView);
    });

    const DialogParts dialog =
        Dialog(view, At(0, -16, 490, 440), "HAVING FUN?", {.ribbon = Tone::Gold, .closeButton = false});
    BuildStars(dialog);
    Label(dialog, "offer", Top(0, 116, 420, 70),
          fmt::format("Rate {} in the store, and take a present!", Device::kProductName), Body(25));
    Amount(dialog, "amount", Top(0, 192, 240, 60), "gem_pile", std::to_string(self.gem));
    TextButton(dialog, "btn_later", BottomLeft(0, 0, 190, 72), "LATER", Tone::Red).OnClick([&self] {
        self.LostRewardRate();
    });
    TextButton(dialog, "btn_rate", BottomRight(0, 0, 230, 72), "RATE", Tone::Green, "star").OnClick([&self] {
        self.ClaimRewardRate();
    });
    return self;
}

void RateUIManager::ClaimRewardRate() {
    // The callback runs as soon as the link has been handed over, so the gems depend on the tap
    // and not on a rating.
    RatingManager::Instance()->showRating({}, [this] {
        UITokenReward::Instance()->InitReward(gem);
        LostRewardRate();
        ShowView(UITokenReward::kView);
    });
}

// Takes nothing away from the player; it is the closing step of both buttons.
void RateUIManager::LostRewardRate() {
    HideView(kView);
}

}  // namespace gravelark
