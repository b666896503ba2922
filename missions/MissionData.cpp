/*
 * Keeps the player's missions as a list of records, each joining the count and state sent by the
 * server with the rows of the game tables. Server lists come in through UpdateMissions, which
 * creates a record the first time an index is seen and afterwards changes only its count and
 * status. The queries scan that list in the order the missions arrived, and return shared records.
 * Apart from the mirror, answers from the network feed a queue of finished missions for the toast,
 * and finished missions unlock platform achievements. The requests at the end only send; they
 * leave the list untouched.
 */
#include "missions/MissionData.h"

#include <algorithm>
#include <stdexcept>

#include "data/TableExtension.h"
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_MissionAchieve.h"
#include "data/tables/tb_MissionDaily.h"
#include "data/tables/tb_MissionGroup.h"
#include "data/tables/tb_MissionPlatformAchieve.h"
#include "data/tables/tb_MissionStage.h"
#include "data/tables/tb_MissionSudden.h"
#include "data/tables/tb_Stage.h"
#include "data/tables/tb_UserGradeLevel.h"
#include "engine/Log.h"
#include "engine/Statics.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "framework/screens/QX_UiManager.h"
#include "missions/NotifyCompleteMissionObj.h"
#include "platform/PlatformService.h"
#include "protocol/NetworkService.h"
#include "protocol/records/Mission.h"

using Rivercast::Service::Param::Mission;

namespace {

// Holds the one function that turns a partner index into a name. It is a local static, so it
// exists from the first use on, whichever file asks first.
MissionData::PartnerNameSource& PartnerNames() {
    static MissionData::PartnerNameSource source;
    // The comma expression runs the registration once, on the first call. The registered function
    // empties the source, after which partner names come out as empty text until a new source is
    // set.
    static const bool registered = (engine::Statics::Register([] { source = nullptr; }), true);
    (void)registered;
    return source;
}

std::string Decimal(int value) { return std::to_string(value); }

// Only warns; the caller keeps the mission. It returns void so that JoinRows can log and leave in
// one statement.
void LogMissing(const char* what, int index, int missionIndex) {
    engine::Log::Warning(std::string("Missions: no ") + what + " row " + Decimal(index) + " for mission " +
                         Decimal(missionIndex) + ", kept with the server's numbers");
}

// The rows every mission type shares: the group, the target, the rewards.
template <class Row>
void JoinCommon(MissionDataInfo& info, const Row& row) {
    // Target and rewards are copied before the group is looked up, so a missing group costs only
    // the action and its two values, which keep their defaults.
    info.target_count = row.TargetCount;
    info.rewardIndex.assign(row.RewardIndex.begin(), row.RewardIndex.end());
    info.rewardCount.assign(row.RewardCount.begin(), row.RewardCount.end());
    const auto group = tb_MissionGroup::Manager.GetItemByIndex(row.GroupIndex);
    if (!group) {
        LogMissing("MissionGroup", row.GroupIndex, info.missionIndex);
        return;
    }
    info.actionIndex = group->ActionIndex;
    info.attr1_value = group->Attr1Value;
    info.attr2_value = group->Attr2Value;
}

// The name format and target of a mission's row in the table of its type;
// none for a type outside the four or a missing row.
struct NameRow {
    std::string format;
    int targetCount = 0;
};

// A null row gives no value, which tells the caller to log it as missing. A row whose name cannot
// be read still gives its target, with an empty format.
template <class Row>
std::optional<NameRow> NameRowOf(const std::shared_ptr<Row>& row) {
    if (!row) return std::nullopt;
    try {
        return NameRow{TableExtension::GetName(*row), row->TargetCount};
    } catch (const std::out_of_range& e) {
        // GetName can throw out_of_range. It is caught here so that one bad name costs a warning
        // and an empty text, and does not stop the whole answer from being handled.
        engine::Log::Warning(std::string("Missions: ") + e.what());
        return NameRow{"", row->TargetCount};
    }
}

// Each mission type has its own table, so the index alone does not say where the name is; the type
// picks the table.
std::optional<NameRow> FindNameRow(int type, int missionIndex) {
    switch (static_cast<eMissionType>(type)) {
    case eMissionType::Stage: return NameRowOf(tb_MissionStage::Manager.GetItemByIndex(missionIndex));
    case eMissionType::Daily: return NameRowOf(tb_MissionDaily::Manager.GetItemByIndex(missionIndex));
    case eMissionType::Achieve: return NameRowOf(tb_MissionAchieve::Manager.GetItemByIndex(missionIndex));
    case eMissionType::Sudden: return NameRowOf(tb_MissionSudden::Manager.GetItemByIndex(missionIndex));
    // An unknown type gives a row with an empty format and target 0, not an empty optional, so
    // GetCompleteMissionName does not report it as a missing row.
    default: return NameRow{};
    }
}

} // namespace

