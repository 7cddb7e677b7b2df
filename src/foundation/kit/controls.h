// The kit's larger controls: tabs, switches, scrolling, and the fields of the tools.
#pragma once

#include "foundation/kit/widgets.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/recycling_view.h"

namespace gravelark::kit {

// Stands on a panel's top edge, with a text, an icon or both. It starts off; `SetSprite(TabSprite(on))`.
Button& Tab(Parent parent, std::string_view name, const Place& place, std::string_view text,
            std::string_view icon = {});
Sprite TabSprite(bool on);

// The parts of a sliding switch, posed in the given state; its owner slides it. About 110 x 52.
struct SwitchParts {
    static constexpr float kKnobInset = 0;

    Button& button;
    Transform& knob;  // anchored in the middle
    GameObject& onCaption;
    GameObject& offCaption;
};
SwitchParts Switch(Parent parent, std::string_view name, const Place& place, bool on = true);
Sprite SwitchSprite(bool on);

// With a thin position mark. It has no background: put it in a well.
ScrollView& Scroll(Parent parent, std::string_view name, const Place& place, Axis axis = Axis::Vertical);
// Its `Content()` lines up what is added to it, stretches it across, and grows with it.
ScrollView& ScrollLine(Parent parent, std::string_view name, const Place& place, Axis axis = Axis::Vertical,
                       float spacing = 8);

// A scroll view with a recycling list or grid on it.
template <class List>
List& Recycler(Parent parent, std::string_view name, const Place& place, const RecyclingParams& params,
               Axis axis = Axis::Vertical) {
    List& list = Scroll(parent, name, place, axis).GetObject().AddComponent<List>();
    static_cast<RecyclingParams&>(list.Parameters()) = params;
    return list;
}

Dropdown& DropdownList(Parent parent, std::string_view name, const Place& place,
                       std::vector<DropdownOption> options = {});
InputField& TextField(Parent parent, std::string_view name, const Place& place, std::string_view text = {});

}  // namespace gravelark::kit
