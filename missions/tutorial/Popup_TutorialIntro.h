#pragma once
// The opening story before chapter 1: one page per TutorialIntro row, each
// with its background animation, an optional caption that fades in, holds
// and fades out, the guide figure and a text typed out after the row's
// delay. After the last page the story is recorded on the server
// ("/tutorialstepup" with step 0) and chapter 1 starts; a failed request
// keeps the last page, and next sends it again.
#include <memory>
#include <string>
#include <vector>

#include "data/tables/tb_TutorialIntro.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"
#include "missions/tutorial/StoryTextTyper.h"
#include "protocol/WaitForResponse.h"

class StoryCharacter;

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

class Popup_TutorialIntro : public Rivercast::PopupViewController {
public:
    static void RegisterTemplate();

    std::vector<std::shared_ptr<tb_TutorialIntro>> tbTutorialIntroList;
    int storyProgressIndex = 0;
    int maxStoryCount = 0;
    int storyId = 0;
    int makerId = 0;
    std::string bgAni;
    std::string npcAni = "0";
    int npcFaceId = 0;
    float delayViewStory = 0;
    StoryTextTyper typer;

    // Set in the view template.
    engine::Ref<engine::Animator> bgAnimator;
    engine::Ref<engine::CanvasGroup> canvasGroupMaker;
    engine::Ref<engine::CanvasGroup> canvasGroupNpc;
    // The guide figure, spawned under canvasGroupNpc when a line first shows it.
    engine::Ref<StoryCharacter> storyCharacter;
    engine::Ref<engine::CanvasGroup> canvasGroupTalk;
    engine::Ref<engine::Text> textMaker;
    engine::Ref<engine::Text> textNpcName;
    engine::Ref<engine::Text> textStory;
    engine::Ref<engine::GameObject> nextMarkObj;
    engine::Ref<engine::Button> btnNext;
    engine::Color playerNameColor{1.0f, 0.85f, 0.2f, 1.0f};
    float makerShowHideTime = 0.5f;
    float makerDurationTime = 1.5f;
    float storyTextSpeedTime = StoryTextTyper::kDefaultInterval;

    Popup_TutorialIntro();
    Popup_TutorialIntro(const Popup_TutorialIntro& other);

    void Awake() override;
    void Update() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using PopupViewController::Show;
    void OnBackKey() override { OnBtnNext(); }
    void OnBtnNext();
    void OnBtnClose();

    // The timed call that starts a page's text after its delay.
    void SetTextStory();

private:
    void NextPage();
    void Finish();
    void ShowNextMark(bool on);

    bool _wired = false;
    // The record request in flight (a failed one ends with the error popup; next sends again).
    std::shared_ptr<Rivercast::Service::WaitForResponse<>> _request;
    bool RequestInFlight() const { return _request && _request->keepWaiting(); }
    // The caption's fade: seconds into it, negative when none runs.
    float _makerTime = -1;
};
