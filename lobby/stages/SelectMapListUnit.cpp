/*
 * Runs one stage cell, from filling it to passing a tap on to the page. Awake finds the widgets
 * and adds the click and tier-up handlers, and Init then shows a stage and ties the select button
 * to the tier lock's command. A tap goes through that command when there is one and reaches
 * OnBtnSelect from its subscription, otherwise it calls OnBtnSelect directly. The button's
 * interactable state is shared: the lock's callback writes it and the star drawing reads it.
 */
#include "lobby/stages/SelectMapListUnit.h"

#include "data/ResourceHelper.h"
#include "data/TableExtension.h"
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/ViewNode.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/screens/QX_Sound.h"
#include "common/ListUnitTierLocked.h"
#include "player/PlayerData.h"
#include "lobby/stages/SelectMap_Ui.h"

namespace {

constexpr int kUpdatePending = 1; // listed, not yet playable

bool IsTutorialStage(const tb_Stage& stage) { return stage.Index == Skerry::QX_Define::TUTORIAL_STAGE_INDEX; }

} // namespace

// Without player data a stage counts as having no stars. With 5 fish listed, 2 caught and no boss
// gives 1 star; all 5 and the boss give 3.
int SelectMapListUnit::StarsOf(const tb_Stage& stage) {
    const auto player = Skerry::QX_DataManager::Instance().playerData;
    if (!player) return 0;
    return CountStars(player->GetHaveFishHistoryCountForStage(stage.Index), static_cast<int>(stage.FishIndex.size()),
                      player->GetHaveBossFishHistoryForStage(stage.Index));
}

void SelectMapListUnit::Awake() {
    // Wired from the cell's own children: a cell is a copy of the template,
    // whose references would still name the template's objects.
    engine::GameObject& root = gameObject();
    _selectButton = root.GetComponent<engine::Button>();
    _mapImage = engine::FindWidget<engine::Image>(root, "imgMap");
    _mapName = engine::FindWidget<engine::Text>(root, "textName");
    _flag = engine::FindChild(root, "imgFlag");
    _selectMark = engine::FindChild(root, "objSelect");
    _updateLock = engine::FindChild(root, "objUpdateLock");
    _starGroup = engine::FindChild(root, "stars");
    // Cleared first so that positions in both lists match the star numbers in the child names.
    _starBackgrounds.clear();
    _stars.clear();
    for (int i = 0; i < kStarCount; ++i) {
        _starBackgrounds.emplace_back(engine::FindChild(root, "starBg" + std::to_string(i)));
        _stars.emplace_back(engine::FindChild(root, "star" + std::to_string(i)));
    }
    _tierLock = engine::FindWidget<ListUnitTierLocked>(root, "tierLock");

    // The handlers hold a Ref rather than a bare pointer and test it on each call, since the cell
    // may be gone by the time one runs.
    const engine::Ref<SelectMapListUnit> self(this);
    if (auto* button = _selectButton.get())
        button->onClick.AddListener([self] {
            auto* cell = self.get();
            if (!cell) return;
            // The overlay's command decides, so a locked cell does nothing.
            if (auto* lock = cell->_tierLock.get(); lock && lock->UnlockCommand) {
                // Execute leads to OnBtnSelect through the subscription made in BindUnlockCommand;
                // calling it here as well would select twice.
                lock->UnlockCommand->Execute();
                return;
            }
            cell->OnBtnSelect();
        });
    tierUps_ = engine::MessageBroker::Default().Receive<ListUnitTierLocked::TierUpMessage>().Subscribe(
        [self](const ListUnitTierLocked::TierUpMessage&) {
            auto* cell = self.get();
            if (!cell || !cell->tbStage) return;
            // The overlay may hear the message after the cell: it is brought
            // up to date first, so the stars follow the new tier.
            if (auto* lock = cell->_tierLock.get(); lock && cell->tbStage->UpdateType != kUpdatePending) lock->Refresh();
            cell->RefreshStarMark();
        });
}

