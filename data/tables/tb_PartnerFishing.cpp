/*
 * Reads a stage's hook limit from its row; the null test keeps an unknown stage from being
 * dereferenced and sends it to the warning instead.
 */
#include "data/tables/tb_PartnerFishing.h"
#include "engine/Log.h"
#include <string>

int tb_PartnerFishingManager::GetHookMaxMultiple(int stageIndex) const {
    const auto row = LastWhere([&](const tb_PartnerFishing& r) { return r.StageIndex == stageIndex; });
    if (row) return row->MaxHookMultiple;
    engine::Log::Warning("tb_PartnerFishing : Invalid StageIndex : " + std::to_string(stageIndex));
    return 1;
}
