// The two records that hold the player's progress. Their fields are saved under these very names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_defines.h"
#include "data/quests/quest_detail.h"

namespace gravelark {

inline constexpr int kQuestSlots = 3;
inline constexpr int kDailyMissionSlots = 3;

class BaseData {
public:
    int version = GameDefines::SAVE_VERSION;

    // Whether the record has changed since it was last written.
    bool IsChanged() const { return m_bHasChanged; }
    void SetChanged(bool changed) { m_bHasChanged = changed; }

private:
    bool m_bHasChanged = false;
};

// The single values of CommonData, which Reset puts back.
struct CommonValues {
    int potion = 0;
    int nextPotionPercent = 0;
    int lotterUnlockedBackground = 0;
    int gold = 500;
    int gem = 0;
    int brain = 0;
    int lastHighestBrain = 0;
    int equipedBird0 = -1;
    int equipedBird1 = -1;
    int indexCurrentThemeSelect = 0;
    int indexPreThemeSelect = 0;
    int currentBoost = 0;
    int timeBoost = 0;  // seconds
    bool bgmStatus = true;
    bool soundStatus = true;
    bool hasDoneTutorial = false;
    float goldBonusTimeLeft = 0;
    int curDay = 0;         // the local day of the month that the daily gift last saw
    int curDayMission = 0;  // and the daily missions
    int indexDailyGift = 0;
    bool isRate = false;
    bool claimBigReward = false;
    GoldBonusStatus currentGoldBonusStatus = GoldBonusStatus::None;
};

// The player's state. The arrays get their sizes from UserData::Verify.
struct CommonData : BaseData, CommonValues {
    std::vector<int> consumeObjects;
    std::vector<bool> boughtSkillUpgrades;
    std::vector<bool> ownedHats;
    std::vector<bool> equippedHats;
    std::vector<int> ownedEggs;  // the level of each bird, 0 when not owned
    std::vector<bool> ownedThemes;
    std::optional<std::vector<bool>> selectThemes;
    std::vector<int> currentMission;
    std::vector<int> currentProcess;
    std::vector<int> maxProcess;
    std::vector<bool> claimMission;
    std::vector<int> watchAdsTimeOfHat;

    void Reset() { static_cast<CommonValues&>(*this) = {}; }

    std::string ToJson() const;
    static std::optional<CommonData> FromJson(std::string_view text);
};

struct IngameData : BaseData {
    std::vector<std::optional<QuestDetail>> activeQuests;

    void Reset() {}

    std::string ToJson() const;
    static std::optional<IngameData> FromJson(std::string_view text);
};

}  // namespace gravelark
