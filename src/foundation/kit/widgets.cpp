/*
 * Builds the basic widgets as small trees of groups, images and texts. Nearly all of them start
 * with Group, which adds a child and places it, so the size can be read straight afterwards and
 * the inner margins, lettering and sprite detail scaled from it. Sprites are found by joining a
 * folder with the name of a tone, surface or icon. Because the proportions are worked out once, at
 * building time, a widget that is resized later keeps its old lettering and margins; only the icon
 * and label pair follows changes of width and text.
 */
#include "foundation/kit/widgets.h"

#include <array>

#include "foundation/kit/flourish.h"
#include "platform/scene/log.h"

namespace gravelark::kit {
namespace {

// Indexed by the value of Tone, so the order must match the enum; a new tone needs its name at the
// same position.
constexpr std::array kToneNames{"green", "gold", "orange", "red", "blue", "purple", "grey"};
// Indexed by the value of Surface, in the same order as that enum.
constexpr std::array kSurfaceNames{"paper",     "night",      "card",  "card_night", "card_purple",
                                   "card_gold", "card_green", "well",  "well_night", "pill",
                                   "glass",     "plain",      "field", "select"};

// The heights at which a ribbon and a button have a scale of 1; their margins are written for
// these sizes and multiplied by the actual scale.
constexpr float kRibbonHeight = 88;
constexpr float kButtonHeight = 64;
// A button's face stands this far above its middle, on its lip.
constexpr float kButtonLift = 5;

// The family carries its own separator: "button/" with Green gives "sprites/ui/button/green",
// while "control/fill_" gives "sprites/ui/control/fill_green".
Sprite ToneSprite(const char* family, Tone tone) {
    return LoadSprite(std::string("sprites/ui/") + family + kToneNames[static_cast<int>(tone)]);
}

Vector2 SizeOf(Parent object) {
    return object->GetTransform().Size();
}

// Keeps an icon and the label after it together in the middle of their object. The label's place ends with
// the object, so a figure that is too long shrinks.
class IconAndLabel : public Component {
public:
    IconAndLabel(Image& icon, Text& label) : m_icon(icon), m_label(label) {}

private:
    void LateUpdate() override {
        const float room = GetTransform().Size().x;
        // Lays out again only when the width or the text has changed. A change of the icon's size
        // or of the lettering alone is not noticed.
        if (room == m_room && m_label->GetText() == m_text) return;
        m_room = room;
        m_text = m_label->GetText();

        constexpr float kGap = 5;
        const Vector2 icon = m_icon->GetTransform().Size();
        // With a room of 200, an icon of 40 and a text 80 wide, the label gets 85 and `left` is
        // 35, so the icon spans 35 to 75 and the label 80 to 165. A text 300 wide is held to 155,
        // which makes `left` 0 and ends the label exactly at 200.
        const float label = std::min(m_label->PreferredSize().x + kGap, room - icon.x - kGap);
        const float left = (room - icon.x - kGap - label) / 2;
        Put(*m_icon, Left(left, 0, icon.x, icon.y));
        Put(*m_label, LeftBand(left + icon.x + kGap, label));
    }

