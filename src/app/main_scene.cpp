/*
 * Assembles the game as a program of three scenes, each registered by name with the function that
 * builds it. The main scene starts as the bare run scene and then gains the services, the back
 * key, the menu, the pause and result views, the popups and the shops. These reach the run through
 * its hooks, and the shops find their places through the slots of the menu and the result.
 */
#include "app/main_scene.h"

#include "app/online_run_services.h"
#include "app/run_screens.h"
#include "foundation/popups/ui_popup.h"
#include "foundation/popups/ui_popup_toast.h"
#include "frontend/front_end.h"
#include "frontend/menu/menu_view.h"
#include "frontend/meta/meta_screens.h"
#include "frontend/results/pause_view.h"
#include "frontend/results/ui_second_chance.h"
#include "frontend/shop/shops.h"
#include "frontend/startup/camera_control.h"
#include "frontend/startup/ui_loading.h"
#include "frontend/widgets/ui_setting.h"
#include "frontend/widgets/ui_token_reward.h"
#include "platform/device/device.h"
#include "platform/scene/resources.h"
#include "run/gameplay.h"
#include "services/leaderboard/leaderboard_view.h"
#include "services/server/online_player_profile.h"

namespace gravelark {
namespace {

constexpr char kBootScene[] = "Boot";

void AddMenuPopups(GameObject& canvas, RunHooks& hooks) {
    UISetting::Build(canvas).statusPanelShown.Add([&hooks](bool shown) { hooks.statusPanelShown(shown); });
    // The rows are requested when the leaderboard is opened, not while the scene is being built.
    auto& board = UILeaderBoardScrollViewAdapter::Build(canvas);
    hooks.leaderboardOpened.Add(board, [&board](int rows) { board.GetLeaderBoardFromServer(rows); });
    UITokenReward::Build(canvas);
    UIPopup::Build(canvas);
    BuildLoadingPopup(canvas);
}

// The shops and what else surrounds the runs. Each builds its own views and fills its slots.
void AddFeatures(const FrontEnd& front) {
    BuildMeta(front);
    BuildShops(front);
}

}  // namespace

GameScene BuildMainScene(GameObject& root) {
    const GameScene scene = BuildGameScene(root);
    GameObject& canvas = scene.interfaceCanvas;
    Gameplay& gameplay = scene.gameplay;
    gameplay.hooks().services = &root.AddComponent<OnlineRunServices>();
    // Made ahead of the result view, whose buttons close views through it.
    BackBtnManager& backKey = AddBackKey(root, gameplay.hooks());

    const MenuView& menu = MenuView::Build(canvas, gameplay);
    BuildPauseView(canvas);
    UISecondChance::Build(canvas);
    const UIResult& result = AddResult(canvas, gameplay, backKey, UIResult::Exits::HomeOrPlayAgain);
    AddMenuPopups(canvas, gameplay.hooks());
    // Comes after the menu and the result, because it needs the slots of both.
    AddFeatures({canvas, gameplay, menu.Slots(), result.Slots()});
    return scene;
}

Program GameProgram() {
    // Runs while the program is still being described, so the keys are declared before any scene
    // is built.
    OnlinePlayerProfile::DeclareKeys();
    const auto registerContent = [](Resources& content) {
        RegisterGameTemplates();
        content.AddScene(kBootScene, CameraControl::BuildScene);
        content.AddScene(UILoading::kScene, UILoading::BuildScene);
        content.AddScene(UILoading::kGameScene, BuildMainScene);
    };
    return {std::string(Device::kProductName), registerContent, kBootScene};
}

}  // namespace gravelark
