/*
 * Keeps empty groups on a screen and later hands each to a builder as a page of its own, with the
 * orientation it was reserved for. Reserve has to come before Fill, which visits just the groups
 * known by then.
 */
#include "frontend/widgets/screen_slots.h"

namespace gravelark {

void ScreenSlots::Reserve(const kit::Page& page, ScreenSlot slot, kit::Parent parent,
                          const kit::Place& place) {
    m_reserved.push_back({slot, kit::Group(parent, "Slot", place), page.portrait});
}

void ScreenSlots::Fill(ScreenSlot slot, const kit::PageBuilder& build) const {
    for (const Reserved& reserved : m_reserved) {
        if (reserved.slot == slot) build({*reserved.root, reserved.portrait});
    }
}

kit::Place BoostStatusPlace(const kit::Page& page) {
    return kit::TopLeft(16, page.Pick(122.f, 76.f), 170, 46);
}

}  // namespace gravelark
