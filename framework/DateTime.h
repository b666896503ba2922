#pragma once
// Points in time and spans as the game's platform has them: 100-nanosecond
// ticks since 0001-01-01 00:00:00, with a kind (unspecified, universal or
// local). Local time follows the device's time zone, which a setting can pin
// to a fixed offset. Texts follow the current culture (CultureInfo).
//
// Date texts read by TryParse (surrounding blanks are ignored):
//  - the server's form "yyyy-MM-dd HH:mm:ss", also with "T" instead of the
//    blank, with 1 to 7 fraction digits after the seconds and with a zone
//    ("Z" or +hh:mm); a text with a zone is converted to local time;
//  - the invariant culture's default form "MM/dd/yyyy HH:mm:ss";
//  - the Korean culture's default form "yyyy-MM-dd tt h:mm:ss" (오전/오후);
//  - the date alone in any of these forms (midnight).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

struct CultureInfo;

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    // Whole milliseconds; std::out_of_range for an amount no span holds or NaN.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Components, truncated towards zero (a negative span has negative parts).
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range outside 0..MaxTicks.
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return FromTicks(MaxTicks); }

    // The device's clock (engine::DeviceClock: it follows changes of the
    // device time).
    static DateTime UtcNow();
    static DateTime Now();
    // A universal time of the system clock's kind of time point.
    static DateTime FromTimePoint(std::chrono::system_clock::time_point point);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    DayOfWeek DayOfWeekValue() const { return static_cast<DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Throw std::out_of_range when the result leaves the representable range.
    DateTime Add(TimeSpan span) const;
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromHours(days * 24.0)); }

    // Conversions between universal and local time in the device's zone; an
    // unspecified time counts as local for ToUniversalTime and as universal
    // for ToLocalTime. The result is clamped to the representable range.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // The 64-bit binary form: ticks in the low 62 bits, the kind in the top
    // two; a local time is kept as its universal ticks.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t data);

    // The current culture's general form (short date and long time).
    std::string ToString() const;
    // A standard ("d", "D", "t", "T", "g", "G", "o", "s", "u") or custom
    // format ("yyyy-MM-dd HH:mm:ss"). nullopt for a format it cannot apply.
    std::optional<std::string> TryToString(std::string_view format, const CultureInfo& culture) const;
    std::optional<std::string> TryToString(std::string_view format) const;

    // The date texts listed at the top of this file; nullopt for anything else.
    static std::optional<DateTime> TryParse(std::string_view text);

    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }
    // Comparisons look at the ticks only, whatever the kinds.
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

private:
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
    void Civil(int& year, int& month, int& day) const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// The device's time zone. By default it follows the system's zone rules; a
// fixed offset pins it (a device set to a zone without daylight saving).
class LocalTimeZone {
public:
    static void SetFixedOffset(std::optional<TimeSpan> offset);
    // The offset of local time from universal time at a universal instant.
    static TimeSpan OffsetAtUtc(std::int64_t utcTicks);
    // The offset that applies to a local wall-clock time.
    static TimeSpan OffsetAtLocal(std::int64_t localTicks);
};

} // namespace sys
