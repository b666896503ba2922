/*
 * Plays one step group of tutorial rows as a typed dialogue, with the object the player must use
 * highlighted. Show loads the rows and resets the state, SetNextStory puts one row on screen,
 * Update types its text, and OnBtnNext completes the text, moves to the next row or hands over to
 * EndStepGroup. The end of a group can close the popup, leave a condition for the TutorialManager
 * to await, or finish the chapter, which may need a server request first. storyProgressIndex,
 * _shownType and the saved place of the target carry the state between these calls, so an old
 * highlight has to be removed before a new one is put up.
 */
#include "missions/tutorial/Popup_TutorialChapter.h"

#include <string>
#include <utility>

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
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "missions/tutorial/Popup_TutorialReward.h"
#include "missions/tutorial/TutorialManager.h"
#include "protocol/services/MissionEventServices.h"

namespace {

using Type = eTutorialObjectType;

// The highlightable objects the popup has copies of, by scene object name,
// each labelled as the button it stands for.
const std::pair<const char*, const char*> kButtonCopies[] = {{"_fishingButton", "Fishing"}, {"btnSelect", "Play"}};
// These copies get an Animator in place of a button, since a Tutorial_Ui row can name an animation
// to play on its copy. The names must equal the rows' TutorialObjectName, by which both the copy
// and the scene object are found.
const char* const kUiCopies[] = {"TutorialArrow_Reel", "TutorialArrow_Tension"};
// Awake looks up TalkBox_0 to TalkBox_2 by this count, so it must change together with the boxes
// built in RegisterTemplate.
constexpr int kTalkBoxes = 3; // box 0 stands for "no talk box"

// Adds a CanvasGroup when the object has none, so a scene object can be hidden through its alpha
// while it stays active. An added group remains on the object after the highlight ends.
engine::CanvasGroup& GroupOf(engine::GameObject& go) {
    auto* group = go.GetComponent<engine::CanvasGroup>();
    return group ? *group : *go.AddComponent<engine::CanvasGroup>();
}

// Both types share the highlight by copy and differ at the end: removing Game_Button closes the
// popup, while a group ending on Game_List_Button stays open until the object's own action moves
// on.
bool IsButtonType(int type) { return type == int(Type::Game_Button) || type == int(Type::Game_List_Button); }

// The child names are the ones TutorialChapter_TalkBoxInfo::Awake searches for. A box starts
// inactive and is switched on by SetNextStory when a row's ChatImageId equals its index.
engine::ViewNode TalkBox(int index) {
    const std::string name = "TalkBox_" + std::to_string(index);
    return engine::ViewNode(name).Inactive().Add<TutorialChapter_TalkBoxInfo>().Children({
        engine::TextNode("textNpcName", "Guide"),
        engine::TextNode("textStory"),
        engine::ViewNode("nextObj").Inactive(),
    });
}

} // namespace

// ---------------------------------------------------------------- talk box

void TutorialChapter_TalkBoxInfo::Awake() {
    engine::GameObject& go = gameObject();
    // Each reference is looked up only while unset, so one assigned beforehand is kept.
    if (!textNpcName) textNpcName = engine::FindWidget<engine::Text>(go, "textNpcName");
    if (!textStory) textStory = engine::FindWidget<engine::Text>(go, "textStory");
    if (!nextObj) nextObj = engine::FindChild(go, "nextObj");
}

void TutorialChapter_TalkBoxInfo::SetActive(bool on) { gameObject().SetActive(on); }

// ---------------------------------------------------------------- template

void Popup_TutorialChapter::RegisterTemplate() {
    // Awake finds the parts by the names given here, so renaming a node means changing its lookup
    // too.
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_TutorialChapter", [](engine::GameObject& root) {
            std::vector<engine::ViewNode> copies;
            // A copy starts both inactive and at alpha 0, so showing it takes two steps:
            // SetActive(true) and alpha 1.
            for (const auto& [name, label] : kButtonCopies)
                copies.push_back(engine::ButtonNode(name, label).Inactive().Group(0));
            for (const char* name : kUiCopies) copies.push_back(engine::ViewNode(name).Inactive().Group(0).Add<engine::Animator>());
            engine::ViewNode objects("tutorialObjects");
            for (auto& copy : copies) objects.Child(std::move(copy));
            engine::ViewNode("Popup_TutorialChapter")
                .Stretch()
                .Group()
                .Add<Popup_TutorialChapter>()
                .Children({
                    engine::ButtonNode("btnNext", "Next").Stretch(),
                    engine::ViewNode("targetObjectTutorialParent").Stretch(),
                    engine::ViewNode("canvasGroupNpc").Group(0),
                    TalkBox(0),
                    TalkBox(1),
                    TalkBox(2),
                    std::move(objects),
                })
                .BuildRoot(root);
        });
}

