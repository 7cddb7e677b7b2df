#include "frontend/shop/quest_groups.h"

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "data/statistics/local_statistics_tracker.h"
#include "frontend/shop/mission_screen.h"
#include "platform/clients/product_catalogue.h"
#include "platform/storage/preference_store.h"

namespace gravelark {
namespace {

const bool kKeysDeclared = PreferenceStore::Declare("questGroupDone_*");

std::string FinishedKey(int group) {
    return fmt::format("questGroupDone_{}", group);
}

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
