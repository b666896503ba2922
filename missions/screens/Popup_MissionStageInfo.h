#pragma once
// The detail of one stage or sudden mission: its title, name, description
// and progress, and the state panel of its status with what the state
// allows: accept a waiting mission, give up a running one, claim a finished
// one, replay its stories.
//
// The done action handed in as "did_ok" runs exactly once: when the popup
// hides, or, after a claimed sudden mission, when the next step runs first.
// After a claimed stage mission the next step hands it on to the story
// manager, also when the unlock guide came first and the popup has hidden.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

struct MissionDataInfo;
namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
} // namespace engine
class AtlasImage;

class Popup_MissionStageInfo : public Rivercast::PopupViewController {
public:
    static constexpr int kStatusCount = 4; // one state panel per eMissionStatus
    static constexpr int kRewardSlots = 3;

    std::function<void()> m_didOk;
    std::shared_ptr<MissionDataInfo> nowMissionDataInfo;
    engine::Ref<engine::GameObject> missionInfoObj;
    std::vector<engine::Ref<engine::GameObject>> statusObjs;
    engine::Ref<engine::GameObject> statusSuddenProgressObjs;
    engine::Ref<engine::Text> missionTitle, missionName, missionInfo, missionProgress;
    engine::Ref<engine::Button> btnClose, btnAccept, btnOkClose, btnClaim, btnGiveUp, btnSuddenGiveUp;
    engine::Ref<engine::GameObject> storyBtnParent;
    engine::Ref<engine::RawImage> missionImage; // "Icon_Image": the mission's picture
    std::vector<engine::Ref<engine::Button>> btnReward;
    std::vector<engine::Ref<AtlasImage>> rewardIcon;
    std::vector<engine::Ref<engine::RawImage>> rewardBg; // the reward's rarity background
    std::vector<engine::Ref<engine::Text>> txtRewardCount;
    engine::Ref<engine::Button> btnStartStory, btnEndStory;
    bool isShowComplete = false;
    bool isSuddenMissionRewardComplete = false;

    static void RegisterTemplate();

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void Hide() override;
    // Only a mission in Progress or Complete with its details shown; one to
    // accept or to claim is never closed by the back key.
    bool IsCloseableAsBackKey() override;
    void OnBtnClose();
    // 1 accept, 2 close, 3 claim.
    void OnBtnOk(int kind);
    void OnBtnGiveUp();
    // 0 the story before accepting, 1 the story of the reward.
    void OnBtnReplayMissionStory(int kind);
    void OnCompleteRewardReceiveNotify();
    // The item detail of a reward slot; not before Show has finished.
    void OnBtnRewardItemInfo(int slot);

private:
    void Accept();
    void Claim();
    void AfterGiveUp();
    // The done action kept at the claim, for the next step.
    // Shared with the next step, which may run after the popup has hidden.
    std::shared_ptr<std::function<void()>> _claimDone;
    bool _wired = false;
};
