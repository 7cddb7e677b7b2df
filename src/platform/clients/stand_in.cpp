/*
 * Delivers queued replies in the input phase, some through a short-lived thread that is joined at
 * once.
 */
#include "platform/clients/stand_in.h"

#include <thread>
#include <utility>

namespace gravelark {

void StandInReplies::LaterOffThread(Action reply) {
    Later([reply = std::move(reply)] { std::thread(reply).join(); });
}

void StandInReplies::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input || m_due.empty()) return;
    // The queue is emptied before any reply runs, so a reply queued by another waits for the next
    // frame and the loop never walks a vector that is growing.
    for (const Action& reply : std::exchange(m_due, {})) reply();
}

}  // namespace gravelark
