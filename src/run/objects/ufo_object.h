// The flying saucer of a revival. It flies on until the ground below is wide enough, drops units there, and
// switches itself off after its last drop.
#pragma once

#include "run/world/base_object.h"

namespace gravelark {

class UFOObject : public BaseObject {
public:
    // Despite its name, `bInvisible` shows the saucer when true.
    void Setup(int zomPerSpawn, int spawnCount, bool bInvisible);

    void PlayAnim(std::string_view animName, bool bLoop, AnimCallback onComplete = {}) override;
    void OnGameStep(float dtTime) override;

    SkeletonAnimation& skeletonGraphic() { return *skeletonAnimation(); }

private:
    void Move(float dtTime);
    bool IsOverWideGround() const;
    void Drop();

    int m_zomPerSpawn = 0;
    int m_spawnCount = 0;
    float m_timeFactor = 0;
};

}  // namespace gravelark
