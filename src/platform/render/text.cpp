/*
 * Holds a text with its style and puts off the layout until it is needed. The setters only mark it
 * stale, and only for a value that differs. Measuring, bounds and drawing go through `Layout`,
 * which arranges the letters again when the mark is set or the rectangle has changed.
 */
#include "platform/render/text.h"

#include "platform/render/font.h"
#include "platform/render/glyph_page.h"
#include "platform/render/rich_text.h"
#include "platform/scene/engine.h"

namespace gravelark {

void Text::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    m_stale = true;
}

std::string Text::PlainText() const {
    return m_style.rich ? WithoutTags(m_text) : m_text;
}

void Text::SetStyle(const TextStyle& style) {
    if (style == m_style) return;
    m_style = style;
    m_stale = true;
}

void Text::SetFontSize(float size) {
    TextStyle style = m_style;
    style.size = size;
    SetStyle(style);
}

Vector2 Text::PreferredSize() const {
    return Layout().PreferredSize();
}

bool Text::Overflows() const {
    return Layout().Overflows();
}

Rect Text::LocalBounds() const {
    // Accents, tails, outline and shadow reach past the lines.
    const Vector2 reach{m_style.size / 2};
    const Rect& lines = Layout().Bounds();
    return {lines.min - reach, lines.size + 2.f * reach};
}

void Text::Draw(DrawList& list) {
    // The letters' colour goes in opaque, because `Tint` carries the alpha.
    Layout().Draw(list, EngineLocal<Font>(), EngineLocal<GlyphPage>(), m_style, GetColor().WithAlpha(1));
}

const TextLayout& Text::Layout() const {
    // This must be the base version: the override asks for the layout itself and would recurse
    // without end.
    const Rect area = Drawable::LocalBounds();
    if (m_stale || area != m_laidOutIn) {
        m_layout.Arrange(EngineLocal<Font>(), m_text, m_style, area);
        m_laidOutIn = area;
        m_stale = false;
    }
    return m_layout;
}

}  // namespace gravelark
