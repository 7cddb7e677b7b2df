/*
 * Runs a popup that gives one randomly drawn consumable, or two of it after a video. Showing the
 * popup draws the prize and closes the chest, opening reveals the prize, and a claim adds it to
 * the profile, saves, and flies out copies of its icon, whose landing hides the popup. Enter moves
 * between these states and shows the objects that belong to each. OpenState and ClaimBoost test
 * the state first, so one showing pays at most once.
 */
#include "frontend/meta/ui_chest.h"

#include <utility>

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "foundation/kit/kit.h"
#include "foundation/sound/sfx_manager.h"
#include "frontend/meta/prizes.h"
#include "frontend/widgets/back_btn_manager.h"
#include "frontend/widgets/video_offers.h"
#include "platform/tween/tween.h"

namespace gravelark {

using namespace kit;

namespace {

constexpr float kFlightSeconds = 1;
constexpr float kFlightDrop = 200;
constexpr float kFlightGap = 50;
constexpr float kPopSeconds = 0.45f;

// A start above 1 shrinks the object into place and a start of 0 grows it from nothing. OutBack
// runs a little past the end size before it settles.
void PopIn(GameObject& object, float fromScale) {
    object.GetTransform().SetLocalScale(fromScale);
    Tween::Scale(object, {1, 1}, kPopSeconds).SetEase(Ease::OutBack).Unscaled();
}

}  // namespace

// One layout, 540 each way, serves both orientations.
UIChest& UIChest::Build(GameObject& canvas) {
    View& view = AddView(canvas, kView, ViewLayer::Popup);
    UIChest& self = view.GetObject().AddComponent<UIChest>();
    Backdrop(view);
    GameObject& stage = Group(view, "Stage", Sized(540, 540));
    Enters(stage, ViewMotion::Pop);
    self.BuildChest(stage);
    self.BuildControls(stage);
    view.onShowStart.Add([&self] { self.InitGiftPack(); });
    // A double claim leaves the nested view shown until the popup goes. A single claim has hidden
    // it already.
    view.onHideStart.Add([] { HideView(kOpenView); });
    return self;
}

void UIChest::BuildChest(Parent stage) {
    const Place chest = At(0, -44, 200, 200);
    const Place prize = At(0, 106, 130, 130);

    View& opened = AddView(stage, kOpenView);
    Sunburst(opened, "light", At(0, 80, 440, 440));
    m_prizeName = Label(opened, "prize_name", At(0, -156, 480, 40), "", Outlined(32, kGold));
    Ribbon(stage, "Title", Top(0, 12, 420, 88), "MYSTERY CHEST", Tone::Purple);

    m_closedLook = Group(stage, "closed", At(0, 0, 280, 280));
    Icon(*m_closedLook, "glow", Fill(-60), "sprites/ui/decor/glow").SetColor(kPurple);
    Sway(Icon(*m_closedLook, "chest", Fill(), "sprites/ui/chest/closed"), 4, 0.9f);
    m_openLook = Icon(stage, "open", chest, "sprites/ui/chest/open").GetObject();

    // The prize and its two copies share one place, so a copy that appears as the prize vanishes
    // seems to be the same picture.
    buffSprite = Icon(stage, "prize", prize, Sprite());
    buffRewardSprite1 = Icon(stage, "prize_1", prize, Sprite());
    buffRewardSprite2 = Icon(stage, "prize_2", prize, Sprite());
}

void UIChest::BuildControls(Parent stage) {
    btnOpen = TextButton(stage, "btn_open", Bottom(0, 18, 260, 72), "OPEN").OnClick([this] { OpenState(); });
    btnClaim = TextButton(stage, "btn_claim", Bottom(-135, 18, 220, 72), "CLAIM");
    btnClaim->OnClick([this] { ClaimBoost(kClaimOnce); });
    btnClaimX2 = TextButton(stage, "btn_claim_x2", Bottom(118, 18, 254, 72), "GET x2", Tone::Purple, "video");
    btnClaimX2->OnClick([this] { ClaimBoost(kClaimTwice); });
}

// The state must be stored first, because isOpen reads it and is true in each state but Closed.
// AwaitingVideo keeps the prize in sight but takes both claim buttons away. Paid hides the prize,
// since the flying copies stand in for it.
void UIChest::Enter(State state) {
    m_state = state;
    m_closedLook->SetActive(!isOpen());
    m_openLook->SetActive(isOpen());
    buffSprite->GetObject().SetActive(isOpen() && state != State::Paid);
    btnOpen->GetObject().SetActive(!isOpen());
    btnClaim->GetObject().SetActive(state == State::Open);
    btnClaimX2->GetObject().SetActive(state == State::Open);
}

void UIChest::InitGiftPack() {
    // The index chooses the icon, the name and the profile counter that Pay raises, so it must not
    // change between here and the payment. With the default weights 0, 0, 100, 0, 0, only index 2
    // carries weight.
    randomPrizeIdx = DrawByWeight(RatioPrizeList);
    const Sprite icon = ConsumableIcon(randomPrizeIdx);
    buffSprite->SetSprite(icon);
    for (Image* copy : {buffRewardSprite1, buffRewardSprite2}) {
        copy->GetObject().SetActive(false);
        copy->SetSprite(icon);
        // An earlier flight left the copies at its end point, and FlyOut measures from where a
        // copy stands, so they have to go back first.
        copy->GetTransform().SetAnchoredPosition(buffSprite->GetTransform().AnchoredPosition());
    }
    const MarketObjectInfo* info = DataConfigMrg::Instance()->GetMarketConsumeObject(randomPrizeIdx);
    m_prizeName->SetText(info ? info->Name : "");
    Enter(State::Closed);
}

void UIChest::OpenState() {
    if (isOpen()) return;
    Enter(State::Open);
    ShowView(kOpenView);
    PopIn(*m_openLook, 1.35f);
    PopIn(buffSprite->GetObject(), 0);
    SFXManager::Instance().PlaySound(TypeSound::GainBonus);
}

void UIChest::ClaimBoost(int a) {
    if (m_state != State::Open) return;
    if (a == kClaimTwice) {
        // Leaving Open before the video starts makes a second press do nothing. If the video
        // fails, Open returns and both claims are on offer again.
        Enter(State::AwaitingVideo);
        WatchVideo(*this, [this] { PayTwice(); }, [this] { Enter(State::Open); });
    } else {
        PayOnce();
    }
    BackBtnManager::Instance()->canBackBtn = true;
    // The callback is taken out before it runs, so a follow-up may set a new one without losing
    // it.
    if (const Action followUp = std::exchange(callbackToMisManager, {})) followUp();
}

void UIChest::PayOnce() {
    Pay(1);
    HideView(kOpenView);
    FlyOut(*buffRewardSprite1, 0);
}

void UIChest::PayTwice() {
    Pay(2);
    // A copy is 130 wide, so sideways is 130 + 50 = 180. From (0, 106) the two fly to (-180, -94)
    // and (180, -94).
    const float sideways = buffRewardSprite1->GetTransform().Size().x + kFlightGap;
    FlyOut(*buffRewardSprite1, -sideways);
    FlyOut(*buffRewardSprite2, sideways);
}

// The profile is raised and saved before the flight begins, so the payment does not depend on the
// animation finishing.
void UIChest::Pay(int count) {
    Enter(State::Paid);
    Increase(GameData().consumeObjects()[randomPrizeIdx], count);
    LocalPlayerProfile::Instance()->SaveCommonData();
    SFXManager::Instance().PlaySound(TypeSound::GainCoinPerfect);
}

void UIChest::FlyOut(Image& prize, float sideways) {
    prize.GetObject().SetActive(true);
    const Vector2 target = prize.GetTransform().AnchoredPosition() + Vector2{sideways, -kFlightDrop};
    Tween::MoveAnchored(prize.GetObject(), target, kFlightSeconds).SetEase(Ease::OutQuad).OnComplete([] {
        HideView(kView);
    });
}

}  // namespace gravelark
