/*
 * Registers the makers of the fight's three records, fills the fish rows and stage lists, and
 * works out a fish ability on demand. The factory has to have run before Instance() is used, while
 * the stage hook just returns if the record is missing. Event shares are read from the event
 * record at the moment of the question, so the same call gives other results as events start and
 * end.
 */
#include "fishing/FishData.h"

#include <stdexcept>
#include <string>

#include "data/TableData.h"
#include "data/TableExtension.h"
#include "engine/Log.h"
#include "fishing/FishEventData.h"
#include "fishing/FishStatusData.h"
#include "data/tables/tb_Stage.h"
#include "framework/QX_DataManager.h"
#include "player/PlayerData.h"

namespace Rivercast {

namespace {

std::shared_ptr<tb_FishEx> FishRow(int fishIndex) {
    auto row = TableData::Instance().GetFish(fishIndex);
    if (!row) engine::Log::Warning("[FishData] no Fish row " + std::to_string(fishIndex));
    return row;
}

} // namespace

void FishData::InstallDataObjects() {
    Skerry::QX_DataManager::AddDataFactory([](Skerry::QX_DataManager& manager) {
        manager.fishData = std::make_shared<FishData>();
        manager.fishEventData = std::make_shared<FishEventData>();
        manager.fishStatusData = std::make_shared<FishStatusData>();
    });
    // The stage chosen for play gives the fight its fish list and predators
    // (PlayerData's stage hook).
    PlayerData::SetStageChangedHook([](const tb_Stage& row) {
        auto& data = Skerry::QX_DataManager::Instance().fishData;
        if (!data) return;
        // The stage list goes in first, because the predator list is filtered from it.
        data->SetStageFishList(row.FishIndex);
        data->SetStagePredatorFishList();
    });
}

FishData& FishData::Instance() {
    auto& data = Skerry::QX_DataManager::Instance().fishData;
    if (!data) throw std::logic_error("FishData: the data manager has not made the fish record");
    return *data;
}

void FishData::SetTbFish(int fishIndex) { tbFish = FishRow(fishIndex); }

void FishData::SetPredatorFish(int fishIndex) { tbPredatorFish = FishRow(fishIndex); }

void FishData::SetStagePredatorFishList() {
    stagePredatorFishList.clear();
    for (int index : stageFishList) {
        // Looked up without FishRow, so a missing row is skipped without its warning.
        const auto row = TableData::Instance().GetFish(index);
        if (row && TableExtension::IsPredator(*row)) stagePredatorFishList.push_back(index);
    }
}

float FishData::GetTotalFishAbility(eFishAbilityType kind) const {
    return GetTotalFishAbility(kind, Skerry::QX_DataManager::Instance().fishEventData.get());
}

float FishData::GetTotalFishAbility(eFishAbilityType kind, const FishEventData* events) const {
    const auto slot = static_cast<std::size_t>(kind);
    if (!tbFish || slot >= tbFish->Ability.size()) return 0.0f;
    float value = tbFish->Ability[slot];
    if (kind == eFishAbilityType::MoveSpeed) value /= 100.0f;
    if (!events) return value;
    // Stacks compound: a MoveSpeed of 250 becomes 2.5, two stacks of share 0.1 give 2.5 * 1.1 *
    // 1.1 = 3.025, and an event share of 0.2 makes it 3.63.
    const float angry = events->GetFishEventAngryAbility(kind);
    for (int i = 0; i < events->angryStackCount; ++i) value *= 1.0f + angry;
    return value * (1.0f + events->GetFishEventAbility(kind));
}

} // namespace Rivercast
