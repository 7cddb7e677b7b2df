/*
 * Shows the outcome of a run and books it in the player's profile. Build lays out pages for both
 * orientations over one component, and its paired fields let InitScore write a figure to both at
 * once. Each showing runs InitScore, which books gold, best score and analytics, and then
 * ShowRateUI, which acts on the flag that InitScore leaves behind. The ways out are raised as
 * events for the owner to handle, and hiding the view changes the music.
 */
#include "frontend/results/ui_result.h"

#include "data/profile/local_player_profile.h"
#include "foundation/kit/flourish.h"
#include "foundation/number_format.h"
#include "foundation/sound/music_manager.h"
#include "frontend/meta/rating.h"
#include "frontend/shop/boost_control.h"
#include "frontend/widgets/back_btn_manager.h"
#include "frontend/widgets/video_offers.h"
#include "platform/render/canvas_group.h"
#include "run/display/run_views.h"
#include "services/analytics/tracking_manager.h"
#include "services/leaderboard/google_leaderboard.h"

namespace gravelark {
namespace {

using namespace kit;

// The name goes to the figure's label, not to the card. The label starts empty and is returned so
// that the caller can keep it for InitScore to fill.
Text& AddFigureCard(Parent parent, std::string_view name, const Place& place, std::string_view icon,
                    std::string_view caption) {
    Image& card = Panel(parent, "Card", place, Surface::Well);
    Icon(card, "Icon", Left(12, 0, 52, 52), icon);
    Label(card, "Caption", At(28, 20, 130, 22), caption, Body(18, kBrown));
    return Label(card, name, At(28, -10, 130, 40), "", Outlined(34));
}

}  // namespace

UIResult& UIResult::Build(GameObject& canvas, Exits exits) {
    View& view = AddView(canvas, views::kResult);
    auto& result = view.GetObject().AddComponent<UIResult>();
    // First, so that the rating prompt lies above it on the stack.
    BackBtnManager::Follow(view);
    // InitScore has to come first, because it settles canShowRate for this showing.
    view.onShowStart.Add([&result] {
        result.InitScore();
        result.ShowRateUI();
    });
    view.onHideStart.Add([&result] { result.PlaySoundBG(); });
    BuildPages(view, [&](const Page& page) { result.BuildPage(page, exits); });
    return result;
}

void UIResult::BuildPage(const Page& page, Exits exits) {
    const DialogParts dialog = Dialog(page, page.Pick(At(0, -22, 490, 590), At(0, -42, 560, 424)), "RUN OVER",
                                      {.closeButton = false});
    BuildScore(page, Group(dialog, "Score", page.Pick(TopBand(4, 206), TopLeft(0, 4, 260, 232))));
    txtGoldCollect.Set(
        page, AddFigureCard(dialog, "txtGoldCollect",
                            page.Pick(TopLeft(0, 222, 211, 84), TopRight(0, 4, 232, 76)), "gold", "GOLD"));
    txtBestScore.Set(page, AddFigureCard(dialog, "txtBestScore",
                                         page.Pick(TopRight(0, 222, 211, 84), TopRight(0, 86, 232, 76)),
                                         "trophy", "BEST"));
    TextButton(dialog, "btnAds", page.Pick(Top(0, 322, 280, 66), TopRight(0, 170, 232, 66)),
               fmt::format("+{} GOLD", kVideoGold), Tone::Purple, "video")
        .OnClick([this] { ShowAdsAndGetCoin(kVideoGold); });

    ReserveSlots(page);

    const float height = page.Pick(86.f, 78.f);
    // This branch returns early, so a HomeOnly page has no button that raises onPlayAgain.
    if (exits == Exits::HomeOnly) {
        TextButton(dialog, "btnHome", Bottom(0, 0, 340, height), "CONTINUE").OnClick([this] { onHome(); });
        return;
    }
    const float homeWidth = page.Pick(110.f, 140.f);
    TextButton(dialog, "btnHome", BottomLeft(0, 0, homeWidth, height), "", Tone::Orange, "home")
        .OnClick([this] { onHome(); });
    TextButton(dialog, "btnPlayAgain", BottomRight(0, 0, page.Pick(312.f, 352.f), height), "PLAY AGAIN")
        .OnClick([this] { onPlayAgain(); });
}

void UIResult::BuildScore(const Page& page, GameObject& area) {
    Panel(area, "Plate", Fill(), Surface::CardNight);
    GameObject& inside = Group(area, "Inside", Fill(5));
    // The sunburst is 290 across and the landscape plate 260 by 232, so the mask cuts the burst at
    // the plate's inner edge. The brain and the badge hang on the area itself and are not cut.
    inside.AddComponent<RectMask>();
    Sunburst(inside, "Light", At(0, 40, 290, 290), kPurple);
    Pulse(Icon(area, "Brain", At(0, 42, 100, 100), "brain"));
    txtScore.Set(page, Label(area, "txtScore", At(0, -36, 230, 70), "", Outlined(68)));
    Label(area, "Caption", At(0, -82, 200, 22), "BRAINS", Body(19, kLilac));

    GameObject& badge =
        Group(area, "icon_b_score", page.Pick(TopRight(14, 16, 116, 116), TopLeft(-14, -14, 98, 98)));
    Icon(badge, "Seal", Fill(), "sprites/title/seal");
    Label(badge, "Label", Fill(12), "NEW\nBEST!", Outlined(page.Pick(25.f, 21.f)));
    Sway(badge, 8);
    icon_b_score.Set(page, badge);
}

// This sets places aside under the slot names, and the owner reaches them through Slots. The three
// doors take 3 * 104 + 2 * 18 = 348 of the 400 along the row or column.
void UIResult::ReserveSlots(const Page& page) {
    m_slots.Reserve(page, ScreenSlot::Money, page, TopLeft(16, 18, 340, 50));
    GameObject& doors = page.portrait ? Row(page, "Doors", At(0, -392, 400, 104), {18})
                                      : Column(page, "Doors", At(366, -42, 104, 400), {18});
    Enters(doors, page.Pick(ViewMotion::FromBottom, ViewMotion::FromRight));
    for (const ScreenSlot door : {ScreenSlot::Shop, ScreenSlot::Missions, ScreenSlot::Quests}) {
        m_slots.Reserve(page, door, doors, Sized(104, 104));
    }
}

void UIResult::InitScore() {
    const GameReultData& run = LocalPlayerProfile::Instance()->gameResultData();
    const int score = run.BrainCollected;
    txtScore.Each(&Text::SetText, std::to_string(score));
    txtGoldCollect.Each(&Text::SetText, FormatN0(run.GoldCollected));

    // The flag is cleared at each showing, as otherwise a prompt allowed by an earlier new best
    // would come back after a poorer run.
    canShowRate = false;
    // The comparison must precede RecordBest, which overwrites the old best. It is strict, so
    // equalling the best earns no badge.
    const bool isNewBest = score > GameData().LastHighestBrain();
    icon_b_score.Each(&GameObject::SetActive, isNewBest);
    if (isNewBest) RecordBest(score);
    Log::Info("Score: {} gold {} High score: {}", score, run.GoldCollected, GameData().LastHighestBrain());

    // The gold is added on each call, so calling InitScore again for the same run would pay it
    // again.
    GameData().AddGold(run.GoldCollected);
    // This reads the best after RecordBest may have raised it. With an old best of 40 and a score
    // of 55, the card says 55.
    txtBestScore.Each(&Text::SetText, std::to_string(GameData().LastHighestBrain()));
    TrackingManager::Instance()->sendTrackingProgression(ProgressionStatus::Complete, "Round", score);
    TrackingManager::Instance()->sendTracking("Complete Round", score);
}

void UIResult::RecordBest(int score) {
    UserData& profile = GameData();
    // The old best is tested before it is replaced, so a player's first best, over 0, brings no
    // prompt. The counter rises at each new best, even one that another condition rules out.
    // Starting from 2, a first best raises it to 3, the second finds it odd, and the third finds 4
    // and may prompt.
    canShowRate = profile.HasDoneTutorial() && profile.LastHighestBrain() != 0 && !profile.IsRate() &&
                  countShow % 2 == 0;
    ++countShow;
    profile.SetLastHighestBrain(score);
    GoogleLeaderboard::Instance()->UpdateScore(GoogleLeaderboard::LeaderboardId(), score);
}

void UIResult::ShowRateUI() {
    if (!canShowRate) return;
    ShowView(RateUIManager::kView);
    // The boost status is a view of its own, so it has to be hidden separately when the prompt
    // opens.
    HideView(BoostControl::kStatusView);
}

void UIResult::PlaySoundBG() {
    MusicManager::Instance().RunSoundBG();
}

void UIResult::ShowAdsAndGetCoin(int coin) {
    OfferGoldForVideo(coin);
}

}  // namespace gravelark
