// Date texts: the parser of the server's form and the cultures' default
// forms, the formatter's patterns, the binary form and time-zone conversion.
#include "framework/CultureInfo.h"
#include "framework/DateTime.h"
#include "framework/NetFormat.h"

#include "engine/Statics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <string>

using sys::CultureInfo;
using sys::DateTime;
using sys::DateTimeKind;
using sys::TimeSpan;

namespace {

// The current culture and the local zone are shared by the whole process, so both ends of a test
// reset them. The fixed zone of +9 hours is set after the reset and makes the expected local times
// the same on any machine.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Statics::ResetAll();
        sys::LocalTimeZone::SetFixedOffset(TimeSpan(9, 0, 0));
    }
    void TearDown() override { engine::Statics::ResetAll(); }
};

// One text and the date it must give. When parses is false the numbers and the kind are never
// read, and the rows fill them with zeros.
struct ParseCase {
    const char* text;
    bool parses;
    int year, month, day, hour, minute, second, millisecond;
    DateTimeKind kind;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ParseCase. A failing row is then shown by its text and not as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DateParseTable : public DateTimeTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(DateParseTable, ReadsTheKnownForms) {
    const ParseCase& c = GetParam();
    // The same result is demanded under both cultures: a text has to mean the same date whichever
    // culture the device is set to.
    for (const char* culture : {"", "ko-KR"}) {
        ASSERT_TRUE(CultureInfo::SetCurrent(culture));
        const auto t = DateTime::TryParse(c.text);
        ASSERT_EQ(t.has_value(), c.parses) << "culture '" << culture << "'";
        if (!t) continue;
        EXPECT_EQ(t->Year(), c.year);
        EXPECT_EQ(t->Month(), c.month);
        EXPECT_EQ(t->Day(), c.day);
        EXPECT_EQ(t->Hour(), c.hour);
        EXPECT_EQ(t->Minute(), c.minute);
        EXPECT_EQ(t->Second(), c.second);
        EXPECT_EQ(t->Millisecond(), c.millisecond);
        EXPECT_EQ(t->Kind(), c.kind);
    }
}

// A text without a zone gives a time of no stated kind.
constexpr auto U = DateTimeKind::Unspecified;
// A text with a zone, "Z" included, is converted to the device's time.
constexpr auto L = DateTimeKind::Local;

// With the zone at +9 h, 20:04:05Z is 29:04:05 local, so 05:04:05 on the next day, and
// 03:04:05-0100 is 04:04:05 UTC and 13:04:05 local. Twelve o'clock with AM or 오전 is hour 0. A
// designator with hour 13 is refused, as are 29 February 2023 and a text with something left over
// behind it. The last row is refused because its UTC moment lies before the first date, although
// adding nine hours would bring it back into range.
INSTANTIATE_TEST_SUITE_P(
    Forms, DateParseTable,
    ::testing::Values(
        // The server's form, with "T", with fractions, with a zone (+9 h local).
        ParseCase{"2024-05-01 03:04:05", true, 2024, 5, 1, 3, 4, 5, 0, U},
        ParseCase{"2024-05-01T03:04:05", true, 2024, 5, 1, 3, 4, 5, 0, U},
        ParseCase{"  2024-5-1 3:04:05 ", true, 2024, 5, 1, 3, 4, 5, 0, U},
        ParseCase{"2024-05-01T03:04:05.678", true, 2024, 5, 1, 3, 4, 5, 678, U},
        ParseCase{"2024-05-01T03:04:05.0000000Z", true, 2024, 5, 1, 12, 4, 5, 0, L},
        ParseCase{"2024-05-01T20:04:05Z", true, 2024, 5, 2, 5, 4, 5, 0, L},
        ParseCase{"2024-05-01T03:04:05+09:00", true, 2024, 5, 1, 3, 4, 5, 0, L},
        ParseCase{"2024-05-01T03:04:05-0100", true, 2024, 5, 1, 13, 4, 5, 0, L},
        ParseCase{"2024-05-01 03:04", true, 2024, 5, 1, 3, 4, 0, 0, U},
        ParseCase{"2024-05-01", true, 2024, 5, 1, 0, 0, 0, 0, U},
        // The invariant culture's default form, also with a 12-hour designator.
        ParseCase{"05/01/2024 13:04:05", true, 2024, 5, 1, 13, 4, 5, 0, U},
        ParseCase{"5/1/2024 1:04:05 PM", true, 2024, 5, 1, 13, 4, 5, 0, U},
        ParseCase{"05/01/2024 12:00:00 AM", true, 2024, 5, 1, 0, 0, 0, 0, U},
        ParseCase{"05/01/2024", true, 2024, 5, 1, 0, 0, 0, 0, U},
        // The Korean culture's default form.
        ParseCase{"2024-05-01 오후 1:04:05", true, 2024, 5, 1, 13, 4, 5, 0, U},
        ParseCase{"2024-05-01 오전 12:30:00", true, 2024, 5, 1, 0, 30, 0, 0, U},
        // Leap days.
        ParseCase{"2024-02-29 00:00:00", true, 2024, 2, 29, 0, 0, 0, 0, U},
        ParseCase{"2023-02-29 00:00:00", false, 0, 0, 0, 0, 0, 0, 0, U},
        // Not dates.
        ParseCase{"", false, 0, 0, 0, 0, 0, 0, 0, U}, ParseCase{"now", false, 0, 0, 0, 0, 0, 0, 0, U},
        ParseCase{"2024-13-01 00:00:00", false, 0, 0, 0, 0, 0, 0, 0, U},
        ParseCase{"2024-05-01 24:00:00", false, 0, 0, 0, 0, 0, 0, 0, U},
        ParseCase{"2024-05-01 10:60:00", false, 0, 0, 0, 0, 0, 0, 0, U},
        ParseCase{"2024-05-01 오후 13:00:00", false, 0, 0, 0, 0, 0, 0, 0, U},
        ParseCase{"2024-05-01 10:00:00 junk", false, 0, 0, 0, 0, 0, 0, 0, U},
        ParseCase{"2024-05-01T10:00:00+25:00", false, 0, 0, 0, 0, 0, 0, 0, U},
        ParseCase{"13/01/2024 00:00:00", false, 0, 0, 0, 0, 0, 0, 0, U},
        ParseCase{"0000-01-01 00:00:00", false, 0, 0, 0, 0, 0, 0, 0, U},
        ParseCase{"0001-01-01T00:00:00+01:00", false, 0, 0, 0, 0, 0, 0, 0, U}));

struct FormatCase {
    const char* culture;
    const char* format;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << '\'' << c.culture << "' \"" << c.format << '"'; }

// Takes the reset and the fixed zone from the fixture and the row from GoogleTest, so SetUp runs
// anew for each row.
class DateFormatTable : public DateTimeTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(DateFormatTable, WritesThePatterns) {
    const FormatCase& c = GetParam();
    ASSERT_TRUE(CultureInfo::SetCurrent(c.culture));
    // One-digit month, day, minute and second show whether a pattern pads with zeros, and hour 15
    // separates the 24-hour form from the 12-hour one.
    const DateTime t(2020, 1, 2, 15, 4, 5, 678);
    EXPECT_EQ(t.TryToString(c.format), std::optional<std::string>(c.expected));
}

// An empty format is the same as "G". The slash in a pattern stands for the culture's own date
// separator, so "yyyy/MM/dd" gives dashes under ko-KR, while "s" gives the same text in both
// cultures. "FFFF" drops trailing zeros, so .6780 is written as .678.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DateFormatTable,
    ::testing::Values(FormatCase{"", "G", "01/02/2020 15:04:05"}, FormatCase{"", "", "01/02/2020 15:04:05"},
                      FormatCase{"", "d", "01/02/2020"}, FormatCase{"", "t", "15:04"},
                      FormatCase{"", "D", "Thursday, 02 January 2020"},
                      FormatCase{"", "yyyy-MM-dd HH:mm:ss", "2020-01-02 15:04:05"},
                      FormatCase{"", "yyyy-MM-dd'T'HH:mm:ss.fff", "2020-01-02T15:04:05.678"},
                      FormatCase{"", "h:mm tt", "3:04 PM"}, FormatCase{"", "M/d/yy", "1/2/20"},
                      FormatCase{"", "ddd MMM", "Thu Jan"}, FormatCase{"", "ss.FFFF", "05.678"},
                      FormatCase{"", "o", "2020-01-02T15:04:05.6780000"},
                      FormatCase{"", "s", "2020-01-02T15:04:05"},
                      FormatCase{"ko-KR", "G", "2020-01-02 오후 3:04:05"},
                      FormatCase{"ko-KR", "d", "2020-01-02"},
                      FormatCase{"ko-KR", "D", "2020년 1월 2일 목요일"},
                      FormatCase{"ko-KR", "yyyy/MM/dd", "2020-01-02"},
                      FormatCase{"ko-KR", "s", "2020-01-02T15:04:05"}));

