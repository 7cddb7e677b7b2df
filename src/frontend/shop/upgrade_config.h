// Which upgrades must be bought before which.
#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace gravelark {

// An upgrade's position in the catalogue, plus one. The forms come in the order of BonusType.
// clang-format off
enum class TypeConditionIndex {
    None,
    Monster_1, Monster_2, Monster_3, Monster_4,  // the plain horde
    Tornado_1, Tornado_2, Tornado_3, Tornado_4,  // Wave
    Ninja_1, Ninja_2, Ninja_3, Ninja_4,
    Dragon_1, Dragon_2, Dragon_3, Dragon_4,  // Giant
    Ghost_1, Ghost_2, Ghost_3, Ghost_4,  // Dragon
    KingKong_1, KingKong_2, KingKong_3, KingKong_4,  // Quarterback
    Balloon_1, Balloon_2, Balloon_3, Balloon_4,
    UFO_1, UFO_2, UFO_3, UFO_4,
    Midas_1, Midas_2, Midas_3, Midas_4,  // Gold
    Mecha_1, Mecha_2, Mecha_3, Mecha_4,
    Rider_1, Rider_2, Rider_3, Rider_4,
};
// clang-format on

constexpr int UpgradePosition(TypeConditionIndex upgrade) {
    return static_cast<int>(upgrade) - 1;
}

constexpr TypeConditionIndex UpgradeAt(int position) {
    return static_cast<TypeConditionIndex>(position + 1);
}

struct ConditionUpgrade {
    std::string nameUpgrade;  // the catalogue item's id
    TypeConditionIndex currentType = TypeConditionIndex::None;
    std::vector<TypeConditionIndex> conditions;
};

class UpgradeConfig : public Component {
public:
    // As many as the information panel can show.
    static constexpr int kMostConditions = 3;

    // Null in a scene that has none.
    static UpgradeConfig* instance();

    const ConditionUpgrade* FindUpgrade(TypeConditionIndex t) const;
    Sprite FindSpriteOfCondition(TypeConditionIndex t) const;

private:
    void Awake() override;

    std::vector<ConditionUpgrade> conditionUpgrades;
    std::vector<Sprite> conditionSprite;
};

}  // namespace gravelark
