#pragma once
// The loader's work on the text of one table, once the text has arrived:
// the first line is the header and is skipped whatever it holds; every
// further line (cut at line feeds alone) is one row whose cells are cut at
// tabs alone. A line whose cell count is not the table's column count, a
// cell that does not parse as its column's type, a row whose derived fields
// cannot be made, and a row whose `Index` is already loaded are skipped, the
// line number noted (the header being line 1); a duplicate keeps the first
// row. Every other row is stored in the store's dictionary and then in the
// row type's `Manager`, in file order.
//
// A line is read in one pass, column by column: whole-number, real and
// whole-number list columns are read straight from the text, a word at a
// time, when their cell is plain digits (with a sign and a point for reals,
// cut by bars for lists) followed by the separator the column expects; any
// other cell is cut at its separator and read by TableCell, so both give
// what TableCell gives for the cell. The word reads look up to 16 bytes past
// a line's end: lines that end that close to the end of the text (always the
// last line, which has no line feed of its own) are read from a padded copy.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "data/tables/TableColumns.h"
#include "data/tables/TableRows.h"

struct TableLoadReport {
    int loadedRows = 0;
    std::vector<int> skippedLines; // 1-based line numbers, in file order
};

struct TableLoader {
    // Bytes that may be read past the line feed ending a line.
    static constexpr std::size_t kReadAhead = 16;

    template <class Row, class Manager>
    static TableLoadReport Load(std::string_view text, TableRows<Row>& dictionary, Manager& manager) {
        TableLoadReport report;
        const char* const begin = text.data();
        const char* const end = begin + text.size();
        const char* header = static_cast<const char*>(std::memchr(begin, '\n', text.size()));
        if (header == nullptr) return report;
        const char* const body = header + 1;

        // Room for every line at once, so neither index grows while loading.
        const std::size_t lines = LineFeeds(body, end) + 1;
        dictionary.Reserve(static_cast<std::size_t>(dictionary.Count()) + lines);
        manager.Reserve(static_cast<std::size_t>(manager.Count()) + lines);

        Rows<Row, Manager> rows{dictionary, manager, report};
        // Lines whose line feed lies at least kReadAhead bytes before the
        // end are read in place; every later one from the copy.
        const char* tail = body;
        if (static_cast<std::size_t>(end - body) > kReadAhead) {
            for (const char* p = end - kReadAhead; p != body; --p)
                if (p[-1] == '\n') {
                    tail = p;
                    break;
                }
        }
        const char* p = body;
        while (p != tail) p = rows.ReadLine(p);

        // The copy: a line feed before (the separator the first cell follows),
        // one closing the last line, and the read-ahead room.
        std::string copy;
        copy.reserve(static_cast<std::size_t>(end - tail) + 2 + kReadAhead);
        copy += '\n';
        copy.append(tail, end);
        copy += '\n';
        const char* const copyEnd = copy.data() + copy.size();
        copy.append(kReadAhead, '\0');
        for (const char* q = copy.data() + 1; q != copyEnd;) q = rows.ReadLine(q);
        return report;
    }

    static std::size_t LineFeeds(const char* p, const char* end) {
        std::size_t count = 0;
#if defined(__SSE2__)
        // Per-byte counters (a match is -1, subtracted), summed before any
        // can pass 255.
        const __m128i lineFeed = _mm_set1_epi8('\n');
        while (end - p >= 16) {
            __m128i counters = _mm_setzero_si128();
            for (int blocks = 0; blocks < 255 && end - p >= 16; ++blocks, p += 16) {
                const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(block, lineFeed));
            }
            const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
            count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                     static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
        }
#endif
        for (; p != end; ++p) count += *p == '\n';
        return count;
    }

