/*
 * Places active children in a line or a grid. `Arrange` first arranges the groups directly below,
 * whose sizes may change, and then calls `PlaceChildren`. Both versions of that measure the
 * children, fit the group if asked, and only then read its size to place each child with
 * `PlaceFromTopLeft`. `LateUpdate` arranges once even in a hidden view, and after that only while
 * the view is drawn.
 */
#include "platform/ui/layout_group.h"

#include "platform/scene/game_object.h"
#include "platform/ui/view.h"

namespace gravelark {
namespace {

// Where something starts that leaves `slack` free.
float Lead(Align align, float slack) {
    if (align == Align::Center) return slack / 2;
    // `Stretch` starts at 0 like `Start`, since it leaves nothing free.
    return align == Align::End ? slack : 0;
}

int CountActiveChildren(const GameObject& parent) {
    return static_cast<int>(std::ranges::count_if(parent.Children(), &GameObject::ActiveSelf));
}

void SetLength(Transform& transform, int axis, float length) {
    Vector2 delta = transform.SizeDelta();
    // Changes the delta by the missing length, because size and delta differ when anchors stretch.
    // A size of 380 with a delta of -20 reaches 400 with a delta of 0.
    delta[axis] += length - transform.Size()[axis];
    transform.SetSizeDelta(delta);
}

}  // namespace

int CellsThatFit(float length, float cell, float spacing) {
    constexpr float kRoundingSlack = 0.01f;
    return cell + spacing > 0
               ? std::max(1, static_cast<int>((length + spacing + kRoundingSlack) / (cell + spacing)))
               : 1;
}

float SpanOfCells(int count, float cell, float spacing) {
    // Three cells of 100 with spacing 10 span 3 * 110 - 10 = 320. Without the check, no cells
    // would give a negative span.
    return count > 0 ? static_cast<float>(count) * (cell + spacing) - spacing : 0;
}

void PlaceFromTopLeft(Transform& child, Vector2 corner, Vector2 size) {
    const Vector2 pivot = child.Pivot();
    child.SetAnchor({0, 1}).SetSizeDelta(size);
    // Positions point to the pivot and grow upwards, hence the minus signs. A box of 100 x 40 at
    // corner {10, 20} with a central pivot lands at {60, -40}.
    child.SetAnchoredPosition({corner.x + size.x * pivot.x, -corner.y - size.y * (1 - pivot.y)});
}

void LayoutGroup::Start() {
    m_view = GetObject().GetComponentInParent<View>();
}

void LayoutGroup::LateUpdate() {
    if (!m_arranged || !m_view || m_view->IsDrawn()) Arrange();
}

void LayoutGroup::Arrange() {
    m_arranged = true;
    // A child that fits its own content has to know its size first.
    for (const GameObject* child : GetObject().Children()) {
        LayoutGroup* inner = child->ActiveSelf() ? child->GetComponent<LayoutGroup>() : nullptr;
        if (inner) inner->Arrange();
    }
    PlaceChildren();
}

void LineLayoutGroup::PlaceChildren() {
    const int along = m_axis == Axis::Horizontal ? 0 : 1;
    const int across = 1 - along;
    const int count = CountActiveChildren(GetObject());
    // Cells of length 0 leave just the gaps: four children with spacing 10 give 30.
    const float gaps = SpanOfCells(count, 0, m_layout.spacing);
    float needed = gaps;
    for (const GameObject* child : GetObject().Children()) {
        if (child->ActiveSelf()) needed += child->GetTransform().Size()[along];
    }
    if (m_layout.fitContent) SetLength(GetTransform(), along, needed + 2 * m_layout.padding);

    // Read after the fit above, which may have changed the size.
    const Vector2 room = GetTransform().Size() - 2 * m_layout.padding;
    Vector2 corner{};
    corner[along] = m_layout.padding + Lead(m_layout.along, room[along] - needed);
    for (GameObject* child : GetObject().Children()) {
        if (!child->ActiveSelf()) continue;
        Vector2 size = child->GetTransform().Size();
        // A room of 320 with gaps of 20 gives three children 100 each.
        if (m_layout.along == Align::Stretch) size[along] = (room[along] - gaps) / static_cast<float>(count);
        if (m_layout.across == Align::Stretch) size[across] = room[across];
        corner[across] = m_layout.padding + Lead(m_layout.across, room[across] - size[across]);
        PlaceFromTopLeft(child->GetTransform(), corner, size);
        corner[along] += size[along] + m_layout.spacing;
    }
}

void GridLayoutGroup::PlaceChildren() {
    // The names bind by position, so they must follow the order of the fields in `GridLayout`. The
    // two flags at the end could trade places without a compile error.
    const auto& [cell, spacing, fixedColumns, fitContent, centerRows] = m_layout;
    const int count = CountActiveChildren(GetObject());
    const int columns =
        fixedColumns > 0 ? fixedColumns : CellsThatFit(GetTransform().Size().x, cell.x, spacing.x);
    // Rounds up: seven children in three columns need (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vector2 block{SpanOfCells(columns, cell.x, spacing.x), SpanOfCells(rows, cell.y, spacing.y)};
    if (fitContent) SetLength(GetTransform(), 1, block.y);

    // Negative if the block is larger than the group; it then juts out equally on both sides.
    const Vector2 origin = (GetTransform().Size() - block) / 2.f;
    int index = 0;
    for (GameObject* child : GetObject().Children()) {
        if (!child->ActiveSelf()) continue;
        const int row = index / columns;
        // Counts the empty cells of a row. With seven children in three columns the last row has 9
        // - 7 = 2, so its child moves right by one cell to the middle. Full rows give 0 or less,
        // which `max` turns into 0.
        const int vacant = centerRows ? std::max(0, (row + 1) * columns - count) : 0;
        const Vector2 at{static_cast<float>(index % columns) + static_cast<float>(vacant) / 2, row};
        PlaceFromTopLeft(child->GetTransform(), origin + at * (cell + spacing), cell);
        ++index;
    }
}

}  // namespace gravelark
