// Turns what happens in the game into progress of the three active quests:
//
//     QuestMgr::SignalAction("flip_vehicle", {VehicleType::BUS, "zombie", zone});
//
// The quests live in the profile, so the operations need no instance. quest_actions.cpp lists the actions.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "data/config/config_records.h"
#include "data/quests/quest_detail.h"
#include "platform/scene/component.h"

namespace gravelark {

// An argument of an action. It only refers to texts and flags, so signalling allocates nothing.
using QuestArg =
    std::variant<int, float, bool, std::string_view, VehicleType, DeathReason, std::span<const bool>>;

// How a reported number must compare with the quest's own.
enum class QuestOperator { AtMost = -2, Less, Equal, Greater, AtLeast };

class QuestMgr : public Component {
public:
    static QuestMgr* Instance();

    // An action whose arguments are missing or of the wrong type is ignored.
    static void SignalAction(std::string_view actionName, std::initializer_list<QuestArg> list = {});

    // Reports to every active quest with this id. A comparing quest takes `nb01` as its progress when that
    // passes the operator; any other quest counts one.
    static void Trigger(int questId, int nb01, QuestOperator nb01Operator);
    // The same, where the reported `nb02` passes against the quest's second number.
    static void Trigger2NB(int questId, int nb02, QuestOperator nb02Operator, int nb01,
                           QuestOperator nb01Operator);
    // The same, where the quest is tied to zone `bgId`.
    static void TriggerAtScene(int questId, int bgId, int nb01, QuestOperator nb01Operator);

    // Draws the numbers of a new quest.
    static QuestDetail GenerateDetailQuest(const QuestInfo& questInfo, int level);
    // The quest's text with its numbers and zone filled in; none when the table does not know the quest.
    static std::optional<std::string> QuestText(const QuestDetail& quest);
};

}  // namespace gravelark
