// Starts the next run once one has been booked. It lies under every screen, so a player meets it only in a
// scene that has no result screen to cover it.
#pragma once

#include "platform/scene/component.h"

namespace gravelark {

class PlayButton : public Component {
public:
    static PlayButton& Build(GameObject& canvas);

    void Show();
    void Hide();
};

}  // namespace gravelark
