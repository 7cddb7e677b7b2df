// Shows the picture of one bonus form.
#pragma once

#include <array>

#include "data/game_enums.h"
#include "foundation/kit/place.h"
#include "platform/scene/component.h"

namespace gravelark {

class UIBonusEffectPanelController : public Component {
public:
    static UIBonusEffectPanelController& Build(GameObject& parent, const kit::Place& place);

    // A form without a picture leaves the panel empty.
    void SetGainBonus(BonusType bonusType);

private:
    std::array<Handle<GameObject>, kFormCount> m_images;
};

}  // namespace gravelark
