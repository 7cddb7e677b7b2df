// The view "Daily_gift": a ladder of gifts, each claimed after a video, that starts again every local day.
#pragma once

#include <vector>

#include "foundation/kit/screens.h"
#include "foundation/singleton.h"
#include "frontend/widgets/fortune_reward.h"

namespace gravelark {

// One step of the ladder, with its three looks.
struct DailyGiftObj {
    std::string name{};
    int giftValue = 0;
    TypeFortuneReward typeGift = TypeFortuneReward::Gold;
    Handle<GameObject> claimBtn{}, nonClaimBtn{}, receivedBtn{};

    void ClaimActive() const { ShowOnly(claimBtn); }
    void NonClaimActive() const { ShowOnly(nonClaimBtn); }
    void ReceivedActive() const { ShowOnly(receivedBtn); }

private:
    void ShowOnly(const GameObject* look) const;
};

class DailyGiftManager : public Component {
public:
    static constexpr std::string_view kView = "Daily_gift";

    static DailyGiftManager& Build(GameObject& canvas);
    // The tile that opens the ladder.
    void BuildDoor(const kit::Page& page);
    static DailyGiftManager* instance() { return InstanceSlot<DailyGiftManager>(); }

    // A new day starts the ladder again. At the start, a ladder that has been climbed to its end stays
    // closed.
    void ShowUI(bool isStart);
    void CheckGiftAvailable();
    void ClaimGift();
    // For when a gift has been paid, before the ladder moves on: after the last one it closes for the day.
    void CloseDailyGift();

    static bool IsChangeDay();
    static int CurDay();
    static void SetDay(int day);

private:
    void Awake() override { InstanceSlot<DailyGiftManager>() = this; }
    void Start() override;
    void Update() override;
    void BuildPage(const kit::Page& page);
    Routine WaitShowGift();
    void HandleGetGift();
    void ShowButton(bool shown);
    int Length() const { return static_cast<int>(lstDailyGift_Protrail.size()); }

    std::vector<DailyGiftObj> lstDailyGift_Protrail, lstDailyGift_Landscape;
    kit::Both<GameObject> btnDailyGift;
    bool m_isButtonShown = true;
};

}  // namespace gravelark
