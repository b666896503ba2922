/*
 * Stores the server's ranking answers as display records and answers the ranking page's questions
 * from them. A season answer replaces both the season list and the shown ranking, while the reward
 * tiers come from a request of their own. RequestRankingReward takes its season from the shown
 * ranking, so a season has to be loaded before a claim. The conversions of the player's own row
 * and of the tiers are shared with MasterCupViewModel.
 */
#include "events/RankingViewModel.h"

#include "events/mastercup/MasterCupViewModel.h"

namespace Service = Rivercast::Service;

// ---- requests ----

Service::RankingSeasonInfoService::Handle RankingViewModel::RequestSeasonRankingChart(int index) {
    auto service = Service::RankingSeasonInfoService::Spawn();
    service->Context->season_idx = index;
    service->Context->first_rank = 0;
    service->Context->count = 0;
    return service->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const Service::RankingSeasonInfoService::ResponseContext& res) {
            UpdateRankingSeasonList(res.seasons.value_or(std::vector<std::shared_ptr<Service::Param::RankingSeason>>{}));
            UpdateSelectRankingSeasonInfo(res);
        });
}

Service::RankingSeasonRewardInfoService::Handle RankingViewModel::RequestRankingRewardChart() {
    return Service::RankingSeasonRewardInfoService::Spawn()->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const Service::RankingSeasonRewardInfoService::ResponseContext& res) {
            UpdateRankingSeasonRewardChart(
                res.rank_rewards.value_or(std::vector<std::shared_ptr<Service::Param::RankRewardRecord>>{}));
        });
}

Service::RankingSeasonRewardService::Handle RankingViewModel::RequestRankingReward() {
    auto service = Service::RankingSeasonRewardService::Spawn();
    // Before the first season answer this is 0.
    service->Context->season_idx = GetSelectRankingSeasonIndex();
    // No success step is attached, so IsWhetherRankingReward keeps its result until a new season
    // answer brings the changed reward state.
    return service->Request(true);
}

// ---- updates ----

void RankingViewModel::UpdateRankingSeasonList(const std::vector<std::shared_ptr<Service::Param::RankingSeason>>& list) {
    _seasons.clear();
    for (const auto& season : list) {
        // Keeps nulls out of _seasons, which lets GetRankingSeasonInfo read each entry without a
        // check.
        if (!season) continue;
        auto desc = std::make_shared<RankingSeasonDesc>();
        desc->SeasonIndex = season->idx;
        desc->SeasonYear = season->year;
        desc->SeasonMonth = season->month;
        desc->SeasonOrder = season->seq;
        desc->SeasonTitle = season->title.value_or("");
        // A status of 2 becomes BeingSettled, while 0 or 7 becomes NotStated.
        desc->SeasonState =
            season->status >= 1 && season->status <= 3 ? static_cast<RankSeasonState>(season->status) : RankSeasonState::NotStated;
        desc->SeasonEndDate = season->end_date.value_or("");
        _seasons.push_back(std::move(desc));
    }
}

void RankingViewModel::UpdateSelectRankingSeasonInfo(const Service::RankingSeasonInfoService::ResponseContext& res) {
    auto desc = std::make_shared<SelectRankingSeasonInfoDesc>();
    desc->SeasonIndex = res.season_idx;
    if (res.rankings)
        for (const auto& row : *res.rankings)
            if (row) desc->RankingList.push_back(std::make_shared<RankingInfoDesc>(RankingInfoDesc::From(*row)));
    // Without the player's row the player reads as unranked, as in the master cup.
    desc->MyRankingInfo = MasterCupViewModel::ToOwnRankingInfo(res.player_rank);
    desc->IsMyRewarded = res.player_reward_received;
    desc->NextRank = res.next_rank;
    desc->RewardIndex = res.player_rank_index;
    if (res.seasons)
        for (const auto& season : *res.seasons)
            if (season && season->idx == res.season_idx) {
                // Cast without the range check of the season list: a status of 7 stays 7 here,
                // though the list shows that season as NotStated.
                desc->State = static_cast<RankSeasonState>(season->status);
                break;
            }
    // Built completely and then swapped in, so a holder of the earlier pointer keeps an unchanged
    // ranking.
    _selected = std::move(desc);
}

void RankingViewModel::UpdateRankingSeasonRewardChart(
    const std::vector<std::shared_ptr<Service::Param::RankRewardRecord>>& list) {
    _rewards = MasterCupViewModel::ToRewardTiers(list);
}

// ---- queries ----

std::shared_ptr<RankingSeasonDesc> RankingViewModel::GetRankingSeasonInfo() const {
    if (!_selected) return nullptr;
    for (const auto& season : _seasons)
        if (season->SeasonIndex == _selected->SeasonIndex) return season;
    return nullptr;
}

// The reference points into the shown ranking or into _noRow. Copy the row if it must outlast the
// next season answer, which replaces _selected.
const RankingInfoDesc& RankingViewModel::GetMyRankingData() const {
    if (_selected) return _selected->MyRankingInfo;
    _noRow = MasterCupViewModel::ToOwnRankingInfo(nullptr);
    return _noRow;
}

std::shared_ptr<RankingInfoDesc> RankingViewModel::GetRankingInfo(int index) const {
    if (!_selected || index < 0 || index >= static_cast<int>(_selected->RankingList.size())) return nullptr;
    return _selected->RankingList[static_cast<std::size_t>(index)];
}

std::shared_ptr<RankingRewardDesc> RankingViewModel::GetRankingRewardChart(int index) const {
    if (index < 0 || index >= static_cast<int>(_rewards.size())) return nullptr;
    return _rewards[static_cast<std::size_t>(index)];
}

bool RankingViewModel::IsWhetherRankingReward() const {
    // All conditions must hold: an ended season with an unclaimed reward and RewardIndex 2 gives
    // true, the same season with RewardIndex 0 gives false.
    return _selected && _selected->State == RankSeasonState::End && !_selected->IsMyRewarded &&
           _selected->RewardIndex != 0;
}
