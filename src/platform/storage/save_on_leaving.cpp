/*
 * Collects save functions and, in each Leaving phase, runs them in the order they were registered,
 * then flushes the save folder.
 */
#include "platform/storage/save_on_leaving.h"

#include <list>

#include "platform/scene/engine.h"
#include "platform/storage/save_folder.h"

namespace gravelark {
namespace {

struct LeavingSaves : System {
    std::list<std::function<void()>> saves;

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Leaving) return;
        for (const auto& save : saves) save();
        // Comes after the loop, so that it also covers the texts the saves have just queued.
        Outside<SaveFolder>().Flush();
    }
};

}  // namespace

void SaveOnLeaving(std::function<void()> save) {
    EngineLocal<LeavingSaves>().saves.push_back(std::move(save));
}

}  // namespace gravelark
