/*
 * Brings the local tables and texture packs up to the published update list. Init runs
 * CheckUpdateData, which compares the list with the saved checksum map and queues what differs;
 * SaveUpdateFile then waits for the start flag and runs the table chain and the texture chain side
 * by side. Errors travel through _failure: the first one ends the wait, stops both chains and lets
 * Init ask for another try. Checksums are saved file by file, so a retry skips what is already
 * stored. The texture lookups share XLoadList and the checksum map with the run.
 */
#include "data/update/XUpdate.h"

#include "data/TableData.h"
#include "data/update/Popup_UpdateData.h"
#include "data/update/UpdateList.h"
#include "engine/DownloadCache.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Statics.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "framework/QX_ProjectInformation.h"
#include "framework/QX_Save.h"

#include <memory>
#include <set>

namespace {

using update_list::ToLower;

// Limits of what the update downloads: the list is a few kilobytes, a pack
// at most a few megabytes.
constexpr std::size_t kMaxListBytes = 1u << 20;

// The search goes on behind the inserted text, so a replacement that contains from is not replaced
// again. from must not be empty, or the search would match without end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The pieces are views into text, which has to outlive them. A final line feed yields one last
// empty piece: "a\nb\n" gives "a", "b" and "".
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::shared_ptr<engine::AsyncOperation> Await(const std::shared_ptr<engine::Download>& download) { return download; }

XUpdateSettings& CurrentSettings() {
    static XUpdateSettings settings;
    return settings;
}

} // namespace

// ---------------------------------------------------------------- settings

const XUpdateSettings& XUpdateSettings::Current() { return CurrentSettings(); }

void XUpdateSettings::SetCurrent(XUpdateSettings settings) {
    CurrentSettings() = std::move(settings);
    InstallTableSources();
}

void XUpdateSettings::InstallTableSources() {
    // The static makes the registration happen once, although the reset handler calls this method
    // again; that later call just assigns the two hooks anew.
    static const bool registered = [] {
        // After the table store's own reset, so the update's sources win.
        engine::Statics::Register([] {
            CurrentSettings() = XUpdateSettings{};
            InstallTableSources();
        });
        return true;
    }();
    (void)registered;
    TableData::FileAccessMode = [] {
        // The hooks look the object up at each call, so they follow an XUpdate that appears or
        // goes later. Without one the shared settings decide the access mode and the content
        // counts as not complete.
        const XUpdate* update = XUpdate::Instance();
        return update != nullptr ? update->Settings.eFileAccess : Current().eFileAccess;
    };
    TableData::IsContentUpdateComplete = [] {
        const XUpdate* update = XUpdate::Instance();
        return update != nullptr && update->IsComplete;
    };
}

// ---------------------------------------------------------------- object

XUpdate* XUpdate::Instance() {
    if (!_instance) _instance = engine::FindObjectOfType<XUpdate>();
    return _instance.get();
}

void XUpdate::Awake() {
    IsComplete = false;
    // -1 stands for not counted yet; SaveUpdateFile sets the real number, which may be 0.
    totalUpdateDataCount = -1;
    const auto info = QX_ProjectInformation::Load();
    platformAppVersionPath = VersionPath(info.get());
    originPlatformAppVersionPath = platformAppVersionPath;
    XUpdateSettings::InstallTableSources();
}

void XUpdate::OnDestroy() {
    // A second object that goes away must not clear the reference to the cached one.
    if (_instance.get() == this) _instance = nullptr;
}

// Builds the version folder, with the slash at its end that callers rely on. Version 1.2.0 with
// code 7 and IsOBT set gives "android/1.2.0_c7_", then the server type's name and "_obt/". Without
// project information the version is empty, the code 1 and the server type 0.
std::string XUpdate::VersionPath(const QX_ProjectInformation* info) {
    const std::string version = info != nullptr ? info->BundleVersion : std::string();
    const int code = info != nullptr ? info->BundleCode : 1;
    const int server = info != nullptr ? info->ServerType : 0;
    const std::string suffix = info != nullptr && info->IsOBT ? "_obt" : "";
    return sys::Format("{0}/{1}_c{2}_{3}{4}/", std::string("android"), version, code,
                       engine::EnumName(static_cast<eServerType>(server)), suffix);
}

// In mode 3 a CDN address given by the app replaces the built path for the list and the tables.
// Texture packs use TextureBase and so stay on the built path.
std::string XUpdate::ContentBase() const {
    if (Settings.eFileAccess == 3) {
        const std::string& cdn = Skerry::QX_App::Instance()->serverCdnUrl;
        return cdn.empty() ? Settings.buildBundlePath + platformAppVersionPath : cdn;
    }
    return TextureBase();
}

