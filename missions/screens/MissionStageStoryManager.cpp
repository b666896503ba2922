/*
 * Finds the story due for the stage being fished, pushes the story popup with its lines and, once
 * the story has ended, carries the player on to the stage mission popup. CheckStageMissionStory
 * picks the mission and the part to tell, FillStage or FillSudden loads the rows into one shared
 * list, and PushStory hands that list over. OpenPopupInfo is the second half and relies on the
 * mission and start type which the first half left in the manager. The done action travels beside
 * this: KeepDone binds it to the page open at that time and DoneInHand gives it out.
 */
#include "missions/screens/MissionStageStoryManager.h"

#include "data/TableData.h"
#include "data/tables/tb_MissionStageStory.h"
#include "data/tables/tb_MissionSuddenStory.h"
#include "engine/Log.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/ResultPopups.h"
#include "framework/screens/ViewController.h"
#include "missions/MissionData.h"
#include "missions/screens/IMissionInGameUi.h"

using Rivercast::FlowNavigationHelper;
using Rivercast::ePopupUi;

namespace {

template <class Row>
MissionStoryData Line(const Row& row) {
    MissionStoryData line;
    line.Index = row.Index;
    line.StoryId = row.StoryId;
    line.StageMissionIndex = row.StageMissionIndex;
    line.StartType = row.StartType;
    line.ChatImageId = row.ChatImageId;
    line.ChatImageAni = row.ChatImageAni;
    line.ActivePosition = row.ActivePosition;
    line.LeftNpcAni = row.LeftNpcAni;
    line.LeftNpcId = row.LeftNpcId;
    line.LeftNpcFace = row.LeftNpcFace;
    line.RightNpcAni = row.RightNpcAni;
    line.RightNpcId = row.RightNpcId;
    line.RightNpcFace = row.RightNpcFace;
    line.ExtraImageId = row.ExtraImageId;
    line.ObjectChange = row.ObjectChange;
    line.BackgroundTime = row.BackgroundTime;
    line.ScreenEffect = row.ScreenEffect;
    line.AutoProgressWaitTime = row.AutoProgressWaitTime;
    // Only a row type that has SoundName fills the two sound fields; for a row type without it the
    // defaults "0" and 0 stay, which mean no sound.
    if constexpr (requires { row.SoundName; }) {
        line.SoundName = row.SoundName;
        line.SoundWaitTime = row.SoundWaitTime;
    }
    return line;
}

// Appends without clearing, so callers empty the list first; otherwise the lines of the previous
// story would stay in front.
void FillStage(std::vector<MissionStoryData>& list, int missionIndex, eStageMissionStoryStartType type) {
    for (const auto& row : TableData::Instance().GetMissionStageStory(missionIndex, static_cast<int>(type)))
        if (row) list.push_back(Line(*row));
}

void FillSudden(std::vector<MissionStoryData>& list, int missionIndex, eStageMissionStoryStartType type) {
    for (const auto& row : TableData::Instance().GetMissionSuddenStory(missionIndex, static_cast<int>(type)))
        if (row) list.push_back(Line(*row));
}

bool IsSudden(const MissionDataInfo& info) { return info.missionType == static_cast<int>(eMissionType::Sudden); }

} // namespace

// Looks the page up afresh on each call; a page that is absent or lacks the interface empties
// inGameUi. The interface is not an engine object itself, so the Ref is also given the page, whose
// life it follows.
IMissionInGameUi* MissionStageStoryManager::FindInGameUi() {
    auto* page = FlowNavigationHelper::GetPageViewController<Skerry::ViewController>(Rivercast::ePageUi::InGame_Ui);
    auto* ui = dynamic_cast<IMissionInGameUi*>(page);
    inGameUi = ui ? engine::Ref<IMissionInGameUi>(ui, *page) : engine::Ref<IMissionInGameUi>();
    return inGameUi.get();
}

void MissionStageStoryManager::KeepDone(std::function<void()> done) {
    m_didOk = std::move(done);
    // The action belongs to the page open now, when there is one: once that
    // page has closed it must not run.
    _doneOwner = inGameUi;
    // An empty owner alone cannot tell an action that never had a page from one whose page has
    // closed; this flag keeps the two apart.
    _doneBound = static_cast<bool>(inGameUi);
}

std::function<void()> MissionStageStoryManager::DoneInHand() const {
    if (!m_didOk) return {};
    if (!_doneBound) return m_didOk;
    // The owner is tested when the action is called, not here. The lambda holds its own copies, so
    // a later KeepDone does not change an action already given out.
    return [done = m_didOk, owner = _doneOwner] {
        if (owner) done();
    };
}

