// The consumables in stock, as the run's display lists them for its first seconds.
#pragma once

#include <vector>

#include "foundation/kit/widgets.h"
#include "platform/tween/tween.h"

namespace gravelark {

class CanvasGroup;

class StarterItemEntry : public Component {
public:
    static StarterItemEntry& Build(kit::Parent parent, int comsumeSlot);

    // Shows the consumable's name and how many are left.
    void Setup(int comsumeSlot);
    // Switched off, and green, once the consumable has been spent on this run.
    Button& button() const { return *m_button; }

private:
    Handle<Button> m_button;
    Handle<Text> m_nameText, m_remainText;
};

class StarterItemBar : public Component {
public:
    static StarterItemBar& Build(kit::Parent view);

    void SetStocked(int slot, bool stocked);
    void MarkSpent(int slot);

private:
    void FadeSoon();

    std::vector<Handle<StarterItemEntry>> m_entries;
    Handle<CanvasGroup> m_group;
    Tween m_fade;
};

}  // namespace gravelark
