// Turns the scene into a draw list. It needs no window, and does nothing until it is asked.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/engine.h"

namespace gravelark {

class FrameRenderer : public System {
public:
    static FrameRenderer& Get() { return EngineLocal<FrameRenderer>(); }

    // Whether each frame builds the list in its drawing phase.
    void SetDrawsEveryFrame(bool draws) { m_drawsEveryFrame = draws; }
    // Builds the list from the scene as it stands.
    const DrawList& Build();
    const DrawList& List() const { return m_list; }

    void OnPhase(FramePhase phase) override;

private:
    void Fill();

    DrawList m_list;
    bool m_drawsEveryFrame = false;
};

}  // namespace gravelark
