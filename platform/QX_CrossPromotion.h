#pragma once
// Cross promotion: the publisher's notice service names its other games; one
// is picked, its picture loaded from the local cache or from the web (and
// cached), and its store page offered. Only the developer test screen starts
// it (Init); in normal play nothing is loaded and the lobby shows no panel.
//
// The notice service is reached over HTTPS only. The entries' ids come from
// that service and name cache files, so only safe ids are taken (letters,
// digits, ".", "-", "_", and no ".."); an entry with another id, or with a
// picture address that is not http(s), is skipped. Ids are URL-encoded
// wherever they go into an address.
#include "engine/Json.h"
#include "engine/Routine.h"
#include "engine/Texture2D.h"
#include "framework/QX_Enum.h"
#include "framework/QX_Singleton_SceneBehaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Skerry {

struct ZantrelPromotionInfo {
    std::string id;  // the promoted game's application id in the store
    std::string url; // its picture's address without the file extension
};
RC_JSON_FIELDS(ZantrelPromotionInfo, id, url);

struct ZantrelNotiData {
    int notilistcnt = 0;
    std::vector<ZantrelPromotionInfo> notilist;
};
RC_JSON_FIELDS(ZantrelNotiData, notilistcnt, notilist);

class QX_CrossPromotion : public QX_Singleton_SceneBehaviour<QX_CrossPromotion> {
public:
    using eCrossPromotionType = QX_Enum::eCrossPromotionType;

    // The Android store page of an application: the escaped id follows.
    inline static std::string STORE_PAGE_URL = "https://play.google.com/store/apps/details?id=";

    std::string _crossPromotionUrl;
    std::string _dataPath;
    std::string _selectId;
    std::shared_ptr<const engine::Texture2D> _textureData;

    // For Zantrel: the notice address (QX_Define's host address followed by
    // its Android query, the network country filling the placeholder); the
    // local list's path; then the fetch.
    void Init(eCrossPromotionType promotionType);
    std::shared_ptr<const engine::Texture2D> GetTexture() const { return _textureData; }
    // Opens the store page of the selected game in the browser.
    void FreeDownLoad();

    engine::Routine LoadImage(bool isServer, std::string path, std::string saveName,
                              std::vector<ZantrelPromotionInfo> data);
    engine::Routine GetServerData(eCrossPromotionType promotionType);
    // Picks the entry to show: the first cached entry the server still lists,
    // else the first server entry (fetched, then cached).
    void CompareZantrelData(const std::string& data);

    static bool IsSafeId(std::string_view id);

private:
    static bool IsWebAddress(std::string_view url, bool httpsOnly);
    std::vector<ZantrelPromotionInfo> Usable(std::vector<ZantrelPromotionInfo> entries, const char* from) const;
};

} // namespace Skerry
