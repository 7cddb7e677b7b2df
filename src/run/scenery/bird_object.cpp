/*
 * Dresses a companion bird and runs its timer. Setup picks a period from the bird's id and level,
 * OnGameStep counts game time up to it, and only bird 0 then pays gold and shows a hint.
 */
#include "run/scenery/bird_object.h"

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "foundation/hints/damage_hint_mgr.h"
#include "platform/render/text.h"
#include "platform/scene/game_object.h"
#include "platform/skeleton/skeleton_animation.h"
#include "run/gameplay.h"

namespace gravelark {
namespace {

constexpr int kGoldBird = 0;
constexpr int kIdleBird = 8;  // has a period, and does nothing with it
constexpr int kGoldPerPeriod = 2;

int PeriodInSeconds(int bird, int level) {
    // At level 3 this gives 28 - 12 = 16 seconds. A result of zero or less, such as the -1 below,
    // stops OnGameStep from counting at all.
    if (bird == kGoldBird) return 28 - 4 * level;
    return bird == kIdleBird ? 30 - 5 * level : -1;
}

}  // namespace

void BirdObject::Setup(int birdId) {
    GetObject().SetActive(true);
    m_birdId = birdId;
    m_valueText->SetText(ValueAt(DataConfigMrg::Instance()->birdInfos(), birdId).Name);
    m_timer = 0;
    m_timerMax = static_cast<float>(PeriodInSeconds(birdId, GameData().FilterEquipedBirdLevel(birdId)));
    skeletonAnimation()->SetSkin(std::to_string(birdId));
    PlayAnim("Fly", true);
}

void BirdObject::OnGameStep(float dtTime) {
    if (m_timerMax <= 0) return;
    m_timer += dtTime;
    if (m_timer <= m_timerMax) return;
    m_timer = 0;
    if (m_birdId != kGoldBird) return;
    Gameplay::Instance()->GainDiamon(kGoldPerPeriod, -1);
    const Vector2 at = GetTransform().AnchoredPosition();
    // The text is written out by hand, so it has to change together with kGoldPerPeriod.
    DamageHintMgr::Instance()->AddDamageInfo("+2", at.x, at.y, DamageInfo::DamageType::Gold);
}

}  // namespace gravelark
