// Moves the world left under a horde that stays near map x 0. No camera moves: the offset of the objects'
// holder settles the view, slides it when the horde is stuck, and shakes it.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/handle.h"

namespace gravelark {

class BaseObject;
struct Run;

class WorldScroll {
public:
    // Seconds for which a horde may be blocked before the view slides.
    static constexpr float STUCK_DELAY_TIME = 2;

    explicit WorldScroll(Run& run) : m_run(run) {}

    void Restart();
    // Takes the active objects anew from the pool.
    void Refresh();
    void StepObjects(float dt);

    // Scrolls by what the leader has advanced in this step; true when the horde counts as stuck.
    bool Follow(float chopX, float dt, float maxChop);
    void QuerryAndChop(float chopX);
    void StepView(float dt);
    void CountStuckTime(bool stuck, float dt);
    // Forgets that the horde was stuck, and brings the view back to rest.
    void Recover();
    void DoShake(float duration) { m_shakeDuration = std::max(m_shakeDuration, duration); }

    const std::vector<Handle<BaseObject>>& activeObjects() const { return m_activeObjects; }
    float mapWeight() const { return static_cast<float>(m_mapWeight); }
    // The same distance, exact enough for the road to be laid by however long the run is.
    double distance() const { return m_mapWeight; }
    float stuckWeight() const { return m_stuckWeight; }

private:
    bool UpdateStuckWeight(float chopX, float dt, float maxChop);
    void PlaceHolder();

    Run& m_run;
    std::vector<Handle<BaseObject>> m_activeObjects;
    double m_mapWeight = 0;
    float m_stuckFactor = 0;  // seconds
    float m_stuckWeight = 0;  // map units by which the view has slid
    int m_centerX = 0;        // pixels
    float m_shakeY = 0;       // pixels
    float m_shakeDuration = 0;
};

}  // namespace gravelark
