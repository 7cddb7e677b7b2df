// The game's one typeface: the measures of its letters, and their shapes at any size.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace gravelark {

// How much of each texel a letter covers, top row first.
struct GlyphShape {
    int width = 0, height = 0;
    int left = 0, top = 0;  // of the first texel, from the pen, with y up
    std::vector<std::uint8_t> coverage;
};

class Font {
public:
    // Without the baked font every letter is empty.
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Loaded() const { return m_measuring && m_drawing; }

    // Measures are fractions of the font size.
    float CapHeight() const { return m_capHeight; }
    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);

    // The letter at a font size of `size` texels, fattened by `grow` texels all round, cut to its ink.
    GlyphShape Rasterize(char32_t code, int size, int grow);

private:
    _TTF_Font* m_measuring = nullptr;
    _TTF_Font* m_drawing = nullptr;
    float m_capHeight = 0;
    std::unordered_map<char32_t, float> m_advances;
    std::unordered_map<std::uint64_t, float> m_kernings;
};

}  // namespace gravelark
