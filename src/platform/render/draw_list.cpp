/*
 * Gathers a frame's triangles in arrays of vertices, indices and batches. `Begin` empties them,
 * `SetState` fixes how later additions are mapped, tinted and cut, and each addition ends in
 * `AddTriangles` or `AddQuads`. These two pick a batch, write the indices and only then append the
 * vertices, since the indices are offset by the batch's vertex count before it grows.
 */
#include "platform/render/draw_list.h"

#include "platform/render/pages.h"

namespace gravelark {
namespace {

Color32 Multiply(Color32 a, Color32 b) {
    // Adding 127 rounds to the nearest step: 100 times 130 gives 51, where plain division would
    // give 50. White, 255, leaves the other factor unchanged.
    const auto scale = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {scale(a.r, b.r), scale(a.g, b.g), scale(a.b, b.b), scale(a.a, b.a)};
}

}  // namespace

void DrawList::Begin(Vector2 screenSize) {
    m_screenSize = screenSize;
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    SetState({}, {}, {{0, 0}, screenSize});
}

void DrawList::SetState(const Affine& toScreen, const Color& tint, const Rect& clip) {
    m_toScreen = toScreen;
    m_tint = Color32::Of(tint);
    m_clip = clip;
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, const Color& color) {
    AddSprite(sprite, area, Affine{}, color);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, const Affine& placement,
                         const Color& color) {
    const Color32 packed = Color32::Of(color);
    const auto corner = [&](float x, float y) {
        // `placement` acts first; `AppendVertices` applies the screen mapping after it.
        return Vertex{placement.Point(area.min + area.size * Vector2{x, y}), sprite.UvAt({x, y}), packed};
    };
    const Vertex quad[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    AddQuads(sprite.page, quad);
}

void DrawList::AddSolid(const Rect& area, const Color& color) {
    AddSprite(Sprite{}, area, color);
}

void DrawList::AddTriangles(PageId page, std::span<const Vertex> vertices, std::span<const int> indices) {
    // Leaves before `BatchFor`, which could open a batch with nothing in it.
    if (indices.empty()) return;
    Batch& batch = BatchFor(page);
    // The caller's indices count from its own first vertex, so they are moved past the vertices
    // that the batch already holds.
    for (const int index : indices) m_indices.push_back(batch.vertexCount + index);
    batch.indexCount += static_cast<int>(indices.size());
    AppendVertices(page, vertices);
}

void DrawList::AddQuads(PageId page, std::span<const Vertex> vertices) {
    const int quads = static_cast<int>(vertices.size() / 4);
    if (quads == 0) return;
    Batch& batch = BatchFor(page);
    for (int quad = 0; quad < quads; ++quad) {
        // Two triangles that share the diagonal from corner 0 to corner 2. The second quad of a
        // fresh batch gets 4, 5, 6, 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            m_indices.push_back(batch.vertexCount + quad * 4 + corner);
    }
    batch.indexCount += quads * 6;
    AppendVertices(page, vertices);
}

DrawList::Batch& DrawList::BatchFor(PageId page) {
    if (!m_batches.empty()) {
        Batch& last = m_batches.back();
        // Only the last batch is tried, because joining an earlier one would draw this beneath
        // what came between. Flat colour can join a textured batch whose page has a white texel,
        // but a textured shape cannot join a batch without a page.
        const bool samePage = last.page == page || (page == kNoPage && WhiteUv(last.page));
        if (samePage && last.clip == m_clip) return last;
    }
    return m_batches.emplace_back(Batch{.page = page,
                                        .clip = m_clip,
                                        .firstVertex = static_cast<int>(m_vertices.size()),
                                        .firstIndex = static_cast<int>(m_indices.size())});
}

void DrawList::AppendVertices(PageId page, std::span<const Vertex> vertices) {
    Batch& batch = m_batches.back();
    const bool solid = page == kNoPage;
    // Goes by the batch's page, not by `page`: the flat colour may have joined a textured batch.
    const Vector2 white = solid ? *WhiteUv(batch.page) : Vector2{};
    // A white tint would change nothing, so the multiplication is skipped.
    const bool tinted = m_tint != Color32{};
    for (const Vertex& vertex : vertices) {
        m_vertices.push_back({m_toScreen.Point(vertex.position), solid ? white : vertex.uv,
                              tinted ? Multiply(vertex.color, m_tint) : vertex.color});
    }
    batch.vertexCount += static_cast<int>(vertices.size());
}

}  // namespace gravelark
