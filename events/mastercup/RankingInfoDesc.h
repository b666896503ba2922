#pragma once
// Ranking rows and reward tiers as the screens show them, shared by the
// master cup and the season ranking.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/EnumText.h"
#include "protocol/records/Ranking.h"

// How a reward tier's bounds read.
enum class RankRewardChartType : std::int32_t {
    None = 0,
    FixedValue_FixedValue = 1,
    PercentValue_PercentValue = 2,
    FixedValue_PercentValue = 3,
    PercentValue_FixedValue = 4,
};
RC_ENUM_TEXT(RankRewardChartType, {RankRewardChartType::None, "None"},
             {RankRewardChartType::FixedValue_FixedValue, "FixedValue_FixedValue"},
             {RankRewardChartType::PercentValue_PercentValue, "PercentValue_PercentValue"},
             {RankRewardChartType::FixedValue_PercentValue, "FixedValue_PercentValue"},
             {RankRewardChartType::PercentValue_FixedValue, "PercentValue_FixedValue"});

// One ranking row.
struct RankingInfoDesc {
    int Rank = 0;             // 1 is the top; 0 or -1: no rank
    std::string coutryMark;   // lower-case country code (the flag picture)
    int UserLevel = 0;
    int UserGrade = 0;
    std::string UserNickname;
    std::string pf_img;       // profile picture address, empty for none
    int UserScore = 0;        // its unit depends on the cup type

    // A server row, every field copied unchanged.
    static RankingInfoDesc From(const Rivercast::Service::Param::Ranking& row) {
        RankingInfoDesc desc;
        desc.Rank = row.rank;
        desc.coutryMark = row.lang.value_or("");
        desc.UserLevel = row.level;
        desc.UserGrade = row.grade;
        desc.UserScore = row.score;
        desc.UserNickname = row.nickname.value_or("");
        desc.pf_img = row.pf_img.value_or("");
        return desc;
    }
};

// One reward tier.
struct RankingRewardDesc {
    ::RankRewardChartType RankRewardChartType = ::RankRewardChartType::None;
    int RankingRewardIdx = 0; // the tier the player's reward index names is the player's
    int MinValue = 0;         // bounds: ranks or percentages, as the chart type says
    int MaxValue = 0;
    std::vector<int> RewardType; // parallel, one entry per reward item
    std::vector<int> RewardIndex; // 0: an empty entry
    std::vector<int> RewardCount;
};
