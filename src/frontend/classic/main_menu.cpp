/*
 * Builds the menu scene and runs it frame by frame. The buttons open screens that are made on
 * first use and then kept in handles, so later openings reuse them. Update handles the back key
 * and then moves the sequence after a run along: first the quests, then the brain collection, with
 * the menu's buttons locked until the banking is done. Other screens reach the menu through
 * Instance to buy things or to have a popup opened.
 */
#include "frontend/classic/main_menu.h"

#include "data/profile/local_player_profile.h"
#include "foundation/kit/flourish.h"
#include "foundation/popups/ui_helper.h"
#include "foundation/sound/music_manager.h"
#include "foundation/sound/sound_builder.h"
#include "frontend/classic/brain_collection.h"
#include "frontend/classic/egg_popups.h"
#include "frontend/classic/fusion_egg_popup.h"
#include "frontend/classic/market_lists.h"
#include "frontend/classic/market_screen.h"
#include "frontend/classic/scene_loader.h"
#include "frontend/classic/scratch_card.h"
#include "frontend/shop/mission_screen.h"
#include "frontend/shop/ui_user_money_watcher.h"
#include "frontend/startup/title_art.h"
#include "frontend/widgets/common_popup.h"
#include "platform/render/canvas_group.h"
#include "platform/scene/input.h"
#include "platform/skeleton/skeleton_animation.h"

