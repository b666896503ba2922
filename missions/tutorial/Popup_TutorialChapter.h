#pragma once
// One step group of a tutorial chapter as a guided dialogue: the guide
// figure, the talk box whose text is typed out, and the highlight of the
// object the player must use; its next button (and the back key) carries out
// the end of the group.
//
// Highlights by the row's object type:
//   Game_Button 1, Game_List_Button 3: the scene object turns invisible and
//     the popup's copy of the same name shows at its place (world x, y; z 0);
//     a tap on the copy fires the scene button. Next does nothing meanwhile.
//     Removing it restores both; for type 1 the popup then closes.
//   Game_Ui 2: the scene object moves above the popup's dimming and goes
//     back under its parent at its place when removed.
//   Tutorial_Ui 6: the copy shows (with its animation), the scene object,
//     when there is one, turns invisible.
//   Game_List_Ui 4, Tutorial_Button 5: nothing but the lookup.
// A button highlight whose scene object is not there is a data error: logged,
// and no button highlight is put up, so the dialogue can still go on.
#include <memory>
#include <string>
#include <vector>

#include "data/tables/tb_TutorialChapter.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"
#include "missions/tutorial/StoryTextTyper.h"
#include "protocol/WaitForResponse.h"

class StoryCharacter;

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
class Transform;
} // namespace engine

// One talk box of the chapter popup (index = the rows' ChatImageId).
class TutorialChapter_TalkBoxInfo : public engine::Component {
public:
    engine::Ref<engine::Text> textNpcName;
    engine::Ref<engine::Text> textStory;
    engine::Ref<engine::GameObject> nextObj;

    TutorialChapter_TalkBoxInfo() = default;
    TutorialChapter_TalkBoxInfo(const TutorialChapter_TalkBoxInfo& other) : engine::Component(other) {}
    void Awake() override;
    void SetActive(bool on);
};

class Popup_TutorialChapter : public Rivercast::PopupViewController {
public:
    static void RegisterTemplate();

    std::vector<std::shared_ptr<tb_TutorialChapter>> tbTutorialChapterList;
    int storyProgressIndex = 0;
    int maxStoryCount = 0;
    int storyId = 0;
    int chatImageId = 0;
    std::string chatImageAni;
    std::string npcAni = "0";
    int npcFaceId = 0;
    int tutorialObjectType = 0;
    std::string tutorialObjectName;
    std::string tutorialObjectAni = "0";
    float autoProgressWaitTime = 0;
    StoryTextTyper typer;

    // The highlighted scene object and where it was.
    engine::Ref<engine::GameObject> targetObject;
    engine::Ref<engine::Transform> targetObjectParentTrans;
    int targetObjectSiblingIndex = 0;
    engine::Vector3 targetObjectPosition;
    engine::Vector3 targetObjectLocalPosition;
    engine::Vector3 targetObjectLocalScale{1, 1, 1};
    engine::Quaternion targetObjectLocalEulerAngles;
    // The popup's copy of it.
    engine::Ref<engine::GameObject> tutorialObjectTrans;
    bool isActiveTutorialButtonObject = false;
    bool isGoToLobby = false;

    // Set in the view template.
    engine::Ref<engine::CanvasGroup> canvasGroupNpc;
    // The guide figure, spawned under canvasGroupNpc when a line first shows it.
    engine::Ref<StoryCharacter> storyCharacter;
    std::vector<engine::Ref<TutorialChapter_TalkBoxInfo>> talkBoxInfo;
    engine::Ref<engine::Button> btnNext;
    engine::Color playerNameColor{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Ref<engine::Transform> targetObjectTutorialParent;
    std::vector<engine::Ref<engine::GameObject>> tutorialObjects;
    float storyTextSpeedTime = StoryTextTyper::kDefaultInterval;

    Popup_TutorialChapter() = default;
    Popup_TutorialChapter(const Popup_TutorialChapter& other) : PopupViewController(other) {}

    void Awake() override;
    void Update() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void OnBackKey() override { OnBtnNext(); }

    void OnBtnNext();
    // Closes the popup without ending the chapter.
    void OnBtnClose() { PopTutorialChapter(false); }
    void SetAtiveTutorialObject(bool on);

    // The current talk box's texts (null with no talk box shown yet).
    engine::Text* CurrentStoryText() const { return _textStory.get(); }

private:
    void SetNextStory();
    void EndStepGroup();
    void EndChapter(const tb_TutorialChapter& last);
    void SendStepUp();
    void PopTutorialChapter(bool chapterEnds);
    void ShowNextMark(bool on);

    bool _wired = false;
    int _shownType = 0; // highlight type of the row shown before
    // The record request in flight (a failed one ends with the error popup; next sends again).
    std::shared_ptr<Rivercast::Service::WaitForResponse<>> _request;
    bool RequestInFlight() const { return _request && _request->keepWaiting(); }
    engine::Ref<engine::Text> _textStory;
    engine::Ref<engine::Text> _textNpcName;
    engine::Ref<engine::GameObject> _nextObj;
};
