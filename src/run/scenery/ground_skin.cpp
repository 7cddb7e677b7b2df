#include "run/scenery/ground_skin.h"

#include "platform/render/sprite_shapes.h"
#include "platform/scene/transform.h"

namespace gravelark {

// Grass or snow may stand above the surface.
Rect GroundSkin::LocalBounds() const {
    Rect bounds = GetTransform().GetRect();
    bounds.size.y += std::max(m_art.top.Bounds().Max().y, 0.f);
    return bounds;
}

void GroundSkin::Draw(DrawList& list) {
    if (!m_art.top || !m_art.fill) return;
    const Rect area = GetTransform().GetRect();
    const float topFoot = area.Max().y + m_art.top.Bounds().min.y;
    // Whole rows, so that the filling meets the surface in the same way on every piece.
    const float fillHeight = std::floor((topFoot - area.min.y) / m_art.fill.size.y) * m_art.fill.size.y;
    AddTiled(list, m_art.fill, {{area.min.x, topFoot - fillHeight}, {area.size.x, fillHeight}});
    AddTiled(list, m_art.top, {{area.min.x, topFoot}, {area.size.x, m_art.top.size.y}});
}

}  // namespace gravelark
