/*
 * Puts up a popup that lets the player continue a finished run or give it up. Showing the view
 * triggers Show, which activates the panel, and from there each button leads to its own handler.
 * Both handlers end the popup through Close, after which the run either goes on or exits.
 */
#include "frontend/classic/one_more_change.h"

#include "foundation/kit/kit.h"
#include "foundation/sound/music_manager.h"
#include "platform/tween/tween.h"
#include "run/display/run_views.h"
#include "run/gameplay.h"
#include "run/run_hooks.h"

namespace gravelark {

OneMoreChange& OneMoreChange::Build(GameObject& canvas) {
    using namespace kit;
    View& view = AddView(canvas, views::kSecondChance, ViewLayer::Popup);
    auto& panel = Group(view, "OneMoreChange").AddComponent<OneMoreChange>();
    view.onShowStart.Add([&panel] { panel.Show(); });

    const DialogParts dialog = Dialog(panel, At(0, -14, 470, 456), "ONE MORE CHANCE",
                                      {.ribbon = Tone::Purple, .closeButton = false});
    Icon(dialog, "Saucer", TopLeft(6, 14, 160, 160), "sprites/title/second_chance/rescue");
    Bob(Icon(dialog, "Zombie", TopLeft(54, 92, 64, 64), "zombie"), 6, 1.2f);
    Label(dialog, "Hint", TopRight(0, 14, 230, 160), "The saucer has one more horde for you.", Body(26));
    TextButton(dialog, "btn_reborn", Bottom(0, 76, 330, 86), "CONTINUE", Tone::Green, "play")
        .OnClick([&panel] { panel.OnRebornButtonClicked(); });
    TextButton(dialog, "btn_exit", Bottom(0, 0, 220, 62), "GIVE UP", Tone::Red).OnClick([&panel] {
        panel.OnExitClicked();
    });
    panel.GetObject().SetActive(false);
    return panel;
}

void OneMoreChange::Show() {
    GetObject().SetActive(true);
    // The run starts its countdown music after showing the view, but nothing counts down here.
    Tween::DelayedCall(GetObject(), 0, [] {
        // Unscaled time lets this call come through even if the game's clock is stopped.
        MusicManager::Instance().StopSound(MusicManager::Instance().timerMusic);
    }).Unscaled();
}

void OneMoreChange::Close() {
    // The panel is switched off along with its view, and Show switches it on again next time.
    HideView(views::kSecondChance, ViewChange::Instant);
    GetObject().SetActive(false);
}

void OneMoreChange::OnRebornButtonClicked() {
    // If the run refuses, the popup stays open and both buttons still work.
    if (!Gameplay::Instance()->OnReborn(-1, true)) return;
    Gameplay::Instance()->hooks().endGameChanged(false);
    Close();
}

void OneMoreChange::OnExitClicked() {
    // The popup goes first, so that it is not left over the result that follows.
    Close();
    MusicManager::Instance().RunSoundResult();
    Gameplay::Instance()->Exit();
}

}  // namespace gravelark
