#include "support/nested_text.h"

namespace gravelark {

std::string NestedText(const SaveSerializer& layout, std::size_t depth) {
    std::string text;
    if (&layout == &JsonSerializer()) {
        text = std::string(depth, '[') + "null" + std::string(depth, ']');
    } else if (&layout == &XmlSerializer()) {
        text = R"(<?xml version="1.0" encoding="UTF-8"?><record type="list">)";
        for (std::size_t n = 1; n < depth; ++n) text += R"(<item type="list">)";
        text += R"(<item type="null"/>)";
        for (std::size_t n = 1; n < depth; ++n) text += "</item>";
        text += "</record>";
    } else {
        text = std::string("GLRK\x01", 5);
        for (std::size_t n = 0; n < depth; ++n) text += "\x07\x01";  // a list of one
        text += '\0';                                                // null
    }
    return text;
}

}  // namespace gravelark
