// The view "Settings", with the switches for the music and the sound effects.
#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace gravelark {

class UISetting : public Component {
public:
    static constexpr std::string_view kView = "Settings";

    static UISetting& Build(GameObject& canvas);

    void InitUI() { statusPanelShown(false); }

    // The coin boost's status panel gives way while the view is open.
    Event<bool> statusPanelShown;
};

}  // namespace gravelark
