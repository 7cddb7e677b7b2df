// The view "Buff", where the player picks the consumables to spend on the coming run.
#pragma once

#include <vector>

#include "foundation/kit/screens.h"
#include "run/display/run_views.h"

namespace gravelark {

// The cards for one number of owned kinds. Its children are the cards, in order.
class UIBuffLayout : public Component {
public:
    void InitItem(const std::vector<int>& kinds, const std::vector<Sprite>& icons);
    // Chooses the kind, or takes the choice back. The card then counts what the run would leave.
    void SelectBuffSlot(GameObject& slot, int kind);

    // In the order chosen.
    const std::vector<int>& SelectedBuff() const { return selectedBuff; }

private:
    void ShowSlot(GameObject& slot, int kind) const;

    std::vector<int> m_kinds;
    std::vector<int> selectedBuff;
    bool hasAddListener = false;
};

class UIBuff : public Component {
public:
    static constexpr std::string_view kView = views::kBuff;

    static UIBuff& Build(GameObject& canvas);

    // Showing the view calls it.
    void InitBUff();
    void EnterGameWithBuff();

private:
    std::vector<Handle<UIBuffLayout>> layoutList;  // entry k serves k + 1 kinds
    Handle<UIBuffLayout> activeBuffLayout;
};

}  // namespace gravelark