// Runs all four pairs of writer and reader. The text written under one culture has to survive a
// change of culture before it is read.
TEST_F(DateTimeTest, EveryCultureReadsWhatEachCultureWrote) {
    // Day 31 cannot be taken for a month, and hour 23 is lost if the afternoon designator is
    // misread. The second is whole because the default form writes no fraction.
    const DateTime t(2031, 12, 31, 23, 59, 58);
    for (const char* writer : {"", "ko-KR"}) {
        ASSERT_TRUE(CultureInfo::SetCurrent(writer));
        const std::string text = t.ToString();
        for (const char* reader : {"", "ko-KR"}) {
            ASSERT_TRUE(CultureInfo::SetCurrent(reader));
            EXPECT_EQ(DateTime::TryParse(text), std::optional<DateTime>(t)) << text << " read in '" << reader << "'";
        }
    }
}

TEST_F(DateTimeTest, FractionLetterFOnAWholeSecondDropsThePoint) {
    const DateTime t(2020, 1, 2, 15, 4, 5);
    EXPECT_EQ(t.TryToString("HH:mm:ss.FFF"), std::optional<std::string>("15:04:05"));
    EXPECT_EQ(t.TryToString("HH:mm:ss.fff"), std::optional<std::string>("15:04:05.000"));
    // Only the point goes with the empty fraction; the space and the quoted text after it stay.
    EXPECT_EQ(t.TryToString("ss.F 'x'"), std::optional<std::string>("05 x"));
    // Fifty milliseconds are .050: the trailing zero is dropped but the leading one must stay,
    // giving .05 and not .5.
    EXPECT_EQ(t.Add(TimeSpan(TimeSpan::TicksPerMillisecond * 50)).TryToString("HH:mm:ss.FFF"),
              std::optional<std::string>("15:04:05.05"));
}

