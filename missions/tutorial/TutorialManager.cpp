/*
 * Drives the tutorial as a chain of step groups. SetTutorialChapter opens the popup for a group,
 * and OnClickTutorialObject or ArmChapterStep then arms the group's last row in
 * nextTbTutorialChapter. Game events reported to CheckTutorialCondition are compared with that
 * row, and a match opens the group it names. SetCompleteTutorialChapter ends the chain through a
 * server request, whose answer cleans up the game and changes to the lobby scene. The current
 * chapter and group indices and isTutorial are shared by all these steps.
 */
#include "missions/tutorial/TutorialManager.h"

#include <string>

#include "data/TableData.h"
#include "engine/Log.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Sound.h"
#include "missions/tutorial/Popup_TutorialChapter.h"

namespace {

TutorialManager::PlayerHooks& InstalledHooks() {
    // Created at the first call, so hooks can be installed before a manager exists.
    static TutorialManager::PlayerHooks hooks;
    return hooks;
}

bool InTutorialGame() {
    return Skerry::QX_DataManager::Instance().inGameType == Skerry::QX_Enum::eInGameType::Tutorial;
}

// For these events the manager adds up the calls itself; for the others the count passed by the
// caller is compared.
bool Counted(eTutorialNextConditionType type) {
    return type == eTutorialNextConditionType::InGame_Up_DamagePin || type == eTutorialNextConditionType::InGame_Tension_Combo;
}

// Events that stop the game time while the next popup is shown. A type not listed here lets the
// game run on.
bool Freezes(eTutorialNextConditionType type) {
    using T = eTutorialNextConditionType;
    switch (type) {
    case T::InGame_CompleteCasting:
    case T::InGame_CompleteBiting:
    case T::InGame_Up_5thDamagePin:
    case T::InGame_Down_1stDamagePin:
    case T::InGame_Up_DamagePin:
    case T::InGame_Tension_Combo:
        return true;
    default:
        return false;
    }
}

} // namespace

// Replaces the whole set, so a hook left out of the new one becomes empty; test a hook before
// calling it.
void TutorialManager::SetPlayerHooks(PlayerHooks hooks) { InstalledHooks() = std::move(hooks); }
const TutorialManager::PlayerHooks& TutorialManager::Hooks() { return InstalledHooks(); }

// Keeps the table's order, which matters because callers arm the last row of the group.
std::vector<std::shared_ptr<tb_TutorialChapter>> TutorialManager::GetStepGroup(int chapterIndex, int stepGroupIndex) {
    std::vector<std::shared_ptr<tb_TutorialChapter>> rows;
    for (const auto& row : tb_TutorialChapter::Objects())
        if (row && row->TutorialChapterIndex == chapterIndex && row->StepGroupIndex == stepGroupIndex) rows.push_back(row);
    return rows;
}

void TutorialManager::CheckTutorialChapter(int chapterIndex) {
    // Chapters 0 and 1 do not start again once chapter 2 has been reached: with lastChapterIndex
    // 3, a call with 1 changes nothing, while a call with 2 goes ahead.
    if ((chapterIndex == 0 || chapterIndex == 1) && lastChapterIndex >= 2) return;
    nowChapterIndex = chapterIndex;
    nowStepGroupIndex = 1;
    isTutorial = true;
    // Chapter 0 is the intro story, which has its own popup and no step groups; other chapters
    // open at group 1.
    if (chapterIndex == 0)
        Rivercast::FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_TutorialIntro);
    else
        SetTutorialChapter(1);
}

// Uses nowChapterIndex for the popup, so a caller that changes chapter must set it first.
void TutorialManager::SetTutorialChapter(int stepGroupIndex) {
    nowStepGroupIndex = stepGroupIndex;
    auto parameters = Rivercast::FlowNavigationHelper::SpawnParam();
    parameters->Set("index", nowChapterIndex);
    parameters->Set("step", stepGroupIndex);
    tutorialChapter = Rivercast::FlowNavigationHelper::PushPopup<Popup_TutorialChapter>(
        Rivercast::ePopupUi::Popup_TutorialChapter, parameters);
    auto& sound = Skerry::QX_Sound::Instance();
    sound.StopEffect(Skerry::QX_Enum::eSound::FX_Rod_Spool);
    sound.StopEffect(Skerry::QX_Enum::eSound::FX_Rod_Unwind);
}

