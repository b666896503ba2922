/*
 * Plays the rows of the TutorialIntro table as story pages and hands over to the tutorial chapters
 * afterwards. Show loads the rows and calls NextPage, which sets up a page's visuals and schedules
 * SetTextStory by name; that call hands the text to the typer and moves storyProgressIndex on.
 * Update then runs the caption fade and feeds the typer every visible frame, while OnBtnNext
 * decides between skipping the typing, turning the page and Finish. The index moves only when a
 * page's text starts, so until then it still names the page on screen.
 */
#include "missions/tutorial/Popup_TutorialIntro.h"

#include <algorithm>
#include <string>

#include "data/TableData.h"
#include "data/TableExtension.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishing/scenery/story/StoryCharacter.h"
#include "framework/QX_App.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/ScreenTemplates.h"
#include "missions/tutorial/TutorialManager.h"
#include "protocol/services/MissionEventServices.h"

// Invoke, IsInvoking and CancelInvoke refer to the method by this string, so the name must stay
// the same in all of these places.
Popup_TutorialIntro::Popup_TutorialIntro() { RegisterMethod("SetTextStory", &Popup_TutorialIntro::SetTextStory); }

// Only the base is copied. The fields take their default values, so a copy starts with _wired
// false and empty Refs, and its own Awake finds its own widgets.
Popup_TutorialIntro::Popup_TutorialIntro(const Popup_TutorialIntro& other) : PopupViewController(other) {
    RegisterMethod("SetTextStory", &Popup_TutorialIntro::SetTextStory);
}

void Popup_TutorialIntro::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_TutorialIntro", [](engine::GameObject& root) {
            // Awake looks the widgets up by these node names, so a node renamed here must be
            // renamed there too.
            engine::ViewNode("Popup_TutorialIntro")
                .Stretch()
                .Group()
                .Add<Popup_TutorialIntro>()
                .Children({
                    engine::ViewNode("bgAnimator").Stretch().Add<engine::Animator>(),
                    engine::ButtonNode("btnNext", "Next").Stretch(),
                    engine::ViewNode("canvasGroupMaker").Group(0).Children({engine::TextNode("textMaker")}),
                    engine::ViewNode("canvasGroupNpc").Group(0),
                    engine::ViewNode("canvasGroupTalk").Group().Children({
                        engine::TextNode("textNpcName", "Guide"),
                        engine::TextNode("textStory"),
                        engine::ViewNode("nextMarkObj").Inactive(),
                    }),
                })
                .BuildRoot(root);
        });
}

void Popup_TutorialIntro::Awake() {
    PopupViewController::Awake();
    // A second pass would add another click listener, and one click would then run OnBtnNext
    // twice.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    // A Ref that is already set is kept; the lookup by name fills only the empty ones.
    if (!bgAnimator) bgAnimator = engine::FindWidget<engine::Animator>(go, "bgAnimator");
    if (!canvasGroupMaker) canvasGroupMaker = engine::FindWidget<engine::CanvasGroup>(go, "canvasGroupMaker");
    if (!canvasGroupNpc) canvasGroupNpc = engine::FindWidget<engine::CanvasGroup>(go, "canvasGroupNpc");
    if (!canvasGroupTalk) canvasGroupTalk = engine::FindWidget<engine::CanvasGroup>(go, "canvasGroupTalk");
    if (!textMaker) textMaker = engine::FindWidget<engine::Text>(go, "textMaker");
    if (!textNpcName) textNpcName = engine::FindWidget<engine::Text>(go, "textNpcName");
    if (!textStory) textStory = engine::FindWidget<engine::Text>(go, "textStory");
    if (!nextMarkObj) nextMarkObj = engine::FindChild(go, "nextMarkObj");
    if (!btnNext) btnNext = engine::FindWidget<engine::Button>(go, "btnNext");
    const engine::Ref<Popup_TutorialIntro> self(this);
    if (btnNext) btnNext->onClick.AddListener([self] {
        if (self) self->OnBtnNext();
    });
}

