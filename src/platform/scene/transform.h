// Where an object stands and how big its rectangle is. Every object has one.
#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace gravelark {

// The anchors are fractions of the parent's rectangle, (0, 0) being its bottom left. The rectangle is as
// big as the space between the anchors plus the size delta. The pivot, a fraction of the own rectangle,
// is the local origin; the anchored position is its offset from the anchors. By default anchors and
// pivot are the centre and the size is zero. The setters chain.
class Transform final : public Component {
public:
    Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    Transform& SetAnchoredPosition(Vector2 position) { return Change(m_anchoredPosition, position); }
    Vector2 SizeDelta() const { return m_sizeDelta; }
    Transform& SetSizeDelta(Vector2 size) { return Change(m_sizeDelta, size); }
    Vector2 Pivot() const { return m_pivot; }
    Transform& SetPivot(Vector2 pivot) { return Change(m_pivot, pivot); }
    Transform& SetAnchors(Vector2 min, Vector2 max) {
        return Change(m_anchorMin, min).Change(m_anchorMax, max);
    }
    Transform& SetAnchor(Vector2 anchor) { return SetAnchors(anchor, anchor); }
    // Fills the parent's rectangle, less `margin` on every side.
    Transform& Stretch(float margin = 0);

    Vector2 LocalScale() const { return m_scale; }
    Transform& SetLocalScale(Vector2 scale) { return Change(m_scale, scale); }
    Transform& SetLocalScale(float scale) { return SetLocalScale({scale, scale}); }
    float LocalRotation() const { return m_rotation; }
    Transform& SetLocalRotation(float degrees) { return Change(m_rotation, degrees); }
    // Higher orders are drawn over lower ones. An object without one takes its parent's.
    std::optional<int> SortingOrder() const { return m_sortingOrder; }
    Transform& SetSortingOrder(std::optional<int> order) {
        m_sortingOrder = order;
        return *this;
    }
    // The local z: within one sorting order, what is deeper is drawn first.
    float Depth() const { return m_depth; }
    Transform& SetDepth(float depth) { return Change(m_depth, depth); }

    // The rectangle in local space.
    Rect GetRect() const { return {-m_pivot * Size(), Size()}; }
    Vector2 Size() const { return Resolved().size; }
    Rect WorldRect() const { return LocalToWorld().Bounds(GetRect()); }

    // The pivot in the parent's local space, and in the world.
    Vector2 LocalPosition() const { return AnchorPoint() + m_anchoredPosition; }
    Transform& SetLocalPosition(Vector2 position) { return SetAnchoredPosition(position - AnchorPoint()); }
    Vector2 Position() const { return LocalToWorld().origin; }
    Transform& SetPosition(Vector2 world);

    Affine LocalToParent() const { return Affine::Of(LocalPosition(), m_rotation, m_scale); }
    const Affine& LocalToWorld() const { return Resolved().toWorld; }
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Point(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return LocalToWorld().Inverse().Point(world); }

    Transform* Parent() const;

private:
    friend class GameObject;

    struct Placement {
        Vector2 size{};
        Affine toWorld;
    };

    template <class T>
    Transform& Change(T& field, const T& value) {
        if (field != value) Invalidate();
        field = value;
        return *this;
    }
    const Placement& Resolved() const {
        if (m_stale) Resolve();
        return m_placement;
    }
    void Resolve() const;
    void Invalidate();
    Vector2 AnchorPoint() const;

    Vector2 m_anchoredPosition{0, 0};
    Vector2 m_sizeDelta{0, 0};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_scale{1, 1};
    float m_rotation = 0;
    float m_depth = 0;
    std::optional<int> m_sortingOrder;
    mutable Placement m_placement;
    mutable bool m_stale = true;  // then so is every descendant
};

}  // namespace gravelark
