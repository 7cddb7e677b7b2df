/*
 * Starts three analytics services and passes events on to them. The first is started at once and
 * takes the opening event; the other two answer through a reply queue that LateUpdate drains. The
 * third comes up in two steps: its dependency check leaves a status, and the LateUpdate that finds
 * it available configures the service and raises the flag that lets its events through.
 */
#include "services/analytics/tracking_manager.h"

#include <algorithm>

#include "foundation/utility/text.h"

namespace gravelark {
namespace {

constexpr int kMinimumSessionSeconds = 10;
constexpr int kSessionTimeoutSeconds = 30 * 60;

// "Start Round" becomes "start_round".
std::string ThirdServiceName(std::string name) {
    std::ranges::replace(name, ' ', '_');
    return UtilityHandler::ToLowerFast(name);
}

}  // namespace

void TrackingManager::InitTracking() {
    FirstAnalyticsClient::Get().Initialize();
    sendTrackingProgression(ProgressionStatus::Start, "Game");

    SecondAnalyticsClient& second = SecondAnalyticsClient::Get();
    // When the service is already up, InitCallback is not run, so this start sends it neither the
    // activation nor "Start App".
    if (!second.IsInitialized()) second.Initialize(m_replies.RelayOnce<>([this] { InitCallback(); }));

    ThirdAnalyticsClient::Get().CheckDependencies(
        m_replies.RelayOnce<int>([this](int status) { OnDependenciesChecked(status); }));
}

void TrackingManager::InitCallback() {
    SecondAnalyticsClient& second = SecondAnalyticsClient::Get();
    // The reply carries no outcome, so success has to be read from the client.
    if (!second.IsInitialized()) {
        Log::Info("The second analytics service failed to initialise");
        return;
    }
    second.ActivateApp();
    second.AppEvent("Start App", std::nullopt);
}

void TrackingManager::OnDependenciesChecked(int status) {
    // Only notes the status. LateUpdate acts on it, and with any status but the available one the
    // third service stays closed to events.
    thirdService_dependencyStatus = status;
    if (status == ThirdAnalyticsClient::kAvailable) {
        Log::Info("KALDO - The third analytics service is initialised");
    } else {
        Log::Error("The third analytics service lacks a dependency: status {}", status);
    }
}

void TrackingManager::LateUpdate() {
    // Drained before the status is tested, so a check answered in this pass can set up the service
    // in the same pass.
    m_replies.Drain();
    if (hasInitThirdService || thirdService_dependencyStatus != ThirdAnalyticsClient::kAvailable) return;
    // Nothing lowers this flag again, so the setup runs once.
    hasInitThirdService = true;
    initThirdServiceTracking();
}

void TrackingManager::initThirdServiceTracking() {
    ThirdAnalyticsClient& third = ThirdAnalyticsClient::Get();
    Log::Info("Enabling data collection.");
    third.SetCollectionEnabled(true);
    Log::Info("Set user properties.");
    third.SetUserProperty("store", "gplay");
    third.SetMinimumSessionDuration(kMinimumSessionSeconds);
    third.SetSessionTimeout(kSessionTimeoutSeconds);
}

void TrackingManager::sendTracking(const std::string& name, std::optional<int> value) {
    // An empty value stays empty, and 3 becomes 3.0. The first two services get this float; the
    // third gets the integer.
    const std::optional<float> number(value);
    FirstAnalyticsClient::Get().DesignEvent(name, number);
    SecondAnalyticsClient::Get().AppEvent(name, number);
    sendTrackingThirdService(name, value);
}

void TrackingManager::sendTrackingProgression(ProgressionStatus status, const std::string& name,
                                              std::optional<int> score) {
    FirstAnalyticsClient::Get().ProgressionEvent(status, name, score);
}

void TrackingManager::sendTrackingThirdService(const std::string& name, std::optional<int> value) {
    if (!hasInitThirdService) return;
    std::optional<ThirdAnalyticsClient::Parameter> parameter;
    // A value of 5 is logged as the parameter "value" = 5. Without a value the event goes out with
    // no parameter, which differs from sending 0.
    if (value) parameter = {"value", *value};
    ThirdAnalyticsClient::Get().LogEvent(ThirdServiceName(name), parameter);
}

void TrackingManager::OnApplicationQuit() {
    sendTrackingProgression(ProgressionStatus::Complete, "Game End");
    SecondAnalyticsClient::Get().AppEvent("End Game", std::nullopt);
    sendTrackingThirdService("end_game");
}

}  // namespace gravelark
