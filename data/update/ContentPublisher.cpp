/*
 * Turns a folder of table texts and an optional folder of pictures into packed files and the list
 * that describes them. Each accepted file gets a lower-case key, is packed in memory, written out
 * and recorded in a list line. The list is written last, after the files it names. An error throws
 * midway and leaves the files already written in place.
 */
#include "data/update/ContentPublisher.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "data/update/PackedAssetFile.h"
#include "engine/Crypto.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps the bytes as they are; text mode would translate line ends on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<fs::path> FilesInNameOrder(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw std::runtime_error("not a folder: " + folder.string());
    std::vector<fs::path> files;
    // Directory iteration has no defined order, hence the sort below. Subfolders are not entered.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

UpdateListLine WritePacked(const fs::path& versionFolder, std::string_view folderPath, const std::string& key,
                           const PackedAssetFile& file) {
    std::string bytes = file.Pack();
    // The list line holds the size as a signed 32-bit number, so 2147483647 bytes is the most it
    // can carry.
    if (bytes.size() > 0x7FFFFFFF) throw std::runtime_error("packed file too large: " + key);
    WriteFile(versionFolder / (std::string(folderPath) + key + std::string(update_list::FileSuffix)), bytes);
    // Checksum and size are taken from the packed bytes, not from the source file.
    return {key, std::string(folderPath), engine::crypto::Crc32(bytes), static_cast<std::int32_t>(bytes.size())};
}

} // namespace

PublishResult ContentPublisher::Publish(const fs::path& tablesFolder, const fs::path& texturesFolder,
                                        const fs::path& versionFolder) {
    PublishResult result;
    for (const auto& path : FilesInNameOrder(tablesFolder)) {
        std::string key = update_list::ToLower(path.stem().string());
        // The extension is compared as written, unlike the name: "Stage.TXT" is left out.
        if (path.extension() != ".txt" || !update_list::IsKnownTableKey(key)) {
            result.warnings.push_back(path.filename().string() + ": not one of the tables, left out");
            continue;
        }
        result.lines.push_back(
            WritePacked(versionFolder, update_list::TablePath, key, PackedAssetFile::ForTable(key, ReadFile(path))));
    }
    if (!texturesFolder.empty()) {
        for (const auto& path : FilesInNameOrder(texturesFolder)) {
            std::string key = update_list::ToLower(path.stem().string());
            if (!PackedAssetFile::IsValidName(key)) {
                result.warnings.push_back(path.filename().string() + ": name cannot be a key, left out");
                continue;
            }
            PackedAssetFile pack;
            pack.kind = PackedAssetFile::Kind::TexturePack;
            pack.assets.push_back({key, ReadFile(path)});
            result.lines.push_back(WritePacked(versionFolder, update_list::TexturePath, key, pack));
        }
    }
    WriteFile(versionFolder / "update.txt", update_list::Format(result.lines));
    return result;
}
