#include "missions/screens/MissionStageStoryManager.h"

#include "framework/screens/FlowNavigationHelper.h"
#include "missions/MissionData.h"

void MissionStageStoryManager::OpenMissionStageInfo(const std::shared_ptr<MissionDataInfo>& info,
                                                    std::function<void()> didOk) {
    if (!info) return;
    auto parameters = Rivercast::FlowNavigationHelper::SpawnParam();
    parameters->Set("mission_data", info);
    parameters->Set("did_ok", std::move(didOk));
    Rivercast::FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_MissionStageInfo, parameters);
}
