/*
 * Renders one sprite through librsvg and Cairo into a bitmap with straight alpha, along with its
 * pivot in texels. A sprite with a box of its own is drawn to that box and returned whole. Any
 * other is measured first, drawn with a generous margin and then trimmed to its ink, with the
 * pivot moved to match. Load builds the SVG document for both the measuring and the drawing, which
 * differ in the viewport they ask for.
 */
#include "rasterizer.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace gravelark {
namespace {

constexpr int kLargestSide = 8192;
// Room around the measured shapes, in units: the measure leaves out mitres and what filters spread.
constexpr double kMargin = 4;
constexpr double kFilterMargin = 64;

using Drawing = std::unique_ptr<RsvgHandle, void (*)(void*)>;

Drawing Load(const SvgSprite& sprite, const Palette& palette, const std::string& viewport) {
    const std::string xml =
        fmt::format("<svg{} {}>{}</svg>", sprite.rootAttributes, viewport, sprite.content);
    const auto bytes = [](const std::string& text) { return reinterpret_cast<const guint8*>(text.data()); };
    g_autoptr(GError) error = nullptr;
    Drawing handle(rsvg_handle_new_from_data(bytes(xml), xml.size(), &error), g_object_unref);
    // The stylesheet is tried only once there is a handle, so `error` belongs to whichever call
    // failed.
    if (!handle ||
        !rsvg_handle_set_stylesheet(handle.get(), bytes(palette.css), palette.css.size(), &error)) {
        throw BakeError(sprite.file, sprite.name + ": " + error->message);
    }
    return handle;
}

// A box around everything drawn, on whole texels so that the pivot stays on a texel corner.
SvgBox Measure(const SvgSprite& sprite, const Palette& palette, double scale) {
    // The viewport of 1 x 1 without a viewBox keeps the result in the sprite's own units, and the
    // visible overflow lets shapes outside it count.
    const Drawing handle = Load(sprite, palette, R"(width="1" height="1" overflow="visible")");
    g_autoptr(GError) error = nullptr;
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error)) {
        throw BakeError(sprite.file, sprite.name + ": " + error->message);
    }
    // The margin may be generous, since Rasterize trims it off again. The added 2 / scale is two
    // texels at any scale, which matters when units are small.
    const double margin =
        (sprite.content.find("<filter") == std::string::npos ? kMargin : kFilterMargin) + 2 / scale;
    // At scale 2 the margin is 5 without filters, so ink from 3.2 gives (3.2 - 5) * 2 = -3.6,
    // which goes down to -4 and back to -2 units.
    const auto down = [&](double units) { return std::floor((units - margin) * scale) / scale; };
    const auto up = [&](double units) { return std::ceil((units + margin) * scale) / scale; };
    return {down(ink.x), down(ink.y), up(ink.x + ink.width) - down(ink.x),
            up(ink.y + ink.height) - down(ink.y)};
}

Texel Unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    // Nothing can be recovered from zero alpha, and the division below would fail.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest: 64 at alpha 128 becomes (16320 + 64) / 128 =
        // 128.
        return std::uint8_t((((argb >> shift) & 255) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

Bitmap Draw(const SvgSprite& sprite, const Palette& palette, SvgBox box, int width, int height) {
    // Width and height are rounded separately, so their ratio can differ slightly from the box's.
    // Without preserveAspectRatio="none" the drawing would keep its own ratio and miss the pivot
    // that Rasterize computes per axis.
    const Drawing handle =
        Load(sprite, palette,
             fmt::format(R"(width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")", width,
                         height, box.x, box.y, box.width, box.height));
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cairo = cairo_create(surface);
    g_autoptr(GError) error = nullptr;
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    const bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    // Both are released before the error check, so that a throw leaks neither, and before the
    // pixels they drew into are read.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (!drawn) throw BakeError(sprite.file, sprite.name + ": " + error->message);

    Bitmap bitmap(width, height);
    std::ranges::transform(argb, bitmap.texels.begin(), Unpremultiplied);
    return bitmap;
}

}  // namespace

Raster Rasterize(const SvgSprite& sprite, const Palette& palette, double scale) {
    const SvgBox box = sprite.box ? *sprite.box : Measure(sprite, palette, scale);
    if (std::max(box.width, box.height) * scale > kLargestSide)
        throw BakeError(sprite.file, sprite.name + " is too large");
    // Even a sliver that rounds to 0 gets one texel.
    const int width = std::max(1L, std::lround(box.width * scale));
    const int height = std::max(1L, std::lround(box.height * scale));
    // Uses the rounded size instead of `scale`: a box 10.3 wide at scale 1 becomes 10 texels, and
    // a pivot 5.15 from its left lands on 5.
    Raster raster{Draw(sprite, palette, box, width, height), (sprite.pivotX - box.x) * width / box.width,
                  (sprite.pivotY - box.y) * height / box.height};
    // A given box fixes the size, so neither trimming nor the test for ink applies.
    if (sprite.box) return raster;

    const TexelBox ink = raster.bitmap.Ink();
    if (ink.width == 0) throw BakeError(sprite.file, sprite.name + " draws nothing");
    // Keeps one texel around the ink, so that its edge can fade out. Ink from x = 9 is cut from 8,
    // and a pivot at 20 moves to 12.
    const TexelBox kept{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
    return {raster.bitmap.Cut(kept), raster.pivotX - kept.x, raster.pivotY - kept.y};
}

}  // namespace gravelark
