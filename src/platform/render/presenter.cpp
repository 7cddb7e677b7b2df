#include "platform/render/presenter.h"

#include <SDL.h>

#include "platform/render/glyph_page.h"
#include "platform/scene/engine.h"

namespace gravelark {
namespace {

// Reading a page again costs a few frames, so idle pages stay long unless memory is short.
constexpr std::size_t kPageBudgetBytes = 56 << 20;
constexpr long kIdleFrames = 60 * 60;
constexpr long kIdleFramesOverBudget = 30;
constexpr int kStripRows = 64;

// Filtering premultiplied texels keeps the colour of clear ones from darkening a sprite's edge.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Color32 Premultiply(Color32 color) {
    const auto scale = [&](int value) { return static_cast<std::uint8_t>((value * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

SDL_Rect ToWindow(const Rect& rect, float screenHeight) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = whole(rect.min.x);
    const int top = whole(screenHeight - rect.Max().y);
    return {left, top, whole(rect.Max().x) - left, whole(screenHeight - rect.min.y) - top};
}

}  // namespace

Presenter::Presenter(SDL_Window* window) : m_renderer(window ? SDL_CreateRenderer(window, -1, 0) : nullptr) {
    if (!m_renderer) return;
    // The software renderer knows only the ordinary blend; it does not filter, so it has no dark edges
    // either.
    m_premultiplied = SDL_SetRenderDrawBlendMode(m_renderer.get(), PremultipliedBlend()) == 0;
    if (!m_premultiplied) SDL_SetRenderDrawBlendMode(m_renderer.get(), SDL_BLENDMODE_BLEND);
}

Vector2 Presenter::ScreenSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
    return Vector2(width, height);
}

void Presenter::Draw(const DrawList& list, const Color& background) {
    ++m_frame;
    const Color32 clear = Color32::Of(background);
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);
    SDL_SetRenderDrawColor(m_renderer.get(), clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(m_renderer.get());

    ConvertVertices(list);
    for (const DrawList::Batch& batch : list.Batches()) DrawBatch(list, batch);
    ReleaseIdlePages();
}

void Presenter::Show() {
    SDL_RenderPresent(m_renderer.get());
}

Bitmap Presenter::ReadBack() {
    const glm::ivec2 size = ScreenSize();
    Bitmap bitmap{size.x, size.y, std::vector<Color32>(static_cast<std::size_t>(size.x) * size.y)};
    SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.texels.data(),
                         bitmap.Pitch());
    return bitmap;
}

void Presenter::ConvertVertices(const DrawList& list) {
    m_vertices.assign(list.Vertices().begin(), list.Vertices().end());
    for (Vertex& vertex : m_vertices) {
        vertex.position.y = list.ScreenSize().y - vertex.position.y;
        // SDL refuses a whole batch for one coordinate that rounding has pushed off the page.
        vertex.uv = {std::clamp(vertex.uv.x, 0.f, 1.f), std::clamp(vertex.uv.y, 0.f, 1.f)};
        if (m_premultiplied) vertex.color = Premultiply(vertex.color);
    }
}

void Presenter::DrawBatch(const DrawList& list, const DrawList::Batch& batch) {
    const SDL_Rect clip = ToWindow(batch.clip, list.ScreenSize().y);
    SDL_Texture* texture = batch.page == kNoPage ? nullptr : TextureOf(batch.page);
    if (SDL_RectEmpty(&clip) || (!texture && batch.page != kNoPage)) return;

    const Vertex& first = m_vertices[batch.firstVertex];
    SDL_RenderSetClipRect(m_renderer.get(), &clip);
    SDL_RenderGeometryRaw(m_renderer.get(), texture, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                          sizeof(Vertex), batch.vertexCount, &list.Indices()[batch.firstIndex],
                          batch.indexCount, sizeof(int));
}

SDL_Texture* Presenter::TextureOf(PageId page) {
    const auto [entry, isNew] = m_pages.try_emplace(page);
    Resident& resident = entry->second;
    resident.lastDrawn = m_frame;
    if (page == kGlyphPage) {
        Upload(resident, EngineLocal<GlyphPage>().Texels());
    } else if (page >= kFirstTexturePage) {
        const auto bitmap = EngineLocal<TexturePages>().Find(page);
        if (!bitmap) return nullptr;
        Upload(resident, *bitmap);
    } else if (isNew) {
        Bitmap bitmap = ReadAtlasPage(page);
        Upload(resident, bitmap);
    }
    return resident.texture.get();
}

void Presenter::Upload(Resident& resident, Bitmap& bitmap) {
    if (!resident.texture) {
        resident.texture.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
        if (!resident.texture) return;
        SDL_SetTextureScaleMode(resident.texture.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(resident.texture.get(),
                                m_premultiplied ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
        bitmap.MarkChanged(0, bitmap.Rows());
    }
    // A strip at a time, so that no second copy of a whole page is needed.
    for (int row = bitmap.changedBegin; row < bitmap.changedEnd; row += kStripRows) {
        const SDL_Rect strip{0, row, bitmap.width, std::min(kStripRows, bitmap.changedEnd - row)};
        m_strip.assign(&bitmap.At(0, row), &bitmap.At(0, row) + strip.w * strip.h);
        if (m_premultiplied) std::ranges::transform(m_strip, m_strip.begin(), Premultiply);
        SDL_UpdateTexture(resident.texture.get(), &strip, m_strip.data(), bitmap.Pitch());
    }
    bitmap.changedBegin = bitmap.changedEnd = 0;
    resident.bytes = bitmap.texels.size() * sizeof(Color32);
}

void Presenter::ReleaseIdlePages() {
    std::size_t bytes = 0;
    for (const auto& [page, resident] : m_pages) bytes += resident.bytes;
    const auto oldest =
        std::ranges::min_element(m_pages, {}, [](auto& entry) { return entry.second.lastDrawn; });
    const long idleLimit = bytes > kPageBudgetBytes ? kIdleFramesOverBudget : kIdleFrames;
    if (oldest != m_pages.end() && m_frame - oldest->second.lastDrawn > idleLimit) m_pages.erase(oldest);
}

}  // namespace gravelark
