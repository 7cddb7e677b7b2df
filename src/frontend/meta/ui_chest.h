// The view "Chest", which pays one consumable drawn by weight, or two of it after a video.
#pragma once

#include <array>

#include "data/game_enums.h"
#include "foundation/kit/widgets.h"
#include "foundation/singleton.h"

namespace gravelark {

class UIChest : public Component {
public:
    static constexpr std::string_view kView = "Chest";
    static constexpr std::string_view kOpenView = "Chest_open";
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

    // The weight of each ConsumeType, unless the scene sets others.
    enum BUFF_RATIO {
        PACK_OF_CIVILLIAN = 0,
        DOUBLE_ZOMBIE = 0,
        BONUS_PLUS_SECOND = 100,
        COINS_BOMB = 0,
        COINS_CAR = 0
    };
    std::array<int, ToInt(ConsumeType::Count)> RatioPrizeList{PACK_OF_CIVILLIAN, DOUBLE_ZOMBIE,
                                                              BONUS_PLUS_SECOND, COINS_BOMB, COINS_CAR};
    // Runs once, with the next claim.
    Action callbackToMisManager;

private:
    enum class State { Closed, Open, AwaitingVideo, Paid };

    void Awake() override { InstanceSlot<UIChest>() = this; }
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
