#include "events/RankingViewModel.h"

using Rivercast::Service::RankingSeasonInfoService;

RankingSeasonInfoService::Handle RankingViewModel::RequestSeasonRankingChart(int index) {
    auto service = RankingSeasonInfoService::Spawn();
    service->Context->season_idx =
        index >= 0 && index < static_cast<int>(_seasons.size()) ? _seasons[static_cast<std::size_t>(index)]->Idx : 0;
    service->Context->first_rank = 1;
    service->Context->count = 100;
    return service->Request(false)->OnSuccess(
        [this, keep = weak_from_this().lock()](const RankingSeasonInfoService::ResponseContext& reply) {
            _seasons.clear();
            if (reply.seasons)
                for (const auto& season : *reply.seasons) {
                    if (!season) continue;
                    _seasons.push_back(std::make_shared<RankingSeasonDesc>(
                        RankingSeasonDesc{season->idx, season->year, season->seq}));
                }
            _selected = nullptr;
            for (const auto& season : _seasons)
                if (season->Idx == reply.season_idx) _selected = season;
            if (!_selected && !_seasons.empty()) _selected = _seasons.front();
            _mine = reply.player_rank ? RankingInfoDesc::From(*reply.player_rank) : RankingInfoDesc{};
        });
}
