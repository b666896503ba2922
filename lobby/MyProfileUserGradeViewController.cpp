/*
 * Fills the grade view from MyProfileViewModel and lets the player pick the title to wear.
 * SetGrade writes the header widgets, then destroys the grid's items and builds new ones from the
 * table rows. A press goes from the item's OnBtnSelect to the owning view's OnSelectWatchFromSlot,
 * which passes the index to the model and updates the picture and marks. The chosen index lives in
 * the model; an item keeps only its own Index and compares the two.
 */
#include "lobby/MyProfileUserGradeViewController.h"

#include "data/TableData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Sound.h"
#include "player/MyProfileViewModel.h"

// Runs its body once, since a second pass would add the click listener again. Widgets that are
// already bound are kept.
void MyProfileUserGradeScrollItemViewController::Awake() {
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    if (!button) button = GetComponent<engine::Button>();
    if (!nameText) nameText = engine::FindWidget<engine::Text>(go, "name");
    if (!picture) picture = engine::FindWidget<engine::RawImage>(go, "picture");
    if (!lockObject) lockObject = engine::FindChild(go, "lock");
    if (!selectMark) selectMark = engine::FindChild(go, "select");
    // The listener holds a Ref and tests it, so a click that arrives after the item is gone does
    // nothing.
    const engine::Ref<MyProfileUserGradeScrollItemViewController> self(this);
    if (button) button->onClick.AddListener([self] { if (self) self->OnBtnSelect(); });
}

void MyProfileUserGradeScrollItemViewController::Set(const tb_UserGradeModelMatch& row) {
    Index = row.Index;
    const auto model = Rivercast::GameIoc::ViewModel().GetInstance<MyProfileViewModel>();
    if (nameText) nameText->text = MyProfileViewModel::GetUserGradeTitleName(Index);
    if (picture) picture->texture = MyProfileViewModel::GetGradeThumbnail(Index);
    // Without a model the title counts as locked: cover shown, button not pressable, select mark
    // off.
    const bool locked = !model || model->IsUserGradeLock(Index);
    if (lockObject) lockObject->SetActive(locked);
    if (button) button->SetInteractable(!locked);
    if (selectMark) selectMark->SetActive(model && Index == model->GetSelectWatchIndex());
}

void MyProfileUserGradeScrollItemViewController::OnBtnSelect() {
    const auto model = Rivercast::GameIoc::ViewModel().GetInstance<MyProfileViewModel>();
    // Pressing the title already worn ends here, before the sound and before the view is told.
    if (!model || Index == model->GetSelectWatchIndex()) return;
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    if (auto* grade = view.get()) grade->OnSelectWatchFromSlot(Index);
}

void MyProfileUserGradeViewController::Awake() {
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    if (!gradeName) gradeName = engine::FindWidget<engine::Text>(go, "gradeName");
    if (!gradeExp) gradeExp = engine::FindWidget<engine::Text>(go, "gradeExp");
    if (!gradeBar) gradeBar = engine::FindWidget<engine::Image>(go, "gradeBar");
    if (!bigPicture) bigPicture = engine::FindWidget<engine::RawImage>(go, "bigPicture");
    if (!gradeShopButton) gradeShopButton = engine::FindWidget<engine::Button>(go, "gradeShopButton");
    if (!grid) grid = engine::FindChild(go, "grid");
    if (!itemTemplate) itemTemplate = engine::FindChild(go, "itemTemplate");
    items.clear();
    if (itemTemplate) itemTemplate->SetActive(false);
    if (gradeShopButton)
        gradeShopButton->onClick.AddListener(
            [] { Rivercast::FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_GradeShop); });
}

void MyProfileUserGradeViewController::SetGrade() {
    const auto model = Rivercast::GameIoc::ViewModel().GetInstance<MyProfileViewModel>();
    // Without a model the view stays as it was, earlier items included.
    if (!model) return;
    if (gradeName) gradeName->text = model->GetUserGradeName();
    if (gradeExp) gradeExp->text = model->GetUserGradeExp();
    if (gradeBar) gradeBar->SetFillAmount(model->GetUserGradeExpPercent());
    if (bigPicture) bigPicture->texture = MyProfileViewModel::GetGradeThumbnail(model->GetSelectWatchIndex());
    // The loop walks a copy of the child list, so destroying children can't disturb it. Every
    // child of the grid goes, so itemTemplate has to sit outside the grid to survive for the
    // copies below.
    if (grid)
        for (engine::Transform* child : std::vector<engine::Transform*>(grid->transform().children()))
            engine::Destroy(&child->gameObject());
    // Cleared before the early return, so a missing template leaves an empty list and no
    // references to destroyed items.
    items.clear();
    if (!itemTemplate || !grid) return;
    const engine::Ref<MyProfileUserGradeViewController> self(this);
    for (const auto& row : tb_UserGradeModelMatch::Manager.Objects()) {
        engine::GameObject* copy = engine::Instantiate(*itemTemplate, &grid->transform());
        copy->transform().SetLocalPosition({0, 0, 0});
        // The template is inactive and so are its copies. Activating the copy first lets its Awake
        // find the widgets, which Set would otherwise skip as unbound.
        copy->SetActive(true);
        auto* item = copy->GetComponent<MyProfileUserGradeScrollItemViewController>();
        if (!item) continue;
        item->view = self;
        item->Set(*row);
        items.emplace_back(item);
    }
}

void MyProfileUserGradeViewController::OnSelectWatchFromSlot(int index) {
    const auto model = Rivercast::GameIoc::ViewModel().GetInstance<MyProfileViewModel>();
    if (!model) return;
    model->SetSelectWatchIndex(index);
    // The index is read back from the model, so the picture and the marks follow what it holds
    // after the call. Going from title 2 to 4, item 2 loses its mark and item 4 gains it, with no
    // rebuild of the list.
    if (bigPicture) bigPicture->texture = MyProfileViewModel::GetGradeThumbnail(model->GetSelectWatchIndex());
    for (const auto& item : items)
        if (item && item->selectMark) item->selectMark->SetActive(item->Index == model->GetSelectWatchIndex());
}
