/*
 * Collects engine log lines in a vector for tests to search by level and substring; the sink
 * captures `this`, so the object must outlive it.
 */
#include "testing/CaughtLog.h"

namespace testing {

void CaughtLog::Catch() {
    engine::Log::SetEnabled(true);
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
        lines.push_back({level, std::string(text)});
    });
}

bool CaughtLog::Logged(engine::LogLevel level, std::string_view part) const {
    for (const auto& line : lines)
        if (line.level == level && line.text.find(part) != std::string::npos) return true;
    return false;
}

} // namespace testing
