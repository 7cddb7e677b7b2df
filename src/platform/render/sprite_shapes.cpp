/*
 * Turns a sprite and a rectangle into entries of a draw list: nine patches, a grid of tiles or a
 * fan of triangles. Places in the area are matched to fractions of the picture, which
 * `Sprite::UvAt` turns into texture coordinates. Slicing without a border and tiling with an empty
 * tile fall back to one stretched sprite. No state is kept between calls.
 */
#include "platform/render/sprite_shapes.h"

#include <array>

#include "platform/render/draw_list.h"

namespace gravelark {
namespace {

// Keeps a tiny tile on a huge area from flooding the list.
constexpr float kMaxTilesAcross = 256;

// The factor that brings a length down to the room: 40 wanted in a room of 30 gives 0.75.
float ShareThatFits(float wanted, float room) {
    return wanted > room ? std::max(room, 0.f) / wanted : 1;
}

// The point where a ray from the middle of the unit square leaves it, in turns from twelve o'clock.
Vector2 EdgePoint(float turns) {
    const float angle = turns * 360 * kDegreesToRadians;
    const Vector2 direction{std::sin(angle), std::cos(angle)};
    // Dividing by the larger component puts the point on the square's edge: an eighth of a turn
    // has two equal components and gives the corner (1, 1).
    return Vector2{0.5f} + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

// The part gets the default pivot and no border, whatever the whole sprite has.
Sprite Crop(const Sprite& sprite, const Rect& fraction) {
    return {.page = sprite.page,
            .uv = {sprite.UvAt(fraction.min), sprite.uv.size * fraction.size},
            .size = sprite.size * fraction.size};
}

void AddSliced(DrawList& list, const Sprite& sprite, const Rect& area, float borderScale) {
    const Border& border = sprite.border;
    if (border == Border{}) return list.AddSprite(sprite, area);

    // Both axes shrink alike, so that round corners stay round.
    const float scale =
        borderScale * std::min(ShareThatFits((border.left + border.right) * borderScale, area.size.x),
                               ShareThatFits((border.bottom + border.top) * borderScale, area.size.y));
    const Vector2 low{border.left, border.bottom};
    const Vector2 high{border.right, border.top};
    // With borders of 10 on both sides and an area 15 wide, the scale is 0.75 and the columns fall
    // at 0, 7.5, 7.5 and 15: the middle patch vanishes, but the corners never overlap.
    const std::array places{area.min, area.min + low * scale, area.Max() - high * scale, area.Max()};
    // Cut from the unscaled border, so that a shrunken border still shows its whole picture. A
    // border of 10 in a sprite 40 wide cuts at 0.25.
    const std::array cuts{Vector2{0}, low / sprite.size, 1.f - high / sprite.size, Vector2{1}};

    std::array<Vertex, 16> grid;
    for (int i = 0; i < 16; ++i) {
        grid[i] = {{places[i % 4].x, places[i / 4].y}, sprite.UvAt({cuts[i % 4].x, cuts[i / 4].y})};
    }
    std::array<int, 54> indices;
    auto next = indices.begin();
    // The lower left corners of the nine cells in a grid four points wide; 3, 7 and 11 end their
    // rows and start no cell. Nine cells of two triangles make the 54 indices.
    for (const int cell : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        for (const int corner : {0, 1, 5, 0, 5, 4}) *next++ = cell + corner;
    }
    list.AddTriangles(sprite.page, grid, indices);
}

void AddTiled(DrawList& list, const Sprite& sprite, const Rect& area, float tileScale) {
    const Vector2 tile = sprite.size * tileScale;
    if (tile.x <= 0 || tile.y <= 0) return list.AddSprite(sprite, area);

    const Rect seen = Intersection(area, list.VisibleArea());
    const Vector2 from = (seen.min - area.min) / tile;
    const Vector2 to = (seen.Max() - area.min) / tile;
    const auto end = [](float first, float last) {
        // The cap counts from the first visible tile, not from the area's edge, so scrolling far
        // into a large area still shows tiles.
        return static_cast<int>(std::ceil(std::min(last, first + kMaxTilesAcross)));
    };
    for (int row = static_cast<int>(from.y); row < end(from.y, to.y); ++row) {
        for (int column = static_cast<int>(from.x); column < end(from.x, to.x); ++column) {
            // The last tiles are cut, not squeezed: in an area 100 wide, the third tile of 40
            // starts at 80 and shows the left half of its picture.
            const Rect part = Intersection(area, {area.min + Vector2(column, row) * tile, tile});
            list.AddSprite(Crop(sprite, {{0, 0}, part.size / tile}), part);
        }
    }
}

void AddSector(DrawList& list, const Sprite& sprite, const Rect& area, float turns) {
    constexpr int kWedges = 8;  // each ends on a corner of the area or in the middle of a side
    constexpr int kIndices[] = {0, 1, 2};
    const auto vertex = [&](Vector2 at) { return Vertex{area.min + area.size * at, sprite.UvAt(at)}; };
    // Measured in wedges: 0.3 turns give 2.4, which is two whole wedges and a third one that stops
    // at 0.4 of its width.
    const float sweep = std::min(std::abs(turns), 1.f) * kWedges;
    for (float wedge = 0; wedge < sweep; ++wedge) {
        const Vertex triangle[] = {
            vertex({0.5f, 0.5f}),
            vertex(EdgePoint(std::copysign(wedge / kWedges, turns))),
            vertex(EdgePoint(std::copysign(std::min(wedge + 1, sweep) / kWedges, turns))),
        };
        list.AddTriangles(sprite.page, triangle, kIndices);
    }
}

}  // namespace gravelark
