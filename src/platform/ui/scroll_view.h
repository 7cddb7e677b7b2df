// A window on a larger content that follows the finger, glides on, and springs back from its ends. The mouse
// wheel scrolls it too, each notch as far as a drag of `kWheelNotch` canvas pixels, up to its ends. The
// content hangs from the window's top left corner: its anchored x falls below zero, or its y rises, as it
// scrolls.
#pragma once

#include "platform/scene/handle.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/pointer.h"

namespace gravelark {

class ScrollView : public PointerHandler {
public:
    // In canvas pixels: some three lines of text on a canvas of 540 by 960, as desktops scroll for a notch.
    static constexpr float kWheelNotch = 60;

    // Makes the object a scroll view that clips and takes touches, with an empty child "Content" that is
    // stretched across the axis.
    static ScrollView& AddTo(GameObject& viewport, Axis axis);

    ScrollView(Transform& content, Axis axis);

    Transform& Content() const;
    Axis GetAxis() const { return m_axis; }
    float ViewportLength() const;
    float ContentLength() const;
    void SetContentLength(float length);

    // How far it is scrolled, from 0 to `MaxOffset`, and a little beyond while it is pulled.
    float Offset() const;
    float MaxOffset() const;
    // Keeps within the ends.
    void SetOffset(float offset);
    void StopMovement() { m_velocity = 0; }
    bool IsMoving() const;

    // An object along the viewport's far edge that shows the position, and hides while everything fits.
    void SetThumb(Transform& thumb);

    bool TakesDrag(Vector2 direction) const override;
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { m_dragging = false; }
    // Along its axis, while there is more than fits.
    bool TakesWheel(Vector2 notches) const override;
    void OnWheel(const WheelTurn& turn) override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    float Along(Vector2 size) const { return m_axis == Axis::Horizontal ? size.x : size.y; }
    float FingerOffset(Vector2 screenPoint) const;
    // `kWheelNotch` in the view's own units, which are fewer where it or a parent is scaled up, and more
    // where it is shown smaller.
    float NotchLength() const;
    float Overshoot(float offset) const;
    void MoveTo(float offset);

    Handle<Transform> m_content;
    Handle<Transform> m_thumb;
    Axis m_axis;
    bool m_dragging = false;
    float m_grip = 0;  // the offset minus the finger's, when the drag began
    float m_lastOffset = 0;
    float m_velocity = 0;
};

}  // namespace gravelark
