// What the local stand-ins of the outside services share.
#pragma once

#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/event.h"

namespace gravelark {

// The host's implementation of a client, or else the engine's one stand-in.
template <class Client, class StandIn>
Client& ProvidedOr() {
    Client* provided = FindOutside<Client>();
    return provided ? *provided : EngineLocal<StandIn>();
}

// Replies wait for the start of the next frame, as no real client answers from inside the call.
class StandInReplies : public System {
public:
    static void Later(Action reply) { EngineLocal<StandInReplies>().m_due.push_back(std::move(reply)); }
    // Runs on a thread of its own, as a real client's reports do. The frame waits for it, so that a seed and
    // a list of touches still replay exactly.
    static void LaterOffThread(Action reply);

    void OnPhase(FramePhase phase) override;

private:
    std::vector<Action> m_due;
};

}  // namespace gravelark
