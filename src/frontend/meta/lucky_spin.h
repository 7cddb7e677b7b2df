// The view "Fortune": a wheel that spins for a video and stops on one of eight prizes, drawn by weight.
#pragma once

#include <array>
#include <vector>

#include "foundation/kit/screens.h"
#include "frontend/widgets/fortune_reward.h"

namespace gravelark {

// The wheel's prizes, and the labels that name them.
class FortuneContent : public Component {
public:
    std::vector<FortuneReward> fortuneRewards;  // clockwise
    std::vector<Handle<Text>> itemsFortune_Landscape, itemsFortune_Portrail;
    kit::Both<Text> costText;

private:
    void Awake() override;
};

class LuckySpin : public Component {
public:
    static constexpr std::string_view kView = "Fortune";
    static constexpr std::string_view kHelpView = "Help";
    static constexpr int totalPrize = 8;

    // Builds "Help" too. The shop shows the wheel over itself, and starts its music.
    static LuckySpin& Build(GameObject& canvas);

    void Spin();
    void HandleSpin();
    // The close control: back to the shop and the menu's music.
    void PlaySoundBG();
    void ShowHelp();

    // The prizes' weights, the rarest first.
    enum PRIZE_RATIO {
        FIRST = 5,
        SECOND = 15,
        THIRD = 35,
        FOURTH = 50,
        FIFTH = 55,
        SIXTH = 65,
        SEVENTH = 85,
        EIGHTH = 100
    };
    std::array<int, totalPrize> RatioPrizeList{FIRST, SECOND, THIRD, FOURTH, FIFTH, SIXTH, SEVENTH, EIGHTH};

private:
    void BuildPage(const kit::Page& page);
    void BuildWheel(const kit::Page& page, const kit::Place& place);
    void BuildHelpPage(const kit::Page& page) const;
    void SetSpinning(bool isSpinning);
    void ShowPrize(int prize);

    Handle<FortuneContent> fortuneContent;
    kit::Both<Transform> m_circle;
    kit::Both<Button> m_spinButton;
    kit::Both<Component> m_idlePulse;
    bool spinning = false;
};

}  // namespace gravelark
