/*
 * Builds the popup over a paused run: a dialog with two animated decorations and two buttons that
 * hand the choice to Gameplay. It keeps no state of its own.
 */
#include "frontend/results/pause_view.h"

#include "foundation/kit/kit.h"
#include "run/display/run_views.h"
#include "run/gameplay.h"

namespace gravelark {

// The handlers look Gameplay up when pressed, not while building. It must exist by then, as they
// use it untested.
void BuildPauseView(GameObject& canvas) {
    using namespace kit;
    View& view = AddView(canvas, views::kPause, ViewLayer::Popup);
    const DialogParts dialog = Dialog(view, At(0, -14, 430, 420), "PAUSED", {.closeButton = false});
    Sway(Icon(dialog, "Zombie", Top(6, 10, 144, 130), "sprites/title/sleeper"), 7, 3);
    Bob(Label(dialog, "Snore", Top(-112, 30, 90, 44), "z Z z", Outlined(30, kSky)), 5, 3);
    // Resuming plays the click itself.
    TextButton(dialog, "btnResume", Bottom(0, 84, 330, 88), "RESUME", Tone::Green, "play")
        .SetSound({})
        .OnClick([] { Gameplay::Instance()->ResumeFromIGM(); });
    TextButton(dialog, "btnLeave", Bottom(0, 0, 270, 70), "END RUN", Tone::Red).OnClick([] {
        Gameplay::Instance()->BackFromIGM();
    });
}

}  // namespace gravelark
