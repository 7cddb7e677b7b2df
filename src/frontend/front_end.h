// What the game scene hands to each feature that builds itself into it.
#pragma once

#include "frontend/widgets/screen_slots.h"

namespace gravelark {

class Gameplay;

struct FrontEnd {
    GameObject& canvas;
    // A feature subscribes to the run's `hooks()` that concern it.
    Gameplay& gameplay;
    const ScreenSlots& menu;    // has every slot
    const ScreenSlots& result;  // has Money, Shop, Quests and Missions

    // Builds the same thing into the menu and into the result.
    void FillBoth(ScreenSlot slot, const kit::PageBuilder& build) const {
        menu.Fill(slot, build);
        result.Fill(slot, build);
    }
};

}  // namespace gravelark
