/*
 * Activates the object before showing its view, and hides in the reverse order.
 */
#include "frontend/classic/classic_screen.h"

namespace gravelark {

void ClassicScreen::Open() {
    GetObject().SetActive(true);
    m_view->Show();
}

void ClassicScreen::Hide() {
    m_view->Hide(ViewChange::Instant);
    GetObject().SetActive(false);
}

}  // namespace gravelark
