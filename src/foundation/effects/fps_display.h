// Shows the smoothed frame time at the top of the screen.
#pragma once

#include "platform/render/text.h"

namespace gravelark {

class FPSDisplay : public Component {
public:
    Handle<Text> fpsText;  // optional; gets the same text

private:
    void Update() override;
    void OnGUI() override;

    float m_deltaTime = 0;
};

}  // namespace gravelark
