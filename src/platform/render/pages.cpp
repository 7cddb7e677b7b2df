/*
 * Finds and converts the texels that page ids stand for. An atlas page is decoded from its file
 * into four-byte texels, which `ReadAtlasPage` and `ReadSprite` build on, while `LoadPageAhead`
 * only notes an id to be fetched later. Writable textures are found by their place in a list of
 * weak pointers.
 */
#include "platform/render/pages.h"

#include <SDL_image.h>

#include "platform/render/atlas.h"
#include "platform/scene/log.h"
#include "platform/scene/resources.h"

namespace gravelark {
namespace {

const Atlas::Page* FindAtlasPage(PageId page) {
    const auto& pages = Atlas::Baked().Pages();
    return page >= 0 && page < std::ssize(pages) ? &pages[page] : nullptr;
}

}  // namespace

void Bitmap::MarkChanged(int begin, int end) {
    // Equal ends mean that nothing has changed, and then the old start must not count. Marking
    // rows 40 to 48 and then 10 to 12 gives 10 to 48.
    changedBegin = changedBegin == changedEnd ? begin : std::min(changedBegin, begin);
    changedEnd = std::max(changedEnd, end);
}

Bitmap DecodeAtlasPage(PageId page) {
    const Atlas::Page* record = FindAtlasPage(page);
    if (!record) return {};
    SdlPointer<SDL_Surface> surface(IMG_Load((Resources::BakedFolder() + record->file).c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return {};
    // Rows of four-byte texels have no padding between them.
    const auto* texels = static_cast<const Color32*>(surface->pixels);
    return {surface->w, surface->h, {texels, texels + surface->w * surface->h}};
}

Bitmap ReadAtlasPage(PageId page) {
    Bitmap bitmap = DecodeAtlasPage(page);
    const Atlas::Page* record = FindAtlasPage(page);
    // SDL keeps its error text per thread, so this one comes from the decoding just done here.
    if (record && bitmap.texels.empty()) Log::Error("Cannot read {}: {}", record->file, SDL_GetError());
    return bitmap;
}

void LoadPageAhead(const Sprite& sprite) {
    if (FindAtlasPage(sprite.page)) EngineLocal<ExpectedPages>().pages.insert(sprite.page);
}

Bitmap ReadSprite(const Sprite& sprite, int width, int height) {
    const Bitmap page = ReadAtlasPage(sprite.page);
    if (page.texels.empty()) return {};
    Bitmap picture{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples are taken at texel centres. Rows run downwards but v upwards, so at height 4
            // the top row reads at 0.875 of the sprite's height. The clamp below catches a uv of
            // 1, which would land past the last texel.
            const Vector2 uv = sprite.UvAt(Vector2{x + 0.5f, height - y - 0.5f} / Vector2(width, height));
            picture.texels.push_back(
                page.At(std::clamp(static_cast<int>(uv.x * page.width), 0, page.width - 1),
                        std::clamp(static_cast<int>(uv.y * page.height), 0, page.height - 1)));
        }
    }
    return picture;
}

SdlPointer<SDL_Surface> SurfaceOver(const Bitmap& bitmap) {
    return SdlPointer<SDL_Surface>(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(bitmap.texels.data()), bitmap.width,
                                           bitmap.Rows(), 32, bitmap.Pitch(), SDL_PIXELFORMAT_RGBA32));
}

std::optional<Vector2> WhiteUv(PageId page) {
    if (page == kNoPage || page == kGlyphPage) return Vector2{0, 0};
    if (const Atlas::Page* record = FindAtlasPage(page)) return record->whiteUv;
    return std::nullopt;
}

PageId TexturePages::Add(const std::shared_ptr<Bitmap>& bitmap) {
    m_bitmaps.push_back(bitmap);
    // Entries are not removed when their texture dies, so an id is never given out twice.
    return kFirstTexturePage + static_cast<PageId>(m_bitmaps.size()) - 1;
}

std::shared_ptr<Bitmap> TexturePages::Find(PageId page) const {
    const int index = page - kFirstTexturePage;
    return index >= 0 && index < std::ssize(m_bitmaps) ? m_bitmaps[index].lock() : nullptr;
}

}  // namespace gravelark
