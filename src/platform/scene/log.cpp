/*
 * Hands a line to the host's sink if one is found, else to stderr, and formats it only in the
 * branch that uses the text.
 */
#include "platform/scene/log.h"

#include <cstdio>

#include "platform/scene/engine.h"

namespace gravelark {

void Log::SetEnabled(bool enabled) {
    EngineLocal<Log>().m_enabled = enabled;
}

bool Log::IsEnabled() {
    return EngineLocal<Log>().m_enabled;
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    const bool enabled = IsEnabled();
    if (LogSink* sink = FindOutside<LogSink>()) {
        // An Info line dropped here does not fall back to stderr.
        if (enabled || level != LogLevel::Info) sink->Write(level, fmt::vformat(format, args));
    } else if (enabled) {
        std::fprintf(stderr, "%s\n", fmt::vformat(format, args).c_str());
    }
}

}  // namespace gravelark
