/*
 * Works out which item indices fall within the viewport and keeps one holder bound to each.
 * `ShowItemsInSight` does the work: it measures the layout afresh, releases holders that went out
 * of sight, and binds released or new ones to the indices that came in. It runs on start, on a
 * reset, on a jump, and in `LateUpdate` when the offset or size differs from what was last shown.
 * An item index of -1 marks a holder as free, and the pool grows but does not shrink.
 */
#include "platform/ui/recycling_view.h"

#include "platform/scene/game_object.h"

namespace gravelark {

// Items stand in lines across the scroll axis, one in each lane.
struct RecyclingView::Geometry {
    int along;  // the scroll axis, as an index into a vector
    int lanes;
    Vector2 itemSize;
    Vector2 pitch;
    Vector2 origin;  // of the first item, right and down from the content's top left corner
    float length;

    Vector2 Corner(int index) const {
        Vector2 cell(index % lanes);
        const int line = index / lanes;
        cell[along] = static_cast<float>(line);
        return origin + cell * pitch;
    }
    // Rounds down, so an offset within the leading padding gives -1, which callers must clamp.
    // With padding 8 and pitch 88, offset 0 gives -1 and offset 100 gives 1.
    int LineAt(float offset) const {
        return static_cast<int>(std::floor((offset - origin[along]) / pitch[along]));
    }
};

GameObject& ItemViewHolder::Root() const {
    return *m_root;
}

void RecyclingView::Start() {
    ShowItemsInSight();
}

void RecyclingView::LateUpdate() {
    if (Scroll().Offset() != m_shownOffset || GetTransform().Size() != m_shownSize) ShowItemsInSight();
}

void RecyclingView::Refresh(bool keepEndEdge, bool keepVelocity) {
    ResetItems(m_count, keepEndEdge, keepVelocity);
}

void RecyclingView::ResetItems(int count, bool keepEndEdge, bool keepVelocity) {
    ScrollView& scroll = Scroll();
    // Must be read before the content length changes. With an end at 500 and an offset of 450 it
    // is 50, and a new end at 600 then puts the offset at 550.
    const float fromEnd = scroll.MaxOffset() - scroll.Offset();
    m_count = count;
    scroll.SetContentLength(Measure().length);
    // Setting the offset to itself still matters, as it pulls it back within a shorter content.
    scroll.SetOffset(keepEndEdge ? scroll.MaxOffset() - fromEnd : scroll.Offset());
    if (!keepVelocity) scroll.StopMovement();
    // Frees the holders so that items in sight are bound again, even those whose index stays the
    // same.
    for (const auto& holder : m_holders) holder->m_itemIndex = -1;
    ShowItemsInSight();
}

// With the default sizes, item 4 of a list has its middle at 360 + 40 = 400, so a viewport of 300
// scrolls to 250. The index itself is not checked.
void RecyclingView::ScrollTo(int index) {
    const Geometry geometry = Measure();
    const Vector2 middle = geometry.Corner(index) + geometry.itemSize / 2.f;
    Scroll().StopMovement();
    Scroll().SetOffset(middle[geometry.along] - Scroll().ViewportLength() / 2);
    ShowItemsInSight();
}

// Index -1 finds a free holder, which `FreeHolder` relies on.
ItemViewHolder* RecyclingView::HolderOf(int index) const {
    const auto found = std::ranges::find(m_holders, index, &ItemViewHolder::ItemIndex);
    return found == m_holders.end() ? nullptr : found->get();
}

ScrollView& RecyclingView::Scroll() {
    if (!m_scroll) m_scroll = GetObject().GetComponent<ScrollView>();
    return *m_scroll;
}

RecyclingView::Geometry RecyclingView::Measure() {
    const RecyclingParams& layout = Layout();
    const int along = Scroll().GetAxis() == Axis::Horizontal ? 0 : 1;
    const int across = 1 - along;
    const float breadth = GetTransform().Size()[across] - 2 * layout.padding;
    const float gap = layout.spacing[across];

    Vector2 size = layout.itemSize;
    const bool shared = size[across] <= 0;
    const int lanes =
        layout.lanes > 0 || shared ? std::max(1, layout.lanes) : CellsThatFit(breadth, size[across], gap);
    // A breadth of 304 with gaps of 8 and 3 lanes gives (304 + 8) / 3 - 8 = 96.
    if (shared) size[across] = (breadth + gap) / static_cast<float>(lanes) - gap;

    Vector2 origin{layout.padding};
    // Centres the lanes in whatever breadth they leave over.
    origin[across] += (breadth - SpanOfCells(lanes, size[across], gap)) / 2;
    // Rounds up: 7 items in 3 lanes make 3 lines, and no items make none.
    const int lines = (m_count + lanes - 1) / lanes;
    const float length = SpanOfCells(lines, size[along], layout.spacing[along]) + 2 * layout.padding;
    return {along, lanes, size, size + layout.spacing, origin, length};
}

void RecyclingView::ShowItemsInSight() {
    const Geometry geometry = Measure();
    Scroll().SetContentLength(geometry.length);
    m_shownOffset = Scroll().Offset();
    m_shownSize = GetTransform().Size();
    // With one lane, padding 8, pitch 88, offset 100 and a viewport of 300, the lines are 1 to 4,
    // so `first` is 1 and `end` is 5.
    const int first = std::max(0, geometry.LineAt(m_shownOffset) * geometry.lanes);
    const int end = std::min(
        m_count, (geometry.LineAt(m_shownOffset + m_shownSize[geometry.along]) + 1) * geometry.lanes);

    // Released before binding, so that the loop below can reuse these holders instead of building
    // more.
    for (const auto& holder : m_holders) {
        if (holder->m_itemIndex < first || holder->m_itemIndex >= end) holder->m_itemIndex = -1;
    }
    for (int index = first; index < end; ++index) {
        ItemViewHolder* bound = HolderOf(index);
        ItemViewHolder& holder = bound ? *bound : FreeHolder(geometry.itemSize);
        // Bound holders are placed again too, since a new viewport size may move or resize them.
        PlaceFromTopLeft(holder.Root().GetTransform(), geometry.Corner(index), geometry.itemSize);
        if (bound) continue;
        // Set before `Bind`, which learns from the holder which item to show.
        holder.m_itemIndex = index;
        holder.Root().SetName("Item " + std::to_string(index));
        holder.Root().SetActive(true);
        Bind(holder);
    }
    // Left to the end, so that a holder reused in this pass is not switched off and on again.
    for (const auto& holder : m_holders) {
        if (holder->m_itemIndex < 0) holder->Root().SetActive(false);
    }
}

ItemViewHolder& RecyclingView::FreeHolder(Vector2 size) {
    if (ItemViewHolder* waiting = HolderOf(-1)) return *waiting;
    ItemViewHolder& holder = *m_holders.emplace_back(NewHolder());
    holder.m_root = Scroll().Content().GetObject().AddChild("Item", [this, size](GameObject& item) {
        item.GetTransform().SetSizeDelta(size);
        Layout().itemTemplate(item);
    });
    // Needs `m_root`, so it comes after the object is built.
    holder.CollectViews();
    return holder;
}

}  // namespace gravelark
