// The pictures of the title screens.
#pragma once

#include "foundation/kit/screens.h"

namespace gravelark {

// The graveyard's ground lies this far above the window's foot.
inline constexpr float kGraveyardGround = 130;

Image& AddLogo(kit::Parent parent, const kit::Place& place);

// Fills the page with a graveyard at night, under the logo.
void AddTitleScenery(const kit::Page& page);

}  // namespace gravelark
