/*
 * Assembles tabs, switches, scroll views, drop-down lists and text fields from the kit's simpler
 * parts. Tabs, switches and both kinds of field measure the box they were placed in and derive
 * their lettering and inner parts from its height. Dropdown and InputField are added after their
 * captions and images, because they are constructed from them.
 */
#include "foundation/kit/controls.h"

namespace gravelark::kit {
namespace {

constexpr float kFieldMargin = 12;

Lettering FieldLettering(float height) {
    // Half the field's height, but at most 22: a height of 40 gives 20, and 60 gives 22.
    Lettering lettering = Body(std::min(22.f, height * 0.5f)).Left().Verbatim();
    lettering.style.wrap = false;
    return lettering;
}

}  // namespace

Sprite TabSprite(bool on) {
    return LoadSprite(on ? "sprites/ui/control/tab_on" : "sprites/ui/control/tab_off");
}

Button& Tab(Parent parent, std::string_view name, const Place& place, std::string_view text,
            std::string_view icon) {
    GameObject& tab = Group(parent, name, place);
    // A new tab looks switched off; TabSprite(true) gives the picture for the chosen one.
    tab.AddComponent<Image>(TabSprite(false));
    // Read from the transform once the tab is placed, because the place may describe margins
    // rather than a size.
    const float height = tab.GetTransform().Size().y;
    const Place face = Fill(9, 12, 9, 8);
    // Text alone, icon alone and both together each have their own face. With neither, the tab
    // gets an empty label. At a height of 100 the lettering is 38 for text alone and 34 beside an
    // icon.
    if (icon.empty()) {
        Label(tab, "Label", face, text, Outlined(height * 0.38f));
    } else if (text.empty()) {
        Icon(tab, "Icon", face, icon);
    } else {
        Amount(tab, "Face", face, icon, text).SetFontSize(height * 0.34f);
    }
    return tab.AddComponent<Button>().SetPressedScale(0.96f);
}

Sprite SwitchSprite(bool on) {
    return LoadSprite(on ? "sprites/ui/control/switch_on" : "sprites/ui/control/switch_off");
}

SwitchParts Switch(Parent parent, std::string_view name, const Place& place, bool on) {
    GameObject& track = Group(parent, name, place);
    const Vector2 size = track.GetTransform().Size();
    // Scales the sprite's detail by track height over sprite height: a track of 60 with a sprite
    // of 120 gives 0.5.
    track.AddComponent<Image>(SwitchSprite(on)).SetDetailScale(size.y / SwitchSprite(on).size.y);
    const Lettering lettering = Outlined(size.y * 0.38f);
    // Both captions are built, and only the one for the current state is active. Each leaves a
    // strip as wide as the knob free on the side where the knob rests in that state.
    GameObject& onCaption = Label(track, "On", Fill(10, 0, size.y, 0), "ON", lettering).GetObject();
    GameObject& offCaption = Label(track, "Off", Fill(size.y, 0, 10, 0), "OFF", lettering).GetObject();
    onCaption.SetActive(on);
    offCaption.SetActive(!on);
    // The knob is a square as high as the track, so its middle can move half the difference of
    // width and height, less the inset. A track of 120 by 50 gives 35 before the inset.
    const float travel = (size.x - size.y) / 2 - SwitchParts::kKnobInset;
    Image& knob =
        Icon(track, "Knob", At(on ? travel : -travel, 0, size.y, size.y), "sprites/ui/control/knob");
    // The knob and both captions are handed back because they have to change along with the state.
    return {track.AddComponent<Button>().SetPressedScale(0.97f), knob.GetTransform(), onCaption, offCaption};
}

ScrollView& Scroll(Parent parent, std::string_view name, const Place& place, Axis axis) {
    ScrollView& scroll = ScrollView::AddTo(Group(parent, name, place), axis);
    // The thumb belongs to the view and not to its content, so it does not move away with what is
    // scrolled.
    Image& thumb = Panel(scroll, "Thumb", Sized(0, 0), Surface::Plain);
    thumb.SetColor(kPurple.WithAlpha(0.85f));
    // It only shows the position; as a touch target it could catch drags meant for the view.
    thumb.SetTouchTarget(false);
    scroll.SetThumb(thumb.GetTransform());
    return scroll;
}

ScrollView& ScrollLine(Parent parent, std::string_view name, const Place& place, Axis axis, float spacing) {
    ScrollView& scroll = Scroll(parent, name, place, axis);
    // The layout sits on the content, which keeps the thumb from being lined up as if it were an
    // entry. The content's size follows its entries, so there is something to scroll when they
    // outgrow the view.
    scroll.Content().GetObject().AddComponent<LineLayoutGroup>(
        axis, LineLayout{.spacing = spacing, .padding = 8, .across = Align::Stretch, .fitContent = true});
    return scroll;
}

Dropdown& DropdownList(Parent parent, std::string_view name, const Place& place,
                       std::vector<DropdownOption> options) {
    Image& field = Panel(parent, name, place, Surface::Field);
    const float height = field.GetTransform().Size().y;
    const float caret = height * 0.5f;
    const Lettering lettering = FieldLettering(height);
    // Placed beside the caret: in a field of 50 the caret is 25 wide, so the picture of 35 begins
    // 25 + 12 = 37 from the right edge. It has no sprite yet.
    Image& picture =
        Icon(field, "Picture", Right(caret + kFieldMargin, 0, height * 0.7f, height * 0.7f), Sprite{});
    Text& caption = Label(field, "Label", Fill(kFieldMargin, 2, caret + kFieldMargin, 0), "", lettering);
    Icon(field, "Caret", Right(8, -1, caret, caret), "caret").SetColor(kLilac);
    // The look carries the field's own sprite, lettering and height, so that the list can match
    // the closed field.
    Dropdown& dropdown = field.GetObject().AddComponent<Dropdown>(
        caption, picture,
        DropdownLook{SurfaceSprite(Surface::Field), SurfaceSprite(Surface::Plain), kLime, lettering.style,
                     lettering.color, height});
    dropdown.SetPressedScale(0.98f);
    // Comes last, when the component already has the caption and picture that show an option.
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

InputField& TextField(Parent parent, std::string_view name, const Place& place, std::string_view text) {
    Image& field = Panel(parent, name, place, Surface::Field);
    // Made without a size or a sprite, just a colour; the InputField gets it together with the
    // label.
    Image& cursor = Group(field, "Cursor", Sized(0, 0)).AddComponent<Image>();
    cursor.SetColor(kPurple);
    Text& label = Label(field, "Label", Fill(kFieldMargin, 2, kFieldMargin, 0), text,
                        FieldLettering(field.GetTransform().Size().y));
    return field.GetObject().AddComponent<InputField>(label, cursor);
}

}  // namespace gravelark::kit
