// Every kind of cell a table column can have, read by the loader's rules.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/PartnerItemType.h"
#include "data/TsvTableData.h"
#include "data/tables/TableCell.h"
#include "framework/NetFormat.h"
#include "tests/data/TableFixture.h"

namespace {

// Feeds single cells to TableCell::Parse and checks both the answer, whether the cell reads, and
// the value left in the output. Hand-written cases fix the rules for numbers, texts, lists, enums
// and dates, with an empty optional for a cell that must be refused. The store's parsers are then
// checked to throw where Parse returns false. The last test runs many random number cells and
// compares Parse with plainer readings, whole numbers by value and reals bit by bit.
struct IntCase {
    const char* cell;
    std::optional<int> value; // none: does not parse
};

TEST(TableCellTest, IntCells) {
    // White space around the number, carriage return included, is ignored; inside it is refused.
    // Digits are not limited in number, only the value is: twenty digits that come to 12 still
    // read. The lowest int is written as -2147483647 - 1 because 2147483648 by itself does not fit
    // an int.
    const IntCase cases[] = {
        {"42", 42},           {"+7", 7},           {"-13", -13},         {"  5  ", 5},
        {"9\r", 9},           {"\t3", 3},          {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},          {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},             {"1.5", std::nullopt}, {"1,000", std::nullopt},
        {"", std::nullopt},   {" ", std::nullopt}, {"+", std::nullopt},   {"+-1", std::nullopt},
        {"12a", std::nullopt}, {"0x10", std::nullopt}, {"1 2", std::nullopt},
        {"00000000000000000012", 12},
    };
    for (const auto& c : cases) {
        // No case expects -999, so a parse that returns true without writing a value is noticed.
        int out = -999;
        const bool ok = TableCell::Parse(c.cell, out);
        EXPECT_EQ(ok, c.value.has_value()) << '"' << c.cell << '"';
        if (ok && c.value) {
            EXPECT_EQ(out, *c.value) << '"' << c.cell << '"';
        }
    }
}

struct RealCase {
    const char* cell;
    std::optional<double> value;
};

TEST(TableCellTest, RealCellsReadAsFloatAndDouble) {
    // Commas are allowed in the whole part of a real, though an int cell refuses them: "1,000.5"
    // reads as 1000.5, but "1.5,0" has its comma after the point and fails. Words such as "inf"
    // and "nan" are no numbers here.
    const RealCase cases[] = {
        {"1.5", 1.5},         {"-0.25", -0.25},   {"+3", 3.0},          {".5", 0.5},
        {"2.", 2.0},          {"1e3", 1000.0},    {"2.5E-1", 0.25},     {" 7.75\r", 7.75},
        {"1,000.5", 1000.5},  {"12,345", 12345.0}, {"1.5,0", std::nullopt}, {"", std::nullopt},
        {"abc", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e", std::nullopt},
        {"1.2.3", std::nullopt}, {"--1", std::nullopt}, {"+-1", std::nullopt},
        // Too small for either type reads as zero of its sign; too large does not read.
        {"1e-400", 0.0},      {"-1e-400", -0.0},  {"1,000e-400", 0.0},  {"0.0001e-999999", 0.0},
        {"1e400", std::nullopt}, {"-1e400", std::nullopt}, {"1,000e400", std::nullopt},
    };
    for (const auto& c : cases) {
        float f = 0;
        double d = 0;
        const bool okFloat = TableCell::Parse(c.cell, f);
        const bool okDouble = TableCell::Parse(c.cell, d);
        EXPECT_EQ(okFloat, c.value.has_value()) << '"' << c.cell << '"';
        EXPECT_EQ(okDouble, c.value.has_value()) << '"' << c.cell << '"';
        if (c.value && okFloat && okDouble) {
            EXPECT_FLOAT_EQ(f, static_cast<float>(*c.value)) << c.cell;
            EXPECT_DOUBLE_EQ(d, *c.value) << c.cell;
            // 0.0 and -0.0 compare equal, so the sign of a cell like "-1e-400" needs a check of
            // its own.
            EXPECT_EQ(std::signbit(f), std::signbit(*c.value)) << c.cell;
            EXPECT_EQ(std::signbit(d), std::signbit(*c.value)) << c.cell;
        }
    }
}

// Each type is judged by its own range. 1e-50 is below the smallest float and becomes zero there,
// but is an ordinary double; 1e39 is above the largest float, about 3.4e38, and is refused only
// for float.
TEST(TableCellTest, RealCellsOutOfTheFloatRangeOnly) {
    float f = 1;
    double d = 1;
    EXPECT_TRUE(TableCell::Parse("1e-50", f));
    EXPECT_EQ(f, 0.0f);
    EXPECT_TRUE(TableCell::Parse("-1e-50", f));
    EXPECT_TRUE(std::signbit(f));
    EXPECT_TRUE(TableCell::Parse("1e-50", d));
    EXPECT_EQ(d, 1e-50);
    f = 7;
    EXPECT_FALSE(TableCell::Parse("1e39", f));
    EXPECT_TRUE(TableCell::Parse("1e39", d));
    EXPECT_EQ(d, 1e39);
    std::vector<float> floats;
    // List pieces follow the same rule as single cells: a piece too small becomes zero and does
    // not spoil the list.
    EXPECT_TRUE(TableCell::Parse("1e-50|2", floats));
    EXPECT_EQ(floats, (std::vector<float>{0.0f, 2.0f}));
}

TEST(TableCellTest, TextCellsAreKeptAsWritten) {
    for (const char* cell : {"", " padded ", "ends with CR\r", "유니코드", "a|b"}) {
        // Starts with a text so that the empty cell must really overwrite it.
        std::string out = "old";
        EXPECT_TRUE(TableCell::Parse(cell, out));
        EXPECT_EQ(out, cell);
    }
}

TEST(TableCellTest, ListCellsCutAtEveryBar) {
    std::vector<int> ints;
    EXPECT_TRUE(TableCell::Parse("3|1|2", ints));
    EXPECT_EQ(ints, (std::vector<int>{3, 1, 2}));
    // The same vector is used again: a successful parse replaces the old entries and does not add
    // to them.
    EXPECT_TRUE(TableCell::Parse("5", ints));
    EXPECT_EQ(ints, (std::vector<int>{5}));
    EXPECT_TRUE(TableCell::Parse(" 4 |\r6\r", ints));
    EXPECT_EQ(ints, (std::vector<int>{4, 6}));
    // One bad piece refuses the whole list, and for numbers an empty piece is bad. A list of texts
    // keeps empty pieces, so even an empty cell gives one entry, "".
    for (const char* bad : {"", "1||2", "1|", "|1", "1|x"}) EXPECT_FALSE(TableCell::Parse(bad, ints)) << bad;

    std::vector<double> doubles;
    EXPECT_TRUE(TableCell::Parse("0.5|12.25", doubles));
    EXPECT_EQ(doubles, (std::vector<double>{0.5, 12.25}));
    std::vector<float> floats;
    EXPECT_FALSE(TableCell::Parse("", floats));

    std::vector<std::string> texts;
    EXPECT_TRUE(TableCell::Parse("a||b", texts));
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(TableCell::Parse("", texts));
    EXPECT_EQ(texts, (std::vector<std::string>{""}));
}

TEST(TableCellTest, EnumCellsByMemberNameOrNumber) {
    struct Case {
        const char* cell;
        std::optional<PartnerItemType> value;
    };
    // Names must match in case, while a number is taken even if no member has that value, as 99
    // shows. Two names in one cell do not read.
    const Case cases[] = {
        {"Clothes", PartnerItemType::Clothes}, {"31", PartnerItemType::Clothes},
        {" Gift\r", PartnerItemType::Gift},    {"41", PartnerItemType::Hair},
        {"99", static_cast<PartnerItemType>(99)}, {"clothes", std::nullopt},
        {"", std::nullopt},                    {"Clothes Gift", std::nullopt},
    };
    for (const auto& c : cases) {
        PartnerItemType out{};
        const bool ok = TableCell::Parse(c.cell, out);
        EXPECT_EQ(ok, c.value.has_value()) << '"' << c.cell << '"';
        if (ok && c.value) {
            EXPECT_EQ(out, *c.value) << c.cell;
        }
    }
}

TEST(TableCellTest, NullableDateCells) {
    // Holds a date at first, so "None" must clear it and not just leave it alone.
    NullableDateTime date = sys::DateTime(2000, 1, 1);
    EXPECT_TRUE(TableCell::Parse("None", date));
    EXPECT_FALSE(date.has_value());

    EXPECT_TRUE(TableCell::Parse("2026-03-04 05:06:07", date));
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->Year(), 2026);
    EXPECT_EQ(date->Month(), 3);
    EXPECT_EQ(date->Day(), 4);
    EXPECT_EQ(date->Hour(), 5);
    EXPECT_EQ(date->Second(), 7);

    // Only the exact word means no date; anything else must be a date.
    for (const char* bad : {"none", "NONE", "", "2026-13-01 00:00:00", "soon"})
        EXPECT_FALSE(TableCell::Parse(bad, date)) << bad;
}

// These parsers return the value directly and have no other way to refuse a cell, so they throw
// where Parse returns false. Lists of numbers and enums keep the rules from above: an empty list
// cell and a name in the wrong case are refused.
TEST(TableCellTest, StoreParsersThrowOnTextsThatDoNotRead) {
    EXPECT_EQ(TsvTableData::Parsing<int>("+12", &Loader::Number<int>), 12);
    EXPECT_EQ(TsvTableData::ParsingList<float>("1.5|2", &Loader::Number<float>), (std::vector<float>{1.5f, 2.0f}));
    EXPECT_EQ(TsvTableData::ParsingStringList("a||b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(TsvTableData::ParsingEnum<PartnerItemType>(" Hair "), PartnerItemType::Hair);
    EXPECT_FALSE(TsvTableData::ParsingDateTime("None").has_value());
    EXPECT_THROW(TsvTableData::Parsing<int>("1.5", &Loader::Number<int>), std::invalid_argument);
    EXPECT_THROW(TsvTableData::ParsingList<int>("", &Loader::Number<int>), std::invalid_argument);
    EXPECT_THROW(TsvTableData::ParsingEnum<PartnerItemType>("hair"), std::invalid_argument);
    EXPECT_THROW(TsvTableData::ParsingDateTime("none"), std::invalid_argument);
}

// The whole-number rules read the plain way: white space around, one sign,
// decimal digits, the 32-bit range.
std::optional<int> PlainInt(std::string_view cell) {
    cell = TableCell::Trim(cell);
    // from_chars does not take a leading plus, so it is removed first.
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    const std::size_t lead = !cell.empty() && cell.front() == '-' ? 1 : 0;
    // The size is checked before the character is read, so an empty cell or a lone minus ends
    // here.
    if (cell.size() <= lead || cell[lead] < '0' || cell[lead] > '9') return std::nullopt;
    // Wider than the result, so that 2147483648 is read in full and then refused by the range
    // check. Longer numbers that overflow this type too are reported by from_chars.
    long long value = 0;
    const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The end pointer must reach the end of the cell: for "12a" it stops at the letter.
    if (ec != std::errc() || end != cell.data() + cell.size() || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

template <class T>
auto Bits(T value) {
    using Word = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
    // As bits, 0.0 and -0.0 differ, which a comparison with == would miss. bit_cast needs a word
    // of the same size, hence the choice by sizeof.
    return std::bit_cast<Word>(value);
}

template <class T>
void ExpectSameReal(std::string_view cell, bool expectedOk, T expected, std::string_view what) {
    T out{};
    const bool ok = TableCell::Parse(cell, out);
    // A failed ASSERT leaves only this helper, so the caller has to ask HasFatalFailure to stop as
    // well.
    ASSERT_EQ(ok, expectedOk) << what << " \"" << cell << '"';
    if (ok) {
        ASSERT_EQ(Bits(out), Bits(expected)) << what << " \"" << cell << "\" " << out << " vs " << expected;
    }
}

// Number cells are read by quick paths for their usual shapes; whatever the
// shape, a cell reads as the plain readings read it: the same value to the
// bit (sign of zero included), the same refusals (a real too large for its
// type), the same zeros for reals too small.
TEST(TableCellTest, NumberCellsReadAsThePlainReadingsDo) {
    // The fixed seed gives the same cells in each run, so a failure can be repeated.
    data_test::RandomCells random(20261227);
    for (int round = 0; round < 60000; ++round) {
        const std::string cell = random.Int();
        const auto expected = PlainInt(cell);
        int out = 0;
        const bool ok = TableCell::Parse(cell, out);
        ASSERT_EQ(ok, expected.has_value()) << '"' << cell << '"';
        if (ok) {
            ASSERT_EQ(out, *expected) << '"' << cell << '"';
        }
    }
    for (int round = 0; round < 60000; ++round) {
        const std::string cell = random.Real();
        // The plain reading serves as the measure only for cells without these characters. Space,
        // carriage return and plus are put back below, around a cell whose value is already known.
        if (cell.find_first_of(" \r+,") != std::string::npos) continue;
        float f = 0;
        double d = 0;
        const bool okFloat = sys::ReadPlainReal(cell, f);
        const bool okDouble = sys::ReadPlainReal(cell, d);
        ExpectSameReal(cell, okFloat, f, "float");
        ExpectSameReal(cell, okDouble, d, "double");
        // White space around and a leading plus change nothing.
        ExpectSameReal(" " + cell + "\r", okFloat, f, "float");
        // A cell that has a minus is left out, as "+-1" has two signs and must not read.
        if (!cell.starts_with('-')) ExpectSameReal("+" + cell, okDouble, d, "double");
        if (HasFatalFailure()) return;
    }
}

} // namespace
