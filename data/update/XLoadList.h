#pragma once
// The texture packs the content update (or a texture lookup) has
// downloaded, by lower-case key, kept for the process unless removed.
#include "data/update/PackedAssetFile.h"
#include "engine/DownloadCache.h"
#include "engine/Texture2D.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

struct listData_t {
    std::string szKey;
    std::shared_ptr<engine::Download> www;                // the running download
    std::shared_ptr<const PackedAssetFile> assetBundle;   // the downloaded pack
    std::shared_ptr<const engine::Texture2D> refAsset;    // its picture named by the key
    int refCount = 0;
    bool isComplete = false;
};

// What a texture lookup hands to its callback.
struct realData_t {
    std::string name;
    std::shared_ptr<const engine::Texture2D> asset;
    std::shared_ptr<const PackedAssetFile> assetBundle;
    std::unordered_map<std::string, std::any> hashValue;

    void Put(const std::string& szKey, std::any value) { hashValue[szKey] = std::move(value); }
    // The entry, or an empty value.
    std::any Get(const std::string& szKey) const {
        const auto it = hashValue.find(szKey);
        return it == hashValue.end() ? std::any() : it->second;
    }
};

class XLoadList {
public:
    // Every key is lower-cased before use.
    static std::map<std::string, listData_t>& dicData();

    static void InsertKey(const std::string& szKey);
    // Unless complete: keeps the pack and its picture named by the key in
    // the existing entry (std::out_of_range without one), marks it complete
    // and drops its download. A pack whose picture is missing or does not
    // decode keeps no picture (`refAsset` null); the content update checks
    // packs with ReadPicture before it inserts them.
    static void Insert(const std::string& szKey, std::shared_ptr<const PackedAssetFile> pack);
    static bool IsLoadComplete(const std::string& szKey);
    static bool IsLoading(const std::string& szKey);
    // Lowers the holder count; at 0 or less the entry and its pack go.
    static void Remove(const std::string& szKey);

    // The picture of `pack` named by the lower-cased key, or null with
    // `error` set.
    static std::shared_ptr<const engine::Texture2D> ReadPicture(const PackedAssetFile& pack, const std::string& key,
                                                                std::string* error = nullptr);
};