std::string XUpdate::LocalRoot() { return "file://" + TableData::DataPath() + "/0_BuildData/"; }

std::string XUpdate::Lowered(const std::string& address) const {
    // A local build folder lies on a file system that tells cases apart: its
    // own path stays as it is, everything below it is published in lower
    // case (the texture packs' version folder too).
    if (Settings.eFileAccess == 2) {
        const std::string root = LocalRoot();
        if (address.compare(0, root.size(), root) == 0) return root + ToLower(address.substr(root.size()));
    }
    return ToLower(address);
}

std::string XUpdate::TextureBase() const {
    if (Settings.eFileAccess == 2) return LocalRoot() + platformAppVersionPath;
    if (Settings.eFileAccess == 3) return Settings.buildBundlePath + platformAppVersionPath;
    return std::string();
}

void XUpdate::Bound(engine::DownloadRequest& request) const {
    request.readTimeout = downloadReadTimeout;
    request.timeout = downloadTimeout;
}

// Keeps the first reason, since both chains can fail. A non-empty _failure is also the signal that
// ends SaveUpdateFile's wait and makes Init ask, so why must not be empty.
void XUpdate::Fail(std::string why) {
    if (_failure.empty()) _failure = std::move(why);
}

void XUpdate::SaveMap() {
    engine::json::Json map = engine::json::Json::object();
    for (const auto& [key, checksum] : dicUpdateVersion) map[key] = checksum;
    QX_Save::SaveStringLocalData(Skerry::QX_Define::KEY_UPDATE_TEXT, map);
}

// Call it after the file's content is stored. The whole map is written each time, so a run that is
// cut short keeps what it finished.
void XUpdate::Record(const std::string& key, std::uint32_t checksum) {
    dicUpdateVersion[key] = checksum;
    SaveMap();
}

void XUpdate::ResetRun() {
    // The chains are stopped before their lists are cleared. dicUpdateVersion is left alone, so
    // files already recorded are skipped in the next round.
    StopCoroutine(_tableChain);
    StopCoroutine(_textureChain);
    totalUpdateDataCount = -1;
    totalUpdateDataSize = 0.0f;
    checkUpdateTableList.clear();
    checkUpdateTextureList.clear();
    dicUpdateFilePath.clear();
    _queued.clear();
    updateTextureCount = 0;
    isCompleteCheckUpdateTableSave = false;
    isCompleteCheckUpdateTextureSave = false;
}

bool XUpdate::LoadUpdateFile() {
    const std::string text = QX_Save::LoadStringLocalData(Skerry::QX_Define::KEY_UPDATE_TEXT, "_defaultValue");
    if (text.empty()) return false;
    // Parses without exceptions; broken text gives a discarded value, which is no object and so
    // ends in the warning below.
    const auto json = engine::json::Json::parse(text, nullptr, false);
    VersionMap map;
    bool reads = json.is_object();
    if (reads) {
        for (const auto& [key, value] : json.items()) {
            // One bad value rejects the whole map: negative numbers, fractions and anything above
            // 4294967295 do not fit a checksum. The map is built aside and moved in at the end, so
            // a half-read one never replaces dicUpdateVersion.
            if (!value.is_number_unsigned() || value.get<std::uint64_t>() > 0xFFFFFFFFu) {
                reads = false;
                break;
            }
            map[key] = value.get<std::uint32_t>();
        }
    }
    if (!reads) {
        // Every listed file is fetched again, as on a first run.
        engine::Log::Warning("[XUpdate] the saved checksum map does not read; it is ignored");
        return false;
    }
    dicUpdateVersion = std::move(map);
    return true;
}

std::uint32_t XUpdate::CRC(const std::string& file) const {
    const auto it = dicUpdateVersion.find(ToLower(file));
    return it == dicUpdateVersion.end() ? 0u : it->second;
}

// ---------------------------------------------------------------- the run

