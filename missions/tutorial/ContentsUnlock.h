#pragma once
// Content unlocking: four features (partner fishing, item trade, the grade
// shop, the master cup) stay closed below a player level.
//
//   ContentsUnLockInfo      the lock cover over a feature's button
//   Popup_ContentsOpenGuide offers to go to the lobby after a level-up
//                           opened a feature (OK keeps the waiting code,
//                           Cancel clears it and runs "did_ok")
//   Popup_LobbyContentsOpen the lobby overlay that walks the player to the
//                           newly opened button (codes 1 to 3)
//   Popup_ContentsTutorial  a feature's one-time guided dialogue
//
// The waiting code is QX_DataManager::unlockContentsType (memory only); the
// level-up popup (Popup_LevelUp) announces the features a level opens and
// leaves it set.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/tb_Contentsunlock.h"
#include "data/tables/tb_ContentstutorialContents.h"
#include "engine/Ref.h"
#include "framework/QX_Enum.h"
#include "framework/screens/PopupViewController.h"
#include "missions/tutorial/StoryTextTyper.h"
#include "protocol/WaitForResponse.h"

class StoryCharacter;

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

namespace ContentsUnlock {

// The first row (table order) of a content code, or null.
std::shared_ptr<tb_Contentsunlock> FindRow(int contentsCode);


} // namespace ContentsUnlock

class ContentsUnLockInfo : public engine::Component {
public:
    Skerry::QX_Enum::eContentsUnlockCode contentsCode = Skerry::QX_Enum::eContentsUnlockCode::PartnerFishing;
    engine::Ref<engine::Text> textLimitInfo;
    std::shared_ptr<tb_Contentsunlock> tbContentsunlock;
    std::string contentsName;

    ContentsUnLockInfo() = default;
    ContentsUnLockInfo(const ContentsUnLockInfo& other) : engine::Component(other), contentsCode(other.contentsCode) {}

    void Awake() override;
    // Hidden, or, for a level condition, labelled and shown below the level.
    void SetData();
    // The tap on the cover: what opens the feature, in a message popup.
    void OnBtnSelect();
    void IsActive(bool on);

private:
    bool _wired = false;
};

class Popup_ContentsOpenGuide : public Rivercast::PopupViewController {
public:
    engine::Ref<engine::Text> txtGuide;
    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Button> btnCancel;
    std::function<void()> m_didOk;

    Popup_ContentsOpenGuide() = default;
    Popup_ContentsOpenGuide(const Popup_ContentsOpenGuide& other) : PopupViewController(other) {}

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void OnBtnOk();
    void OnBtnCancel();

private:
    bool _wired = false;
};

class Popup_LobbyContentsOpen : public Rivercast::PopupViewController {
public:
    engine::Ref<engine::GameObject> buttonObj;
    engine::Ref<engine::GameObject> subMenuObj;
    engine::Ref<engine::GameObject> googleButton;
    engine::Ref<engine::GameObject> appleButton;
    engine::Ref<engine::GameObject> storyObj;
    engine::Ref<engine::GameObject> buttonBlind;
    engine::Ref<engine::Button> btnMenu;
    engine::Ref<engine::Button> btnPartnerFishing;
    engine::Ref<engine::Button> btnItemTrade;
    engine::Ref<engine::Button> btnGradeShop;
    engine::Ref<engine::Button> btnMasterCup;
    engine::Ref<engine::Text> txtGuide;
    int contentsType = 0;
    int step = 0;

    Popup_LobbyContentsOpen() = default;
    Popup_LobbyContentsOpen(const Popup_LobbyContentsOpen& other) : PopupViewController(other) {}

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    bool IsCloseableAsBackKey() override { return false; }
    void OnBtnNext();

private:
    void Close();
    bool _wired = false;
};

class Popup_ContentsTutorial : public Rivercast::PopupViewController {
public:
    int contentsType = 0;
    std::vector<std::shared_ptr<tb_ContentstutorialContents>> tbContentsTuto;
    int storyProgressIndex = 0;
    int maxStoryCount = 0;
    int storyId = 0;
    std::string npcAni = "0";
    int npcFaceId = 0;
    StoryTextTyper typer;

    engine::Ref<engine::CanvasGroup> canvasGroupNpc;
    // The guide figure, spawned under canvasGroupNpc when a line first shows it.
    engine::Ref<StoryCharacter> storyCharacter;
    engine::Ref<engine::CanvasGroup> canvasGroupTalk;
    engine::Ref<engine::Text> textNpcName;
    engine::Ref<engine::Text> textStory;
    engine::Ref<engine::GameObject> nextMarkObj;
    engine::Ref<engine::Button> btnNext;
    float storyTextSpeedTime = StoryTextTyper::kDefaultInterval;

    Popup_ContentsTutorial() = default;
    Popup_ContentsTutorial(const Popup_ContentsTutorial& other) : PopupViewController(other) {}

    void Awake() override;
    void Update() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void OnBtnNext();
    void OnBackKey() override { OnBtnNext(); }
    void OnBtnClose();

private:
    void NextPage();
    void Record();
    bool _wired = false;
    // The record request in flight (a failed one ends with the error popup; next sends again).
    std::shared_ptr<Rivercast::Service::WaitForResponse<>> _request;
    bool RequestInFlight() const { return _request && _request->keepWaiting(); }
};

namespace ContentsUnlock {
void RegisterTemplates();
}
