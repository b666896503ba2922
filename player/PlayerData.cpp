/*
 * Holds the player's progress and derives from it the experience within the level, the ability
 * totals, the stage history and the radar state. The level has to be set before the total
 * experience, since it selects the CharacterInfo row the experience is counted from.
 * UpdateStageExtra refills the per-stage containers, which the stage queries then read; an unknown
 * stage gives null, 0 or false. Two process-wide slots let other layers plug in: without an item
 * source the items add 0, and without a stage hook a new stage is just stored.
 */
#include "player/PlayerData.h"

#include "data/TableData.h"
#include "framework/QX_DataManager.h"
#include "data/TableExtension.h"
#include "engine/Log.h"
#include "engine/Statics.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "framework/screens/GameIoc.h"
#include "player/PlayerViewModel.h"

// SetPredatorRadar updates the entries made here and adds none, so a stage absent from the table
// at this moment cannot keep a radar setting.
PlayerData::PlayerData() {
    for (const auto& stage : TableData::Instance().GetStageToList()) {
        auto radar = std::make_shared<PredatorRadarData>();
        radar->stageIndex = stage->Index;
        predatorRadarDataList.push_back(std::move(radar));
    }
}

void PlayerData::SetPlayerLevel(int value) {
    _playerLevel.SetValue(value);
    const TableData& tables = TableData::Instance();
    const int count = tables.GetCharacterInfoCount();
    // Without a CharacterInfo table (nothing loaded) the level stays as given.
    if (value < count || count == 0) {
        // With 50 rows, level 49 takes its maximum from row 49, while 50 and 73 both take the
        // other branch, end at 50 and leave the maximum as it was.
        if (const auto row = tables.GetCharacterInfo(value)) _playerMaxExp.SetValue(row->Exp);
    } else {
        _playerLevel.SetValue(count);
    }
    // Looked up by the stored level rather than by value, because the cap may have lowered it: 73
    // of 50 has to find row 50.
    tbCharacterInfo = tables.GetCharacterInfo(_playerLevel.Value());
    // The view model exists only between two installs, so its registration is checked first.
    // UpdatePlayer relies on MaxHook being set here before it compares the hook count with it.
    if (tbCharacterInfo && Rivercast::GameIoc::ViewModel().IsRegistered<PlayerViewModel>())
        Rivercast::GameIoc::PlayerViewModel()->MaxHook.SetValue(tbCharacterInfo->MaxFishingHook);
}

void PlayerData::SetPlayerTotalExp(int value) {
    totalPlayerExp = value;
    const int start = tbCharacterInfo ? tbCharacterInfo->TotalExp : 0;
    // With a row of TotalExp 1000, a total of 1150 leaves 150 within the level. Without a row the
    // whole total counts.
    _playerExp.SetValue(value - start);
    // Both conditions are needed: a lower level whose Exp is reached does not raise the flag.
    if (tbCharacterInfo && _playerLevel.Value() == TableData::Instance().GetCharacterInfoCount() &&
        _playerExp.Value() >= tbCharacterInfo->Exp)
        isPlayerMaxLevelMaxExp = true;
}

void PlayerData::SaveLastPlayStageListIndex(int index) {
    QX_PlayerPrefs::SetInt(Skerry::QX_Define::KEY_LAST_PLAY_STAGE_LIST_INDEX, index);
}

int PlayerData::LoadLastPlayStageListIndex() {
    return QX_PlayerPrefs::GetInt(Skerry::QX_Define::KEY_LAST_PLAY_STAGE_LIST_INDEX, 0);
}

void PlayerData::UpdateStageExtra(const std::vector<std::shared_ptr<StageExtraInfo>>& stageExtras) {
    stageFishRecord.clear();
    stageExtraInfoList.clear();
    for (const auto& extra : stageExtras) {
        if (!extra) continue;
        // A stage without records gets an empty list, so GetStageFishRecord returns a list for it
        // and not null, which is kept for stages the answer did not name.
        SetStageFishRecord(extra->stage_idx, extra->fish_wrps.value_or(std::vector<std::shared_ptr<FishWRPInfo>>{}));
        SetRetryCount(extra->stage_idx, extra->retry_info ? extra->retry_info->count : 0);
        // A missing rate is ignored by SetRadarRate, so the stage keeps the one from an earlier
        // answer. The retry count above, in contrast, falls back to 0.
        SetRadarRate(extra->stage_idx, extra->predator_rate);
        stageExtraInfoList.push_back(extra);
    }
}

