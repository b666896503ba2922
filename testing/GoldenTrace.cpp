#include "testing/GoldenTrace.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing {

namespace {

std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const auto comma = line.find(',', start);
        cells.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return cells;
        start = comma + 1;
    }
}

std::string JoinCells(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) line += ',';
        line += cells[i];
    }
    return line;
}

bool UpdateRequested() {
    const char* update = std::getenv("RC_UPDATE_TRACES");
    return update != nullptr && std::string_view(update) == "1";
}

} // namespace

GoldenTrace::GoldenTrace(const std::filesystem::path& fixture, std::vector<std::string> columns,
                         const std::filesystem::path& sourceRoot)
    : fixture_(fixture.is_absolute() ? fixture : sourceRoot / fixture), columns_(std::move(columns)) {
    if (columns_.empty()) throw std::invalid_argument("a golden trace needs columns");
    for (const auto& c : columns_)
        if (c.empty() || c.find_first_of(",\"\r\n") != std::string::npos)
            throw std::invalid_argument("bad golden trace column name '" + c + "'");
}

GoldenTrace& GoldenTrace::Row() {
    rows_.emplace_back(columns_.size());
    return *this;
}

std::size_t GoldenTrace::ColumnIndex(std::string_view column) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i] == column) return i;
    throw std::invalid_argument("the golden trace has no column '" + std::string(column) + "'");
}

GoldenTrace& GoldenTrace::Set(std::string_view column, std::string_view text) {
    if (rows_.empty()) throw std::invalid_argument("golden trace cell set before the first Row()");
    if (text.find_first_of(",\"\r\n") != std::string_view::npos)
        throw std::invalid_argument("golden trace cell '" + std::string(text) + "' is not plain text");
    rows_.back()[ColumnIndex(column)] = std::string(text);
    return *this;
}

GoldenTrace& GoldenTrace::Set(std::string_view column, long long value) {
    return Set(column, std::string_view(std::to_string(value)));
}

GoldenTrace& GoldenTrace::Set(std::string_view column, double value, int decimals) {
    return Set(column, std::string_view(Fixed(value, decimals)));
}

std::string GoldenTrace::Fixed(double value, int decimals) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // "-0.000": a value that rounds to zero is written without a sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

const std::string& GoldenTrace::Cell(int row, std::string_view column) const {
    return rows_.at(static_cast<std::size_t>(row)).at(ColumnIndex(column));
}

std::optional<int> GoldenTrace::FindRow(std::string_view column, std::string_view text, int from) const {
    const auto c = ColumnIndex(column);
    for (std::size_t r = static_cast<std::size_t>(std::max(from, 0)); r < rows_.size(); ++r)
        if (rows_[r][c] == text) return static_cast<int>(r);
    return std::nullopt;
}

std::string GoldenTrace::Write() const {
    std::error_code error;
    std::filesystem::create_directories(fixture_.parent_path(), error);
    std::ofstream out(fixture_, std::ios::binary | std::ios::trunc);
    out << JoinCells(columns_) << '\n';
    for (const auto& row : rows_) out << JoinCells(row) << '\n';
    out.close();
    if (!out) return "cannot write the golden trace " + fixture_.string();
    std::fprintf(stderr, "[golden trace] wrote %s (%zu rows)\n", fixture_.string().c_str(), rows_.size());
    return "";
}

std::string GoldenTrace::Finish() const {
    if (UpdateRequested()) return Write();

    std::ifstream in(fixture_, std::ios::binary);
    if (!in) return "no golden trace at " + fixture_.string() + " (run the test with RC_UPDATE_TRACES=1 to write it)";
    std::vector<std::vector<std::string>> expected;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        expected.push_back(SplitCells(line));
    }
    const std::string where = fixture_.filename().string() + ": ";
    if (expected.empty()) return where + "the fixture is empty";
    if (expected.front() != columns_)
        return where + "columns differ: expected '" + JoinCells(expected.front()) + "', the test has '" +
               JoinCells(columns_) + "'";

    const std::size_t fixtureRows = expected.size() - 1;
    const std::size_t common = std::min(fixtureRows, rows_.size());
    for (std::size_t r = 0; r < common; ++r) {
        const auto& want = expected[r + 1];
        const auto& got = rows_[r];
        if (want.size() != columns_.size()) {
            std::ostringstream message;
            message << where << "row " << r + 1 << " of the fixture has " << want.size() << " cells, not "
                    << columns_.size() << ": " << JoinCells(want);
            return message.str();
        }
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            const std::string& wanted = want[c];
            if (wanted == got[c]) continue;
            std::ostringstream message;
            message << where << "first difference at " << columns_.front() << ' ' << got.front() << " (row "
                    << r + 1 << "), column '" << columns_[c] << "': expected '" << wanted << "', got '" << got[c]
                    << "'\n  expected row: " << JoinCells(want) << "\n  actual row:   " << JoinCells(got);
            return message.str();
        }
    }
    if (fixtureRows != rows_.size()) {
        std::ostringstream message;
        message << where << "the fixture has " << fixtureRows << " rows, the run " << rows_.size() << " (the first "
                << common << " agree)";
        if (rows_.size() > common) message << "; first extra row: " << JoinCells(rows_[common]);
        else message << "; first missing row: " << JoinCells(expected[common + 1]);
        return message.str();
    }
    return "";
}

} // namespace testing
