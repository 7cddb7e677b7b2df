/*
 * Finds, cuts, pastes and recolours texels in memory and writes the result as a PNG. Cut clamps
 * its coordinates to the picture, but Paste copies whole rows unchecked, so its caller must make
 * sure that the other picture fits.
 */
#include "bitmap.h"

#include <png.h>

#include <algorithm>

namespace gravelark {

TexelBox Bitmap::Ink() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // `right` and `bottom` lie one past the ink: a lone texel at (3, 5) gives {3, 5, 1, 1}. A
    // `right` still at 0 means that no ink was met.
    return right == 0 ? TexelBox{} : TexelBox{left, top, right - left, bottom - top};
}

Bitmap Bitmap::Cut(TexelBox box) const {
    Bitmap cut(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            cut.At(x, y) = At(std::clamp(box.x + x, 0, width - 1), std::clamp(box.y + y, 0, height - 1));
        }
    }
    return cut;
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
    for (int row = 0; row < other.height; ++row) std::copy_n(&other.At(0, row), other.width, &At(x, y + row));
}

void Bitmap::BleedColors() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a != 0) continue;
            Texel strongest;
            for (int nearY = std::max(y - 1, 0); nearY < std::min(y + 2, height); ++nearY) {
                for (int nearX = std::max(x - 1, 0); nearX < std::min(x + 2, width); ++nearX) {
                    if (At(nearX, nearY).a > strongest.a) strongest = At(nearX, nearY);
                }
            }
            // Alpha stays 0, so texels filled earlier in this pass do not count as neighbours and
            // colour spreads by one texel only. Without a visible neighbour the texel turns black.
            At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

void Bitmap::SavePng(const Path& file) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // A row stride of 0 tells libpng that the rows follow each other without gaps.
    if (!png_image_write_to_file(&image, file.c_str(), 0, texels.data(), 0, nullptr)) {
        throw BakeError(file, image.message);
    }
}

}  // namespace gravelark
