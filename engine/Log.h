#pragma once
// The engine log. Lines are ready texts: nothing here formats, so data texts
// can never be taken for format directives. SetEnabled(false) silences every
// level (the application object does so at start-up). The sink receives every
// line while the log is enabled; the default sink writes to standard error.
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static void SetEnabled(bool enabled);
    static bool enabled();

    // An empty sink restores the default one. Statics::ResetAll restores the
    // default sink and enables the log.
    static void SetSink(Sink sink);

    // Receivers get every line the sink gets, after it (an on-screen log
    // console, for instance). AddReceiver returns the id RemoveReceiver takes;
    // adding or removing during a line is safe. Statics::ResetAll removes them.
    static int AddReceiver(Sink receiver);
    static void RemoveReceiver(int id);
};

} // namespace engine
