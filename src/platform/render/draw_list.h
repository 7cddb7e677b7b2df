// One frame's picture as an ordered list of textured triangles, cut into a batch wherever the page or the
// clip rectangle changes. It is plain data: filling it needs no window.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/sprite.h"

namespace gravelark {

// A colour as stored in textures and vertices; alpha is straight.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static Color32 Of(const Color& color) {
        const auto byte = [](float value) {
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call
            return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    bool operator==(const Color32&) const = default;
};

struct Vertex {
    Vector2 position{};
    Vector2 uv{};
    Color32 color{};
};

class DrawList {
public:
    struct Batch {
        PageId page = kNoPage;
        Rect clip{};
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;  // its indices count from `firstVertex`
    };

    // Empties the list, keeping its memory, for a screen of this size.
    void Begin(Vector2 screenSize);

    // What is added from now on is mapped by `toScreen`, multiplied by `tint` and cut to `clip`. Screen
    // positions are pixels from the bottom left. The scene sets this before it calls a drawable.
    void SetState(const Affine& toScreen, const Color& tint, const Rect& clip);
    const Affine& ToScreen() const { return m_toScreen; }
    // The part of the local plane that can be seen, so that long things can leave out the rest.
    Rect VisibleArea() const { return m_toScreen.Inverse().Bounds(m_clip); }

    // The whole sprite, stretched over `area`.
    void AddSprite(const Sprite& sprite, const Rect& area, const Color& color = {});
    // The same, with `area` first mapped by `placement`: a picture on a bone, say.
    void AddSprite(const Sprite& sprite, const Rect& area, const Affine& placement, const Color& color = {});
    // A flat colour. It joins the batch in progress through the white texel in each page's corner.
    void AddSolid(const Rect& area, const Color& color = {});
    // Any triangles; with `kNoPage` they are flat colour.
    void AddTriangles(PageId page, std::span<const Vertex> vertices, std::span<const int> indices);
    // Quads of four vertices each, given in order around the quad.
    void AddQuads(PageId page, std::span<const Vertex> vertices);

    Vector2 ScreenSize() const { return m_screenSize; }
    std::span<const Vertex> Vertices() const { return m_vertices; }
    std::span<const int> Indices() const { return m_indices; }
    // Each batch is one draw call.
    std::span<const Batch> Batches() const { return m_batches; }

private:
    Batch& BatchFor(PageId page);
    void AppendVertices(PageId page, std::span<const Vertex> vertices);

    Vector2 m_screenSize{};
    Affine m_toScreen;
    Color32 m_tint;
    Rect m_clip{};
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Batch> m_batches;
};

}  // namespace gravelark
