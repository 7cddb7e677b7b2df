// The older chain's entry screen. It starts the game's services, and any key or tap leads on to the menu.
#pragma once

#include "foundation/kit/screens.h"
#include "platform/render/canvas_group.h"

namespace gravelark {

class InitScreen : public Component {
public:
    static void BuildScene(GameObject& scene);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    kit::Both<CanvasGroup> m_tapImage;
};

}  // namespace gravelark
