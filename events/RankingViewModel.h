#pragma once
// The view model of ranking seasons: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
//
// It holds the last answers of the server: the season list, the reward tiers
// of the seasons and the ranking of the season shown (its rows, the player's
// own row, the reward state). The lobby loads the current season for its
// banner; the ranking page steps through the seasons and claims a reward.
// Each request sends with the loading indicator and attaches only the
// model's success step; a failure changes nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/EnumText.h"
#include "events/mastercup/RankingInfoDesc.h"
#include "protocol/services/RankingMailServices.h"

enum class RankSeasonState : std::int32_t {
    NotStated = 0,
    Ing = 1, // running
    BeingSettled = 2,
    End = 3,
};
RC_ENUM_TEXT(RankSeasonState, {RankSeasonState::NotStated, "NotStated"}, {RankSeasonState::Ing, "Ing"},
             {RankSeasonState::BeingSettled, "BeingSettled"}, {RankSeasonState::End, "End"});

// A season of the list.
struct RankingSeasonDesc {
    int SeasonIndex = 0; // "idx": the key of the season requests
    int SeasonYear = 0;
    int SeasonMonth = 0;
    int SeasonOrder = 0; // "seq"
    std::string SeasonTitle;
    RankSeasonState SeasonState = RankSeasonState::NotStated; // 1 to 3 as sent, anything else NotStated
    std::string SeasonEndDate; // as sent; parsed when shown
};

// The ranking of the season shown.
struct SelectRankingSeasonInfoDesc {
    int SeasonIndex = 0; // "season_idx" of the answer
    std::vector<std::shared_ptr<RankingInfoDesc>> RankingList;
    RankingInfoDesc MyRankingInfo;
    bool IsMyRewarded = false;
    int NextRank = 0;    // as received; not shown
    int RewardIndex = 0; // the player's reward tier; 0 for none
    // The raw "status" of the answered season in the list (any value the
    // server sends); NotStated when the list lacks the season.
    RankSeasonState State = RankSeasonState::NotStated;
};

class RankingViewModel : public std::enable_shared_from_this<RankingViewModel> {
public:
    RankingViewModel() = default;

    // ---- requests ----
    // "/ranking/season" for the season of that index (0: the current one);
    // "first_rank" and "count" go as 0. On success the season list and the
    // shown ranking are replaced.
    Rivercast::Service::RankingSeasonInfoService::Handle RequestSeasonRankingChart(int index);
    // "/ranking/season/reward/info": the reward tiers.
    Rivercast::Service::RankingSeasonRewardInfoService::Handle RequestRankingRewardChart();
    // "/ranking/season/reward": claims the player's reward of the season
    // shown; nothing of the answer is kept.
    Rivercast::Service::RankingSeasonRewardService::Handle RequestRankingReward();

    // ---- updates (the success steps) ----
    void UpdateRankingSeasonList(const std::vector<std::shared_ptr<Rivercast::Service::Param::RankingSeason>>& list);
    void UpdateSelectRankingSeasonInfo(const Rivercast::Service::RankingSeasonInfoService::ResponseContext& res);
    void UpdateRankingSeasonRewardChart(
        const std::vector<std::shared_ptr<Rivercast::Service::Param::RankRewardRecord>>& list);

    // ---- queries ----
    // The first season of the list that the shown ranking is about, or null.
    std::shared_ptr<RankingSeasonDesc> GetRankingSeasonInfo() const;
    const std::vector<std::shared_ptr<RankingSeasonDesc>>& GetRankingSeasonInfoList() const { return _seasons; }
    // Null before the first answer.
    std::shared_ptr<SelectRankingSeasonInfoDesc> GetSelectRankingSeasonInfo() const { return _selected; }
    int GetSelectRankingSeasonIndex() const { return _selected ? _selected->SeasonIndex : 0; }
    RankSeasonState GetSelectRankingSeasonState() const {
        return _selected ? _selected->State : RankSeasonState::NotStated;
    }
    // The player's row; before the first answer the default own row of an
    // unranked player.
    const RankingInfoDesc& GetMyRankingData() const;
    int GetWiilRecieveRewardIndex() const { return _selected ? _selected->RewardIndex : 0; }
    int GetRankingObjectCount() const { return _selected ? static_cast<int>(_selected->RankingList.size()) : 0; }
    // Null outside the rows.
    std::shared_ptr<RankingInfoDesc> GetRankingInfo(int index) const;
    int GetRankingRewardChartCount() const { return static_cast<int>(_rewards.size()); }
    std::shared_ptr<RankingRewardDesc> GetRankingRewardChart(int index) const;
    // The list has more than one season.
    bool IsPreviousSeason() const { return _seasons.size() > 1; }
    // The season shown has ended, its reward is not claimed and the player
    // is in a reward tier.
    bool IsWhetherRankingReward() const;

private:
    std::vector<std::shared_ptr<RankingSeasonDesc>> _seasons;
    std::vector<std::shared_ptr<RankingRewardDesc>> _rewards;
    std::shared_ptr<SelectRankingSeasonInfoDesc> _selected;
    mutable RankingInfoDesc _noRow;
};