    Handle<Image> m_icon;
    Handle<Text> m_label;
    float m_room = 0;
    std::string m_text;
};

Text& AddIconAndLabel(GameObject& holder, std::string_view icon, float iconSize, std::string_view text,
                      const Lettering& lettering) {
    // These places are provisional; the component centres the pair at its first LateUpdate.
    Image& picture = Icon(holder, "Icon", Left(0, 0, iconSize, iconSize), icon);
    Text& label = Label(holder, "Label", Fill(iconSize, 0, 0, 0), text, lettering);
    holder.AddComponent<IconAndLabel>(picture, label);
    return label;
}

Button& AddButton(Parent parent, std::string_view name, const Place& place, const Sprite& sprite,
                  const Sprite& disabled = {}) {
    GameObject& object = Group(parent, name, place);
    object.AddComponent<Image>(sprite);
    Button& button = object.AddComponent<Button>();
    // CardButton and TouchArea pass no disabled sprite, so this sets an empty one for them.
    button.SetDisabledSprite(disabled);
    return button;
}

}  // namespace

void Put(Parent object, const Place& place) {
    object->GetTransform()
        .SetAnchors(place.anchorMin, place.anchorMax)
        .SetAnchoredPosition(place.position)
        .SetSizeDelta(place.size);
}

Sprite IconSprite(std::string_view icon) {
    // A name with a slash is taken as a full sprite path, and one without is looked up in the icon
    // folder. That is how "sprites/ui/decor/glow" and "close" can both be passed.
    const bool isPath = icon.find('/') != std::string_view::npos;
    const Sprite sprite = isPath ? LoadSprite(icon) : LoadSprite("sprites/ui/icons/" + std::string(icon));
    // An empty name is let through without an error; any other that fails to load is logged, and
    // the empty sprite is still returned.
    if (!sprite && !icon.empty()) Log::Error("Missing sprite: {}", icon);
    return sprite;
}

Sprite SurfaceSprite(Surface surface) {
    return LoadSprite(std::string("sprites/ui/panel/") + kSurfaceNames[static_cast<int>(surface)]);
}

Sprite ButtonSprite(Tone tone) {
    return ToneSprite("button/", tone);
}

GameObject& Group(Parent parent, std::string_view name, const Place& place) {
    GameObject& group = parent->AddChild(std::string(name));
    Put(group, place);
    return group;
}

GameObject& Row(Parent parent, std::string_view name, const Place& place, const LineLayout& layout) {
    return Group(parent, name, place).AddComponent<LineLayoutGroup>(Axis::Horizontal, layout).GetObject();
}

GameObject& Column(Parent parent, std::string_view name, const Place& place, const LineLayout& layout) {
    return Group(parent, name, place).AddComponent<LineLayoutGroup>(Axis::Vertical, layout).GetObject();
}

GridLayoutGroup& Grid(Parent parent, std::string_view name, const Place& place, const GridLayout& layout) {
    return Group(parent, name, place).AddComponent<GridLayoutGroup>(layout);
}

Image& Panel(Parent parent, std::string_view name, const Place& place, Surface surface) {
    Image& panel = Group(parent, name, place).AddComponent<Image>(SurfaceSprite(surface));
    // The selection ring is laid over a card, so it must let touches through to it; the other
    // surfaces take them.
    panel.SetTouchTarget(surface != Surface::Select);
    return panel;
}

Image& Icon(Parent parent, std::string_view name, const Place& place, std::string_view icon) {
    return Icon(parent, name, place, IconSprite(icon));
}

Image& Icon(Parent parent, std::string_view name, const Place& place, const Sprite& sprite) {
    Image& image = Group(parent, name, place).AddComponent<Image>(sprite, Image::Mode::Fitted);
    // Icons sit on top of buttons, and would otherwise take the touches meant for them.
    image.SetTouchTarget(false);
    return image;
}

Text& Label(Parent parent, std::string_view name, const Place& place, std::string_view text,
            const Lettering& lettering) {
    Text& label = Group(parent, name, place).AddComponent<Text>(text, lettering.style);
    label.SetColor(lettering.color);
    return label;
}

Text& Ribbon(Parent parent, std::string_view name, const Place& place, std::string_view title, Tone tone) {
    const Sprite sprite = ToneSprite("ribbon/", tone);
    // A tone that has no ribbon sprite falls back to the green one.
    Image& ribbon =
        Group(parent, name, place).AddComponent<Image>(sprite ? sprite : ToneSprite("ribbon/", Tone::Green));
    // A ribbon 44 high has a scale of 0.5, so its side margins become 21 and its lettering 18.
    const float k = SizeOf(ribbon).y / kRibbonHeight;
    ribbon.SetDetailScale(k);
    return Label(ribbon, "Label", Fill(42 * k, 6 * k, 42 * k, 32 * k), title, Outlined(36 * k));
}

Button& TextButton(Parent parent, std::string_view name, const Place& place, std::string_view text, Tone tone,
                   std::string_view icon) {
    Button& button = AddButton(parent, name, place, ButtonSprite(tone), ButtonSprite(Tone::Grey));
    const float height = SizeOf(button).y;
    // Limits the detail and margins, not the lettering: a button 96 high would have a scale of 1.5
    // but is held to 1.3, while its lettering still follows the full height.
    const float k = std::clamp(height / kButtonHeight, 0.6f, 1.3f);
    button.GetObject().GetComponent<Image>()->SetDetailScale(k);
    // The foot margin is larger than the top one by twice the lift, which raises the middle of the
    // face by one lift: at a scale of 1 the margins are 3 and 13, and the middle moves up by 5.
    const Place face = Fill(11 * k, 3 * k, 11 * k, (3 + 2 * kButtonLift) * k);
    const Lettering lettering = Outlined(height * 0.42f);
    if (icon.empty()) {
        Label(button, "Label", face, text, lettering);
    } else if (text.empty()) {
        Icon(button, "Icon", At(0, kButtonLift * k, height * 0.62f, height * 0.62f), icon);
    } else {
        AddIconAndLabel(Group(button, "Face", face), icon, height * 0.58f, text, lettering);
    }
    return button;
}

Button& IconButton(Parent parent, std::string_view name, const Place& place, std::string_view icon,
                   Tone tone) {
    Button& button =
        AddButton(parent, name, place, ToneSprite("round/", tone), ToneSprite("round/", Tone::Grey));
    // The share runs from 0.25 to 0.83 of the height, so the icon's middle lies at 0.54, a little
    // above the button's.
    Icon(button, "Icon", Share({0.21f, 0.25f}, {0.79f, 0.83f}), icon);
    return button;
}

Button& TileButton(Parent parent, std::string_view name, const Place& place, std::string_view icon,
                   std::string_view caption, Tone tone) {
    Button& button = AddButton(parent, name, place, ButtonSprite(tone), ButtonSprite(Tone::Grey));
    Icon(button, "Icon", Share({0.1f, 0.33f}, {0.9f, 0.95f}), icon);
    Label(button, "Label", Share({0.07f, 0.11f}, {0.93f, 0.38f}), caption, Outlined(SizeOf(button).y * 0.2f));
    return button;
}

Button& CardButton(Parent parent, std::string_view name, const Place& place, Surface surface) {
    return AddButton(parent, name, place, SurfaceSprite(surface)).SetPressedScale(0.97f);
}

Button& TouchArea(Parent parent, std::string_view name, const Place& place) {
    Button& button = AddButton(parent, name, place, {});
    // The image stays as the touch surface and is only made transparent.
    button.GetObject().GetComponent<Image>()->SetAlpha(0);
    return button.SetPressedScale(1);
}

Text& LabelOf(Parent object) {
    // The object must have a Text on it or below it, since the result is dereferenced.
    return *object->GetComponentInChildren<Text>(true);
}

Text& Amount(Parent parent, std::string_view name, const Place& place, std::string_view icon,
             std::string_view text, Color color) {
    GameObject& holder = Group(parent, name, place);
    const float height = SizeOf(holder).y;
    return AddIconAndLabel(holder, icon, height, text, Outlined(height * 0.72f, color));
}

Text& Pill(Parent parent, std::string_view name, const Place& place, std::string_view icon,
           std::string_view text) {
    GameObject& holder = Group(parent, name, place);
    const float height = SizeOf(holder).y;
    // The plate starts 0.3 of the height in, so the icon overlaps its left end. At a height of 50
    // the plate begins at 15, the icon covers 0 to 50 and the label starts at 52.
    Panel(holder, "Plate", Fill(height * 0.3f, height * 0.08f, 0, height * 0.08f), Surface::Pill);
    Icon(holder, "Icon", Left(0, 0, height, height), icon);
    return Label(holder, "Label", Fill(height + 2, 0, height * 0.3f, 0), text, Outlined(height * 0.5f));
}

GameObject& Badge(Parent parent, std::string_view name, std::string_view text) {
    Image& dot = Icon(parent, name, TopRight(-8, -9, 32, 32), "sprites/ui/control/badge");
    Label(dot, "Label", Fill(3, 2, 3, 4), text, Outlined(19));
    // From here on the pulse sets the badge's scale, between 0.9 and 1.1, so a scale given by
    // other code would not last.
    Pulse(dot, 0.1f, 0.9f);
    return dot.GetObject();
}

Bar ProgressBar(Parent parent, std::string_view name, const Place& place, Tone tone) {
    constexpr float kBarHeight = 32;
    GameObject& root = Group(parent, name, place);
    const float k = SizeOf(root).y / kBarHeight;
    root.AddComponent<Image>(LoadSprite("sprites/ui/control/bar")).SetDetailScale(k);
    Image& fill = Group(root, "Fill", Fill(4.5f * k)).AddComponent<Image>(ToneSprite("control/fill_", tone));
    fill.SetDetailScale(k);
    // The bar starts empty; its owner sets the amount through the returned fill.
    fill.SetFillAmount(0);
    // Lettering follows the bar's height but stops shrinking at 15: a bar 16 high has a scale of
    // 0.5, which alone would give 9.5.
    return {root, fill, Label(root, "Label", Fill(8, 0, 8, 0), "", Outlined(std::max(15.f, 19 * k)))};
}

}  // namespace gravelark::kit
