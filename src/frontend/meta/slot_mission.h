// One row of the missions panel in one orientation. It draws the slot's mission of the day, follows its
// progress and pays it.
#pragma once

#include <vector>

#include "foundation/kit/widgets.h"
#include "frontend/meta/mission.h"

namespace gravelark {

class SlotMission : public Component {
public:
    static SlotMission& Build(kit::Parent parent, std::string_view name, const kit::Place& place);

    // Gathers the missions that this player could be given in the slot.
    void ReloadMissionInSlot(int slotNumber);
    // Takes today's mission from the profile, after drawing one if the profile has none.
    void CreateMission(int slotNumber);
    void ShowMisison();
    void UpdateProgress();
    // True while the reward is waiting to be claimed.
    bool CheckClaimMission();
    bool CheckDoneMission();
    void UpdateCountDown(std::string_view text);
    void ClaimRewardMission();

    void StatusSlotMission(bool active);
    void StatusClaimPanel(bool claimable);

    // The store's record, which both orientations share; null while the slot is empty.
    Mission* curMissionInSlot() const;

    std::vector<Mission> missions;  // the candidates

private:
    struct Tally {
        int owned = 0;
        int all = 0;

        bool IsAnyLeft() const { return owned < all; }
    };

    void CountHat();
    void CountUpgrade();
    // Whether there is something left to buy for a LIMIT mission.
    bool CheckMission(int missionId) const;
    bool IsCandidate(const Mission& mission) const;
    void DrawMission();
    void ShowProgress(const Mission& mission);
    void HandleClaimRewardMission();

    int slot = 0;
    bool m_hasMission = false;
    Tally coinHat, tokenHat, videoHat, m_upgrades;

    Handle<GameObject> enableMission, disableMission, claimPanel, progressPanel;
    Handle<Text> descriptionLbl, rewardLbl, curProgressLbl, timeCountDownLbl;
    Handle<Image> progress, rewardIcon;
};

}  // namespace gravelark
