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
#include "platform/storage/save_game_store.h"

namespace gravelark {

class LocalStatisticsTracker : public Simple_Utility_Template::Singleton_Template<LocalStatisticsTracker> {
public:
    using COLLECT_ACTION = gravelark::COLLECT_ACTION;
    using TrackingData = statistics::TrackingData;
    using DIALY_MISSON_DATA = statistics::DIALY_MISSON_DATA;
    using SESSION_DATA = statistics::SESSION_DATA;
    using Value = std::variant<std::monostate, int, DateTime>;

    enum class SaveFormat { XML = 0, JSON = 1, Binary = 2 };

    static constexpr std::string_view identifier = "LocalStatisticsTracker";

    // How the file is written. At creation an empty password, and an absent serializer, encoder and
    // encoding, take the store's defaults, and then `format` chooses the serializer.
    bool encode = false;
    std::string encodePassword;
    SaveFormat format = SaveFormat::JSON;
    const SaveSerializer* serializer = nullptr;
    const SaveEncoder* encoder = nullptr;
    std::optional<TextEncoding> encoding;
    SaveLocation savePath = SaveLocation::PersistentData;
    bool loadOnStart = true;  // nothing reads it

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
    SaveGameStore::Settings StoreSettings() const;

    std::optional<TrackingData> m_trackingData;
    SESSION_DATA m_sessionData;
    bool m_isCollectingDialyMissionData = false;
};

}  // namespace gravelark