TEST_F(DateTimeTest, BadPatternsAreRefused) {
    const DateTime t(2020, 1, 2);
    // The three refusals are a quote that is never closed, eight fraction digits where a tick of a
    // ten-millionth of a second gives seven, and a single letter that names no standard form.
    EXPECT_EQ(t.TryToString("'open"), std::nullopt);
    EXPECT_EQ(t.TryToString("ffffffff"), std::nullopt);
    EXPECT_EQ(t.TryToString("Q"), std::nullopt);
    EXPECT_EQ(sys::Format("{0:yyyy}", t), "2020");
}

TEST_F(DateTimeTest, UtcWithKindMarkerRoundTrips) {
    const DateTime utc = DateTime(2024, 5, 1, 3, 4, 5, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.TryToString("o"), std::optional<std::string>("2024-05-01T03:04:05.0000000Z"));
    const auto back = DateTime::TryParse(*utc.TryToString("o"));
    ASSERT_TRUE(back);
    // A text ending in "Z" is read as local time, so it has to be turned back to universal time
    // before it can equal the original. Local 12:04:05 less 9 h is 03:04:05.
    EXPECT_EQ(back->ToUniversalTime(), utc);
    EXPECT_EQ(utc.ToLocalTime().TryToString("o"), std::optional<std::string>("2024-05-01T12:04:05.0000000+09:00"));
}

