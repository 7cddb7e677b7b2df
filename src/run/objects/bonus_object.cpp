/*
 * Turns a player's touch into a sound, a quest signal, statistics and the bonus itself, and
 * deactivates the pickup, as leaving the screen does too. OnReuse() puts the bonus back to Random,
 * so SetDropBonus() must come after it to have an effect.
 */
#include "run/objects/bonus_object.h"

#include "data/quests/quest_mgr.h"
#include "data/statistics/local_statistics_tracker.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/skeleton/skeleton_animation.h"
#include "run/gameplay.h"
#include "run/objects/object_helpers.h"
#include "run/world/world_layers.h"

namespace gravelark {

void BonusObject::Awake() {
    skeletonAnimation()->SetEnabled(false);
}

void BonusObject::OnGameStep(float dtTime) {
    BaseObject::OnGameStep(dtTime);
    if (HasLeftScreen(*this)) GetObject().SetActive(false);
}

void BonusObject::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Tag() != tags::kPlayer) return;
    PlaySound(TypeSound::GainBonus);
    GetObject().SetActive(false);
    QuestMgr::SignalAction("collect_bonus");
    Gameplay::Instance()->StatisticBonus();
    Gameplay::Instance()->OnGainBonus(m_randomBonus);
    LocalStatisticsTracker::TriggerAction(COLLECT_ACTION::INGAME_COLLECT_BONUS, m_randomBonus);
}

}  // namespace gravelark
