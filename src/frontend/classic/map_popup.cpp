/*
 * Builds a scrolling map popup, turns its corner points into a smooth ribbon mesh and strings
 * markers evenly along the same curve. BuildThrough stores the corners as child objects of the
 * ribbon; when the popup starts, Show reads them back through GetPoints, has MapMesh draw the
 * band, sizes the scroll content and hands the curve to InitLocation. The ribbon and the marker
 * layer share one origin, so a path point means the same place in both. GenerateMenuMap stands
 * apart and just returns a list of points.
 */
#include "frontend/classic/map_popup.h"

#include "foundation/geometry/path_way.h"
#include "foundation/geometry/segments.h"
#include "foundation/kit/kit.h"
#include "platform/scene/random.h"
#include "platform/tween/curve_smoother.h"

namespace gravelark {
namespace {

using namespace kit;

constexpr Color kRibbonGreen{0, 1, 0, 1};
constexpr float kRibbonWidth = 20;
constexpr float kMapSegmentSize = 10;
constexpr float kMapHeadroom = 100;
constexpr float kMarkerSize = 30;
constexpr float kMapGridStep = 100;
constexpr int kMapColumns = 5;

// The path joins the corners in this order, so a new one belongs where it should be passed.
constexpr Vector2 kMapCorners[]{
    {0, 60},     {150, 130},   {130, 270},   {-130, 330}, {-150, 480}, {60, 560},    {160, 690},  {20, 800},
    {-150, 880}, {-120, 1030}, {120, 1090},  {150, 1240}, {-40, 1330}, {-160, 1460}, {-30, 1580}, {150, 1660},
    {120, 1810}, {-120, 1880}, {-140, 2030}, {60, 2120},  {130, 2250}, {0, 2360},
};

// With its origin in the middle of its parent's foot, from where the corner points count.
GameObject& AddMapLayer(Parent content, std::string_view name) {
    GameObject& layer = Group(content, name, Anchored({0.5f, 0}, 0, 0, 0, 0));
    layer.GetTransform().SetPivot({0.5f, 0});
    return layer;
}

}  // namespace

void MapMesh::LinePath(std::span<const Vector2> line, float size) {
    // Keeps the name but drops the old geometry, so another call replaces the ribbon instead of
    // adding to it.
    mapMesh = {mapMesh.name, {}, {}, {}};
    const std::vector<Vector2> a = Quarrymint::Utils::GenerateParallePathWithFar(line, -size / 2);
    const std::vector<Vector2> b = Quarrymint::Utils::GenerateParallePathWithFar(line, size / 2);
    // Each pair of neighbours makes one quad with four vertices of its own: three points give two
    // quads and eight vertices.
    for (std::size_t i = 1; i < line.size(); ++i) {
        AddQuad(a[i - 1], b[i - 1], a[i], b[i]);
        AddQuadColor(kRibbonGreen, kRibbonGreen);
    }
    UploadMesh();
}

void MapMesh::UploadMesh() {
    GetObject().GetComponent<MeshRenderer>()->SetMesh(mapMesh);
}

void MapMesh::AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // Taken before AddTriangle appends. In an empty mesh the triangles are 0, 1, 2 and 2, 1, 3,
    // sharing the edge from b to c; the next quad starts at 4.
    const int k = static_cast<int>(mapMesh.vertices.size());
    AddTriangle(a, b, c);
    mapMesh.vertices.push_back(d);
    mapMesh.triangles.insert(mapMesh.triangles.end(), {k + 2, k + 1, k + 3});
}

void MapMesh::AddQuadColor(Color a, Color b, Color c, Color d) {
    mapMesh.colors.insert(mapMesh.colors.end(), {a, b, c, d});
}

void MapMesh::AddTriangle(Vector2 a, Vector2 b, Vector2 c) {
    const int k = static_cast<int>(mapMesh.vertices.size());
    mapMesh.vertices.insert(mapMesh.vertices.end(), {a, b, c});
    mapMesh.triangles.insert(mapMesh.triangles.end(), {k, k + 1, k + 2});
}

void MapMesh::AddTriangleColor(Color a, Color b, Color c) {
    mapMesh.colors.insert(mapMesh.colors.end(), {a, b, c});
}

void MapPopup::Build(GameObject& object) {
    BuildThrough(object, kMapCorners);
}

