#pragma once
// The view model of ranking seasons: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
//
// So far it holds what the lobby's banner asks of it: the selected season
// and the player's own line of its ranking.
#include <memory>
#include <vector>

#include "events/mastercup/RankingInfoDesc.h"
#include "protocol/services/RankingMailServices.h"

// A season as the screens show it.
struct RankingSeasonDesc {
    int Idx = 0;
    int SeasonYear = 0;
    int SeasonOrder = 0;
};

class RankingViewModel : public std::enable_shared_from_this<RankingViewModel> {
public:
    RankingViewModel() = default;

    // Posts "/ranking/season" for the season at `index` of the known seasons
    // (0: the current one, sent as season 0 while none is known), with no
    // loading indicator. On success the seasons, the selected season (the
    // answer's "season_idx", else the first) and the player's line are
    // replaced. No error callback.
    Rivercast::Service::RankingSeasonInfoService::Handle RequestSeasonRankingChart(int index);

    // The selected season; null before the first answer.
    std::shared_ptr<RankingSeasonDesc> GetRankingSeasonInfo() const { return _selected; }
    // The player's row (every field of the answer's); Rank 0 before the first
    // answer or when unranked.
    const RankingInfoDesc& GetMyRankingData() const { return _mine; }

private:
    std::vector<std::shared_ptr<RankingSeasonDesc>> _seasons;
    std::shared_ptr<RankingSeasonDesc> _selected;
    RankingInfoDesc _mine;
};
