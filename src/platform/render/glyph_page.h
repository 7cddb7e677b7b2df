// The one texture page that all text is drawn from. Letters are added when first needed, at about the size
// at which they appear on screen, so they are sharp in any window.
#pragma once

#include <unordered_map>

#include "platform/render/pages.h"

namespace gravelark {

class Font;
struct GlyphShape;

class GlyphPage {
public:
    GlyphPage() { Clear(); }

    // The letter for a font size of `screenSize` pixels, fattened by the fraction `grow` of that size. The
    // sprite is measured in font sizes and has its pivot on the pen. None for a blank, or while full.
    const Sprite& Find(Font& font, char32_t code, float screenSize, float grow);

    // A letter found no room. Clearing spoils the sprites handed out so far.
    bool Full() const { return m_full; }
    void Clear();

    Bitmap& Texels() { return m_bitmap; }

private:
    Sprite Add(const GlyphShape& shape, int size);
    // Makes room for a block of texels, and returns its top left corner.
    std::optional<glm::ivec2> Reserve(int width, int height);

    // Letters stand side by side on shelves, each on one of about its own height.
    struct Shelf {
        int top = 0, height = 0, used = 0;
    };

    Bitmap m_bitmap;
    std::vector<Shelf> m_shelves;
    std::unordered_map<std::uint64_t, Sprite> m_sprites;
    bool m_full = false;
};

}  // namespace gravelark
