// The boot scene: the title for a second, then the loading screen.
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

}  // namespace gravelark
