/*
 * Finds or makes the one table store, fills it once, and answers row lookups by columns other than
 * the index. CoLoad waits for what the load depends on, hands the mode's base path to the
 * inherited Load, and ends when IsComplete holds. LoadData turns one path into text by the current
 * access mode and passes it to the callback. Both take their sources from replaceable static
 * functions, which get defaults during static initialization. The lookups read whatever rows are
 * present, so they belong after a finished load.
 */
#include "data/TableData.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Statics.h"
#include "framework/QX_PlayerPrefs.h"

namespace {

// The search goes on from the cut, so a match formed across the joined ends is not removed. `what`
// must not be empty, or the same place would be found forever.
std::string ReplaceAll(std::string text, std::string_view what) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
    return text;
}

// Changes ASCII letters only, so the resulting key does not depend on the locale.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A local file addressed as "file://<path>"; an unreadable file reads as no text.
std::string ReadLocalFile(const std::string& url) {
    constexpr std::string_view scheme = "file://";
    const std::string file = url.compare(0, scheme.size(), scheme) == 0 ? url.substr(scheme.size()) : url;
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SetDefaultSources() {
    // Until the content update's settings say otherwise, the tables are the
    // ones built into the application.
    TableData::FileAccessMode = [] { return 1; };
    // With these two defaults neither wait in CoLoad holds up the load.
    TableData::IsContentUpdateComplete = [] { return true; };
    TableData::IsScreenManagerAvailable = [] { return true; };
    TableData::DataPath = [] { return engine::Resources::contentFolder().string(); };
    TableData::StoredTableText = [](const std::string& key) { return QX_PlayerPrefs::GetString(key); };
}

} // namespace

engine::Ref<TableData> TableData::instance;
std::function<int()> TableData::FileAccessMode;
std::function<bool()> TableData::IsContentUpdateComplete;
std::function<bool()> TableData::IsScreenManagerAvailable;
std::function<std::string()> TableData::DataPath;
std::function<std::string(const std::string&)> TableData::StoredTableText;

namespace {
// Must stay below the definitions of the source functions: within a file, statics are initialized
// in order, and setting the defaults earlier would use functions not yet constructed. The
// registered callback puts the same defaults back, dropping sources installed since.
const bool kSourcesSet = [] {
    SetDefaultSources();
    engine::Statics::Register([] {
        SetDefaultSources();
    });
    return true;
}();
} // namespace

TableData::TableData() { (void)kSourcesSet; }

TableData& TableData::Instance() {
    if (TableData* cached = instance.get()) return *cached;
    TableData* found = engine::FindObjectOfType<TableData>();
    if (found == nullptr) {
        engine::GameObject* object = engine::GameObject::Create("TableData");
        found = object->AddComponent<TableData>();
        engine::DontDestroyOnLoad(object);
    }
    instance = found;
    return *found;
}

std::string TableData::BasePathForMode(int mode) {
    // Mode 0 gives a full file address and mode 1 a resource folder. Other modes get no prefix, so
    // a stored table's key is made from the path without a folder in front.
    if (mode == 0) return "file://" + DataPath() + "/1_TableData/new_table/";
    if (mode == 1) return "new_table/";
    return std::string();
}

engine::RoutineHandle TableData::LoadAsync() { return StartCoroutine(CoLoad()); }

engine::Routine TableData::CoLoad() {
    if (_isLoaded) co_return;
    if (_isLoading) {
        // A second start while the first is reading waits for it instead of
        // reading every table twice.
        while (!_isLoaded) co_await engine::WaitForSeconds(0.01f);
        co_return;
    }
    // Set before the first wait, so that a second CoLoad started meanwhile takes the waiting
    // branch above.
    _isLoading = true;
    while (!IsScreenManagerAvailable()) co_await engine::WaitForSeconds(0.01f);
    const int mode = FileAccessMode();
    if (mode == 2 || mode == 3) {
        while (!IsContentUpdateComplete()) co_await engine::WaitForSeconds(0.001f);
    }
    // The mode is asked for again because the setting may have changed during the wait for the
    // content update.
    Load(BasePathForMode(FileAccessMode()));
    while (!IsComplete()) co_await engine::WaitForSeconds(0.01f);
    // Set only after every table is counted, since this flag releases the waiting callers and
    // answers IsLoaded.
    _isLoaded = true;
}

engine::Routine TableData::LoadData(std::string path, TextCallback callback) {
    // Resource paths and stored keys carry no extension; the local-file branch below uses the full
    // path instead.
    const std::string shortPath = ReplaceAll(path, ".txt");
    const int mode = FileAccessMode();
    if (mode == 1) {
        auto request = engine::Resources::LoadAsync<engine::TextAsset>(shortPath);
        while (!request->isDone()) co_await engine::WaitForSeconds(0.1f);
        if (request->asset() == nullptr) {
            // The table stays empty and still counts; the build lacks it.
            engine::Log::Warning("[TableData] no table resource: " + shortPath);
            co_return;
        }
        if (callback) callback(request->asset()->text());
    } else if (mode == 2 || mode == 3) {
        // Stored keys are lower case: "Stage.txt" is looked up as "stage". An absent table still
        // reaches the callback, as empty text.
        const std::string text = StoredTableText(Lower(shortPath));
        if (callback) callback(text);
    } else {
        // A local file by its "file://" address; a table the content update
        // stored in the preferences is left as it is.
        const std::string text = ReadLocalFile(path);
        if (callback) callback(text);
    }
}

