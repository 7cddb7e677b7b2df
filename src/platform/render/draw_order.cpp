/*
 * Walks the hierarchy from its roots, makes an entry for each drawable that is on screen, and
 * sorts the entries from back to front. What a parent passes on travels down by value, so a group
 * or mask affects its own subtree and not its siblings. `HitTest` collects again and reads the
 * list from its end. Both share one vector, so a new call replaces the entries that an earlier one
 * returned.
 */
#include "platform/render/draw_order.h"

#include <ranges>
#include <tuple>

#include "platform/render/canvas_group.h"
#include "platform/render/drawable.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"

namespace gravelark {
namespace {

bool IsBehind(const DrawEntry& a, const DrawEntry& b) {
    // Depth is negated so that a larger one sorts further back. The sequence differs for each
    // entry, so ties cannot be shuffled by a sort that is not stable.
    return std::tuple(a.sortingOrder, -a.depth, a.sequence) <
           std::tuple(b.sortingOrder, -b.depth, b.sequence);
}

bool IsFlattened(const Affine& map) {
    // A zero determinant: the map squeezes the plane to a line or a point and has no inverse,
    // which hit-testing needs.
    return map.x.x * map.y.y == map.x.y * map.y.x;
}

}  // namespace

std::span<const DrawEntry> DrawOrder::Collect() {
    const Rect world = Camera::Main().VisibleWorld();
    const Vector2 zoom = Screen::Size() / world.size;
    // With the world from -5 to 5 on 1000 pixels, the zoom is 100 and the offset 500, so world 0
    // lands on pixel 500.
    m_worldToScreen = Affine::Of(-world.min * zoom, 0, zoom);

    m_entries.clear();
    for (const GameObject* root : GameObject::Roots()) Visit(*root, {.clip = {{0, 0}, Screen::Size()}});
    std::ranges::sort(m_entries, IsBehind);
    return m_entries;
}

const DrawEntry* DrawOrder::HitTest(Vector2 screenPoint) {
    for (const DrawEntry& entry : Collect() | std::views::reverse) {
        // `interactable` is not tested: a target that is switched off is still returned, and so
        // hides those behind it.
        if (!entry.drawable->TouchTarget() || !entry.blocksTouches || !entry.clip.Contains(screenPoint))
            continue;
        // Testing in the object's own space keeps a turned rectangle exact.
        const Vector2 local = entry.toScreen.Inverse().Point(screenPoint);
        if (entry.drawable->GetTransform().GetRect().Contains(local)) return &entry;
    }
    return nullptr;
}

void DrawOrder::Visit(const GameObject& object, DrawEntry state) {
    if (!object.ActiveInHierarchy() || !ApplyGroupsAndMasks(object, state)) return;
    // An object's own sorting order replaces the inherited one, whereas depths add up: 3 below a
    // parent of 2 makes 5.
    state.sortingOrder = object.GetTransform().SortingOrder().value_or(state.sortingOrder);
    state.depth += object.GetTransform().Depth();

    for (const auto& component : object.Components()) {
        if (component->GetDrawRole() != DrawRole::Drawable) continue;
        auto& drawable = static_cast<Drawable&>(*component);
        if (drawable.Enabled() || drawable.DrawnWhileDisabled()) AddIfOnScreen(drawable, state);
    }
    // Children come after the object's own components, so at equal order and depth they are drawn
    // over it.
    for (const GameObject* child : object.Children()) Visit(*child, state);
}

bool DrawOrder::ApplyGroupsAndMasks(const GameObject& object, DrawEntry& state) const {
    for (const auto& component : object.Components()) {
        const DrawRole role = component->Enabled() ? component->GetDrawRole() : DrawRole::None;
        if (role == DrawRole::Group) {
            const auto& group = static_cast<const CanvasGroup&>(*component);
            // Nested alphas multiply: 0.5 within 0.5 gives 0.25. A hidden group counts as 0, which
            // ends the walk of this subtree.
            state.alpha *= group.Visible() ? std::clamp(group.Alpha(), 0.f, 1.f) : 0;
            state.interactable &= group.Interactable();
            state.blocksTouches &= group.BlocksTouches();
        } else if (role == DrawRole::Mask) {
            // A mask can only narrow the clip that it inherits.
            state.clip = Intersection(state.clip, m_worldToScreen.Bounds(object.GetTransform().WorldRect()));
        }
    }
    return state.alpha > 0 && state.clip.size.x > 0 && state.clip.size.y > 0;
}

void DrawOrder::AddIfOnScreen(Drawable& drawable, DrawEntry entry) {
    const Transform& transform = drawable.GetTransform();
    entry.toScreen = m_worldToScreen * transform.LocalToWorld();
    if (IsFlattened(entry.toScreen)) return;

    // A touch target's rectangle counts too, or it could not be touched where it draws nothing.
    const Rect bounds =
        drawable.TouchTarget() ? Union(drawable.LocalBounds(), transform.GetRect()) : drawable.LocalBounds();
    if (!entry.toScreen.Bounds(bounds).Overlaps(entry.clip)) return;
    entry.drawable = &drawable;
    entry.sequence = static_cast<int>(m_entries.size());
    m_entries.push_back(entry);
}

}  // namespace gravelark
