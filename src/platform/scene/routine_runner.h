// Keeps the started routines and resumes those that are due.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/lifetime.h"

namespace gravelark {

class RoutineRunner : public System {
public:
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);

    void OnPhase(FramePhase phase) override;

private:
    struct Running {
        Routine routine;
        RoutineId id;
        const Component* owner;  // only compared
        Lifetime lifetime;       // emptied to stop the routine
    };

    std::vector<std::unique_ptr<Running>> m_running;
    RoutineId m_lastId = 0;
};

}  // namespace gravelark
