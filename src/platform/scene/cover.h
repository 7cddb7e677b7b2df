// Something that lies over the whole game, such as an ad. Under a cover no time passes and no hook, routine
// or tween runs: a frame only hands touches to the widgets, and draws.
#pragma once

#include <functional>

#include "platform/scene/engine.h"

namespace gravelark {

class Cover {
public:
    // From the next frame on, `onFrame` gets each frame's real seconds in place of the game.
    static void Raise(std::function<void(float seconds)> onFrame) {
        EngineLocal<Cover>().m_onFrame = std::move(onFrame);
    }
    // The game goes on with the next frame.
    static void Lift() { EngineLocal<Cover>().m_onFrame = nullptr; }

private:
    friend class Engine;

    std::function<void(float)> m_onFrame;
};

}  // namespace gravelark
