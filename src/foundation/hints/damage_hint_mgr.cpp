/*
 * Shows short-lived hints from a pool. AddDamageInfo takes a hint whose object is inactive, or has
 * one built, and SetInfo prepares it for its new kind. The hint's own Update then moves it and
 * deactivates its object when the time is up, which frees it for the next call. Hints are not
 * taken out of the pool, so it grows to the largest number needed at once.
 */
#include "foundation/hints/damage_hint_mgr.h"

#include "foundation/kit/widgets.h"
#include "foundation/singleton.h"
#include "foundation/sprite_resource_manager.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"

namespace gravelark {
namespace {

constexpr float kHintSeconds = 0.6f;
// The height gained over a whole lifetime at scale 1.
constexpr float kRise = 40;
constexpr float kBonusPopSeconds = 0.2f;
constexpr float kSmallFont = 32;
constexpr float kLargeFont = 54;
constexpr float kBonusFont = 80;
constexpr float kHumanDiameter = 80;
// Over every figure and its bubbles.
constexpr int kHintOrder = 50;

}  // namespace

DamageInfo& DamageInfo::Build(GameObject& parent) {
    using namespace kit;
    GameObject& object = Group(parent, "DamageInfo", Sized(0, 0));
    DamageInfo& hint = object.AddComponent<DamageInfo>();
    // Starts without a sprite; SetInfo supplies one when the Human type first needs it.
    hint.m_damageBG = Icon(object, "Background", Sized(kHumanDiameter, kHumanDiameter), Sprite{});
    hint.m_damageText = Label(object, "Text", Sized(600, 120), "", Outlined(kSmallFont));
    return hint;
}

void DamageInfo::SetInfo(std::string_view damage, DamageType damageType, float pos_x, float pos_y,
                         float lifeTime, int /*dir*/) {
    m_damageType = damageType;
    m_pos = {pos_x, pos_y};
    m_lifeTime = 1;
    // The lifetime is normalised: 0.6 seconds give a factor of 1.67, which takes m_lifeTime from 1
    // to 0 in that time. It must not be 0.
    m_timeFactor = 1 / lifeTime;
    m_damageBG->GetObject().SetActive(damageType == DamageType::Human);
    // A reused hint may still carry the scale of an earlier Bonus, so this has to come before the
    // switch.
    GetTransform().SetLocalScale(1);
    m_damageText->SetFontSize(kSmallFont);
    m_damageText->SetText(damage);

    switch (damageType) {
        case DamageType::Normal: StyleText(kSmallFont, kit::kCyan); break;
        case DamageType::Crit: StyleText(kLargeFont, kit::kRed); break;
        case DamageType::Buff: StyleText(kLargeFont, kit::kGreen); break;
        case DamageType::Gold: StyleText(kSmallFont, kit::kGold); break;
        case DamageType::Human:
            m_damageText->SetText("");
            m_damageBG->SetSprite(SpriteResourceManager::GetSprite("circle"));
            m_damageBG->SetColor(kit::kRed);
            break;
        case DamageType::Bonus:
            StyleText(kBonusFont, kit::kGold);
            // Begins at nothing, so that the tween has a size to grow from.
            GetTransform().SetLocalScale(0);
            Tween::Scale(GetObject(), {1, 1}, kBonusPopSeconds).PingPong(1);
            break;
    }
}

void DamageInfo::StyleText(float size, Color color) {
    m_damageText->SetFontSize(size);
    m_damageText->SetColor(color);
}

void DamageInfo::Update() {
    m_lifeTime -= Time::Delta() * m_timeFactor;
    if (m_lifeTime <= 0) {
        GetObject().SetActive(false);
        return;
    }
    // With half the life left, a hint at scale 1 stands 0.5 * 40 = 20 above its start. Bonus hints
    // stay in place, as their motion is the scaling.
    const float rise =
        m_damageType == DamageType::Bonus ? 0 : (1 - m_lifeTime) * kRise * GetTransform().LocalScale().y;
    // Computed from the fixed start instead of added to the last position, so the path does not
    // depend on the frame rate.
    GetTransform().SetAnchoredPosition(m_pos + Vector2{0, rise});
}

DamageHintMgr& DamageHintMgr::Build(GameObject& parent) {
    GameObject& layer = kit::Group(parent, "DamageHintMgr");
    layer.GetTransform().SetSortingOrder(kHintOrder);
    return layer.AddComponent<DamageHintMgr>();
}

DamageHintMgr* DamageHintMgr::Instance() {
    return SceneInstance<DamageHintMgr>();
}

void DamageHintMgr::AddDamageInfo(std::string_view damage, float pos_x, float pos_y,
                                  DamageInfo::DamageType damageType) {
    DamageInfo& hint = FreeHint();
    hint.GetObject().SetActive(true);
    // SetInfo only stores the position; without this line a reused hint would stay where it last
    // was until its next Update.
    hint.GetTransform().SetAnchoredPosition({pos_x, pos_y});
    hint.SetInfo(damage, damageType, pos_x, pos_y, kHintSeconds, 0);
    // A reused hint would otherwise keep its old place among its siblings.
    hint.GetObject().SetAsLastSibling();
}

void DamageHintMgr::ClearAll() {
    // The hints stay in the pool, and being inactive they are at once free again.
    for (const DamageInfo* hint : m_damageInfos) hint->GetObject().SetActive(false);
}

// Searches from the front, so the earliest built hints are reused first, and builds another only
// when all are active.
DamageInfo& DamageHintMgr::FreeHint() {
    for (DamageInfo* hint : m_damageInfos) {
        if (!hint->GetObject().ActiveSelf()) return *hint;
    }
    return *m_damageInfos.emplace_back(DamageInfo::Build(GetObject()));
}

}  // namespace gravelark
