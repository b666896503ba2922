#pragma once
// The engine log's lines caught for a test to read: Catch switches the log on
// and makes this the log's sink (until the next Catch, a sink of another or
// the statics' reset).
#include "engine/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace testing {

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

class CaughtLog {
public:
    void Catch();
    // A line of this level holding `part`.
    bool Logged(engine::LogLevel level, std::string_view part) const;

    std::vector<LogLine> lines;
};

} // namespace testing