float TableData::GetFishScale(float fishLength, bool isFighting) const {
    // The first row long enough decides, so row order matters. With lengths 50 and 100 in that
    // order, a fish of 60 takes the second row, and one of 120 finds none and keeps scale 1.
    const auto row = FishScale.FirstWhere([&](const tb_FishScale& r) { return fishLength <= static_cast<float>(r.Length); });
    if (!row) return 1.0f;
    return isFighting ? row->FightingScale : row->ResultScale;
}

int TableData::GetFishWaterParticleIndex(float fishLength) const {
    const auto row = FishScale.FirstWhere([&](const tb_FishScale& r) { return fishLength <= static_cast<float>(r.Length); });
    // Picks its row by the same test as GetFishScale; a fish longer than all rows gets 0.
    return row ? row->WaterParticleIndex : 0;
}

std::vector<std::shared_ptr<tb_Help>> TableData::GetHelpList() const { return Help.Objects(); }

std::vector<std::shared_ptr<tb_MissionStageStory>> TableData::GetMissionStageStory(int missionIndex,
                                                                                   int startType) const {
    // Both columns must match; without a match the list is empty, not an error.
    return MissionStageStory.AllWhere([&](const tb_MissionStageStory& r) {
        return r.StageMissionIndex == missionIndex && r.StartType == startType;
    });
}

std::vector<std::shared_ptr<tb_MissionSuddenStory>> TableData::GetMissionSuddenStory(int missionIndex,
                                                                                     int startType) const {
    return MissionSuddenStory.AllWhere([&](const tb_MissionSuddenStory& r) {
        return r.StageMissionIndex == missionIndex && r.StartType == startType;
    });
}

std::shared_ptr<tb_PredationInfo> TableData::GetPredationInfo(int stageIndex, int radarType) const {
    auto row = PredationInfo.FirstWhere(
        [&](const tb_PredationInfo& r) { return r.StageIndex == stageIndex && r.RadarType == radarType; });
    if (!row)
        throw std::out_of_range("PredationInfo: no row for stage " + std::to_string(stageIndex) + " radar " +
                                std::to_string(radarType));
    return row;
}

std::vector<std::shared_ptr<tb_Stage>> TableData::GetStageToList() const { return Stage.Objects(); }

std::shared_ptr<tb_FinalPinCombo> TableData::GetTbFinalPinCombo(int comboCount) const {
    // Needs the exact combo count; there is no fallback to a lower one.
    return FinalPinCombo.FirstWhere([&](const tb_FinalPinCombo& r) { return r.ComboCount == comboCount; });
}

std::vector<std::shared_ptr<tb_FinalPinInfoEx>> TableData::GetTbFinalPinInfo(int group) const {
    return FinalPinInfo.AllWhere([&](const tb_FinalPinInfo& r) { return r.GroupType == group; });
}

std::shared_ptr<tb_FinalPinInfoEx> TableData::GetTbFinalPinInfo(int group, float tensionRate) const {
    const auto rows = GetTbFinalPinInfo(group);
    if (rows.empty()) throw std::out_of_range("FinalPinInfo: no row of group " + std::to_string(group));
    // The upper bound is excluded so that adjoining bands do not overlap. With bands 0 to 0.3 and
    // 0.3 to 1, a rate of 0.3 takes the second, while 1.0 fits neither and falls back to the first
    // row.
    for (const auto& row : rows)
        if (row->MinRange <= tensionRate && tensionRate < row->MaxRange) return row;
    return rows.front();
}

float TableData::GetTbGlobal(Skerry::QX_Enum::eGlobal key) const {
    const auto row = GetGlobal(static_cast<int>(key));
    if (!row) throw std::out_of_range("Global: no row " + std::to_string(static_cast<int>(key)));
    // A percent row of 25 gives 0.25; another row gives 25 unchanged.
    return row->IsPercent == 1 ? row->DefaultValue / 100.0f : row->DefaultValue;
}

std::vector<std::shared_ptr<tb_ItemSetOptionEx>> TableData::GetTbItemSetOptionList(int itemSetType) const {
    return ItemSetOption.AllWhere([&](const tb_ItemSetOption& r) { return r.SetType == itemSetType; });
}

std::vector<std::shared_ptr<tb_ItemTradeEx>> TableData::GetTbItemTradeList(int tabType) const {
    return ItemTrade.AllWhere([&](const tb_ItemTrade& r) { return r.TabType == tabType; });
}

float TableData::GetTbStackBoostInfoDamageIncRate(int stackCount) const {
    // Keys are visited in ascending order, so StackCountMax should rise with them. With maxima 5
    // and 10, a count of 7 passes over key 1 and takes key 2; a count of 11 runs out of rows and
    // gives 0.
    for (int key = 1; key <= StackBoostInfo.Count(); ++key) {
        const auto row = GetStackBoostInfo(key);
        if (!row) throw std::out_of_range("StackBoostInfo: keys must run 1.." + std::to_string(StackBoostInfo.Count()));
        if (row->StackCountMax >= stackCount) return row->DamageRatio_Normalized;
    }
    return 0.0f;
}

int TableData::GetTbTensionDamageLineCount() const {
    int count = 0;
    // Counts the rows of pin group 0, the same rows GetTbTensionDamageList(0) returns.
    for (const auto& row : TensionDamage)
        if (row->DamagePinGroup == 0) ++count;
    return count;
}

std::vector<std::shared_ptr<tb_TensionDamage>> TableData::GetTbTensionDamageList(int perfectCount) const {
    return TensionDamage.AllWhere([&](const tb_TensionDamage& r) { return r.DamagePinGroup == perfectCount; });
}
