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
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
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
    template <class Row, class Manager>
    static TableLoadReport Load(std::string_view text, TableRows<Row>& dictionary, Manager& manager) {
        constexpr std::size_t N = Row::ColumnCount();
        TableLoadReport report;
        const char* const begin = text.data();
        const char* const end = begin + text.size();
        const char* header = static_cast<const char*>(std::memchr(begin, '\n', text.size()));
        if (header == nullptr) return report;

        // Room for every line at once, so neither index grows while loading.
        const std::size_t lines = LineFeeds(header + 1, end) + 1;
        dictionary.Reserve(static_cast<std::size_t>(dictionary.Count()) + lines);
        manager.Reserve(static_cast<std::size_t>(manager.Count()) + lines);

        std::array<std::string_view, N> cells;
        std::size_t count = 0; // cells of the current line so far (may pass N)
        const char* cellStart = header + 1;
        int line = 2;
        std::shared_ptr<Row> row;
        auto endCell = [&](const char* at) {
            if (count < N) cells[count] = std::string_view(cellStart, static_cast<std::size_t>(at - cellStart));
            ++count;
            cellStart = at + 1;
        };
        auto endLine = [&](const char* at) {
            endCell(at);
            if (count == N) {
                if (!row) row = std::make_shared<Row>();
                if (TableColumns::Parse(*row, cells.data()) &&
                    row->PostProcess(std::span<const std::string_view>(cells)) && dictionary.TryAdd(row)) {
                    manager.Set(std::move(row));
                    ++report.loadedRows;
                } else {
                    report.skippedLines.push_back(line);
                }
                // A half-read row is not kept; the next one starts afresh.
                row.reset();
            } else {
                report.skippedLines.push_back(line);
            }
            count = 0;
            ++line;
        };
        // One pass over the text: every tab ends a cell, every line feed a line.
        ScanSeparators(header + 1, end, [&](const char* at) {
            if (*at == '\t')
                endCell(at);
            else
                endLine(at);
        });
        endLine(end); // the last line, empty when the text ends with a line feed
        return report;
    }

    static std::size_t LineFeeds(const char* p, const char* end) {
        std::size_t count = 0;
        while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) != nullptr) {
            ++count;
            ++p;
        }
        return count;
    }

    // Calls `found` with the position of every tab and line feed in [p, end), in order.
    template <class Found>
    static void ScanSeparators(const char* p, const char* end, Found&& found) {
#if defined(__SSE2__)
        const __m128i tab = _mm_set1_epi8('\t');
        const __m128i lineFeed = _mm_set1_epi8('\n');
        for (; end - p >= 16; p += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            unsigned mask = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, tab), _mm_cmpeq_epi8(block, lineFeed))));
            while (mask != 0) {
                found(p + __builtin_ctz(mask));
                mask &= mask - 1;
            }
        }
#endif
        for (; p != end; ++p)
            if (*p == '\t' || *p == '\n') found(p);
    }
};