void Popup_TutorialChapter::Awake() {
    PopupViewController::Awake();
    // A second Awake must not add another listener to the next button, or one tap would count as
    // two and skip a text or a row.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    if (!canvasGroupNpc) canvasGroupNpc = engine::FindWidget<engine::CanvasGroup>(go, "canvasGroupNpc");
    if (!btnNext) btnNext = engine::FindWidget<engine::Button>(go, "btnNext");
    if (auto* parent = engine::FindChild(go, "targetObjectTutorialParent")) targetObjectTutorialParent = &parent->transform();
    // The position in this list is the ChatImageId a box answers to, so an entry is added for
    // every index without a check; SetNextStory passes over null ones.
    if (talkBoxInfo.empty())
        for (int i = 0; i < kTalkBoxes; ++i)
            talkBoxInfo.emplace_back(engine::FindWidget<TutorialChapter_TalkBoxInfo>(go, "TalkBox_" + std::to_string(i)));
    if (tutorialObjects.empty())
        if (auto* objects = engine::FindChild(go, "tutorialObjects"))
            for (engine::Transform* child : objects->transform().children()) tutorialObjects.emplace_back(&child->gameObject());
    const engine::Ref<Popup_TutorialChapter> self(this);
    if (btnNext) btnNext->onClick.AddListener([self] {
        if (self) self->OnBtnNext();
    });
}

// ---------------------------------------------------------------- showing a group

void Popup_TutorialChapter::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    auto& manager = *TutorialManager::Instance();
    // Without explicit parameters the group shown is the one the manager currently stands at.
    const int chapter = parameters.GetValueOrDefault<int>("index", manager.nowChapterIndex);
    const int step = parameters.GetValueOrDefault<int>("step", manager.nowStepGroupIndex);
    manager.isTutorialChapter = true;
    tbTutorialChapterList = TutorialManager::GetStepGroup(chapter, step);
    // The same popup can be shown again for another group, so progress, highlight state, request
    // and talk box references all start afresh.
    storyProgressIndex = 0;
    maxStoryCount = static_cast<int>(tbTutorialChapterList.size());
    _shownType = 0;
    _request.reset();
    isActiveTutorialButtonObject = false;
    typer = StoryTextTyper{};
    // Must follow the line above, because the new typer replaces whatever interval was set before.
    typer.storyTextSpeedTime = storyTextSpeedTime;
    _textStory.reset();
    _textNpcName.reset();
    _nextObj.reset();
    for (auto& object : tutorialObjects)
        if (auto* go = object.get()) go->SetActive(false);
    if (tbTutorialChapterList.empty()) {
        // A data error: nothing to show, so the fight is not left frozen.
        engine::Log::Error("Tutorial: chapter " + std::to_string(chapter) + " has no step group " + std::to_string(step));
        engine::Time::SetTimeScale(1);
        PopTutorialChapter(false);
        return;
    }
    SetNextStory();
}

void Popup_TutorialChapter::ShowNextMark(bool on) {
    // Works on the mark of the talk box last chosen, and does nothing until a row has chosen one.
    if (auto* mark = _nextObj.get()) mark->SetActive(on);
}

