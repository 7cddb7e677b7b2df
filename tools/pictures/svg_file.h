// Takes an SVG source apart into its sprites (see docs/assets.md), each a small drawing of its own.
#pragma once

#include <array>
#include <set>
#include <vector>

#include "files.h"

namespace gravelark {

// The style sheet that is applied to every drawing.
struct Palette {
    explicit Palette(const Path& assets);

    std::string css;
    std::set<std::string> classes;
};

struct SvgBox {
    double x = 0, y = 0, width = 0, height = 0;
};

struct SvgSprite {
    Path file;
    std::string name;
    std::string alias;
    std::string rootAttributes;
    std::string content;  // the sprite's elements, after the definitions that they need
    std::optional<SvgBox> box;
    double pivotX = 0, pivotY = 0;
    std::array<double, 4> slice{};
    bool apart = false;  // goes on a page of its file, not of its group
    double scale = 1;
};

std::vector<SvgSprite> ReadSvgSprites(const Path& assets, const Path& file, const Palette& palette);

}  // namespace gravelark
