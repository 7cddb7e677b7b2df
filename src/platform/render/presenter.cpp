/*
 * Turns the batches of a draw list into SDL geometry, and keeps a cache of textures by page id for
 * them. `Draw` counts a frame, makes the page of each batch resident and draws it; only then does
 * it start and collect background reads and let go of an idle page. Atlas pages are uploaded once
 * after decoding, whereas the glyph page and writable textures are followed by their changed rows.
 * The frame counter and each page's `lastDrawn` decide what is idle.
 */
#include "platform/render/presenter.h"

#include <SDL.h>

#include <utility>

#include "platform/render/glyph_page.h"
#include "platform/scene/engine.h"

namespace gravelark {
namespace {

// Reading a page again costs a few frames, so idle pages stay long unless memory is short.
constexpr std::size_t kPageBudgetBytes = 50 << 20;
// Counted in frames drawn, not in time: a minute at 60 frames a second.
constexpr long kIdleFrames = 60 * 60;
constexpr long kIdleFramesOverBudget = 30;
// How far ahead `lastDrawn` is set for an announced page, so that it is not let go before its
// first use.
constexpr long kFramesExpected = 10 * 60;
constexpr int kStripRows = 32;
// So that pages of about one height, such as the themes', can use each other's textures.
constexpr int kAtlasRowStep = 256;
// The glyph page fills from the top, and its texture follows in steps of this many rows. One step holds a
// run's letters in a window of ordinary size.
constexpr int kGrowthRows = 768;

// Filtering premultiplied texels keeps the colour of clear ones from darkening a sprite's edge.
SDL_BlendMode PremultipliedBlend() {
    // The result is source + target * (1 - source alpha). The source is not multiplied by its
    // alpha here, so vertex colours and texels must both have been through `Premultiply`.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Color32 Premultiply(Color32 color) {
    if (color.a == 255) return color;
    if (color.a == 0) return {0, 0, 0, 0};
    // Adding 127 rounds to the nearest value: 201 at alpha 100 is 78.8 and becomes 79, not 78.
    const auto scale = [&](int value) { return static_cast<std::uint8_t>((value * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

bool IsReady(const std::future<Bitmap>& reading) {
    // Waiting on a future that holds no task is undefined, hence the test for `valid` first. A
    // wait of zero only asks and does not block.
    return reading.valid() && reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Flips y from bottom-up to top-down: on a screen 100 high, y from 10 to 30 becomes top 70 and
// height 20. The edges are rounded and the size taken from them, so that rectangles sharing an
// edge still meet exactly.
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

    for (const DrawList::Batch& batch : list.Batches()) DrawBatch(list, batch);
    ReadExpectedPages();
    ReleaseIdlePages();
}

void Presenter::Show() {
    SDL_RenderPresent(m_renderer.get());
}

Bitmap Presenter::ReadBack() {
    // To be called before `Show`, since SDL does not promise the back buffer's contents after
    // presenting.
    const glm::ivec2 size = ScreenSize();
    Bitmap bitmap{size.x, size.y, std::vector<Color32>(static_cast<std::size_t>(size.x) * size.y)};
    SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.texels.data(),
                         bitmap.Pitch());
    return bitmap;
}

void Presenter::ConvertVertices(const DrawList& list, const DrawList::Batch& batch, float vScale) {
    // Only this batch's vertices are copied and the indices are passed on as they are, so a
    // batch's indices must count from its own first vertex.
    const auto vertices = list.Vertices().subspan(batch.firstVertex, batch.vertexCount);
    m_vertices.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : m_vertices) {
        vertex.position.y = list.ScreenSize().y - vertex.position.y;
        // SDL refuses a whole batch for one coordinate that rounding has pushed off the page.
        vertex.uv = {std::clamp(vertex.uv.x, 0.f, 1.f), std::clamp(vertex.uv.y * vScale, 0.f, 1.f)};
        if (m_premultiplied) vertex.color = Premultiply(vertex.color);
    }
}

void Presenter::DrawBatch(const DrawList& list, const DrawList::Batch& batch) {
    const SDL_Rect clip = ToWindow(batch.clip, list.ScreenSize().y);
    // The page is made resident even if the clip turns out empty, so it still counts as drawn. The
    // pointer stays good because map entries do not move.
    const Resident* page = batch.page == kNoPage ? nullptr : &MakeResident(batch.page);
    if (SDL_RectEmpty(&clip) || (page && !page->texture)) return;

    ConvertVertices(list, batch, page ? page->vScale : 1);
    const Vertex& first = m_vertices.front();
    SDL_RenderSetClipRect(m_renderer.get(), &clip);
    SDL_RenderGeometryRaw(m_renderer.get(), page ? page->texture.get() : nullptr, &first.position.x,
                          sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex),
                          &first.uv.x, sizeof(Vertex), batch.vertexCount, &list.Indices()[batch.firstIndex],
                          batch.indexCount, sizeof(int));
}

const Presenter::Resident& Presenter::MakeResident(PageId page) {
    const auto [entry, isNew] = m_pages.try_emplace(page);
    Resident& resident = entry->second;
    // Set before anything is read, so that this page cannot count as idle in the steps below.
    resident.lastDrawn = m_frame;
    if (page == kGlyphPage) {
        FollowBitmap(resident, EngineLocal<GlyphPage>().Texels());
    } else if (page < kFirstTexturePage) {
        // A first use reads the page at once, and a pending background read is waited for. A page
        // that failed has neither left, so it is not tried again in every frame, only once its
        // entry has been let go.
        if (isNew || resident.reading.valid()) FinishReading(resident, page);
    } else if (const auto bitmap = EngineLocal<TexturePages>().Find(page)) {
        FollowBitmap(resident, *bitmap);
    } else {
        resident.texture.reset();
    }
    return resident;
}

void Presenter::FinishReading(Resident& resident, PageId page) {
    // `get` waits if need be and leaves the future invalid, which marks the reading as done.
    Bitmap bitmap = resident.reading.valid() ? resident.reading.get() : Bitmap{};
    if (!bitmap.texels.empty()) {
        TakeOverIdleTexture(resident, bitmap);
    } else {
        // Reached for a page nobody announced, and after a failed background read. The second
        // attempt is what logs the error, on this thread.
        bitmap = ReadAtlasPage(page);
    }
    if (!resident.texture) MakeTexture(resident, {bitmap.width, RoundUp(bitmap.height, kAtlasRowStep)});
    // A texture taken over still holds another page's texels, so all rows are sent.
    bitmap.MarkChanged(0, bitmap.Rows());
    Upload(resident, bitmap);
}

void Presenter::ReadExpectedPages() {
    // The exchange empties the set, so each request is handled once. A page that is already in the
    // map is not read again, only kept longer.
    for (const PageId page : std::exchange(EngineLocal<ExpectedPages>().pages, {})) {
        const auto [entry, isNew] = m_pages.try_emplace(page);
        if (isNew) entry->second.reading = std::async(std::launch::async, DecodeAtlasPage, page);
        entry->second.lastDrawn = m_frame + kFramesExpected;
    }
    for (auto& [page, resident] : m_pages) {
        if (IsReady(resident.reading)) FinishReading(resident, page);
    }
}

// Fresh memory for a large texture costs as much as a frame, so an idle page's is taken where it fits.
void Presenter::TakeOverIdleTexture(Resident& resident, const Bitmap& bitmap) {
    // The glyph page and writable textures have ids from `kGlyphPage` up and are left alone. A
    // resident cannot find itself, because its size is zero until it has a texture.
    const auto idle = std::ranges::find_if(m_pages, [&](const auto& entry) {
        const auto& [page, other] = entry;
        return page < kGlyphPage && m_frame - other.lastDrawn > kIdleFramesOverBudget &&
               other.size.x == bitmap.width && other.size.y >= bitmap.height &&
               other.size.y <= bitmap.height + kAtlasRowStep;
    });
    if (idle == m_pages.end()) return;
    resident.texture = std::move(idle->second.texture);
    resident.size = idle->second.size;
    m_pages.erase(idle);
}

void Presenter::MakeTexture(Resident& resident, glm::ivec2 size) {
    resident.texture.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    // Zero after a failure, so `FollowBitmap` tries again the next time the page is drawn.
    resident.size = resident.texture ? size : glm::ivec2{};
    if (!resident.texture) return;
    SDL_SetTextureScaleMode(resident.texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(resident.texture.get(),
                            m_premultiplied ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
}

void Presenter::FollowBitmap(Resident& resident, Bitmap& bitmap) {
    // With 769 rows in use the texture grows from 768 to 1536, or to the bitmap's full height if
    // that is less. The new texture is blank, so every row has to be sent again.
    if (bitmap.Rows() > resident.size.y) {
        MakeTexture(resident, {bitmap.width, std::min(RoundUp(bitmap.Rows(), kGrowthRows), bitmap.height)});
        bitmap.MarkChanged(0, bitmap.Rows());
    }
    Upload(resident, bitmap);
}

void Presenter::Upload(Resident& resident, Bitmap& bitmap) {
    if (!resident.texture) return;
    // Sprites measure v over the bitmap's full height. For a bitmap of 2048 rows in a texture of
    // 768 the scale is 2.67, so v = 0.25 becomes 0.667, which is row 512 in both.
    resident.vScale = static_cast<float>(bitmap.height) / static_cast<float>(resident.size.y);
    // A strip at a time, so that no second copy of a whole page is needed.
    for (int row = bitmap.changedBegin; row < bitmap.changedEnd; row += kStripRows) {
        const SDL_Rect strip{0, row, bitmap.width, std::min(kStripRows, bitmap.changedEnd - row)};
        // Premultiplying works on this copy, since the bitmap must keep its plain texels for later
        // uploads.
        m_strip.assign(&bitmap.At(0, row), &bitmap.At(0, row) + strip.w * strip.h);
        if (m_premultiplied) {
            for (Color32& texel : m_strip) texel = Premultiply(texel);
        }
        SDL_UpdateTexture(resident.texture.get(), &strip, m_strip.data(), bitmap.Pitch());
    }
    bitmap.changedBegin = bitmap.changedEnd = 0;
}

void Presenter::ReleaseIdlePages() {
    std::size_t bytes = 0;
    for (const auto& [page, resident] : m_pages) bytes += sizeof(Color32) * resident.size.x * resident.size.y;
    // At most one page goes per frame, the one drawn longest ago. Expected pages lie in the
    // future, so their idle time is negative. A page that is needed later starts over with a new
    // entry and a full upload.
    const auto oldest =
        std::ranges::min_element(m_pages, {}, [](auto& entry) { return entry.second.lastDrawn; });
    const long idleLimit = bytes > kPageBudgetBytes ? kIdleFramesOverBudget : kIdleFrames;
    if (oldest != m_pages.end() && m_frame - oldest->second.lastDrawn > idleLimit) m_pages.erase(oldest);
}

}  // namespace gravelark
