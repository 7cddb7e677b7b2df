// The view "Transform": a banner with the picture of the form that the horde is turning into.
#pragma once

#include "data/game_enums.h"
#include "foundation/kit/screens.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace gravelark {

class Animator;
class UIBonusEffectPanelController;

class TransformView : public Component {
public:
    static TransformView& Build(GameObject& canvas);

    // Calls `onDone` after that much game time, as the banner starts to leave.
    void Announce(BonusType form, float seconds, Action onDone);
    // Takes the banner away at once; `onDone` is not called.
    void Dismiss();

private:
    void BuildPage(const kit::Page& page);
    Routine WaitForEndBonusEffect(float secs, Action onDone);

    kit::Both<UIBonusEffectPanelController> m_panels;
    kit::Both<Animator> m_animators;
};

}  // namespace gravelark