// Sets the status and the sort type together, so lists sorted by the latter stay in step. A number
// outside the four states is stored as it is and leaves the sort type unchanged.
void MissionDataInfo::SetStatus(int status) {
    missionStatus = static_cast<eMissionStatus>(status);
    switch (missionStatus) {
    case eMissionStatus::Wait: missionListSortType = eMissionListSortType::Wait; break;
    case eMissionStatus::Progress: missionListSortType = eMissionListSortType::Progress; break;
    case eMissionStatus::Reward: missionListSortType = eMissionListSortType::Reward; break;
    case eMissionStatus::Complete: missionListSortType = eMissionListSortType::Complete; break;
    }
}

// Replaces the earlier source. An empty function is allowed, since GetMissionName tests it before
// the call.
void MissionData::SetPartnerNameSource(PartnerNameSource source) { PartnerNames() = std::move(source); }

// Adds a handler at each call, so it belongs in start-up code that runs once. The handler looks up
// the mission data when an answer arrives rather than keeping it, so it works with whichever data
// is current and does nothing when there is none.
void MissionData::ListenToAnswers() {
    Rivercast::NetworkService::Instance()->OnPreSuccess.Add([](const Rivercast::Service::ResponseContextBase& answer) {
        if (const auto missions = Skerry::QX_DataManager::Instance().missionData)
            missions->SetNotifyCompleteMissionList(answer.perform_missions);
    });
}

// ---- the mirror ----

MissionData::InfoPtr MissionData::Find(int missionIndex) const {
    // A linear search over the index alone. The result is the stored record itself, so a change
    // made through it shows up in the list.
    for (const auto& info : missionDataList)
        if (info->missionIndex == missionIndex) return info;
    return nullptr;
}

// Unpacks the server's record for the overload below, which the local data uses directly.
void MissionData::SetMissionDataInfo(const Mission& mission, int stageIndexForSudden) {
    SetMissionDataInfo(mission.type, mission.group_idx, mission.mission_idx, mission.count, mission.state,
                       stageIndexForSudden);
}

// Adds or updates one mission. The group argument is ignored because the table row names its own
// group. For a mission already in the list the type and the stage are ignored too.
void MissionData::SetMissionDataInfo(int type, int group, int index, int count, int state, int stageIndexForSudden) {
    (void)group;
    // Found under any type: only the server's count and state change.
    if (const auto known = Find(index)) {
        known->nowCount = count;
        known->SetStatus(state);
        return;
    }
    // The record is filled completely before it joins the list. A missing table row does not stop
    // that: the mission is added with the server's numbers and default table fields.
    auto info = std::make_shared<MissionDataInfo>();
    info->missionType = type;
    info->missionIndex = index;
    info->nowCount = count;
    info->missionStatus = static_cast<eMissionStatus>(state);
    JoinRows(*info, stageIndexForSudden);
    // Goes through SetStatus so that the sort type is set as well.
    info->SetStatus(state);
    missionDataList.push_back(std::move(info));
}

