// Text that nests deeper than a record ever does, in each save layout.
#pragma once

#include <string>

#include "platform/storage/save_serializer.h"

namespace gravelark {

// `depth` lists of one, each in the one before, around a null, as `layout` would write them. Spelt by hand,
// since a writer calls itself once for every level, and is not asked to write what its reader refuses.
std::string NestedText(const SaveSerializer& layout, std::size_t depth);

}  // namespace gravelark
