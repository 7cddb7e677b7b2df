// Labelled overviews of sprites and rigs, for whoever is drawing them.
#pragma once

#include "source_tree.h"

namespace gravelark {

// `subject` is a rig, a sprite, a sheet or a folder. For a rig, each filter is a skin's name, a piece
// of an animation's name, or slot=attachment (slot=* shows each attachment in turn).
void DrawContactSheet(const SourceTree& sources, const std::string& subject,
                      const std::vector<std::string>& filters, double zoom, const Path& output);

}  // namespace gravelark
