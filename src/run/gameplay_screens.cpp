// What the screens around a run ask of it.
#include "data/profile/local_player_profile.h"
#include "foundation/kit/views.h"
#include "foundation/popups/ui_popup_toast.h"
#include "foundation/sound/music_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "run/core/run.h"
#include "run/display/run_views.h"
#include "run/gameplay.h"

namespace gravelark {
namespace {

// This count only goes to the leaderboardOpened() hook, which is called before the view is shown.
constexpr int kLeaderboardRows = 10;
constexpr int kAdWatched = 1;
constexpr float kGoldBonusTime = 10;
constexpr float kAdCheckSeconds = 5;

void OpenLeaderboard(Gameplay& gameplay) {
    gameplay.hooks().leaderboardOpened(kLeaderboardRows);
    ShowView(views::kLeaderboard);
    gameplay.hooks().viewOpened(views::kLeaderboard);
}

// The answer arrives through the callback, which holds a Handle instead of the reference because
// the Gameplay may be gone by then. The loading popup is hidden before either outcome, so it
// covers neither the leaderboard nor the error message.
void SignInAndOpenLeaderboard(Gameplay& gameplay) {
    UIPopupToast::Instance()->ShowLoadingPopup(0);
    gameplay.hooks().services->SignIn([handle = Handle(gameplay)](bool signedIn) {
        if (!handle) return;
        UIPopupToast::Instance()->HideLoadingPopup();
        if (signedIn) return OpenLeaderboard(*handle);
        UIPopupToast::Instance()->ShowPopup("Cannot log in Google Service!");
    });
}

}  // namespace

// Goes to the buff view or straight into play. The old marks and hasBuffCard are cleared before
// the slots are read, so nothing carries over from the run before. One stocked slot is enough:
// stocks of 0, 2 and 0 leave hasBuffCard true, because |= keeps what an earlier slot set.
void Gameplay::CheckBuffAndEnterGame() {
    if (m_run->state.open) return;
    m_run->starterItems = {};
    m_run->state.hasBuffCard = false;
    for (int slot = 0; slot < StarterItems::kSlots; ++slot) {
        const bool stocked = GameData().consumeObjects()[slot] > 0;
        m_run->state.hasBuffCard |= stocked;
        hooks().starterItemStocked(slot, stocked);
    }
    HideView(views::kMainMenu);
    if (!HasBuffCard()) return PlayGame();
    hooks().viewOpened(views::kBuff);
    ShowView(views::kBuff);
}

// The index is checked before it is used, and a slot without stock is refused, so the count cannot
// drop below zero here.
void Gameplay::OnUseComsumeObject(int slot) {
    if (!HasIndex(m_run->starterItems.marks, slot) || GameData().consumeObjects()[slot] <= 0) return;
    --GameData().consumeObjects()[slot];
    LocalPlayerProfile::Instance()->SaveCommonData();
    m_run->starterItems.marks[slot] = true;
    hooks().starterItemSpent(slot);
}

void Gameplay::BackFromShop() {
    CreateInitZombie();
    HideView(views::kShopInfo, ViewChange::Instant);
    HideView(views::kShop);
    hooks().statusPanelShown(true);
    // Asked before missionCheckDue() runs, so nothing that hook opens or closes can change which
    // screen the player returns to.
    const bool overResult = IsViewVisible(views::kResult);
    hooks().missionCheckDue();
    if (!overResult) ShowView(views::kMainMenu);
}

void Gameplay::BackFromIGM() {
    MusicManager& music = MusicManager::Instance();
    music.OnSFXBonus();
    music.StopSoundBonus();
    OnPauseGame(false);
    music.RunSoundResult();
    HideView(views::kPause);
    HideView(views::kInGame);
    ShowView(views::kMainMenu);
    ResetGame();
}

// Unlike BackFromIGM(), this does not call ResetGame(), so the paused run carries on.
void Gameplay::ResumeFromIGM() {
    MusicManager::Instance().OnSFXBonus();
    OnPauseGame(false);
    ViewManager::Get().PlaySound(Button::kClickSound);
    HideView(views::kPause);
    ShowView(views::kInGame);
}

void Gameplay::ShowLeaderBoard() {
    if (!hooks().services) return;
    hooks().services->CheckInternet([self = Handle(this)](bool connected) {
        if (!self) return;
        if (!connected) {
            UIPopupToast::Instance()->ShowPopup(
                "There is no internet connection! Please check the connection and try again!");
        } else if (self->hooks().services->IsSignedIn()) {
            OpenLeaderboard(*self);
        } else {
            SignInAndOpenLeaderboard(*self);
        }
    });
}

void Gameplay::ShowBanner() {
    if (hooks().services) hooks().services->ShowBanner();
}

void Gameplay::UpdateEquippedHats() {
    m_run->hats.Reload();
}

// The hook fires after the list has changed, so whoever listens already finds the new hat in it.
void Gameplay::AddHatFromShop(const std::string& hatId) {
    m_run->hats.wearing.push_back(hatId);
    hooks().hatsChanged();
}

void Gameplay::RemoveHatFromShop(const std::string& hatId) {
    m_run->hats.TakeOff(hatId);
    hooks().hatsChanged();
}

void Gameplay::WatchAdsAndGainGoldBonus(GoldBonusStatus status, GameObject& button) {
    OnGainGoldBonus(kAdWatched, status, button);
}

// A result other than kAdWatched changes nothing. Otherwise the button is deactivated as the last
// step, so the same button cannot claim the bonus again until something reactivates it.
void Gameplay::OnGainGoldBonus(int adShowResult, GoldBonusStatus status, GameObject& button) {
    if (adShowResult != kAdWatched) return;
    ++m_run->prevPressGoldButtonIndx;
    GameData().SetGoldBonusTimeLeft(kGoldBonusTime);
    GameData().SetCurrentGoldBonusStatus(status);
    button.SetActive(false);
}

Routine Gameplay::CheckAdsRoutine() {
    co_await WaitSeconds(kAdCheckSeconds);
}

}  // namespace gravelark
