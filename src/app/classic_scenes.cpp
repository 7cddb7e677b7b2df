#include "app/classic_scenes.h"

#include "app/game_scene.h"
#include "app/online_run_services.h"
#include "app/run_screens.h"
#include "foundation/popups/ui_popup.h"
#include "frontend/classic/classic_templates.h"
#include "frontend/classic/init_screen.h"
#include "frontend/classic/main_menu.h"
#include "frontend/classic/one_more_change.h"
#include "frontend/classic/scene_loader.h"
#include "frontend/meta/meta_screens.h"
#include "frontend/meta/rating.h"
#include "frontend/results/pause_view.h"
#include "frontend/shop/ui_user_money_watcher.h"
#include "frontend/widgets/ui_token_reward.h"
#include "platform/device/device.h"
#include "platform/scene/resources.h"
#include "run/display/run_views.h"
#include "run/gameplay.h"
#include "services/server/online_player_profile.h"

namespace gravelark {
namespace {

// Takes the place of the view "MainMenu" in a scene that has no menu: it starts the run, and whatever would
// return to that view returns to the menu's scene, with the run's result still held.
class MenuDoor : public Component {
public:
    explicit MenuDoor(View& view) : m_view(view) {}

private:
    // After the run controller's first frame.
    void LateUpdate() override {
        if (!std::exchange(m_hasStartedRun, true)) Gameplay::Instance()->CheckBuffAndEnterGame();
        if (m_view->IsVisible()) Main::Instance().LoadScene(Main::kMenuScene);
    }

    Handle<View> m_view;
    bool m_hasStartedRun = false;
};

void BuildClassicRunScene(GameObject& root) {
    const GameScene scene = BuildGameScene(root);
    GameObject& canvas = scene.interfaceCanvas;
    RunHooks& hooks = scene.gameplay.hooks();
    hooks.services = &root.AddComponent<OnlineRunServices>();
    BackBtnManager& backKey = AddBackKey(root, hooks);
    root.AddComponent<MenuDoor>(kit::AddView(canvas, views::kMainMenu));

    BuildConsumables(canvas, hooks);
    BuildPauseView(canvas);
    OneMoreChange::Build(canvas);
    // Playing again from here would replace the result before its brains were banked.
    const UIResult& result = AddResult(canvas, scene.gameplay, backKey, UIResult::Exits::HomeOnly);
    result.Slots().Fill(ScreenSlot::Money, [](const kit::Page& page) { AddMoneyLabels(page); });
    UITokenReward::Build(canvas);
    RateUIManager::Build(canvas);
    UIPopup::Build(canvas);
}

}  // namespace

Program ClassicProgram() {
    OnlinePlayerProfile::DeclareKeys();
    const auto registerContent = [](Resources& content) {
        RegisterGameTemplates();
        RegisterClassicTemplates();
        content.AddScene(Main::kEntryScene, InitScreen::BuildScene);
        content.AddScene(Main::kMenuScene, MainMenu::BuildScene);
        content.AddScene(Main::kRunScene, BuildClassicRunScene);
    };
    return {std::string(Device::kProductName), registerContent, Main::kEntryScene};
}

}  // namespace gravelark
