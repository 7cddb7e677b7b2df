// The older menu's message box, which destroys itself when one of its buttons is pressed.
//     UIHelper::New<CommonPopup>(holder)->ShowOkPopup("Header", "Message", {});
#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace gravelark {

class Button;
class Text;

class CommonPopup : public Component {
public:
    // The builder of the template "prefabs/CommonPopup".
    static void Build(GameObject& object);

    void ShowOkPopup(std::string_view header, std::string_view msg, Action okCB);
    void ShowOkCancelPopup(std::string_view header, std::string_view msg, Action okCB, Action cancelCB);

private:
    void Bind(Button& button, Action action);

    Handle<Text> m_headerText, m_msgText;
    Handle<Button> m_okButton, m_cancelButton;
};

}  // namespace gravelark
