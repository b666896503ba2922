#pragma once
// Files of the content tests: the bundled sample tables, whole-file reads
// and writes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace content_test {

inline std::filesystem::path SampleTables() {
    const char* root = std::getenv("RC_SOURCE_DIR");
    return std::filesystem::path(root != nullptr ? root : RC_SOURCE_DIR_DEFAULT) / "content" / "new_table";
}

inline std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace content_test
