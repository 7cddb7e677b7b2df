// Turns one sprite's drawing into texels.
#pragma once

#include "bitmap.h"
#include "svg_file.h"

namespace gravelark {

struct Raster {
    Bitmap bitmap;
    double pivotX, pivotY;  // texels from the top left corner
};

// `scale` is texels per unit. A sprite without a box is trimmed to its ink and one clear texel.
Raster Rasterize(const SvgSprite& sprite, const Palette& palette, double scale);

}  // namespace gravelark
