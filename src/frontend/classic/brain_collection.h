// Banks a run's brains in a grid of a hundred cells. Each full grid is spent on a scratch card, and what did
// not fit is banked once the card has been closed.
#pragma once

#include <vector>

#include "frontend/classic/classic_screen.h"

namespace gravelark {

class CanvasGroup;

class BrainCollection : public ClassicScreen {
public:
    static constexpr int kSide = 10;
    static constexpr int kCells = kSide * kSide;

    static void Build(GameObject& object);

    void Show();
    // One banking pass.
    void SetupGainEffect();
    void CollectTiket();
    bool wasDoneGain() const { return m_doneGain; }

    // Closing it earlier would end the pass, and the menu would wait for ever.
    void OnBackKey() override {
        if (m_doneGain) Hide();
    }

private:
    void BuildGrid();
    void LightCells(int count);
    void SetDone(bool done);
    Routine Bank(int lastBrain, int lastCollectedBrain, bool bGainTicket);

    Handle<GameObject> m_gridRect;
    std::vector<Handle<CanvasGroup>> m_brainSlots;
    Handle<Text> m_countText;
    Handle<Button> m_okButton;
    int m_litCells = -1;
    bool m_doneGain = false;
};

}  // namespace gravelark
