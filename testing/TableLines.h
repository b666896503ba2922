#pragma once
// Table rows written as test fixtures: one line per row with the named cells
// and "0" in every other column, loaded in place of the table's rows.
// Header-only: the tests that use it link the data library.
#include "data/TsvTableData.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace testing {

// One line of a table, the named cells set and every other cell "0".
template <class Row>
std::string TableLine(const std::map<std::string, std::string>& cells) {
    std::string line;
    std::size_t used = 0, k = 0;
    for (const auto name : Row::ColumnNames()) {
        if (k++) line += '\t';
        const auto it = cells.find(std::string(name));
        if (it != cells.end()) ++used;
        line += it == cells.end() ? "0" : it->second;
    }
    EXPECT_EQ(used, cells.size()) << "a cell names no column";
    return line;
}

// Replaces the table's rows with the lines given; every line must load.
inline void ReplaceTableRows(const char* table, const std::vector<std::string>& lines) {
    std::string text = "header";
    for (const auto& line : lines) text += "\n" + line;
    const auto* info = TsvTableData::FindTable(table);
    ASSERT_NE(info, nullptr) << table;
    info->clearManager();
    TsvTableData store;
    const auto report = store.ParseTableText(table, table, text);
    ASSERT_EQ(report.loadedRows, static_cast<int>(lines.size())) << table;
}

} // namespace testing
