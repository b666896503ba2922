/*
 * Sends the master cup requests, converts the answers into the screens' records and turns scores
 * into text. Each request that keeps something attaches a success step, which replaces the stored
 * schedule, selected ranking, reward tiers or estimated ranking as a whole. The queries read only
 * that stored state and send nothing, so they show the last answer until the next one arrives.
 * Conversions drop null entries and turn absent texts and lists into empty ones. The score texts
 * depend on the player's unit setting and the localization, not on the stored answers.
 */
#include "events/mastercup/MasterCupViewModel.h"

#include <algorithm>
#include <cctype>

#include "engine/EnumText.h"
#include "player/PlayerData.h"
#include "framework/NetFormat.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Util.h"
#include "framework/screens/QX_Localization.h"
#include "platform/QX_DeviceLocale.h"

namespace Service = Rivercast::Service;
using Skerry::QX_Enum;

namespace {

std::string Lower(std::string text) {
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string CupText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::MasterCup);
}

std::vector<int> Ints(const Service::List<int>& list) { return list.value_or(std::vector<int>{}); }

} // namespace

// ---- requests ----

Service::MastercupInfoService::Handle MasterCupViewModel::RequestMasterCupInfo() {
    // The captured keep holds the model alive for as long as the success step exists, so this
    // stays valid if the container drops the model meanwhile. For a model that no shared_ptr owns,
    // lock gives null, where shared_from_this would throw.
    return Service::MastercupInfoService::Spawn()->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const Service::MastercupInfoService::ResponseContext& res) {
            // An answer without a schedule list counts as an empty one and clears the stored
            // schedule.
            UpdateMasterCupSchedule(res.mastercup_schedules.value_or(
                std::vector<std::shared_ptr<Service::Param::MasterCupSchedule>>{}));
        });
}

Service::MastercupRankingInfoService::Handle MasterCupViewModel::RequestMasterCupRankingChart(int idx) {
    auto service = Service::MastercupRankingInfoService::Spawn();
    // The contest index has to be in the context before Request sends it.
    service->Context->mts_idx = idx;
    return service->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const Service::MastercupRankingInfoService::ResponseContext& res) {
            UpdateSelectMasterCupInfo(res);
        });
}

Service::MastercupRewardInfoService::Handle MasterCupViewModel::RequestMasterCupRankingRewardInfo(int idx) {
    auto service = Service::MastercupRewardInfoService::Spawn();
    service->Context->mts_idx = idx;
    return service->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const Service::MastercupRewardInfoService::ResponseContext& res) {
            UpdateMasterCupRankRewardInfo(
                res.mastercup_rewards.value_or(std::vector<std::shared_ptr<Service::Param::RankRewardRecord>>{}));
        });
}

Service::MastercupJoinService::Handle MasterCupViewModel::RequestMasterCupJoin(int idx) {
    auto service = Service::MastercupJoinService::Spawn();
    service->Context->mts_idx = idx;
    // No success step is attached, so IsPlayerJoined in the stored schedule keeps its old value
    // until the schedule is requested again.
    return service->Request(true);
}

Service::MastercupRankingInGameInfoService::Handle MasterCupViewModel::RequestMasterCupEstimatedRanking(int idx) {
    auto service = Service::MastercupRankingInGameInfoService::Spawn();
    service->Context->mts_idx = idx;
    return service->Request(true)->OnSuccess(
        [this, keep = weak_from_this().lock()](const Service::MastercupRankingInGameInfoService::ResponseContext& res) {
            // These rows stay server records and null entries are not filtered out, unlike the
            // rows of the selected ranking.
            masterCupRankingForInGame = res.rankings;
        });
}

Service::MastercupRewardService::Handle MasterCupViewModel::RequestMasterCupReward(int idx) {
    auto service = Service::MastercupRewardService::Spawn();
    service->Context->mts_idx = idx;
    return service->Request(); // always with the loading indicator
}

// ---- conversions ----

RankingInfoDesc MasterCupViewModel::ToOwnRankingInfo(const std::shared_ptr<Ranking>& row) {
    // A row from the server is taken as it is, even with rank -1; the defaults below serve only a
    // player without a row.
    if (row) return RankingInfoDesc::From(*row);
    RankingInfoDesc desc;
    desc.Rank = 0;
    desc.coutryMark = Lower(Skerry::QX_DeviceLocale::GetCountry());
    desc.UserLevel = 1;
    desc.UserGrade = 1;
    desc.UserScore = 0;
    // Without player data the nickname stays empty.
    if (const auto& player = Skerry::QX_DataManager::Instance().playerData) desc.UserNickname = player->nickName;
    return desc;
}

