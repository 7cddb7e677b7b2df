// What the player sees of the stand-in video: a card that says what it is, counts down and can be skipped.
#pragma once

#include "platform/scene/component.h"

namespace gravelark {

class Image;
class Text;

class StandInVideoCard : public Component {
public:
    // Makes the card, kept across scene loads. It comes up by itself whenever the video plays.
    static void Install();

private:
    void Build();
    // No hook runs while the video covers the game, so the video calls this.
    void Follow();

    Handle<GameObject> m_screen;
    Handle<Transform> m_mascot;
    Handle<Image> m_progress;
    Handle<Text> m_countdown;
    int m_shownSeconds = 0;
};

}  // namespace gravelark
