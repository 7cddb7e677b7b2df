// The whole interface kit; docs/interface.md shows how screens are built with it.
#pragma once

#include "foundation/kit/controls.h"
#include "foundation/kit/flourish.h"
#include "foundation/kit/screens.h"
#include "foundation/kit/widgets.h"
