// rc_publish_content: packs a folder of tables (and optionally a folder of
// pictures) into a content version folder with its "update.txt".
//
//   rc_publish_content <tables folder> <version folder> [--textures <folder>]
#include <cstdio>
#include <exception>
#include <string>

#include "data/update/ContentPublisher.h"

int main(int argc, char** argv) {
    std::string tables, version, textures;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--textures" && i + 1 < argc) {
            textures = argv[++i];
        } else if (tables.empty()) {
            tables = arg;
        } else if (version.empty()) {
            version = arg;
        } else {
            tables.clear();
            break;
        }
    }
    if (tables.empty() || version.empty()) {
        std::fprintf(stderr, "usage: %s <tables folder> <version folder> [--textures <folder>]\n", argv[0]);
        return 2;
    }
    try {
        PublishResult result = ContentPublisher::Publish(tables, textures, version);
        for (const auto& warning : result.warnings) std::fprintf(stderr, "warning: %s\n", warning.c_str());
        std::printf("published %zu files to %s\n", result.lines.size(), version.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
