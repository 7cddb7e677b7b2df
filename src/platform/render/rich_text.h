// Turns UTF-8 text with tags into letters. See `TextStyle::rich` for the tags.
#pragma once

#include "platform/render/text_layout.h"

namespace gravelark {

// Replaces the content of `letters`. Whatever is not a known tag is text; a bad byte becomes a "?".
void ParseLetters(std::string_view text, const TextStyle& style, std::vector<Letter>& letters);

std::string WithoutTags(std::string_view text);

}  // namespace gravelark
