/*
 * Keeps a picture in a bitmap that is also registered as a texture page, and makes sprites that
 * name this page. Writing changes only the bitmap; `Apply` then marks all its rows as changed.
 * Callers count rows from the bottom while the bitmap stores the top row first, so access to a
 * pixel flips the row.
 */
#include "platform/render/texture.h"

#include "platform/render/pages.h"
#include "platform/scene/engine.h"

namespace gravelark {

Texture::Texture(int width, int height, Color32 fill)
    : m_bitmap(std::make_shared<Bitmap>()), m_page(EngineLocal<TexturePages>().Add(m_bitmap)) {
    // A negative size becomes 0, which leaves every pixel outside.
    m_bitmap->width = std::max(width, 0);
    m_bitmap->height = std::max(height, 0);
    m_bitmap->texels.assign(static_cast<std::size_t>(Width()) * Height(), fill);
}

Texture::Texture(int width, int height, const Sprite& picture) : Texture(width, height) {
    Bitmap copy = ReadSprite(picture, Width(), Height());
    // Moved into the existing object, because the page was registered with that one. An empty copy
    // leaves the default fill.
    if (!copy.texels.empty()) *m_bitmap = std::move(copy);
}

int Texture::Width() const {
    return m_bitmap->width;
}

int Texture::Height() const {
    return m_bitmap->height;
}

bool Texture::Contains(int column, int row) const {
    return column >= 0 && row >= 0 && column < Width() && row < Height();
}

Color32 Texture::Pixel(int column, int row) const {
    return Contains(column, row) ? m_bitmap->At(column, Height() - 1 - row) : Color32{0, 0, 0, 0};
}

void Texture::SetPixel(int column, int row, Color32 color) {
    if (Contains(column, row)) m_bitmap->At(column, Height() - 1 - row) = color;
}

void Texture::Apply() {
    m_bitmap->MarkChanged(0, Height());
}

Sprite Texture::AsSprite(Vector2 pivot) const {
    // The bottom left corner is at v = 1, and the negative height leads up to the top row at 0.
    return {.page = m_page, .uv = {{0, 1}, {1, -1}}, .size = Vector2(Width(), Height()), .pivot = pivot};
}

}  // namespace gravelark