engine::Routine XUpdate::Init(engine::Ref<Popup_UpdateData> popup, engine::Ref<IXUpdateProgress> xUpdateProgress) {
    popupUpdateData = std::move(popup);
    _xUpdateProgress = std::move(xUpdateProgress);
    while (true) {
        checkUpdateTableList.clear();
        IsComplete = false;
        _failure.clear();
        co_await CheckUpdateData();
        if (_failure.empty()) break;
        engine::Log::Warning("[XUpdate] the update failed: " + _failure);
        Popup_UpdateData* shown = popupUpdateData.get();
        if (shown == nullptr) co_return; // nobody to ask; the table store keeps waiting
        // Reset before the popup opens, so an answer from an earlier round cannot end the wait
        // below.
        _choice = 0;
        engine::Ref<XUpdate> self(this);
        shown->OpenPopup(
            sys::Format("{0} Update Data", _failure),
            [self] {
                if (self) self.get()->OnChoice(1);
            },
            [self] {
                if (self) self.get()->OnChoice(2);
            });
        co_await engine::WaitUntil([this] { return _choice != 0; });
        if (_choice == 2) {
            Skerry::QX_App::Instance()->GameQuit();
            co_return;
        }
        // OnBtnOk does not close the popup, unlike OnBtnCancel, so it is hidden here before the
        // next round.
        if (auto* again = popupUpdateData.get()) again->SetActive(false);
        ResetRun();
    }
    if (!RunsUpdate()) co_await engine::NextFrame();
    IsComplete = true;
}

engine::Routine XUpdate::CheckUpdateData() {
    if (!RunsUpdate()) co_return;
    engine::DownloadRequest request;
    request.url = Lowered(ContentBase() + "update.txt");
    Bound(request);
    request.maxBytes = kMaxListBytes;
    // The list keeps its address while its content changes, so a cached copy is neither used nor
    // kept.
    request.reuse = false;
    request.store = false;
    const auto download = engine::DownloadCache::Fetch(request);
    co_await Await(download);
    if (!download->ok()) {
        Fail(download->error());
        co_return;
    }
    // With Windows line ends a carriage return would stay in the size cell and make ParseDecimal
    // fail.
    const std::string text = ReplaceAll(download->bytes(), "\r\n", "\n");
    totalUpdateDataSize = 0.0f;
    const bool hasMap = LoadUpdateFile();
    std::set<std::string> listed;
    int number = 0;
    for (const std::string_view line : SplitLines(text)) {
        ++number;
        if (line.empty()) continue;
        const auto parsed = update_list::ParseLine(line);
        if (!parsed || parsed->key.empty()) {
            // Nothing of the list is used: a run on part of it would save
            // a map that the next run trusts.
            Fail("line " + std::to_string(number) + " of the update list does not read");
            co_return;
        }
        const std::string key = ToLower(parsed->key);
        const bool isTable = update_list::IsTablePath(parsed->path);
        if (isTable && !update_list::IsKnownTableKey(key)) {
            engine::Log::Warning("[XUpdate] the update list names no table of the store: " + key + " (skipped)");
            continue;
        }
        // The first line of a key counts, also when it names the version
        // already stored (a later line must not bring the file back).
        if (!listed.insert(key).second) {
            engine::Log::Warning("[XUpdate] the update list names " + key + " twice; the first line counts");
            continue;
        }
        // Skips a file whose saved checksum equals the listed one; a table also needs its text
        // still in the preferences. Saved 1234 against listed 1235 is queued again. Without a
        // readable map this test is left out.
        if (hasMap) {
            const auto saved = dicUpdateVersion.find(key);
            if (saved != dicUpdateVersion.end() && saved->second == parsed->checksum &&
                (!isTable || !QX_PlayerPrefs::GetString(key).empty()))
                continue;
        }
        (isTable ? checkUpdateTableList : checkUpdateTextureList).push_back(key);
        _queued[key] = QueuedFile{parsed->path, parsed->checksum, parsed->size};
        dicUpdateFilePath[key] = parsed->path;
        totalUpdateDataSize += static_cast<float>(parsed->size);
    }
    co_await SaveUpdateFile();
}

