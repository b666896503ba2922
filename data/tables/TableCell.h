#pragma once
// Reading one cell of a table text into its column's type. Every table
// loader goes through these: they work on a view into the table's text and
// allocate nothing except what the value itself owns (long texts, and lists
// longer than a CellList holds inside).
//
// Rules: white space around a number (codes 9 to 13 and 32) is allowed, so a
// carriage return left at the end of a line's last cell does not spoil a
// number; texts are kept as written. Lists are cut at every "|", empty pieces
// kept. Numbers follow the invariant conventions the table files are written
// in (decimal point ".", group separator "," accepted and ignored in reals),
// whatever culture the device runs in; a real too small for its type reads
// as zero of its sign, one too large does not read.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/tables/CellList.h"
#include "engine/EnumText.h"
#include "framework/DateTime.h"

// A nullable date-time cell: no value for "None", else a date in one of the
// forms sys::DateTime::TryParse reads.
using NullableDateTime = std::optional<sys::DateTime>;

struct TableCell {
    static bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static std::string_view Trim(std::string_view text);

    // Plain digits, the usual cell, are read inline; anything else in full.
    [[gnu::always_inline]] static bool Parse(std::string_view cell, std::int32_t& out) {
        return Digits(cell, out) || ParseIntText(cell, out);
    }
    // A real cell of plain digits is read as that whole number (exactly what
    // the real reading gives at these sizes).
    [[gnu::always_inline]] static bool Parse(std::string_view cell, float& out) {
        std::int32_t whole;
        if (cell.size() <= 7 && Digits(cell, whole)) {
            out = static_cast<float>(whole);
            return true;
        }
        return ParseRealText(cell, out);
    }
    static bool Parse(std::string_view cell, double& out) {
        std::int32_t whole;
        if (Digits(cell, whole)) {
            out = static_cast<double>(whole);
            return true;
        }
        return ParseRealText(cell, out);
    }
    static bool ParseIntText(std::string_view cell, std::int32_t& out);
    static bool ParseRealText(std::string_view cell, float& out);
    static bool ParseRealText(std::string_view cell, double& out);
    static bool Parse(std::string_view cell, std::string& out) {
        out.assign(cell);
        return true;
    }
    static bool Parse(std::string_view cell, NullableDateTime& out);

    // One to nine decimal digits and nothing else.
    [[gnu::always_inline]] static bool Digits(std::string_view cell, std::int32_t& out) {
        const std::size_t n = cell.size();
        if (n - 1 >= 8) return n == 9 && NineDigits(cell.data(), out);
        // The cell's bytes gathered into one word without reading past it
        // (two overlapping loads), then checked and summed all at once.
        const char* p = cell.data();
        std::uint64_t word;
        if (n >= 4) {
            std::uint32_t low, high;
            std::memcpy(&low, p, 4);
            std::memcpy(&high, p + n - 4, 4);
            word = low | (static_cast<std::uint64_t>(high) << (8 * (n - 4)));
        } else {
            word = static_cast<unsigned char>(p[0]) |
                   (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << (8 * (n / 2))) |
                   (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << (8 * (n - 1)));
        }
        if (LeadingDigitCount(word) < n) return false;
        out = static_cast<std::int32_t>(DigitsValue(word - kZeros, static_cast<unsigned>(n)));
        return true;
    }

