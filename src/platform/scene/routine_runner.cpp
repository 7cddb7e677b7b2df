/*
 * Starts routines and resumes each one when its wait is over. Start runs the first step itself,
 * and OnPhase takes over from there in two phases of the frame. Stopping only empties the
 * lifetime; the coroutine is destroyed in the sweep that ends OnPhase, so a routine can stop
 * itself while it is running.
 */
#include "platform/scene/routine_runner.h"

#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace gravelark {
namespace {

using Until = RoutineWait::Until;

// Frame times are floats: sixty frames of 1/60 s must count as a whole second.
constexpr double kTimeTolerance = 1e-6;

RoutinePause Pause(Until until, double time = 0) {
    // The tolerance comes off the deadline: WaitSeconds(1) begun at 5 s is due from 5.999999 s.
    return {{}, {until, time - kTimeTolerance, Time::Frame()}};
}

bool IsDue(const RoutineWait& wait, FramePhase phase) {
    // Tested before the frame number, so this wait can end in the frame in which it began.
    if (phase == FramePhase::EndOfFrame) return wait.until == Until::EndOfFrame;
    // Even WaitSeconds(0) does not resume in the frame that began it.
    if (wait.frame == Time::Frame()) return false;
    switch (wait.until) {
        case Until::NextFrame: return true;
        case Until::GameTime: return Time::Now() >= wait.time;
        case Until::RealTime: return Time::UnscaledNow() >= wait.time;
        case Until::EndOfFrame: break;
    }
    return false;
}

}  // namespace

RoutinePause NextFrame() {
    return Pause(Until::NextFrame);
}

RoutinePause WaitSeconds(float seconds) {
    return Pause(Until::GameTime, Time::Now() + seconds);
}

RoutinePause WaitRealSeconds(float seconds) {
    return Pause(Until::RealTime, Time::UnscaledNow() + seconds);
}

RoutinePause EndOfFrame() {
    return Pause(Until::EndOfFrame);
}

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    if (!owner.GetObject().ActiveInHierarchy()) return 0;
    const RoutineId id = ++m_lastId;
    // Listed before its first step, so StopAll called from that step finds it. The step may start
    // other routines and make the vector grow; the unique_ptr keeps this Running where it is.
    m_running.push_back(
        std::make_unique<Running>(std::move(routine), id, &owner, Lifetime(owner.GetObject())));
    m_running.back()->routine.Resume();
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (auto& running : m_running) {
        if (running->id == id) running->lifetime = {};
    }
}

void RoutineRunner::StopAll(const Component& owner) {
    for (auto& running : m_running) {
        if (running->owner == &owner) running->lifetime = {};
    }
}

void RoutineRunner::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Routines && phase != FramePhase::EndOfFrame) return;
    const auto over = [](const std::unique_ptr<Running>& r) {
        return r->routine.Done() || !r->lifetime.Alive();
    };
    // Routines started during the pass are appended behind `count` and have already taken their
    // first step. Indices stay valid when the vector reallocates.
    for (std::size_t i = 0, count = m_running.size(); i < count; ++i) {
        if (!over(m_running[i]) && IsDue(m_running[i]->routine.Waiting(), phase))
            m_running[i]->routine.Resume();
    }
    std::erase_if(m_running, over);
}

}  // namespace gravelark
