/*
 * Checks the geometry that sprites turn into, without drawing it. An atlas is read from index text
 * and gives sprites with their page, texture coordinates and borders; a draw list collects them as
 * vertices, indices and batches. The shape functions add sliced, tiled and sector forms to such a
 * list. Most shape checks compare the summed triangle area with the expected one, which exposes
 * gaps and overlaps alike.
 */
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/render/atlas.h"
#include "platform/render/pages.h"
#include "platform/render/sprite_shapes.h"

namespace gravelark {
namespace {

const Rect kScreen{{0, 0}, {400, 300}};
// The negative height makes v run from 1 at the bottom to 0 at the top. A border of 10 on a size
// of 40 is a quarter of the texture.
const Sprite kPanel{.page = 0, .uv = {{0, 1}, {1, -1}}, .size = {40, 40}, .border = {10, 10, 10, 10}};

DrawList EmptyList() {
    DrawList list;
    list.Begin(kScreen.size);
    return list;
}

// Indices count from the first vertex of their batch. Overlapping or flipped triangles add to the
// sum instead of cancelling out, so a folded shape comes out too large.
float CoveredArea(const DrawList& list) {
    float area = 0;
    for (const auto& batch : list.Batches()) {
        const auto corner = [&](int i) {
            return list.Vertices()[batch.firstVertex + list.Indices()[batch.firstIndex + i]].position;
        };
        for (int i = 0; i < batch.indexCount; i += 3) {
            const Vector2 a = corner(i + 1) - corner(i), b = corner(i + 2) - corner(i);
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
    }
    return area;
}

TEST(Atlas, TurnsTexelsWithYDownIntoCanvasPixelsWithYUp) {
    // A sprite belongs to the page line last read before it, so one ahead of any page is dropped,
    // as is one with fields missing.
    std::istringstream index(
        "sprite sprites/pageless 0 0 1 1 0 0 1 0 0 0 0\n"
        "page a.png 64 64 1 1\n"
        "page b.png 200 100 1 1\n"
        "sprite sprites/plate 20 10 80 40 20 10 2 2 4 6 8\n"
        "sprite sprites/cut_short 20 10 80\n");
    const Atlas atlas(index);

    const Sprite plate = atlas.Find("sprites/plate");
    EXPECT_EQ(plate.page, 1);
    // The seventh number divides texels into pixels: 80x40 becomes 40x20. The origin, 20 right and
    // 10 down, leaves 20 / 2 = 10 to its left and (40 - 10) / 2 = 15 below.
    EXPECT_EQ(plate.Bounds(), (Rect{{-10, -15}, {40, 20}}));
    // The lower left corner is at texel (20, 10 + 40) of a 200x100 page.
    EXPECT_EQ(plate.UvAt({0, 0}), Vector2(0.1f, 0.5f));
    EXPECT_NEAR(plate.UvAt({1, 1}).y, 0.1f, 1e-6);
    // The index lists left, top, right and bottom, here 2, 4, 6 and 8, halved like the size.
    EXPECT_EQ(plate.border, (Border{.left = 1, .bottom = 4, .right = 3, .top = 2}));
    EXPECT_FALSE(atlas.Find("sprites/pageless"));
    EXPECT_FALSE(atlas.Find("sprites/cut_short"));
}

TEST(Atlas, ListsAFolderInCountingOrderWithoutItsNeighbours) {
    std::stringstream index;
    index << "page a.png 64 64 1 1\n";
    // Each sprite gets a different width, so that the comparison can tell them apart.
    int width = 0;
    for (const char* name : {"a/f10", "a/f2", "a/deep/f3", "ab/f4", "a/f1"}) {
        index << "sprite " << name << " 0 0 " << ++width << " 1 0 0 1 0 0 0 0\n";
    }
    const Atlas atlas(index);

    // Numbers sort by value, so f2 precedes f10. Subfolders and folders that merely begin with the
    // same letters stay out.
    const std::vector expected{atlas.Find("a/f1"), atlas.Find("a/f2"), atlas.Find("a/f10")};
    EXPECT_EQ(atlas.FindFolder("a"), expected);
    EXPECT_EQ(atlas.FindFolder("a/"), expected);
}

TEST(DrawList, StartsABatchOnlyForAnotherPageOrClip) {
    DrawList list = EmptyList();
    const Rect area{{0, 0}, {10, 10}};
    const Sprite letter{.page = kGlyphPage, .uv = {{0.5f, 0.5f}, {0.1f, 0.1f}}};

    list.AddSprite(letter, area);
    // A solid borrows the white texel of the page in use, so it does not interrupt the run of
    // letters.
    list.AddSolid(area);
    EXPECT_EQ(list.Vertices().back().uv, WhiteUv(kGlyphPage));
    list.AddSprite(letter, area);
    EXPECT_EQ(list.Batches().size(), 1u);

    // A writable texture has no white texel to lend.
    list.AddSprite({.page = kFirstTexturePage}, area);
    list.AddSolid(area);
    EXPECT_EQ(list.Batches().size(), 3u);

    list.SetState({}, {}, area);
    list.AddSolid(area);
    EXPECT_EQ(list.Batches().size(), 4u);
    // Six squares of 100 each, counted across all four batches.
    EXPECT_FLOAT_EQ(CoveredArea(list), 600);
}

TEST(SpriteShapes, SlicesKeepTheirBorderAndNeverOverlap) {
    DrawList roomy = EmptyList();
    AddSliced(roomy, kPanel, {{0, 0}, {200, 100}});
    // The vertices form a grid of four by four, so number 5 is the inner corner of the lower left
    // border: 10 / 40 = 0.25 across and 1 - 0.25 = 0.75 in v.
    EXPECT_EQ(roomy.Vertices()[5].position, Vector2(10, 10));
    EXPECT_EQ(roomy.Vertices()[5].uv, Vector2(0.25f, 0.75f));
    EXPECT_FLOAT_EQ(CoveredArea(roomy), 200 * 100);

    DrawList narrow = EmptyList();
    // Two borders of 10 do not fit into 8, so they have to shrink rather than cross.
    AddSliced(narrow, kPanel, {{0, 0}, {8, 100}});
    EXPECT_FLOAT_EQ(CoveredArea(narrow), 8 * 100);
}

TEST(SpriteShapes, TilesEndWithTheAreaAndLeaveOutWhatCannotBeSeen) {
    DrawList cut = EmptyList();
    AddTiled(cut, kPanel, {{0, 0}, {100, 40}});
    EXPECT_FLOAT_EQ(CoveredArea(cut), 100 * 40);
    // The third tile is only 20 of 40 wide, so its right edge stops at half the texture.
    EXPECT_EQ(cut.Vertices()[9].uv, Vector2(0.5f, 1));

    DrawList road = EmptyList();
    AddTiled(road, kPanel, {{-100'020, 0}, {200'000, 40}});
    // Of 5000 tiles, only those starting at -20, 20 and so on up to 380 touch the 400 wide screen.
    EXPECT_EQ(road.Vertices().size(), 11u * 4);
    EXPECT_EQ(road.Vertices()[0].position.x, -20);
}

TEST(SpriteShapes, SectorsSweepFromTwelveOClock) {
    // Positive turns run clockwise. At 0.625 the sweep covers 225 degrees and ends exactly in the
    // lower left corner.
    const struct {
        float turns, area;
        Vector2 end;
    } cases[] = {
        {0.25f, 2500, {100, 50}}, {-0.25f, 2500, {0, 50}}, {0.625f, 6250, {0, 0}}, {1, 10000, {50, 100}}};
    for (const auto& [turns, area, end] : cases) {
        DrawList list = EmptyList();
        AddSector(list, kPanel, {{0, 0}, {100, 100}}, turns);
        EXPECT_NEAR(CoveredArea(list), area, 1) << turns;
        EXPECT_LT(Length(list.Vertices().back().position - end), 0.01f) << turns;
    }
}

}  // namespace
}  // namespace gravelark
