#pragma once
// The update list "update.txt" of a content version folder and the names it
// may carry. One line per published file: key, folder path, CRC-32 of the
// packed file, its size in bytes, separated by one tab; the file lies at
// content base + folder path + key + ".android".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct UpdateListLine {
    std::string key;
    std::string path;  // relative to the content base, ends in "/"
    std::uint32_t checksum = 0;
    std::int32_t size = 0;
};

namespace update_list {

// The folder path under which tables are published; a line whose path holds
// "/new_table/" is a table, any other a texture pack.
inline constexpr std::string_view TablePath = "1_tabledata/new_table/";
inline constexpr std::string_view TexturePath = "1_texturedata/";
inline constexpr std::string_view FileSuffix = ".android";

std::string ToLower(std::string_view text);
bool IsTablePath(std::string_view path);

// The lower-case names of the 86 tables the store loads, in list order.
const std::vector<std::string>& KnownTableKeys();
bool IsKnownTableKey(std::string_view key);

// Lines joined by "\n" with a final line feed.
std::string Format(const std::vector<UpdateListLine>& lines);
// One line (without its line end): nullopt when it has fewer than four
// cells, or a checksum or size that is not a plain decimal number in range.
std::optional<UpdateListLine> ParseLine(std::string_view line);

} // namespace update_list
