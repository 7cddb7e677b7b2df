// A picture that the game writes texel by texel, such as the cover of a scratch card.
#pragma once

#include <memory>

#include "platform/render/draw_list.h"

namespace gravelark {

struct Bitmap;

class Texture {
public:
    Texture(int width, int height, Color32 fill = {});
    // Starts as a copy of a baked sprite, stretched to the given size.
    Texture(int width, int height, const Sprite& picture);

    int Width() const;
    int Height() const;

    // Row 0 is the bottom one. Outside the texture, reading gives transparent black and writing nothing.
    Color32 Pixel(int column, int row) const;
    void SetPixel(int column, int row, Color32 color);
    // Shows what has been written.
    void Apply();

    // Covers the whole texture, one canvas pixel to a texel. It draws nothing once the texture is gone.
    Sprite AsSprite(Vector2 pivot = {0.5f, 0.5f}) const;

private:
    bool Contains(int column, int row) const;

    std::shared_ptr<Bitmap> m_bitmap;
    PageId m_page;
};

}  // namespace gravelark