// Copies the table columns that belong to the mission's type, then the shared ones through
// JoinCommon. The fields of other types keep their defaults, so queries must test missionType
// before they rely on one of them.
void MissionData::JoinRows(MissionDataInfo& info, int stageIndexForSudden) {
    const int index = info.missionIndex;
    switch (static_cast<eMissionType>(info.missionType)) {
    case eMissionType::Stage: {
        const auto row = tb_MissionStage::Manager.GetItemByIndex(index);
        // Leaves before JoinCommon, so target and rewards stay at their defaults as well, and the
        // stage index is not set from the table.
        if (!row) return LogMissing("MissionStage", index, index);
        info.stageIndex = row->StageIndex;
        info.start_cond_index = row->StartCondIndex;
        info.start_cond_count = row->StartCondCount;
        info.middle_story_target_count = row->MiddleStoryTargetCount;
        info.missionStageInfoImageId = row->MissionInfoImgId;
        JoinCommon(info, *row);
        return;
    }
    case eMissionType::Daily: {
        const auto row = tb_MissionDaily::Manager.GetItemByIndex(index);
        if (!row) return LogMissing("MissionDaily", index, index);
        // Separates ordinary daily missions, with 0, from the one that rewards finishing them all,
        // with 1. Two of the queries below depend on it.
        info.daily_all_reward_type = row->CompleteType;
        JoinCommon(info, *row);
        return;
    }
    case eMissionType::Achieve: {
        const auto row = tb_MissionAchieve::Manager.GetItemByIndex(index);
        if (!row) return LogMissing("MissionAchieve", index, index);
        info.repeat_info = row->RepeatInfo;
        JoinCommon(info, *row);
        return;
    }
    case eMissionType::Sudden: {
        // The stage is the caller's, not the row's column.
        info.stageIndex = stageIndexForSudden;
        // A missing row leaves the stage set above in place, so the mission can still be found by
        // its stage.
        const auto row = tb_MissionSudden::Manager.GetItemByIndex(index);
        if (!row) return LogMissing("MissionSudden", index, index);
        info.missionStageInfoImageId = row->MissionInfoImgId;
        JoinCommon(info, *row);
        return;
    }
    default:
        engine::Log::Warning("Missions: mission " + Decimal(index) + " has the unknown type " +
                             Decimal(info.missionType) + ", kept with the server's numbers");
    }
}

// Takes in a list from the server. An absent list or a null entry is skipped, and missions that
// the list does not mention stay as they are, so it may be a partial update.
void MissionData::UpdateMissions(const std::optional<MissionList>& missions, bool checkAchievements) {
    if (!missions) return;
    for (const auto& mission : *missions) {
        if (!mission) continue;
        // Sudden missions are taken in only while in progress or waiting for their reward. In any
        // other state the entry is passed over and a record already held is not changed by it.
        if (mission->type != static_cast<int>(eMissionType::Sudden)) {
            SetMissionDataInfo(*mission, 0);
        } else if (mission->state == static_cast<int>(eMissionStatus::Progress) ||
                   mission->state == static_cast<int>(eMissionStatus::Reward)) {
            const auto row = tb_MissionSudden::Manager.GetItemByIndex(mission->mission_idx);
            // The stage comes from the table here because the server's record is passed on without
            // one. Without a row it is 0.
            SetMissionDataInfo(*mission, row ? row->StageIndex : 0);
        }
    }
    // A second pass over the same list, after all records are up to date. It also covers the
    // sudden missions that were passed over above.
    if (!checkAchievements) return;
    for (const auto& mission : *missions)
        if (mission) CheckPlatformAchievement(*mission);
}

// An unknown index changes nothing. The records are shared, so code that still holds this one can
// go on reading it after it has left the list.
void MissionData::RemoveMissionDataInfo(int missionIndex) {
    const auto it = std::find_if(missionDataList.begin(), missionDataList.end(),
                                 [missionIndex](const InfoPtr& info) { return info->missionIndex == missionIndex; });
    if (it != missionDataList.end()) missionDataList.erase(it);
}

void MissionData::EditMissionDataInfoStatus(const MissionDataInfo& info, eMissionStatus status) {
    EditMissionDataInfoStatus(info.missionType, info.missionIndex, status);
}

// Changes the status and the sort type but not the count. An index that is not in the list is
// ignored.
void MissionData::EditMissionDataInfoStatus(int type, int missionIndex, eMissionStatus status) {
    (void)type; // the index is unique over all types
    if (const auto info = Find(missionIndex)) info->SetStatus(static_cast<int>(status));
}

// ---- queries ----

MissionData::InfoList MissionData::GetMissionDataInfolist(eMissionType type) const {
    InfoList list;
    for (const auto& info : missionDataList) {
        if (info->missionType != static_cast<int>(type)) continue;
        // The reward for finishing all daily missions is itself stored as a daily mission. It is
        // left out here and has its own query, so it does not appear among the tasks.
        if (type == eMissionType::Daily && info->daily_all_reward_type != 0) continue;
        list.push_back(info);
    }
    return list;
}