void Popup_TutorialChapter::SetNextStory() {
    if (storyProgressIndex >= maxStoryCount) return;
    // The old highlight goes first: putting up the new one overwrites targetObject and the saved
    // place that the restore needs.
    if (_shownType != 0) SetAtiveTutorialObject(false);
    typer.Stop();
    const auto& row = *tbTutorialChapterList[storyProgressIndex];
    storyId = row.StoryId;
    chatImageId = row.ChatImageId;
    chatImageAni = row.ChatImageAni;
    npcAni = row.NpcAni;
    npcFaceId = row.NpcFace;
    tutorialObjectType = row.TutorialObjectType;
    tutorialObjectName = row.TutorialObjectName;
    tutorialObjectAni = row.TutorialObjectAni;

    for (int j = 0; j < static_cast<int>(talkBoxInfo.size()); ++j) {
        auto* box = talkBoxInfo[j].get();
        if (!box) continue;
        box->SetActive(j == chatImageId);
        // Box 0 leaves these references alone, so with ChatImageId 0 they still point to the last
        // talk box used, or to nothing when none was shown yet.
        if (j == chatImageId && j != 0) {
            _textStory = box->textStory;
            _textNpcName = box->textNpcName;
            _nextObj = box->nextObj;
        }
    }
    if (chatImageId >= static_cast<int>(talkBoxInfo.size()))
        engine::Log::Error("Tutorial: step row " + std::to_string(row.Index) + " names talk box " +
                           std::to_string(chatImageId) + ", which the popup lacks");
    if (chatImageId <= 0) {
        // No text: the row is left only through its highlighted object. One
        // without a highlight would hold the dialogue for ever: logged, and
        // next goes on.
        ShowNextMark(true);
        if (row.TutorialObjectType == 0) {
            engine::Log::Error("Tutorial: step row " + std::to_string(row.Index) +
                               " has neither a talk box nor a highlighted object");
            ++storyProgressIndex;
        }
    } else {
        // Emptied so the previous row's text disappears, and so OnBtnNext ignores taps until
        // Update has written the first typed text.
        if (auto* text = _textStory.get()) text->text.clear();
        // The name shows in box 1, or in another box when a guide figure is there; ChatImageId 2
        // with NpcAni "0" hides it.
        if (auto* name = _textNpcName.get()) name->gameObject().SetActive(chatImageId == 1 || npcAni != "0");
        // StoryId 12 looks up "TutorialStory_12"; an id of 0 or less gives an empty text.
        const std::string localized =
            storyId > 0 ? TableExtension::GetText("TutorialStory_" + std::to_string(storyId), "TutorialStory") : "";
        const auto hooks = TutorialManager::Hooks();
        // The nickname hook may be unset, in which case Compose gets an empty name.
        typer.Start(StoryTextTyper::Compose(localized, hooks.nickname ? hooks.nickname() : std::string(),
                                            playerNameColor));
        // The index now points past the row on screen. In a group of 3 rows it is 3 while the last
        // one shows, so the next tap after the typing ends goes to EndStepGroup.
        ++storyProgressIndex;
        ShowNextMark(false);
    }
    if (auto* npc = canvasGroupNpc.get()) {
        // NpcAni "0" means no figure: it is hidden through the group's alpha, and a figure spawned
        // earlier is kept for later rows.
        npc->alpha = npcAni == "0" ? 0.0f : 1.0f;
        if (npcAni != "0") StoryCharacter::ShowForTutorial(storyCharacter, &npc->transform(), npcFaceId, npcAni);
    }
    // Removal reads this field and not tutorialObjectType, so it has to be recorded for the row
    // before its highlight goes up.
    _shownType = tutorialObjectType;
    if (tutorialObjectType != 0) SetAtiveTutorialObject(true);
}

void Popup_TutorialChapter::Update() {
    if (!IsVisible) return;
    // Unscaled time keeps the text typing while the game's time scale is 0.
    if (!typer.Tick(engine::Time::unscaledDeltaTime())) return;
    if (auto* text = _textStory.get()) text->text = typer.typeText;
    if (typer.IsComplete()) ShowNextMark(true);
}

// ---------------------------------------------------------------- next

void Popup_TutorialChapter::OnBtnNext() {
    if (!IsVisible) return;
    // Before the first letter a tap is not taken (a text that stays empty does not hold the dialogue).
    if (auto* text = _textStory.get(); text && text->text.empty() && typer.IsTyping()) return;
    // Tested before the skip below, so while a button is highlighted a tap does not complete the
    // text either.
    if (isActiveTutorialButtonObject) return;
    // The first tap completes a text still being typed; it takes another one to leave the row.
    if (typer.IsTyping() && chatImageId != 0) {
        typer.Skip();
        ShowNextMark(true);
        return;
    }
    if (storyProgressIndex < maxStoryCount)
        SetNextStory();
    else
        EndStepGroup();
}

