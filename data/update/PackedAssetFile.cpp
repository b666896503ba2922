/*
 * Writes and reads a container of named byte strings. Pack and Unpack mirror each other: magic,
 * version, kind and asset count, then for each asset the name length, name, size, checksum and
 * data. A change of order or width in one must be made in the other. Both enforce the name rules,
 * the asset limit and unique names; Unpack also compares checksums and refuses leftover bytes.
 */
#include "data/update/PackedAssetFile.h"

#include <set>
#include <stdexcept>

#include "engine/Crypto.h"

namespace {

// Shifting fixes the byte order whatever the machine: 0x0102 is written as 02 01.
void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A bounds-checked little-endian cursor over the file's bytes.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
    bool U16(std::uint16_t& v) {
        // Checked before anything moves, so a failed read leaves both the position and v
        // unchanged.
        if (Left() < 2) return false;
        v = static_cast<std::uint16_t>(Byte(0) | (Byte(1) << 8));
        m_pos += 2;
        return true;
    }
    bool U32(std::uint32_t& v) {
        if (Left() < 4) return false;
        v = 0;
        // Goes from the last byte down: 78 56 34 12 in the file becomes 0x12345678.
        for (int i = 3; i >= 0; --i) v = (v << 8) | Byte(static_cast<std::size_t>(i));
        m_pos += 4;
        return true;
    }
    bool Bytes(std::size_t n, std::string_view& out) {
        // Comparing n with what is left avoids adding it to the position, which could overflow for
        // a huge n.
        if (Left() < n) return false;
        // A view into the caller's bytes, not a copy; it is valid only while they live.
        out = m_bytes.substr(m_pos, n);
        m_pos += n;
        return true;
    }
    // Cannot wrap below zero, because each read checks the length before it advances m_pos.
    std::size_t Left() const { return m_bytes.size() - m_pos; }

private:
    // Goes through unsigned char because plain char may be signed: 0xFF would widen to 0xFFFFFFFF
    // and spoil the other bytes.
    std::uint32_t Byte(std::size_t at) const { return static_cast<unsigned char>(m_bytes[m_pos + at]); }
    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

std::nullopt_t Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

} // namespace

bool PackedAssetFile::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > MaxNameLength) return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == '\0') return false;
        // Refuses only ASCII capitals; bytes above 127, such as UTF-8 letters, pass.
        if (c >= 'A' && c <= 'Z') return false;
    }
    return true;
}

PackedAssetFile PackedAssetFile::ForTable(std::string_view key, std::string text) {
    PackedAssetFile file;
    file.kind = Kind::Table;
    file.assets.push_back({std::string(key), std::move(text)});
    return file;
}

std::string PackedAssetFile::Pack() const {
    if (assets.size() > MaxAssets) throw std::invalid_argument("packed asset file: too many assets");
    // Views suffice here, since the assets keep their names unchanged while Pack runs.
    std::set<std::string_view> names;
    std::string out(Magic);
    PutU16(out, FormatVersion);
    PutU16(out, static_cast<std::uint16_t>(kind));
    PutU32(out, static_cast<std::uint32_t>(assets.size()));
    for (const auto& asset : assets) {
        if (!IsValidName(asset.name)) throw std::invalid_argument("packed asset file: bad name \"" + asset.name + "\"");
        if (!names.insert(asset.name).second)
            throw std::invalid_argument("packed asset file: name \"" + asset.name + "\" twice");
        if (asset.bytes.size() > 0xFFFFFFFFu) throw std::invalid_argument("packed asset file: asset too large");
        // The length fits 16 bits because IsValidName has already capped it at 255.
        PutU16(out, static_cast<std::uint16_t>(asset.name.size()));
        out += asset.name;
        PutU32(out, static_cast<std::uint32_t>(asset.bytes.size()));
        PutU32(out, engine::crypto::Crc32(asset.bytes));
        out += asset.bytes;
    }
    return out;
}

std::optional<PackedAssetFile> PackedAssetFile::Unpack(std::string_view bytes, std::string* error) {
    Reader in(bytes);
    std::string_view magic;
    if (!in.Bytes(Magic.size(), magic) || magic != Magic) return Fail(error, "not a packed asset file");
    std::uint16_t version = 0, kind = 0;
    std::uint32_t count = 0;
    if (!in.U16(version) || !in.U16(kind) || !in.U32(count)) return Fail(error, "header cut short");
    if (version != FormatVersion) return Fail(error, "format version " + std::to_string(version) + " not supported");
    if (kind != static_cast<std::uint16_t>(Kind::Table) && kind != static_cast<std::uint16_t>(Kind::TexturePack))
        return Fail(error, "unknown kind " + std::to_string(kind));
    if (count > MaxAssets) return Fail(error, "too many assets (" + std::to_string(count) + ")");
    // A texture pack may have no assets: its 12 header bytes (4 + 2 + 2 + 4) are then a complete
    // file.
    if (kind == static_cast<std::uint16_t>(Kind::Table) && count != 1)
        return Fail(error, "a table file holds exactly one asset");

    PackedAssetFile file;
    file.kind = static_cast<Kind>(kind);
    std::set<std::string, std::less<>> names;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint16_t nameLength = 0;
        std::string_view name, data;
        std::uint32_t size = 0, crc = 0;
        // The chain reads the fields in file order and stops at the first short one. A claimed
        // size beyond the remaining bytes fails here, before any data is copied.
        if (!in.U16(nameLength) || !in.Bytes(nameLength, name) || !in.U32(size) || !in.U32(crc) ||
            !in.Bytes(size, data))
            return Fail(error, "asset " + std::to_string(i) + " cut short");
        if (!IsValidName(name)) return Fail(error, "asset " + std::to_string(i) + " has a bad name");
        if (!names.emplace(name).second) return Fail(error, "asset \"" + std::string(name) + "\" twice");
        if (engine::crypto::Crc32(data) != crc)
            return Fail(error, "asset \"" + std::string(name) + "\" fails its checksum");
        file.assets.push_back({std::string(name), std::string(data)});
    }
    if (in.Left() != 0) return Fail(error, "extra bytes after the last asset");
    return file;
}

// The pointer refers into assets, so adding or removing assets can invalidate it.
const PackedAsset* PackedAssetFile::Find(std::string_view name) const {
    for (const auto& asset : assets)
        if (asset.name == name) return &asset;
    return nullptr;
}
