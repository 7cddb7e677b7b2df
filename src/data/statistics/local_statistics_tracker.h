// Counts what the player does, for life, for the day and for the current run, and keeps the statistics file:
//
//     LocalStatisticsTracker::TriggerAction(COLLECT_ACTION::INGAME_EAT_HUMAN, form);
//     LocalStatisticsTracker::TriggerAction(COLLECT_ACTION::SHOP_BUY_THEME, price);
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <variant>

#include "data/statistics/tracking_data.h"
#include "foundation/singleton.h"

namespace gravelark {

class LocalStatisticsTracker : public Simple_Utility_Template::Singleton_Template<LocalStatisticsTracker> {
public:
    using COLLECT_ACTION = gravelark::COLLECT_ACTION;
    using TrackingData = statistics::TrackingData;
    using DIALY_MISSON_DATA = statistics::DIALY_MISSON_DATA;
    using SESSION_DATA = statistics::SESSION_DATA;
    using Value = std::variant<std::monostate, int, DateTime>;

    static constexpr std::string_view identifier = "LocalStatisticsTracker";

    // Reads the file, counts the launch, calls `enableReminders` and starts collecting for the missions.
    void Load(const std::function<void()>& enableReminders = {});
    void Save();

    // An action that needs a value and comes without one of the right type is ignored.
    static void TriggerAction(COLLECT_ACTION action, Value paramValue = {},
                              BonusType actor = BonusType::None);
    static void TriggerAction(COLLECT_ACTION action, BonusType actor) { TriggerAction(action, {}, actor); }

    void RequestCollectDataForMission(bool isTurnOn) { m_isCollectingDialyMissionData = isTurnOn; }

    // A program that starts without the loading scene reads the file here, and counts no launch.
    TrackingData& trackingData();
    SESSION_DATA& sessionData() { return m_sessionData; }

private:
    void Awake() override;

    std::optional<TrackingData> m_trackingData;
    SESSION_DATA m_sessionData;
    bool m_isCollectingDialyMissionData = false;
};

}  // namespace gravelark
