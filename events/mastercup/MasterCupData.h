#pragma once
// The master cup's process-wide data, held by the data manager
// (Skerry::QX_DataManager::masterCupData): the ranking kind being shown and
// the contests and ranking rows kept for the master cup screens. It starts
// with no ranking kind (-1) and empty lists; the screens fill it.
#include <memory>
#include <vector>

#include "events/mastercup/MasterCupScheduleDesc.h"
#include "events/mastercup/RankingInfoDesc.h"

class MasterCupData {
public:
    int nowRankingType = -1; // -1: no ranking kind chosen yet
    std::vector<std::shared_ptr<MasterCupScheduleDesc>> masterCupList;
    std::vector<std::shared_ptr<RankingInfoDesc>> rankingList;
};
