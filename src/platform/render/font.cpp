#include "platform/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/render/sdl_pointer.h"
#include "platform/scene/resources.h"

namespace gravelark {
namespace {

constexpr const char* kFontFile = "fonts/LeagueSpartan-Black.otf";
// The library measures in whole texels, so the measures are taken at a large size.
constexpr int kMeasuringSize = 1000;

TTF_Font* Open() {
    TTF_Font* font = TTF_OpenFont((Resources::BakedFolder() + kFontFile).c_str(), kMeasuringSize);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

int Coverage(const SDL_Surface& surface, int x, int y) {
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<int>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
}

SDL_Rect Ink(const SDL_Surface& surface) {
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const SDL_Rect texel{x, y, 1, 1};
            if (Coverage(surface, x, y) > 0) SDL_UnionRect(&ink, &texel, &ink);
        }
    }
    return ink;
}

SdlPointer<SDL_Surface> Render(TTF_Font* font, char32_t code, int stroke) {
    TTF_SetFontOutline(font, stroke);
    SdlPointer<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
    TTF_SetFontOutline(font, 0);
    return surface;
}

}  // namespace

Font::Font() {
    TTF_Init();
    m_measuring = Open();
    m_drawing = Open();
    int top = 0;
    if (Loaded()) TTF_GlyphMetrics32(m_measuring, U'H', nullptr, nullptr, nullptr, &top, nullptr);
    m_capHeight = static_cast<float>(top) / kMeasuringSize;
}

Font::~Font() {
    TTF_CloseFont(m_measuring);
    TTF_CloseFont(m_drawing);
    TTF_Quit();
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = m_advances.try_emplace(code, 0.f);
    if (isNew && Loaded()) {
        int advance = 0;
        TTF_GlyphMetrics32(m_measuring, code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

// The library applies the font's kerning table only when it shapes a string, so the pair is measured as one.
// The spaces keep ink that overhangs out of the width.
float Font::Kerning(char32_t left, char32_t right) {
    constexpr char32_t kLastSingleUnit = 0xd7ff;
    const auto kerns = [](char32_t code) { return code > U' ' && code <= kLastSingleUnit; };
    // Figures stay unkerned, or a running counter would twitch. "f" starts ligatures, which are not drawn.
    const auto isFigure = [](char32_t code) { return code >= U'0' && code <= U'9'; };
    if (!kerns(left) || !kerns(right) || isFigure(left) || isFigure(right) || left == U'f') return 0;

    const auto [entry, isNew] = m_kernings.try_emplace(std::uint64_t{left} << 32 | right, 0.f);
    if (isNew && Loaded()) {
        const auto width = [this](std::initializer_list<char32_t> codes) {
            std::vector<Uint16> text{' '};
            text.insert(text.end(), codes.begin(), codes.end());
            text.insert(text.end(), {' ', 0});
            int texels = 0;
            TTF_SizeUNICODE(m_measuring, text.data(), &texels, nullptr);
            return static_cast<float>(texels) / kMeasuringSize;
        };
        entry->second = width({left, right}) - width({left, U' ', right}) + Advance(U' ');
    }
    return entry->second;
}

GlyphShape Font::Rasterize(char32_t code, int size, int grow) {
    if (!Loaded() || TTF_SetFontSize(m_drawing, size) != 0) return {};
    int inkLeft = 0, inkTop = 0;
    TTF_GlyphMetrics32(m_drawing, code, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
    // Where the library puts the pen on the surface that it returns.
    const SDL_Point pen{std::max(0, -inkLeft) + grow, std::max(TTF_FontAscent(m_drawing), inkTop) + grow};

    // A stroke is hollow, so a fattened letter is its stroke and its body together.
    const auto body = Render(m_drawing, code, 0);
    const auto stroke = Render(m_drawing, code, grow);
    if (!body || !stroke) return {};

    const SDL_Rect ink = Ink(*stroke);
    GlyphShape shape{ink.w, ink.h, ink.x - pen.x, pen.y - ink.y};
    for (int y = ink.y; y < ink.y + ink.h; ++y) {
        for (int x = ink.x; x < ink.x + ink.w; ++x) {
            shape.coverage.push_back(std::max(Coverage(*stroke, x, y), Coverage(*body, x - grow, y - grow)));
        }
    }
    return shape;
}

}  // namespace gravelark
