// The drawing half of SkeletonAnimation.
#include "platform/scene/engine.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data.h"

namespace gravelark {
namespace {

// The quads of one pose, in runs that share an atlas page. It keeps its memory from pose to pose.
class SkeletonMesh {
public:
    void Build(const SkeletonData& data, std::span<const PosedSprite> pose) {
        m_vertices.clear();
        m_runs.clear();
        // Quads keep the order of the pose, which is the order they are handed to the draw list.
        for (const PosedSprite& posed : pose) AddQuad(data.sprites[posed.sprite], posed);
    }

    void Draw(DrawList& list) const {
        const Vertex* next = m_vertices.data();
        for (const Run& run : m_runs) {
            list.AddQuads(run.page, {next, run.vertexCount});
            // The runs cover the vertices end to end without gaps, so adding up the counts finds
            // where each begins.
            next += run.vertexCount;
        }
    }

private:
    struct Run {
        PageId page;
        std::size_t vertexCount = 0;
    };

    void AddQuad(const Sprite& sprite, const PosedSprite& posed) {
        // One corner is transformed in full; the other three follow by adding the placement's
        // axes, scaled to the sprite's size. This carries rotation and skew without transforming
        // each corner.
        const Vector2 corner = posed.placement.Point(sprite.Bounds().min);
        const Vector2 right = posed.placement.x * sprite.size.x;
        const Vector2 up = posed.placement.y * sprite.size.y;
        const Color32 color = Color32::Of(posed.color);
        const Vertex quad[] = {{corner, sprite.UvAt({0, 0}), color},
                               {corner + right, sprite.UvAt({1, 0}), color},
                               {corner + right + up, sprite.UvAt({1, 1}), color},
                               {corner + up, sprite.UvAt({0, 1}), color}};
        m_vertices.insert(m_vertices.end(), std::begin(quad), std::end(quad));
        // Only the last run can be extended, as merging across others would change the drawing
        // order. Pages A, A, B, A give runs of 8, 4 and 4 vertices.
        if (m_runs.empty() || m_runs.back().page != sprite.page) m_runs.push_back({sprite.page});
        m_runs.back().vertexCount += std::size(quad);
    }

    std::vector<Vertex> m_vertices;
    std::vector<Run> m_runs;
};

// Shared by all skeletons that are posed while drawing.
struct SkeletonScratch {
    RigPoser poser;
    SkeletonMesh mesh;
};

}  // namespace

// Carries one pose between threads. Nothing in it is locked, so `CapturePose` and `ApplyMesh` must
// not overlap with `CalcMeshThreaded` on the same job. It shares ownership of the rig data, which
// therefore outlives a change of rig during the work.
class SkeletonAnimation::MeshJob {
public:
    std::shared_ptr<const SkeletonData> data;
    PoseRequest request;
    std::vector<SlotPose> slots;  // what the request points to
    RigPoser poser;
    SkeletonMesh spare;
    bool spareIsNew = false;
    SkeletonMesh shown;  // the main thread's alone
};

std::shared_ptr<SkeletonAnimation::MeshJob> SkeletonAnimation::CapturePose() {
    if (!m_data) return nullptr;
    if (!m_job) m_job = std::make_shared<MeshJob>(m_data);
    m_job->slots = m_slots;
    m_job->request = CurrentPose();
    // `CurrentPose` refers to the component's own slots. Pointing the request at the copy lets the
    // main thread change those while the job is calculated.
    m_job->request.slots = m_job->slots;
    return m_job;
}

void SkeletonAnimation::CalcMeshThreaded(MeshJob& job) {
    job.spare.Build(*job.data, job.poser.Pose(job.data->rig, job.request));
    job.spareIsNew = true;
}

void SkeletonAnimation::ApplyMesh() {
    // Without a new spare, a repeated call would swap the previous mesh back in.
    if (!m_job || !m_job->spareIsNew) return;
    std::swap(m_job->shown, m_job->spare);
    m_job->spareIsNew = false;
}

Rect SkeletonAnimation::LocalBounds() const {
    return m_data ? m_data->bounds : Rect{};
}

void SkeletonAnimation::Draw(DrawList& list) {
    if (!m_data) return;
    // Until the first `ApplyMesh` the shown mesh is empty and nothing is drawn.
    if (isUsingThread && m_job) return m_job->shown.Draw(list);
    auto& [poser, mesh] = EngineLocal<SkeletonScratch>();
    // Rebuilt for each draw, since the shared mesh still holds the quads of whichever skeleton
    // used it last.
    mesh.Build(*m_data, poser.Pose(m_data->rig, CurrentPose()));
    mesh.Draw(list);
}

}  // namespace gravelark