namespace gravelark {
namespace {

using namespace kit;

void AddLoiterers(const Page& page) {
    constexpr float kSpacing = 70;
    // Five figures 70 apart, starting at -140, stand at -140, -70, 0, 70 and 140, evenly about the
    // centre.
    float x = -2 * kSpacing;
    for (const char* idle : {"Idle_3", "Idle_8", "Idle_1", "Idle_10", "Idle_5"}) {
        GameObject& zombie = Group(page, "Zombie", Bottom(x, kGraveyardGround - 3, 0, 0));
        zombie.AddComponent<SkeletonAnimation>("rigs/zombie").SetAnimation(idle, true);
        x += kSpacing;
    }
}

}  // namespace

void MainMenu::BuildScene(GameObject& scene) {
    LocalPlayerProfile::Instance();
    BuildSoundManagers();
    MusicManager::Instance().RunSoundBG();

    GameObject& canvas = InterfaceCanvas(scene);
    // The canvas group sits on this object, beside the content layer and not above it. Locking the
    // menu's buttons therefore leaves the screens opened over them usable.
    GameObject& root = Group(canvas, "Menu");
    auto& menu = root.AddComponent<MainMenu>();
    menu.m_buttonGroup = root.AddComponent<CanvasGroup>();
    BuildPages(root, [&](const Page& page) { menu.BuildPage(page); });
    menu.m_contentLayer = Group(canvas, "Content").GetTransform();
}

void MainMenu::BuildPage(const Page& page) {
    constexpr float kTile = 100;
    AddTitleScenery(page);
    AddLoiterers(page);
    AddMoneyLabels(Group(page, "Money", TopLeft(16, 18, 340, 50)));

    // Three tiles of 100 with two gaps of 16 take 332, the whole width of the wide layout's row. A
    // fourth door or a larger tile needs a wider row.
    GameObject& doors =
        Row(page, "Doors", page.Pick(Bottom(0, 14, 340, kTile), BottomLeft(16, 14, 332, kTile)), {16});
    TileButton(doors, "btn_market", Sized(kTile, kTile), "shop", "MARKET", Tone::Orange).OnClick([this] {
        OnMarketButtonClicked();
    });
    TileButton(doors, "btn_quests", Sized(kTile, kTile), "quests", "QUESTS", Tone::Blue).OnClick([this] {
        OnMissionButtonClicked();
    });
    TileButton(doors, "btn_trophies", Sized(kTile, kTile), "trophy", "TROPHIES", Tone::Grey).OnClick([this] {
        OnTrophyButtonClicked();
    });

    GameObject& play = Group(
        page, "Play", page.Pick(Anchored({0.5f, 0.41f}, 0, 0, 332, 100), BottomRight(22, 14, 300, 100)));
    Pulse(play, 0.025f, 1.3f);
    TextButton(play, "btn_play", Fill(), "PLAY", Tone::Green, "play").OnClick([this] {
        OnPlayButtonClicked();
    });
}

MainMenu* MainMenu::Instance() {
    return SceneInstance<MainMenu>();
}

void MainMenu::Start() {
    Log::Info("KALDO - MainMenu Start");
}

void MainMenu::Update() {
    if (Input::KeyUp(Key::Back)) OnBackKey();
    FollowRunResult();
}

// Takes at most one step a call. It opens the quests, waits until their screen is inactive, opens
// the brain collection, and waits for wasDoneGain.
void MainMenu::FollowRunResult() {
    GameReultData& result = LocalPlayerProfile::Instance()->gameResultData();
    if (!result.HaveData) return;
    if (m_showResultStep == ResultStep::NotStarted) {
        // Keeps the player from starting a run or opening another door in the middle of the
        // sequence.
        m_buttonGroup->SetInteractable(false);
        m_showResultStep = ResultStep::Quests;
        OnMissionButtonClicked();
    } else if (m_showResultStep == ResultStep::Quests) {
        // The handle is filled by now, since the step before this one opened the quest screen.
        if (m_cachedMissionScreen->GetObject().ActiveSelf()) return;
        m_showResultStep = ResultStep::Brains;
        OnShowBrainCollection();
    } else if (m_cachedBrainCollection->wasDoneGain()) {
        // The result is kept until the banking is done, and only then are the buttons freed.
        result.Reset();
        m_buttonGroup->SetInteractable(true);
    }
}

// One press closes one thing, the first found open: the notice, then the quest views, then the
// screens in the order listed. A new screen has to be listed where it lies in front, or back would
// close something behind it. With nothing open, the press does nothing.
void MainMenu::OnBackKey() {
    if (m_notice) return m_notice->Destroy();
    if (IsViewVisible(MissionScreen::kCompleteView)) return HideView(MissionScreen::kCompleteView);
    if (IsViewVisible(MissionScreen::kView)) return m_cachedMissionScreen->Hide();
    const std::initializer_list<ClassicScreen*> frontToBack{
        m_cachedBreakEggPopup.Get(), m_cachedBuyEggPopup.Get(),     m_cachedFusionEggPopup.Get(),
        m_cachedScratchCard.Get(),   m_cachedBrainCollection.Get(), m_cachedMarketScreen.Get()};
    for (ClassicScreen* screen : frontToBack) {
        // A handle is empty until its screen is first opened. An open screen decides for itself
        // what back does, and may stay open.
        if (screen && screen->IsOpen()) return screen->OnBackKey();
    }
}

// Made on first use, beside the menu unless a parent is given.
template <class Screen>
Screen& MainMenu::Cached(Handle<Screen>& cache, Transform* parent) {
    // The parent counts only on the call that makes the screen; later calls leave it where it is.
    if (!cache) cache = UIHelper::New<Screen>(parent ? parent : GetTransform().Parent());
    return *cache;
}

void MainMenu::OnPlayButtonClicked() {
    Main::Instance().LoadScene(Main::kRunScene);
}

void MainMenu::OnMarketButtonClicked() {
    Cached(m_cachedMarketScreen).Show();
}

// The quest screen's skip is the market's, at the market's price.
void MainMenu::OnMissionButtonClicked() {
    // The handler is set once, when the screen is made. It holds a handle to the menu, so if the
    // menu is gone nothing is bought and skip does not run.
    if (!m_cachedMissionScreen) {
        Cached(m_cachedMissionScreen).SetSkipSale([menu = Handle(*this)](int slot, Action skip) {
            if (menu && menu->OnBuySkipMission(MarketObjectPanel::CreatSkipMissionInfo(slot))) skip();
        });
    }
    m_cachedMissionScreen->Show();
}

void MainMenu::OnShowBrainCollection() {
    Cached(m_cachedBrainCollection, m_contentLayer).Show();
}

void MainMenu::OnShowScratchCard(Action hideCB) {
    Cached(m_cachedScratchCard).Init(std::move(hideCB));
}

void MainMenu::OnShowBuyEggPopup() {
    Cached(m_cachedBuyEggPopup).Show();
}

void MainMenu::OnShowBreakEggPopup(int eggIdx) {
    Cached(m_cachedBreakEggPopup).Show(eggIdx);
    // The eggs and any gems have changed by the time this is called, so an open market has to show
    // the new amounts.
    RefreshMarket();
}

void MainMenu::OnShowFusionEggPopup() {
    Cached(m_cachedFusionEggPopup).Show();
}

void MainMenu::ShowNotice(std::string_view message) {
    CommonPopup* popup = UIHelper::New<CommonPopup>(GetTransform().Parent());
    popup->ShowOkPopup("", message, {});
    m_notice = popup->GetObject();
}

void MainMenu::RefreshMarket() {
    if (m_cachedMarketScreen && m_cachedMarketScreen->IsOpen()) m_cachedMarketScreen->RefreshInfo();
}

}  // namespace gravelark
