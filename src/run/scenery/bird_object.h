// A companion bird that flies along above the horde. Most birds act through run/core/run_perks.h; the
// first one pays gold by itself.
#pragma once

#include "run/world/base_object.h"

namespace gravelark {

class Text;

class BirdObject : public BaseObject {
public:
    // `birdId` is a row of the bird table.
    void Setup(int birdId);
    void OnGameStep(float dtTime) override;

    // Set by the scene.
    Handle<Text> m_valueText;

private:
    int m_birdId = -1;
    float m_timer = 0;
    float m_timerMax = -1;
};

}  // namespace gravelark
