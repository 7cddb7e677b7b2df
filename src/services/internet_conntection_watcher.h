// Knows whether the device is attached to a network. It sends nothing to find out.
#pragma once

#include <functional>

#include "foundation/singleton.h"
#include "platform/device/date_time.h"

namespace gravelark {

class InternetConntectionWatcher : public Singleton_Template<InternetConntectionWatcher> {
public:
    using Callback = std::function<void(bool hasInternet)>;

    static constexpr double kRecheckSeconds = 300;

    // Calls back before it returns.
    void CheckInternetImmediately(const Callback& callback) { f_Private_CheckWifi(callback); }
    // The result of the last check.
    bool HasInternet() const { return m_HasInternet; }

private:
    void Awake() override { f_Private_CheckWifi(nullptr); }
    void LateUpdate() override;
    void f_Private_CheckWifi(const Callback& callback);

    bool m_HasInternet = false;
    DateTime m_dtLastTimeCheckWifi;
};

}  // namespace gravelark