    // Word-at-a-time digit reading, for readers that know eight bytes from
    // `p` on are there to read (the table loader): how many decimal digits
    // lead the eight bytes (8 when all are digits), and their value when
    // fewer than eight.
    [[gnu::always_inline]] static unsigned LeadingDigits(const char* p, std::uint32_t& value) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        const unsigned n = LeadingDigitCount(word);
        if (n - 1 < 7) value = DigitsValue(word - kZeros, n);
        return n;
    }

    template <class T>
    static bool Parse(std::string_view cell, std::vector<T>& out) {
        return ParseList(cell, out);
    }
    template <class T>
    static bool Parse(std::string_view cell, CellList<T>& out) {
        return ParseList(cell, out);
    }
    template <class List>
    static bool ParseList(std::string_view cell, List& out) {
        out.clear();
        const char* p = cell.data();
        const char* const end = p + cell.size();
        if constexpr (std::is_same_v<List, std::vector<typename List::value_type>>) {
            std::size_t bars = 0;
            for (const char* q = p; q != end; ++q) bars += *q == '|';
            out.reserve(bars + 1);
        }
        for (;;) {
            const char* bar = p;
            while (bar != end && *bar != '|') ++bar;
            auto& piece = out.emplace_back();
            if (!Parse(std::string_view(p, static_cast<std::size_t>(bar - p)), piece)) return false;
            if (bar == end) return true;
            p = bar + 1;
        }
    }


    // Enumerations: a member's name (exact case) or a decimal number, white
    // space around it ignored.
    template <engine::NamedEnum E>
    static bool Parse(std::string_view cell, E& out) {
        const auto value = engine::ParseEnum<E>(Trim(cell));
        if (!value) return false;
        out = *value;
        return true;
    }

    // A real written as plain digits with at most one point ("12", "-0.25",
    // ".5", "3."), `digits` of them in all, `fraction` after the point, whose
    // digits `mantissa` holds. When the mantissa and the power of ten are
    // both exact in the type, their quotient is the correctly rounded value,
    // the one the full reading gives; false when they are not.
    template <class T>
    [[gnu::always_inline]] static bool ExactReal(std::uint64_t mantissa, unsigned fraction, bool negative, T& out) {
        constexpr std::uint64_t kExactMantissa = std::is_same_v<T, float> ? (1ull << 24) : (1ull << 53);
        constexpr unsigned kExactPower = std::is_same_v<T, float> ? 10 : 22;
        if (mantissa > kExactMantissa || fraction > kExactPower) return false;
        T value = static_cast<T>(mantissa);
        if (fraction != 0) value /= PowerOfTen<T>(fraction);
        out = negative ? -value : value;
        return true;
    }

private:
    static constexpr std::uint64_t kZeros = 0x3030303030303030ull;

    // How many of the word's bytes, from the lowest (the first character)
    // on, are decimal digits: 0 to 8.
    [[gnu::always_inline]] static unsigned LeadingDigitCount(std::uint64_t word) {
        const std::uint64_t t = word - kZeros;
        // A byte below "0" wraps to 0xD0 or more, one above "9" reaches 0x80
        // once 0x76 is added; bytes above the first non-digit may be spoiled
        // by its borrow or carry, which does not matter.
        const std::uint64_t nonDigits = (t | (t + 0x7676767676767676ull)) & 0x8080808080808080ull;
        return nonDigits == 0 ? 8u : static_cast<unsigned>(__builtin_ctzll(nonDigits)) / 8;
    }
    // The value of the digits in the lowest `n` bytes (1 to 8) of `t`, one
    // digit value per byte, the first one lowest.
    [[gnu::always_inline]] static std::uint32_t DigitsValue(std::uint64_t t, unsigned n) {
        t <<= 8 * (8 - n);
        t = (t * 10 + (t >> 8)) & 0x00FF00FF00FF00FFull;
        t = (t * 100 + (t >> 16)) & 0x0000FFFF0000FFFFull;
        t = (t * 10000 + (t >> 32)) & 0xFFFFFFFFull;
        return static_cast<std::uint32_t>(t);
    }
    static bool NineDigits(const char* p, std::int32_t& out) {
        std::int32_t value = 0;
        for (int i = 0; i < 9; ++i) {
            const unsigned digit = static_cast<unsigned char>(p[i]) - '0';
            if (digit > 9) return false;
            value = value * 10 + static_cast<std::int32_t>(digit);
        }
        out = value;
        return true;
    }
    template <class T>
    static T PowerOfTen(unsigned n) {
        static constexpr T kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        return kPowers[n];
    }
};
