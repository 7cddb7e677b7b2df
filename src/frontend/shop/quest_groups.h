// Which groups of quests the player has finished, and the hats that they unlock. Each finished group has a
// preference key of its own, "questGroupDone_<id>", beside the two saved records.
#pragma once

#include <optional>

namespace gravelark {

struct CatalogueItem;

// The group that the active quests were dealt from; none when there are no quests.
std::optional<int> ActiveQuestGroup();
bool IsQuestGroupFinished(int group);
// The hat that a group unlocks, or null.
const CatalogueItem* HatOfQuestGroup(int group);

// Records the active group if all its quests are done, and hands over the hats of all finished groups.
void SettleQuestGroups();

}  // namespace gravelark
