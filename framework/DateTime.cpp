/*
 * Holds a moment as a count of 100-nanosecond ticks since 0001-01-01 together with a kind (UTC,
 * local or unspecified), and a span as a signed tick count. Calendar fields are worked out from
 * the ticks when asked for, while the zone conversions and the binary form go through
 * LocalTimeZone for the offset. Clock readings and zone conversions are clamped to the valid
 * range; constructing, adding and FromTicks throw instead.
 */
#include "framework/DateTime.h"

#include "framework/CultureInfo.h"

#include "engine/Statics.h"
#include "engine/services/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

namespace sys {

namespace {

constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000; // 1970-01-01
// This is bit 62, which marks UTC in the binary form, as bit 63 marks local time. The ticks use
// the 62 bits below, which is enough: the end of year 9999 is about 3.16e18 and this is about
// 4.61e18.
constexpr std::int64_t kTicksCeiling = 0x4000000000000000;
constexpr std::int64_t kTicksMask = 0x3FFFFFFFFFFFFFFF;
constexpr std::uint64_t kLocalMask = 0x8000000000000000ull;
constexpr std::int64_t kDaysTo1970 = 719'162;

// When set, this replaces the device's zone in both offset lookups.
std::optional<TimeSpan> g_fixedOffset;
const bool g_registered = (engine::Statics::Register([] { g_fixedOffset.reset(); }), true);

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Days since 0001-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(int y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    // For 1970-01-01 y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, giving 719162 days.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months are numbered from March as 0; the 153 is the length of five months in a row from
    // March, 31+30+31+30+31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + kDaysTo1970;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    std::int64_t z = days - kDaysTo1970 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days, so that the last day of an era stays in its last
    // year: for doe 146096 the dividend is 145999 and the year 399, where a plain division by 365
    // would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Undoes the March-based year: January and February belong to the next calendar year.
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

std::int64_t Clamp(std::int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

TimeSpan SystemOffsetAtUtc(std::int64_t utcTicks) {
    // Beyond the years the C library handles well, the offset of the nearest
    // handled instant serves.
    constexpr std::int64_t lo = -62'135'596'800LL + 86'400LL * 366; // year 2
    constexpr std::int64_t hi = 253'402'300'799LL - 86'400LL * 366; // year 9998
    std::int64_t secs = (utcTicks - kUnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (secs < lo) secs = lo;
    if (secs > hi) secs = hi;
    const std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return TimeSpan();
    // tm_gmtoff is in seconds east of UTC, so a zone nine hours ahead gives 32400 seconds, or
    // 324,000,000,000 ticks.
    return TimeSpan(static_cast<std::int64_t>(tm.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

} // namespace

// ---- TimeSpan ----

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Whole milliseconds, as the spans of the game's texts count them; an
    // amount that no span holds (or no number at all) is refused before it
    // could overflow.
    const double milliseconds = std::round(seconds * 1000.0);
    constexpr double kMost = static_cast<double>(std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond);
    // Written as a negated comparison because NaN fails every comparison and so lands in the throw
    // as well. An amount of 1.2346 seconds passes as 1235 milliseconds, or 12,350,000 ticks.
    if (!(std::fabs(milliseconds) <= kMost)) throw std::out_of_range("TimeSpan: the amount is out of range");
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TicksPerMillisecond);
}

std::string TimeSpan::ToString() const {
    std::string out;
    // Adding one before negating keeps the lowest 64-bit value from overflowing, as its magnitude
    // fits only the unsigned type.
    std::uint64_t t = ticks_ < 0 ? static_cast<std::uint64_t>(-(ticks_ + 1)) + 1 : static_cast<std::uint64_t>(ticks_);
    if (ticks_ < 0) out += '-';
    const std::uint64_t days = t / TicksPerDay;
    if (days) out += std::to_string(days) + ".";
    // Writes exactly two digits, so the value must be below 100; the remainders passed in below
    // see to that.
    auto two = [&](std::uint64_t v) {
        out += static_cast<char>('0' + v / 10);
        out += static_cast<char>('0' + v % 10);
    };
    two(t / TicksPerHour % 24);
    out += ':';
    two(t / TicksPerMinute % 60);
    out += ':';
    two(t / TicksPerSecond % 60);
    // The fraction appears only when it is not zero, padded to seven digits: 1.5 seconds gives
    // "00:00:01.5000000".
    if (const std::uint64_t frac = t % TicksPerSecond) {
        std::string f = std::to_string(frac);
        out += "." + std::string(7 - f.size(), '0') + f;
    }
    return out;
}

// ---- DateTime ----

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
    // The month is tested before DaysInMonth uses it as an array index, so the order of these
    // conditions matters.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        throw std::out_of_range("DateTime: the date or time does not exist");
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime: ticks out of range");
    return DateTime(ticks, kind);
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point point) {
    const auto since = point.time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(Clamp(kUnixEpochTicks + ticks), DateTimeKind::Utc);
}

DateTime DateTime::UtcNow() { return FromTimePoint(engine::DeviceClock::Now()); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

void DateTime::Civil(int& year, int& month, int& day) const {
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

DateTime DateTime::Add(TimeSpan span) const {
    // The span is held against the room left on its side, so that the sum is
    // never formed when it would leave the range (or overflow the ticks).
    const std::int64_t s = span.Ticks();
    if (s > MaxTicks - ticks_ || s < -ticks_) throw std::out_of_range("DateTime: result out of range");
    // Plain tick arithmetic: the kind is kept, and a change of the zone's offset between the two
    // moments is not considered.
    return DateTime(ticks_ + s, kind_);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // An unspecified time is read as local here but as UTC in ToLocalTime. Nine hours ahead of
    // UTC, an unspecified 08:00 turns into 23:00 of the day before here, and into 17:00 there.
    return DateTime(Clamp(ticks_ - LocalTimeZone::OffsetAtLocal(ticks_).Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(Clamp(ticks_ + LocalTimeZone::OffsetAtUtc(ticks_).Ticks()), DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const {
    switch (kind_) {
    case DateTimeKind::Local: {
        // A local time is stored as its UTC moment, so reading it back under another offset shows
        // the same moment in that zone's time.
        std::int64_t t = ticks_ - LocalTimeZone::OffsetAtLocal(ticks_).Ticks();
        // Close to year 1 a zone ahead of UTC makes this negative; adding 2^62 keeps the two top
        // bits free for the marks, and FromBinary takes it off again.
        if (t < 0) t += kTicksCeiling;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(t) | kLocalMask);
    }
    case DateTimeKind::Utc:
        return ticks_ | kTicksCeiling;
    case DateTimeKind::Unspecified:
        break;
    }
    return ticks_;
}

DateTime DateTime::FromBinary(std::int64_t data) {
    if ((static_cast<std::uint64_t>(data) & kLocalMask) != 0) {
        std::int64_t ticks = data & kTicksMask;
        // Values within one day below 2^62 can only be the wrapped negatives from ToBinary.
        if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
        ticks += LocalTimeZone::OffsetAtUtc(Clamp(ticks)).Ticks();
        // Still negative when the offset is now smaller than at saving: a stored -9 hours read at
        // offset zero becomes 15:00 of the first day.
        if (ticks < 0) ticks += TimeSpan::TicksPerDay;
        return FromTicks(ticks, DateTimeKind::Local);
    }
    // The top bit is known to be clear here, so the shift gives 1 for UTC and 0 for unspecified.
    // Ticks beyond the valid range make FromTicks throw.
    const auto kind = (data >> 62) == 1 ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    return FromTicks(data & kTicksMask, kind);
}

// ---- LocalTimeZone ----

void LocalTimeZone::SetFixedOffset(std::optional<TimeSpan> offset) { g_fixedOffset = offset; }

TimeSpan LocalTimeZone::OffsetAtUtc(std::int64_t utcTicks) {
    return g_fixedOffset ? *g_fixedOffset : SystemOffsetAtUtc(utcTicks);
}

TimeSpan LocalTimeZone::OffsetAtLocal(std::int64_t localTicks) {
    if (g_fixedOffset) return *g_fixedOffset;
    // The offset depends on the UTC moment, which is not known yet. The local ticks are first
    // looked up as if they were UTC, then again at the moment that guess leads to: nine hours
    // ahead, local 12:00 is looked up at 12:00 and then at 03:00 UTC. The second lookup matters
    // near a clock change.
    const TimeSpan guess = SystemOffsetAtUtc(localTicks);
    return SystemOffsetAtUtc(localTicks - guess.Ticks());
}

} // namespace sys
