/*
 * Holds one reward at a time, shows its amount and pays it into the profile. The InitReward calls
 * reduce their prizes to a source, a kind and an amount in Load, which also arms the payment. The
 * first Claim after that disarms it, pays and runs the callback. For a doubled reward a video
 * comes first, and then a second bar whose button claims with factor 2. Loading replaces the
 * reward held before.
 */
#include "frontend/widgets/ui_token_reward.h"

#include "data/profile/local_player_profile.h"
#include "foundation/kit/flourish.h"
#include "foundation/number_format.h"
#include "foundation/singleton.h"
#include "frontend/meta/daily_gift.h"
#include "frontend/meta/mission.h"
#include "frontend/widgets/back_btn_manager.h"
#include "frontend/widgets/video_offers.h"

namespace gravelark {
namespace {

constexpr std::string_view kTitle = "REWARD";
constexpr std::string_view kDoubledTitle = "DOUBLED!";

}  // namespace

UITokenReward& UITokenReward::Build(GameObject& canvas) {
    View& view = kit::AddView(canvas, kView, ViewLayer::Popup);
    auto& popup = view.GetObject().AddComponent<UITokenReward>();
    kit::BuildPages(view, [&](const kit::Page& page) { popup.BuildPage(page); });
    return popup;
}

void UITokenReward::BuildPage(const kit::Page& page) {
    using namespace kit;
    const DialogParts dialog =
        Dialog(page, page.Pick(Sized(480, 480), At(0, -14, 540, 440)), kTitle,
               {.ribbon = Tone::Gold, .surface = Surface::Night, .closeButton = false});
    m_title.Set(page, dialog.title);
    GameObject& prize = Group(dialog, "Prize", Fill(0, 0, 0, 140));
    Sunburst(prize, "Light", Sized(290, 290));
    GameObject& pile = Group(prize, "Pile", Sized(160, 160));
    Bob(pile, 5);
    goldImg.Set(page, Icon(pile, "goldImg", Fill(), "gold_pile").GetObject());
    gemImg.Set(page, Icon(pile, "gemImg", Fill(), "gem_pile").GetObject());
    lblTokenReward.Set(page, Label(dialog, "lblTokenReward", BottomBand(88, 68), "", Outlined(62, kGold)));

    GameObject& first = Row(dialog, "botBar", BottomBand(0, 76), {.spacing = 12, .along = Align::Stretch});
    TextButton(first, "btnClaim", Sized(200, 76), "CLAIM").OnClick([this] { WatchAdsAndGetReward(1); });
    TextButton(first, "btnDouble", Sized(200, 76), "GET x2", Tone::Purple, "video").OnClick([this] {
        WatchAdsAndGetReward(2);
    });
    botBar.Set(page, first);

    // The amount above is doubled already, so the button does not say so again.
    GameObject& second = Group(dialog, "botBarBeforeReward", BottomBand(0, 76));
    TextButton(second, "btnClaimX2", Sized(280, 76), "CLAIM").OnClick([this] { ClaimX2(); });
    botBarBeforeReward.Set(page, second);
}

UITokenReward* UITokenReward::Instance() {
    return InstanceSlot<UITokenReward>();
}

void UITokenReward::Awake() {
    InstanceSlot<UITokenReward>() = this;
}

void UITokenReward::InitReward(const FortuneReward& prize) {
    Load(Source::Prize, prize.typeFortune, prize.reward);
}

void UITokenReward::InitReward(const DailyGiftObj& gift) {
    Load(Source::Gift, gift.typeGift, gift.giftValue);
}

void UITokenReward::InitReward(const Mission& mission) {
    TypeFortuneReward kind = TypeFortuneReward::FortuneChest;  // pays nothing
    if (mission.typeReward == Mission::kPaysGold) kind = TypeFortuneReward::Gold;
    if (mission.typeReward == Mission::kPaysGems) kind = TypeFortuneReward::Gem;
    Load(Source::Mission, kind, mission.reward);
}

void UITokenReward::InitReward(int gem) {
    Load(Source::Rating, TypeFortuneReward::Gem, gem);
}

void UITokenReward::Load(Source source, TypeFortuneReward kind, int amount) {
    // Undoes the doubled title and bar that an earlier reward may have left behind.
    StatusBotBar(true);
    m_source = source;
    m_kind = kind;
    m_amount = amount;
    // Arms Claim for one payment.
    m_unpaid = true;
    ++m_loads;
    if (kind == TypeFortuneReward::Gold || kind == TypeFortuneReward::Gem) {
        goldImg.Each(&GameObject::SetActive, kind == TypeFortuneReward::Gold);
        gemImg.Each(&GameObject::SetActive, kind == TypeFortuneReward::Gem);
    }
    lblTokenReward.Each(&Text::SetText, FormatN0(amount));
}

// Factor 1 is paid at once. Factor 2 pays nothing here: the video just changes the bar and the
// label, and the press on the new button pays. For an amount of 50 the label then reads 100, and
// Claim(2) works out 2 x 50 from the unchanged m_amount.
void UITokenReward::WatchAdsAndGetReward(int factor) {
    if (factor < 2) return Claim(factor);
    WatchVideo(*this, [this, load = m_loads] {
        // A video asked for at load 3 is ignored if it ends when m_loads is already 4, since it
        // would double a different reward.
        if (load != m_loads) return;
        StatusBotBar(false);
        ChangeReward();
    });
}

// The two bars stand in the same place, so one is always off while the other is on.
void UITokenReward::StatusBotBar(bool isStatus) {
    botBar.Each(&GameObject::SetActive, isStatus);
    botBarBeforeReward.Each(&GameObject::SetActive, !isStatus);
    m_title.Each(&Text::SetText, isStatus ? kTitle : kDoubledTitle);
}

void UITokenReward::ChangeReward() {
    // Widened to 64 bits first, as twice a large int could overflow.
    lblTokenReward.Each(&Text::SetText, FormatN0(std::int64_t{2} * m_amount));
}

void UITokenReward::Claim(int factor) {
    // Hidden before the follow-up runs, so that the follow-up can show the view again for another
    // reward.
    HideView(kView);
    // Cleared before anything is paid, so a second press, or a claim made from the follow-up,
    // finds nothing left to pay.
    if (!std::exchange(m_unpaid, false)) return;
    if (BackBtnManager* backKey = BackBtnManager::Instance()) backKey->canBackBtn = true;
    Pay(factor);
    if (m_source == Source::Gift) DailyGiftManager::instance()->CloseDailyGift();
    // Taken out of the member before it runs. The follow-up can then set a callback for the next
    // reward without having it wiped afterwards.
    if (const Action followUp = std::exchange(callback, {})) followUp();
}

void UITokenReward::Pay(int factor) {
    const std::int64_t total = std::int64_t{factor} * m_amount;
    if (m_kind == TypeFortuneReward::Gold) GameData().AddGold(total);
    if (m_kind == TypeFortuneReward::Gem) GameData().AddGem(total);
    // A rating that pays nothing is not recorded as done.
    if (m_source == Source::Rating && m_amount > 0) GameData().SetIsRate(true);
}

}  // namespace gravelark
