/*
 * Sends each line to one sink and then to the receivers, all held in a single shared state.
 * Disabling the log stops both.
 */
#include "engine/Log.h"

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Statics.h"

namespace engine {

namespace {
struct LogState {
    bool enabled = true;
    Log::Sink sink;
    std::vector<std::pair<int, Log::Sink>> receivers;
    int nextReceiver = 1;
};

LogState& State() {
    static LogState state = [] {
        // The callback calls State() itself, so it must not run until this initialisation has
        // finished. Resetting also restarts the ids at 1.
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
    if (s.receivers.empty()) return;
    // The loop runs over the copy: a receiver removed during the line still gets it, and one added
    // gets lines from the next on.
    const auto receivers = s.receivers; // a receiver may add or remove receivers
    for (const auto& [id, receiver] : receivers) receiver(level, text);
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::enabled() { return State().enabled; }
void Log::SetSink(Sink sink) { State().sink = std::move(sink); }

int Log::AddReceiver(Sink receiver) {
    LogState& s = State();
    const int id = s.nextReceiver++;
    // An empty receiver would throw when called, so it is not stored; its id is still used up, and
    // removing it does nothing.
    if (receiver) s.receivers.emplace_back(id, std::move(receiver));
    return id;
}

void Log::RemoveReceiver(int id) {
    auto& receivers = State().receivers;
    std::erase_if(receivers, [id](const auto& entry) { return entry.first == id; });
}

} // namespace engine
