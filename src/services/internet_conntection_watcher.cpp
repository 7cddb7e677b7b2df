/*
 * Remembers whether a network is reachable, checking on waking, again once more than 300 seconds
 * have passed, and at once on request. Only a request with a callback shows the loading popup.
 */
#include "services/internet_conntection_watcher.h"

#include "foundation/popups/ui_popup_toast.h"
#include "platform/device/device.h"
#include "platform/device/wall_clock.h"

namespace gravelark {

void InternetConntectionWatcher::LateUpdate() {
    if (UtcNow().SecondsSince(m_dtLastTimeCheckWifi) > kRecheckSeconds) f_Private_CheckWifi(nullptr);
}

void InternetConntectionWatcher::f_Private_CheckWifi(const Callback& callback) {
    constexpr float kNoTimeout = -1;
    if (callback) UIPopupToast::Instance()->ShowLoadingPopup(kNoTimeout);
    // Requested checks set this too, so they put off the next timed one.
    m_dtLastTimeCheckWifi = UtcNow();
    m_HasInternet = Outside<Device>().IsReachable();
    if (!callback) return;
    UIPopupToast::Instance()->HideLoadingPopup();
    callback(m_HasInternet);
}

}  // namespace gravelark
