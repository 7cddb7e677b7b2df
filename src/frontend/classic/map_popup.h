// The level map: a green ribbon through the corner points of its template, with a hundred markers along it.
// Nothing in the game opens it; `UIHelper::New<MapPopup>` on an interface canvas does.
#pragma once

#include <span>
#include <vector>

#include "platform/render/mesh.h"

namespace gravelark {

class PathWay;
class ScrollView;

// Builds the mesh of the renderer on its object. The builders append, corners and colours in the order given.
class MapMesh : public Component {
public:
    void LinePath(std::span<const Vector2> line, float size);

    void AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
    void AddQuadColor(Color first, Color second) { AddQuadColor(first, first, second, second); }
    void AddQuadColor(Color a, Color b, Color c, Color d);
    void AddTriangle(Vector2 a, Vector2 b, Vector2 c);
    void AddTriangleColor(Color color) { AddTriangleColor(color, color, color); }
    void AddTriangleColor(Color a, Color b, Color c);

private:
    void Awake() override { UploadMesh(); }
    void UploadMesh();

    Mesh mapMesh{"Hex Mesh", {}, {}, {}};
};

class MapPopup : public Component {
public:
    static constexpr int kMarkers = 100;

    // The template, and the same around other corner points. Its close button destroys the popup.
    static void Build(GameObject& object);
    static void BuildThrough(GameObject& object, std::span<const Vector2> corners);

    // A random zigzag over five columns that climbs one step for each row.
    static std::vector<Vector2> GenerateMenuMap(int maxY);
    // The smoothed path through the holder's children.
    static std::vector<Vector2> GetPoints(const Transform* holder);

    void Show();
    void InitLocation(const PathWay& path);

private:
    void Start() override { Show(); }

    Handle<Transform> m_locationHolder;
    Handle<ScrollView> m_scroll;
};

}  // namespace gravelark
