/*
 * Builds the button that resets the run and starts it again, and pops it in or takes it away.
 */
#include "run/display/play_button.h"

#include "foundation/kit/kit.h"
#include "platform/tween/tween.h"
#include "run/gameplay.h"

namespace gravelark {
namespace {

// Long enough for a result screen to have arrived over the button.
constexpr float kPopDelaySeconds = 0.6f;
constexpr float kPopSeconds = 0.25f;

void RunAgain() {
    Gameplay& gameplay = *Gameplay::Instance();
    // The reset has to come before the start, or it would undo the new run.
    gameplay.ResetGame();
    gameplay.PlayGame();
}

}  // namespace

PlayButton& PlayButton::Build(GameObject& canvas) {
    GameObject& object = kit::Group(canvas, "RunAgain", kit::Sized(120, 120));
    kit::IconButton(object, "btnRunAgain", kit::Fill(), "play", kit::Tone::Green).OnClick(RunAgain);
    return object.AddComponent<PlayButton>();
}

void PlayButton::Show() {
    GetObject().SetActive(true);
    // Active but without size during the delay; the button reaches full size after 0.85 s.
    GetTransform().SetLocalScale(0);
    Tween::Scale(GetObject(), {1, 1}, kPopSeconds).SetDelay(kPopDelaySeconds).SetEase(Ease::OutBack);
}

void PlayButton::Hide() {
    // Drops a pop that is still waiting or running, so it can't carry over into the next Show.
    Tween::CancelAll(GetObject());
    GetObject().SetActive(false);
}

}  // namespace gravelark
