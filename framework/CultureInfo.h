#pragma once
// The culture that number and date texts follow: separators, percent layout,
// date and time patterns, day and month names. One culture is current for the
// whole process; it starts as the invariant culture, and the Korean culture
// ("ko-KR") can be switched on later. Only these two are known.
#include <array>
#include <string>
#include <string_view>

namespace sys {

struct CultureInfo {
    std::string name; // "" for the invariant culture
    // Numbers.
    std::string decimalSeparator;
    std::string groupSeparator;
    std::string negativeSign;
    std::string positiveSign;
    std::string percentSymbol;
    std::string perMilleSymbol;
    std::string nanSymbol;
    std::string positiveInfinitySymbol;
    std::string negativeInfinitySymbol;
    int numberDecimalDigits = 2;
    int percentDecimalDigits = 2;
    // 0: "n %" / "-n %"; 1: "n%" / "-n%".
    int percentPattern = 0;
    // Dates. The patterns use the custom date-format letters.
    std::string shortDatePattern;
    std::string longDatePattern;
    std::string shortTimePattern;
    std::string longTimePattern;
    std::string amDesignator;
    std::string pmDesignator;
    std::string dateSeparator;
    std::string timeSeparator;
    std::array<std::string, 7> dayNames;            // Sunday first
    std::array<std::string, 7> abbreviatedDayNames; // Sunday first
    std::array<std::string, 12> monthNames;
    std::array<std::string, 12> abbreviatedMonthNames;

    static const CultureInfo& Invariant();
    static const CultureInfo& Korean();
    // The culture of that name ("" or "ko-KR"), or nullptr when unknown.
    static const CultureInfo* Find(std::string_view name);

    // The process-wide current culture.
    static const CultureInfo& Current();
    // Switches the current culture; false (and no change) for an unknown name.
    static bool SetCurrent(std::string_view name);
};

} // namespace sys
