/*
 * Adds nothing without a sprite; otherwise lays it over the local bounds once or as tiles,
 * depending on the mode.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/render/sprite_shapes.h"

namespace gravelark {

void SpriteRenderer::Draw(DrawList& list) {
    if (!m_sprite) return;
    switch (m_mode) {
        case Mode::Simple: return list.AddSprite(m_sprite, LocalBounds());
        case Mode::Tiled: return AddTiled(list, m_sprite, LocalBounds());
    }
}

}  // namespace gravelark
