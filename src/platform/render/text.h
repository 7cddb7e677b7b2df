// A label: UTF-8 text in the game's font, laid out in its object's rectangle. The drawable's colour is that
// of the letters; outline, shadow and coloured spans take only its alpha.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/drawable.h"
#include "platform/render/text_layout.h"
#include "platform/render/text_style.h"

namespace gravelark {

class Text : public Drawable {
public:
    explicit Text(std::string_view text = {}, const TextStyle& style = {}) : m_text(text), m_style(style) {}

    const std::string& GetText() const { return m_text; }
    // Setting the same text again costs nothing.
    void SetText(std::string_view text);
    // The text as it reads on screen, without its tags.
    std::string PlainText() const;

    void SetStyle(const TextStyle& style);
    float FontSize() const { return m_style.size; }
    void SetFontSize(float size);

    // The room that the text wants at its full size; a wrapping text keeps to the rectangle's width.
    Vector2 PreferredSize() const;
    // Whether the text, once wrapped and shrunk, is still larger than its rectangle.
    bool Overflows() const;

    Color Tint() const override { return {1, 1, 1, Alpha()}; }
    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    const TextLayout& Layout() const;

    std::string m_text;
    TextStyle m_style;
    mutable TextLayout m_layout;
    mutable Rect m_laidOutIn{};
    mutable bool m_stale = true;
};

}  // namespace gravelark
