// The zombie on which the shop's hats are tried. A tap brings on another zombie.
#pragma once

#include <string>

#include "foundation/kit/widgets.h"

namespace gravelark {

class SkeletonAnimation;

class UIZombieHatAvatar : public Component {
public:
    static UIZombieHatAvatar& Build(kit::Parent stage);

    void ChangeAnimation();

    int ZombieId() const { return m_zoombieID; }
    // Empty for none.
    const std::string& WearingHatId() const { return m_wearingHatId; }
    void SetWearingHatId(std::string hatId);

private:
    void Start() override { Pose(); }
    void Pose();
    void ShowHat();

    Handle<SkeletonAnimation> zombieGraphic;
    int m_zoombieID = 1;
    std::string m_wearingHatId;
};

}  // namespace gravelark