TEST_F(DateTimeTest, BinaryFormKeepsKindAndLocalTimeAsUniversalTicks) {
    // 2020-01-01 is tick 637134336000000000; one day and 03:04:05 later.
    const DateTime unspecified(2020, 1, 2, 3, 4, 5);
    // One day is 864,000,000,000 ticks and 03:04:05 is 11,045 s or 110,450,000,000 ticks. Together
    // they add 974,450,000,000 to the tick of 2020-01-01.
    ASSERT_EQ(unspecified.Ticks(), 637135310450000000LL);
    const DateTime utc(2020, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc);
    // Noon and 04:05 at +9 h is 03:04:05 in universal time, so all three dates store the same
    // ticks and differ only in the kind bits.
    const DateTime local(2020, 1, 2, 12, 4, 5, 0, DateTimeKind::Local);
    EXPECT_EQ(unspecified.ToBinary(), 637135310450000000LL);
    EXPECT_EQ(utc.ToBinary(), 637135310450000000LL | 0x4000000000000000LL);
    // The kind sits in the top two bits: none for unspecified, 0x4 for universal, 0x8 for local.
    // The local mark is the sign bit, which makes the stored number negative, so it is compared as
    // unsigned.
    EXPECT_EQ(static_cast<unsigned long long>(local.ToBinary()), 637135310450000000ULL | 0x8000000000000000ULL);
    for (const DateTime& t : {unspecified, utc, local}) {
        const DateTime back = DateTime::FromBinary(t.ToBinary());
        EXPECT_EQ(back, t);
        EXPECT_EQ(back.Kind(), t.Kind());
    }
    // A local time is read back in the device's zone of the moment.
    const long long stored = local.ToBinary();
    sys::LocalTimeZone::SetFixedOffset(TimeSpan(1, 0, 0));
    // The stored universal hour 3 plus the new offset of 1 h gives 4, not the 12 it was written
    // as.
    EXPECT_EQ(DateTime::FromBinary(stored).Hour(), 4);
    // The kind bits are clear and all 62 tick bits are set, a count far beyond the last date.
    EXPECT_THROW(DateTime::FromBinary(0x3FFFFFFFFFFFFFFFLL), std::out_of_range);
}

TEST_F(DateTimeTest, SpansAndArithmetic) {
    const DateTime a(2020, 1, 1, 23, 0, 0);
    // 3723.5 s is 1 h 2 min 3.5 s, which carries 23:00 over midnight to 00:02:03.5 on the 2nd.
    const DateTime b = a.AddSeconds(3723.5);
    EXPECT_EQ(b.Day(), 2);
    EXPECT_EQ((b - a).TotalSeconds(), 3723.5);
    EXPECT_EQ((b - a).Hours(), 1);
    EXPECT_EQ((b - a).Minutes(), 2);
    EXPECT_EQ((b - a).Seconds(), 3);
    EXPECT_EQ((b - a).ToString(), "01:02:03.5000000");
    // A negative span is written as one minus sign before the size of the whole span: one day and
    // one second.
    EXPECT_EQ(TimeSpan(-TimeSpan::TicksPerDay - TimeSpan::TicksPerSecond).ToString(), "-1.00:00:01");
    EXPECT_EQ(DateTime(2020, 1, 2).DayOfWeekValue(), sys::DayOfWeek::Thursday);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    // Amounts no span can hold (a number from a table or an answer) are refused.
    EXPECT_THROW(a.AddDays(1e20), std::out_of_range);
    // Spans a span holds but whose sum with the date would pass the tick count.
    EXPECT_THROW(DateTime(2024, 5, 1).AddDays(1e7), std::out_of_range);
    // Ten million days are 8.64e18 ticks, which still fits in a span of 64 bits. Taken from a date
    // in 2024 they lead far below tick 0.
    EXPECT_THROW(DateTime(2024, 5, 1).AddDays(-1e7), std::out_of_range);
    // With a span this large the sum itself would overflow a signed 64-bit number, which is
    // undefined in C++, so the range has to be checked before adding.
    EXPECT_THROW(DateTime::MaxValue().Add(TimeSpan(std::numeric_limits<std::int64_t>::max())), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().Add(TimeSpan(std::numeric_limits<std::int64_t>::min())), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddSeconds(0.001), std::out_of_range);
    // Both ends of the range can be reached exactly; only a step beyond them is refused.
    EXPECT_EQ(DateTime::MaxValue().Add(TimeSpan(-DateTime::MaxTicks)).Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue().Add(TimeSpan(DateTime::MaxTicks)), DateTime::MaxValue());
    EXPECT_THROW(TimeSpan::FromSeconds(-1e300), std::out_of_range);
    // NaN compares false with any bound, so a check that only asks whether the amount is too small
    // or too large would let it through.
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromHours(std::numeric_limits<double>::infinity()), std::out_of_range);
    EXPECT_EQ(TimeSpan::FromSeconds(-1.5).Ticks(), -15'000'000);
    EXPECT_THROW(DateTime(2021, 2, 29), std::out_of_range);
    // Conversions clamp at the ends of the range instead of failing.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime().Ticks(), 0);
}

} // namespace
