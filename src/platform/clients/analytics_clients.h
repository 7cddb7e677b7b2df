// What the game needs of its three analytics services. Each `Get` gives the host's client, or a stand-in that
// writes to a local log. Callbacks may come on any thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace gravelark {

// In the save folder. It holds the newest events of all three stand-ins.
inline constexpr std::string_view kAnalyticsLogFile = "analytics.log";

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

class FirstAnalyticsClient {
public:
    static FirstAnalyticsClient& Get();
    virtual ~FirstAnalyticsClient() = default;

    virtual void Initialize() = 0;
    virtual void DesignEvent(const std::string& name, std::optional<float> value) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& name,
                                  std::optional<int> score) = 0;
};

class SecondAnalyticsClient {
public:
    static SecondAnalyticsClient& Get();
    virtual ~SecondAnalyticsClient() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void AppEvent(const std::string& name, std::optional<float> valueToSum) = 0;
};

class ThirdAnalyticsClient {
public:
    // Dependency statuses; every other number is some way of being unavailable.
    static constexpr int kAvailable = 0;
    static constexpr int kUnavailableOther = 7;

    struct Parameter {
        std::string name;
        int value = 0;
    };

    static ThirdAnalyticsClient& Get();
    virtual ~ThirdAnalyticsClient() = default;

    virtual void CheckDependencies(std::function<void(int status)> continuation) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetMinimumSessionDuration(int seconds) = 0;
    virtual void SetSessionTimeout(int seconds) = 0;
    virtual void LogEvent(const std::string& name, const std::optional<Parameter>& parameter) = 0;
};

}  // namespace gravelark
