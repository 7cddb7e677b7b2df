// The base of every component that shows something or can be touched. Drawables are drawn by sorting order
// (inherited from the parents), then larger depth first, then in hierarchy order.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace gravelark {

class DrawList;

class Drawable : public Component {
public:
    // Multiplies everything that the drawable draws.
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    // Whether a touch inside the object's rectangle stops here, even when the colour is fully transparent.
    bool TouchTarget() const { return m_touchTarget; }
    void SetTouchTarget(bool target) { m_touchTarget = target; }

    // What the list multiplies the triangles by.
    virtual Color Tint() const { return m_color; }

    virtual bool DrawnWhileDisabled() const { return false; }

    // Encloses all that `Draw` adds, in the object's own space. By default, the object's rectangle.
    virtual Rect LocalBounds() const;

    // Adds triangles in the object's own space; the list applies position, colour and clipping. Called only
    // when the bounds are on screen. It must not create, destroy or move objects.
    virtual void Draw(DrawList& list) = 0;

    DrawRole GetDrawRole() const final { return DrawRole::Drawable; }

private:
    Color m_color;
    bool m_touchTarget = false;
};

}  // namespace gravelark
