// Date texts: formatting with standard and custom patterns, and the parser of
// the date forms the client reads (see DateTime.h).
#include "framework/CultureInfo.h"
#include "framework/DateTime.h"

#include <cstdlib>

namespace sys {

namespace {

// The sign goes out before the zeros, so -5 at width 2 gives "-05". Width is a minimum: longer
// numbers are written whole.
void AppendPadded(std::string& out, long long value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// Length of the run of equal characters starting at i, at least 1 while i is inside f.
// FormatCustom advances by it, so "MMMM" is taken as one field.
int RepeatCount(std::string_view f, size_t i) {
    size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

// Maps a one-letter format to its custom pattern; an empty result means an unknown letter, which
// TryToString turns into nullopt. With invariant set, the caller must format with the invariant
// culture instead of the one passed in.
std::string_view StandardPattern(char c, const CultureInfo& culture, bool& invariant) {
    invariant = false;
    static const std::string o = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    static const std::string s = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    static const std::string u = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    // Backs the views returned for f, F, g and G, since a joined local string would die on return.
    // Such a view holds only until the next of these letters is looked up on the same thread, so
    // use it up first.
    static thread_local std::string joined;
    switch (c) {
    case 'd': return culture.shortDatePattern;
    case 'D': return culture.longDatePattern;
    case 't': return culture.shortTimePattern;
    case 'T': return culture.longTimePattern;
    case 'f': joined = culture.longDatePattern + " " + culture.shortTimePattern; return joined;
    case 'F': joined = culture.longDatePattern + " " + culture.longTimePattern; return joined;
    case 'g': joined = culture.shortDatePattern + " " + culture.shortTimePattern; return joined;
    case 'G': joined = culture.shortDatePattern + " " + culture.longTimePattern; return joined;
    case 'o':
    case 'O': invariant = true; return o;
    case 's': invariant = true; return s;
    case 'u': invariant = true; return u;
    default: return {};
    }
}

// One letter gives "+9", two "+09", three or more "+09:00". The sign is written first and the
// minutes made positive, so -570 minutes splits into 9 and 30 and reads "-09:30".
void AppendOffset(std::string& out, TimeSpan offset, int letters) {
    long long minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    out += minutes < 0 ? '-' : '+';
    if (minutes < 0) minutes = -minutes;
    AppendPadded(out, minutes / 60, letters == 1 ? 1 : 2);
    if (letters >= 3) {
        out += ':';
        AppendPadded(out, minutes % 60, 2);
    }
}

// Walks the pattern run by run and appends to out. On false, out may already hold a partial text,
// which both callers drop.
bool FormatCustom(const DateTime& t, std::string_view f, const CultureInfo& c, std::string& out) {
    int year = t.Year(), month = t.Month(), day = t.Day();
    for (size_t i = 0; i < f.size();) {
        const char ch = f[i];
        const int n = RepeatCount(f, i);
        switch (ch) {
        case 'y':
            // For the year 2005, "y" gives 5, "yy" gives 05, "yyyy" gives 2005 and "yyyyy" gives
            // 02005.
            if (n <= 2) AppendPadded(out, year % 100, n);
            else AppendPadded(out, year, n);
            i += n;
            break;
        case 'M':
            if (n <= 2) AppendPadded(out, month, n);
            else out += n == 3 ? c.abbreviatedMonthNames[month - 1] : c.monthNames[month - 1];
            i += n;
            break;
        case 'd':
            if (n <= 2) AppendPadded(out, day, n);
            else {
                // Sunday is 0 here, so the culture's day name lists must start with Sunday.
                const int dow = static_cast<int>(t.DayOfWeekValue());
                out += n == 3 ? c.abbreviatedDayNames[dow] : c.dayNames[dow];
            }
            i += n;
            break;
        case 'h': {
            // Twelve-hour clock: hours 0 and 12 both show as 12, and 13 shows as 1.
            int h = t.Hour() % 12;
            AppendPadded(out, h == 0 ? 12 : h, n >= 2 ? 2 : 1);
            i += n;
            break;
        }
        case 'H': AppendPadded(out, t.Hour(), n >= 2 ? 2 : 1); i += n; break;
        case 'm': AppendPadded(out, t.Minute(), n >= 2 ? 2 : 1); i += n; break;
        case 's': AppendPadded(out, t.Second(), n >= 2 ? 2 : 1); i += n; break;
        case 'f':
        case 'F': {
            // A tick is a ten-millionth of a second, so there are no more than seven fraction
            // digits to give.
            if (n > 7) return false;
            std::string frac = std::to_string(t.Ticks() % TimeSpan::TicksPerSecond);
            // Leading zeros must be restored before cutting: 54 ms is 540000 ticks, padded to
            // "0540000", and "fff" then gives "054". The cut truncates and does not round.
            frac = std::string(7 - frac.size(), '0') + frac;
            frac.resize(n);
            // F drops trailing zeros, so half a second under "FFF" gives "5". When nothing
            // remains, the point already written goes too, and "ss.FFF" ends after the seconds.
            if (ch == 'F') {
                while (!frac.empty() && frac.back() == '0') frac.pop_back();
                if (frac.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += frac;
            i += n;
            break;
        }
        case 't': {
            // Midnight counts as AM and noon as PM.
            const std::string& d = t.Hour() < 12 ? c.amDesignator : c.pmDesignator;
            if (n == 1) {
                // The first character of the designator (a whole UTF-8 sequence).
                size_t len = d.empty() ? 0 : 1;
                while (len < d.size() && (static_cast<unsigned char>(d[len]) & 0xC0) == 0x80) ++len;
                out += d.substr(0, len);
            } else {
                out += d;
            }
            i += n;
            break;
        }
        case 'K':
            // An unspecified time writes nothing for K, so the text does not claim a zone.
            if (t.Kind() == DateTimeKind::Utc) out += 'Z';
            else if (t.Kind() == DateTimeKind::Local) AppendOffset(out, LocalTimeZone::OffsetAtLocal(t.Ticks()), 3);
            i += 1;
            break;
        case 'z':
            AppendOffset(out, LocalTimeZone::OffsetAtLocal(t.Ticks()), n);
            i += n;
            break;
        case ':': out += c.timeSeparator; ++i; break;
        case '/': out += c.dateSeparator; ++i; break;
        case '\'':
        case '"': {
            // The literal runs to the next quote of the same sort, so one kind can enclose the
            // other. An unclosed quote fails the whole format.
            const size_t end = f.find(ch, i + 1);
            if (end == std::string_view::npos) return false;
            out += f.substr(i + 1, end - i - 1);
            i = end + 1;
            break;
        }
        case '\\':
            if (i + 1 >= f.size()) return false;
            out += f[i + 1];
            i += 2;
            break;
        case '%':
            // "%d" is the custom letter d on its own; the rest is handled above.
            ++i;
            break;
        // Bytes of multi-byte UTF-8 characters also land here and are copied one at a time, which
        // keeps the character intact.
        default:
            out += ch;
            ++i;
            break;
        }
    }
    return true;
}

// ---- parsing ----

struct Cursor {
    std::string_view s;
    size_t i = 0;
    bool End() const { return i >= s.size(); }
    bool Eat(char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    bool EatText(std::string_view t) {
        // An empty text counts as no match; otherwise a culture without designators would report
        // AM for every time.
        if (!t.empty() && s.substr(i, t.size()) == t) {
            i += t.size();
            return true;
        }
        return false;
    }
    // minDigits..maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& value, int* count = nullptr) {
        // Digits read stay consumed even when there are too few, so a caller has to give up on
        // false. Callers ask for at most four digits, which cannot overflow v.
        int n = 0, v = 0;
        while (i < s.size() && n < maxDigits && s[i] >= '0' && s[i] <= '9') {
            v = v * 10 + (s[i] - '0');
            ++i;
            ++n;
        }
        if (count) *count = n;
        value = v;
        return n >= minDigits;
    }
    void SkipBlanks() {
        while (i < s.size() && s[i] == ' ') ++i;
    }
};

// 0 AM, 1 PM, -1 none.
int EatDesignator(Cursor& c) {
    const CultureInfo& k = CultureInfo::Korean();
    if (c.EatText("AM") || c.EatText("am") || c.EatText(k.amDesignator)) return 0;
    if (c.EatText("PM") || c.EatText("pm") || c.EatText(k.pmDesignator)) return 1;
    return -1;
}

} // namespace

std::optional<std::string> DateTime::TryToString(std::string_view format, const CultureInfo& culture) const {
    // From here an empty format behaves as "G". Single letters are looked up as standard formats
    // only, so a lone custom letter needs the "%" prefix.
    if (format.empty()) format = "G";
    std::string out;
    if (format.size() == 1) {
        bool invariant = false;
        const std::string_view pattern = StandardPattern(format[0], culture, invariant);
        if (pattern.empty()) return std::nullopt;
        if (!FormatCustom(*this, pattern, invariant ? CultureInfo::Invariant() : culture, out)) return std::nullopt;
        return out;
    }
    if (!FormatCustom(*this, format, culture, out)) return std::nullopt;
    return out;
}

std::optional<std::string> DateTime::TryToString(std::string_view format) const {
    return TryToString(format, CultureInfo::Current());
}

std::string DateTime::ToString() const { return TryToString("G").value_or(std::string()); }

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    Cursor c{text};
    int year = 0, month = 0, day = 0;
    int a = 0, digits = 0;
    if (!c.Number(1, 4, a, &digits)) return std::nullopt;
    // Four leading digits mean the year comes first; one to three are taken as a month, and the
    // range check further down refuses values such as 123.
    if (digits == 4) {
        // yyyy-MM-dd
        year = a;
        if (!c.Eat('-') || !c.Number(1, 2, month) || !c.Eat('-') || !c.Number(1, 2, day)) return std::nullopt;
    } else {
        // MM/dd/yyyy
        month = a;
        if (!c.Eat('/') || !c.Number(1, 2, day) || !c.Eat('/') || !c.Number(4, 4, year)) return std::nullopt;
    }
    int hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    std::optional<TimeSpan> zone;
    if (!c.End()) {
        if (!c.Eat('T')) {
            if (!c.Eat(' ')) return std::nullopt;
            c.SkipBlanks();
        }
        // The Korean form has its designator before the time, the invariant style after it. The
        // later look is made only when none was found here, so a text with both is refused.
        int designator = EatDesignator(c);
        if (designator >= 0) c.SkipBlanks();
        if (!c.Number(1, 2, hour) || !c.Eat(':') || !c.Number(2, 2, minute)) return std::nullopt;
        if (c.Eat(':')) {
            if (!c.Number(2, 2, second)) return std::nullopt;
            if (c.Eat('.')) {
                int n = 0;
                // ".5" reads as 5 with n = 1, and six multiplications by ten make it 5,000,000
                // ticks. An eighth digit is left unread and fails the final end check.
                while (!c.End() && c.s[c.i] >= '0' && c.s[c.i] <= '9' && n < 7) {
                    fraction = fraction * 10 + (c.s[c.i] - '0');
                    ++c.i;
                    ++n;
                }
                if (n == 0) return std::nullopt;
                for (; n < 7; ++n) fraction *= 10;
            }
        }
        if (designator < 0) {
            const size_t before = c.i;
            c.SkipBlanks();
            designator = EatDesignator(c);
            // Steps back over the skipped blanks, so a blank between the time and a zone makes the
            // text fail.
            if (designator < 0) c.i = before;
        }
        if (designator >= 0) {
            if (hour < 1 || hour > 12) return std::nullopt;
            // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
            hour = hour % 12 + (designator == 1 ? 12 : 0);
        }
        if (c.Eat('Z')) {
            zone = TimeSpan();
        } else if (!c.End() && (c.s[c.i] == '+' || c.s[c.i] == '-')) {
            const bool negative = c.s[c.i] == '-';
            ++c.i;
            int zh = 0, zm = 0;
            if (!c.Number(2, 2, zh)) return std::nullopt;
            // Accepts "+09:30", "+0930" and "+09"; after a colon the minutes are required.
            if (c.Eat(':')) {
                if (!c.Number(2, 2, zm)) return std::nullopt;
            } else if (!c.End() && !c.Number(2, 2, zm)) {
                return std::nullopt;
            }
            if (zh > 14 || zm > 59) return std::nullopt;
            const TimeSpan off(zh, zm, 0);
            zone = negative ? -off : off;
        }
        if (!c.End()) return std::nullopt;
    }
    // Must come before the constructor, which throws for impossible dates where this method
    // promises nullopt, and before month is used as an index below.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // February has 29 days in 2000 and 2024 but 28 in 1900.
    if (day > days[month - 1] + (month == 2 && leap ? 1 : 0)) return std::nullopt;
    DateTime t(year, month, day, hour, minute, second);
    // The fraction is below one second, so even the last second of 9999 stays within MaxTicks.
    t.ticks_ += fraction;
    if (zone) {
        // Universal time is the written time minus its offset: 09:00 at +09:00 is 00:00. The range
        // is tested here because the private constructor does not check it.
        const std::int64_t utc = t.ticks_ - zone->Ticks();
        if (utc < 0 || utc > MaxTicks) return std::nullopt;
        return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
    }
    // Without a zone the time is returned as written, with the kind unspecified.
    return t;
}

} // namespace sys
