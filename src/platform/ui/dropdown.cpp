/*
 * Shows the chosen option in a caption and builds the list anew each time it opens. `Open` puts an
 * overlay with a scroll view of rows under the canvas, and `Close` destroys it; `m_overlay` tells
 * which state holds. A click on a row closes the list and goes through `SetValue`, which raises
 * the event only if the value differs. `SetOptions` closes the list first, because its rows carry
 * indices into the old options.
 */
#include "platform/ui/dropdown.h"

#include "platform/render/image.h"
#include "platform/render/text.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/view_manager.h"

namespace gravelark {
namespace {

constexpr float kRowsInSight = 6.5f;
constexpr float kListPadding = 6;
constexpr float kTextMargin = 10;

// Below the button, or as near to that as the canvas allows.
Vector2 ListCentre(const Transform& button, const Transform& canvas, Vector2 size) {
    // The middle of the button's lower edge, in the canvas's own coordinates.
    const Vector2 foot = canvas.InverseTransformPoint(
        button.TransformPoint({button.GetRect().Center().x, button.GetRect().min.y}));
    // With the foot at -250, a list 200 high would reach down to -450. On a canvas that ends at
    // -400 its centre moves up from -350 to -300.
    return {foot.x, std::max(foot.y - size.y / 2, canvas.GetRect().min.y + size.y / 2)};
}

}  // namespace

Dropdown::Dropdown(Text& caption, Image& captionPicture, const DropdownLook& look)
    : m_caption(caption), m_captionPicture(captionPicture), m_look(look) {}

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    Close();
    m_options = std::move(options);
    SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int value) {
    const int before = m_value;
    SetValueWithoutNotify(value);
    if (m_value != before) onValueChanged(m_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    // With three options, 7 becomes 2. The outer `max` makes an empty list give 0, where the upper
    // bound is -1.
    m_value = std::max(0, std::min(value, static_cast<int>(m_options.size()) - 1));
    const DropdownOption shown = m_options.empty() ? DropdownOption{} : m_options[m_value];
    m_caption->SetText(shown.text);
    m_captionPicture->SetSprite(shown.picture);
    m_captionPicture->GetObject().SetActive(static_cast<bool>(shown.picture));
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (Interactable()) Open();
    Button::OnPointerClick(event);
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    // The list hangs under the canvas, not under the button, so it would not vanish with it.
    Close();
}

bool Dropdown::IsOpen() const {
    return m_overlay != nullptr;
}

void Dropdown::Open() {
    const Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
    if (IsOpen() || m_options.empty() || !canvas) return;

    // The overlay catches the touch that closes the list, and frees the list from masks around the button.
    m_overlay = canvas->GetObject().AddChild("Dropdown List");
    m_overlay->GetTransform().Stretch().SetSortingOrder(sorting::kDropdownList);
    // Touches arrive through images, so the overlay needs one even though it is not to be seen.
    m_overlay->AddComponent<Image>().SetAlpha(0);
    m_overlay->AddComponent<PointerEvents>(PointerEvents::Drags::Ignored)
        .onClick.Add(*this, [this](const PointerEvent&) { Close(); });

    const auto rows = static_cast<float>(m_options.size());
    // Ten rows of 40 give 6.5 * 40 + 12 = 272, and the row cut in half shows that more follow.
    // Three rows give 132.
    const Vector2 size{GetTransform().Size().x,
                       std::min(rows, kRowsInSight) * m_look.rowHeight + 2 * kListPadding};
    GameObject& list = m_overlay->AddChild("List");
    list.GetTransform().SetSizeDelta(size).SetAnchoredPosition(
        ListCentre(GetTransform(), canvas->GetTransform(), size));
    list.AddComponent<Image>(m_look.list);
    GameObject& viewport = list.AddChild("Viewport");
    viewport.GetTransform().Stretch(kListPadding);
    ScrollView& scroll = ScrollView::AddTo(viewport, Axis::Vertical);
    scroll.SetContentLength(rows * m_look.rowHeight);
    // Brings the middle of the chosen row to the middle of the viewport: row 5 at height 40 in a
    // viewport of 260 gives 5.5 * 40 - 130 = 90.
    scroll.SetOffset((static_cast<float>(m_value) + 0.5f) * m_look.rowHeight - scroll.ViewportLength() / 2);
    for (int i = 0; i < static_cast<int>(m_options.size()); ++i) {
        AddRow(scroll.Content().GetObject(), i, size.x - 2 * kListPadding);
    }
}

void Dropdown::Close() {
    // Does nothing when closed, so callers need not check first.
    if (!m_overlay) return;
    m_overlay->SetActive(false);
    m_overlay->Destroy();
    m_overlay = nullptr;
}

void Dropdown::AddRow(GameObject& parent, int index, float width) {
    const DropdownOption& option = m_options[index];
    const float height = m_look.rowHeight;
    GameObject& row = parent.AddChild("Option " + std::to_string(index));
    PlaceFromTopLeft(row.GetTransform(), {0, static_cast<float>(index) * height}, {width, height});
    // Each row gets the image, transparent unless chosen, because the row is touched through it.
    row.AddComponent<Image>(m_look.highlight)
        .SetColor(m_look.highlightColor.WithAlpha(index == m_value ? 1 : 0));
    row.AddComponent<Button>().SetPressedScale(1).onClick.Add(*this, [this, index] {
        // Closed first, so that listeners to the change find no open list.
        Close();
        SetValue(index);
    });

    // The picture takes a square at the right end, and the label gives up that width: a row of 200
    // x 40 leaves it 200 - 20 - 40 = 140.
    const float pictureWidth = option.picture ? height : 0;
    if (option.picture) {
        GameObject& picture = row.AddChild("Picture");
        PlaceFromTopLeft(picture.GetTransform(), {width - height, kListPadding / 2},
                         Vector2{height - kListPadding});
        picture.AddComponent<Image>(option.picture, Image::Mode::Fitted);
    }
    GameObject& label = row.AddChild("Label");
    PlaceFromTopLeft(label.GetTransform(), {kTextMargin, 0},
                     {width - 2 * kTextMargin - pictureWidth, height});
    label.AddComponent<Text>(option.text, m_look.text).SetColor(m_look.textColor);
}

}  // namespace gravelark
