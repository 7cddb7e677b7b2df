// Short texts that float up over the play field.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace gravelark {

class Image;
class Text;

// One hint. It is free while its object is inactive.
class DamageInfo : public Component {
public:
    enum class DamageType { Normal, Crit, Buff, Gold, Human, Bonus };

    static DamageInfo& Build(GameObject& parent);

    void SetInfo(std::string_view damage, DamageType damageType, float pos_x, float pos_y, float lifeTime,
                 int dir);

protected:
    void Update() override;

private:
    void StyleText(float size, Color color);

    Handle<Image> m_damageBG;
    Handle<Text> m_damageText;
    DamageType m_damageType = DamageType::Normal;
    Vector2 m_pos{};
    float m_lifeTime = 0;  // from 1 down to 0
    float m_timeFactor = 1;
};

class DamageHintMgr : public Component {
public:
    // Fills its parent, and places hints from the middle of it.
    static DamageHintMgr& Build(GameObject& parent);
    // The scene's manager, or null.
    static DamageHintMgr* Instance();

    void AddDamageInfo(std::string_view damage, float pos_x, float pos_y, DamageInfo::DamageType damageType);
    void ClearAll();

private:
    DamageInfo& FreeHint();

    std::vector<Handle<DamageInfo>> m_damageInfos;
};

}  // namespace gravelark
