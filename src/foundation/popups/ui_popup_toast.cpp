/*
 * Opens the message box or the loading view and passes the content on. The box is looked up when
 * first needed and its handle kept, while the loading view is reached by name and may be closed by
 * a delayed call. That call is held in m_timeout, so each show or hide first cancels the one
 * before.
 */
#include "foundation/popups/ui_popup_toast.h"

#include "foundation/kit/flourish.h"
#include "foundation/popups/ui_popup.h"

namespace gravelark {
namespace {

constexpr std::string_view kLoadingView = "LoadingPopup";

}  // namespace

void UIPopupToast::ShowPopup(std::string_view content) {
    if (UIPopup* box = OpenPopup()) box->SetContent(content);
}

void UIPopupToast::ShowConfirmPopup(std::string_view content, std::function<void()> yesCallBack,
                                    std::function<void()> noCallBack) {
    if (UIPopup* box = OpenPopup())
        box->SetConfirmContent(content, std::move(yesCallBack), std::move(noCallBack));
}

void UIPopupToast::ShowLoadingPopup(float timeout) {
    // The time-out of an earlier wait must not end this one.
    m_timeout.Cancel();
    ShowView(kLoadingView);
    // Unscaled, so the wait still ends while game time is slowed or stopped.
    if (timeout > 0)
        m_timeout = Tween::DelayedCall(GetObject(), timeout, [] { HideView(kLoadingView); }).Unscaled();
}

void UIPopupToast::HideLoadingPopup() {
    m_timeout.Cancel();
    HideView(kLoadingView);
}

// The handle turns null when the box is destroyed, and the next call searches again. If none is
// found the callers drop their content.
UIPopup* UIPopupToast::OpenPopup() {
    ShowView(UIPopup::kViewName);
    if (!popup) popup = FindObjectOfType<UIPopup>();
    return popup;
}

void BuildLoadingPopup(GameObject& canvas) {
    using namespace kit;
    View& view = AddView(canvas, kLoadingView, ViewLayer::Popup);
    Scrim(view);
    GameObject& indicator = Group(view, "Indicator", Sized(300, 260));
    Enters(indicator, ViewMotion::Pop);
    Spin(Icon(indicator, "Spinner", Top(0, 0, 190, 190), "sprites/ui/decor/spinner"), 1.2f);
    // An offset of 47 plus half of 96 is 95, half the spinner's 190, which centres the mascot in
    // the ring.
    Sway(Icon(indicator, "Mascot", Top(0, 47, 96, 96), "zombie"), 10, 1.2f);
    Label(indicator, "Label", BottomBand(0, 50), "LOADING...", Outlined(34));
}

}  // namespace gravelark
