// What each theme consists of, read from assets/config/themes.json; docs/themes.md has the format.
#pragma once

#include <optional>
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

// A tunnel's mouth, drawn as an entrance. The horde runs in front of `back` and behind `front`, and `wall` is
// repeated above them.
struct GateArt {
    Sprite back;
    Sprite front;
    Sprite wall;
};

struct ThemeData {
    // Pixels from a point of the screen, which is given as shares of its width and height.
    struct Spot {
        Vector2 position{};
        Vector2 anchor{0, kGroundAnchor};
    };
    struct Still {
        Sprite sprite;
        Spot spot;
    };
    // Without a sprite, a gap.
    struct Tile {
        Sprite sprite;
        float width = 0;
    };
    struct Row {
        std::vector<Tile> tiles;
        float speed = 0;  // its share of the run speed
        Spot spot;
        // Fills the space between a raised row and the road.
        std::optional<Color> skirt;
    };
    struct Decoration {
        Sprite sprite;
        int layer = 0;
        Spot spot;
    };

    Sprite sky;
    std::vector<Still> stills;
    std::vector<Decoration> decorations;
    std::vector<Row> rows;  // back to front
    GroundArt ground;
    GateArt gate;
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