private:
    template <class Row, class Manager>
    struct Rows {
        static constexpr std::size_t N = Row::ColumnCount();
        TableRows<Row>& dictionary;
        Manager& manager;
        TableLoadReport& report;
        int line = 2;
        std::shared_ptr<Row> row{};
        std::array<std::string_view, N> cells{};

        // Reads the line starting at `p`, which ends with a line feed that
        // has kReadAhead readable bytes after it; returns the next line's start.
        const char* ReadLine(const char* p) {
            if (!row) row = std::make_shared<Row>();
            const char* at = p - 1; // the separator before the cell being read
            if (ReadCells(at, std::make_index_sequence<N>{}) &&
                row->PostProcess(std::span<const std::string_view>(cells)) && dictionary.TryAdd(row)) {
                manager.Set(std::move(row));
                ++report.loadedRows;
            } else {
                report.skippedLines.push_back(line);
                // A half-read row is not kept; the next one starts afresh.
                row.reset();
                while (*at != '\n') at = FindSeparator(at + 1);
            }
            ++line;
            return at + 1;
        }

        template <std::size_t... I>
        bool ReadCells(const char*& at, std::index_sequence<I...>) {
            constexpr auto columns = Row::Columns();
            return (ReadCell<I == N - 1>(at, cells[I], (*row).*std::get<I>(columns)) && ...);
        }
    };

    // Reads the cell after the separator `at` into `out` and moves `at` to
    // the separator that ends it. False when the cell does not parse or its
    // separator is not the one the column expects (a line feed after the
    // last column, a tab after every other), that is when the line has
    // another cell count than the table.
    template <bool Last, class T>
    [[gnu::always_inline]] static bool ReadCell(const char*& at, std::string_view& cell, T& out) {
        constexpr char expected = Last ? '\n' : '\t';
        const char* const start = at + 1;
        if constexpr (std::is_same_v<T, std::int32_t>) {
            std::uint32_t value;
            const unsigned n = TableCell::LeadingDigits(start, value);
            if (n - 1 < 7 && start[n] == expected) {
                out = static_cast<std::int32_t>(value);
                cell = std::string_view(start, n);
                at = start + n;
                return true;
            }
        } else if constexpr (std::is_same_v<T, float>) {
            if (const char* stop = PlainReal(start, expected, out)) {
                cell = std::string_view(start, static_cast<std::size_t>(stop - start));
                at = stop;
                return true;
            }
        } else if constexpr (std::is_same_v<T, CellList<std::int32_t>>) {
            // Plain digits cut by bars.
            out.clear();
            for (const char* p = start;;) {
                std::uint32_t value;
                const unsigned n = TableCell::LeadingDigits(p, value);
                if (n - 1 >= 7 || (p[n] != '|' && p[n] != expected)) break;
                out.push_back(static_cast<std::int32_t>(value));
                p += n;
                if (*p == expected) {
                    cell = std::string_view(start, static_cast<std::size_t>(p - start));
                    at = p;
                    return true;
                }
                ++p;
            }
        }
        const char* const stop = FindSeparator(start);
        cell = std::string_view(start, static_cast<std::size_t>(stop - start));
        at = stop;
        return *stop == expected && TableCell::Parse(cell, out);
    }

    // A real cell of the form [-]digits[.digits] (seven digits at most on
    // each side, at least one in all) ended by `expected`, read as
    // TableCell::ExactReal reads it; the separator's position, or null to
    // leave the cell to the full reading.
    template <class T>
    [[gnu::always_inline]] static const char* PlainReal(const char* p, char expected, T& out) {
        const bool negative = *p == '-';
        p += negative;
        std::uint32_t whole = 0, fraction = 0;
        const unsigned wholeDigits = TableCell::LeadingDigits(p, whole);
        if (wholeDigits >= 8) return nullptr;
        p += wholeDigits;
        unsigned fractionDigits = 0;
        if (*p == '.') {
            ++p;
            fractionDigits = TableCell::LeadingDigits(p, fraction);
            if (fractionDigits >= 8) return nullptr;
            p += fractionDigits;
        }
        if (*p != expected || wholeDigits + fractionDigits == 0) return nullptr;
        static constexpr std::uint32_t kScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
        const std::uint64_t mantissa = static_cast<std::uint64_t>(whole) * kScale[fractionDigits] + fraction;
        return TableCell::ExactReal(mantissa, fractionDigits, negative, out) ? p : nullptr;
    }

    // The first tab or line feed from `p` on; one lies at most kReadAhead
    // bytes before the end of what may be read.
    static const char* FindSeparator(const char* p) {
#if defined(__SSE2__)
        const __m128i tab = _mm_set1_epi8('\t');
        const __m128i lineFeed = _mm_set1_epi8('\n');
        for (;; p += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const unsigned mask = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, tab), _mm_cmpeq_epi8(block, lineFeed))));
            if (mask != 0) return p + __builtin_ctz(mask);
        }
#else
        while (*p != '\t' && *p != '\n') ++p;
        return p;
#endif
    }
};
