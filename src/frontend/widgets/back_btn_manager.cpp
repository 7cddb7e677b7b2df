/*
 * Turns a release of the back key into one action, chosen by which view is visible, and plays the
 * close sound if something was done. Outside a run the stack of names decides: names of closed
 * views are dropped, the top view is hidden and the one below it is shown again. Names arrive
 * through a followed view's onShowStart or through AddView. While canBackBtn is clear, adding,
 * removing, dropping and closing all leave the stack as it is.
 */
#include "frontend/widgets/back_btn_manager.h"

#include "foundation/kit/screens.h"
#include "foundation/popups/ui_popup.h"
#include "foundation/popups/ui_popup_toast.h"
#include "foundation/sound/music_manager.h"
#include "foundation/sound/sfx_manager.h"
#include "frontend/meta/lucky_spin.h"
#include "frontend/meta/ui_chest.h"
#include "frontend/shop/shortage_offers.h"
#include "frontend/widgets/ui_token_reward.h"
#include "platform/scene/input.h"
#include "run/display/run_views.h"
#include "run/gameplay.h"

namespace gravelark {

BackBtnManager* BackBtnManager::Instance() {
    return InstanceSlot<BackBtnManager>();
}

void BackBtnManager::Follow(View& view) {
    // The manager is looked up at each showing, so a view may be followed before the manager has
    // woken. Removing the name first keeps it from standing twice: with A and then B on the stack,
    // showing A again leaves B and then A.
    view.onShowStart.Add([&view] {
        BackBtnManager* manager = Instance();
        if (!manager) return;
        manager->RemoveView(view.ViewName());
        manager->AddView(view.ViewName());
    });
}

View& BackBtnManager::AddPopup(GameObject& parent, std::string_view name) {
    View& view = kit::AddView(parent, name, ViewLayer::Popup);
    Follow(view);
    return view;
}

void BackBtnManager::Awake() {
    InstanceSlot<BackBtnManager>() = this;
    // The menu is the floor of the stack. DropClosedViews spares it even when hidden, and
    // HideCurUI stops at the last name, so there is a view to come back to.
    curUIViews = {std::string(views::kMainMenu)};
}

void BackBtnManager::AddView(std::string_view name) {
    if (canBackBtn) curUIViews.emplace_back(name);
}

void BackBtnManager::RemoveView(std::string_view name) {
    const auto found = std::ranges::find(curUIViews, name);
    if (canBackBtn && found != curUIViews.end()) curUIViews.erase(found);
}

void BackBtnManager::Update() {
    if (Input::KeyUp(Key::Back) && HandleBackKey()) SFXManager::Instance().PlaySound(TypeSound::Close_Button);
}

// The order of the tests is the order of priority: a message popup over a run is closed before the
// key can pause or resume that run.
bool BackBtnManager::HandleBackKey() {
    if (IsViewVisible(UIPopup::kViewName)) {
        HideView(UIPopup::kViewName);
    } else if (IsViewVisible(views::kInGame)) {
        return TogglePause();
    } else if (IsViewVisible(UIChest::kView)) {
        UIChest& chest = *UIChest::instance();
        // While the chest is closed the key does nothing and makes no sound.
        if (!chest.isOpen()) return false;
        chest.ClaimBoost(UIChest::kClaimOnce);
        canBackBtn = true;
    } else if (IsViewVisible(UITokenReward::kView)) {
        UITokenReward::Instance()->Claim(1);
    } else {
        // Stale names must go before the count, or a view that closed by its own button would make
        // the size 2 and suppress the question.
        DropClosedViews();
        const bool asksToQuit = IsViewVisible(views::kMainMenu) && curUIViews.size() == 1;
        if (asksToQuit) {
            UIPopupToast::Instance()->ShowConfirmPopup("ARE YOU SURE YOU WANT TO QUIT THE GAME ?",
                                                       [self = Handle(this)] { self->QuitGame(); });
        }
        // A frozen stack closes nothing, and only the result has something to do then.
        if (!canBackBtn && !asksToQuit && !IsViewVisible(views::kResult)) return false;
        CloseTopView();
    }
    return true;
}

bool BackBtnManager::TogglePause() {
    // Tested before isEndGame, so a pause view that is already open can still be left.
    if (IsViewVisible(views::kPause)) {
        Gameplay::Instance()->ResumeFromIGM();
        return true;
    }
    // A run that has ended has no pause view.
    if (isEndGame) return false;
    ShowView(views::kPause);
    Gameplay::Instance()->OnPauseGame(true);
    return true;
}

// With the stack at menu, shop, this hides index 1 and then shows index 0, which is why TopIndex
// is taken anew after the removal. When the stack is frozen the helpers return early, and just the
// reset of a visible result takes place.
void BackBtnManager::CloseTopView() {
    DropClosedViews();
    if (IsViewVisible(views::kResult)) Gameplay::Instance()->ResetGame();
    HideCurUI(TopIndex());
    DropClosedViews();
    ShowPreUI(TopIndex());
}

// Left on the stack, such a name would swallow a press or bring back a view that is done with.
void BackBtnManager::DropClosedViews() {
    if (!canBackBtn) return;
    std::erase_if(curUIViews,
                  [](const std::string& name) { return name != views::kMainMenu && !IsViewVisible(name); });
}

void BackBtnManager::HideCurUI(int indexInLst) {
    // This also covers the empty stack, where TopIndex gives -1.
    if (!canBackBtn || curUIViews.size() <= 1) return;
    // A copy, since the erase destroys the string that is still needed below.
    const std::string name = curUIViews.at(indexInLst);
    curUIViews.erase(curUIViews.begin() + indexInLst);
    if (name == LuckySpin::kView) MusicManager::Instance().RunSoundBG();
    // Like its own back button, so that the horde wears what was bought.
    if (name == views::kShop) Gameplay::Instance()->BackFromShop();
    HideView(name);
}

void BackBtnManager::ShowPreUI(int indexInLst) {
    if (!canBackBtn) return;
    // Over a run nothing is shown again, because the run's own view is still there.
    if (!IsViewVisible(views::kInGame) && !curUIViews.empty()) ShowView(curUIViews.at(indexInLst));
    if (IsViewVisible(UITrigger_Token::kView)) {
        HideView(UITrigger_Token::kView);
        RemoveView(UITrigger_Token::kView);
    }
}

void BackBtnManager::QuitGame() {
    Engine::Current().RequestQuit();
}

}  // namespace gravelark