void MapPopup::BuildThrough(GameObject& object, std::span<const Vector2> corners) {
    Put(object, Fill());
    object.GetTransform().SetSortingOrder(sorting::kOverlays);
    auto& popup = object.AddComponent<MapPopup>();
    const Place portrait = At(0, -10, 500, 820);
    const DialogParts dialog = Dialog(object, portrait, "MAP", {.surface = Surface::Night});
    PutBothWays(dialog.panel, portrait, At(0, -14, 620, 468));
    dialog.close->OnClick([&object] { object.Destroy(); });

    popup.m_scroll = Scroll(dialog, "Map", Fill());
    Transform& content = popup.m_scroll->Content();
    Group(content, "Land").AddComponent<Image>(LoadSprite("sprites/classic/map/land"), Image::Mode::Tiled);
    GameObject& ribbon = AddMapLayer(content, "Ribbon");
    // The renderer goes on first, because MapMesh fetches it in Awake.
    ribbon.AddComponent<MeshRenderer>();
    ribbon.AddComponent<MapMesh>();
    // Child order is path order, since GetPoints walks the children as they stand.
    for (const Vector2 corner : corners) ribbon.AddChild("Corner").GetTransform().SetLocalPosition(corner);
    popup.m_locationHolder = AddMapLayer(content, "Locations").GetTransform();
}

std::vector<Vector2> MapPopup::GetPoints(const Transform* holder) {
    if (!holder) return {};
    std::vector<Vector2> corners;
    for (const GameObject* child : holder->GetObject().Children())
        corners.push_back(child->GetTransform().LocalPosition());
    return SmoothCurve(corners, kMapSegmentSize);
}

void MapPopup::Show() {
    MapMesh* mesh = GetObject().GetComponentInChildren<MapMesh>();
    if (!mesh) return;
    const std::vector<Vector2> points = GetPoints(&mesh->GetTransform());
    if (points.size() < 2) return;
    mesh->LinePath(points, kRibbonWidth);

    float top = 0;
    for (const Vector2 point : points) top = std::max(top, point.y);
    // The pivot is at the foot, so the layer grows upwards and the markers' origin stays put. A
    // highest point at 2360 gives a height of 2460.
    m_locationHolder->SetSizeDelta({m_locationHolder->SizeDelta().x, top + kMapHeadroom});
    m_scroll->SetContentLength(top + kMapHeadroom);
    // Offsets count down from the top, so the largest shows the foot of the map. The new length
    // has to be set before this.
    m_scroll->SetOffset(m_scroll->MaxOffset());
    InitLocation(PathWay(points));
}

void MapPopup::InitLocation(const PathWay& path) {
    for (int i = 0; i < kMarkers; ++i) {
        const bool milestone = i % 10 == 9;
        Image& marker = Icon(*m_locationHolder, "lv_" + std::to_string(i), Sized(kMarkerSize, kMarkerSize),
                             milestone ? "sprites/classic/map/milestone" : "sprites/classic/map/marker");
        // Dividing by 99 puts marker 0 on the start and marker 99 on the end: a path 1980 long
        // gets one every 20.
        marker.GetTransform().SetLocalPosition(
            path.GetPosFromWeight(static_cast<float>(i) * path.TotalLength() / (kMarkers - 1)));
    }
}

std::vector<Vector2> MapPopup::GenerateMenuMap(int maxY) {
    constexpr int kMiddle = kMapColumns / 2;
    constexpr int kLast = kMapColumns - 1;
    std::vector<Vector2> points{{0, kMapGridStep}};
    int column = kMiddle;
    bool rightwards = true;
    for (int row = 1; row < maxY; ++row) {
        // Turning at the edge first leaves at least one column ahead, so each row changes column.
        if (column == (rightwards ? kLast : 0)) rightwards = !rightwards;
        // Stays within columns 0 to 4 as long as Range leaves out its upper bound: from 3 going
        // right, Range(0, 1) must give 0 to land on 4.
        column += rightwards ? 1 + Random::Range(0, kLast - column) : -1 - Random::Range(0, column);
        // Two points for each row make a sideways run and then a climb. Column 4 in row 1 gives
        // (200, 100) and (200, 200).
        points.push_back(Vector2(column - kMiddle, row) * kMapGridStep);
        points.push_back(Vector2(column - kMiddle, row + 1) * kMapGridStep);
    }
    return points;
}

}  // namespace gravelark
