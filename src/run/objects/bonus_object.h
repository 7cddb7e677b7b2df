// The pickup that turns the horde into a bonus form.
#pragma once

#include "data/game_enums.h"
#include "run/world/base_object.h"

namespace gravelark {

class Collider;

class BonusObject : public BaseObject {
public:
    void SetDropBonus(BonusType bonusType) { m_randomBonus = bonusType; }

    void OnGameStep(float dtTime) override;
    void OnReuse() override { m_randomBonus = BonusType::Random; }

protected:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    BonusType m_randomBonus = BonusType::Random;
};

}  // namespace gravelark
