// The view "Result". Each showing books the last run: its gold, its best score and its analytics. The scene
// needs the reward popup as well, and says where the two ways out lead.
#pragma once

#include "frontend/widgets/screen_slots.h"

namespace gravelark {

class UIResult : public Component {
public:
    // `HomeOnly` gives it one wide button, which raises `onHome`.
    enum class Exits { HomeOrPlayAgain, HomeOnly };

    static UIResult& Build(GameObject& canvas, Exits exits = Exits::HomeOrPlayAgain);

    void InitScore();
    void ShowRateUI();
    void PlaySoundBG();
    void ShowAdsAndGetCoin(int coin);

    const ScreenSlots& Slots() const { return m_slots; }

    Event<> onHome;
    Event<> onPlayAgain;

private:
    void BuildPage(const kit::Page& page, Exits exits);
    void BuildScore(const kit::Page& page, GameObject& area);
    void ReserveSlots(const kit::Page& page);
    void RecordBest(int score);

    int countShow = 2;  // the rating prompt may come at every second new best
    bool canShowRate = false;
    kit::Both<Text> txtScore, txtGoldCollect, txtBestScore;
    kit::Both<GameObject> icon_b_score;
    ScreenSlots m_slots;
};

}  // namespace gravelark