MissionData::InfoList MissionData::GetMissionDataInfolistForStage(int stageIndex) const {
    InfoList list;
    for (const auto& info : missionDataList)
        if (info->missionType == static_cast<int>(eMissionType::Stage) && info->stageIndex == stageIndex)
            list.push_back(info);
    return list;
}

// Picks the one mission to show for a stage, by status first and list order second. With one
// complete, one waiting and one in progress, the one in progress is returned; a finished one comes
// up only when nothing else is left. Null means the stage has no missions.
MissionData::InfoPtr MissionData::GetMissionDataInfoForNowStage(int stageIndex) const {
    const auto list = GetMissionDataInfolistForStage(stageIndex);
    for (const auto status : {eMissionStatus::Reward, eMissionStatus::Progress, eMissionStatus::Wait,
                              eMissionStatus::Complete})
        for (const auto& info : list)
            if (info->missionStatus == status) return info;
    return nullptr;
}

// A stage without missions counts as cleared, since nothing in its list is left to do.
bool MissionData::IsAllClearStageMission(int stageIndex) const {
    for (const auto& info : GetMissionDataInfolistForStage(stageIndex))
        if (info->missionStatus != eMissionStatus::Complete) return false;
    return true;
}

// The repeat value has to match exactly; results keep the order of the mission list.
MissionData::InfoList MissionData::GetMissionDataInfolistForAchieve(int repeatInfo) const {
    InfoList list;
    for (const auto& info : missionDataList)
        if (info->missionType == static_cast<int>(eMissionType::Achieve) && info->repeat_info == repeatInfo)
            list.push_back(info);
    return list;
}

// Returns the first match in any status, so the caller has to look at the status itself. Null when
// the stage has none.
MissionData::InfoPtr MissionData::GetMissionDataInfoForSudden(int stageIndex) const {
    for (const auto& info : missionDataList)
        if (info->missionType == static_cast<int>(eMissionType::Sudden) && info->stageIndex == stageIndex) return info;
    return nullptr;
}

// The counterpart of the filter in GetMissionDataInfolist: it looks for the type 1 record that is
// left out there. Null until the server has sent it.
MissionData::InfoPtr MissionData::GetMissionDataInfoForDailyAllCompleteReward() const {
    for (const auto& info : missionDataList)
        if (info->missionType == static_cast<int>(eMissionType::Daily) && info->daily_all_reward_type == 1)
            return info;
    return nullptr;
}

// ---- texts ----

std::string MissionData::GetMissionName(const std::string& format, const MissionDataInfo& info) {
    // Uses the values joined from the tables, so a record whose rows were missing is formatted
    // with default numbers.
    return GetMissionName(format, info.missionIndex, info.attr1_value, info.attr2_value, info.actionIndex,
                          info.target_count);
}

// The action decides what fills the format's places, usually a subject at {0} and the target at
// {1}. With action 43, a second value of 3, a target of 10 and the format "{0}/{1}", the text is
// "3/10".
std::string MissionData::GetMissionName(const std::string& format, int missionIndex, int attr1Value, int attr2Value,
                                        int actionIndex, int targetCount) {
    (void)missionIndex;
    const std::string target = Decimal(targetCount);
    switch (actionIndex) {
    case 3: {
        // For this action the target is a grade level and not an amount, so the grade's name takes
        // the place of the number. A missing row leaves that place empty.
        const auto grade = tb_UserGradeLevel::Manager.GetItemByGradeLevel(targetCount);
        if (!grade) engine::Log::Warning("Missions: no UserGradeLevel row of grade level " + target);
        return sys::Format(format, grade ? TableExtension::GetUserGradeName(*grade) : std::string());
    }
    case 22:
    case 24:
    case 26: {
        // The first value is a stage index here. If the row is missing the name is empty, but the
        // target still goes to {1}.
        const auto stage = tb_Stage::Manager.GetItemByIndex(attr1Value);
        return sys::Format(format, stage ? TableExtension::GetName(*stage) : std::string(), target);
    }
    case 42:
    case 62: {
        // The same layout with a fish index as the first value.
        const auto fish = tb_Fish::Manager.GetItemByIndex(attr1Value);
        return sys::Format(format, fish ? TableExtension::GetName(*fish) : std::string(), target);
    }
    case 43:
    case 44:
    case 63:
    case 83:
    // These actions show a plain number, taken from the second value, in front of the target.
    case 103: return sys::Format(format, Decimal(attr2Value), target);
    case 232: return sys::Format(format, TableExtension::GetMissionItemName(attr1Value), target);
    // Only the rarity text is passed, so a format for this action has no {1} to use.
    case 242: return sys::Format(format, TableExtension::Text("Common_Item_Rarity_Name_", attr2Value, "Common"));
    case 362:
    case 364:
    case 366:
    case 368:
    case 370:
    case 372:
    case 374:
    case 378: {
        const auto& names = PartnerNames();
        // No source may be set yet, or it may have been reset; the name is then empty and the
        // target still appears.
        return sys::Format(format, names ? names(attr1Value) : std::string(), target);
    }
    default: return sys::Format(format, target); // 376 too: it counts no partner
    }
}

