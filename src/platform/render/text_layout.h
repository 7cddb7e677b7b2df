// Places the letters of a text in a rectangle: tags, line breaks, alignment and shrinking. The result does
// not depend on the window's resolution.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/text_style.h"

namespace gravelark {

class DrawList;
class Font;
class GlyphPage;

struct Letter {
    char32_t code = 0;
    float size = 0;
    bool bold = false;
    std::optional<Color> color;  // none: the text's own
    Vector2 pen{};               // on the baseline
};

class TextLayout {
public:
    // Reuses the memory of the last layout.
    void Arrange(Font& font, std::string_view text, const TextStyle& style, const Rect& area);

    const std::vector<Letter>& Letters() const { return m_letters; }
    // The box around the lines.
    const Rect& Bounds() const { return m_bounds; }
    // The size of that box before any shrinking.
    Vector2 PreferredSize() const { return m_preferredSize; }
    bool Overflows() const { return m_overflows; }

    // Adds the shadow, the outline and the letters, each layer whole before the next.
    void Draw(DrawList& list, Font& font, GlyphPage& glyphs, const TextStyle& style,
              const Color& color) const;

private:
    struct Line {
        std::size_t begin = 0, end = 0;
        float width = 0;
        float size = 0;    // of its largest letter
        float bottom = 0;  // below the top of the first line
    };

    Vector2 BreakLines(Font& font, const TextStyle& style, float scale, float width);
    Line TakeLine(Font& font, const TextStyle& style, float scale, float width, std::size_t begin);
    float FittingScale(Font& font, const TextStyle& style, Vector2 room);
    bool Fits(Vector2 size, Vector2 room) const;
    void PlaceLines(const Font& font, const TextStyle& style, const Rect& area);

    std::vector<Letter> m_letters;
    std::vector<Line> m_lines;
    Rect m_bounds{};
    Vector2 m_preferredSize{};
    bool m_overflows = false;
    bool m_brokeWord = false;
};

}  // namespace gravelark
