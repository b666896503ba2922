#pragma once
// The packed asset file the content server publishes at
// "<folder path><key>.android": one table text, or a texture pack of named
// pictures. The byte layout is in docs/content-format.md. Reading is strict:
// a file that is cut short, carries extra bytes, names an asset twice or
// whose asset fails its own checksum is refused with a reason, never
// partly used.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PackedAsset {
    std::string name;   // lower case, 1 to 255 bytes, no "/", "\" or NUL
    std::string bytes;  // the asset itself (a table's text, a picture's file)
};

class PackedAssetFile {
public:
    enum class Kind : std::uint16_t { Table = 1, TexturePack = 2 };

    static constexpr std::string_view Magic = "RCPK";
    static constexpr std::uint16_t FormatVersion = 1;
    // Bounds a reader enforces, so a hostile file cannot make it allocate
    // without end.
    static constexpr std::size_t MaxAssets = 4096;
    static constexpr std::size_t MaxNameLength = 255;

    Kind kind = Kind::Table;
    std::vector<PackedAsset> assets;

    // A table file: one asset named by the table's lower-case key.
    static PackedAssetFile ForTable(std::string_view key, std::string text);

    // The file's bytes. Throws std::invalid_argument for a name the format
    // does not allow, a repeated name or too many assets (the writer's own
    // mistake, not outside input).
    std::string Pack() const;
    // nullopt with `error` set (when given) for anything but a well-formed
    // file of a known kind.
    static std::optional<PackedAssetFile> Unpack(std::string_view bytes, std::string* error = nullptr);

    // The asset of that name (compared as given), or null.
    const PackedAsset* Find(std::string_view name) const;

    static bool IsValidName(std::string_view name);
};
