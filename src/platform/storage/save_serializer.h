// The layouts in which the save-game store writes a record's file. A record reaches a serializer as a JSON
// tree, so that one serializer serves every record; strings in the tree, and in every layout, are UTF-8.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace gravelark {

class SaveSerializer {
public:
    virtual ~SaveSerializer() = default;

    // Of any depth: the save-game store saves no tree that nests deeper than the readers take.
    virtual std::string Write(const nlohmann::ordered_json& tree) const = 0;
    // False unless the whole text is one tree in this layout.
    virtual bool Read(std::string_view text, nlohmann::ordered_json& tree) const = 0;
};

// Compact JSON.
const SaveSerializer& JsonSerializer();
// An element for each member, named after it, with the value's type as an attribute. Names of members must
// be identifiers.
const SaveSerializer& XmlSerializer();
// Tagged values, each length-prefixed where it has a length, after a magic header.
const SaveSerializer& BinarySerializer();

}  // namespace gravelark
