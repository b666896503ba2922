#pragma once
// The way into the stage mission popup: the screens that show a stage or
// sudden mission (the fishing page's stage mission button, the mission list)
// open its detail through here, with the done action the popup runs when it
// closes.
#include <functional>
#include <memory>

struct MissionDataInfo;

class MissionStageStoryManager {
public:
    // Pushes "Popup_MissionStageInfo" with "mission_data" = the record and
    // "did_ok" = the done action (may be empty). Nothing opens for no record.
    static void OpenMissionStageInfo(const std::shared_ptr<MissionDataInfo>& info, std::function<void()> didOk);
    static void OpenMissionStageInfo(const std::shared_ptr<MissionDataInfo>& info) { OpenMissionStageInfo(info, nullptr); }
};
