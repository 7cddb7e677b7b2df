// The texels behind a `PageId`: an atlas page on disk, the glyph page, or a writable texture.
#pragma once

#include <memory>
#include <optional>
#include <set>

#include "platform/render/draw_list.h"
#include "platform/render/sdl_pointer.h"

namespace gravelark {

inline constexpr PageId kGlyphPage = 1 << 16;
inline constexpr PageId kFirstTexturePage = kGlyphPage + 1;

// Texels in memory, top row first. Rows at the bottom that are not in use yet may be missing.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> texels;
    // The rows that have changed since the screen last took them.
    int changedBegin = 0;
    int changedEnd = 0;

    Color32& At(int x, int y) { return texels[static_cast<std::size_t>(y) * width + x]; }
    const Color32& At(int x, int y) const { return texels[static_cast<std::size_t>(y) * width + x]; }
    int Rows() const { return width > 0 ? static_cast<int>(texels.size()) / width : 0; }
    int Pitch() const { return width * static_cast<int>(sizeof(Color32)); }
    void MarkChanged(int begin, int end);
};

// Decodes an atlas page, on any thread. One that cannot be read comes back empty.
Bitmap DecodeAtlasPage(PageId page);
// The same on the main thread, where a failure is logged.
Bitmap ReadAtlasPage(PageId page);

// What `LoadPageAhead` has asked for since the screen last looked.
struct ExpectedPages {
    std::set<PageId> pages;
};

// A baked sprite stretched to this size, by nearest texel. Empty when its page cannot be read.
Bitmap ReadSprite(const Sprite& sprite, int width, int height);

// A surface that borrows the bitmap's texels, to be read only.
SdlPointer<SDL_Surface> SurfaceOver(const Bitmap& bitmap);

// Where the page is opaque white, if anywhere.
std::optional<Vector2> WhiteUv(PageId page);

// The engine's register of writable textures. It does not keep them alive.
class TexturePages {
public:
    PageId Add(const std::shared_ptr<Bitmap>& bitmap);
    // Null once the texture is gone.
    std::shared_ptr<Bitmap> Find(PageId page) const;

private:
    std::vector<std::weak_ptr<Bitmap>> m_bitmaps;
};

}  // namespace gravelark
