// Coloured triangles built at run time, and the component that shows them.
#pragma once

#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"

namespace gravelark {

struct Mesh {
    std::string name;
    std::vector<Vector2> vertices;
    std::vector<Color> colors;   // one for each vertex; those left out are white
    std::vector<int> triangles;  // three indices into `vertices` for each
};

class MeshRenderer : public Drawable {
public:
    const Mesh& GetMesh() const { return m_mesh; }
    // A mesh with an index that names no vertex is logged and not drawn.
    void SetMesh(Mesh mesh);

    Rect LocalBounds() const override { return m_bounds; }
    void Draw(DrawList& list) override;

private:
    Mesh m_mesh;
    std::vector<Vertex> m_vertices;
    Rect m_bounds{};
};

}  // namespace gravelark
