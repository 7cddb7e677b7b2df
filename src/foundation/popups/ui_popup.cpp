/*
 * Builds one box that serves as both message and question, and switches its buttons to suit.
 * Showing a text goes through Present; a question also stores its two callbacks, which the yes and
 * no buttons hand to Answer. A callback runs at most once for each question, since Answer empties
 * both before calling.
 */
#include "foundation/popups/ui_popup.h"

#include "foundation/kit/flourish.h"

namespace gravelark {

UIPopup& UIPopup::Build(GameObject& canvas) {
    using namespace kit;
    View& view = AddView(canvas, kViewName, ViewLayer::Popup);
    UIPopup& popup = view.GetObject().AddComponent<UIPopup>();

    // One layout suits both orientations.
    const DialogParts dialog = Dialog(view, At(0, -10, 480, 400), "HEY, YOU!");
    Sway(Icon(dialog, "mascot", Top(0, -2, 88, 88), "zombie"));
    popup.txtContent = Label(dialog, "txtContent", Fill(12, 90, 12, 82), "", Body(28));
    popup.btnClose = HidesView(*dialog.close);
    popup.btnOK = HidesView(TextButton(dialog, "btnOK", Bottom(0, 0, 220, 72), "OK"));
    popup.btnNo = HidesView(TextButton(dialog, "btnNo", Bottom(-100, 0, 184, 72), "NO", Tone::Red));
    popup.btnYes = HidesView(TextButton(dialog, "btnYes", Bottom(100, 0, 184, 72), "YES"));
    // Starts as a plain message, so the yes and no buttons are off until a question is asked.
    popup.Present("", false);
    return popup;
}

void UIPopup::Start() {
    btnYes->OnClick([this] { YesButtonClick(); });
    btnNo->OnClick([this] { NoButtonClick(); });
}

void UIPopup::SetContent(std::string_view content) {
    Present(content, false);
}

void UIPopup::SetConfirmContent(std::string_view content, std::function<void()> yesCB,
                                std::function<void()> noCB) {
    // Both callbacks are replaced together, so an answer left over from an earlier question cannot
    // run for this one.
    Present(content, true);
    m_yesCB = std::move(yesCB);
    m_noCB = std::move(noCB);
}

void UIPopup::Present(std::string_view content, bool question) {
    txtContent->SetText(content);
    btnOK->GetObject().SetActive(!question);
    btnClose->GetObject().SetActive(!question);
    btnYes->GetObject().SetActive(question);
    btnNo->GetObject().SetActive(question);
}

// The callback comes by value: clearing the members below would otherwise empty the very function
// about to be called. An empty one returns early and leaves the stored pair alone.
void UIPopup::Answer(std::function<void()> callback) {
    if (!callback) return;
    // Cleared first, or an answer that asks the next question would lose that one's callbacks.
    m_yesCB = nullptr;
    m_noCB = nullptr;
    callback();
}

}  // namespace gravelark
