// Shows the shared message, the yes/no question and the loading indicator, in a scene that has their views.
#pragma once

#include <functional>
#include <string_view>

#include "foundation/singleton.h"
#include "platform/tween/tween.h"

namespace gravelark {

class UIPopup;

class UIPopupToast : public Singleton_Template<UIPopupToast> {
public:
    void ShowPopup(std::string_view content);
    void ShowConfirmPopup(std::string_view content, std::function<void()> yesCallBack,
                          std::function<void()> noCallBack = {});

    // A time-out of 0 or less leaves it up until it is hidden.
    void ShowLoadingPopup(float timeout);
    void HideLoadingPopup();

private:
    UIPopup* OpenPopup();

    Handle<UIPopup> popup;
    Tween m_timeout;
};

// Builds the view "LoadingPopup", which stops every touch while it shows.
void BuildLoadingPopup(GameObject& canvas);

}  // namespace gravelark
