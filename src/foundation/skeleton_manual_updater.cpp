/*
 * Advances a list of skeletons each frame and lets one worker build meshes from copied poses.
 * Update first collects any frame still out, then advances the skeletons and hands their jobs
 * over; LateUpdate waits for the worker and applies the results. The mutex covers the flags alone,
 * so the job list relies on this alternation.
 */
#include "foundation/skeleton_manual_updater.h"

#include <utility>

#include "platform/scene/time.h"

namespace gravelark {
namespace {

// Builds the current pose's mesh at once on the calling thread, advancing by zero time.
void TakeOver(SkeletonAnimation& skeleton) {
    skeleton.SetAutomaticUpdates(false);
    skeleton.Advance(0);
    if (const auto job = skeleton.CapturePose()) SkeletonAnimation::CalcMeshThreaded(*job);
    skeleton.ApplyMesh();
}

}  // namespace

SkeletonManualUpdater::SkeletonManualUpdater(std::vector<Handle<SkeletonAnimation>> listed)
    : m_components(std::move(listed)), m_calcMeshThread([this] { RunWorker(); }) {}

SkeletonManualUpdater::~SkeletonManualUpdater() {
    // Destroying a thread that is still joinable would end the program.
    StopWorker();
}

void SkeletonManualUpdater::AddSkeleton(SkeletonAnimation& skel) {
    if (std::ranges::count(m_components, &skel, &Handle<SkeletonAnimation>::Get) > 0) return;
    TakeOver(skel);
    skel.isUsingThread = true;
    m_components.emplace_back(skel);
}

void SkeletonManualUpdater::Start() {
    for (SkeletonAnimation* skeleton : m_components) {
        if (skeleton) TakeOver(*skeleton);
    }
}

void SkeletonManualUpdater::OnApplicationQuit() {
    StopWorker();
}

void SkeletonManualUpdater::Update() {
    // A frame is still out if this component was disabled before its late update.
    Collect();
    std::erase_if(m_components, [](SkeletonAnimation* skeleton) { return !skeleton; });
    // By index, since an animation's callback may register further skeletons.
    for (std::size_t i = 0; i < m_components.size(); ++i) m_components[i]->Advance(Time::Delta());
    HandOver();
}

void SkeletonManualUpdater::LateUpdate() {
    Collect();
}

void SkeletonManualUpdater::HandOver() {
    // Needs no lock: Update has called Collect first, so the worker has finished with the previous
    // jobs.
    m_jobs.clear();
    for (SkeletonAnimation* skeleton : m_components) {
        if (!skeleton->isUsingThread) continue;
        if (auto job = skeleton->CapturePose()) m_jobs.push_back(std::move(job));
    }
    const std::scoped_lock lock(m_lock);
    m_isCalcMeshDone = false;
    // After a stop both flags stay false, so Collect returns at once instead of waiting for a
    // worker that has gone.
    m_doLateUpdate = m_needCalcMesh = m_isAppStillAlive;
    m_frameHandedOver.notify_one();
}

void SkeletonManualUpdater::Collect() {
    std::unique_lock lock(m_lock);
    // Clearing the flag makes a second Collect for the same frame do nothing.
    if (!std::exchange(m_doLateUpdate, false)) return;
    m_frameDone.wait(lock, [this] { return m_isCalcMeshDone || !m_isAppStillAlive; });
    for (SkeletonAnimation* skeleton : m_components) {
        if (skeleton) skeleton->ApplyMesh();
    }
}

void SkeletonManualUpdater::RunWorker() {
    std::unique_lock lock(m_lock);
    while (true) {
        m_frameHandedOver.wait(lock, [this] { return m_needCalcMesh || !m_isAppStillAlive; });
        if (!m_isAppStillAlive) return;
        m_needCalcMesh = false;
        // Meshes are built unlocked, so the main thread can reach Collect and sleep there
        // meanwhile.
        lock.unlock();
        for (const auto& job : m_jobs) SkeletonAnimation::CalcMeshThreaded(*job);
        lock.lock();
        m_isCalcMeshDone = true;
        m_frameDone.notify_one();
    }
}

void SkeletonManualUpdater::StopWorker() {
    {
        const std::scoped_lock lock(m_lock);
        // Set under the lock, so the worker cannot miss it between testing its condition and
        // falling asleep.
        m_isAppStillAlive = false;
    }
    m_frameHandedOver.notify_one();
    if (m_calcMeshThread.joinable()) m_calcMeshThread.join();
}

}  // namespace gravelark