void TutorialManager::SetTutorialPrologue(engine::Ref<ITutorialLobbyUi> lobby, int chapterIndex) {
    // Kept for SetEndTutorialPrologue, which calls back into the lobby.
    lobbyUi = std::move(lobby);
    nowChapterIndex = chapterIndex;
    nowStepGroupIndex = 1;
    isTutorial = true;
    SetTutorialChapter(1);
}

void TutorialManager::SetEndTutorialPrologue() {
    // Both flags are cleared before the lobby is called, so its check already finds the tutorial
    // over.
    isTutorialPrologue = false;
    isTutorial = false;
    if (auto* lobby = lobbyUi.get()) lobby->CheckLobbyPopupContents();
}

// Goes to SetTutorialChapter directly, so the lastChapterIndex test in CheckTutorialChapter does
// not apply here.
void TutorialManager::SetTutorialPredatorRadar(int stepGroupIndex) {
    isTutorialPredatorRadar = true;
    isTutorial = true;
    nowChapterIndex = TUTORIAL_PREDATOR_RADAR_CHAPTER_INDEX;
    SetTutorialChapter(stepGroupIndex);
}

void TutorialManager::SetEndTutorialPredatorRadar() {
    isTutorialPredatorRadar = false;
    isTutorial = false;
}

void TutorialManager::ArmRow(const std::shared_ptr<tb_TutorialChapter>& row) {
    // Condition type 0 means the row waits for no event; such a row leaves the one armed before in
    // place.
    if (row && row->NextStepConditionType != 0) nextTbTutorialChapter = row;
}

// Waits for a step's event without opening its popup, unlike SetTutorialChapter.
void TutorialManager::ArmChapterStep(int chapterIndex, int stepGroupIndex) {
    isTutorial = true;
    nowChapterIndex = chapterIndex;
    nowStepGroupIndex = stepGroupIndex;
    const auto rows = GetStepGroup(chapterIndex, stepGroupIndex);
    if (rows.empty())
        engine::Log::Error("Tutorial: chapter " + std::to_string(chapterIndex) + " has no step group " +
                           std::to_string(stepGroupIndex));
    else
        ArmRow(rows.back());
}

void TutorialManager::CheckTutorialCondition(eTutorialNextConditionType type, int count) {
    using T = eTutorialNextConditionType;
    // The radar event skips these tests, so it can match an armed row outside the tutorial game
    // mode as well.
    if (type != T::InGame_Predator_Radar) {
        if (!isTutorial || !InTutorialGame()) return;
        // A lost fish opens its group whatever row is armed.
        if (type == T::InGame_Fail) {
            SetTutorialChapter(kFishLostGroup);
            return;
        }
        // Requires a time scale of exactly 1. The freeze below sets it to 0, so further limit
        // events during the freeze do not open the popup again.
        if (type == T::InGame_TensionLimit && engine::Time::timeScale() == 1.0f) {
            engine::Time::SetTimeScale(0);
            SetTutorialChapter(kTensionLimitGroup);
            return;
        }
    }
    // The local pointer keeps the row alive until the end, even if the member changes during the
    // calls below.
    const auto row = nextTbTutorialChapter;
    if (!row || row->NextStepConditionType != static_cast<int>(type)) return;
    // Starting from 0 with a required count of 3, the first two events only update the display and
    // return; the third opens the next group.
    if (Counted(type)) {
        ++tutorialConditionCount;
        if (auto* ui = inGameUi.get()) ui->SetTutorialConditionCount(tutorialConditionCount);
        count = tutorialConditionCount;
    }
    if (count < row->NextStepConditionCount) return;
    // The game stops before the popup opens, and the camera shake is set to zero with it.
    if (Freezes(type)) {
        engine::Time::SetTimeScale(0);
        if (auto* ui = inGameUi.get()) ui->CameraControllerShake(0, 0);
    }
    if (Counted(type))
        if (auto* ui = inGameUi.get()) ui->SetTutorialInfoActive(false);
    SetTutorialChapter(row->NextStepGroupIndex);
    // With no row armed, a repeated event of this type has no effect until another row is armed.
    nextTbTutorialChapter = nullptr;
}

