/*
 * Sorts messages by category and severity before they reach the engine log. The Format templates
 * build their text first and pass it to the plain overload of the same severity, and the overloads
 * without a category do the same with NoName. No state is kept between calls, so no order of calls
 * is needed.
 */
#pragma once
// Log lines with a category header ("[Lobby] ..."), written to the engine log.
// Messages are ready texts; the Format forms take format texts with
// arguments (sys::Format), never printf directives.
#include "engine/EnumText.h"
#include "framework/NetFormat.h"

#include <exception>
#include <string>
#include <string_view>

namespace Rivercast {

class GameLog {
public:
    enum class Category { NoName = 0, Title = 1, Lobby = 2, Partner = 3, InventoryViewModel = 4, InGame = 5 };

    static std::string GetHeader(Category category);

    static void Verbose(Category category, const sys::FormatArg& message);
    static void Warning(Category category, const sys::FormatArg& message);
    static void Error(Category category, const sys::FormatArg& message);
    // Calls without a category still get a header, that of NoName.
    static void Verbose(const sys::FormatArg& message) { Verbose(Category::NoName, message); }
    static void Warning(const sys::FormatArg& message) { Warning(Category::NoName, message); }
    static void Error(const sys::FormatArg& message) { Error(Category::NoName, message); }

    template <class... A>
    static void VerboseFormat(Category category, std::string_view format, const A&... args) {
        // Overload resolution picks the two-argument Verbose here, so the finished text is not
        // formatted as a template a second time.
        Verbose(category, sys::Format(format, args...));
    }
    template <class... A>
    static void WarningFormat(Category category, std::string_view format, const A&... args) {
        Warning(category, sys::Format(format, args...));
    }
    template <class... A>
    static void ErrorFormat(Category category, std::string_view format, const A&... args) {
        Error(category, sys::Format(format, args...));
    }

    static void Exception(const std::exception& error);
};

} // namespace Rivercast

// The header text comes from this table, so a value added to Category needs its pair here too.
RC_ENUM_TEXT(Rivercast::GameLog::Category, {Rivercast::GameLog::Category::NoName, "NoName"},
             {Rivercast::GameLog::Category::Title, "Title"}, {Rivercast::GameLog::Category::Lobby, "Lobby"},
             {Rivercast::GameLog::Category::Partner, "Partner"},
             {Rivercast::GameLog::Category::InventoryViewModel, "InventoryViewModel"},
             {Rivercast::GameLog::Category::InGame, "InGame"});
