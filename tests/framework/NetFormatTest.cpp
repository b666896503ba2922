// Number and composite format texts: the forms the game's texts use, on the
// invariant and the Korean culture.
#include "framework/CultureInfo.h"
#include "framework/NetFormat.h"
#include "framework/QX_Enum.h"

#include "engine/Log.h"
#include "engine/Statics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using sys::CultureInfo;
using sys::FormatArg;

namespace {

// Pins the exact texts that the number and composite formatters write, and the values the parsers
// read. The tables send one value and format at a time through TryToString, while the single tests
// cover whole composite strings, refused formats, culture changes and extreme values. Tests on
// this fixture share the current culture, which the resets around them restore. The parsing suites
// at the end use no fixture and read text back into numbers.
class NetFormatTest : public ::testing::Test {
protected:
    // The reset selects the culture with the empty name. A ko-KR culture left by another test
    // would turn the expected "25 %" into "25%".
    void SetUp() override { engine::Statics::ResetAll(); }
    void TearDown() override { engine::Statics::ResetAll(); }
};

struct ToStringCase {
    // The type of the literal is part of the case: -1 as an int gives eight hexadecimal digits
    // under "X", and 1.0f / 3.0f stops at seven significant digits where a double would go on to
    // fifteen.
    FormatArg value;
    const char* format;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ToStringCase; otherwise a failing row is shown as raw bytes.
void PrintTo(const ToStringCase& c, std::ostream* os) { *os << '"' << c.format << "\" -> \"" << c.expected << '"'; }

class NumberFormatTable : public NetFormatTest, public ::testing::WithParamInterface<ToStringCase> {};

TEST_P(NumberFormatTable, InvariantCulture) {
    const auto& c = GetParam();
    // Comparing with a filled optional keeps an empty text apart from a refusal: 0 under "#,###"
    // must succeed and write "", while nullopt would fail the row.
    EXPECT_EQ(sys::TryToString(c.value, c.format), std::optional<std::string>(c.expected));
}

// With a precision, "G" goes scientific once the exponent reaches that precision: 1200 under "G2"
// has exponent 3, hence 1.2E+03. Small values switch between 0.0001 and 0.00001. The sign is
// settled after rounding, so -0.004 under "F2" is "0.00" without a minus.
INSTANTIATE_TEST_SUITE_P(
    Standard, NumberFormatTable,
    ::testing::Values(
        // Default texts: integers as they are, float with 7 and double with 15 significant digits.
        ToStringCase{0, "", "0"}, ToStringCase{-1234, "", "-1234"}, ToStringCase{0.1f, "", "0.1"},
        ToStringCase{1.0f / 3.0f, "", "0.3333333"}, ToStringCase{0.1 + 0.2, "", "0.3"},
        ToStringCase{1.5, "", "1.5"}, ToStringCase{1e20, "", "1E+20"}, ToStringCase{0.00001, "", "1E-05"},
        ToStringCase{0.0001, "", "0.0001"}, ToStringCase{true, "", "True"},
        // Integers ending in zeros are written whole; a precision still rounds them.
        ToStringCase{10, "", "10"}, ToStringCase{-50, "", "-50"}, ToStringCase{1000, "G", "1000"},
        ToStringCase{static_cast<unsigned>(120), "", "120"}, ToStringCase{1200, "G2", "1.2E+03"},
        // D: integers padded to the width.
        ToStringCase{7, "D2", "07"}, ToStringCase{123, "D2", "123"}, ToStringCase{-5, "D3", "-005"},
        ToStringCase{0, "D", "0"},
        // X: hexadecimal, negative values in the type's width.
        ToStringCase{255, "X2", "FF"}, ToStringCase{10, "x2", "0a"}, ToStringCase{0, "X2", "00"},
        ToStringCase{-1, "X", "FFFFFFFF"}, ToStringCase{static_cast<unsigned char>(127), "X2", "7F"},
        // F: fixed decimals, rounding half away from zero.
        ToStringCase{1.25, "F1", "1.3"}, ToStringCase{-1.25, "F1", "-1.3"}, ToStringCase{2.0f, "F2", "2.00"},
        ToStringCase{3, "F2", "3.00"}, ToStringCase{0.004, "F2", "0.00"}, ToStringCase{-0.004, "F2", "0.00"},
        ToStringCase{12.3456, "f1", "12.3"}, ToStringCase{9.96, "F1", "10.0"}, ToStringCase{1.5, "F", "1.50"},
        ToStringCase{2.5, "F0", "3"},
        // N: grouped.
        ToStringCase{1234567, "N0", "1,234,567"}, ToStringCase{-1234.5, "N1", "-1,234.5"},
        // Whole digits a multiple of three long: no separator in front.
        ToStringCase{123456, "N0", "123,456"}, ToStringCase{100, "N0", "100"}, ToStringCase{-123, "N0", "-123"},
        ToStringCase{-123456.5, "N1", "-123,456.5"},
        ToStringCase{999.999, "N2", "1,000.00"}, ToStringCase{12, "N", "12.00"},
        // P: times 100 with the percent sign.
        ToStringCase{0.25, "P0", "25 %"}, ToStringCase{0.1234, "P1", "12.3 %"}, ToStringCase{-0.5, "P", "-50.00 %"},
        // E and G.
        ToStringCase{12345.678, "E2", "1.23E+004"}, ToStringCase{0.0, "E1", "0.0E+000"},
        ToStringCase{12345.678, "G3", "1.23E+04"}, ToStringCase{12345.678, "G", "12345.678"},
        ToStringCase{0.5f, "R", "0.5"}, ToStringCase{0.1, "R", "0.1"}));

// Commas just before the point, or at the end of the whole part, each divide by 1000: "0,.0" takes
// 1234567 to 1234.567 and writes 1234.6. Rounding also decides the section: 0.001 becomes zero in
// "0.0", so the third section writes "none". A negative section of its own drops the automatic
// minus, which is why -5 under "0;(0)" is "(5)".
INSTANTIATE_TEST_SUITE_P(
    Custom, NumberFormatTable,
    ::testing::Values(
        // "#" writes nothing for missing digits, "0" always writes one.
        ToStringCase{0, "#,###", ""}, ToStringCase{5, "#,###", "5"}, ToStringCase{1234, "#,###", "1,234"},
        ToStringCase{-1234567, "#,###", "-1,234,567"}, ToStringCase{1234, "#,##0", "1,234"},
        ToStringCase{123456, "#,##0", "123,456"}, ToStringCase{100, "#,##0", "100"},
        ToStringCase{-123, "#,##0", "-123"},
        ToStringCase{0, "#,##0", "0"}, ToStringCase{5, "00", "05"}, ToStringCase{123, "00", "123"},
        ToStringCase{-3, "00", "-03"}, ToStringCase{7.6, "00", "08"},
        // Decimals: at most as many as placeholders, no trailing zeros for "#".
        ToStringCase{1.0, "0.#", "1"}, ToStringCase{1.25, "0.#", "1.3"}, ToStringCase{0.04, "0.#", "0"},
        ToStringCase{1.5f, "0.###", "1.5"}, ToStringCase{2.0f / 3.0f, "0.###", "0.667"},
        ToStringCase{0.0, "#.#", ""}, ToStringCase{0.5, "#.#", ".5"}, ToStringCase{12.34, "#.#", "12.3"},
        ToStringCase{3.14159, "0.00", "3.14"}, ToStringCase{2.0, "0.0", "2.0"}, ToStringCase{5, "0.", "5"},
        // Single-precision values round on their 7 significant digits.
        ToStringCase{1500 * 0.00001f * 100, "0.###", "1.5"},
        // Percent, per mille, scaling commas, literals, sections.
        ToStringCase{0.256, "0.0%", "25.6%"}, ToStringCase{0.0123, "0.0\u2030", "12.3\u2030"},
        ToStringCase{1234567, "#,,", "1"}, ToStringCase{1234567, "0,.0", "1234.6"},
        ToStringCase{42, "'No.'0", "No.42"}, ToStringCase{42, "\\#0", "#42"}, ToStringCase{42, "0x", "42x"},
        ToStringCase{-5, "0;(0)", "(5)"}, ToStringCase{0, "0;(0);'zero'", "zero"},
        ToStringCase{0.001, "0.0;-0.0;'none'", "none"}, ToStringCase{5, "0;(0);'zero'", "5"},
        // An empty section falls back to the first, which writes the sign itself.
        ToStringCase{-5, "0;;'zero'", "-5"}, ToStringCase{0, "0;(0);", "0"}, ToStringCase{0, "0;;", "0"},
        // Quotes and escapes hide section marks and placeholders.
        ToStringCase{-5, "0';'0;(0)", "(5)"}, ToStringCase{5, "'0'0\\0", "050"},
        // Scientific.
        ToStringCase{12345, "0.0E+00", "1.2E+04"}, ToStringCase{0.00012, "0.00e0", "1.20e-4"},
        ToStringCase{12345, "0.0e-00", "1.2e04"},
        // Only "E" or "e", an optional sign and at least one "0" is an exponent;
        // any other "E" is a letter, also right before a quote.
        ToStringCase{5, "0E0E+'a'", "5E0E+a"}, ToStringCase{5, "0E+'x'", "5E+x"}, ToStringCase{5, "0E-", "5E-"},
        ToStringCase{5, "0E\\0", "5E0"}, ToStringCase{1234, "0E+0E'0'", "1E+3E0"}, ToStringCase{5, "0e", "5e"}));

TEST_F(NetFormatTest, CompositeFormatsOfTheGame) {
    EXPECT_EQ(sys::Format("{0:00}:{1:00}:{2:00}", 1, 2, 3), "01:02:03");
    EXPECT_EQ(sys::Format("{0:D2}:{1:D2}:{2:D2}", 10, 0, 59), "10:00:59");
    EXPECT_EQ(sys::Format("{0}:{1:D2}", 2, 3), "2:03");
    EXPECT_EQ(sys::Format("#{0:X2}{1:X2}{2:X2}", 255, 127, 0), "#FF7F00");
    EXPECT_EQ(sys::Format("{0:F2} {1}", 12.345f, "cm"), "12.35 cm");
    EXPECT_EQ(sys::Format("{0:f1}%", 33.33f), "33.3%");
    // The percent sign stands outside the braces, so 12.0 is not multiplied by 100 as it would be
    // by a "%" inside the format.
    EXPECT_EQ(sys::Format("{0:0.#}%", 12.0), "12%");
    EXPECT_EQ(sys::Format("{0:0.###}%", 1.5f), "1.5%");
    EXPECT_EQ(sys::Format("{0} {1:#.#}{2}", "Atk", 12.25, "%"), "Atk 12.3%");
    // A point with no placeholder after it writes nothing but still ends the whole part, so 60.2
    // is rounded to "60".
    EXPECT_EQ(sys::Format("{0:0.0} ms ({1:0.} fps)", 16.66, 60.2), "16.7 ms (60 fps)");
    EXPECT_EQ(sys::Format("{0}/{1}_c{2}_{3}{4}/", "android", "1.0.3", 17, "Live", ""), "android/1.0.3_c17_Live/");
    EXPECT_EQ(sys::Format("{1}{0}{1}", "a", "b"), "bab");
    // Braces pair up from the left: "{{" is a literal brace, "{0}" the item, and the remaining
    // "}}" a literal closing brace.
    EXPECT_EQ(sys::Format("{{{0}}}", 5), "{5}");
    // A positive width pads on the left and a negative one on the right; "42" in a width of 5 gets
    // three spaces either way.
    EXPECT_EQ(sys::Format("[{0,5}|{0,-5}]", 42), "[   42|42   ]");
    EXPECT_EQ(sys::Format("no items"), "no items");
    // A null argument counts as an empty text, not as a format error.
    EXPECT_EQ(sys::Format("{0}", nullptr), "");
    EXPECT_EQ(sys::Format("{0:0E0E+'a'}", 5), "5E0E+a");
}

TEST_F(NetFormatTest, EnumerationsPrintTheirMemberNameWhenTheyHaveOne) {
    enum class Plain { A = 0, B = 1 };
    // Nothing supplies member names for this local enumeration, so it falls back to its number.
    EXPECT_EQ(sys::Format("{0}", Plain::B), "1");
    EXPECT_EQ(sys::Format("Tier_Unlock_{0}", Skerry::QX_Enum::eNetworkMode::Only_Server), "Tier_Unlock_Only_Server");
    EXPECT_EQ(sys::Format("{0:D2}", static_cast<int>(Skerry::QX_Enum::eNetworkMode::All_Connect)), "03");
}

class BadFormatTable : public NetFormatTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadFormatTable, FailsSoftlyAndVisiblyWithAWarning) {
    std::vector<std::string> warnings;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        // Only warnings are collected, so messages of other levels can't disturb the count below.
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    const char* format = GetParam();
    EXPECT_EQ(sys::TryFormat(format, 1.5, "text"), std::nullopt);
    // The caller still gets a text to show: the marker followed by the format as it was passed in,
    // with no argument filled in.
    EXPECT_EQ(sys::Format(format, 1.5, "text"), std::string(sys::kFormatErrorMarker) + format);
    // The count covers both calls above, so a failure may be reported once and not by each of
    // them. It is an ASSERT because the next line reads the first element.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(format), std::string::npos);
}

// Some rows fail only because of the arguments passed: "{2}" is past the two given, and "{0:D2}"
// and "{0:X}" need an integer while argument 0 is the double 1.5. Others are malformed whatever
// the arguments, such as an unclosed brace or quote, or a custom format ending in a backslash.
INSTANTIATE_TEST_SUITE_P(Cases, BadFormatTable,
                         ::testing::Values("{2}", "{0", "{0:F2", "}", "{x}", "{0:D2}", "{0:X}", "{ 0}", "{0,}",
                                           "{0:'open}", "{0:C}", "{0:y2}", "{0:0E+'open}", "{0:0\\}"));

TEST_F(NetFormatTest, PrintfDirectivesAreOrdinaryText) {
    // Only the braces take an argument, so the 1 goes to "{0}" and "%d" consumes nothing.
    EXPECT_EQ(sys::Format("%s%n%d {0}", 1), "%s%n%d 1");
}

TEST_F(NetFormatTest, KoreanCultureSwitchesPercentLayout) {
    EXPECT_EQ(sys::ToString(0.25, "P0"), "25 %");
    ASSERT_TRUE(CultureInfo::SetCurrent("ko-KR"));
    EXPECT_EQ(CultureInfo::Current().name, "ko-KR");
    EXPECT_EQ(sys::ToString(0.25, "P0"), "25%");
    EXPECT_EQ(sys::Format("{0:#,###}", 1234567), "1,234,567");
    EXPECT_EQ(sys::Format("{0:0.#}", 2.25), "2.3");
    // An unsupported name is refused without touching the current culture, which the next line
    // confirms.
    EXPECT_FALSE(CultureInfo::SetCurrent("fr-FR"));
    EXPECT_EQ(CultureInfo::Current().name, "ko-KR");
    engine::Statics::ResetAll();
    EXPECT_EQ(CultureInfo::Current().name, "");
}

// Values such as 1.5, -0.375 and 2.5 are exact in binary, so their tails are pure zeros: "E99"
// asks for 99 decimals, the 5 of 1.5 takes one and 98 zeros follow, while 3.75 leaves 97. 0.1 is
// not exact, so "G99" exposes its full binary value, and "G" adds no padding zeros.
TEST_F(NetFormatTest, LargestPrecisionsWriteEveryDigit) {
    EXPECT_EQ(sys::ToString(1.5, "E99"), "1.5" + std::string(98, '0') + "E+000");
    EXPECT_EQ(sys::ToString(-0.375, "e99"), "-3.75" + std::string(97, '0') + "e-001");
    EXPECT_EQ(sys::ToString(0.1, "G99"), "0.1000000000000000055511151231257827021181583404541015625");
    EXPECT_EQ(sys::ToString(2.5f, "F99"), "2.5" + std::string(98, '0'));
}

// The smallest signed value has no positive counterpart in its own type: 9223372036854775808 is
// one more than a long long can hold, so its digits can't come from simply negating it. Under "X"
// the width follows the argument's type, giving four digits for a short.
TEST_F(NetFormatTest, ExtremeIntegers) {
    EXPECT_EQ(sys::ToString(std::numeric_limits<long long>::min(), "X"), "8000000000000000");
    EXPECT_EQ(sys::ToString(std::numeric_limits<long long>::min(), "D"), "-9223372036854775808");
    EXPECT_EQ(sys::ToString(std::numeric_limits<int>::min(), "x"), "80000000");
    EXPECT_EQ(sys::ToString(std::numeric_limits<unsigned long long>::max(), "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(sys::ToString(static_cast<short>(-2), "X"), "FFFE");
}

// For these values the format is passed over: neither the two decimals of "F2" nor the
// placeholders of "0.#" leave a trace.
TEST_F(NetFormatTest, NonFiniteNumbers) {
    EXPECT_EQ(sys::ToString(std::numeric_limits<double>::quiet_NaN(), "F2"), "NaN");
    EXPECT_EQ(sys::ToString(-std::numeric_limits<float>::infinity(), "0.#"), "-Infinity");
}

} // namespace

namespace {

TEST(NumberParse, Table) {
    EXPECT_EQ(sys::TryParseInt32(" -42 "), -42);
    EXPECT_EQ(sys::TryParseInt32("+7"), 7);
    EXPECT_EQ(sys::TryParseInt32("2147483647"), 2147483647);
    // One above the largest int is refused and does not wrap around to a negative number.
    EXPECT_EQ(sys::TryParseInt32("2147483648"), std::nullopt);
    EXPECT_EQ(sys::TryParseInt32("1.5"), std::nullopt);
    EXPECT_EQ(sys::TryParseInt32(""), std::nullopt);
    EXPECT_EQ(sys::TryParseInt32("--1"), std::nullopt);
    EXPECT_EQ(sys::TryParseInt64("-9000000000"), -9000000000LL);
    EXPECT_EQ(sys::TryParseFloat("1.5"), 1.5f);
    EXPECT_EQ(sys::TryParseFloat("-1,234.5"), -1234.5f);
    EXPECT_EQ(sys::TryParseFloat("1E+20"), 1e20f);
    EXPECT_EQ(sys::TryParseFloat(".5"), 0.5f);
    EXPECT_EQ(sys::TryParseFloat("1,5"), 15.0f); // a group separator, as the culture reads it
    EXPECT_EQ(sys::TryParseFloat("1.5.2"), std::nullopt);
    EXPECT_EQ(sys::TryParseFloat("abc"), std::nullopt);
    EXPECT_EQ(sys::TryParseFloat("1e"), std::nullopt);
    EXPECT_EQ(sys::TryParseFloat("Infinity"), std::numeric_limits<float>::infinity());
    // NaN compares unequal even to itself, so an equality check could never pass here.
    EXPECT_TRUE(std::isnan(*sys::TryParseFloat("NaN")));
    // Too small for the type reads as zero of its sign; too large is refused.
    EXPECT_EQ(sys::TryParseDouble("1e-400"), 0.0);
    // -0.0 == 0.0 holds, so only the sign bit shows that the minus survived.
    EXPECT_TRUE(std::signbit(*sys::TryParseDouble("-1e-400")));
    // Neither part decides alone: 0.000001 times 1e-320 is 1e-326, below the smallest double. The
    // next case, 4e-324, still reaches that smallest value and must not be flushed to zero.
    EXPECT_EQ(sys::TryParseDouble("0.000001e-320"), 0.0);
    EXPECT_EQ(sys::TryParseDouble("4e-324"), 4e-324);
    EXPECT_EQ(sys::TryParseFloat("1e-50"), 0.0f);
    EXPECT_TRUE(std::signbit(*sys::TryParseFloat("-0.00000000000000000000000000000000000000000000000001")));
    // The same text that is zero as a float is an ordinary value as a double, so the limit belongs
    // to the target type.
    EXPECT_EQ(sys::TryParseDouble("1e-50"), 1e-50);
    EXPECT_EQ(sys::TryParseDouble("1e400"), std::nullopt);
    EXPECT_EQ(sys::TryParseDouble("-1e400"), std::nullopt);
    EXPECT_EQ(sys::TryParseFloat("1e39"), std::nullopt);
    // The range check must also hold without an exponent: these digits alone exceed the float
    // maximum of about 3.4e38.
    EXPECT_EQ(sys::TryParseFloat("1000000000000000000000000000000000000000"), std::nullopt);
    // This exponent doesn't fit even a 64-bit integer, so its sign has to settle the result: zero
    // when negative, refusal when positive.
    EXPECT_EQ(sys::TryParseFloat("1e-99999999999999999999"), 0.0f);
    EXPECT_EQ(sys::TryParseFloat("1e99999999999999999999"), std::nullopt);
    EXPECT_EQ(sys::TryParseBool(" TRUE "), true);
    EXPECT_EQ(sys::TryParseBool("false"), false);
    EXPECT_EQ(sys::TryParseBool("1"), std::nullopt);
}

TEST(NumberParse, ShortestFloatTextReadsBackExactly) {
    // The samples include fractions with no exact binary form and magnitudes near both ends of the
    // range. At 3.4e38f, a text rounded up too far would be refused as too large.
    for (float f : {0.1f, 1.0f / 3.0f, -123456.789f, 1e-30f, 3.4e38f}) {
        const std::string text = sys::ToString(f, "R");
        EXPECT_EQ(sys::TryParseFloat(text), f) << text;
    }
}

} // namespace
