/*
 * Keeps drawn letters on one square bitmap and hands out a sprite for each mix of letter, raster
 * size and growth. `Find` has a letter drawn when it is first asked for, `Add` copies it to the
 * bitmap, and `Reserve` finds it room on shelves, which are rows of blocks side by side. Once a
 * letter does not fit, the page counts as full until `Clear`.
 */
#include "platform/render/glyph_page.h"

#include "platform/render/font.h"

namespace gravelark {
namespace {

constexpr int kPageSize = 2048;
// A ladder, so that text that grows and shrinks needs few sizes. A letter is drawn from the next one up.
constexpr int kRasterSizes[] = {12, 15, 19, 24, 30, 38, 48, 60, 76, 96, 120, 152};
constexpr int kShelfStep = 8;
// Clear texels around each letter: one that its quad includes, for a soft edge, and one between neighbours.
constexpr int kMargin = 2;
constexpr int kWhiteSize = 2;
constexpr Color32 kClear{255, 255, 255, 0};

int RasterSize(float screenSize) {
    for (const int size : kRasterSizes) {
        // A screen size of 20 takes 24. Anything above 152 takes 152 and is stretched.
        if (size >= screenSize) return size;
    }
    return *std::rbegin(kRasterSizes);
}

}  // namespace

const Sprite& GlyphPage::Find(Font& font, char32_t code, float screenSize, float grow) {
    const int size = RasterSize(screenSize);
    // `grow` is a fraction of the size: 0.05 at size 48 makes 2 texels. At least one is kept, so a
    // thin outline does not vanish at small sizes.
    const int texels = grow > 0 ? std::clamp(static_cast<int>(std::lround(grow * size)), 1, size) : 0;
    // The letter fills the upper half of the key, then come 16 bits each for size and growth.
    // Neither exceeds 152, so they cannot run into each other.
    const auto [entry, isNew] = m_sprites.try_emplace(std::uint64_t{code} << 32 | size << 16 | texels);
    // Empty results are kept as well, so a letter without ink is not drawn again at every call.
    if (isNew) entry->second = Add(font.Rasterize(code, size, texels), size);
    return entry->second;
}

void GlyphPage::Clear() {
    m_bitmap = {kPageSize, kPageSize};
    // Untouched, this takes no memory, and a new shelf never has to move the others.
    m_bitmap.texels.reserve(std::size_t{kPageSize} * kPageSize);
    m_shelves.clear();
    m_sprites.clear();
    m_full = false;

    // The first block on an empty page starts at (0, 0), where the loop below writes the white
    // texels.
    Reserve(kWhiteSize, kWhiteSize);
    for (int y = 0; y < kWhiteSize; ++y) {
        for (int x = 0; x < kWhiteSize; ++x) m_bitmap.At(x, y) = {};
    }
}

Sprite GlyphPage::Add(const GlyphShape& shape, int size) {
    if (shape.coverage.empty()) return {};
    const auto block = Reserve(shape.width + 2 * kMargin, shape.height + 2 * kMargin);
    if (!block) {
        m_full = true;
        return {};
    }
    const glm::ivec2 corner = *block + kMargin;
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            // Only alpha is written; the colour stays white from `kClear`.
            m_bitmap.At(corner.x + x, corner.y + y).a = shape.coverage[y * shape.width + x];
        }
    }
    m_bitmap.MarkChanged(corner.y, corner.y + shape.height);

    // Takes in one clear texel on each side: a letter 8 wide has a quad of 10 in a block of 12.
    const Vector2 quad(shape.width + 2, shape.height + 2);
    const Vector2 bottomLeft(corner.x - 1, corner.y + shape.height + 1);
    // The pivot is the pen's place within the quad. A letter 8 by 8 with left 1 and top 8 gets (0,
    // 0.1), one texel above the quad's lower edge.
    return {.page = kGlyphPage,
            .uv = {bottomLeft / float{kPageSize}, Vector2{quad.x, -quad.y} / float{kPageSize}},
            .size = quad / static_cast<float>(size),
            .pivot = -Vector2(shape.left - 1, shape.top - shape.height - 1) / quad};
}

std::optional<glm::ivec2> GlyphPage::Reserve(int width, int height) {
    // Rounds up to a multiple of 8, so 21 becomes 24 and letters of similar height share shelves.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& s) {
        // A shelf may be up to half as high again, which limits the waste: a height of 24 accepts
        // shelves up to 36.
        return s.height >= height && s.height <= height + height / 2 && s.used + width <= kPageSize;
    });
    if (shelf == m_shelves.end()) {
        // A new shelf starts below the rows in use, and fails if it would pass the page's end.
        const int top = m_bitmap.Rows();
        if (top + height > kPageSize) return std::nullopt;
        m_bitmap.texels.resize(static_cast<std::size_t>(top + height) * kPageSize, kClear);
        m_bitmap.MarkChanged(top, top + height);
        shelf = m_shelves.insert(m_shelves.end(), {top, height});
    }
    shelf->used += width;
    return glm::ivec2{shelf->used - width, shelf->top};
}

}  // namespace gravelark
