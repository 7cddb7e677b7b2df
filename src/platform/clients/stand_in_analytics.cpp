// The three analytics services as one log in the save folder. Nothing leaves the machine.
#include <fmt/core.h>

#include <array>

#include "platform/clients/analytics_clients.h"
#include "platform/clients/stand_in.h"
#include "platform/device/wall_clock.h"
#include "platform/storage/save_folder.h"

namespace gravelark {
namespace {

// Keeps the newest whole lines that fit. The lines of one frame are saved together.
class AnalyticsLog : public System {
public:
    static constexpr std::size_t kMaxBytes = 32 * 1024;

    // Starts from the log of earlier launches, so new lines are appended to it.
    AnalyticsLog() : m_text(Outside<SaveFolder>().Read(kAnalyticsLogFile).value_or("")) {}

    // `Value` has a default because a call without a value gives nothing to deduce it from.
    template <class Value = int>
    static void Add(std::string_view service, std::string_view event,
                    const std::optional<Value>& value = {}) {
        AnalyticsLog& log = EngineLocal<AnalyticsLog>();
        log.m_text += fmt::format("{} {} {}", UtcNow().ToIsoString(), service, event);
        // A value ends the line as " = 3"; without one the line stops after the event. Every entry
        // ends in a newline, which the trimming in `OnPhase` relies on.
        log.m_text += value ? fmt::format(" = {}\n", *value) : "\n";
        log.m_changed = true;
    }

    void OnPhase(FramePhase phase) override {
        // Also saves on leaving, so that lines added after the last end of frame are kept. A frame
        // that adds nothing writes nothing.
        if (!m_changed || (phase != FramePhase::EndOfFrame && phase != FramePhase::Leaving)) return;
        m_changed = false;
        // Drops the excess from the front, up to and including the next newline, so that no
        // partial line is left. At 100 bytes over, the search starts at index 100; a newline found
        // at 130 means that 131 bytes go.
        if (m_text.size() > kMaxBytes) m_text.erase(0, m_text.find('\n', m_text.size() - kMaxBytes) + 1);
        Outside<SaveFolder>().Write(kAnalyticsLogFile, m_text);
    }

private:
    std::string m_text;
    bool m_changed = false;
};

// Needs no initializing: events are logged whether or not `Initialize` was called.
class StandInFirstAnalytics : public FirstAnalyticsClient {
public:
    void Initialize() override {}
    void DesignEvent(const std::string& name, std::optional<float> value) override {
        AnalyticsLog::Add("first", name, value);
    }
    void ProgressionEvent(ProgressionStatus status, const std::string& name,
                          std::optional<int> score) override {
        // Indexed by the enum's value, so the order must match `ProgressionStatus`: Complete is 2
        // and gives "complete". A status added there needs a name here.
        constexpr std::array kStatusNames{"undefined", "start", "complete", "fail"};
        AnalyticsLog::Add(
            "first", fmt::format("progression {} {}", kStatusNames[static_cast<int>(status)], name), score);
    }
};

class StandInSecondAnalytics : public SecondAnalyticsClient {
public:
    bool IsInitialized() const override { return m_initialized; }
    void Initialize(std::function<void()> onComplete) override {
        StandInReplies::Later([this, onComplete] {
            // Set before the callback, so that `IsInitialized` is already true inside it. Until
            // the reply runs in a later input phase, it stays false.
            m_initialized = true;
            onComplete();
        });
    }
    void ActivateApp() override { AnalyticsLog::Add("second", "(activated)"); }
    void AppEvent(const std::string& name, std::optional<float> valueToSum) override {
        AnalyticsLog::Add("second", name, valueToSum);
    }

private:
    bool m_initialized = false;
};

// Events are logged only while collection is enabled, and it starts disabled. User properties are
// logged either way.
class StandInThirdAnalytics : public ThirdAnalyticsClient {
public:
    void CheckDependencies(std::function<void(int)> continuation) override {
        // Answers from another thread, so the continuation must not assume that it runs on the
        // caller's.
        StandInReplies::LaterOffThread([continuation] { continuation(kAvailable); });
    }
    void SetCollectionEnabled(bool enabled) override { m_collecting = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        AnalyticsLog::Add("third", "(property) " + name, std::optional(value));
    }
    void SetMinimumSessionDuration(int) override {}
    void SetSessionTimeout(int) override {}
    void LogEvent(const std::string& name, const std::optional<Parameter>& parameter) override {
        if (!m_collecting) return;
        if (parameter) {
            // The parameter's name joins the event and its number becomes the value: "finish" with
            // {"stars", 3} is logged as "third finish stars = 3" after the time.
            AnalyticsLog::Add("third", name + " " + parameter->name, std::optional(parameter->value));
        } else {
            AnalyticsLog::Add("third", name);
        }
    }

private:
    bool m_collecting = false;
};

}  // namespace

FirstAnalyticsClient& FirstAnalyticsClient::Get() {
    return ProvidedOr<FirstAnalyticsClient, StandInFirstAnalytics>();
}

SecondAnalyticsClient& SecondAnalyticsClient::Get() {
    return ProvidedOr<SecondAnalyticsClient, StandInSecondAnalytics>();
}

ThirdAnalyticsClient& ThirdAnalyticsClient::Get() {
    return ProvidedOr<ThirdAnalyticsClient, StandInThirdAnalytics>();
}

}  // namespace gravelark
