/*
 * Lists the fish of the selected stage as cells cloned from a template, and starts the game on
 * that stage. Awake finds the widgets by name and has to run before SetInfo, which takes a stage,
 * rebuilds the cells from the player's records and picks the view. The start button hands the
 * stage over through the shared data manager and the player data, and changes the scene only after
 * those are written.
 */
#include "lobby/stages/SelectMapFishInfo.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Sound.h"
#include "player/PlayerData.h"
#include "lobby/stages/SelectMapFishListUnit.h"
#include "lobby/stages/SelectMap_Ui.h"
#include "missions/tutorial/TutorialManager.h"
#include "platform/FacebookWrapper.h"
#include "platform/PlatformService.h"

void SelectMapFishInfo::Awake() {
    IBaseUi::Awake();
    engine::GameObject& root = gameObject();
    _content = engine::FindWidget<engine::RectTransform>(root, "fishContent");
    _slotTemplate = engine::FindChild(root, "slotFish");
    // SetMode uses the mode's value as an index into this list, so the order here must agree with
    // eMode.
    _modeViews = {engine::FindChild(root, "modeBossInfo"), engine::FindChild(root, "modeFishList")};
    _startButton = engine::FindWidget<engine::Button>(root, "btnStartGame");
    _fishListButton = engine::FindWidget<engine::Button>(root, "btnFishList");
    _stageInfoButton = engine::FindWidget<engine::Button>(root, "btnStageInfo");
    const engine::Ref<SelectMapFishInfo> self(this);
    // One helper serves all three buttons: it takes the handler as a member pointer and skips a
    // button the layout lacks.
    auto wire = [self](engine::Button* button, void (SelectMapFishInfo::*handler)()) {
        if (button)
            button->onClick.AddListener([self, handler] {
                if (self) (self.get()->*handler)();
            });
    };
    wire(_startButton.get(), &SelectMapFishInfo::OnBtnStartGame);
    wire(_fishListButton.get(), &SelectMapFishInfo::OnBtnFishList);
    wire(_stageInfoButton.get(), &SelectMapFishInfo::OnBtnStageInfo);
}

void SelectMapFishInfo::SetInfo(const std::shared_ptr<tb_Stage>& stage) {
    if (!_initialised) {
        _initialised = true;
        // Taken on the first call only, because by a later one the content may have been scrolled;
        // each new stage then starts from this position.
        if (auto* content = _content.get()) _contentStart = content->anchoredPosition;
    }
    listItem.clear();
    if (auto* slot = _slotTemplate.get()) slot->SetActive(false);
    if (auto* content = _content.get()) content->anchoredPosition = _contentStart;
    tbStage = stage;
    DictionaryToList();
    // For the tutorial stage the mode is left as it was.
    if (tbStage && tbStage->Index != Skerry::QX_Define::TUTORIAL_STAGE_INDEX) SetMode(eMode::fishList);
    SetActive(true);
}

void SelectMapFishInfo::DictionaryToList() {
    auto* content = _content.get();
    // The old cells go before the checks below, so a stage without records shows an empty list
    // rather than the fish of the previous stage.
    if (content) SelectMap_Ui::ClearChildren(content->transform(), _slotTemplate.get());
    listItem.clear();
    const auto player = Skerry::QX_DataManager::Instance().playerData;
    auto* slot = _slotTemplate.get();
    if (!tbStage || !player || !slot || !content) return;
    const auto* records = player->GetStageFishRecord(tbStage->Index);
    if (!records) return;
    int position = 0;
    for (const auto& record : *records) {
        // An empty record uses up no position: a fish, an empty record and another fish become
        // slotFish_0 and slotFish_1.
        if (!record) continue;
        engine::GameObject* go = engine::Instantiate(*slot, &content->transform());
        // The template was hidden in SetInfo, so each clone has to be switched on itself.
        go->SetActive(true);
        go->SetName("slotFish_" + std::to_string(position));
        if (auto* cell = go->GetComponent<SelectMapFishListUnit>()) {
            cell->Init(record, position);
            listItem.emplace_back(cell);
        }
        ++position;
    }
}

void SelectMapFishInfo::SetMode(eMode value) {
    mode = value;
    for (const auto& view : _modeViews)
        if (auto* go = view.get()) go->SetActive(false);
    const auto shown = static_cast<std::size_t>(value);
    // A mode outside the list leaves every view hidden.
    if (shown < _modeViews.size())
        if (auto* go = _modeViews[shown].get()) go->SetActive(true);
}

void SelectMapFishInfo::OnBtnFishList() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    SetMode(eMode::fishList);
}

void SelectMapFishInfo::OnBtnStageInfo() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    SetMode(eMode::bossInfo);
}

void SelectMapFishInfo::OnBtnStartGame() {
    using Skerry::QX_Enum;
    auto* page = ui.get();
    auto& data = Skerry::QX_DataManager::Instance();
    // With a page, its current selection counts rather than the stage last given to SetInfo;
    // without one the list index is taken as 0.
    const auto stage = page ? page->SelectedStage() : tbStage;
    // Leaving here, before the music stops, means a start without a stage changes nothing.
    if (!stage) return;
    const int listIndex = page ? page->nowSelectStageListIndex : 0;

    auto& sound = Skerry::QX_Sound::Instance();
    sound.StopNowBgm();
    sound.PlayEffect(QX_Enum::eSound::FX_BT_Start);
    data.inGameType = QX_Enum::eInGameType::Stage;
    if (data.playerData) data.playerData->SetStageData(stage);
    // The comparison must precede the update of beforeSelectMapListIndex below, or it would be
    // false every time. Index 4 after 4 gives false, 5 after 4 gives true.
    data.isInGameStartSunglasses = listIndex != data.beforeSelectMapListIndex;
    PlayerData::SaveLastPlayStageListIndex(listIndex);
    data.beforeSelectMapListIndex = listIndex;
    // Stage entries made during the tutorial are reported neither to the analytics nor to
    // Facebook.
    if (!TutorialManager::Instance()->isTutorial) {
        Skerry::QX_App::AnalyseTracklet(stage->EventName + "_enter");
        if (auto* facebook = Skerry::PlatformService::Facebook())
            facebook->LogEvent(Skerry::eFacebookEventType::Stage, Skerry::eFacebookEventParam::Play_Stage, stage->EventName);
    }
    Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::InGame);
}

void SelectMapFishInfo::SetActive(bool active) { gameObject().SetActive(active); }