// Resets the whole run, so the popup can be shown again from page 0. The list, its count and the
// index must be set before NextPage, which reads all three.
void Popup_TutorialIntro::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    tbTutorialIntroList = tb_TutorialIntro::Objects();
    maxStoryCount = static_cast<int>(tbTutorialIntroList.size());
    storyProgressIndex = 0;
    _request.reset();
    typer = StoryTextTyper{};
    // The fresh typer has the default interval, so this popup's own speed has to be set again
    // after the reset.
    typer.storyTextSpeedTime = storyTextSpeedTime;
    Skerry::QX_App::AnalyseTracklet("tutorial_story_start");
    if (auto* text = textStory.get()) text->text.clear();
    if (tbTutorialIntroList.empty()) engine::Log::Error("Tutorial: the intro story has no pages");
    NextPage();
}

void Popup_TutorialIntro::ShowNextMark(bool on) {
    if (auto* mark = nextMarkObj.get()) mark->SetActive(on);
}

// Sets up the page at storyProgressIndex without moving the index. With pages left, it shows that
// page even if it is already on screen, starting its delay anew.
void Popup_TutorialIntro::NextPage() {
    if (storyProgressIndex >= maxStoryCount) {
        // No pages at all (a data error): the story counts as told.
        if (maxStoryCount == 0) Finish();
        return;
    }
    ShowNextMark(false);
    // The old page's typing and its pending call both have to end here. A leftover SetTextStory
    // would start the text before the new page's delay is over and move the index once too often.
    typer.Stop();
    CancelInvoke("SetTextStory");
    // Ends a caption still fading from the page before; the alpha is zeroed as well because Update
    // no longer touches it once the time is negative.
    _makerTime = -1;
    if (auto* maker = canvasGroupMaker.get()) maker->alpha = 0;
    const auto& row = *tbTutorialIntroList[storyProgressIndex];
    storyId = row.StoryId;
    makerId = row.MakerId;
    bgAni = row.BgAni;
    npcAni = row.NpcAni;
    npcFaceId = row.NpcFace;
    delayViewStory = row.DelayStoryText;
    // A row with an empty BgAni starts no animation, so the background goes on as it was.
    if (auto* bg = bgAnimator.get(); bg && !bgAni.empty()) bg->Play(bgAni);
    if (makerId > 0) {
        if (auto* maker = textMaker.get()) {
            maker->text = TableExtension::GetText("TutorialStory_Maker_" + std::to_string(makerId), "TutorialStory");
            maker->transform().SetLocalPosition({0, 0, 0});
        }
        // Zero starts the fade, which Update carries on from here.
        _makerTime = 0;
    }
    // The animation name "0" marks a page without the guide; SetTextStory uses the same test for
    // the name label.
    if (npcAni != "0")
        if (auto* npc = canvasGroupNpc.get()) {
            npc->alpha = 1;
            StoryCharacter::ShowForTutorial(storyCharacter, &npc->transform(), npcFaceId, npcAni);
        }
    if (auto* text = textStory.get()) text->text.clear();
    if (auto* name = textNpcName.get()) name->gameObject().SetActive(false);
    // A negative delay in the table counts as none: -1 becomes 0.
    Invoke("SetTextStory", std::max(0.0f, delayViewStory));
}

// Starts the page's typing and counts the page as started. With three pages the index goes from 2
// to 3 on the last one, which equals maxStoryCount and makes the following press of next call
// Finish.
void Popup_TutorialIntro::SetTextStory() {
    if (storyProgressIndex >= maxStoryCount) return;
    // A StoryId of 0 or less gives an empty text. The typer then has nothing to type, and next
    // goes straight on.
    const std::string localized =
        storyId > 0 ? TableExtension::GetText("TutorialStory_Intro_" + std::to_string(storyId), "TutorialStory") : "";
    const auto& hooks = TutorialManager::Hooks();
    // Without a nickname hook an empty name is passed rather than no name, so "{0}" is still
    // replaced and never shows up in the text.
    typer.Start(StoryTextTyper::Compose(localized, hooks.nickname ? hooks.nickname() : std::string(), playerNameColor));
    if (auto* name = textNpcName.get()) name->gameObject().SetActive(npcAni != "0");
    ++storyProgressIndex;
}