void Popup_TutorialChapter::EndStepGroup() {
    // back() below needs at least one row.
    if (tbTutorialChapterList.empty()) return;
    // This copy of the shared pointer keeps the row alive even if the list is replaced while the
    // popup closes.
    const auto last = tbTutorialChapterList.back();
    // Tested before the highlight type, so a chapter's last row ends the chapter whatever it
    // highlights.
    if (last->LastStory == 1) {
        EndChapter(*last);
        return;
    }
    const int type = last->TutorialObjectType;
    if (type == int(Type::Game_List_Button) || type == int(Type::Game_List_Ui) || type == int(Type::Tutorial_Button))
        return; // the highlighted object's own action moves the tutorial on
    auto& manager = *TutorialManager::Instance();
    // The dialogue is over, so time runs at normal speed again before the player has to meet the
    // condition.
    engine::Time::SetTimeScale(1);
    // Armed before the highlight goes: removing a button highlight closes
    // the popup, and the condition must still be awaited after it.
    const bool awaits = last->NextStepConditionType != 0;
    if (awaits) {
        manager.nextTbTutorialChapter = last;
        const auto condition = static_cast<eTutorialNextConditionType>(last->NextStepConditionType);
        // These two conditions are counted, so the counter and its display both start from 0; the
        // other conditions leave the counter untouched.
        if (condition == eTutorialNextConditionType::InGame_Up_DamagePin ||
            condition == eTutorialNextConditionType::InGame_Tension_Combo) {
            manager.tutorialConditionCount = 0;
            if (auto* ui = manager.inGameUi.get()) {
                ui->SetTutorialInfoActive(true);
                ui->SetTutorialConditionCount(0);
            }
        }
    }
    if (type == int(Type::Game_Button) || type == int(Type::Game_Ui) || type == int(Type::Tutorial_Ui))
        SetAtiveTutorialObject(false);
    if (!IsVisible) return; // removing a button highlight closed the popup
    // The fish-lost group also calls GoRestart, after the popup has closed, but only when its last
    // row names a condition to await.
    if (awaits && last->StepGroupIndex == TutorialManager::kFishLostGroup) {
        PopTutorialChapter(false);
        if (auto* ui = manager.inGameUi.get()) ui->GoRestart();
        return;
    }
    PopTutorialChapter(false);
}

void Popup_TutorialChapter::EndChapter(const tb_TutorialChapter& last) {
    (void)last;
    // The cases are tried in order: prologue, predator radar, test mode, then play with a server.
    // The first two return before the reached chapter is looked at, so they never advance it.
    auto& manager = *TutorialManager::Instance();
    auto* app = Skerry::QX_App::Instance();
    // Closed first: the lobby's entry checks that follow may open popups.
    if (manager.isTutorialPrologue) {
        PopTutorialChapter(true);
        manager.SetEndTutorialPrologue();
        return;
    }
    if (manager.isTutorialPredatorRadar) {
        PopTutorialChapter(true);
        manager.SetEndTutorialPredatorRadar();
        return;
    }
    // Read before lastChapterIndex moves on. Finishing chapter 1 gives true here; after the
    // increment below the index would be 2 and the test false.
    const bool goToLobby = manager.lastChapterIndex == 1;
    if (app->isTutorialTest) {
        // Only the furthest chapter reached advances the index and opens the reward popup; an
        // earlier chapter played again just completes.
        if (manager.nowChapterIndex == manager.lastChapterIndex) {
            const int chapter = manager.nowChapterIndex;
            ++manager.lastChapterIndex;
            PopTutorialChapter(true);
            auto* reward = Rivercast::FlowNavigationHelper::PushPopup<Popup_TutorialReward>(
                Rivercast::ePopupUi::Popup_TutorialReward);
            if (reward)
                reward->Open(chapter, TableExtension::GetText("Tutorial_Popup_RewardGet", "Tutorial"), [goToLobby] {
                    TutorialManager::Instance()->SetCompleteTutorialChapter(goToLobby);
                });
        } else {
            PopTutorialChapter(true);
            manager.SetCompleteTutorialChapter(goToLobby);
        }
        return;
    }
    // With no server connection nothing is closed or sent, so the popup stays on its last row and
    // a later tap arrives here again.
    if (!app->IsConnectServer()) return;
    if (manager.nowChapterIndex == manager.lastChapterIndex) {
        SendStepUp();
        return;
    }
    PopTutorialChapter(true);
    manager.SetCompleteTutorialChapter(goToLobby);
}

