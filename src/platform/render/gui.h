// Immediate-mode text for debugging, drawn over everything. Call it from `Component::OnGUI`.
#pragma once

#include <string_view>

#include "platform/render/text_style.h"

namespace gravelark::Gui {

// `box` is in screen pixels from the bottom left.
void Label(const Rect& box, std::string_view text, const TextStyle& style, const Color& color = {});

// Plain text on a dark plate that is just large enough, in the bottom left corner, above any earlier one.
void TextArea(std::string_view text);

}  // namespace gravelark::Gui
