/*
 * Describes the game's debug variant as a start scene and a callback that registers the templates
 * and scenes. The main scene is built as usual and then extended, so the layer has a canvas to sit
 * on and hooks to be entered in.
 */
#include "app/debug_scenes.h"

#include "app/main_scene.h"
#include "app/test_benches.h"
#include "foundation/effects/fps_display.h"
#include "frontend/classic/classic_templates.h"
#include "frontend/startup/ui_loading.h"
#include "platform/scene/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "run/debug/debug_layer.h"
#include "run/gameplay.h"
#include "services/server/online_player_profile.h"

namespace gravelark {
namespace {

void BuildDebugGameScene(GameObject& root) {
    Log::SetEnabled(true);  // the loading screen has switched it off
    const GameScene scene = BuildMainScene(root);
    DebugLayer& layer = DebugLayer::Build(scene.interfaceCanvas);
    // The layer only raises the request; the scene change is made here.
    layer.benchesWanted.Add([] { Scenes::Load(TestBenches::kScene); });
    scene.gameplay.hooks().debugLayer = &layer;
    root.AddComponent<FPSDisplay>();
}

}  // namespace

Program DebugProgram() {
    OnlinePlayerProfile::DeclareKeys();
    const auto registerContent = [](Resources& content) {
        RegisterGameTemplates();
        RegisterClassicTemplates();
        content.AddScene(UILoading::kScene, UILoading::BuildScene);
        // Registered under the game scene's own name, so whatever loads kGameScene gets the debug
        // build with no change of its own.
        content.AddScene(UILoading::kGameScene, BuildDebugGameScene);
        content.AddScene(TestBenches::kScene, TestBenches::BuildScene);
    };
    return {"Gravelark debug", registerContent, UILoading::kScene};
}

}  // namespace gravelark
