#pragma once
// The table store the program uses: the one instance of the process, the
// loading routine over the file-access modes, the per-file read, and the
// lookups that select rows by other columns than `Index`.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/TsvTableData.h"
#include "engine/Ref.h"
#include "framework/QX_Enum.h"

class TableData : public TsvTableData {
public:
    TableData();

    // The store of the process: the cached one; else the first TableData of
    // the loaded scenes; else a new object "TableData" that persists across
    // scene changes. Whichever is found or made is cached. Never null.
    static TableData& Instance();

    // Starts `CoLoad` on the store's object; the caller waits on the handle.
    engine::RoutineHandle LoadAsync();
    // The whole load: ends at once when loaded; waits for the screen
    // manager; in the modes that read
    // downloaded tables waits for the content update first; then starts all
    // loaders from the mode's base path and ends once all 86 are counted.
    engine::Routine CoLoad();
    engine::Routine LoadData(std::string path, TextCallback callback) override;
    bool IsLoaded() const { return _isLoaded; }

    // Where the table texts come from, a build setting of the content update
    // (0 local files, 1 built-in resources, 2 and 3 the tables the update
    // stored in the encrypted preferences). Read afresh at every use.
    static std::function<int()> FileAccessMode;
    // Whether the content update has stored every changed table.
    static std::function<bool()> IsContentUpdateComplete;
    // Whether the screen manager is there; the load waits for it (asking
    // for it makes it, so it is there at the first test). The screen layer
    // installs it; without one nothing is waited for.
    static std::function<bool()> IsScreenManagerAvailable;
    // The folder that mode 0 reads "<folder>/1_TableData/new_table/" under.
    static std::function<std::string()> DataPath;
    // Mode 2 and 3: the text the content update stored under a lower-case
    // table key in the encrypted preferences ("" when absent).
    static std::function<std::string(const std::string& key)> StoredTableText;

    static std::string BasePathForMode(int mode);

    // Lookups. Lists are new; the rows in them are the store's.
    float GetFishScale(float fishLength, bool isFighting) const;
    int GetFishWaterParticleIndex(float fishLength) const;
    std::vector<std::shared_ptr<tb_Help>> GetHelpList() const;
    std::vector<std::shared_ptr<tb_MissionStageStory>> GetMissionStageStory(int missionIndex, int startType) const;
    std::vector<std::shared_ptr<tb_MissionSuddenStory>> GetMissionSuddenStory(int missionIndex, int startType) const;
    // The first row of that stage and radar type; none throws std::out_of_range.
    std::shared_ptr<tb_PredationInfo> GetPredationInfo(int stageIndex, int radarType) const;
    std::vector<std::shared_ptr<tb_Stage>> GetStageToList() const;
    std::shared_ptr<tb_FinalPinCombo> GetTbFinalPinCombo(int comboCount) const;
    std::vector<std::shared_ptr<tb_FinalPinInfoEx>> GetTbFinalPinInfo(int group) const;
    // The first band of the group holding the rate (MinRange <= rate <
    // MaxRange), else the group's first row; an empty group throws.
    std::shared_ptr<tb_FinalPinInfoEx> GetTbFinalPinInfo(int group, float tensionRate) const;
    // `DefaultValue`, divided by 100 when `IsPercent` is 1; an absent key throws.
    float GetTbGlobal(Skerry::QX_Enum::eGlobal key) const;
    std::vector<std::shared_ptr<tb_ItemSetOptionEx>> GetTbItemSetOptionList(int itemSetType) const;
    std::vector<std::shared_ptr<tb_ItemTradeEx>> GetTbItemTradeList(int tabType) const;
    // Visits the keys 1..row count; a missing key throws std::out_of_range.
    float GetTbStackBoostInfoDamageIncRate(int stackCount) const;
    int GetTbTensionDamageLineCount() const;
    std::vector<std::shared_ptr<tb_TensionDamage>> GetTbTensionDamageList(int perfectCount) const;

private:
    static engine::Ref<TableData> instance;
    bool _isLoaded = false;
    bool _isLoading = false;
};
