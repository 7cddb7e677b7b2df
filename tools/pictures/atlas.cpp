/*
 * Turns sprites into padded rasters, packs these onto pages and describes the pages in index
 * lines. BakeAtlas sorts the sprites into page sets by name, clears the pages of an earlier bake
 * and hands each set to BakePages. That rasterizes the whole set on several threads and then fills
 * one page after another until no sprite waits. A sprite's position in the sorted entries serves
 * as its id while packing, so the entries must keep their order from then on.
 */
#include "atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <map>

#include "rasterizer.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace gravelark {
namespace {

constexpr int kPageSide = 2048;
constexpr int kSmallestPageSide = 64;
// Each sprite's edge is repeated this far outwards, so that filtering never reaches a neighbour.
constexpr int kPadding = 2;
// The index names the middle of this patch, (2, 2), where all the surrounding texels are white, so
// filtering there still yields pure white.
constexpr int kWhiteSide = 4;
constexpr int kWhiteId = -1;
constexpr int kWorkers = 4;

struct Entry {
    SvgSprite sprite;
    Raster padded{{0, 0}, 0, 0};
};

void RasterizePadded(Entry& entry, const Palette& palette) {
    Raster raster = Rasterize(entry.sprite, palette, entry.sprite.scale);
    const TexelBox box{-kPadding, -kPadding, raster.bitmap.width + 2 * kPadding,
                       raster.bitmap.height + 2 * kPadding};
    // The white patch takes the top rows, so a padded sprite may be at most 2048 x 2044. Whatever
    // passes fits on an empty page of the largest size, and BakePages relies on that to finish.
    if (box.width > kPageSide || box.height > kPageSide - kWhiteSide) {
        throw BakeError(entry.sprite.file,
                        fmt::format("{} is {} x {} texels and fits no page; lower its data-scale",
                                    entry.sprite.name, raster.bitmap.width, raster.bitmap.height));
    }
    // Bleeding comes before the cut, so that the repeated edge carries the bled colours outwards.
    raster.bitmap.BleedColors();
    entry.padded = {raster.bitmap.Cut(box), raster.pivotX, raster.pivotY};
}

void RasterizeAll(std::vector<Entry>& entries, const Palette& palette) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (int i = 0; i < kWorkers; ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            // The atomic counter gives every index to one worker alone, so the entries need no
            // lock.
            for (std::size_t index; (index = next++) < entries.size();)
                RasterizePadded(entries[index], palette);
        }));
    }
    // get() rethrows what a worker threw. The remaining futures then wait for their workers when
    // destroyed, which happens before `next` goes, since it was declared first.
    for (std::future<void>& worker : workers) worker.get();
}

int RowsUsed(const std::vector<stbrp_rect>& rects) {
    // Starting from the patch keeps it whole even if no sprite reaches below it.
    int rows = kWhiteSide;
    for (const stbrp_rect& place : rects) {
        if (place.was_packed) rows = std::max(rows, place.y + place.h);
    }
    return rows;
}

// Places as many as fit on the smallest page that takes them all, or else on the largest. The white
// patch is placed first, in the corner. Rows that stay empty are cut off, since they would cost memory.
Bitmap Pack(std::vector<stbrp_rect>& rects) {
    std::vector<stbrp_node> nodes(kPageSide);
    // The shorter side doubles, or the width if both are equal: 64 x 64, 128 x 64, 128 x 128 and
    // so on. The height therefore reaches kPageSide last, at 2048 x 2048, and can stand for the
    // largest page.
    for (int width = kSmallestPageSide, height = kSmallestPageSide;; (height < width ? height : width) *= 2) {
        stbrp_context context;
        stbrp_init_target(&context, width, height, nodes.data(), width);
        stbrp_rect white{kWhiteId, kWhiteSide, kWhiteSide};
        stbrp_pack_rects(&context, &white, 1);
        // Every attempt packs all rects anew and overwrites the places of the one before. On the
        // largest page some may be left with was_packed unset, for the caller to try again.
        if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) || height == kPageSide) {
            Bitmap page(width, RowsUsed(rects));
            page.Paste(Bitmap(kWhiteSide, kWhiteSide, {255, 255, 255, 255}), 0, 0);
            return page;
        }
    }
}

