/*
 * Builds a message box with two buttons and fills it for one question. ShowOkPopup goes through
 * ShowOkCancelPopup, which sets the texts and gives each button its action through Bind. A press
 * runs the action, if there is one, and then destroys the whole object, so each question needs a
 * new popup.
 */
#include "frontend/widgets/common_popup.h"

#include "foundation/kit/kit.h"

namespace gravelark {

void CommonPopup::Build(GameObject& object) {
    using namespace kit;
    Put(object, Fill());
    object.GetTransform().SetSortingOrder(sorting::kOverlays);
    auto& popup = object.AddComponent<CommonPopup>();
    const DialogParts dialog = Dialog(object, Sized(490, 400), "", {.closeButton = false});
    popup.m_headerText = dialog.title;
    Sway(Icon(dialog, "Mascot", Top(0, 0, 110, 110), "zombie"));
    popup.m_msgText = Label(dialog, "lblMessage", Fill(0, 112, 0, 84), "", Body(28));
    GameObject& buttons = Row(dialog, "Buttons", BottomBand(0, 72));
    popup.m_cancelButton = TextButton(buttons, "btnCancel", Sized(200, 72), "CANCEL", Tone::Red);
    popup.m_okButton = TextButton(buttons, "btnOK", Sized(200, 72), "OK");
}

void CommonPopup::ShowOkPopup(std::string_view header, std::string_view msg, Action okCB) {
    ShowOkCancelPopup(header, msg, std::move(okCB), {});
    // Comes after the call above, because Bind switches both buttons on.
    m_cancelButton->GetObject().SetActive(false);
}

void CommonPopup::ShowOkCancelPopup(std::string_view header, std::string_view msg, Action okCB,
                                    Action cancelCB) {
    m_headerText->SetText(header);
    m_headerText->GetObject().Parent()->SetActive(!header.empty());
    m_msgText->SetText(msg);
    Bind(*m_okButton, std::move(okCB));
    Bind(*m_cancelButton, std::move(cancelCB));
}

void CommonPopup::Bind(Button& button, Action action) {
    button.GetObject().SetActive(true);
    // Without this, a second Show call on the same popup would add its action to the earlier one
    // instead of replacing it.
    button.onClick.Clear();
    button.OnClick([this, action = std::move(action)] {
        if (action) action();
        GetObject().Destroy();
    });
}

}  // namespace gravelark
