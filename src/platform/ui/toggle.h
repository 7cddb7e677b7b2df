// A button that is on or off, and shows a mark while it is on.
#pragma once

#include "platform/scene/handle.h"
#include "platform/ui/button.h"

namespace gravelark {

class Toggle : public Button {
public:
    Toggle(GameObject& mark, bool on);

    // Raised for every change, by a click or by code.
    Event<bool> onValueChanged;

    bool IsOn() const { return m_on; }
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;

private:
    Handle<GameObject> m_mark;
    bool m_on;
};

}  // namespace gravelark
