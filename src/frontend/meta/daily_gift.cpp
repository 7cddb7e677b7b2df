/*
 * Runs a ladder of six video gifts whose state in the profile is a day and the index of the next
 * step to claim. Lower steps have been received, higher ones are locked, and an index equal to the
 * length means the ladder is finished. A claim goes from the video to the reward popup, whose
 * callback moves the index on and redraws both pages. When the stored day differs from the clock,
 * the next ShowUI puts the index back to 0.
 */
#include "frontend/meta/daily_gift.h"

#include <fmt/core.h>

#include "data/profile/local_player_profile.h"
#include "data/statistics/local_statistics_tracker.h"
#include "foundation/kit/kit.h"
#include "foundation/number_format.h"
#include "frontend/meta/prizes.h"
#include "frontend/widgets/back_btn_manager.h"
#include "frontend/widgets/ui_token_reward.h"
#include "frontend/widgets/video_offers.h"
#include "platform/device/wall_clock.h"
#include "run/display/run_views.h"

namespace gravelark {

using namespace kit;

namespace {

constexpr float kSecondsBeforeGift = 0.5f;

std::vector<DailyGiftObj> GiftLadder() {
    using enum TypeFortuneReward;
    return {{"gift_0", 50, Gold},  {"gift_1", 100, Gold}, {"gift_2", 2, Gem},
            {"gift_3", 200, Gold}, {"gift_4", 400, Gold}, {"gift_5", 6, Gem}};
}

// In portrait the steps are rows, and in landscape a staircase of cards. Returns the claim control.
Button& BuildStep(const Page& page, Parent body, int index, DailyGiftObj& gift) {
    const auto step = static_cast<float>(index);
    // Step 2 starts at 46 + 216 = 262 in portrait, where rows of 102 leave gaps of 6. In landscape
    // it stands 284 across and 44 up.
    GameObject& card =
        Group(body, gift.name,
              page.Pick(TopBand(46 + 108 * step, 102), BottomLeft(142 * step, 22 * step, 134, 250)));
    const Place control = page.Pick(Right(16, 1, 160, 62), Bottom(0, 16, 118, 56));

    // The three looks fill the same card, so ShowOnly has to pick one of them. The number, icon
    // and amount further down belong to the card itself and stay whichever look is active.
    gift.claimBtn = Panel(card, "claimable", Fill(), Surface::CardGold).GetObject();
    Button& claim = TextButton(*gift.claimBtn, "btn_claim", control, "CLAIM", Tone::Purple, "video");
    gift.nonClaimBtn = Panel(card, "locked", Fill(), Surface::Card).GetObject();
    Icon(Group(*gift.nonClaimBtn, "sign", control), "lock", Fill(4), "lock");
    gift.receivedBtn = Panel(card, "received", Fill(), Surface::CardGreen).GetObject();
    Icon(Group(*gift.receivedBtn, "sign", control), "check", Fill(2), "tick");

    Label(card, "step", page.Pick(Left(14, 2, 36, 40), Top(0, 10, 60, 32)), std::to_string(index + 1),
          Body(26, kBrown));
    Icon(card, "icon", page.Pick(Left(56, 3, 78, 78), Top(0, 42, 88, 88)),
         PrizeIcon(gift.typeGift, gift.giftValue));
    Label(card, "amount", page.Pick(Left(146, 2, 110, 46), Top(0, 132, 116, 42)), FormatN0(gift.giftValue),
          page.Pick(Outlined(36).Left(), Outlined(34)));
    return claim;
}

}  // namespace

void DailyGiftObj::ShowOnly(const GameObject* look) const {
    for (GameObject* each : {claimBtn, nonClaimBtn, receivedBtn}) each->SetActive(each == look);
}

DailyGiftManager& DailyGiftManager::Build(GameObject& canvas) {
    View& view = BackBtnManager::AddPopup(canvas, kView);
    DailyGiftManager& self = view.GetObject().AddComponent<DailyGiftManager>();
    BuildPages(view, [&self](const Page& page) { self.BuildPage(page); });
    return self;
}

void DailyGiftManager::BuildPage(const Page& page) {
    const DialogParts dialog = Dialog(page, page.Pick(At(0, -14, 500, 790), At(0, -16, 900, 460)),
                                      "DAILY GIFTS", {.ribbon = Tone::Red});
    HidesView(*dialog.close);
    Label(dialog, "hint", page.Pick(TopBand(4, 34), TopLeft(4, 6, 270, 70)),
          "Watch a video to open each gift.", page.Pick(Body(23), Body(23).Left()));
    std::vector<DailyGiftObj>& ladder = page.Field(lstDailyGift_Protrail, lstDailyGift_Landscape);
    // The list must be filled before the steps are built: BuildStep stores its panels in these
    // very elements, and assigning the ladder later would wipe them.
    ladder = GiftLadder();
    for (int index = 0; index < std::ssize(ladder); ++index) {
        // No step number is passed. ClaimGift reads the step from the profile, which is the one
        // step that CheckGiftAvailable gives the claim look.
        BuildStep(page, dialog, index, ladder[index]).OnClick([this] { ClaimGift(); });
    }
}

void DailyGiftManager::BuildDoor(const Page& page) {
    Button& door = TileButton(page, "btn_daily_gift", Fill(), "gift", "GIFTS");
    door.OnClick([this] { ShowUI(false); });
    Sway(*door.GetObject().FindChild("Icon"), 6);
    btnDailyGift.Set(page, door.GetObject());
}

void DailyGiftManager::Start() {
    StartRoutine(WaitShowGift());
}

void DailyGiftManager::Update() {
    // Brings a hidden door back when the day changes during play. The index is not touched here;
    // ShowUI resets it when the ladder is opened.
    if (!m_isButtonShown && IsChangeDay()) ShowButton(true);
}

Routine DailyGiftManager::WaitShowGift() {
    co_await WaitSeconds(kSecondsBeforeGift);
    // The index alone is not enough: a ladder finished yesterday still stands at 6, but today its
    // door has to stay.
    if (GameData().IndexDailyGift() >= Length() && !IsChangeDay()) ShowButton(false);
    const int launches = LocalStatisticsTracker::Instance()->trackingData().playerData.numberOfPlayTime;
    // A quick player has left the menu already, and may be running.
    if (launches > 1 && IsViewVisible(views::kMainMenu)) ShowUI(true);
}

void DailyGiftManager::ShowUI(bool isStart) {
    // This reset comes before the test below, so on a new day the test sees 0 and opens a ladder
    // that was finished the day before.
    if (IsChangeDay()) {
        GameData().SetIndexDailyGift(0);
        SetDay(CurDay());
    }
    const bool isShown = !isStart || GameData().IndexDailyGift() < Length();
    isShown ? ShowView(kView) : HideView(kView);
    CheckGiftAvailable();
}

void DailyGiftManager::CheckGiftAvailable() {
    const int next = GameData().IndexDailyGift();
    for (int step = 0; step < Length(); ++step) {
        for (const DailyGiftObj* gift : {&lstDailyGift_Protrail[step], &lstDailyGift_Landscape[step]}) {
            // At index 2, steps 0 and 1 are received, 2 can be claimed and 3 to 5 are locked. At
            // index 6 the whole ladder is received.
            step == next  ? gift->ClaimActive()
            : step > next ? gift->NonClaimActive()
                          : gift->ReceivedActive();
        }
    }
}

void DailyGiftManager::ClaimGift() {
    const int step = GameData().IndexDailyGift();
    // A finished ladder has index 6, which names no step, so no video is started.
    if (!HasIndex(lstDailyGift_Landscape, step)) return;
    WatchVideo(*this, [this, step] {
        UITokenReward& popup = *UITokenReward::Instance();
        popup.InitReward(lstDailyGift_Landscape[step]);
        // The index moves on when the popup calls back, not when the video ends.
        popup.callback = [this] { HandleGetGift(); };
        ShowView(UITokenReward::kView);
    });
}

void DailyGiftManager::HandleGetGift() {
    GameData().SetIndexDailyGift(GameData().IndexDailyGift() + 1);
    CheckGiftAvailable();
}

void DailyGiftManager::CloseDailyGift() {
    // The index still names the gift just paid, so the last of six steps is 5 here, not 6.
    if (GameData().IndexDailyGift() < Length() - 1) return;
    ShowButton(false);
    HideView(kView);
}

void DailyGiftManager::ShowButton(bool shown) {
    m_isButtonShown = shown;
    btnDailyGift.Each(&GameObject::SetActive, shown);
}

bool DailyGiftManager::IsChangeDay() {
    // Tests for a different day, not a later one, so setting the clock back can also count as a
    // change.
    return GameData().CurDay() != CurDay();
}

int DailyGiftManager::CurDay() {
    return LocalNow().Day();
}

void DailyGiftManager::SetDay(int day) {
    GameData().SetCurDay(day);
}

}  // namespace gravelark
