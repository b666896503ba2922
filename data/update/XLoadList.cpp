/*
 * Keeps one process-wide map of texture packs under lower-cased keys. An entry starts with
 * InsertKey, when it counts as loading, and is completed by Insert, which adds the pack and its
 * picture; Remove gives a holder's count back and may drop the entry. The engine's static reset
 * empties the map.
 */
#include "data/update/XLoadList.h"

#include "data/update/UpdateList.h"
#include "engine/Statics.h"
#include "framework/PngCodec.h"

#include <stdexcept>

std::map<std::string, listData_t>& XLoadList::dicData() {
    static std::map<std::string, listData_t> data;
    static const bool registered = [] {
        engine::Statics::Register([] { dicData().clear(); });
        return true;
    }();
    (void)registered;
    return data;
}

void XLoadList::InsertKey(const std::string& szKey) {
    const std::string key = update_list::ToLower(szKey);
    auto& data = dicData();
    // An existing entry is left as it is, so its pack and holder count survive a repeated insert.
    if (data.find(key) == data.end()) data[key].szKey = key;
}

void XLoadList::Insert(const std::string& szKey, std::shared_ptr<const PackedAssetFile> pack) {
    const std::string key = update_list::ToLower(szKey);
    if (IsLoadComplete(key)) return;
    auto it = dicData().find(key);
    if (it == dicData().end()) throw std::out_of_range("XLoadList: no entry for " + key);
    listData_t& entry = it->second;
    // The picture is read before the pack is moved into the entry, since pack is null after the
    // move.
    entry.refAsset = pack ? ReadPicture(*pack, key) : nullptr;
    entry.assetBundle = std::move(pack);
    entry.isComplete = true;
    entry.www.reset();
}

bool XLoadList::IsLoadComplete(const std::string& szKey) {
    const auto it = dicData().find(update_list::ToLower(szKey));
    return it != dicData().end() && it->second.isComplete;
}

bool XLoadList::IsLoading(const std::string& szKey) {
    const auto it = dicData().find(update_list::ToLower(szKey));
    return it != dicData().end() && !it->second.isComplete;
}

void XLoadList::Remove(const std::string& szKey) {
    const auto it = dicData().find(update_list::ToLower(szKey));
    if (it == dicData().end()) return;
    // A count of 1 drops to 0 and the entry goes; one that was never handed out drops from 0 to -1
    // and goes too. Holders keep their own shared pointers.
    if (--it->second.refCount <= 0) {
        it->second.assetBundle.reset();
        dicData().erase(it);
    }
}

// Writes error on failure alone, so a caller may take an empty text for success, as
// XUpdate::DownloadTexture does.
std::shared_ptr<const engine::Texture2D> XLoadList::ReadPicture(const PackedAssetFile& pack, const std::string& key,
                                                                std::string* error) {
    const std::string name = update_list::ToLower(key);
    const PackedAsset* asset = pack.Find(name);
    if (asset == nullptr) {
        if (error) *error = "the pack holds no picture named " + name;
        return nullptr;
    }
    std::string why;
    auto picture = PngCodec::Decode(asset->bytes, &why);
    if (!picture) {
        if (error) *error = "the picture " + name + " does not read: " + why;
        return nullptr;
    }
    return std::make_shared<const engine::Texture2D>(std::move(*picture));
}