// Builds the text for a finished mission straight from the server's record, so the mission need
// not be in the list. It is more than a getter: it first checks whether the mission unlocks a
// platform achievement.
std::string MissionData::GetCompleteMissionName(const Mission& mission) {
    CheckPlatformAchievement(mission);
    int action = 0, attr1 = 0, attr2 = 0;
    if (const auto group = tb_MissionGroup::Manager.GetItemByIndex(mission.group_idx)) {
        action = group->ActionIndex;
        attr1 = group->Attr1Value;
        attr2 = group->Attr2Value;
    } else {
        // Without the group the action stays 0, which falls to the default case of GetMissionName:
        // the format gets the target alone.
        LogMissing("MissionGroup", mission.group_idx, mission.mission_idx);
    }
    return GetCompleteMissionName(mission.type, mission.mission_idx, action, attr1, attr2);
}

// The format and the target come from the table of the mission's type, the action and its values
// from the caller.
std::string MissionData::GetCompleteMissionName(int type, int missionIndex, int actionIndex, int attr1Value,
                                                int attr2Value) {
    auto row = FindNameRow(type, missionIndex);
    if (!row) {
        LogMissing(engine::EnumName(static_cast<eMissionType>(type)).c_str(), missionIndex, missionIndex);
        // After the warning an empty row stands in, so the result is an empty text and the caller
        // needs no error path.
        row = NameRow{};
    }
    return GetMissionName(row->format, missionIndex, attr1Value, attr2Value, actionIndex, row->targetCount);
}

// ---- middle stories ----

void MissionData::SaveMiddleStoryInfo(int missionIndex, bool shown) {
    // One preference per mission, with the mission index appended to the key, so the stories are
    // remembered separately on this device.
    QX_PlayerPrefs::SetBool(Skerry::QX_Define::KEY_MISSION_MIDDLE_STORY_INFO + Decimal(missionIndex), shown);
}

bool MissionData::LoadMiddleStoryInfo(int missionIndex) {
    // A mission with no saved value counts as not shown yet.
    return QX_PlayerPrefs::GetBool(Skerry::QX_Define::KEY_MISSION_MIDDLE_STORY_INFO + Decimal(missionIndex), false);
}

// True when the story is due: not yet marked as shown and the count exactly at its target. With a
// target of 3 it is true at 3 and false at 2 and at 4. Asking does not mark it; that takes
// SaveMiddleStoryInfo.
bool MissionData::CheckActiveMiddleStoryInfo(const MissionDataInfo& info) {
    return !LoadMiddleStoryInfo(info.missionIndex) && info.nowCount == info.middle_story_target_count;
}

// ---- finished missions and achievements ----

void MissionData::SetNotifyCompleteMissionList(const std::optional<MissionList>& missions) {
    if (!missions) return;
    for (const auto& mission : *missions)
        if (mission && mission->state == static_cast<int>(eMissionStatus::Reward))
            notifyCompleteMissionList->push_back(mission);
    // Tests the whole queue and not just this answer, so entries left from earlier still open the
    // toast even when the answer adds none.
    if (notifyCompleteMissionList->empty()) return;
    // If the overlay or its toast does not exist yet, the entries stay queued and are offered
    // again with the next answer that carries a mission list. The toast gets the shared queue
    // itself, not a copy.
    if (auto* overlay = Skerry::QX_UiManager::Instance())
        if (auto* toast = NotifyCompleteMissionObj::Of(*overlay)) toast->Open(notifyCompleteMissionList);
}

