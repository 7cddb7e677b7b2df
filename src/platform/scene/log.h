// The debug log. Nothing is formatted for a line that nobody will read. Main thread only.
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace gravelark {

enum class LogLevel { Info, Warning, Error };

// A host that provides one gets the lines in place of stderr, and gets warnings and errors even while the
// log is switched off: that is how a test notices a missing sound or animation.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

class Log {
public:
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);

    bool m_enabled = true;
};

}  // namespace gravelark
