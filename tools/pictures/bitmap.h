// A picture in memory, with straight alpha.
#pragma once

#include <cstdint>
#include <vector>

#include "files.h"

namespace gravelark {

struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct TexelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Bitmap {
    Bitmap(int width, int height, Texel fill = {})
        : width(width), height(height), texels(static_cast<std::size_t>(width) * height, fill) {}

    Texel& At(int x, int y) { return texels[y * width + x]; }
    const Texel& At(int x, int y) const { return texels[y * width + x]; }

    // The smallest box around all that is not transparent; empty for a blank picture.
    TexelBox Ink() const;
    // The part inside `box`; where that lies outside the picture, the edge is repeated.
    Bitmap Cut(TexelBox box) const;
    void Paste(const Bitmap& other, int x, int y);
    // Gives transparent texels a neighbour's colour, so that filtering leaves no dark fringe.
    void BleedColors();
    void SavePng(const Path& file) const;

    int width;
    int height;
    std::vector<Texel> texels;
};

}  // namespace gravelark
