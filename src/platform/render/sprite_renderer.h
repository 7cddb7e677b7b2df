// Shows a sprite in the world, with its pivot on the object's position. The object's rectangle plays no part.
#pragma once

#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace gravelark {

class SpriteRenderer : public Drawable {
public:
    enum class Mode {
        Simple,  // at the sprite's own size
        Tiled,   // repeated over `Size`, from the bottom left
    };

    explicit SpriteRenderer(const Sprite& sprite = {}) : m_sprite(sprite) {}

    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(const Sprite& sprite) { m_sprite = sprite; }
    void SetMode(Mode mode) { m_mode = mode; }
    // Canvas pixels.
    Vector2 Size() const { return m_mode == Mode::Simple ? m_sprite.size : m_size; }
    void SetSize(Vector2 size) { m_size = size; }

    Rect LocalBounds() const override { return {-m_sprite.pivot * Size(), Size()}; }
    void Draw(DrawList& list) override;

private:
    Sprite m_sprite;
    Mode m_mode = Mode::Simple;
    Vector2 m_size{};
};

}  // namespace gravelark
