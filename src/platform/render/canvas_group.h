// Components that act on the drawing and the touches of their object and everything below it.
#pragma once

#include "platform/scene/component.h"

namespace gravelark {

// Fades or switches off a subtree while its components keep running. A subtree that is hidden or has alpha 0
// costs nothing to draw and takes no touches.
class CanvasGroup : public Component {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    // When off, the widgets below still stop touches but do not react to them.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    // When off, touches pass through the subtree.
    bool BlocksTouches() const { return m_blocksTouches; }
    void SetBlocksTouches(bool blocks) { m_blocksTouches = blocks; }

    DrawRole GetDrawRole() const final { return DrawRole::Group; }

private:
    float m_alpha = 1;
    bool m_visible = true;
    bool m_interactable = true;
    bool m_blocksTouches = true;
};

// Cuts the drawing and the touches of a subtree to the upright box around its object's rectangle.
class RectMask : public Component {
public:
    DrawRole GetDrawRole() const final { return DrawRole::Mask; }
};

}  // namespace gravelark
