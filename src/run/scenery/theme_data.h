// What each theme consists of, read from assets/config/themes.json; docs/themes.md has the format.
#pragma once

#include <vector>

#include "platform/render/sprite.h"

namespace gravelark {

// The road's surface lies this far up the screen.
inline constexpr float kGroundAnchor = 0.25f;

// The surface, repeated along a piece of ground, and the filling below it.
struct GroundArt {
    Sprite top;
    Sprite fill;
};

struct ThemeData {
    // Pixels from the screen's left edge, and above the share `anchor` of its height.
    struct Spot {
        Vector2 position{};
        float anchor = kGroundAnchor;
    };
    struct Row {
        std::vector<Sprite> tiles;
        float speed = 0;  // its share of the run speed
        Spot spot;
    };
    struct Decoration {
        Sprite sprite;
        int layer = 0;
        Spot spot;
    };

    Sprite sky;
    std::vector<Row> rows;  // back to front
    std::vector<Decoration> decorations;
    GroundArt ground;
};

// By theme index.
const std::vector<ThemeData>& Themes();
GroundArt TunnelGroundArt();

// The two ends of a strip of tiles.
struct TileTheme {
    Sprite startTile;
    Sprite endTile;
};

}  // namespace gravelark
