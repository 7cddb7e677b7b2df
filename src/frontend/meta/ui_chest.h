// The view "Chest", which pays one consumable drawn by weight, or two of it after a video.
#pragma once

#include <array>

#include "data/game_enums.h"
#include "foundation/kit/widgets.h"
#include "foundation/singleton.h"

namespace gravelark {

class UIChest : public Component {
public:
    static constexpr std::string_view kViewName = "Chest";
    static constexpr std::string_view kOpenViewName = "Chest_open";
    static constexpr int kClaimOnce = 0;
    static constexpr int kClaimTwice = 1;

    static UIChest& Build(GameObject& canvas);
    static UIChest* instance() { return InstanceSlot<UIChest>(); }

    // Closes the chest on a new prize. Showing the view calls it.
    void InitGiftPack();
    void OpenState();
    bool isOpen() const { return m_state != State::Closed; }
    // A chest pays once: this does nothing while a claim is under way or done.
    void ClaimBoost(int a);

    // The weight of each ConsumeType.
    std::array<int, ToInt(ConsumeType::Count)> RatioPrizeList{0, 0, 100, 0, 0};
    // Runs once, with the next claim.
    Action callbackToMisManager;

private:
    enum class State { Closed, Open, AwaitingVideo, Paid };

    void Awake() override { InstanceSlot<UIChest>() = this; }
    void Start() override;
    void BuildChest(kit::Parent stage);
    void BuildControls(kit::Parent stage);
    void Enter(State state);
    void PayOnce();
    void PayTwice();
    void Pay(int count);
    void FlyOut(Image& prize, float sideways);

    State m_state = State::Closed;
    int randomPrizeIdx = 0;

    Handle<Image> buffSprite, buffRewardSprite1, buffRewardSprite2;
    Handle<Button> btnOpen, btnClaim, btnClaimX2;
    Handle<GameObject> m_closedLook, m_openLook;
    Handle<Text> m_prizeName;
};

}  // namespace gravelark
