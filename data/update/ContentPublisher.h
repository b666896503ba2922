#pragma once
// Publishes content into a version folder the content update reads: each
// table of a folder of tables packed as "<table path><key>.android", each
// picture of an optional texture folder packed as
// "<texture path><key>.android", and the "update.txt" that lists them with
// the checksum and size of each packed file. Used by the publishing tool
// and by tests that serve a published folder.
#include <filesystem>
#include <string>
#include <vector>

#include "data/update/UpdateList.h"

struct PublishResult {
    std::vector<UpdateListLine> lines;    // in the order written to update.txt
    std::vector<std::string> warnings;    // files left out, with the reason
};

class ContentPublisher {
public:
    // Tables are the "<Table>.txt" files of `tablesFolder` whose lower-case
    // name is one of the store's tables (any other file is left out with a
    // warning); textures are every regular file of `texturesFolder` (empty:
    // none), keyed by the lower-case file name without its extension.
    // Files are taken in name order. Throws std::runtime_error when a folder
    // cannot be read or a file cannot be written.
    static PublishResult Publish(const std::filesystem::path& tablesFolder,
                                 const std::filesystem::path& texturesFolder,
                                 const std::filesystem::path& versionFolder);
};
