#pragma once
// The mission stories of the stage being fished, and the way into the stage
// mission popup. Each time the fishing page becomes ready to cast it asks
// for the story due (CheckStageMissionStory); a story that ends opens the
// stage mission popup for accepting or claiming, handing on the done action
// it keeps. The manager outlives the scenes: the page and the done action it
// keeps are held so that a closed page reads as absent and its action does
// nothing.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "framework/SceneBehaviourSingleton.h"

struct MissionDataInfo;
class IMissionInGameUi;

// The part of a mission a story tells (the StartType of the story rows).
enum class eStageMissionStoryStartType : int { None = 0, Wait = 1, Progress = 2, Reward = 3 };

// One story line, from a stage or sudden story row.
struct MissionStoryData {
    int Index = 0;
    int StoryId = 0;
    int StageMissionIndex = 0;
    int StartType = 0;
    int ChatImageId = 0; // the speech box by its position; 0: no text
    std::string ChatImageAni;
    int ActivePosition = 0; // speaker side + 1 (0 none, 1 left, 2 right, 3 both)
    std::string LeftNpcAni;
    int LeftNpcId = 0;
    int LeftNpcFace = 0;
    std::string RightNpcAni;
    int RightNpcId = 0;
    int RightNpcFace = 0;
    int ExtraImageId = 0;
    int ObjectChange = 0;
    int BackgroundTime = 0;
    int ScreenEffect = 0;
    float AutoProgressWaitTime = 0; // above 0 the line advances by itself
    std::string SoundName = "0";    // an eSound member name, "0" for none
    float SoundWaitTime = 0;
};

class MissionStageStoryManager : public Skerry::SceneBehaviourSingleton<MissionStageStoryManager> {
public:
    engine::Ref<IMissionInGameUi> inGameUi;
    eStageMissionStoryStartType storyStartType = eStageMissionStoryStartType::None;
    std::shared_ptr<MissionDataInfo> nowMissionDataInfo;
    std::shared_ptr<std::vector<MissionStoryData>> missionStoryDataList = std::make_shared<std::vector<MissionStoryData>>();

    // Plays the due story of the fishing page's stage; `done` is kept (to be
    // handed to the stage mission popup) except when there is no mission.
    // It is never run here.
    void CheckStageMissionStory(std::function<void()> done);
    void OpenPopupStageStory(int missionIndex);
    void OpenPopupSuddenStory(int missionIndex);
    // A story that was not a replay ended.
    void OpenPopupInfo();
    void ReplayMissionStageStory(const std::shared_ptr<MissionDataInfo>& info, eStageMissionStoryStartType startType);
    // The status of the fishing page's stage mission (its sudden one first)
    // set in the local model, when the server is not asked: with the local
    // mission data on, or with the client offline (then the accept or claim
    // the player made stays in the model; the local data setting serves only
    // the login, and without this an offline accept would close as done and
    // change nothing, an offline claim tell the reward story again).
    void SetNowStageMissionStatusForOffLine(int status);

    // Pushes "Popup_MissionStageInfo" with "mission_data" = the record and
    // "did_ok" = the done action in hand (nothing opens for no record).
    static void OpenMissionStageInfo(const std::shared_ptr<MissionDataInfo>& info);
    // As above, first taking `didOk` as the done action in hand.
    static void OpenMissionStageInfo(const std::shared_ptr<MissionDataInfo>& info, std::function<void()> didOk);

    // The done action in hand, as the popups get it: it does nothing once the
    // fishing page it came from has closed.
    std::function<void()> DoneInHand() const;
    void KeepDone(std::function<void()> done);

private:
    IMissionInGameUi* FindInGameUi();
    void PushStory(int stageIndex, bool replay, bool stageMission);

    std::function<void()> m_didOk;
    engine::Ref<IMissionInGameUi> _doneOwner; // the page the done action came from; none: not bound to a page
    bool _doneBound = false;
};
