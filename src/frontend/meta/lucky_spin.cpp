/*
 * Builds the wheel of fortune with its help page and runs a spin from the video to the prize. The
 * prize is drawn by weight before the wheel moves, and the tween then turns both pages' wheels to
 * the angle that belongs to it. One index ties together the prize list, the weights, the segments
 * and the help cards, so their order has to agree. While canBackBtn is false, neither the close
 * nor the help control does anything.
 */
#include "frontend/meta/lucky_spin.h"

#include <fmt/core.h>

#include <cmath>
#include <numeric>

#include "data/profile/local_player_profile.h"
#include "data/statistics/local_statistics_tracker.h"
#include "foundation/kit/kit.h"
#include "foundation/sound/music_manager.h"
#include "foundation/sound/sfx_manager.h"
#include "frontend/meta/prizes.h"
#include "frontend/meta/ui_chest.h"
#include "frontend/shop/shortage_offers.h"
#include "frontend/widgets/back_btn_manager.h"
#include "frontend/widgets/ui_token_reward.h"
#include "frontend/widgets/video_offers.h"
#include "platform/tween/tween.h"
#include "run/display/run_views.h"

namespace gravelark {

using namespace kit;

namespace {

// This index must be the chest's place in WheelPrizes: ShowPrize and the help page recognise the
// chest by it, not by its type.
constexpr int kChestPrize = 0;
constexpr float kFullTurn = 360;
constexpr float kSegmentDegrees = kFullTurn / LuckySpin::totalPrize;
// At this angle the wheel has the middle of its first segment under the pointer.
constexpr float kFirstPrizeDegrees = 18.75f;
constexpr float kWholeTurns = 9;
constexpr float kSpinSeconds = 3.5f;

// The rarest first, as the weights go.
std::vector<FortuneReward> WheelPrizes() {
    using enum TypeFortuneReward;
    // The list needs totalPrize entries, since the page builders read that many, and each entry
    // takes the weight at the same index in RatioPrizeList.
    return {{"Chest", 1, FortuneChest}, {"Gems", 10, Gem}, {"Gold", 500, Gold}, {"Gems", 3, Gem},
            {"Gold", 200, Gold},        {"Gems", 1, Gem},  {"Gold", 100, Gold}, {"Gold", 50, Gold}};
}

bool CanLeave() {
    return BackBtnManager::Instance()->canBackBtn;
}

}  // namespace

void FortuneContent::Awake() {
    costText.Each(&Text::SetText, "WATCH ADS");
    // The labels must have been built by the time this runs, because the landscape list sets the
    // length of the loop. Both lists are read by the same index, so they have to match.
    for (std::size_t i = 0; i < itemsFortune_Landscape.size(); ++i) {
        // The chest keeps the word "CHEST" that BuildWheel gave its label, where an amount would
        // read "X1".
        if (fortuneRewards[i].typeFortune == TypeFortuneReward::FortuneChest) continue;
        const std::string text = fmt::format("X{}", fortuneRewards[i].reward);
        itemsFortune_Landscape[i]->SetText(text);
        itemsFortune_Portrail[i]->SetText(text);
    }
}

LuckySpin& LuckySpin::Build(GameObject& canvas) {
    View& view = BackBtnManager::AddPopup(canvas, kView);
    LuckySpin& self = view.GetObject().AddComponent<LuckySpin>();
    self.fortuneContent = view.GetObject().AddComponent<FortuneContent>();
    // The prizes go in before the pages are built, because BuildWheel and BuildHelpPage read them
    // for icons and amounts.
    self.fortuneContent->fortuneRewards = WheelPrizes();
    BuildPages(view, [&self](const Page& page) { self.BuildPage(page); });
    BuildPages(BackBtnManager::AddPopup(canvas, kHelpView),
               [&self](const Page& page) { self.BuildHelpPage(page); });
    return self;
}

void LuckySpin::BuildPage(const Page& page) {
    Backdrop(page);
    BuildWheel(page, page.Pick(At(0, 10, 500, 500), At(-200, -8, 490, 490)));
    Ribbon(page, "Title", page.Pick(At(0, 346, 440, 88), At(262, 122, 390, 88)), "WHEEL OF FORTUNE",
           Tone::Purple);
    Label(page, "hint", page.Pick(At(0, -288, 460, 70), At(262, 20, 360, 76)),
          "One video, one spin.\nEvery spin wins!", Outlined(26, kCream).Wrapped());

    GameObject& holder = Group(page, "spin", page.Pick(At(0, -378, 340, 88), At(262, -90, 330, 88)));
    Button& spin = TextButton(holder, "btn_spin", Fill(), "SPIN", Tone::Purple, "video");
    m_spinButton.Set(page, spin.OnClick([this] { Spin(); }));
    m_idlePulse.Set(page, Pulse(holder, 0.03f));
    fortuneContent->costText.Set(page, LabelOf(spin));

    IconButton(page, "btn_close", TopRight(14, 14, 66, 66), "close", Tone::Red).OnClick([this] {
        PlaySoundBG();
    });
    IconButton(page, "btn_help", page.Pick(TopLeft(14, 14, 66, 66), TopRight(92, 14, 66, 66)), "help",
               Tone::Orange)
        .OnClick([this] { ShowHelp(); });
}

void LuckySpin::BuildWheel(const Page& page, const Place& place) {
    GameObject& wheel = Group(page, "wheel", place);
    Enters(wheel, ViewMotion::Pop);
    Sunburst(wheel, "light", Fill(-150), kPurple);

    Transform& circle = Group(wheel, "circle", Fill(28)).GetTransform().SetLocalRotation(kFirstPrizeDegrees);
    m_circle.Set(page, circle);
    Image& face = Icon(circle, "face", Fill(), "sprites/ui/wheel/face");
    // Turns the face back by the angle the circle starts with, so at rest the face is upright and
    // segment 0 is at the top.
    face.GetTransform().SetLocalRotation(-kFirstPrizeDegrees);
    for (int index = 0; index < totalPrize; ++index) {
        const FortuneReward& prize = fortuneContent->fortuneRewards[index];
        GameObject& segment = Group(face, fmt::format("prize_{}", index));
        // Segment i is turned by -45 * i, so turning the circle forward by 45 * i brings it back
        // to the top, under the pointer. HandleSpin relies on this.
        segment.GetTransform().SetLocalRotation(-kSegmentDegrees * static_cast<float>(index));
        Icon(segment, "icon", Top(0, 30, 70, 70), PrizeIcon(prize.typeFortune, prize.reward));
        page.Field(fortuneContent->itemsFortune_Portrail, fortuneContent->itemsFortune_Landscape)
            .emplace_back(Label(segment, "label", Top(0, 100, 80, 32), "CHEST", Outlined(27)));
    }
    Icon(wheel, "rim", Fill(), "sprites/ui/wheel/rim");
    Icon(Icon(wheel, "hub", Sized(108, 108), "sprites/ui/wheel/hub"), "mascot", Fill(21), "zombie");
    Icon(wheel, "pointer", Top(0, -22, 68, 82), "sprites/ui/wheel/pointer");
}

void LuckySpin::BuildHelpPage(const Page& page) const {
    const DialogParts dialog =
        Dialog(page, page.Pick(At(0, -14, 480, 620), At(0, -16, 840, 430)), "HOW IT WORKS");
    HidesView(*dialog.close);
    Label(dialog, "rules", TopBand(4, page.Pick(130.f, 100.f)),
          "Watch a video to spin, and win the prize under the pointer. A chest holds an item for your next "
          "run. These are the chances:",
          Body(23));

    const int columns = page.Pick(2, 4);
    const auto total = static_cast<float>(std::accumulate(RatioPrizeList.begin(), RatioPrizeList.end(), 0));
    for (int index = 0; index < totalPrize; ++index) {
        const FortuneReward& prize = fortuneContent->fortuneRewards[index];
        // Whole-number division and remainder give the row and column. Index 5 is column 1 of row
        // 2 in portrait, at (216, 336), and column 1 of row 1 in landscape, at (198, 224).
        const Vector2 cell{index % columns, index / columns};
        const Place place = page.Pick(TopLeft(216 * cell.x, 144 + 96 * cell.y, 208, 90),
                                      TopLeft(198 * cell.x, 116 + 108 * cell.y, 190, 100));
        Image& card = Panel(dialog, fmt::format("chance_{}", index), place, Surface::Card);
        Icon(card, "icon", Left(14, 2, 62, 62), PrizeIcon(prize.typeFortune, prize.reward));
        Label(card, "prize", Right(10, 17, 100, 32),
              index == kChestPrize ? "CHEST" : fmt::format("X{}", prize.reward), Outlined(27));
        // The weights add up to 410, so they are not percentages themselves: the chest's 5 shows
        // as 1% and the last prize's 100 as 24%.
        const float percent = 100 * static_cast<float>(RatioPrizeList[index]) / total;
        Label(card, "chance", Right(10, -15, 100, 28), fmt::format("{:.0f}%", percent), Body(22));
    }
}

void LuckySpin::Spin() {
    // The flag is set in HandleSpin, after the video, and cleared in ShowPrize, so no second video
    // starts while the wheel turns.
    if (!spinning) WatchVideo(*this, [this] { HandleSpin(); });
}

void LuckySpin::HandleSpin() {
    BackBtnManager::Instance()->canBackBtn = false;
    SFXManager::Instance().PlaySound(TypeSound::Spin_Button);
    LocalPlayerProfile::Instance()->SaveCommonData();
    SetSpinning(true);

    const int prize = DrawByWeight(RatioPrizeList);
    // Drops the whole turns of an earlier spin. Starting from 3393.75, the next spin would have
    // hardly any way to go; from 153.75 it has its full run again. Both pages turn together, so
    // either one can give the angle.
    const float from = std::fmod(m_circle.Landscape()->LocalRotation(), kFullTurn);
    // Prize 3 gives 18.75 + 135 + 3240 = 3393.75, which is nine turns past the resting angle of
    // segment 3. Between two prizes the wheel makes more than eight turns and fewer than ten,
    // always forward.
    const float to =
        kFirstPrizeDegrees + kSegmentDegrees * static_cast<float>(prize) + kWholeTurns * kFullTurn;
    Tween::Value(GetObject(), from, to, kSpinSeconds,
                 [this](float degrees) { m_circle.Each(&Transform::SetLocalRotation, degrees); })
        .SetEase(Ease::OutCirc)
        .OnComplete([this, prize] { ShowPrize(prize); });

    // Counted as the spin begins, without waiting for the tween to end.
    LocalStatisticsTracker::TriggerAction(COLLECT_ACTION::LUCKY_SPIN_WHEEL);
    LocalStatisticsTracker::TriggerAction(COLLECT_ACTION::LUCKY_RECIEVE_REWARD, prize);
}

void LuckySpin::SetSpinning(bool isSpinning) {
    spinning = isSpinning;
    // The control is locked and its pulse stopped for as long as the wheel turns.
    m_spinButton.Each(&Button::SetInteractable, !spinning);
    m_idlePulse.Each(&Component::SetEnabled, !spinning);
}

void LuckySpin::ShowPrize(int prize) {
    SetSpinning(false);
    // The chest has a view of its own; the other prizes are handed to the token popup before it is
    // shown.
    if (prize == kChestPrize) return ShowView(UIChest::kView);
    UITokenReward::Instance()->InitReward(fortuneContent->fortuneRewards[prize]);
    ShowView(UITokenReward::kView);
}

void LuckySpin::PlaySoundBG() {
    // Leaves the wheel open and the music as it is when going back is blocked.
    if (!CanLeave()) return;
    HideView(UITrigger_Token::kView);
    ShowView(views::kShop);
    HideView(kView);
    MusicManager::Instance().RunSoundBG();
}

void LuckySpin::ShowHelp() {
    if (CanLeave()) ShowView(kHelpView);
}

}  // namespace gravelark
