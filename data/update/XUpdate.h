#pragma once
// The content update of the title scene: in file-access modes 2 (a local
// build folder, "file://") and 3 (the content server) it fetches the update
// list "update.txt" of the build's version folder, compares each line with
// the checksum map saved by the last run ("KEY_UPDATE_TEXT"), stores each
// changed table in the encrypted preferences under its lower-case name and
// keeps each changed texture pack in XLoadList, reporting each file to the
// progress receiver; then the table store may load. In modes 0 and 1 it only
// marks itself complete, one step after Init starts.
//
// Every file passes the size and checksum of its list line (through the
// engine's download cache) before it is used, and its checksum enters the
// saved map only once it is stored, so a failed or refused file is fetched
// again on the next run. Table keys are taken only when they name one of the
// store's tables. A run that fails (the list or a file does not arrive or
// does not fit, a list line does not read) ends with the title's update
// popup offering to try again or to quit; the table store waits meanwhile.
#include "data/update/IXUpdateProgress.h"
#include "data/update/PackedAssetFile.h"
#include "data/update/XLoadList.h"
#include "data/update/XUpdateSettings.h"
#include "engine/Component.h"
#include "engine/DownloadCache.h"
#include "engine/EnumText.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class Popup_UpdateData;
class QX_ProjectInformation;

class XUpdate : public engine::Component {
public:
    enum class eServerType { Develop = 0, QA = 1, Live = 2 };
    using Callback = std::function<void(realData_t)>;
    // Lower-case key to checksum, in the order keys were added.
    using VersionMap = nlohmann::ordered_map<std::string, std::uint32_t>;

    // The cached one, else the first XUpdate of the loaded scenes (null when
    // there is none); never made here.
    static XUpdate* Instance();

    bool IsComplete = false;
    XUpdateSettings Settings = XUpdateSettings::Current();
    int cachingData = 999;
    float cachingPercent = 0.0f;
    std::vector<std::string> cacheFolder;
    int maskVal = 0;
    VersionMap dicUpdateVersion;
    std::map<std::string, std::string> dicUpdateFilePath;
    float totalUpdateDataSize = 0.0f;
    std::vector<std::string> checkUpdateTableList;
    bool isCompleteCheckUpdateTableSave = false;
    std::vector<std::string> checkUpdateTextureList;
    int updateTextureCount = 0;
    bool isCompleteCheckUpdateTextureSave = false;
    int totalUpdateDataCount = -1;
    // The title's message popup (the title itself lives above this layer).
    engine::Ref<Popup_UpdateData> popupUpdateData;
    engine::Ref<IXUpdateProgress> _xUpdateProgress;
    std::string platformAppVersionPath;
    std::string originPlatformAppVersionPath;
    // Bounds of each file's download: the longest silence once connected and
    // the whole exchange. A file that does not arrive within them fails the run.
    std::chrono::milliseconds downloadReadTimeout{std::chrono::seconds(20)};
    std::chrono::milliseconds downloadTimeout{std::chrono::seconds(120)};

    void Awake() override;
    void OnDestroy() override;

    // The version folder "android/<version>_c<code>_<server kind><_obt>/" of
    // the project information (null: version "", code 1, Develop).
    static std::string VersionPath(const QX_ProjectInformation* info);

    // The whole run; the caller starts it and does not wait for it.
    engine::Routine Init(engine::Ref<Popup_UpdateData> popup, engine::Ref<IXUpdateProgress> xUpdateProgress);
    engine::Routine CheckUpdateData();
    engine::Routine SaveUpdateFile();
    engine::Routine DownloadTableData();
    engine::Routine CheckUpdateTexture();
    engine::Routine DownloadTexture(std::string szPath, std::string key, std::uint32_t crc);
    engine::Routine GetTexture(std::string url, std::string _key, Callback _callBack);
    engine::Routine GetTexture2(std::string url, std::string _key, Callback _callBack);

    // Replaces dicUpdateVersion by the saved map; false (unchanged) when none
    // is saved or the saved text does not read.
    bool LoadUpdateFile();
    // The checksum of the lower-cased name, 0 when unknown.
    std::uint32_t CRC(const std::string& file) const;
    // Hands the XLoadList entry of the key (it must exist) to the callback
    // and counts one more holder.
    void bundleGet(const std::string& url, const std::string& _key, const Callback& _callBack);
    void GetLoadTexture(const std::string& url, const std::string& _key, Callback _callBack);
    // The texture of a pack by the file-access mode (mode 1: a built-in
    // picture; mode 0: nothing, the callback is not called).
    void GetLoadTexture2(const std::string& url, const std::string& _key, Callback _callBack);

    // Why the last run failed ("" when it did not).
    const std::string& failure() const { return _failure; }

private:
    struct QueuedFile {
        std::string path;
        std::uint32_t checksum = 0;
        std::int32_t size = 0;
    };
    bool RunsUpdate() const { return Settings.eFileAccess == 2 || Settings.eFileAccess == 3; }
    // The base of the list and tables, and of texture packs.
    std::string ContentBase() const;
    std::string TextureBase() const;
    // Mode 2's folder, "file://<data path>/0_BuildData/".
    static std::string LocalRoot();
    // The address in lower case (below the local folder only, in mode 2).
    std::string Lowered(const std::string& address) const;
    void Bound(engine::DownloadRequest& request) const;
    void Fail(std::string why);
    // The checksum enters the saved map once its file is stored.
    void Record(const std::string& key, std::uint32_t checksum);
    void SaveMap();
    void ResetRun();
    void OnChoice(int choice) { _choice = choice; }

    std::map<std::string, QueuedFile> _queued;
    std::string _failure;
    int _choice = 0; // 1 try again, 2 quit
    int _tablesStored = 0;
    engine::RoutineHandle _tableChain;
    engine::RoutineHandle _textureChain;

    inline static engine::Ref<XUpdate> _instance;
};

RC_ENUM_TEXT(XUpdate::eServerType, {XUpdate::eServerType::Develop, "Develop"}, {XUpdate::eServerType::QA, "QA"},
             {XUpdate::eServerType::Live, "Live"});
