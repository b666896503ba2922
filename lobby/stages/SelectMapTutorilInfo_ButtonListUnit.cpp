/*
 * Shows one tutorial chapter and forwards its buttons. Awake finds the widgets and the owning
 * panel, SetData sets the chapter and derives the row's state from the last chapter reached, and a
 * tap on start hands the stored chapter number to the panel, which does the actual starting.
 */
#include "lobby/stages/SelectMapTutorilInfo_ButtonListUnit.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Localization.h"
#include "lobby/stages/SelectMapTutorialInfo.h"
#include "missions/tutorial/Popup_TutorialReward.h"
#include "missions/tutorial/TutorialManager.h"

void SelectMapTutorilInfo_ButtonListUnit::Awake() {
    engine::GameObject& root = gameObject();
    _chapterLabel = engine::FindWidget<engine::Text>(root, "textChapter");
    _titleLabel = engine::FindWidget<engine::Text>(root, "textTitle");
    _selectButton = engine::FindWidget<engine::Button>(root, "btnSelect");
    _rewardButton = engine::FindWidget<engine::Button>(root, "btnReward");
    _clearLabel = engine::FindChild(root, "objClear");
    _group = root.GetComponent<engine::CanvasGroup>();
    // The panel is looked up among the parents, so the row has to sit below it; without one, a tap
    // on start does nothing.
    panel = root.GetComponentInParent<SelectMapTutorialInfo>(true);
    const engine::Ref<SelectMapTutorilInfo_ButtonListUnit> self(this);
    if (auto* select = _selectButton.get())
        select->onClick.AddListener([self] {
            if (self) self->OnBtnSelect();
        });
    if (auto* reward = _rewardButton.get())
        reward->onClick.AddListener([self] {
            if (self) self->OnBtnReward();
        });
}

void SelectMapTutorilInfo_ButtonListUnit::SetData(int chapter) {
    chapterIndex = chapter;
    auto& texts = Skerry::QX_Localization::Instance();
    using Skerry::eTextCategory;
    if (auto* label = _chapterLabel.get())
        label->text = sys::Format(texts.GetText("Tutorial_Chapter", eTextCategory::Tutorial), chapter);
    // The title's text key is built from the number: chapter 2 looks up "Tutorial_Chapter_Name_2".
    if (auto* title = _titleLabel.get())
        title->text = texts.GetText(sys::Format("Tutorial_Chapter_Name_{0}", chapter), eTextCategory::Tutorial);
    // With chapter 3 reached, rows 1 to 3 can be started, rows 1 and 2 show the clear label, and
    // rows from 3 on show the reward button. Chapter 1 has no reward button, so while it is the
    // one reached it shows neither.
    const int reached = TutorialManager::Instance()->lastChapterIndex;
    if (auto* select = _selectButton.get()) select->SetInteractable(reached >= chapter);
    if (auto* reward = _rewardButton.get()) reward->gameObject().SetActive(chapter >= reached && chapter != 1);
    if (auto* clear = _clearLabel.get()) clear->SetActive(chapter < reached);
    if (auto* group = _group.get()) group->alpha = 1.0f;
}

void SelectMapTutorilInfo_ButtonListUnit::OnBtnReward() {
    auto* popup = Rivercast::FlowNavigationHelper::PushPopup<Popup_TutorialReward>(Rivercast::ePopupUi::Popup_TutorialReward);
    // The popup gets the row's chapter number and an information text; nothing is claimed in this
    // method. If no popup is returned, the tap has no further effect.
    if (popup)
        popup->Open(chapterIndex,
                    Skerry::QX_Localization::Instance().GetText("Tutorial_Popup_RewardInfo", Skerry::eTextCategory::Tutorial),
                    nullptr);
}

void SelectMapTutorilInfo_ButtonListUnit::OnBtnSelect() {
    // Uses the number from the last SetData call; before the first one it is still 0, which is not
    // a chapter, so rows must be filled before they are used.
    if (auto* owner = panel.get()) owner->OnBtnStartTutorial(chapterIndex);
}