// The pointer aims into stageFishRecord and dangles once UpdateStageExtra or ClearStageFishRecord
// empties the map, so use it at once and do not store it.
const std::vector<std::shared_ptr<PlayerData::FishWRPInfo>>* PlayerData::GetStageFishRecord(int stage) const {
    const auto it = stageFishRecord.find(stage);
    return it == stageFishRecord.end() ? nullptr : &it->second;
}

// A record alone does not mean a catch: those with a player_max_length of 0 or less are left out,
// the same test GetHaveBossFishHistoryForStage applies.
int PlayerData::GetHaveFishHistoryCountForStage(int stage) const {
    const auto* list = GetStageFishRecord(stage);
    if (!list) return 0;
    int count = 0;
    for (const auto& record : *list)
        if (record && record->player_max_length > 0) ++count;
    return count;
}

int PlayerData::GetRadarRate(int stage, int radarType) const {
    const auto it = predatorRateInfoData.find(stage);
    if (it == predatorRateInfoData.end() || !it->second) return 0;
    // Any type other than 0 reads rate_1.
    return radarType == 0 ? it->second->rate_0 : it->second->rate_1;
}

// Copies the choice into the stage's own entry. The failCount and selectRadarCostType of the
// argument are ignored: the counters go on, and the selected cost is derived from the radar type.
void PlayerData::SetPredatorRadar(const PredatorRadarData& setting) {
    const auto stored = GetPredatorRadar(setting.stageIndex);
    if (!stored) return;
    stored->active = setting.active;
    stored->radarType = setting.radarType;
    const int type = static_cast<int>(setting.radarType);
    // Radar type 1 selects radarCostType[1]; a type outside the two slots keeps the former
    // selection.
    if (type >= 0 && type < 2) stored->selectRadarCostType = setting.radarCostType[static_cast<std::size_t>(type)];
    stored->radarCostType = setting.radarCostType;
}

std::shared_ptr<PredatorRadarData> PlayerData::GetPredatorRadar(int stage) const {
    for (const auto& radar : predatorRadarDataList)
        if (radar->stageIndex == stage) return radar;
    return nullptr;
}

void PlayerData::ResetPredatorRadarFailCount(int stage) {
    const auto radar = GetPredatorRadar(stage);
    // -1 stands for a stage without an entry and fails the range check below. An inactive radar
    // keeps its counters, and an active one clears just the counter of its current type.
    const int type = radar ? static_cast<int>(radar->radarType) : -1;
    if (radar && radar->active && type >= 0 && type < 2) radar->failCount[static_cast<std::size_t>(type)] = 0;
}

void PlayerData::AddPredatorRadarFailCount(int stage) {
    const auto radar = GetPredatorRadar(stage);
    const int type = radar ? static_cast<int>(radar->radarType) : -1;
    if (radar && radar->active && type >= 0 && type < 2) ++radar->failCount[static_cast<std::size_t>(type)];
}

void PlayerData::ResetPredatorRadarOnOff() {
    // Types, costs and fail counters stay, so a radar switched on again continues with them.
    for (const auto& radar : predatorRadarDataList) radar->active = false;
}

bool PlayerData::IsMaxInventorySlot() const {
    return inventorySlotCount >= Skerry::QX_Define::MAX_INVENTORY_SLOT_COUNT;
}

namespace {
// A function-local static, so the slot is ready whenever the setter or a reader first asks for it.
PlayerData::ItemAbilitySource& ItemAbilities() {
    static PlayerData::ItemAbilitySource source = nullptr;
    return source;
}
} // namespace

void PlayerData::SetItemAbilitySource(ItemAbilitySource source) { ItemAbilities() = source; }

