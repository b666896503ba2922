// Random and damaged table texts, as a content update may bring them: every
// table's loader reads each line or skips it with a warning, never crashes,
// never reads past the text and never keeps more rows than lines.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/TsvTableData.h"
#include "testing/InputMutator.h"
#include "tests/data/TableFixture.h"

namespace {

namespace fs = std::filesystem;

std::string SampleTable(std::string_view name) {
    const char* root = std::getenv("RC_SOURCE_DIR");
    const fs::path file = fs::path(root != nullptr ? root : RC_SOURCE_DIR_DEFAULT) / "content" / "new_table" /
                          (std::string(name) + ".txt");
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TableRandomInput : public data_test::TableTest {};

TEST_F(TableRandomInput, EveryTableReadsOrSkipsEachDamagedLine) {
    std::size_t loaded = 0, skipped = 0;
    for (const auto& table : TsvTableData::Tables()) {
        SCOPED_TRACE(std::string(table.name));
        const std::string sample = SampleTable(table.name);
        ASSERT_FALSE(sample.empty());
        // Another table's text as a seed too: cells of the wrong kinds and counts.
        const std::string other = SampleTable(TsvTableData::Tables()[(&table - TsvTableData::Tables().data() + 1) %
                                                                     TsvTableData::Tables().size()].name);
        testing::ForEachMutatedInput({sample, other}, 20, [&](std::string_view text, std::size_t number) {
            warnings.clear();
            table.clearManager();
            TsvTableData store;
            const TableLoadReport report = store.ParseTableText(table.name, table.name, text);
            std::size_t lines = 0;
            for (char c : text) lines += c == '\n';
            EXPECT_LE(static_cast<std::size_t>(report.loadedRows) + report.skippedLines.size(), lines + 1)
                << "input " << number;
            EXPECT_EQ(warnings.size(), report.skippedLines.size()) << "input " << number;
            loaded += static_cast<std::size_t>(report.loadedRows);
            skipped += report.skippedLines.size();
        }, "\t\n|");
    }
    EXPECT_GT(loaded, 300u);
    EXPECT_GT(skipped, 300u);
}

} // namespace
