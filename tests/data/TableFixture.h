#pragma once
// Helpers of the data table tests: warnings caught from the engine log, and
// row lines built from a row type's own column list.
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/TsvTableData.h"
#include "engine/Log.h"
#include "engine/Statics.h"

namespace data_test {

// Renews the process-wide state (row managers included) and collects what the
// engine log receives while the fixture lives.
class TableTest : public ::testing::Test {
protected:
    void SetUp() override { Renew(); }
    // Everything back to its start; the warnings caught so far forgotten.
    void Renew() {
        engine::Statics::ResetAll();
        warnings.clear();
        loadedNotes.clear();
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
            if (level == engine::LogLevel::Info && text.starts_with("[TableData Loaded] ")) loadedNotes.emplace_back(text);
        });
    }
    void TearDown() override { engine::Statics::ResetAll(); }

    std::vector<std::string> warnings;
    std::vector<std::string> loadedNotes; // "[TableData Loaded] <table>" in order
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsVector<CellList<T>> : std::true_type {};

// A cell that parses for a column of type T; number cells hold 100 + k, so
// each cell of a line can be told from the others.
template <class T>
std::string SampleCell(std::size_t k) {
    const std::string number = std::to_string(100 + k);
    if constexpr (std::is_same_v<T, std::string>) {
        return "text" + std::to_string(k);
    } else if constexpr (std::is_same_v<T, NullableDateTime>) {
        return "None";
    } else if constexpr (IsVector<T>::value) {
        return number + "|" + number;
    } else {
        return number; // ints, reals and enumerations by number
    }
}

template <class Row, class Tuple, std::size_t... I>
std::vector<std::string> SampleCellsOf(const Tuple& columns, std::index_sequence<I...>) {
    return {SampleCell<std::remove_cvref_t<decltype(std::declval<Row&>().*std::get<I>(columns))>>(I)...};
}

// One row line of `Row` whose cells all parse, with some cells replaced.
template <class Row>
std::string SampleLine(const std::map<std::size_t, std::string>& replaced = {}) {
    constexpr auto columns = Row::Columns();
    auto cells = SampleCellsOf<Row>(columns, std::make_index_sequence<std::tuple_size_v<decltype(columns)>>{});
    for (const auto& [k, text] : replaced) cells.at(k) = text;
    std::string line;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (k) line += '\t';
        line += cells[k];
    }
    return line;
}

// A header line followed by the given lines, joined by line feeds (no final one).
inline std::string TableText(const std::vector<std::string>& lines) {
    std::string text = "header";
    for (const auto& line : lines) text += "\n" + line;
    return text;
}

// Random cell texts around the shapes the loader reads quickly: plain
// digits and decimals of every width (leading zeros, signs, points at either
// end), and the near misses that must go the long way (exponents, group
// separators, white space, stray characters, empty cells, too many digits).
class RandomCells {
public:
    // One cell in `rare` or so takes an unusual shape.
    explicit RandomCells(unsigned seed, int rare = 8) : random_(seed), rare_(rare) {}

    std::string Digits(int most) {
        std::string text;
        for (int n = Below(most + 1); n > 0; --n) text += static_cast<char>('0' + Below(10));
        return text;
    }
    std::string Int() {
        if (Pick(rare_)) return (Pick(4) ? "" : "-") + std::to_string(Below(10)) + Digits(6);
        std::string text = Pick(3) ? "" : Pick(2) ? "-" : "+";
        text += Pick(2) ? Digits(12) : std::string(static_cast<std::size_t>(Below(12)), '0') + Digits(3);
        return Spoiled(text);
    }
    std::string Real() {
        if (Pick(rare_)) return (Pick(4) ? "" : "-") + Digits(7) + (Pick(2) ? "." + Digits(7) : "") + "0";
        std::string text = Pick(3) ? "" : Pick(2) ? "-" : "+";
        text += Digits(20);
        if (Pick(2)) text += "." + Digits(25);
        if (Pick(2)) text += std::string(Pick(2) ? "e" : "E") + (Pick(2) ? "-" : "") + Digits(3);
        return Spoiled(text);
    }
    std::string Text() {
        static constexpr char kLetters[] = "abcXYZ09 |\r-.";
        std::string text;
        for (int n = Below(12); n > 0; --n) text += kLetters[Below(sizeof kLetters - 1)];
        return text;
    }
    std::string IntList() {
        std::string text = Int();
        for (int n = Below(5); n > 0; --n) text += "|" + (Pick(rare_ * 4) ? Int() : std::string());
        return text;
    }
    // True but once in `n` times.
    bool Pick(int n) { return Below(n) != 0; }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    // Now and then: white space around, a group separator, a stray letter.
    std::string Spoiled(std::string text) {
        switch (Below(8)) {
        case 0: return " " + text;
        case 1: return text + "\r";
        case 2: return text.empty() ? text : text.insert(static_cast<std::size_t>(Below(static_cast<int>(text.size()))), ",");
        case 3: return text + "x";
        case 4: return "";
        default: return text;
        }
    }

    std::mt19937 random_;
    int rare_;
};

} // namespace data_test
