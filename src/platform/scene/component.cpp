/*
 * Takes a component through its states and passes its routines to the engine's runner. It is live
 * while it is awake, enabled and on an active object; the hooks for enabling and disabling run
 * only when that changes.
 */
#include "platform/scene/component.h"

#include "platform/scene/game_object.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/world.h"

namespace gravelark {

Transform& Component::GetTransform() const {
    return m_object->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    FollowActiveState();
}

RoutineId Component::StartRoutine(Routine routine) {
    return EngineLocal<RoutineRunner>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    EngineLocal<RoutineRunner>().Stop(id);
}

void Component::StopAllRoutines() {
    EngineLocal<RoutineRunner>().StopAll(*this);
}

void Component::WakeUp() {
    if (m_awake || !m_object->ActiveInHierarchy()) return;
    // Set before the hook, so that a nested call cannot run `Awake` twice.
    m_awake = true;
    Awake();
}

void Component::FollowActiveState() {
    const bool live = m_awake && m_enabled && m_object->ActiveInHierarchy();
    if (live == m_live) return;
    // Stored before the hooks: an `OnEnable` that disables its own component then gets its
    // `OnDisable` at once.
    m_live = live;
    if (live) {
        World::Current().Enlist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace gravelark
