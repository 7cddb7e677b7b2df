// The player's progress as the rest of the game sees it. A setter only marks the record as changed;
// LocalPlayerProfile writes it a moment later.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/checked.h"
#include "data/profile/saved_records.h"

namespace gravelark {

class UserData {
public:
    static constexpr std::string_view kCommonDataKey = "commonData";
    static constexpr std::string_view kIngameDataKey = "ingameData";

    // Reads both records from the preference store. One that cannot be used starts fresh.
    void Load();
    // Brings the arrays to their sizes, so that no saved record outgrows the preference file, and unequips
    // birds that are not owned.
    void Verify();

    CommonData& commonData() { return m_commonData; }
    IngameData& ingameData() { return m_ingameData; }

    int gold() const { return m_commonData.gold; }
    int gem() const { return m_commonData.gem; }
    int brain() const { return m_commonData.brain; }
    int potion() const { return m_commonData.potion; }
    int nextPotionPercent() const { return m_commonData.nextPotionPercent; }
    int lotterUnlockedBackground() const { return m_commonData.lotterUnlockedBackground; }
    int LastHighestBrain() const { return m_commonData.lastHighestBrain; }
    int CurrentBoost() const { return m_commonData.currentBoost; }
    int TimeBoost() const { return m_commonData.timeBoost; }
    bool BGMStatus() const { return m_commonData.bgmStatus; }
    bool SoundStatus() const { return m_commonData.soundStatus; }
    int CurDay() const { return m_commonData.curDay; }
    int CurDayMission() const { return m_commonData.curDayMission; }
    int IndexDailyGift() const { return m_commonData.indexDailyGift; }
    bool IsRate() const { return m_commonData.isRate; }
    bool ClaimBigReward() const { return m_commonData.claimBigReward; }
    bool HasDoneTutorial() const { return m_commonData.hasDoneTutorial; }
    int equipedBird0() const { return m_commonData.equipedBird0; }
    int equipedBird1() const { return m_commonData.equipedBird1; }
    int indexCurrentThemeSelect() const { return m_commonData.indexCurrentThemeSelect; }
    float GoldBonusTimeLeft() const { return m_commonData.goldBonusTimeLeft; }
    GoldBonusStatus CurrentGoldBonusStatus() const { return m_commonData.currentGoldBonusStatus; }
    int version() const { return m_version; }

    void SetGold(int value) { Change().gold = value; }
    void SetGem(int value) { Change().gem = value; }
    void SetBrain(int value) { Change().brain = value; }
    void SetPotion(int value) { Change().potion = value; }
    void SetNextPotionPercent(int value) { Change().nextPotionPercent = value; }
    void SetLotterUnlockedBackground(int value) { Change().lotterUnlockedBackground = value; }
    void SetLastHighestBrain(int value) { Change().lastHighestBrain = value; }
    void SetCurrentBoost(int value) { Change().currentBoost = value; }
    void SetTimeBoost(int value) { Change().timeBoost = value; }
    void SetBGMStatus(bool value) { Change().bgmStatus = value; }
    void SetSoundStatus(bool value) { Change().soundStatus = value; }
    void SetCurDay(int value) { Change().curDay = value; }
    void SetCurDayMission(int value) { Change().curDayMission = value; }
    void SetIndexDailyGift(int value) { Change().indexDailyGift = value; }
    void SetIsRate(bool value) { Change().isRate = value; }
    void SetClaimBigReward(bool value) { Change().claimBigReward = value; }
    void SetHasDoneTutorial(bool value) { Change().hasDoneTutorial = value; }
    void SetEquipedBird0(int value) { Change().equipedBird0 = value; }
    void SetEquipedBird1(int value) { Change().equipedBird1 = value; }
    void SetIndexCurrentThemeSelect(int value) { Change().indexCurrentThemeSelect = value; }
    void SetGoldBonusTimeLeft(float value) { Change().goldBonusTimeLeft = value; }
    void SetCurrentGoldBonusStatus(GoldBonusStatus value) { Change().currentGoldBonusStatus = value; }
    void SetVersion(int value);

    // Credit or, with a negative amount, debit a balance. It never wraps.
    void AddGold(std::int64_t amount) { Increase(Change().gold, amount); }
    void AddGem(std::int64_t amount) { Increase(Change().gem, amount); }
    void AddBrain(std::int64_t amount) { Increase(Change().brain, amount); }

    // The live arrays. Whoever changes an element marks the record, with LocalPlayerProfile::SaveCommonData
    // or SaveIngameData.
    std::vector<int>& consumeObjects() { return m_commonData.consumeObjects; }
    std::vector<bool>& boughtSkillUpgrades() { return m_commonData.boughtSkillUpgrades; }
    std::vector<bool>& ownedHats() { return m_commonData.ownedHats; }
    std::vector<bool>& equippedHats() { return m_commonData.equippedHats; }
    std::vector<int>& ownedEggs() { return m_commonData.ownedEggs; }
    std::vector<bool>& ownThemes() { return m_commonData.ownedThemes; }
    std::vector<int>& CurrentMission() { return m_commonData.currentMission; }
    std::vector<int>& CurrentProcess() { return m_commonData.currentProcess; }
    std::vector<int>& MaxProcess() { return m_commonData.maxProcess; }
    std::vector<bool>& ClaimMission() { return m_commonData.claimMission; }
    std::optional<std::vector<bool>>& selectThemes() { return m_commonData.selectThemes; }
    std::vector<std::optional<QuestDetail>>& activeQuests() { return m_ingameData.activeQuests; }

    // The highest bird that is owned, or -1.
    int GetBestOwnedEgg() const;
    // The level of a bird while it is equipped, else 0.
    int FilterEquipedBirdLevel(int birdId) const;

    // These cut or extend an array, and return whether it had the right size already.
    template <class T>
    static bool CorrectArray(std::vector<T>& array, int total, const T& defaultValue) {
        const bool hadSize = std::ssize(array) == total;
        array.resize(total, defaultValue);
        return hadSize;
    }
    template <class T>
    static bool CorrectArrayClass(std::vector<std::optional<T>>& array, int total) {
        if (!CorrectArray(array, total, std::make_optional<T>())) return false;
        for (std::optional<T>& entry : array) {
            if (!entry) entry.emplace();
        }
        return true;
    }

private:
    CommonData& Change() {
        m_commonData.SetChanged(true);
        return m_commonData;
    }

    int m_version = 0;
    CommonData m_commonData;
    IngameData m_ingameData;
};

}  // namespace gravelark
