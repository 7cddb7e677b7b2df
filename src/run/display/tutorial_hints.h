// The tutorial's eight hints, "tut_0" to "tut_7", in both orientations.
#pragma once

#include "foundation/kit/screens.h"
#include "level/tutorial_levels.h"
#include "platform/scene/component.h"

namespace gravelark {

class TutorialHints : public Component {
public:
    static TutorialHints& Build(GameObject& parent);

    // In place of the hint before it.
    void ShowTut(TutorialStep step);
    void ShowTutFor(TutorialStep step, float seconds);
    // Animates the hint away; its object stays active.
    void HideTut(TutorialStep step);
    void HideAllTut();

private:
    void ForEachCopy(int hint, const std::function<void(GameObject&)>& action) const;

    kit::Both<GameObject> m_roots;
};

}  // namespace gravelark
