#include "platform/render/pages.h"

#include <SDL_image.h>

#include "platform/device/baked_folder.h"
#include "platform/render/atlas.h"
#include "platform/render/sdl_pointer.h"
#include "platform/scene/log.h"

namespace gravelark {
namespace {

const Atlas::Page* FindAtlasPage(PageId page) {
    const auto& pages = Atlas::Baked().Pages();
    return page >= 0 && page < std::ssize(pages) ? &pages[page] : nullptr;
}

}  // namespace

Color32 Bitmap::Sample(Vector2 uv) const {
    return At(std::clamp(static_cast<int>(uv.x * width), 0, width - 1),
              std::clamp(static_cast<int>(uv.y * height), 0, height - 1));
}

void Bitmap::MarkChanged(int begin, int end) {
    changedBegin = changedBegin == changedEnd ? begin : std::min(changedBegin, begin);
    changedEnd = std::max(changedEnd, end);
}

Bitmap ReadAtlasPage(PageId page) {
    const Atlas::Page* record = FindAtlasPage(page);
    if (!record) return {};
    SdlPointer<SDL_Surface> surface(IMG_Load(BakedPath(record->file).c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        Log::Error("Cannot read {}: {}", record->file, SDL_GetError());
        return {};
    }
    // Rows of four-byte texels have no padding between them.
    const auto* texels = static_cast<const Color32*>(surface->pixels);
    return {surface->w, surface->h, {texels, texels + surface->w * surface->h}};
}

std::optional<Vector2> WhiteUv(PageId page) {
    if (page == kNoPage || page == kGlyphPage) return Vector2{0, 0};
    if (const Atlas::Page* record = FindAtlasPage(page)) return record->whiteUv;
    return std::nullopt;
}

PageId TexturePages::Add(const std::shared_ptr<Bitmap>& bitmap) {
    m_bitmaps.push_back(bitmap);
    return kFirstTexturePage + static_cast<PageId>(m_bitmaps.size()) - 1;
}

std::shared_ptr<Bitmap> TexturePages::Find(PageId page) const {
    const int index = page - kFirstTexturePage;
    return index >= 0 && index < std::ssize(m_bitmaps) ? m_bitmaps[index].lock() : nullptr;
}

}  // namespace gravelark