void SelectMapListUnit::OnDestroy() {
    // The tier-up subscription is held by the default broker rather than by the cell, so it has to
    // be ended along with the cell.
    tierUps_.Dispose();
    selectable_.Dispose();
    executed_.Dispose();
}

void SelectMapListUnit::Init(std::shared_ptr<tb_Stage> stage, int listIndex) {
    tbStage = std::move(stage);
    count = listIndex;
    if (!tbStage) return;
    const SelectMap_Ui* page = ui.get();
    // The mark is derived from the page's current index, so a refilled cell does not keep the mark
    // of its former stage.
    SetSelectMark(page && count == page->nowSelectStageListIndex);
    if (auto* flag = _flag.get()) flag->SetActive(false);
    if (auto* image = _mapImage.get()) image->sprite = ResourceHelper::GetMapSmallName(tbStage->Index);
    if (auto* name = _mapName.get()) name->text = TableExtension::GetName(*tbStage);

    const bool pending = tbStage->UpdateType == kUpdatePending;
    if (auto* mark = _updateLock.get()) mark->SetActive(pending);
    if (auto* lock = _tierLock.get()) {
        // A pending stage shows only its own mark: the tier overlay is hidden and its command is
        // not bound for it.
        if (pending) {
            lock->gameObject().SetActive(false);
        } else {
            lock->Setup(tbStage->TierMatch, ListUnitTierLocked::OwnerType::Stage);
            // Bound after Setup and before the stars are drawn below, because RefreshStarMark
            // reads the interactable state that this binding's callback sets.
            BindUnlockCommand();
        }
    }

    // Counted here only; a later tier-up redraws the stars from this stored number without reading
    // the player's records again.
    _numberOfStar = StarsOf(*tbStage);
    const bool tutorial = IsTutorialStage(*tbStage);
    if (auto* group = _starGroup.get()) group->SetActive(!tutorial && !pending);
    if (!tutorial) RefreshStarMark();
}

void SelectMapListUnit::BindUnlockCommand() {
    // Both old subscriptions go first, so a cell filled repeatedly does not run OnBtnSelect
    // several times for one tap.
    selectable_.Dispose();
    executed_.Dispose();
    auto* lock = _tierLock.get();
    if (!lock || !lock->UnlockCommand) return;
    const engine::Ref<SelectMapListUnit> self(this);
    selectable_ = lock->UnlockCommand->CanExecute().Subscribe([self](const bool& executable) {
        if (auto* cell = self.get())
            if (auto* button = cell->_selectButton.get()) button->SetInteractable(executable);
    });
    executed_ = lock->UnlockCommand->Subscribe([self](const engine::Unit&) {
        if (auto* cell = self.get()) cell->OnBtnSelect();
    });
}

bool SelectMapListUnit::IsSelectable() const {
    const auto* button = _selectButton.get();
    // A cell without a select button counts as selectable, so its stars are not hidden for want of
    // one.
    return button == nullptr || button->interactable();
}

void SelectMapListUnit::RefreshStarMark() {
    const bool selectable = IsSelectable();
    const int n = static_cast<int>(_stars.size());
    for (int i = 0; i < n; ++i) {
        // With 2 stars earned, stars 0 and 1 show and star 2 leaves just its background; when the
        // button is not interactable, stars and backgrounds are all hidden.
        if (auto* star = _stars[i].get()) star->SetActive(selectable && i < _numberOfStar);
        if (i < static_cast<int>(_starBackgrounds.size()))
            if (auto* background = _starBackgrounds[i].get()) background->SetActive(selectable);
    }
}

void SelectMapListUnit::OnBtnSelect() {
    // Pending stages stop before the sound, whereas tapping the stage already selected plays it
    // and then stops at the index check below.
    if (!tbStage || tbStage->UpdateType == kUpdatePending) return;
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    auto* page = ui.get();
    if (!page || count == page->nowSelectStageListIndex) return;
    SetSelectMark(true);
    page->OnBtnStageInfoFromSlot(count);
}

void SelectMapListUnit::SetSelectMark(bool shown) {
    if (auto* mark = _selectMark.get()) mark->SetActive(shown);
}
