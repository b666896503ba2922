#pragma once
// The player record of the running game: the level with its CharacterInfo
// row, experience, tier, nickname and name-check flag, the bag size, the
// stage being played, the per-stage extras of the last stage-select answer
// and the predator radar setting of every stage. It holds no currencies:
// those live in the player view model, whose UpdatePlayer applies the
// server's player record to both.
//
// One instance per process, made by the data manager once the tables are
// loaded (the constructor makes one radar entry per Stage row).
#include "framework/IUserData.h"
#include "framework/QX_Enum.h"
#include "protocol/services/AccountLobbyServices.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

struct tb_CharacterInfoEx;
struct tb_Stage;

struct PredatorRadarData {
    int stageIndex = 0;
    bool active = false;
    Skerry::QX_Enum::eRadarType radarType = Skerry::QX_Enum::eRadarType::Normal;
    Skerry::QX_Enum::eRadarCostType selectRadarCostType = Skerry::QX_Enum::eRadarCostType::Default;
    std::array<Skerry::QX_Enum::eRadarCostType, 2> radarCostType{};
    std::array<int, 2> failCount{};
};

class PlayerData : public IUserData {
public:
    using PredatorRateInfo = Rivercast::Service::Param::PredatorRateInfo;
    using FishWRPInfo = Rivercast::Service::Param::FishWRPInfo;
    using StageExtraInfo = Rivercast::Service::StageSelectService::StageExtraInfo;

    PlayerData();

    std::shared_ptr<tb_CharacterInfoEx> tbCharacterInfo;
    std::shared_ptr<tb_Stage> tbStage;
    std::map<int, int> stageRetryData;
    std::map<int, std::shared_ptr<PredatorRateInfo>> predatorRateInfoData;
    std::map<int, std::vector<std::shared_ptr<FishWRPInfo>>> stageFishRecord;
    std::vector<std::shared_ptr<StageExtraInfo>> stageExtraInfoList;
    int inventorySlotCount = 0;
    int inventorySlotAddTimes = 0;
    std::vector<std::shared_ptr<PredatorRadarData>> predatorRadarDataList;
    int tier = 0;
    bool nameCheck = false;

    // The level, capped at the CharacterInfo row count (the max experience
    // then keeps its value); the level's row and the hook maximum follow.
    void SetPlayerLevel(int value);
    // The total experience; the experience within the level is counted from
    // the level row's TotalExp. At the last level with its Exp reached the
    // max-level flag is set for good.
    void SetPlayerTotalExp(int value);
    void SetPlayerExp(int value) { _playerExp.SetValue(value); }
    int GetTotalPlayerExp() const { return totalPlayerExp; }
    int GetNowPlayerExp() const { return _playerExp.Value(); }
    std::shared_ptr<tb_CharacterInfoEx> GetTbCharacterInfo() const { return tbCharacterInfo; }
    // An ability of the player: the level row's, the equipped items' and the
    // item-set bonus; 0 for a type outside the 33 abilities.
    float GetTotalAbility(int abilityType) const;
    // The reel speed: the equipped items' AddDamage alone, without the level
    // row and the item-set bonus (0 with nothing equipped that gives it).
    float GetReelSpeed() const;
    // What the equipped items (and, with `withSetBonus`, their sets) add to
    // an ability. The items sit above the player's state, so the item layer
    // points the player at its total when it makes its first inventory or
    // item rules.
    using ItemAbilitySource = float (*)(int abilityType, bool withSetBonus);
    static void SetItemAbilitySource(ItemAbilitySource source);
    std::shared_ptr<tb_Stage> GetTbStage() const { return tbStage; }
    // The stage to play. The fight's stage fish list follows it once the
    // fight data exists (SetStageChangedHook, installed by the fishing side).
    void SetStageData(std::shared_ptr<tb_Stage> row);
    void SetStageData(int mapId, int stageId) { (void)mapId, (void)stageId; }
    using StageChangedHook = std::function<void(const tb_Stage& row)>;
    static void SetStageChangedHook(StageChangedHook hook);

    static void SaveLastPlayStageListIndex(int index);
    static int LoadLastPlayStageListIndex();

    // Stage extras of a stage-select answer: fish records and the extras list
    // are replaced; retry counts and rates are kept and updated.
    void UpdateStageExtra(const std::vector<std::shared_ptr<StageExtraInfo>>& stageExtras);
    void ClearStageFishRecord() { stageFishRecord.clear(); }
    void SetStageFishRecord(int stage, std::vector<std::shared_ptr<FishWRPInfo>> list) {
        stageFishRecord[stage] = std::move(list);
    }
    const std::vector<std::shared_ptr<FishWRPInfo>>* GetStageFishRecord(int stage) const;
    int GetHaveFishHistoryCountForStage(int stage) const;
    // Some caught fish of the stage is a boss; false without records. A
    // record naming no Fish row counts as no boss.
    bool GetHaveBossFishHistoryForStage(int stage) const;
    // Stars and star-reward flag of the stage's entry in the last
    // stage-select answer; a stage the answer does not list has 0 stars and
    // no reward taken, and marking it does nothing.
    int GetStageAchieveStartCount(int stage) const;
    bool IsStageRewardComplete(int stage) const;
    void SetStageRewardComplete(int stage);
    void SetRetryCount(int stage, int count) { stageRetryData[stage] = count; }
    // A stage never seen is stored with 0.
    int GetRetryCount(int stage) { return stageRetryData[stage]; }
    void SetRadarRate(int stage, std::shared_ptr<PredatorRateInfo> info) {
        if (info) predatorRateInfoData[stage] = std::move(info);
    }
    int GetRadarRate(int stage, int radarType) const;

    void SetPredatorRadar(const PredatorRadarData& setting);
    std::shared_ptr<PredatorRadarData> GetPredatorRadar(int stage) const;
    void ResetPredatorRadarFailCount(int stage);
    void AddPredatorRadarFailCount(int stage);
    void ResetPredatorRadarOnOff();

    void SetInventorySlotCount(int count) { inventorySlotCount = count; }
    int GetInventorySlotCount() const { return inventorySlotCount; }
    void SetInventorySlotAddTimes(int times) { inventorySlotAddTimes = times; }
    int GetInventorySlotAddTimes() const { return inventorySlotAddTimes; }
    void AddInventorySlotAddTimes() { ++inventorySlotAddTimes; }
    // One bag extension without the server: the slots of the next extension
    // step (ADD_INVENTORY_SLOT_COUNT[inventorySlotAddTimes]) are added and the
    // step counted. A full bag, or a step the table has no entry for, is
    // refused (logged) and changes nothing; false then.
    bool AddInventorySlotCount();
    bool IsMaxInventorySlot() const;
    void SetPlayerTier(int value) { tier = value; }
    int GetPlayerTier() const { return tier; }
    void SetPlayerNameCheck(bool value) { nameCheck = value; }
    bool GetPlayerNameCheck() const { return nameCheck; }
};
