#pragma once
// The player's missions as the mission screens show them, held by the data
// manager (Skerry::QX_DataManager::missionData). So far it keeps what the
// lobby's mission menu stores: each mission's state and count, with the
// stage it belongs to (0 for missions of no stage).
#include <memory>
#include <vector>

#include "framework/QX_Enum.h"
#include "protocol/records/Mission.h"

struct MissionDataInfo {
    int missionType = 0; // eMissionType: Stage 0, Daily 1, Achieve 2, Sudden 3
    int groupIndex = 0;
    int missionIndex = 0;
    int missionStatus = 0; // eMissionStatus: Wait 0, Progress 1, Reward 2, Complete 3
    int nowCount = 0;
    int stageIndex = 0;
};

class MissionData {
public:
    void ClearAllMissionDataInfo() { missionDataInfoList.clear(); }
    // Adds the mission, or updates the one of the same type and index.
    void SetMissionDataInfo(const Rivercast::Service::Param::Mission& mission, int stageIndex) {
        for (const auto& info : missionDataInfoList)
            if (info->missionType == mission.type && info->missionIndex == mission.mission_idx) {
                Apply(*info, mission, stageIndex);
                return;
            }
        auto info = std::make_shared<MissionDataInfo>();
        Apply(*info, mission, stageIndex);
        missionDataInfoList.push_back(info);
    }

    std::vector<std::shared_ptr<MissionDataInfo>> missionDataInfoList;

private:
    static void Apply(MissionDataInfo& info, const Rivercast::Service::Param::Mission& mission, int stageIndex) {
        info.missionType = mission.type;
        info.groupIndex = mission.group_idx;
        info.missionIndex = mission.mission_idx;
        info.missionStatus = mission.state;
        info.nowCount = mission.count;
        info.stageIndex = stageIndex;
    }
};
