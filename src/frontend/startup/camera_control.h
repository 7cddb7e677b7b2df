// The components of a scene's camera: the boot scene's, which shows the title for a second and then the
// loading screen, and one that fixes the camera's shape.
#pragma once

#include "platform/scene/component.h"

namespace gravelark {

class CameraControl : public Component {
public:
    // The camera size that fits a screen of that height.
    static constexpr float originSize = 4.8f;
    static constexpr float originHeight = 960;

    static void BuildScene(GameObject& scene);

    Routine LoadLoadingScene();
    void Resize();

private:
    void Awake() override { StartRoutine(LoadLoadingScene()); }
};

// Gives the camera the shape 9:16 while it lives. The game's own scenes follow the window instead.
class AspectRatioCamera : public Component {
private:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace gravelark
