// The view "Missions": the three missions of the day, the chest for finishing them all, and the notice on
// the menu. The missions change at local midnight.
#pragma once

#include <vector>

#include "foundation/kit/screens.h"
#include "foundation/singleton.h"

namespace gravelark {

class SlotMission;

class MissionManager : public Component {
public:
    static constexpr std::string_view kView = "Missions";
    static constexpr std::string_view kNotifyIconName = "icon_notify";

    static MissionManager& Build(GameObject& canvas);
    // The tile that opens the panel, with the notice on it.
    static void BuildDoor(const kit::Page& page);
    static MissionManager* instance() { return InstanceSlot<MissionManager>(); }

    void ShowMission();
    // Draws new missions, if the day has changed.
    void ResetDay();
    static bool IsChangeDay();
    static int CurDay();
    static void SetDay(int day);

    // Called in this order whenever progress may have been made.
    void CheckFinishAllMission();
    void CheckNotify();

    // A claim's follow-up that lapses with today's missions: should midnight pass behind the popup or the
    // chest, the claim must not use up the new day's.
    static Action UntilMidnight(Object& owner, Action followUp);
    void ClaimBigReward();
    void StatusProgress(bool shown);
    void StatusClaim(bool shown);
    // Gives a slot the finished look in both orientations.
    void ShowClaimed(int slot);

    // Looks for the menu's notices.
    void CreateNotifyIcon();
    // Hours, minutes and seconds: "11:59:59".
    static std::string FormatTime(int seconds);

private:
    void Awake() override;
    void Start() override;
    void BuildPage(const kit::Page& page);
    void BuildBigReward(const kit::Page& page, kit::Parent card);
    void ForEachSlot(const std::function<void(SlotMission&, int slot)>& visit);
    void ReloadMission();
    void CreateMission();
    void HandleClaimBigReward();
    Routine CountDownToEndDay();

    std::vector<Handle<SlotMission>> slot_Mission_Portrail, slot_Mission_Landscape;
    std::vector<Handle<GameObject>> iconNotify;  // one for each door
    kit::Both<GameObject> bigReward_Progress, bigReward_Claim;
    kit::Both<Image> m_bigRewardFill;
    kit::Both<Text> m_bigRewardCount, m_bigRewardHint, m_timeLeft;
    bool bigRewardAvailable = false;
};

}  // namespace gravelark