void Popup_TutorialIntro::Update() {
    if (!IsVisible) return;
    if (_makerTime >= 0) {
        _makerTime += engine::Time::deltaTime();
        // The lower bound keeps the divisions below from dividing by zero.
        const float fade = std::max(makerShowHideTime, 1e-6f);
        float value = 0;
        // With 0.5 s to fade and 1.5 s to hold, the alpha is 0.5 at 0.25 s, 1 from 0.5 s to 2 s,
        // 0.5 again at 2.25 s, and from 2.5 s the fade ends. In that last frame value is still 0,
        // so the caption is left hidden.
        if (_makerTime < makerShowHideTime) value = _makerTime / fade;
        else if (_makerTime < makerShowHideTime + makerDurationTime) value = 1;
        else if (_makerTime < 2 * makerShowHideTime + makerDurationTime)
            value = 1 - (_makerTime - makerShowHideTime - makerDurationTime) / fade;
        else _makerTime = -1;
        if (auto* maker = canvasGroupMaker.get()) maker->alpha = value;
    }
    auto* text = textStory.get();
    // The typing takes the unscaled frame time, unlike the caption above. Without a text widget
    // the typer counts as inactive and stands still.
    if (!typer.Tick(engine::Time::unscaledDeltaTime(), text && text->gameObject().activeInHierarchy())) return;
    if (text) text->text = typer.typeText;
    if (typer.IsComplete()) ShowNextMark(true);
}

void Popup_TutorialIntro::OnBtnNext() {
    if (!IsVisible) return;
    // Ignores a press while nothing of the page's text is visible yet. During the delay the index
    // has not moved, so NextPage would only start the same page over again.
    if (auto* text = textStory.get(); text && text->text.empty() && (typer.IsTyping() || IsInvoking("SetTextStory")))
        return;
    if (typer.IsTyping()) {
        // The rest of the text appears at the typer's next step in Update, so this press only
        // completes the page and another one is needed to leave it.
        typer.Skip();
        ShowNextMark(true);
        return;
    }
    if (storyProgressIndex < maxStoryCount)
        NextPage();
    else
        Finish();
}

void Popup_TutorialIntro::Finish() {
    auto& manager = *TutorialManager::Instance();
    auto* app = Skerry::QX_App::Instance();
    const engine::Ref<Popup_TutorialIntro> self(this);
    // Shared by the test path and the server path. Both settle lastChapterIndex before calling it,
    // because that value selects the chapter to open.
    const auto startChapter = [self] {
        // Closed first, so that the chapter's popup is the top one.
        if (auto* popup = self.get(); popup && popup->IsVisible) Rivercast::FlowNavigationHelper::Pop(popup);
        auto& tutorial = *TutorialManager::Instance();
        tutorial.CheckTutorialChapter(tutorial.lastChapterIndex);
        Skerry::QX_App::AnalyseTracklet("tutorial_story_end");
    };
    // Test mode starts chapter 1 without asking the server.
    if (app->isTutorialTest) {
        manager.lastChapterIndex = 1;
        startChapter();
        return;
    }
    // Returning here leaves the last page open, so a later press tries again; the in-flight test
    // stops repeated presses from sending the step twice.
    if (!app->IsConnectServer() || RequestInFlight()) return;
    using Rivercast::Service::UserTutorialStepUpService;
    auto service = UserTutorialStepUpService::Spawn();
    service->Context->step_idx = 0;
    auto handle = service->Request(true);
    // The chapter to open is the current_step of the answer, not a fixed 1, so the client follows
    // the server's record.
    handle->OnSuccess([self, startChapter](const UserTutorialStepUpService::ResponseContext& answer) {
        auto& tutorial = *TutorialManager::Instance();
        if (answer.tutorial)
            tutorial.lastChapterIndex = answer.tutorial->current_step;
        else
            engine::Log::Error("Tutorial: the step-up answer has no tutorial record; the reached chapter stays " +
                               std::to_string(tutorial.lastChapterIndex));
        startChapter();
    });
    _request = handle; // a failure keeps the last page; next sends again
}

void Popup_TutorialIntro::OnBtnClose() {
    if (IsVisible) Rivercast::FlowNavigationHelper::Pop(this);
}
