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
        const char* p = text.data();
        const char* const end = p + text.size();
        const char* header = static_cast<const char*>(std::memchr(p, '\n', text.size()));
        if (header == nullptr) return report;
        p = header + 1;
        std::array<std::string_view, N> cells;
        std::shared_ptr<Row> row;
        for (int line = 2;; ++line) {
            const char* lineFeed = static_cast<const char*>(std::memchr(p, '\n', end - p));
            const char* lineEnd = lineFeed != nullptr ? lineFeed : end;
            if (SplitCells(p, lineEnd, cells)) {
                if (!row) row = std::make_shared<Row>();
                if (TableColumns::Parse(*row, cells.data()) &&
                    row->PostProcess(std::span<const std::string_view>(cells)) &&
                    dictionary.TryAdd(row)) {
                    manager.Set(std::move(row));
                    row.reset();
                    ++report.loadedRows;
                } else {
                    // The half-read row is not kept; start the next one afresh.
                    row.reset();
                    report.skippedLines.push_back(line);
                }
            } else {
                report.skippedLines.push_back(line);
            }
            if (lineFeed == nullptr) break;
            p = lineFeed + 1;
        }
        return report;
    }

    // Cuts [first, last) at tabs into exactly N cells; false for any other count.
    template <std::size_t N>
    static bool SplitCells(const char* first, const char* last, std::array<std::string_view, N>& cells) {
        std::size_t count = 0;
        for (;;) {
            const char* tab = static_cast<const char*>(std::memchr(first, '\t', last - first));
            if (count == N) return false;
            const char* cellEnd = tab != nullptr ? tab : last;
            cells[count++] = std::string_view(first, cellEnd - first);
            if (tab == nullptr) return count == N;
            first = tab + 1;
        }
    }
};
