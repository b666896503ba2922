/*
 * Reads, writes and classifies the lines of the update list. ParseLine takes apart what Format
 * writes for one line. Table keys are kept in lower case, so callers pass a key through ToLower
 * before IsKnownTableKey, which compares exactly.
 */
#include "data/update/UpdateList.h"

#include <algorithm>
#include <charconv>

#include "data/tables/TableList.h"

namespace update_list {
namespace {

// The whole text has to be the number: "12a" stops short of the end and fails, and 4294967296 is
// out of range for a 32-bit checksum.
template <class T>
bool ParseDecimal(std::string_view text, T& out) {
    if (text.empty() || text.front() == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

// Changes A to Z alone, so the bytes of other UTF-8 letters stay as they are and the locale plays
// no part.
std::string ToLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return out;
}

bool IsTablePath(std::string_view path) { return ToLower(path).find("/new_table/") != std::string::npos; }

const std::vector<std::string>& KnownTableKeys() {
// Turns each table name of RC_TABLE_LIST into a lower-case string, so a table added there is known
// here too.
#define RC_UPDATE_TABLE_KEY(Name, Loaded) ToLower(#Name),
    static const std::vector<std::string> keys{RC_TABLE_LIST(RC_UPDATE_TABLE_KEY)};
#undef RC_UPDATE_TABLE_KEY
    return keys;
}

bool IsKnownTableKey(std::string_view key) {
    const auto& keys = KnownTableKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string Format(const std::vector<UpdateListLine>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line.key + '\t' + line.path + '\t' + std::to_string(line.checksum) + '\t' +
               std::to_string(line.size) + '\n';
    }
    return out;
}

std::optional<UpdateListLine> ParseLine(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        auto tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    // Cells past the fourth are ignored. An empty key passes here; XUpdate::CheckUpdateData turns
    // it down.
    if (cells.size() < 4) return std::nullopt;
    UpdateListLine out;
    out.key = std::string(cells[0]);
    out.path = std::string(cells[1]);
    // from_chars takes a minus sign for the signed size, hence the separate test.
    if (!ParseDecimal(cells[2], out.checksum) || !ParseDecimal(cells[3], out.size) || out.size < 0)
        return std::nullopt;
    return out;
}

} // namespace update_list
