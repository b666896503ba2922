/*
 * Numbers the tutorial chapter rows and starts the chapter whose row is tapped. SetActive stores
 * the stage and refills the rows on each showing; a row later calls OnBtnStartTutorial, which sets
 * the tutorial's step and the shared game data before changing to the fishing scene.
 */
#include "lobby/stages/SelectMapTutorialInfo.h"

#include <string>

#include "engine/GameObject.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/NetFormat.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Sound.h"
#include "player/PlayerData.h"
#include "lobby/stages/SelectMapTutorilInfo_ButtonListUnit.h"
#include "lobby/stages/SelectMap_Ui.h"
#include "missions/tutorial/TutorialManager.h"

void SelectMapTutorialInfo::Awake() {
    IBaseUi::Awake();
    _chapters.clear();
    // The order in which rows are found sets their chapter numbers: the row at position 0 becomes
    // chapter 1.
    for (auto* row : gameObject().GetComponentsInChildren<SelectMapTutorilInfo_ButtonListUnit>(true)) _chapters.emplace_back(row);
}

void SelectMapTutorialInfo::SetActive(bool active, const std::shared_ptr<tb_Stage>& stage) {
    gameObject().SetActive(active);
    // Hiding keeps the previous stage and row contents.
    if (!active) return;
    tbStage = stage;
    for (int i = 0; i < static_cast<int>(_chapters.size()); ++i)
        if (auto* row = _chapters[i].get()) row->SetData(i + 1);
}

void SelectMapTutorialInfo::OnBtnStartTutorial(int chapterIndex) {
    using Skerry::QX_Enum;
    Skerry::QX_App::AnalyseTracklet(sys::Format("tutorial_epi{0}_start", chapterIndex));
    auto& tutorial = *TutorialManager::Instance();
    if (tutorial.isTutorial) {
        tutorial.OnClickTutorialObject();
    } else {
        // Chapter 1's first step group is the prologue's, played in the lobby.
        tutorial.ArmChapterStep(chapterIndex, chapterIndex == 1 ? 2 : 1);
    }
    auto& sound = Skerry::QX_Sound::Instance();
    sound.StopNowBgm();
    sound.PlayUiButtonSound();

    auto& data = Skerry::QX_DataManager::Instance();
    // The game type, stage and list index are all stored before ChangeScene, so they are in place
    // when the scene change is requested. Without a page the index is saved as 0.
    data.inGameType = QX_Enum::eInGameType::Tutorial;
    if (data.playerData) data.playerData->SetStageData(tbStage);
    PlayerData::SaveLastPlayStageListIndex(ui ? ui->nowSelectStageListIndex : 0);
    data.isInGameStartSunglasses = true;
    Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::InGame);
}