RankRewardChartType MasterCupViewModel::ToChartType(int rankType) {
    // The range is tested before the cast because the enum would hold any integer: 4 becomes
    // PercentValue_FixedValue, while 0 and 5 become None.
    return rankType >= 1 && rankType <= 4 ? static_cast<RankRewardChartType>(rankType) : RankRewardChartType::None;
}

// ---- updates ----

void MasterCupViewModel::UpdateMasterCupSchedule(
    const std::vector<std::shared_ptr<Service::Param::MasterCupSchedule>>& list) {
    // The list is rebuilt in place, so references and iterators taken through GetMasterCupListDesc
    // do not survive an update. A screen holding an entry's shared_ptr keeps the old record, which
    // no longer changes.
    _schedules.clear();
    for (const auto& entry : list) {
        if (!entry) continue;
        auto desc = std::make_shared<MasterCupScheduleDesc>();
        desc->Idx = entry->mts_idx;
        desc->Seq = entry->mts_seq;
        // The number is cast unchecked; one without a named state is kept and simply never equals
        // IN_PROGRESS.
        desc->Status = static_cast<MasterCupStatus>(entry->status);
        desc->BeginDate = entry->begin_date.value_or("");
        desc->EndDate = entry->end_date.value_or("");
        desc->MasterCupId = entry->mastercup_id;
        if (const auto& cup = entry->master_cup) {
            auto& c = desc->MasterCups;
            c.MasterCupIndex = cup->index;
            c.MasterCupId = cup->mastercup_id;
            c.MasterCupName = cup->name.value_or("");
            c.MasterCupType = static_cast<QX_Enum::eMasterCupType>(cup->mastercup_type);
            // The entry's type comes from its cup, so an entry without a cup keeps None, for which
            // GetRankingScoreText gives no text.
            desc->MasterCupType = c.MasterCupType;
            c.FishIndex = cup->fish_index;
            c.StageIndex = cup->stage;
            c.IsPlayerJoined = cup->player_joined;
            c.MinLevel = cup->min_level;
            c.MaxLevel = cup->max_level;
            c.MyRankingInfo = ToOwnRankingInfo(cup->player_rank);
        } else {
            desc->MasterCups.MyRankingInfo = ToOwnRankingInfo(nullptr);
        }
        // In the schedule a rank of -1 (none) reads as 0.
        if (desc->MasterCups.MyRankingInfo.Rank == -1) desc->MasterCups.MyRankingInfo.Rank = 0;
        _schedules.push_back(std::move(desc));
    }
}

void MasterCupViewModel::UpdateSelectMasterCupInfo(const Service::MastercupRankingInfoService::ResponseContext& res) {
    // The new record is filled completely before it replaces _selected, so a holder of the
    // previous one keeps a consistent ranking.
    auto desc = std::make_shared<SelectMasterCupRankingInfoDesc>();
    if (res.rankings)
        for (const auto& row : *res.rankings)
            if (row) desc->RankingList.push_back(std::make_shared<RankingInfoDesc>(RankingInfoDesc::From(*row)));
    // Unlike in the schedule, a rank of -1 is left as -1 here, so readers must treat both 0 and -1
    // as no rank.
    desc->MyRankingInfo = ToOwnRankingInfo(res.player_rank);
    desc->IsMyRewarded = res.player_reward_received;
    desc->NextRank = res.next_rank;
    desc->RewardIndex = res.player_reward_index;
    desc->NextRenewTime = res.next_renew_time.value_or("");
    desc->Status = static_cast<MasterCupStatus>(res.mts_status);
    _selected = std::move(desc);
}

std::vector<std::shared_ptr<RankingRewardDesc>> MasterCupViewModel::ToRewardTiers(
    const std::vector<std::shared_ptr<Service::Param::RankRewardRecord>>& list) {
    std::vector<std::shared_ptr<RankingRewardDesc>> tiers;
    for (const auto& record : list) {
        if (!record) continue;
        auto tier = std::make_shared<RankingRewardDesc>();
        tier->RankRewardChartType = ToChartType(record->rank_type);
        tier->RankingRewardIdx = record->index;
        tier->MinValue = record->min_rank;
        tier->MaxValue = record->max_rank;
        // The three lists are copied with their own lengths, and an absent one becomes empty, so
        // one list's length says nothing certain about the others.
        tier->RewardIndex = Ints(record->reward_index);
        tier->RewardType = Ints(record->reward_type);
        tier->RewardCount = Ints(record->reward_count);
        tiers.push_back(std::move(tier));
    }
    return tiers;
}