std::string IndexLine(const std::string& name, const Entry& entry, const stbrp_rect& place) {
    const double scale = entry.sprite.scale;
    const auto& slice = entry.sprite.slice;
    // The padding is taken off again: a place 34 wide at x = 10 is listed as 30 wide at 12. The
    // pivot counts from the unpadded corner and needs no shift, while the slices go from units to
    // texels.
    return fmt::format("sprite {} {} {} {} {} {:g} {:g} {:g} {:g} {:g} {:g} {:g}\n", name, place.x + kPadding,
                       place.y + kPadding, place.w - 2 * kPadding, place.h - 2 * kPadding,
                       entry.padded.pivotX, entry.padded.pivotY, scale, slice[0] * scale, slice[1] * scale,
                       slice[2] * scale, slice[3] * scale);
}

std::string BakePages(std::vector<Entry> entries, const Palette& palette, const Path& baked,
                      const std::string& group) {
    // Sorting must come before the ids are given out below, and it also gives the index lines of a
    // page their order.
    std::ranges::sort(entries, NaturalLess, [](const Entry& entry) { return entry.sprite.name; });
    RasterizeAll(entries, palette);

    std::vector<stbrp_rect> waiting;
    for (int i = 0; i < std::ssize(entries); ++i) {
        waiting.push_back({i, entries[i].padded.bitmap.width, entries[i].padded.bitmap.height});
    }

    std::string index;
    for (int number = 0; !waiting.empty(); ++number) {
        Bitmap page = Pack(waiting);
        const std::string file = fmt::format("atlases/{}-{}.png", group, number);
        index += fmt::format("page {} {} {} {} {}\n", file, page.width, page.height, kWhiteSide / 2,
                             kWhiteSide / 2);
        for (const stbrp_rect& place : waiting) {
            if (!place.was_packed) continue;
            const Entry& entry = entries[place.id];
            page.Paste(entry.padded.bitmap, place.x, place.y);
            index += IndexLine(entry.sprite.name, entry, place);
            // An alias is a second line for the same place, so it takes no room on the page.
            if (!entry.sprite.alias.empty()) index += IndexLine(entry.sprite.alias, entry, place);
        }
        page.SavePng(baked / file);
        // What did not fit goes on to the next page. Each round places at least one sprite,
        // because RasterizePadded turned away those too large for an empty page.
        std::erase_if(waiting, [](const stbrp_rect& place) { return place.was_packed; });
    }
    return index;
}

// Those of an earlier bake would otherwise be installed with the game.
void RemovePages(const Path& baked, const std::string& group) {
    std::filesystem::create_directories(baked / "atlases");
    for (const Path& page : std::filesystem::directory_iterator(baked / "atlases")) {
        // The dash keeps other groups apart: for `ui`, `ui-0.png` and `ui-logo-0.png` go, but
        // `uix-0.png` stays.
        if (page.filename().string().starts_with(group + "-")) std::filesystem::remove(page);
    }
}

}  // namespace

std::string BakeAtlas(const Path& assets, const std::vector<Path>& drawings, const Path& baked,
                      const std::string& group) {
    const Palette palette(assets);
    std::map<std::string, std::vector<Entry>> byPage;
    for (const Path& file : drawings) {
        // Sprites marked `apart` share a page set named after their drawing: `logo.svg` in group
        // `ui` leads to `ui-logo-0.png`.
        const std::string ownPage = group + "-" + file.stem().string();
        for (const SvgSprite& sprite : ReadSvgSprites(assets, file, palette)) {
            byPage[sprite.apart ? ownPage : group].push_back({sprite});
        }
    }
    // Once, before any set is baked: the prefix matches the sets of single drawings too, so a
    // later call would delete fresh pages.
    RemovePages(baked, group);
    std::string index;
    for (auto& [name, entries] : byPage) index += BakePages(std::move(entries), palette, baked, name);
    return index;
}

}  // namespace gravelark
