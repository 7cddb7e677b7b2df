// The shared message box in the view "PopUp": a message with OK, or a question with yes and no.
#pragma once

#include <functional>
#include <string_view>

#include "foundation/kit/screens.h"

namespace gravelark {

class UIPopup : public Component {
public:
    static constexpr std::string_view kViewName = "PopUp";

    // Builds the view "PopUp". Each of its buttons hides it.
    static UIPopup& Build(GameObject& canvas);

    // Pending answers stay as they are.
    void SetContent(std::string_view content);
    void SetConfirmContent(std::string_view content, std::function<void()> yesCB, std::function<void()> noCB);

    void YesButtonClick() { Answer(m_yesCB); }
    void NoButtonClick() { Answer(m_noCB); }

protected:
    void Start() override;

private:
    void Present(std::string_view content, bool question);
    void Answer(std::function<void()> callback);

    Handle<Text> txtContent;
    Handle<Button> btnOK, btnClose, btnYes, btnNo;
    std::function<void()> m_yesCB;
    std::function<void()> m_noCB;
};

}  // namespace gravelark
