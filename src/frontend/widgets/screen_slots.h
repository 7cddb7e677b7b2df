// The places that the menu and the result keep free for the features around a run.
#pragma once

#include <vector>

#include "foundation/kit/screens.h"

namespace gravelark {

// Money is 340 x 50, for the gold and the gems. The others are square, for a `kit::TileButton`.
enum class ScreenSlot { Money, Shop, Quests, Missions, Gift, Boost };

class ScreenSlots {
public:
    // For the screen's own builder.
    void Reserve(const kit::Page& page, ScreenSlot slot, kit::Parent parent, const kit::Place& place);

    // Runs `build` for each orientation, on a page that is just the slot; never, if the screen lacks it.
    void Fill(ScreenSlot slot, const kit::PageBuilder& build) const;

private:
    struct Reserved {
        ScreenSlot slot;
        Handle<GameObject> root;
        bool portrait;
    };

    std::vector<Reserved> m_reserved;
};

// Where the view "MainMenu_status" stands clear of the menu, the run's display and the result.
kit::Place BoostStatusPlace(const kit::Page& page);

}  // namespace gravelark