void Popup_TutorialChapter::SendStepUp() {
    // Further taps while the answer is pending must not send the step-up twice.
    if (RequestInFlight()) return;
    using Rivercast::Service::UserTutorialStepUpService;
    auto service = UserTutorialStepUpService::Spawn();
    service->Context->step_idx = TutorialManager::Instance()->nowChapterIndex;
    // The answer may come when the popup is gone, so self is tested where it is used; the manager
    // is updated and the reward opened either way.
    const engine::Ref<Popup_TutorialChapter> self(this);
    auto handle = service->Request(true);
    handle->OnSuccess([self](const UserTutorialStepUpService::ResponseContext& answer) {
        auto& manager = *TutorialManager::Instance();
        if (answer.player && TutorialManager::Hooks().updatePlayer) TutorialManager::Hooks().updatePlayer(*answer.player);
        // Taken before the answer overwrites lastChapterIndex: with 1 stored and a current_step of
        // 2 coming in, it has to be true.
        const bool goToLobby = manager.lastChapterIndex == 1;
        if (const auto row = tb_TutorialReward::Manager.GetItemByIndex(manager.lastChapterIndex)) {
            (void)row; // the analytics wrapper's chapter-complete event logs nothing
        } else {
            engine::Log::Error("Tutorial: no TutorialReward row " + std::to_string(manager.lastChapterIndex));
        }
        if (answer.tutorial)
            manager.lastChapterIndex = answer.tutorial->current_step;
        else
            engine::Log::Error("Tutorial: the step-up answer has no tutorial record; the reached chapter stays " +
                               std::to_string(manager.lastChapterIndex));
        const int chapter = manager.nowChapterIndex;
        // Closed before the reward is pushed, so that Pop is done with this popup before another
        // one opens.
        if (auto* popup = self.get()) popup->PopTutorialChapter(true);
        auto* reward =
            Rivercast::FlowNavigationHelper::PushPopup<Popup_TutorialReward>(Rivercast::ePopupUi::Popup_TutorialReward);
        if (!reward) {
            engine::Log::Error("Tutorial: the reward popup could not open; the chapter finishes at once");
            manager.SetCompleteTutorialChapter(goToLobby);
            return;
        }
        // The chapter completes only through the reward popup's callback. It captures nothing but
        // goToLobby, so it does not depend on this popup still existing.
        reward->Open(chapter, TableExtension::GetText("Tutorial_Popup_RewardGet", "Tutorial"),
                     [goToLobby] { TutorialManager::Instance()->SetCompleteTutorialChapter(goToLobby); });
    });
    // A failure leaves the popup on its last row; next sends the request again.
    _request = handle;
}

void Popup_TutorialChapter::PopTutorialChapter(bool chapterEnds) {
    auto& manager = *TutorialManager::Instance();
    // Removing a Game_Button highlight may already have closed the popup, so a hidden one is not
    // popped again; the manager's flag is cleared in both cases.
    if (IsVisible) Rivercast::FlowNavigationHelper::Pop(this);
    // The effect plays only when the dialogue gives way to a fight still going on, not at the end
    // of a chapter.
    if (!chapterEnds)
        if (auto* ui = manager.inGameUi.get(); ui && ui->IsFighting())
            Skerry::QX_Sound::Instance().PlayEffect(Skerry::QX_Enum::eSound::FX_Rod_Unwind);
    manager.isTutorialChapter = false;
}

// ---------------------------------------------------------------- highlights

