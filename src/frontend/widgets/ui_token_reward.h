// The view "Reward", through which gold and gems are paid outside a run: once, or twice after a video.
//
//     UITokenReward& popup = *UITokenReward::Instance();
//     popup.InitReward(prize);
//     popup.callback = [this] { Advance(); };
//     ShowView(UITokenReward::kView);
#pragma once

#include "foundation/kit/screens.h"
#include "frontend/widgets/fortune_reward.h"

namespace gravelark {

struct DailyGiftObj;
struct Mission;

class UITokenReward : public Component {
public:
    static constexpr std::string_view kView = "Reward";

    static UITokenReward& Build(GameObject& canvas);
    // Null in a scene that has none.
    static UITokenReward* Instance();

    void InitReward(const FortuneReward& prize);
    void InitReward(const DailyGiftObj& gift);
    void InitReward(const Mission& mission);
    // The reward for rating the game.
    void InitReward(int gem);

    void WatchAdsAndGetReward(int factor);
    void ClaimX2() { Claim(2); }
    // Pays what was loaded, once however often it is called.
    void Claim(int factor);
    void StatusBotBar(bool isStatus);
    void ChangeReward();

    // The follow-up of the next claim, which runs it once and drops it.
    Action callback;

protected:
    void Awake() override;

private:
    enum class Source { Prize, Gift, Rating, Mission };

    void BuildPage(const kit::Page& page);
    void Load(Source source, TypeFortuneReward kind, int amount);
    void Pay(int factor);

    kit::Both<Text> m_title;
    kit::Both<Text> lblTokenReward;
    kit::Both<GameObject> gemImg, goldImg;
    kit::Both<GameObject> botBar, botBarBeforeReward;

    Source m_source = Source::Prize;
    TypeFortuneReward m_kind = TypeFortuneReward::Gold;
    int m_amount = 0;
    bool m_unpaid = false;
    int m_loads = 0;  // tells a late video which reward it was asked for
};

}  // namespace gravelark
