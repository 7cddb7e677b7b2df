/*
 * Checks a mesh once, when it is set, and prepares the vertices that are drawn from then on. Empty
 * `m_vertices` stand for a mesh that was refused or has no vertices.
 */
#include "platform/render/mesh.h"

#include "platform/scene/log.h"

namespace gravelark {

void MeshRenderer::SetMesh(Mesh mesh) {
    m_mesh = std::move(mesh);
    m_vertices.clear();
    m_bounds = {};

    const auto isVertex = [this](int index) { return index >= 0 && index < std::ssize(m_mesh.vertices); };
    if (m_mesh.triangles.size() % 3 != 0 || !std::ranges::all_of(m_mesh.triangles, isVertex)) {
        Log::Error("The triangles of the mesh \"{}\" do not match its vertices", m_mesh.name);
        return;
    }
    for (std::size_t i = 0; i < m_mesh.vertices.size(); ++i) {
        const Rect point{m_mesh.vertices[i], {0, 0}};
        // The first point starts the bounds, because a union with the empty rectangle could pull
        // in the origin.
        m_bounds = i == 0 ? point : Union(m_bounds, point);
        m_vertices.push_back(
            {point.min, {}, Color32::Of(i < m_mesh.colors.size() ? m_mesh.colors[i] : Color{})});
    }
}

void MeshRenderer::Draw(DrawList& list) {
    if (!m_vertices.empty()) list.AddTriangles(kNoPage, m_vertices, m_mesh.triangles);
}

}  // namespace gravelark
