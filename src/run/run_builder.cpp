#include "run/run_builder.h"

#include "foundation/hints/damage_hint_mgr.h"
#include "foundation/kit/kit.h"
#include "run/display/horde_bubbles.h"
#include "run/display/play_button.h"
#include "run/display/run_display.h"
#include "run/display/transform_view.h"
#include "run/display/tutorial_hints.h"
#include "run/gameplay.h"
#include "run/objects/object_templates.h"
#include "run/objects/ufo_object.h"
#include "run/run_scene.h"
#include "run/scenery/scenery_templates.h"
#include "run/scenery/theme_data.h"

namespace gravelark {
namespace {

// Together these put the play field's origin in the middle of a landscape screen, and 90 pixels left of the
// middle of a portrait one, where every bit of road ahead counts.
constexpr float kStageAnchorX = 0.625f;
constexpr float kStageOffsetX = -210;

GameObject& AddOverlay(GameObject& canvas) {
    GameObject& overlay = kit::Group(canvas, "panelOverlay");
    overlay.GetTransform().SetSortingOrder(sorting::kOverlays);
    auto& image = overlay.AddComponent<Image>();
    image.SetColor(kit::kInk);
    image.SetTouchTarget(false);
    return overlay;
}

}  // namespace

void RegisterRunTemplates() {
    RegisterSceneryTemplates();
    RegisterObjectTemplates();
    RegisterBubbleTemplates();
}

Gameplay& BuildRun(GameObject& gameCanvas, GameObject& interfaceCanvas) {
    RunScene scene;
    scene.mainCanvas = gameCanvas.GetTransform();
    GameObject& stage = gameCanvas.AddChild("Stage");
    stage.GetTransform().SetAnchor({kStageAnchorX, kGroundAnchor}).SetAnchoredPosition({kStageOffsetX, 0});
    GameObject& holder = stage.AddChild("ObjectHolder");
    scene.objectHolder = holder.GetTransform();
    BuildScenery(gameCanvas, scene);
    scene.ufoObject = BuildUfo(holder);
    DamageHintMgr::Build(holder);

    scene.playButton = PlayButton::Build(interfaceCanvas);
    // The banner of a new form goes under the display, whose alert names the form.
    scene.transformView = TransformView::Build(interfaceCanvas);
    scene.display = RunDisplay::Build(interfaceCanvas);
    scene.tutorialHints = TutorialHints::Build(scene.display->GetObject());
    scene.panelOverlay = AddOverlay(interfaceCanvas);

    return *gameCanvas
                .AddChild("Gameplay",
                          [scene](GameObject& object) { object.AddComponent<Gameplay>().scene() = scene; })
                .GetComponent<Gameplay>();
}

}  // namespace gravelark
