// Fills its object's rectangle with a sprite, or with a flat colour when it has none. It is a touch target
// unless told otherwise.
#pragma once

#include "platform/render/drawable.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_shapes.h"

namespace gravelark {

class Image : public Drawable {
public:
    enum class Mode {
        Sliced,    // stretched, keeping the thickness of the sprite's border if it has one
        Simple,    // stretched, border and all
        Fitted,    // as large as fits without changing its shape, centred
        Covering,  // as small as covers the rectangle without changing its shape, cut at the edges
        Tiled,     // repeated from the bottom left
    };

    explicit Image(const Sprite& sprite = {}, Mode mode = Mode::Sliced);

    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(const Sprite& sprite) { m_sprite = sprite; }
    void SetMode(Mode mode) { m_mode = mode; }
    // Scales the border of a sliced image and the tiles of a tiled one.
    void SetDetailScale(float scale) { m_detailScale = scale; }

    // Only this share of the image shows, from 0 to 1. A sliced bar keeps its round ends as it shortens.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }

    // Gives the object the sprite's own size.
    void SetNativeSize();

    void Draw(DrawList& list) override;

private:
    Sprite m_sprite;
    Mode m_mode;
    FillMethod m_fillMethod = FillMethod::FromLeft;
    float m_fillAmount = 1;
    float m_detailScale = 1;
};

}  // namespace gravelark
