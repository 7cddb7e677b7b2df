/*
 * Parses a text into letters, breaks them into lines, places them and draws them. `Arrange` first
 * breaks the lines at full size, which gives the preferred size; only when that does not fit and
 * the style allows shrinking does it search for a smaller scale. Each pass of `BreakLines`
 * replaces `m_lines` and `m_brokeWord`, which the later steps read. A letter's `pen.x` is a
 * distance from the start of its line until `PlaceLines` turns it into a position, so `Draw` has
 * to come after `Arrange`.
 */
#include "platform/render/text_layout.h"

#include <limits>

#include "platform/render/font.h"
#include "platform/render/glyph_page.h"
#include "platform/render/rich_text.h"

namespace gravelark {
namespace {

// Fractions of the font size.
constexpr float kLineGap = 0.12f;
constexpr float kBoldGrowth = 0.02f;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// Keeps a text that was given exactly its preferred size from wrapping over a rounding error.
constexpr float kTolerance = 0.05f;
// Each step halves the range, so seven leave 1/128 of it.
constexpr int kFittingSteps = 7;

// An object that has not been given a size yet sets no limit.
float Limit(float length) {
    return length > 0 ? length + kTolerance : kUnlimited;
}

// The share of the spare room that lies before the text.
template <class Align>
float Lead(Align align) {
    // Relies on the order of the enumerators: the first gives 0, the second half and the third all
    // of the spare room.
    return static_cast<int>(align) * 0.5f;
}

}  // namespace

void TextLayout::Arrange(Font& font, std::string_view text, const TextStyle& style, const Rect& area) {
    ParseLetters(text, style, m_letters);
    const Vector2 room{Limit(area.size.x), Limit(area.size.y)};
    m_preferredSize = m_bounds.size = BreakLines(font, style, 1, room.x);
    float scale = 1;
    if (style.shrinkToFit && !Fits(m_bounds.size, room)) {
        scale = FittingScale(font, style, room);
        // The last scale that the search tried need not be the one it returned, so the lines are
        // broken once more.
        m_bounds.size = BreakLines(font, style, scale, room.x);
    }
    m_overflows = !Fits(m_bounds.size, room);
    // The passes above multiply the unscaled sizes themselves, so the scale may be stored only
    // after the last of them.
    for (Letter& letter : m_letters) letter.size *= scale;
    PlaceLines(font, style, area);
}

bool TextLayout::Fits(Vector2 size, Vector2 room) const {
    // A word broken in the middle counts as not fitting, so shrinking is tried before such a break
    // is accepted.
    return size.x <= room.x && size.y <= room.y && !m_brokeWord;
}

float TextLayout::FittingScale(Font& font, const TextStyle& style, Vector2 room) {
    // Returned untested if no larger scale fits; `Arrange` then finds the overflow. For a size of
    // 24 and a minimum of 8 the search runs from 0.333 to 1 and tries 0.667 first. A minimum above
    // the size leaves the scale at 1.
    float fitting = std::min(style.minSize / style.size, 1.f);
    float tooLarge = 1;
    for (int step = 0; step < kFittingSteps; ++step) {
        const float scale = (fitting + tooLarge) / 2;
        (Fits(BreakLines(font, style, scale, room.x), room) ? fitting : tooLarge) = scale;
    }
    return fitting;
}

Vector2 TextLayout::BreakLines(Font& font, const TextStyle& style, float scale, float width) {
    m_lines.clear();
    m_brokeWord = false;
    Vector2 size{};
    // `TakeLine` takes at least one letter, so this loop always moves on.
    for (std::size_t begin = 0; begin < m_letters.size(); begin = m_lines.back().end) {
        Line line = TakeLine(font, style, scale, style.wrap ? width : kUnlimited, begin);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            line.size = std::max(line.size, m_letters[i].size * scale);
        }
        size.x = std::max(size.x, line.width);
        // The first line adds its bare size and later ones the gap too: two lines of 24 at a
        // spacing of 1 make 24 + 26.88 = 50.88.
        size.y += m_lines.empty() ? line.size : line.size * (1 + kLineGap) * style.lineSpacing;
        line.bottom = size.y;
        m_lines.push_back(line);
    }
    return size;
}

