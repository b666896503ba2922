#pragma once
// The view model of the master cup tournament: one instance in the game's
// view-model container between two installs (Rivercast::GameIoc), made on its
// first lookup with the parameterless constructor.
//
// It holds the last answers of the server, converted into its own records:
// the schedule, the ranking of one selected contest, the reward tiers of one
// contest, the cup type the master cup page has selected and the estimated
// ranking shown during a master cup fight. It computes no rank, time or
// reward itself. Each request sends with the loading indicator, attaches the
// model's success step and returns the handle; a failure changes nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/mastercup/MasterCupScheduleDesc.h"
#include "events/mastercup/RankingInfoDesc.h"
#include "protocol/services/RankingMailServices.h"

// A score as a ranking row shows it: the score text and its unit text.
struct MasterCupScoreText {
    std::string score;
    std::string unit;
    bool operator==(const MasterCupScoreText&) const = default;
};

class MasterCupViewModel : public std::enable_shared_from_this<MasterCupViewModel> {
public:
    using eMasterCupType = Skerry::QX_Enum::eMasterCupType;
    using Ranking = Rivercast::Service::Param::Ranking;

    MasterCupViewModel() = default;

    // ---- requests ----
    // "/mastercup": the schedule.
    Rivercast::Service::MastercupInfoService::Handle RequestMasterCupInfo();
    // "/mastercup/ranking": the contest's ranking ("first_rank" and "count" go as 0).
    Rivercast::Service::MastercupRankingInfoService::Handle RequestMasterCupRankingChart(int idx);
    // "/mastercup/reward/info": the contest's reward tiers.
    Rivercast::Service::MastercupRewardInfoService::Handle RequestMasterCupRankingRewardInfo(int idx);
    // "/mastercup/join": nothing is kept of the answer.
    Rivercast::Service::MastercupJoinService::Handle RequestMasterCupJoin(int idx);
    // "/mastercup/ranking/ig": the estimated ranking of the fight.
    Rivercast::Service::MastercupRankingInGameInfoService::Handle RequestMasterCupEstimatedRanking(int idx);
    // "/mastercup/reward": claims the contest's reward; nothing is kept of
    // the answer and no screen sends it yet.
    Rivercast::Service::MastercupRewardService::Handle RequestMasterCupReward(int idx);

    // ---- updates (the success steps) ----
    void UpdateMasterCupSchedule(const std::vector<std::shared_ptr<Rivercast::Service::Param::MasterCupSchedule>>& list);
    void UpdateSelectMasterCupInfo(const Rivercast::Service::MastercupRankingInfoService::ResponseContext& res);
    void UpdateMasterCupRankRewardInfo(const std::vector<std::shared_ptr<Rivercast::Service::Param::RankRewardRecord>>& list);

    // ---- queries ----
    const std::vector<std::shared_ptr<MasterCupScheduleDesc>>& GetMasterCupListDesc() const { return _schedules; }
    // The first entry in progress, or null.
    std::shared_ptr<MasterCupScheduleDesc> GetNowMasterCupDesc() const;
    // 0 before the first ranking answer.
    int GetMasterCupRankingChartCount() const;
    // Null outside the rows.
    std::shared_ptr<RankingInfoDesc> GetRankingInfo(int index) const;
    // Null before the first ranking answer; the other readers then give
    // false, 0, an empty text and PREPARING.
    const RankingInfoDesc* GetMyRankingData() const;
    bool IsWhetherRankingReward() const { return _selected && _selected->IsMyRewarded; }
    std::string GetNextRenewTime() const { return _selected ? _selected->NextRenewTime : std::string(); }
    MasterCupStatus GetSelectedMasterCupStatus() const {
        return _selected ? _selected->Status : MasterCupStatus::PREPARING;
    }
    int GetWiilRecieveMasterCupRankRewardIndex() const { return _selected ? _selected->RewardIndex : 0; }
    std::shared_ptr<SelectMasterCupRankingInfoDesc> GetSelectMasterCupRankingInfo() const { return _selected; }
    int GetMasterCupRankRewardChartCount() const { return static_cast<int>(_rewards.size()); }
    std::shared_ptr<RankingRewardDesc> GetMasterCupRankingRewardChart(int index) const;

    // The cup type of the entry the page selected (titles and score formats).
    eMasterCupType SelectMstCupType = eMasterCupType::None;
    // The estimated ranking of the fight; null until the first answer, then
    // replaced as a whole.
    std::optional<std::vector<std::shared_ptr<Ranking>>> masterCupRankingForInGame;

    // ---- conversions and score texts ----
    // The player's own row; without one: rank 0, the device's country in
    // lower case, level 1, grade 1, score 0, the player's nickname.
    static RankingInfoDesc ToOwnRankingInfo(const std::shared_ptr<Ranking>& row);
    // A wire tier kind; anything outside 1 to 4 is None.
    static RankRewardChartType ToChartType(int rankType);
    // Reward tiers of an answer, in its order (the season ranking's too).
    static std::vector<std::shared_ptr<RankingRewardDesc>> ToRewardTiers(
        const std::vector<std::shared_ptr<Rivercast::Service::Param::RankRewardRecord>>& list);
    // How a ranking row shows a score of that cup type; nullopt for a type
    // that shows none.
    static std::optional<MasterCupScoreText> GetRankingScoreText(eMasterCupType type, int score);
    // The page summary of a big fish score: the length in the player's unit
    // in "MasterCup_BigFish_CmInfo" (cm) or "MasterCup_BigFish_YdInfo" (feet).
    static std::string GetBigFishSummaryText(int score);

private:
    std::vector<std::shared_ptr<MasterCupScheduleDesc>> _schedules;
    std::vector<std::shared_ptr<RankingRewardDesc>> _rewards;
    std::shared_ptr<SelectMasterCupRankingInfoDesc> _selected;
};
