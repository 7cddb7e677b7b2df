/*
 * Connects a run to the back key and to the result view. The back key is told of opened views and
 * of the end of the game through the run's hooks, and the result's two exits then close the top
 * view through that same back key. AddBackKey therefore has to come before AddResult.
 */
#include "app/run_screens.h"

#include "frontend/widgets/back_btn_manager.h"
#include "run/display/run_views.h"
#include "run/gameplay.h"
#include "run/run_hooks.h"

namespace gravelark {

BackBtnManager& AddBackKey(GameObject& root, RunHooks& hooks) {
    auto& backKey = root.AddComponent<BackBtnManager>();
    hooks.viewOpened.Add(backKey, [&backKey](std::string_view name) { backKey.AddView(name); });
    hooks.endGameChanged.Add(backKey, [&backKey](bool ended) { backKey.isEndGame = ended; });
    return backKey;
}

UIResult& AddResult(GameObject& canvas, Gameplay& gameplay, BackBtnManager& backKey, UIResult::Exits exits) {
    UIResult& result = UIResult::Build(canvas, exits);
    // A run that is left from the pause view arrives with the menu up.
    FindView(views::kResult)->onShowStart.Add([] { HideView(views::kMainMenu, ViewChange::Instant); });
    result.onHome.Add([&backKey] { backKey.CloseTopView(); });
    // Closing the result brings the main menu up, as on the way home, so it is hidden again at
    // once before the next run is entered.
    result.onPlayAgain.Add([&backKey, &gameplay] {
        backKey.CloseTopView();
        HideView(views::kMainMenu, ViewChange::Instant);
        gameplay.CheckBuffAndEnterGame();
    });
    return result;
}

}  // namespace gravelark