// Also sets each letter's distance from the start of the line. Blanks at the end of a line take no room.
TextLayout::Line TextLayout::TakeLine(Font& font, const TextStyle& style, float scale, float width,
                                      std::size_t begin) {
    // Room for the outline, kept free at both ends of the line.
    const float edge = style.outline * style.size * scale;
    Line line{begin, begin};
    Line wholeWords = line;
    for (float pen = edge; line.end < m_letters.size();) {
        Letter& letter = m_letters[line.end];
        // The line break belongs to the line it ends, so the next line begins after it.
        if (letter.code == U'\n') return {begin, line.end + 1, line.width};

        const float size = letter.size * scale;
        if (line.end > begin) pen += font.Kerning(m_letters[line.end - 1].code, letter.code) * size;
        letter.pen.x = pen;
        // Bold letters grow on both sides, hence twice the growth.
        pen += (font.Advance(letter.code) + (letter.bold ? 2 * kBoldGrowth : 0)) * size;

        if (letter.code == U' ') {
            ++line.end;
            // Remembers the last place to break, with the blank inside the line but not in its
            // width. Blanks at the start of a line are no such place, as no word precedes them.
            if (line.width > 0) wholeWords = line;
        } else if (pen + edge <= width || line.end == begin) {
            line = {begin, line.end + 1, pen + edge};
        } else {
            // If the "d" of "ab cd" does not fit, the line goes back to end after the blank, with
            // the width of "ab". The next line sets the pen of "c" afresh.
            if (wholeWords.end > begin) return wholeWords;
            m_brokeWord = true;
            break;
        }
    }
    return line;
}

void TextLayout::PlaceLines(const Font& font, const TextStyle& style, const Rect& area) {
    const auto left = [&](float width) {
        return area.min.x + (area.size.x - width) * Lead(style.horizontal);
    };
    const float top = area.Max().y - (area.size.y - m_bounds.size.y) * Lead(style.vertical);
    m_bounds.min = {left(m_bounds.size.x), top - m_bounds.size.y};
    for (const Line& line : m_lines) {
        // Capitals sit in the middle of their line, which is where the eye expects a label.
        const float baseline = top - line.bottom + line.size * (1 - font.CapHeight()) / 2;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            m_letters[i].pen = {left(line.width) + m_letters[i].pen.x, baseline};
        }
    }
}

void TextLayout::Draw(DrawList& list, Font& font, GlyphPage& glyphs, const TextStyle& style,
                      const Color& color) const {
    const float zoom = std::max(Length(list.ToScreen().x), Length(list.ToScreen().y));
    const auto addLayer = [&](float grow, Vector2 offset, const auto& colorOf) {
        for (const Letter& letter : m_letters) {
            if (letter.code <= U' ') continue;
            const float fat = grow + (letter.bold ? kBoldGrowth : 0);
            // The glyph is chosen for the letter's size on screen but placed in the layout's own
            // units, so zooming changes the sharpness and not the positions.
            const Sprite& glyph = glyphs.Find(font, letter.code, letter.size * zoom, fat);
            if (!glyph) continue;
            const Vector2 corner = letter.pen + (glyph.Bounds().min + offset) * letter.size;
            list.AddSprite(glyph, {corner, glyph.size * letter.size}, colorOf(letter));
        }
    };
    if (style.shadow != Vector2{}) {
        addLayer(style.outline, style.shadow, [&](const Letter&) { return style.shadowColor; });
    }
    if (style.outline > 0) addLayer(style.outline, {}, [&](const Letter&) { return style.outlineColor; });
    addLayer(0, {}, [&](const Letter& letter) { return letter.color.value_or(color); });
}

}  // namespace gravelark
