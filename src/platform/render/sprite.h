// A sprite is a cheap value that names a piece of a texture page. Baked sprites are looked up by their
// resource path, which is their place under assets/ without the extension: "sprites/ui/coin".
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/math.h"

namespace gravelark {

// The atlas pages come first; pages made at run time (glyphs, writable textures) follow.
using PageId = int;
inline constexpr PageId kNoPage = -1;

// The edges of a nine-slice picture that keep their thickness when it is stretched.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool operator==(const Border&) const = default;
};

struct Sprite {
    PageId page = kNoPage;
    Rect uv{};                  // `min` is the picture's bottom left corner; v runs down, so size.y < 0
    Vector2 size{};             // canvas pixels
    Vector2 pivot{0.5f, 0.5f};  // a fraction of the size, from the bottom left
    Border border{};            // canvas pixels

    // A default sprite is "none".
    explicit operator bool() const { return page != kNoPage; }
    bool operator==(const Sprite&) const = default;

    // The rectangle that the sprite covers at its own size, with its pivot on the origin.
    Rect Bounds() const { return {-pivot * size, size}; }
    // The texture coordinate of a point given as a fraction of the picture, from the bottom left.
    Vector2 UvAt(Vector2 fraction) const { return uv.min + uv.size * fraction; }
};

// None when there is no such sprite. Reads no picture, needs no engine, and any thread may call it.
Sprite LoadSprite(std::string_view path);

// Has the sprite's page read in the background, so that no frame waits for it if it is drawn in the next few
// seconds.
void LoadPageAhead(const Sprite& sprite);

// The sprites directly in a folder, by name, with numbers in counting order ("2" before "10").
std::vector<Sprite> LoadSprites(std::string_view folder);

}  // namespace gravelark