void MissionData::CheckPlatformAchievement(const Mission& mission) {
    CheckSocialAchievementFromMission(mission.mission_idx, mission.state);
}

// Unlocks the achievement tied to a mission once its goal is reached, whether or not the reward
// was collected. Finished missions come through here again with later updates, so the same unlock
// can be requested more than once.
void MissionData::CheckSocialAchievementFromMission(int missionIndex, int state) {
    if (state != static_cast<int>(eMissionStatus::Reward) && state != static_cast<int>(eMissionStatus::Complete))
        return;
    for (const auto& row : tb_MissionPlatformAchieve::Objects()) {
        // The first row for the mission decides; the loop ends there whatever the outcome, so a
        // second row for the same mission has no effect.
        if (row->MissionIndex != missionIndex) continue;
        const auto& ids = Skerry::QX_Define::aPlatformAcievementID;
        // Position 0 is "none"; a position outside the list unlocks nothing.
        if (row->Index < 1 || row->Index >= static_cast<int>(ids.size())) {
            engine::Log::Warning("Missions: achievement position " + Decimal(row->Index) + " of mission " +
                                 Decimal(missionIndex) + " is outside the id list");
            return;
        }
        const std::string& id = ids[static_cast<std::size_t>(row->Index)];
        // An empty id means that this position has no achievement on the platform, so nothing is
        // sent.
        if (!id.empty()) Skerry::PlatformService::Instance()->Game().UnlockAchievement(id, nullptr);
        return;
    }
}

// ---- local data ----

void MissionData::SetMockUpData() {
    // Stage missions before this index are taken as done, the rest as waiting: with a start of 10,
    // mission 9 is complete and mission 10 waits.
    const int storyStart = Skerry::QX_App::Instance()->StartMissionStoryMissionIndex;
    for (const auto& row : tb_MissionStage::Objects())
        SetMissionDataInfo(static_cast<int>(eMissionType::Stage), 0, row->Index, 0,
                           static_cast<int>(row->Index < storyStart ? eMissionStatus::Complete : eMissionStatus::Wait),
                           0);
    // Covers the indices 30001 to 30011. An index without a table row is still added, with a
    // warning.
    constexpr int kFirstDaily = 30001, kDailyCount = 11;
    for (int index = kFirstDaily; index < kFirstDaily + kDailyCount; ++index)
        SetMissionDataInfo(static_cast<int>(eMissionType::Daily), 0, index, 0, static_cast<int>(eMissionStatus::Progress),
                           0);
    // Only the first mission of each achievement sequence starts; the later steps are not added.
    for (const auto& row : tb_MissionAchieve::Objects())
        if (row->SequenceValue == 1)
            SetMissionDataInfo(static_cast<int>(eMissionType::Achieve), 0, row->Index, 0,
                               static_cast<int>(eMissionStatus::Progress), 0);
}

// The index has to be in the context before Request sends it. The handle lets the caller follow
// the request; the mission's status in the list does not change here.
Rivercast::Service::MissionAcceptService::Handle MissionData::RequestMissionAccept(int missionIndex) {
    auto service = Rivercast::Service::MissionAcceptService::Spawn();
    service->Context->mission_idx = missionIndex;
    return service->Request(true);
}

// Works like the accept request. The record is not removed here; that takes a separate call to
// RemoveMissionDataInfo.
Rivercast::Service::MissionGiveupService::Handle MissionData::RequestMissionGiveup(int missionIndex) {
    auto service = Rivercast::Service::MissionGiveupService::Spawn();
    service->Context->mission_idx = missionIndex;
    return service->Request(true);
}

// Asks the server for the reward. The local record keeps its reward state until an update or an
// edit changes it.
Rivercast::Service::MissionRewardService::Handle MissionData::RequestMissionReward(int missionIndex) {
    auto service = Rivercast::Service::MissionRewardService::Spawn();
    service->Context->mission_idx = missionIndex;
    return service->Request(true);
}