void MissionStageStoryManager::CheckStageMissionStory(std::function<void()> done) {
    FindInGameUi();
    const int stage = inGameUi ? inGameUi->MissionStageIndex() : 0;
    if (stage == Skerry::QX_Define::TUTORIAL_STAGE_INDEX) {
        KeepDone(std::move(done));
        return;
    }
    const auto model = Skerry::QX_DataManager::Instance().missionData;
    if (!model) return;
    // A sudden mission goes first; the regular mission of the stage is asked for only when there
    // is none.
    auto mission = model->GetMissionDataInfoForSudden(stage);
    if (!mission) mission = model->GetMissionDataInfoForNowStage(stage);
    if (!mission) return; // nothing kept
    auto type = eStageMissionStoryStartType::None;
    switch (mission->missionStatus) {
    case eMissionStatus::Wait: type = eStageMissionStoryStartType::Wait; break;
    case eMissionStatus::Reward: type = eStageMissionStoryStartType::Reward; break;
    case eMissionStatus::Progress:
        if (MissionData::CheckActiveMiddleStoryInfo(*mission)) type = eStageMissionStoryStartType::Progress;
        break;
    case eMissionStatus::Complete: break;
    }
    if (type == eStageMissionStoryStartType::None) {
        if (model->isAllClearStageMission) {
            // Reset before the popup opens, so one setting of the flag shows the stage clear popup
            // once. The popup gets a copy of the action because KeepDone still needs it below.
            model->isAllClearStageMission = false;
            if (auto* clear = FlowNavigationHelper::PushPopup<Rivercast::IStageClearPopup>(ePopupUi::Popup_StageClear))
                clear->Open(done);
        }
        KeepDone(std::move(done));
        return;
    }
    // OpenPopupInfo reads these two when the story ends, so they must describe the story being
    // pushed. A mission in Wait stores Wait here, and the end of its story then opens the mission
    // popup.
    nowMissionDataInfo = mission;
    storyStartType = type;
    missionStoryDataList->clear();
    if (IsSudden(*mission)) {
        FillSudden(*missionStoryDataList, mission->missionIndex, type);
        PushStory(mission->stageIndex, false, false);
    } else {
        FillStage(*missionStoryDataList, mission->missionIndex, type);
        PushStory(mission->stageIndex, false, true);
    }
    KeepDone(std::move(done));
}

// Tells the part named by storyStartType, which this method does not set: it is the value left by
// the last CheckStageMissionStory.
void MissionStageStoryManager::OpenPopupStageStory(int missionIndex) {
    missionStoryDataList->clear();
    FillStage(*missionStoryDataList, missionIndex, storyStartType);
    PushStory(nowMissionDataInfo ? nowMissionDataInfo->stageIndex : 0, false, true);
}

void MissionStageStoryManager::OpenPopupSuddenStory(int missionIndex) {
    missionStoryDataList->clear();
    FillSudden(*missionStoryDataList, missionIndex, storyStartType);
    PushStory(nowMissionDataInfo ? nowMissionDataInfo->stageIndex : 0, false, false);
}

void MissionStageStoryManager::PushStory(int stageIndex, bool replay, bool stageMission) {
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("index", stageIndex);
    // Passed as the shared pointer, not as a copy of the lines, so clearing or refilling the list
    // later also changes what a holder of it reads.
    parameters->Set("list", missionStoryDataList);
    parameters->Set("replay", replay);
    parameters->Set("stage_mission", stageMission);
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_MissionStageStory, parameters);
}

void MissionStageStoryManager::OpenPopupInfo() {
    switch (storyStartType) {
    case eStageMissionStoryStartType::Wait:
    case eStageMissionStoryStartType::Reward: OpenMissionStageInfo(nowMissionDataInfo); break;
    case eStageMissionStoryStartType::Progress:
        // The middle story leads to no popup; its end is only recorded for the mission.
        if (nowMissionDataInfo) MissionData::SaveMiddleStoryInfo(nowMissionDataInfo->missionIndex, true);
        break;
    case eStageMissionStoryStartType::None: break;
    }
}

void MissionStageStoryManager::OpenMissionStageInfo(const std::shared_ptr<MissionDataInfo>& info) {
    if (!info) return;
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("mission_data", info);
    parameters->Set("did_ok", Instance()->DoneInHand());
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_MissionStageInfo, parameters);
}

void MissionStageStoryManager::OpenMissionStageInfo(const std::shared_ptr<MissionDataInfo>& info,
                                                    std::function<void()> didOk) {
    auto* manager = Instance();
    // The page must be looked up before KeepDone, which binds the action to whatever inGameUi
    // holds at that moment.
    manager->FindInGameUi();
    manager->KeepDone(std::move(didOk));
    OpenMissionStageInfo(info);
}

// Leaves nowMissionDataInfo, storyStartType and the kept action alone, so a replay does not
// disturb the story flow in hand. The shared line list is emptied even when there is no record.
void MissionStageStoryManager::ReplayMissionStageStory(const std::shared_ptr<MissionDataInfo>& info,
                                                       eStageMissionStoryStartType startType) {
    missionStoryDataList->clear();
    if (!info) return;
    if (IsSudden(*info)) FillSudden(*missionStoryDataList, info->missionIndex, startType);
    else FillStage(*missionStoryDataList, info->missionIndex, startType);
    PushStory(info->stageIndex, true, !IsSudden(*info));
}

void MissionStageStoryManager::SetNowStageMissionStatusForOffLine(int status) {
    const auto* app = Skerry::QX_App::Instance();
    if (!app->CheatUseLocalMissionData && app->IsConnectServer()) return;
    const auto model = Skerry::QX_DataManager::Instance().missionData;
    if (!model) return;
    FindInGameUi();
    const int stage = inGameUi ? inGameUi->MissionStageIndex() : 0;
    auto mission = model->GetMissionDataInfoForSudden(stage);
    if (!mission) mission = model->GetMissionDataInfoForNowStage(stage);
    // The status arrives as a plain int and is cast without a range check, so callers must pass a
    // value of eMissionStatus.
    if (mission) model->EditMissionDataInfoStatus(*mission, static_cast<eMissionStatus>(status));
}