void Popup_TutorialChapter::SetAtiveTutorialObject(bool on) {
    // Putting up goes by the current row's type, removing by the type recorded for the row shown.
    const int type = on ? tutorialObjectType : _shownType;
    if (!on) {
        isActiveTutorialButtonObject = false;
        _shownType = 0;
        if (IsButtonType(type) || type == int(Type::Tutorial_Ui)) {
            if (auto* target = targetObject.get()) GroupOf(*target).alpha = 1;
            if (auto* copy = tutorialObjectTrans.get()) {
                GroupOf(*copy).alpha = 0;
                // Drops the listener that forwards to the scene button, so the hidden copy keeps
                // no link to it.
                if (auto* button = copy->GetComponent<engine::Button>()) button->onClick.RemoveAllListeners();
            }
            for (auto& object : tutorialObjects)
                if (auto* go = object.get()) go->SetActive(false);
            if (type == int(Type::Game_Button)) PopTutorialChapter(false);
        } else if (type == int(Type::Game_Ui)) {
            if (auto* target = targetObject.get()) {
                engine::Transform& t = target->transform();
                // The parent comes first, because the sibling index and the local position, scale
                // and rotation saved earlier are all relative to it.
                t.SetParent(targetObjectParentTrans.get(), false);
                t.SetSiblingIndex(targetObjectSiblingIndex);
                t.SetLocalPosition(targetObjectLocalPosition);
                t.SetLocalScale(targetObjectLocalScale);
                t.SetLocalRotation(targetObjectLocalEulerAngles);
            }
        }
        targetObject.reset();
        tutorialObjectTrans.reset();
        return;
    }

    targetObject = engine::GameObject::Find(tutorialObjectName);
    // Saved before anything moves: the Game_Ui restore needs the parent, index and local values,
    // and a button copy is placed by the world position.
    if (auto* target = targetObject.get()) {
        engine::Transform& t = target->transform();
        targetObjectParentTrans = t.parent();
        targetObjectSiblingIndex = t.GetSiblingIndex();
        targetObjectLocalPosition = t.localPosition();
        targetObjectLocalScale = t.localScale();
        targetObjectLocalEulerAngles = t.localRotation();
        targetObjectPosition = t.position();
    }
    engine::GameObject* copy = nullptr;
    if (IsButtonType(type) || type == int(Type::Tutorial_Ui)) {
        // Searched only below tutorialObjects, so the copy cannot be mistaken for another child of
        // the popup with the same name.
        if (auto* objects = engine::FindChild(gameObject(), "tutorialObjects"))
            copy = engine::FindChild(*objects, tutorialObjectName);
        tutorialObjectTrans = copy;
    }
    if (IsButtonType(type)) {
        auto* target = targetObject.get();
        if (!target || !copy) {
            engine::Log::Error("Tutorial: the highlighted button \"" + tutorialObjectName + "\" is missing " +
                               (target ? "from the popup" : "from the scene"));
            return;
        }
        // From here until the highlight is removed OnBtnNext does nothing; it is set only once
        // both target and copy are known to exist.
        isActiveTutorialButtonObject = true;
        GroupOf(*target).alpha = 0;
        copy->SetActive(true);
        GroupOf(*copy).alpha = 1;
        // A scene button at (3, 5, 7) puts its copy at (3, 5, 0).
        copy->transform().SetPosition({targetObjectPosition.x, targetObjectPosition.y, 0});
        if (auto* button = copy->GetComponent<engine::Button>()) {
            // Cleared first, so showing the same copy again leaves one forwarding listener and a
            // tap fires the scene button once.
            button->onClick.RemoveAllListeners();
            if (auto* real = target->GetComponent<engine::Button>()) {
                const engine::Ref<engine::Button> scene(real);
                // The tap is only passed on; the highlight stays until
                // SetAtiveTutorialObject(false) is called. A scene button that no longer exists is
                // skipped.
                button->onClick.AddListener([scene] {
                    if (auto* b = scene.get()) b->onClick.Invoke();
                });
            }
        }
    } else if (type == int(Type::Game_Ui)) {
        auto* target = targetObject.get();
        if (!target) {
            engine::Log::Error("Tutorial: the highlighted object \"" + tutorialObjectName + "\" is not in the scene");
            return;
        }
        // Passes true where the restore passes false: the restore writes the saved local values
        // back afterwards, while here nothing sets the position after the move.
        target->transform().SetParent(targetObjectTutorialParent.get(), true);
    } else if (type == int(Type::Tutorial_Ui)) {
        if (auto* target = targetObject.get()) GroupOf(*target).alpha = 0;
        if (!copy) {
            engine::Log::Error("Tutorial: the popup has no copy of \"" + tutorialObjectName + "\"");
            return;
        }
        copy->SetActive(true);
        GroupOf(*copy).alpha = 1;
        // "0" stands for no animation, as it does for NpcAni.
        if (tutorialObjectAni != "0")
            if (auto* animator = copy->GetComponent<engine::Animator>()) animator->Play(tutorialObjectAni);
    }
}
