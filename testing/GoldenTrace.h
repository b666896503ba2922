#pragma once
// A golden trace: a test records one row per frame under named columns and
// compares the whole run with a CSV fixture kept beside the tests
// ("tests/<folder>/traces/<name>.csv"). A mismatch names the first differing
// frame (the first column's value) and column, with both cells. Run the test
// with RC_UPDATE_TRACES=1 to write the fixture from the run instead (then
// read the diff before committing it).
//
//     testing::GoldenTrace trace("tests/fishing/traces/catch.csv", {"frame", "status", "hp"});
//     trace.Row().Set("frame", n).Set("status", name).Set("hp", hp, 1);
//     EXPECT_EQ(trace.Finish(), "");
//
// Cells are plain text: numbers are written with a fixed number of decimals
// (-0 written as 0), so that a fixture does not depend on float printing.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing {

class GoldenTrace {
public:
    // `fixture` relative to the source root (RC_SOURCE_DIR, else the build's
    // default), or absolute.
    GoldenTrace(const std::filesystem::path& fixture, std::vector<std::string> columns)
        : GoldenTrace(fixture, std::move(columns), DefaultSourceRoot()) {}
    GoldenTrace(const std::filesystem::path& fixture, std::vector<std::string> columns,
                const std::filesystem::path& sourceRoot);

    // Starts a new row; every cell is empty until set.
    GoldenTrace& Row();
    // Sets a cell of the current row (std::invalid_argument for a column the
    // trace lacks, no row begun, or a text with a comma, quote or line break).
    GoldenTrace& Set(std::string_view column, std::string_view text);
    GoldenTrace& Set(std::string_view column, const char* text) { return Set(column, std::string_view(text)); }
    GoldenTrace& Set(std::string_view column, long long value);
    GoldenTrace& Set(std::string_view column, int value) { return Set(column, static_cast<long long>(value)); }
    GoldenTrace& Set(std::string_view column, bool value) { return Set(column, std::string_view(value ? "1" : "0")); }
    GoldenTrace& Set(std::string_view column, double value, int decimals);

    // The run against the fixture: "" when they agree (or when the fixture
    // was rewritten under RC_UPDATE_TRACES=1), else what differs first.
    std::string Finish() const;

    // The recorded cells, for a test's own checks of key frames.
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const std::string& Cell(int row, std::string_view column) const;
    // The first row at or after `from` whose cell equals `text`, if any.
    std::optional<int> FindRow(std::string_view column, std::string_view text, int from = 0) const;

    // A number with `decimals` decimals, -0 written as 0.
    static std::string Fixed(double value, int decimals);

    const std::filesystem::path& fixture() const { return fixture_; }

private:
    static std::filesystem::path DefaultSourceRoot() {
        if (const char* root = std::getenv("RC_SOURCE_DIR")) return root;
#ifdef RC_SOURCE_DIR_DEFAULT
        return RC_SOURCE_DIR_DEFAULT;
#else
        return std::filesystem::current_path();
#endif
    }
    std::size_t ColumnIndex(std::string_view column) const;
    std::string Write() const;

    std::filesystem::path fixture_;
    std::vector<std::string> columns_;
    std::vector<std::vector<std::string>> rows_;
};

} // namespace testing
