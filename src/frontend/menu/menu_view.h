// The view "MainMenu", which stands over the horde while it waits for a run.
#pragma once

#include "frontend/widgets/screen_slots.h"

namespace gravelark {

class Gameplay;

class MenuView : public Component {
public:
    // Visible from the start.
    static MenuView& Build(GameObject& canvas, Gameplay& gameplay);

    const ScreenSlots& Slots() const { return m_slots; }

private:
    void BuildTitle(const kit::Page& page);
    void BuildTopBar(const kit::Page& page);
    void BuildDoors(const kit::Page& page);

    kit::Both<Text> m_highScore;
    ScreenSlots m_slots;
};

}  // namespace gravelark
