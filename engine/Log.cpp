#include "engine/Log.h"

#include <iostream>
#include <string>

#include "engine/Statics.h"

namespace engine {

namespace {
struct LogState {
    bool enabled = true;
    Log::Sink sink;
};

LogState& State() {
    static LogState state = [] {
        Statics::Register([] { State() = LogState{}; });
        return LogState{};
    }();
    return state;
}

void DefaultSink(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "[info] ";
    std::cerr << prefix << text << '\n';
}
} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (!s.enabled) return;
    if (s.sink)
        s.sink(level, text);
    else
        DefaultSink(level, text);
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::enabled() { return State().enabled; }
void Log::SetSink(Sink sink) { State().sink = std::move(sink); }

} // namespace engine
