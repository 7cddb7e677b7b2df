// The older chain's second chance: one continue for nothing, with no video and no countdown.
#pragma once

#include "platform/scene/component.h"

namespace gravelark {

class OneMoreChange : public Component {
public:
    // Builds the view "Second_Chance" around the panel.
    static OneMoreChange& Build(GameObject& canvas);

    void Show();
    void OnRebornButtonClicked();
    void OnExitClicked();

private:
    void Close();
};

}  // namespace gravelark