float PlayerData::GetTotalAbility(int abilityType) const {
    // Keeps the index inside the row's Ability array, which is read without a check of its own.
    if (abilityType < 0 || abilityType >= 33) return 0.0f;
    float total = tbCharacterInfo ? tbCharacterInfo->Ability[static_cast<std::size_t>(abilityType)] : 0.0f;
    if (const auto items = ItemAbilities()) total += items(abilityType, true);
    return total;
}

float PlayerData::GetReelSpeed() const {
    const auto items = ItemAbilities();
    return items ? items(static_cast<int>(Skerry::QX_Enum::eAbilityType::AddDamage), false) : 0.0f;
}

bool PlayerData::AddInventorySlotCount() {
    if (IsMaxInventorySlot()) {
        engine::Log::Warning("The bag is at its maximum of " + std::to_string(Skerry::QX_Define::MAX_INVENTORY_SLOT_COUNT) +
                             " slots: no extension is added");
        return false;
    }
    const auto& steps = Skerry::QX_Define::ADD_INVENTORY_SLOT_COUNT;
    // The table itself can be absent, so it is tested before its size is asked.
    if (!steps || inventorySlotAddTimes < 0 || inventorySlotAddTimes >= static_cast<int>(steps->size())) {
        engine::Log::Error("The bag extension step " + std::to_string(inventorySlotAddTimes) +
                           " has no slot count in the inventory slot table: no extension is added");
        return false;
    }
    // The step is read before the counter moves. With steps of 5 and 10, a count of 35 and one
    // extension made, the bag gets 45 slots and the counter 2; the next call is refused for lack
    // of a third step.
    inventorySlotCount += (*steps)[static_cast<std::size_t>(inventorySlotAddTimes)];
    ++inventorySlotAddTimes;
    return true;
}

bool PlayerData::GetHaveBossFishHistoryForStage(int stage) const {
    const auto* list = GetStageFishRecord(stage);
    if (!list) return false;
    const TableData& tables = TableData::Instance();
    for (const auto& record : *list) {
        if (!record || record->player_max_length <= 0) continue;
        if (const auto fish = tables.GetFish(record->fish_idx); fish && TableExtension::IsBoss(*fish)) return true;
    }
    return false;
}

namespace {

// Returns the stored object and not a copy, which is how the mark set by SetStageRewardComplete is
// seen by IsStageRewardComplete.
std::shared_ptr<PlayerData::StageExtraInfo> FindExtra(const std::vector<std::shared_ptr<PlayerData::StageExtraInfo>>& list,
                                                      int stage) {
    for (const auto& extra : list)
        if (extra && extra->stage_idx == stage) return extra;
    return nullptr;
}

PlayerData::StageChangedHook& StageChanged() {
    static PlayerData::StageChangedHook hook;
    // The static flag makes the registration run once, on the first call. The lambda needs no
    // capture because hook has static storage.
    static const bool registered = (engine::Statics::Register([] { hook = nullptr; }), true);
    (void)registered;
    return hook;
}

} // namespace

int PlayerData::GetStageAchieveStartCount(int stage) const {
    const auto extra = FindExtra(stageExtraInfoList, stage);
    return extra ? extra->star_count : 0;
}

bool PlayerData::IsStageRewardComplete(int stage) const {
    const auto extra = FindExtra(stageExtraInfoList, stage);
    return extra && extra->clear_rewarded != 0;
}

void PlayerData::SetStageRewardComplete(int stage) {
    if (const auto extra = FindExtra(stageExtraInfoList, stage)) extra->clear_rewarded = 1;
}

void PlayerData::SetStageData(std::shared_ptr<tb_Stage> row) {
    // Stored before the hook runs, so a hook that asks GetTbStage sees the new stage. A null row
    // clears the stage without a call.
    tbStage = std::move(row);
    if (tbStage)
        if (const auto& hook = StageChanged()) hook(*tbStage);
}

// There is one slot, so a new hook replaces the former one. It is not called for a stage already
// set.
void PlayerData::SetStageChangedHook(StageChangedHook hook) { StageChanged() = std::move(hook); }
