#include "frontend/shop/quest_groups.h"

#include <set>

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "data/statistics/local_statistics_tracker.h"
#include "frontend/shop/mission_screen.h"
#include "platform/clients/product_catalogue.h"
#include "platform/storage/outside_text.h"
#include "platform/storage/preference_store.h"

namespace gravelark {
namespace {

constexpr std::string_view kFinishedPrefix = "questGroupDone_";

std::string FinishedKey(int group) {
    return fmt::format("{}{}", kFinishedPrefix, group);
}

// Only a group that the table has can have been finished. Before a scene of the launch has read the table,
// the flag of any group counts as the game's, so that a file fitted that early keeps what the player
// finished.
const bool kKeysDeclared = PreferenceStore::Declare(kFinishedPrefix, [](std::string_view rest) {
    const std::optional<int> group = IntSpeltAs(rest);
    const std::set<int>* groups = DataConfigMrg::QuestGroupsRead();
    return group && (!groups || groups->contains(*group));
});

bool IsActiveAndDone(const QuestInfo& row) {
    return std::ranges::any_of(GameData().activeQuests(), [&](const auto& quest) {
        return quest && quest->id == row.Id && quest->IsDone();
    });
}

void GrantQuestHats() {
    const std::vector<CatalogueItem>& hats = Catalogue().ItemsOf(kHatShop);
    std::vector<bool>& owned = GameData().ownedHats();
    for (std::size_t i = 0; i < std::min(hats.size(), owned.size()); ++i) {
        const int group = hats[i].Price(Currency::Mission);
        if (owned[i] || group < 0 || !IsQuestGroupFinished(group)) continue;
        owned[i] = true;
        LocalPlayerProfile::Instance()->SaveCommonData();
        // No statistics action covers such a hat, and the shop's "Your Hat" reads this count.
        Increase(LocalStatisticsTracker::Instance()->trackingData().shopData.numberOfBoughtHat);
    }
}

}  // namespace

std::optional<int> ActiveQuestGroup() {
    for (const std::optional<QuestDetail>& quest : GameData().activeQuests()) {
        const QuestInfo* row = quest ? DataConfigMrg::Instance()->FindQuestById(quest->id) : nullptr;
        if (row) return row->IdGroup;
    }
    return std::nullopt;
}

bool IsQuestGroupFinished(int group) {
    return Preferences().GetInt(FinishedKey(group)) == 1;
}

const CatalogueItem* HatOfQuestGroup(int group) {
    for (const CatalogueItem& hat : Catalogue().ItemsOf(kHatShop)) {
        if (hat.Price(Currency::Mission) == group) return &hat;
    }
    return nullptr;
}

void SettleQuestGroups() {
    const std::optional<int> group = ActiveQuestGroup();
    if (group && std::ranges::all_of(MissionScreen::GroupQuestByID(*group), IsActiveAndDone)) {
        Preferences().SetInt(FinishedKey(*group), 1);
    }
    GrantQuestHats();
}

}  // namespace gravelark
