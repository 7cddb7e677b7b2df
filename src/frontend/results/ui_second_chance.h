// The view "Second_Chance": after a run's first wipe-out, a video brings the horde back, if it is asked for
// before the ring has emptied.
#pragma once

#include "foundation/kit/screens.h"

namespace gravelark {

class UISecondChance : public Component {
public:
    static UISecondChance& Build(GameObject& canvas);

    void BeginCountDown();
    void StopTimerSound();
    void WatchAdsEndContinue();
    void Skip();

    float waitingTime = 6;

private:
    void BuildPage(const kit::Page& page);
    void Update() override;
    void Revive();
    void AnnouncePage();

    kit::Both<Image> imgCountDownCircle;
    kit::Both<Button> btnContinue;
    float eslapedTime = 0;
    bool hasVisibily = false;
    bool m_awaitsVideo = false;  // the countdown holds meanwhile
    int m_offers = 0;            // tells a late video which offer it was asked for
    Sprite m_page;               // one of its pictures, all of which share a page
    float m_sinceAnnounced = 0;
};

}  // namespace gravelark