void MasterCupViewModel::UpdateMasterCupRankRewardInfo(
    const std::vector<std::shared_ptr<Service::Param::RankRewardRecord>>& list) {
    _rewards = ToRewardTiers(list);
}

// ---- queries ----

std::shared_ptr<MasterCupScheduleDesc> MasterCupViewModel::GetNowMasterCupDesc() const {
    // If several contests are in progress, the first in the server's order wins. Entries are never
    // null here because the update skips null ones.
    for (const auto& entry : _schedules)
        if (entry->Status == MasterCupStatus::IN_PROGRESS) return entry;
    return nullptr;
}

int MasterCupViewModel::GetMasterCupRankingChartCount() const {
    return _selected ? static_cast<int>(_selected->RankingList.size()) : 0;
}

std::shared_ptr<RankingInfoDesc> MasterCupViewModel::GetRankingInfo(int index) const {
    if (!_selected || index < 0 || index >= static_cast<int>(_selected->RankingList.size())) return nullptr;
    return _selected->RankingList[static_cast<std::size_t>(index)];
}

const RankingInfoDesc* MasterCupViewModel::GetMyRankingData() const {
    // The pointer leads into the selected record and can dangle once the next ranking answer
    // replaces it. Hold the shared_ptr from GetSelectMasterCupRankingInfo to keep the data longer.
    return _selected ? &_selected->MyRankingInfo : nullptr;
}

std::shared_ptr<RankingRewardDesc> MasterCupViewModel::GetMasterCupRankingRewardChart(int index) const {
    if (index < 0 || index >= static_cast<int>(_rewards.size())) return nullptr;
    return _rewards[static_cast<std::size_t>(index)];
}

// ---- score texts ----

std::optional<MasterCupScoreText> MasterCupViewModel::GetRankingScoreText(eMasterCupType type, int score) {
    // The cup type decides what the score number means: a plain number, milliseconds, or
    // hundredths of a length unit. Types not listed show no score.
    switch (type) {
    case eMasterCupType::URC: return MasterCupScoreText{QX_Util::GetThousandCommaText(score), ""};
    case eMasterCupType::TIME_ATTACK: {
        // The score is widened before the multiplication because ticks outgrow 32 bits quickly:
        // 300000 ms is already 3,000,000,000 ticks.
        const sys::TimeSpan span(static_cast<std::int64_t>(score) * sys::TimeSpan::TicksPerMillisecond);
        // Seconds and milliseconds are joined into one number while the minutes stay separate. A
        // score of 83450 is 1 minute, 23 seconds and 450 ms, so the text receives 1 and "23.45".
        const double seconds = span.Milliseconds() * 0.001 + span.Seconds();
        return MasterCupScoreText{
            sys::Format(CupText("MasterCup_ResultTime"), span.Minutes(), sys::Format("{0:F2}", seconds)), ""};
    }
    case eMasterCupType::BIG_FISH: {
        // The setting is read on each call, so texts already shown must be made again after the
        // player changes the unit.
        const auto unit = Skerry::QX_DataManager::Instance().distanceUnitType;
        // Centimetres need no conversion: a score of 1250 gives 12.5 with the unit "CM".
        if (unit == QX_Enum::eUnitType::cm)
            return MasterCupScoreText{sys::ToString(static_cast<float>(score) * 0.01f),
                                      Upper(std::string(engine::EnumName(QX_Enum::eUnitType::cm)))};
        // The other setting is feet: the length in feet with the feet unit.
        return MasterCupScoreText{sys::ToString(QX_Util::ConvertUnit(static_cast<float>(score) / 100.0f, unit)),
                                  Upper(std::string(engine::EnumName(unit)))};
    }
    default: return std::nullopt;
    }
}

std::string MasterCupViewModel::GetBigFishSummaryText(int score) {
    const auto unit = Skerry::QX_DataManager::Instance().distanceUnitType;
    // Here centimetres go through ConvertUnit too, and the length is passed on as a number, so the
    // localized text controls how it is formatted.
    const float length = QX_Util::ConvertUnit(static_cast<float>(score) / 100.0f, unit);
    return sys::Format(CupText(unit == QX_Enum::eUnitType::cm ? "MasterCup_BigFish_CmInfo" : "MasterCup_BigFish_YdInfo"),
                       length);
}
