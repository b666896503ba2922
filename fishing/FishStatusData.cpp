#include "fishing/FishStatusData.h"

namespace Rivercast {

namespace {

bool IsKind(eFishStatusType kind) { return kind > eFishStatusType::None && kind < eFishStatusType::MAX; }

} // namespace

void FishStatusData::InitFishStatus() {
    for (int k = 1; k < static_cast<int>(eFishStatusType::MAX); ++k) InitFishStatus(static_cast<eFishStatusType>(k));
}

void FishStatusData::InitFishStatus(eFishStatusType kind) {
    if (!IsKind(kind)) return;
    const auto slot = static_cast<std::size_t>(kind);
    statusDamage[slot] = 0;
    flowStatusTime[slot] = 0.0f;
    maxStatusTime[slot] = 0.0f;
    checkStatusTime[slot] = 0.0f;
    statusList[slot] = 0;
}

bool FishStatusData::IsPlayFishStatusType(eFishStatusType kind) const {
    return IsKind(kind) && statusList[static_cast<std::size_t>(kind)] > 0;
}

} // namespace Rivercast
