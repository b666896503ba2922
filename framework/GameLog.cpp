/*
 * Joins the category header and the message into one line and hands it to the engine log; Verbose
 * goes out at the Info level.
 */
#include "framework/GameLog.h"

#include "engine/Log.h"

namespace Rivercast {

namespace {

std::string Line(GameLog::Category category, const sys::FormatArg& message) {
    // The message goes in as an argument, so braces inside it are copied and not read as format
    // items.
    return sys::Format("{0}{1}", GameLog::GetHeader(category), sys::ToString(message));
}

} // namespace

std::string GameLog::GetHeader(Category category) { return sys::Format("[{0}] ", category); }

void GameLog::Verbose(Category category, const sys::FormatArg& message) { engine::Log::Info(Line(category, message)); }
void GameLog::Warning(Category category, const sys::FormatArg& message) {
    engine::Log::Warning(Line(category, message));
}
void GameLog::Error(Category category, const sys::FormatArg& message) { engine::Log::Error(Line(category, message)); }

void GameLog::Exception(const std::exception& error) { engine::Log::Error(std::string("Exception: ") + error.what()); }

} // namespace Rivercast
