/*
 * Keeps the state and its mark in step. A click flips both while the button is interactable, and
 * listeners hear of it afterwards.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/game_object.h"

namespace gravelark {

Toggle::Toggle(GameObject& mark, bool on) : m_mark(mark), m_on(on) {
    mark.SetActive(on);
}

void Toggle::SetOn(bool on) {
    if (on == m_on) return;
    m_on = on;
    m_mark->SetActive(on);
    onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    // Flips before the base class handles the click.
    if (Interactable()) SetOn(!m_on);
    Button::OnPointerClick(event);
}

}  // namespace gravelark