engine::Routine XUpdate::SaveUpdateFile() {
    // The old map; each new checksum joins it once its file is stored.
    SaveMap();
    isCompleteCheckUpdateTableSave = false;
    isCompleteCheckUpdateTextureSave = false;
    totalUpdateDataCount = static_cast<int>(checkUpdateTableList.size() + checkUpdateTextureList.size());
    // Announced before the wait for the start flag, so the receiver knows the size while it still
    // asks for the start.
    if (auto* progress = _xUpdateProgress.get()) progress->SetUpdateBarMaxCount(totalUpdateDataCount, totalUpdateDataSize);
    while (!Skerry::QX_App::Instance()->isStartUpdateData) co_await engine::NextFrame();
    if (checkUpdateTableList.empty()) isCompleteCheckUpdateTableSave = true;
    else _tableChain = StartCoroutine(DownloadTableData());
    if (checkUpdateTextureList.empty()) {
        isCompleteCheckUpdateTextureSave = true;
    } else {
        // Set before the chain starts, because DownloadTexture counts it down to find the last
        // file.
        updateTextureCount = static_cast<int>(checkUpdateTextureList.size());
        _textureChain = StartCoroutine(CheckUpdateTexture());
    }
    while (!(isCompleteCheckUpdateTableSave && isCompleteCheckUpdateTextureSave) && _failure.empty())
        co_await engine::WaitForSeconds(0.01f);
    // The chain that did not fail may be in the middle of a download; left running, it would go on
    // storing files while Init asks or retries.
    if (!_failure.empty()) {
        StopCoroutine(_tableChain);
        StopCoroutine(_textureChain);
    }
}

engine::Routine XUpdate::DownloadTableData() {
    const std::string base = ContentBase();
    const std::vector<std::string> keys = checkUpdateTableList;
    std::size_t stored = 0;
    for (const std::string& key : keys) {
        const QueuedFile file = _queued.at(key);
        engine::DownloadRequest request;
        request.url = Lowered(base + file.path + key + std::string(update_list::FileSuffix));
        request.expectedChecksum = file.checksum;
        // ParseLine rejects negative sizes, so the cast cannot wrap.
        request.expectedSize = static_cast<std::uint64_t>(file.size);
        request.store = false; // the text lives in the preferences
        Bound(request);
        const auto download = engine::DownloadCache::Fetch(request);
        co_await Await(download);
        if (!download->ok()) {
            Fail("table " + key + ": " + download->error());
            co_return;
        }
        std::string why;
        const auto pack = PackedAssetFile::Unpack(download->bytes(), &why);
        const PackedAsset* asset = pack && pack->kind == PackedAssetFile::Kind::Table ? pack->Find(key) : nullptr;
        if (asset == nullptr) {
            Fail("table " + key + ": " + (pack ? "the file holds no table named " + key : why));
            co_return;
        }
        // Text first, checksum second: the other way round, a stop in between could leave an old
        // text under the new checksum, and the next run would skip the table.
        QX_PlayerPrefs::SetString(key, asset->bytes);
        Record(key, file.checksum);
        if (++stored == keys.size()) isCompleteCheckUpdateTableSave = true;
        if (auto* progress = _xUpdateProgress.get()) progress->AddUpdateCount();
    }
    checkUpdateTableList.clear();
}

engine::Routine XUpdate::CheckUpdateTexture() {
    const std::string base = TextureBase();
    if (base.empty()) co_return;
    const std::vector<std::string> keys = checkUpdateTextureList;
    for (const std::string& key : keys) {
        // DownloadTexture returns no result; _failure tells whether the previous texture or the
        // table chain went wrong.
        if (!_failure.empty()) co_return;
        const QueuedFile file = _queued.at(key);
        std::string address = base + ToLower(file.path) + key + std::string(update_list::FileSuffix);
        // Mode 2 also needs the version folder in lower case; mode 3 keeps the base as it is
        // written.
        if (Settings.eFileAccess == 2) address = Lowered(address);
        co_await DownloadTexture(std::move(address), key, file.checksum);
    }
    co_await engine::NextFrame();
}

engine::Routine XUpdate::DownloadTexture(std::string szPath, std::string key, std::uint32_t crc) {
    const std::string lower = ToLower(key);
    // XLoadList::Insert throws without an entry, so the key is entered before the download.
    XLoadList::InsertKey(lower);
    engine::DownloadRequest request;
    request.url = szPath;
    request.expectedChecksum = crc;
    if (const auto queued = _queued.find(lower); queued != _queued.end())
        request.expectedSize = static_cast<std::uint64_t>(queued->second.size);
    Bound(request);
    const auto download = engine::DownloadCache::Fetch(request);
    XLoadList::dicData()[lower].www = download;
    co_await Await(download);
    if (!download->ok()) {
        Fail("texture " + lower + ": " + download->error());
        co_return;
    }
    std::string why;
    auto pack = PackedAssetFile::Unpack(download->bytes(), &why);
    // Decodes the picture as a test and drops the result; a failure leaves its reason in why,
    // which the next condition looks at.
    if (pack && pack->kind == PackedAssetFile::Kind::TexturePack) XLoadList::ReadPicture(*pack, lower, &why);
    else if (pack) why = "the file is no texture pack";
    if (!pack || !why.empty()) {
        // Since the checksum fits, a stored copy would otherwise come back unchanged on a retry.
        engine::DownloadCache::Forget(szPath); // a pack that fits its line but does not read
        Fail("texture " + lower + ": " + why);
        co_return;
    }
    XLoadList::Insert(lower, std::make_shared<const PackedAssetFile>(std::move(*pack)));
    Record(lower, crc);
    if (--updateTextureCount == 0) isCompleteCheckUpdateTextureSave = true;
    if (auto* progress = _xUpdateProgress.get()) progress->AddUpdateCount();
}

