// The kit's pictures, labels and buttons. Each call makes one named child of `parent` and returns the
// component that code talks to. An icon is named by its file in assets/sprites/ui/icons/, or by a whole
// sprite path.
#pragma once

#include <string_view>

#include "foundation/kit/place.h"
#include "foundation/kit/style.h"
#include "platform/render/image.h"
#include "platform/render/text.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_group.h"

namespace gravelark::kit {

// Lets an object, or any component on it, be given as a parent.
class Parent {
public:
    Parent(GameObject& object) : m_object(object) {}
    Parent(const Component& component) : m_object(component.GetObject()) {}

    GameObject& operator*() const { return m_object; }
    GameObject* operator->() const { return &m_object; }

private:
    GameObject& m_object;
};

void Put(Parent object, const Place& place);

Sprite IconSprite(std::string_view icon);
Sprite SurfaceSprite(Surface surface);
Sprite ButtonSprite(Tone tone);

// An empty object, to hold others.
GameObject& Group(Parent parent, std::string_view name, const Place& place = Fill());
GameObject& Row(Parent parent, std::string_view name, const Place& place, const LineLayout& layout = {12});
GameObject& Column(Parent parent, std::string_view name, const Place& place, const LineLayout& layout = {12});
GridLayoutGroup& Grid(Parent parent, std::string_view name, const Place& place, const GridLayout& layout);

// Panels stop touches; icons and labels let them through.
Image& Panel(Parent parent, std::string_view name, const Place& place, Surface surface = Surface::Paper);
// Keeps its shape within the place.
Image& Icon(Parent parent, std::string_view name, const Place& place, std::string_view icon);
Image& Icon(Parent parent, std::string_view name, const Place& place, const Sprite& sprite);
Text& Label(Parent parent, std::string_view name, const Place& place, std::string_view text,
            const Lettering& lettering = Outlined(28));

// A dripping banner, 88 high by nature, in green, gold, red or purple. Returns its label.
Text& Ribbon(Parent parent, std::string_view name, const Place& place, std::string_view title,
             Tone tone = Tone::Green);

// The label is the child "Label". With an icon, the child "Icon" stands before it.
Button& TextButton(Parent parent, std::string_view name, const Place& place, std::string_view text,
                   Tone tone = Tone::Green, std::string_view icon = {});
// Round.
Button& IconButton(Parent parent, std::string_view name, const Place& place, std::string_view icon,
                   Tone tone = Tone::Purple);
// A square plate with a large icon, and a caption across its foot: the doors of a menu.
Button& TileButton(Parent parent, std::string_view name, const Place& place, std::string_view icon,
                   std::string_view caption, Tone tone = Tone::Purple);
// A card that can be pressed, to be filled by the caller.
Button& CardButton(Parent parent, std::string_view name, const Place& place, Surface surface = Surface::Card);
// Invisible and still.
Button& TouchArea(Parent parent, std::string_view name, const Place& place = Fill());

// The first label on or below an object; there must be one.
Text& LabelOf(Parent object);

// An icon and a figure, centred together however long the figure gets. Returns the label.
Text& Amount(Parent parent, std::string_view name, const Place& place, std::string_view icon,
             std::string_view text, Color color = kWhite);
// A dark capsule with an icon over its left end: a balance, a timer. Returns the label.
Text& Pill(Parent parent, std::string_view name, const Place& place, std::string_view icon,
           std::string_view text = "0");
// A throbbing red dot on the parent's top right corner.
GameObject& Badge(Parent parent, std::string_view name, std::string_view text = "!");

struct Bar {
    GameObject& root;
    Image& fill;  // `SetFillAmount`; starts empty
    Text& label;  // starts blank
};
Bar ProgressBar(Parent parent, std::string_view name, const Place& place, Tone tone = Tone::Green);

}  // namespace gravelark::kit