// Hides the highlighted object and arms the current group's last row, so the player's next
// matching action moves the tutorial on.
void TutorialManager::OnClickTutorialObject() {
    if (!isTutorial) return;
    if (auto* popup = tutorialChapter.get()) popup->SetAtiveTutorialObject(false);
    const auto rows = GetStepGroup(nowChapterIndex, nowStepGroupIndex);
    if (!rows.empty()) ArmRow(rows.back());
}

void TutorialManager::SetCompleteTutorialChapter(bool goToLobby) {
    // Stored because the choice is needed only when the answer arrives, in
    // CallBackServiceStageSelect. Without a connection the method stops here and the tutorial
    // state stays as it was.
    isGoToLobby = goToLobby;
    if (!Skerry::QX_App::Instance()->IsConnectServer()) return;
    using Rivercast::Service::StageSelectService;
    const engine::Ref<TutorialManager> self(this);
    StageSelectService::Spawn()->Request(true)->OnSuccess([self](const StageSelectAnswer& answer) {
        if (auto* manager = self.get()) manager->CallBackServiceStageSelect(answer);
    });
}

// Leaves the tutorial game in a fixed order: the stage data is updated first, then the in-game
// view is emptied while inGameUi still refers to it, and the scene changes last.
void TutorialManager::CallBackServiceStageSelect(const StageSelectAnswer& answer) {
    if (Hooks().updateStageExtra) Hooks().updateStageExtra(answer);
    isTutorial = false;
    Skerry::QX_DataManager::Instance().inGameType = Skerry::QX_Enum::eInGameType::None;
    if (auto* ui = inGameUi.get()) {
        ui->StopAllSound();
        ui->DespawnFishMoveWaterEffect();
        ui->AllDeSpawn();
    }
    // A tutorial step may have set the scale to 0, and the lobby must not start frozen.
    engine::Time::SetTimeScale(1);
    inGameUi.reset();
    if (isGoToLobby) {
        Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
        // Stays set until SetEndTutorialPrologue clears it.
        isTutorialPrologue = true;
    } else {
        auto parameters = Rivercast::FlowNavigationHelper::SpawnParam();
        parameters->Set("sub_page", Rivercast::ePageUi::SelectMap_Ui);
        Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby, parameters);
    }
}

// Returns the first entry of that type, or nullptr when there is none; null entries in the list
// are skipped.
std::shared_ptr<Rivercast::Service::Param::ContentsTutorialType> TutorialManager::FindContentsTutorial(
    int contentsType) const {
    for (const auto& entry : contentsTutorialList)
        if (entry && entry->contents_type == contentsType) return entry;
    return nullptr;
}

// Opens the content tutorial unless its entry is marked as seen. The mark is only read here, not
// set.
void TutorialManager::CheckContentsTutorial(int contentsType) {
    const auto entry = FindContentsTutorial(contentsType);
    // A type the server did not list has not been seen either.
    if (entry && entry->contents_state) return;
    if (!entry)
        engine::Log::Warning("Tutorial: content tutorial " + std::to_string(contentsType) +
                             " is not in the login's list; shown as not seen");
    auto parameters = Rivercast::FlowNavigationHelper::SpawnParam();
    parameters->Set("ContentsTutorialType", static_cast<eContentsTutorialType>(contentsType));
    Rivercast::FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_ContentsTutorial, parameters);
}
