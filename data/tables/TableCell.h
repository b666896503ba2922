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
        if (cell.empty() || cell.size() > 9) return false;
        std::int32_t value = 0;
        for (char c : cell) {
            const unsigned digit = static_cast<unsigned char>(c) - '0';
            if (digit > 9) return false;
            value = value * 10 + static_cast<std::int32_t>(digit);
        }
        out = value;
        return true;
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
        out.reserve(static_cast<std::size_t>(std::count(cell.begin(), cell.end(), '|')) + 1);
        for (;;) {
            const auto bar = cell.find('|');
            auto& piece = out.emplace_back();
            if (!Parse(cell.substr(0, bar), piece)) return false;
            if (bar == std::string_view::npos) return true;
            cell.remove_prefix(bar + 1);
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

};
