#pragma once
// The player's missions as the server reports them, held by the data manager
// (Skerry::QX_DataManager::missionData) for the whole process. The client
// never counts progress: it mirrors the states and counts of the server's
// answers, joins each mission with its table rows (title, name, target,
// rewards), queues the missions an answer reports as finished for the
// completion toast, and unlocks the matching sign-in service achievements.
//
// A mission whose table row or group row is missing is kept with the
// server's numbers (the table fields stay 0) and logged: the server decides,
// and the mission screens still list it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EnumText.h"
#include "protocol/services/MissionEventServices.h"

namespace Rivercast::Service::Param {
struct Mission;
}

enum class eMissionType : std::int32_t {
    Stage = 0,
    Daily = 1,
    Achieve = 2,
    Sudden = 3,
    Max_View = 3,
    Max_MissionType = 4,
};
// Max_View shares its value with Sudden; the name of 3 is "Sudden".
RC_ENUM_TEXT(eMissionType, {eMissionType::Stage, "Stage"}, {eMissionType::Daily, "Daily"},
             {eMissionType::Achieve, "Achieve"}, {eMissionType::Sudden, "Sudden"},
             {eMissionType::Max_MissionType, "Max_MissionType"});

enum class eMissionStatus : std::int32_t { Wait = 0, Progress = 1, Reward = 2, Complete = 3 };
RC_ENUM_TEXT(eMissionStatus, {eMissionStatus::Wait, "Wait"}, {eMissionStatus::Progress, "Progress"},
             {eMissionStatus::Reward, "Reward"}, {eMissionStatus::Complete, "Complete"});

// The lists show high values first: claimable missions first, finished last.
enum class eMissionListSortType : std::int32_t { Complete = 0, Wait = 1, Progress = 2, Reward = 3 };

struct MissionDataInfo {
    int missionType = 0; // eMissionType
    int missionIndex = 0; // unique over all types: the key of every lookup
    int nowCount = 0;
    eMissionStatus missionStatus = eMissionStatus::Wait;
    eMissionListSortType missionListSortType = eMissionListSortType::Complete;
    int attr1_value = 0;
    int attr2_value = 0;
    int actionIndex = 0;
    int middle_story_target_count = 0;
    int target_count = 0;
    int stageIndex = 0;
    int start_cond_type = 0;
    int start_cond_index = 0;
    int start_cond_count = 0;
    int daily_all_reward_type = 0;
    int repeat_info = 0;
    std::vector<int> rewardIndex{0, 0, 0};
    std::vector<int> rewardCount{0, 0, 0};
    int missionStageInfoImageId = 0;

    // Sets the status and the sort type that goes with it (a status outside
    // 0 to 3 keeps the sort type).
    void SetStatus(int status);
};

class MissionData {
public:
    using MissionPtr = std::shared_ptr<Rivercast::Service::Param::Mission>;
    using MissionList = std::vector<MissionPtr>;
    using InfoPtr = std::shared_ptr<MissionDataInfo>;
    using InfoList = std::vector<InfoPtr>;

    // Every known mission, in the order first seen.
    InfoList missionDataList;
    // Finished missions still to be announced; the completion toast works on
    // this very list (shared with it) and removes its head after each toast.
    std::shared_ptr<MissionList> notifyCompleteMissionList = std::make_shared<MissionList>();
    // The sorted list the open stage or achievement tab shows.
    InfoList tempMissionDataList;
    bool isAllClearStageMission = false;

    // Where the partner names of the names come from (the partner model,
    // which this library cannot link); without one a partner's name is empty.
    using PartnerNameSource = std::function<std::string(int partnerIndex)>;
    static void SetPartnerNameSource(PartnerNameSource source);

    // Passes every successful answer's "perform_missions" to the data
    // manager's mission model (SetNotifyCompleteMissionList). Once per
    // process, when the data manager makes its data objects.
    static void ListenToAnswers();

    // ---- the mirror ----
    void SetMissionDataInfo(const Rivercast::Service::Param::Mission& mission, int stageIndexForSudden);
    // The group is not read: the row of the mission names its group.
    void SetMissionDataInfo(int type, int group, int index, int count, int state, int stageIndexForSudden);
    void ClearAllMissionDataInfo() { missionDataList.clear(); }
    // The login's list, after ClearAllMissionDataInfo: sudden missions only
    // while running (with their row's stage), then every mission of the list
    // is checked for its achievement. The "/mission" refresh passes
    // checkAchievements false.
    void UpdateMissions(const std::optional<MissionList>& missions, bool checkAchievements = true);
    void RemoveMissionDataInfo(int missionIndex);
    void EditMissionDataInfoStatus(const MissionDataInfo& info, eMissionStatus status);
    void EditMissionDataInfoStatus(int type, int missionIndex, eMissionStatus status);

    // ---- queries (new lists; "first" is list order) ----
    InfoList GetMissionDataInfolist(eMissionType type) const;
    InfoList GetMissionDataInfolistForStage(int stageIndex) const;
    InfoPtr GetMissionDataInfoForNowStage(int stageIndex) const;
    bool IsAllClearStageMission(int stageIndex) const;
    InfoList GetMissionDataInfolistForAchieve(int repeatInfo) const;
    InfoPtr GetMissionDataInfoForSudden(int stageIndex) const;
    InfoPtr GetMissionDataInfoForDailyAllCompleteReward() const;

    // ---- texts ----
    static std::string GetMissionName(const std::string& format, const MissionDataInfo& info);
    static std::string GetMissionName(const std::string& format, int missionIndex, int attr1Value, int attr2Value,
                                      int actionIndex, int targetCount);
    // The name of a finished mission for the toast; unlocks its achievement.
    std::string GetCompleteMissionName(const Rivercast::Service::Param::Mission& mission);
    std::string GetCompleteMissionName(int type, int missionIndex, int actionIndex, int attr1Value, int attr2Value);

    // ---- middle stories ----
    static void SaveMiddleStoryInfo(int missionIndex, bool shown);
    static bool LoadMiddleStoryInfo(int missionIndex);
    static bool CheckActiveMiddleStoryInfo(const MissionDataInfo& info);

    // ---- finished missions and achievements ----
    // Queues the answer's finished missions (state Reward, duplicates kept)
    // and opens the overlay's completion toast when the queue is not empty.
    void SetNotifyCompleteMissionList(const std::optional<MissionList>& missions);
    static void CheckPlatformAchievement(const Rivercast::Service::Param::Mission& mission);
    static void CheckSocialAchievementFromMission(int missionIndex, int state);

    // Local missions in place of the server's (the developer setting).
    void SetMockUpData();

    // ---- the mission requests of the screens ----
    // Each sends "mission_idx" with the loading indicator; the caller merges
    // the answer on success (a failed request changes nothing).
    static Rivercast::Service::MissionAcceptService::Handle RequestMissionAccept(int missionIndex);
    static Rivercast::Service::MissionGiveupService::Handle RequestMissionGiveup(int missionIndex);
    static Rivercast::Service::MissionRewardService::Handle RequestMissionReward(int missionIndex);

private:
    InfoPtr Find(int missionIndex) const;
    static void JoinRows(MissionDataInfo& info, int stageIndexForSudden);
};
