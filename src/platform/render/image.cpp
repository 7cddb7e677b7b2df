/*
 * Draws an image in two steps: the mode first shrinks the area or crops the sprite, then the fill
 * amount cuts down what is left and one helper draws it.
 */
#include "platform/render/image.h"

#include "platform/render/draw_list.h"
#include "platform/scene/transform.h"

namespace gravelark {
namespace {

Rect Centered(Vector2 center, Vector2 size) {
    return {center - size * 0.5f, size};
}

}  // namespace

Image::Image(const Sprite& sprite, Mode mode) : m_sprite(sprite), m_mode(mode) {
    SetTouchTarget(true);
}

void Image::SetFillAmount(float amount) {
    m_fillAmount = amount > 0 ? std::min(amount, 1.f) : 0;  // 0 / 0 counts as empty
}

void Image::SetNativeSize() {
    if (m_sprite) GetTransform().SetSizeDelta(m_sprite.size);
}

void Image::Draw(DrawList& list) {
    Rect area = LocalBounds();
    if (m_fillAmount == 0 || area.size.x <= 0 || area.size.y <= 0) return;

    Sprite sprite = m_sprite;
    if (sprite && (m_mode == Mode::Fitted || m_mode == Mode::Covering)) {
        // With an area of 200 by 100 and a sprite of 100 by 100 the scale is (2, 1). Fitted draws
        // 100 by 100 in the middle; covering keeps the sprite's full width and the middle half of
        // its height.
        const Vector2 scale = area.size / sprite.size;
        if (m_mode == Mode::Fitted) {
            area = Centered(area.Center(), sprite.size * std::min(scale.x, scale.y));
        } else {
            sprite = Crop(sprite, Centered({0.5f, 0.5f}, scale / std::max(scale.x, scale.y)));
        }
    }

    if (m_fillAmount < 1 && m_fillMethod == FillMethod::CounterClockwise) {
        return AddSector(list, sprite, area, -m_fillAmount);
    }
    // Tiled and sliced images put the whole sprite on the shortened area, so its details keep
    // their size. The last case crops the sprite by the same share, so that it is not squeezed.
    const Rect fraction{{0, 0}, {m_fillAmount, 1}};
    const Rect filled{area.min, area.size * fraction.size};
    if (m_mode == Mode::Tiled) return AddTiled(list, sprite, filled, m_detailScale);
    if (m_mode == Mode::Sliced && sprite.border != Border{}) {
        return AddSliced(list, sprite, filled, m_detailScale);
    }
    list.AddSprite(Crop(sprite, fraction), filled);
}

}  // namespace gravelark
