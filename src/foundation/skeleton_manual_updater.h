// Drives its skeletons in place of the engine, so that their meshes are built on a worker thread while the
// main thread goes on with the frame: handed over in the update, collected in the late update.
#pragma once

#include <condition_variable>
#include <thread>

#include "foundation/singleton.h"
#include "platform/skeleton/skeleton_animation.h"

namespace gravelark {

class SkeletonManualUpdater : public Singleton_Template<SkeletonManualUpdater> {
public:
    // Skeletons listed by a scene's builder are advanced from here too, but build their own meshes.
    explicit SkeletonManualUpdater(std::vector<Handle<SkeletonAnimation>> listed = {});
    ~SkeletonManualUpdater() override;

    // Ignored for a skeleton that is already registered.
    void AddSkeleton(SkeletonAnimation& skel);

    void Start() override;
    void OnApplicationQuit() override;

private:
    void Update() override;
    void LateUpdate() override;

    void HandOver();
    void Collect();
    void RunWorker();
    void StopWorker();

    std::vector<Handle<SkeletonAnimation>> m_components;
    // The worker's, from the hand-over until it is done. The jobs hold copies of the poses, so the game may
    // change or destroy a skeleton meanwhile.
    std::vector<std::shared_ptr<SkeletonAnimation::MeshJob>> m_jobs;

    std::mutex m_lock;  // guards the four flags
    std::condition_variable m_frameHandedOver;
    std::condition_variable m_frameDone;
    bool m_doLateUpdate = false;
    bool m_needCalcMesh = false;
    bool m_isCalcMeshDone = false;
    bool m_isAppStillAlive = true;
    std::thread m_calcMeshThread;
};

}  // namespace gravelark