// ---------------------------------------------------------------- texture lookups

engine::Routine XUpdate::GetTexture(std::string url, std::string _key, Callback _callBack) {
    const std::string lower = ToLower(_key);
    if (XLoadList::IsLoadComplete(lower)) {
        bundleGet(url, _key, _callBack);
        co_return;
    }
    engine::DownloadRequest request;
    request.url = url;
    // A key in the checksum map ties the pack to the recorded version; a key outside it is fetched
    // without an expected checksum.
    if (const auto known = dicUpdateVersion.find(lower); known != dicUpdateVersion.end())
        request.expectedChecksum = known->second;
    Bound(request);
    XLoadList::InsertKey(lower);
    const auto download = engine::DownloadCache::Fetch(request);
    XLoadList::dicData()[lower].www = download;
    while (!download->isDone()) co_await engine::WaitForSeconds(0.01f);
    std::shared_ptr<const PackedAssetFile> pack;
    std::string why = download->error();
    if (download->ok()) {
        if (auto unpacked = PackedAssetFile::Unpack(download->bytes(), &why))
            pack = std::make_shared<const PackedAssetFile>(std::move(*unpacked));
    }
    if (!pack) {
        // The caller still hears back, without a picture; a later lookup
        // fetches again.
        engine::Log::Warning("[XUpdate] texture " + lower + " did not arrive: " + why);
        // Another lookup or the update may have completed the entry during the wait; such an entry
        // stays.
        if (const auto entry = XLoadList::dicData().find(lower);
            entry != XLoadList::dicData().end() && !entry->second.isComplete)
            XLoadList::dicData().erase(entry);
        realData_t none;
        none.name = _key;
        if (_callBack) _callBack(std::move(none));
        co_return;
    }
    XLoadList::Insert(lower, std::move(pack));
    bundleGet(url, _key, _callBack);
}

engine::Routine XUpdate::GetTexture2(std::string url, std::string _key, Callback _callBack) {
    co_await GetTexture(std::move(url), std::move(_key), std::move(_callBack));
}

void XUpdate::bundleGet(const std::string&, const std::string& _key, const Callback& _callBack) {
    listData_t& entry = XLoadList::dicData().at(ToLower(_key));
    // Counts the caller as a holder, also when there is no callback; XLoadList::Remove takes the
    // count back.
    ++entry.refCount;
    realData_t data;
    data.name = _key;
    data.asset = entry.refAsset;
    data.assetBundle = entry.assetBundle;
    if (_callBack) _callBack(std::move(data));
}

void XUpdate::GetLoadTexture(const std::string& url, const std::string& _key, Callback _callBack) {
    GetLoadTexture2(url, _key, std::move(_callBack));
}

void XUpdate::GetLoadTexture2(const std::string& url, const std::string& _key, Callback _callBack) {
    // url is lowered here and _key is not: "Hero" gives "1_texturedata/hero.android", while _key
    // names the entry and the picture.
    const std::string file = "1_texturedata/" + ToLower(url) + std::string(update_list::FileSuffix);
    switch (Settings.eFileAccess) {
    case 3:
        StartCoroutine(GetTexture2(Settings.buildBundlePath + platformAppVersionPath + file, _key, std::move(_callBack)));
        break;
    case 2:
        StartCoroutine(GetTexture2(Lowered(LocalRoot() + platformAppVersionPath + file), _key, std::move(_callBack)));
        break;
    case 1: {
        realData_t data;
        // Loaded from the engine's resources: the callback runs before this method returns, with
        // no entry in XLoadList and no holder count.
        data.asset = engine::Resources::Load<engine::Texture2D>(url);
        if (_callBack) _callBack(std::move(data));
        break;
    }
    case 0: break; // nothing is handed over
    default:
        // In the remaining modes url is taken as the full address short of its suffix, with its
        // case kept.
        StartCoroutine(GetTexture2(url + std::string(update_list::FileSuffix), _key, std::move(_callBack)));
        break;
    }
}
