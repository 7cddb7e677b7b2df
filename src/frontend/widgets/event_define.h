// Raises the view manager's game events by name, for scenes that listen to them.
#pragma once

#include "foundation/singleton.h"
#include "platform/ui/view_manager.h"

namespace gravelark {

class EventDefine : public Singleton_Template<EventDefine> {
public:
    enum class EventToSend { ShowSecondChance, ShowUpgradeInfo };

    void SendGameEvent(EventToSend e) {
        const std::string_view name =
            e == EventToSend::ShowSecondChance ? "ShowSecondChance" : "ShowUpgradeInfo";
        Log::Info("CaLL EVENT {}", name);
        ViewManager::Get().SendGameEvent(name);
    }
};

}  // namespace gravelark
