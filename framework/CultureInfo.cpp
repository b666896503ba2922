/*
 * Builds the two known cultures and keeps a pointer to the current one, where null stands for the
 * invariant culture. SetCurrent takes its pointer from Find, which hands out function-level
 * statics, so the pointer stays valid however long it is held.
 */
#include "framework/CultureInfo.h"

#include "engine/Statics.h"

namespace sys {

namespace {

CultureInfo MakeInvariant() {
    CultureInfo c;
    c.name = "";
    c.decimalSeparator = ".";
    c.groupSeparator = ",";
    c.negativeSign = "-";
    c.positiveSign = "+";
    c.percentSymbol = "%";
    c.perMilleSymbol = "\u2030";
    c.nanSymbol = "NaN";
    c.positiveInfinitySymbol = "Infinity";
    c.negativeInfinitySymbol = "-Infinity";
    c.percentPattern = 0;
    c.shortDatePattern = "MM/dd/yyyy";
    c.longDatePattern = "dddd, dd MMMM yyyy";
    c.shortTimePattern = "HH:mm";
    c.longTimePattern = "HH:mm:ss";
    c.amDesignator = "AM";
    c.pmDesignator = "PM";
    c.dateSeparator = "/";
    c.timeSeparator = ":";
    c.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    c.abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    c.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                    "July",    "August",   "September", "October", "November", "December"};
    c.abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return c;
}

CultureInfo MakeKorean() {
    // Starting from the invariant culture keeps its separators, signs, number symbols and digit
    // counts; only what differs is set below.
    CultureInfo c = MakeInvariant();
    c.name = "ko-KR";
    c.percentPattern = 1;
    c.shortDatePattern = "yyyy-MM-dd";
    // The quoted syllables are literal text, and single M and d carry no leading zero: 5 March
    // 2024 reads "2024년 3월 5일 화요일".
    c.longDatePattern = "yyyy'년' M'월' d'일' dddd";
    c.shortTimePattern = "tt h:mm";
    c.longTimePattern = "tt h:mm:ss";
    c.amDesignator = "오전";
    c.pmDesignator = "오후";
    c.dateSeparator = "-";
    c.timeSeparator = ":";
    c.dayNames = {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};
    c.abbreviatedDayNames = {"일", "월", "화", "수", "목", "금", "토"};
    // Index 0 is January, hence the i + 1: the names run from "1월" to "12월", and the short form is
    // the same.
    for (int i = 0; i < 12; ++i) {
        c.monthNames[i] = std::to_string(i + 1) + "월";
        c.abbreviatedMonthNames[i] = c.monthNames[i];
    }
    return c;
}

const CultureInfo* g_current = nullptr;

// The comma expression makes the registration run while this constant is initialised. The
// registered callback puts the culture back to invariant.
const bool g_registered = (engine::Statics::Register([] { g_current = nullptr; }), true);

} // namespace

const CultureInfo& CultureInfo::Invariant() {
    static const CultureInfo c = MakeInvariant();
    return c;
}

const CultureInfo& CultureInfo::Korean() {
    static const CultureInfo c = MakeKorean();
    return c;
}

const CultureInfo* CultureInfo::Find(std::string_view name) {
    // The match is exact, including case: "ko" and "ko-kr" are both unknown.
    if (name.empty()) return &Invariant();
    if (name == "ko-KR") return &Korean();
    return nullptr;
}

const CultureInfo& CultureInfo::Current() { return g_current ? *g_current : Invariant(); }

bool CultureInfo::SetCurrent(std::string_view name) {
    const CultureInfo* c = Find(name);
    if (!c) return false;
    g_current = c;
    return true;
}

} // namespace sys
