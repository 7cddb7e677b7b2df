// One daily mission: a row of the quest table, with today's target and progress.
#pragma once

#include <string>

#include "data/game_enums.h"

namespace gravelark {

// A LIMIT mission is offered only while there is something left to buy. The other kinds are only stored.
enum class TypeMission { NONE, MULTI, LIMIT, ONE };

struct Mission {
    static constexpr int kPaysGold = 0;
    static constexpr int kPaysGems = 1;

    int Id = 0;  // an idQuest
    int Nb01Min = 0;
    int Nb01Max = 0;  // the target stays below it
    gravelark::QuestTypeValue QuestTypeValue = gravelark::QuestTypeValue::ONE;
    int progress = 0;
    int maxProgress = 0;
    std::string FormatText{};  // "%nb01" stands for the target
    int slot = 0;
    int reward = 0;
    TypeMission typeMission = TypeMission::NONE;
    int bonus = 0;  // the BonusType that must be unlocked, 0 for none
    int typeReward = kPaysGold;

    bool IsDone() const { return progress >= maxProgress; }
};

}  // namespace gravelark
