/*
 * Draws new quests from their table rows, moves the active ones forward and words them for
 * display. Trigger2NB and TriggerAtScene first test a quest's second number or zone, then hand
 * over to Trigger, which alone changes the progress and marks the in-game record for saving.
 */
#include "data/quests/quest_mgr.h"

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "foundation/singleton.h"
#include "foundation/utility/text.h"
#include "platform/scene/random.h"

namespace gravelark {
namespace {

using UtilityHandler::ReplaceAll;

// The reported number stands on the left: AtLeast with 7 reported and 5 owned passes.
bool Passes(int reported, QuestOperator comparison, int own) {
    switch (comparison) {
        case QuestOperator::AtMost: return reported <= own;
        case QuestOperator::Less: return reported < own;
        case QuestOperator::Equal: return reported == own;
        case QuestOperator::Greater: return reported > own;
        case QuestOperator::AtLeast: return reported >= own;
    }
    return false;
}

template <class Visitor>
void ForActiveQuests(int questId, Visitor visit) {
    for (std::optional<QuestDetail>& quest : GameData().activeQuests()) {
        if (quest && quest->id == questId) visit(*quest);
    }
}

// Adds one because Range leaves out its upper end: 3 to 5 becomes Range(3, 6). The sum is made in
// 64 bits so that the largest int does not wrap.
int DrawInclusive(int least, int most) {
    return Random::Range(least, Saturate(most + std::int64_t{1}));
}

}  // namespace

QuestMgr* QuestMgr::Instance() {
    if (!SceneInstance<QuestMgr>())
        InstanceSlot<QuestMgr>() = GameObject::Create("QuestMgr").AddComponent<QuestMgr>();
    return InstanceSlot<QuestMgr>();
}

// A COMPARE quest takes over the reported number once it passes: with target 20 and AtLeast, 25 is
// stored and 12 changes nothing. Other quests gain one per call, whatever the number.
void QuestMgr::Trigger(int questId, int nb01, QuestOperator nb01Operator) {
    ForActiveQuests(questId, [&](QuestDetail& quest) {
        if (quest.setTypeValue != QuestTypeValue::COMPARE) {
            Increase(quest.process);
        } else if (nb01Operator >= QuestOperator::Equal && Passes(nb01, nb01Operator, quest.maxProcess)) {
            quest.process = nb01;
        } else {
            return;
        }
        LocalPlayerProfile::Instance()->SaveIngameData();
    });
}

// Trigger searches by id again instead of taking the quest tested here, so the test singles out
// one quest only while no two slots share an id.
void QuestMgr::Trigger2NB(int questId, int nb02, QuestOperator nb02Operator, int nb01,
                          QuestOperator nb01Operator) {
    ForActiveQuests(questId, [&](const QuestDetail& quest) {
        if (Passes(nb02, nb02Operator, quest.nb02)) Trigger(questId, nb01, nb01Operator);
    });
}

void QuestMgr::TriggerAtScene(int questId, int bgId, int nb01, QuestOperator nb01Operator) {
    ForActiveQuests(questId, [&](const QuestDetail& quest) {
        if (quest.bg == bgId) Trigger(questId, nb01, nb01Operator);
    });
}

QuestDetail QuestMgr::GenerateDetailQuest(const QuestInfo& questInfo, int level) {
    QuestDetail quest;
    quest.id = questInfo.Id;
    quest.level = std::clamp(level, 0, kQuestLevels - 1);
    quest.maxProcess = DrawInclusive(questInfo.Nb01Min, questInfo.Nb01Max);
    quest.nb02 = DrawInclusive(questInfo.Nb02Min, questInfo.Nb02Max);
    // Zone 0 is never drawn, and the excluded upper end keeps the index inside the list: five
    // zones give 1 to 4.
    if (questInfo.RanBg)
        quest.bg = Random::Range(1, static_cast<int>(DataConfigMrg::Instance()->zoneParams().size()));
    quest.setTypeValue = questInfo.QuestTypeValue;
    return quest;
}

// Returns nothing when the table has no row for the quest's id, which comes from the save. Without
// a matching zone, as with bg -1, a "%bg" stays in the text.
std::optional<std::string> QuestMgr::QuestText(const QuestDetail& quest) {
    DataConfigMrg& config = *DataConfigMrg::Instance();
    const QuestInfo* row = config.FindQuestById(quest.id);
    if (!row) return std::nullopt;
    std::string text = row->FormatText;
    ReplaceAll(text, "%nb01", std::to_string(quest.maxProcess));
    ReplaceAll(text, "%nb02", std::to_string(quest.nb02));
    if (const ZoneParam* zone = ElementAt(config.zoneParams(), quest.bg)) ReplaceAll(text, "%bg", zone->Name);
    return text;
}

}  // namespace gravelark
