#pragma once
// The master cup's records as the screens read them: a schedule entry with
// its cup and the player's standing, and the ranking of one contest.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/EnumText.h"
#include "events/mastercup/RankingInfoDesc.h"
#include "framework/QX_Enum.h"

// State of a contest, as the server sends it.
enum class MasterCupStatus : std::int32_t {
    PREPARING = 0,
    IN_PROGRESS = 1, // the only state in which the player can enter
    WAITING_RESULT = 2,
    IN_SETTLEMENT = 3,
    END = 4,
};
RC_ENUM_TEXT(MasterCupStatus, {MasterCupStatus::PREPARING, "PREPARING"}, {MasterCupStatus::IN_PROGRESS, "IN_PROGRESS"},
             {MasterCupStatus::WAITING_RESULT, "WAITING_RESULT"}, {MasterCupStatus::IN_SETTLEMENT, "IN_SETTLEMENT"},
             {MasterCupStatus::END, "END"});

// The cup of a schedule entry and the player's standing in it.
struct MasterCupDecs {
    int MasterCupIndex = 0; // its master cup table row
    Skerry::QX_Enum::eMasterCupType MasterCupType = Skerry::QX_Enum::eMasterCupType::None;
    int MasterCupId = 0;
    std::string MasterCupName;
    int FishIndex = 0;
    int StageIndex = 0;
    bool IsPlayerJoined = false;
    RankingInfoDesc MyRankingInfo;
    int MinLevel = 0; // shown, not enforced
    int MaxLevel = 0;
};

struct MasterCupScheduleDesc {
    int Idx = 0;  // "mts_idx": every request about the contest sends it
    int Seq = 0;
    MasterCupStatus Status = MasterCupStatus::PREPARING;
    std::string BeginDate; // as sent; parsed when used
    std::string EndDate;
    Skerry::QX_Enum::eMasterCupType MasterCupType = Skerry::QX_Enum::eMasterCupType::None;
    int MasterCupId = 0;
    MasterCupDecs MasterCups;
};

// The ranking of the selected contest.
struct SelectMasterCupRankingInfoDesc {
    std::vector<std::shared_ptr<RankingInfoDesc>> RankingList; // answer order
    RankingInfoDesc MyRankingInfo;
    bool IsMyRewarded = false;
    int NextRank = 0;      // as received; not shown
    int RewardIndex = 0;   // the player's reward tier
    std::string NextRenewTime;
    MasterCupStatus Status = MasterCupStatus::PREPARING;
};
