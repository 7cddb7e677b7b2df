/*
 * Shows the title scenery for a second and then loads the loading scene, started by the
 * component's own Awake.
 */
#include "frontend/startup/camera_control.h"

#include "frontend/startup/title_art.h"
#include "frontend/startup/ui_loading.h"
#include "platform/scene/camera.h"
#include "platform/scene/scenes.h"

namespace gravelark {

void CameraControl::BuildScene(GameObject& scene) {
    kit::BuildPages(kit::InterfaceCanvas(scene), AddTitleScenery);
    scene.AddComponent<CameraControl>();
}

Routine CameraControl::LoadLoadingScene() {
    co_await WaitSeconds(1);
    Scenes::LoadAsync(UILoading::kScene);
}

void CameraControl::Resize() {
    // Scales with the height, so a pixel keeps its size in the world: 960 gives 4.8 and 1280 gives
    // 6.4.
    Camera::Main().SetOrthographicSize(Screen::Size().y * originSize / originHeight);
}

void AspectRatioCamera::Start() {
    constexpr float kPortraitAspect = 9.f / 16;
    Camera::Main().SetAspect(kPortraitAspect);
}

// The one camera outlives the scene.
void AspectRatioCamera::OnDestroy() {
    Camera::Main().ResetAspect();
}

}  // namespace gravelark
