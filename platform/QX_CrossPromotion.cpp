/*
 * Fetches a list of promoted games, selects one and loads its picture. Init sets the address and
 * the local list's path and starts GetServerData, which passes the answer to CompareZantrelData,
 * which in turn starts LoadImage on a cached file or a web picture. The selected id is set before
 * the picture loads, so GetTexture can still give null when FreeDownLoad already has an id. A step
 * that fails ends the chain.
 */
#include "platform/QX_CrossPromotion.h"

#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "framework/NetFormat.h"
#include "framework/QX_Define.h"
#include "framework/QX_Save.h"
#include "framework/QX_Util.h"
#include "platform/QX_DeviceLocale.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace Skerry {

namespace {

void Warn(const std::string& text) { engine::Log::Warning("cross promotion: " + text); }

bool Succeeded(const engine::HttpRequest& request) {
    const auto& r = request.result();
    if (!r.finished()) return false;
    return r.status == 0 /* a local file */ || (r.status >= 200 && r.status <= 299);
}

std::string FileAddress(const std::string& path) { return (path.starts_with("/") ? "file://" : "file:///") + path; }

} // namespace

bool QX_CrossPromotion::IsSafeId(std::string_view id) {
    // Single dots pass, as in "com.game.one", but "a..b" does not. An empty id is refused here
    // because all_of is true for an empty range.
    if (id.empty() || id.find("..") != std::string_view::npos) return false;
    return std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == '_';
    });
}

bool QX_CrossPromotion::IsWebAddress(std::string_view url, bool httpsOnly) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.starts_with("https://") || (!httpsOnly && lower.starts_with("http://"));
}

void QX_CrossPromotion::Init(eCrossPromotionType promotionType) {
    if (promotionType == eCrossPromotionType::Zantrel) {
        _crossPromotionUrl = QX_Define::ZANTREL_CROSS_PROMOTION_HOST_URL +
                             sys::Format(QX_Define::ZANTREL_CROSS_PROMOTION_AOS_URL,
                                         engine::EscapeURL(QX_DeviceLocale::GetCountry()));
    }
    _dataPath = QX_Util::GetPathForPersistent(engine::EnumName(promotionType) + "CrossPromotion.dat");
    StartCoroutine(GetServerData(promotionType));
}

engine::Routine QX_CrossPromotion::GetServerData(eCrossPromotionType promotionType) {
    // An empty address, as when Init has set none for the type, also ends here.
    if (!IsWebAddress(_crossPromotionUrl, true)) {
        Warn("the notice service is reached over HTTPS only; not fetched from \"" + _crossPromotionUrl + "\"");
        co_return;
    }
    auto request = engine::HttpClient::Instance().Get(_crossPromotionUrl);
    co_await request;
    if (!Succeeded(*request)) co_return;
    if (promotionType == eCrossPromotionType::Zantrel) CompareZantrelData(request->result().body);
}

std::vector<ZantrelPromotionInfo> QX_CrossPromotion::Usable(std::vector<ZantrelPromotionInfo> entries,
                                                            const char* from) const {
    std::erase_if(entries, [from](const ZantrelPromotionInfo& e) {
        const bool usable = IsSafeId(e.id) && IsWebAddress(e.url, false);
        if (!usable) Warn(std::string("skipped an entry of the ") + from + " with id \"" + e.id + "\"");
        return !usable;
    });
    return entries;
}

void QX_CrossPromotion::CompareZantrelData(const std::string& data) {
    ZantrelNotiData noti;
    if (auto read = engine::json::FromJson(data, noti); !read) {
        Warn("the notice answer does not read: " + read.error);
        return;
    }
    // The count sent with the answer decides, not the length of the list: with a count of 0 the
    // entries are ignored.
    if (noti.notilistcnt == 0) return;
    const auto server = Usable(std::move(noti.notilist), "notice answer");
    // Filtering can leave nothing, and front() below needs at least one entry.
    if (server.empty()) return;

    // A missing or damaged local list counts as empty.
    auto local = Usable(QX_Save::LoadBinaryLocalData<std::vector<ZantrelPromotionInfo>>(_dataPath).value_or(
                            std::vector<ZantrelPromotionInfo>{}),
                        "local list");
    for (const auto& cached : local) {
        // Entries match by picture address, not by id, and the order of the local list decides:
        // with A, B cached and B, A from the server, A is selected. The picture file is then
        // looked up under the cached id.
        const bool listed = std::any_of(server.begin(), server.end(),
                                        [&](const ZantrelPromotionInfo& s) { return s.url == cached.url; });
        if (listed) {
            _selectId = cached.id;
            StartCoroutine(LoadImage(false, QX_Util::GetPathForPersistent(cached.id + ".png"), "", {}));
            return;
        }
    }
    const ZantrelPromotionInfo& first = server.front();
    _selectId = first.id;
    // The longer list exists only in memory until LoadImage writes it, so a failed download leaves
    // the list on disk as it was.
    local.push_back(first);
    StartCoroutine(LoadImage(true, first.url + ".png", first.id + ".png", std::move(local)));
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references to that caller's locals would dangle after the first wait.
engine::Routine QX_CrossPromotion::LoadImage(bool isServer, std::string path, std::string saveName,
                                             std::vector<ZantrelPromotionInfo> data) {
    // Dropped before the request, so a failed load leaves no picture of an earlier selection.
    _textureData.reset();
    auto request = engine::HttpClient::Instance().Get(isServer ? path : FileAddress(path));
    co_await request;
    if (!Succeeded(*request)) co_return;
    auto texture = QX_Util::BytesToTexture2d(request->result().body);
    if (!texture) {
        Warn("the picture at " + path + " is not an image");
        co_return;
    }
    _textureData = std::make_shared<const engine::Texture2D>(*texture);
    if (!isServer) co_return;
    try {
        // The texture is already set at this point, so a write that throws costs only the cache
        // and the picture can still be shown.
        QX_Save::SaveBinaryLocalData(_dataPath, data);
        QX_Save::SaveLocalImg(QX_Util::GetPathForPersistent(saveName), *texture);
    } catch (const std::exception& e) {
        Warn(std::string("the cache was not written: ") + e.what());
    }
}

void QX_CrossPromotion::FreeDownLoad() { QX_Util::OpenUrl(STORE_PAGE_URL + engine::EscapeURL(_selectId)); }

} // namespace Skerry
