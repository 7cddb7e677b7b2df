// One active quest, as it is saved in the profile.
#pragma once

#include "data/game_enums.h"

namespace gravelark {

struct QuestDetail {
    int id = 0;
    int level = 0;
    int process = 0;
    int maxProcess = 1;  // the target
    int nb02 = -1;       // the second number, which some actions compare with
    int bg = -1;         // the zone that the quest is tied to, -1 for any
    QuestTypeValue setTypeValue = QuestTypeValue::ONE;

    bool IsDone() const { return process >= maxProcess; }
    int GetExpWhenDone() const;
    // Completes this quest and the one in active slot `i`.
    void DoneQuest(int i);

    bool operator==(const QuestDetail&) const = default;
};

}  // namespace gravelark
