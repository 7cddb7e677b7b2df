/*
 * Works out a finished quest's experience and completes quests outright.
 */
#include "data/quests/quest_detail.h"

#include "data/profile/local_player_profile.h"

namespace gravelark {

int QuestDetail::GetExpWhenDone() const {
    constexpr std::int64_t kExpPerLevel = 5;
    // Level 3 gives 5 * 3 + 5 = 20. The 64-bit constant keeps a large level from overflowing
    // before Saturate.
    return IsDone() ? Saturate(kExpPerLevel * level + kExpPerLevel) : 0;
}

void QuestDetail::DoneQuest(int i) {
    process = maxProcess;
    // This object may be a copy, so the saved slot is completed too.
    if (auto* slot = ElementAt(GameData().activeQuests(), i); slot && *slot)
        (*slot)->process = (*slot)->maxProcess;
    LocalPlayerProfile::Instance()->SaveIngameData();
}

}  // namespace gravelark
