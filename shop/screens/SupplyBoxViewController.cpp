/*
 * Shows the player's supply boxes in a recycling list and, once one is opened, its rewards as
 * face-down cards over that list. A cell reports its selection through a GameMessenger message;
 * the popup keeps that position, requests the opening and shows the reward view after a successful
 * answer. List, cells, reward view and cards share one SupplyBoxViewModel, which holds the boxes,
 * the selected position, the rewards and their revealed flags. Each revealed card makes the reward
 * view check whether all are revealed, and only then are the boxes read again and the reveal-all
 * button turned into open-next. Closing the rewards redraws the list from the view model.
 */
#include "shop/screens/SupplyBoxViewController.h"

#include <algorithm>

#include "common/ListUnitTierLocked.h"
#include "common/Popup_CommonItemInfo.h"
#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/tables/tb_Item.h"
#include "data/tables/tb_PartnerItem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "engine/ui/ViewTemplates.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "protocol/HoldUntilAnswered.h"
#include "framework/screens/RequestGuard.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "missions/tutorial/TutorialManager.h"
#include "shop/SupplyBoxViewModel.h"

using Rivercast::FlowNavigationHelper;
using Rivercast::ePopupUi;
using Skerry::QX_Enum;
using Skerry::SetShown;

namespace {

// Both the name the cell is registered under and the one the list asks for, so the two uses must
// stay the same string.
constexpr const char* kCellTemplate = "SupplyListUnit";
// Names the clip and the state in CardController and is what ButtonShowImg plays; all three have
// to match.
constexpr const char* kOpenState = "supply_open";
// With the spacing, a cell takes 168 units of the list, so its 700 high view shows four whole
// cells: 4 * 160 + 3 * 8 = 664.
constexpr float kCellSize = 160.0f;
constexpr float kCellSpacing = 8.0f;
constexpr int kCardsPerRow = 5;
// Measured from card centre to card centre: a 120 by 160 card leaves a gap of 4 across and 10
// down. A full row is 4 * 124 + 120 = 616 wide and fits the 640 of _content.
constexpr float kCardStepX = 124.0f;
constexpr float kCardStepY = 170.0f;

std::string BoxText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::SupplyBox);
}

// This and SetInteractable skip a widget that was not found, so callers pass their references
// without testing them.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (auto* b = button.get()) b->SetInteractable(on);
}

// The listeners of a button replaced by one action on its owner.
template <class T>
void Rebind(const engine::Ref<engine::Button>& button, T* owner, void (T::*method)()) {
    auto* b = button.get();
    if (!b) return;
    // Cells are bound again when recycled and the reveal-all button changes its job, so without
    // this clearing an earlier action would run on the same tap as the new one.
    b->onClick.RemoveAllListeners();
    Skerry::OnClick(b, owner, method);
}

// Cells and cards ask for the view model at each use instead of holding it. The result is tested
// for null by every caller that reads from it.
std::shared_ptr<SupplyBoxViewModel> Boxes() { return Rivercast::GameIoc::SupplyBoxViewModel(); }

// A card rests in idle and is sent to the opening state by name from ButtonShowImg; there is no
// transition between the two here.
std::shared_ptr<const engine::AnimatorController> CardController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "SupplyBoxRewardUnit";
    controller->clips = {engine::AnimationClip{"idle", 1.0f, true, {}}, engine::AnimationClip{kOpenState, 0.5f, false, {}}};
    controller->states = {engine::AnimatorState{"idle", "idle", 1.0f}, engine::AnimatorState{kOpenState, kOpenState, 1.0f}};
    controller->defaultState = "idle";
    return controller;
}

// ---------------------------------------------------------------- templates

using engine::ButtonNode;
using engine::ImageNode;
using engine::RawImageNode;
using engine::TextNode;
using engine::ViewNode;

// The child names are the keys by which SupplyListUnitController::Wire finds its widgets. The new
// icon, the selection mark and the tier overlay start inactive and are switched on while a row is
// bound or selected.
ViewNode Cell() {
    return ViewNode(kCellTemplate)
        .Size(600, kCellSize)
        .Add<SupplyListUnitController>()
        .Children({
            RawImageNode("_bg"),
            ViewNode("_supplyImg").Add<AtlasImage>(),
            ImageNode("_newIconObj", "icon_new").Inactive(),
            TextNode("_cntText"),
            ButtonNode("_selectBtn", "Select").Size(400, kCellSize),
            ImageNode("_selectObj", "select_mark").Inactive(),
            ButtonNode("_infoIconBtn", "Contents").At(240, 0).Size(100, 60),
            ViewNode("_tierLocked")
                .Stretch()
                .Inactive()
                .Add<ListUnitTierLocked>()
                .Children({ImageNode("icon"), TextNode("amount"), TextNode("lv"), TextNode("tier"),
                           ButtonNode("unlock", "Unlock")}),
        });
}

// The pattern that SetSupplyBoxRewardedItemList copies once per reward. It stays inactive itself;
// each copy is activated after it is placed.
ViewNode Card() {
    return ViewNode("SupplyBoxRewardUnit")
        .Size(120, 160)
        .Inactive()
        .Add<engine::Animator>([](engine::Animator& a) {
            a.SetController(CardController());
            // Off until the card is revealed, so a face-down card is not animated; ButtonShowImg
            // enables it just before playing.
            a.SetEnabled(false);
        })
        .Add<SupplyBoxRewardUnitController>()
        .Children({
            RawImageNode("_imgBg"),
            ViewNode("_img").Add<AtlasImage>(),
            TextNode("_cnt"),
            ImageNode("_questionObj", "question"),
            ButtonNode("_imgOpenBtn", "?").Size(120, 120),
            ButtonNode("_imgItemInfoBtn", "Info").At(0, -70).Size(120, 30),
        });
}

// The card pattern sits beside _content and not in it, because _content is emptied before each set
// of rewards and the pattern has to outlive that.
ViewNode RewardView() {
    return ViewNode("_sbRewardVc")
        .Stretch()
        .Inactive()
        .Add<SupplyBoxRewardViewController>()
        .Children({
            // Over the list: nothing under the rewards takes a touch.
            ImageNode("rewardBlind").Stretch(),
            TextNode("_titleText").At(0, 420),
            ViewNode("_content").At(0, 100).Size(640, 400),
            Card(),
            ButtonNode("_allViewBtn", "Reveal all").At(0, -250).Size(300, 80),
            ButtonNode("_okBtn", "OK").At(-160, -360).Size(200, 80),
            ButtonNode("_rewardCloseBtn", "Close").At(160, -360).Size(200, 80),
        });
}

// The reward view comes after Panel among the children, and its close button has a name of its
// own, so a search from the root cannot mistake it for the Panel's _closeBtn.
void BuildPopup(engine::GameObject& root) {
    ViewNode("Popup_SupplyBox")
        .Stretch()
        .Canvas()
        .Group()
        .Add<SupplyBoxViewController>()
        .Children({
            ButtonNode("_blindCloseBtn").Stretch(),
            ViewNode("Panel").Size(680, 1000).Children({
                TextNode("textTitle", "Supply Boxes").At(0, 460),
                engine::ScrollNode("_scrollRect", false, true)
                    .At(0, 60)
                    .Size(620, 700)
                    .Add<engine::RecyclingScrollList>([](engine::RecyclingScrollList& list) {
                        list.vertical = true;
                        list.cellSize = kCellSize;
                        list.spacing = kCellSpacing;
                        list.cellTemplate = kCellTemplate;
                    }),
                TextNode("_emptyText").At(0, 60),
                ButtonNode("_openBtn", "Open").At(-160, -400).Size(240, 80),
                ButtonNode("_closeBtn", "Close").At(160, -400).Size(240, 80),
            }),
            RewardView(),
        })
        .BuildRoot(root);
}

} // namespace

void SupplyBoxViewController::RegisterTemplate() {
    engine::ViewTemplates::Register(kCellTemplate, Cell());
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Ui/Popup/Popup_SupplyBox", &BuildPopup);
}

// ---------------------------------------------------------------- popup

void SupplyBoxViewController::Awake() {
    PopupViewController::Awake();
    // The widgets are looked up and the click actions added once; a second pass would add each
    // action again.
    if (_wired) return;
    _wired = true;
    engine::GameObject& root = gameObject();
    engine::GameObject* panel = engine::FindChild(root, "Panel");
    // The list's own widgets are searched under Panel, or under the root if there is no Panel. The
    // full-screen close button and the reward view lie outside Panel and are searched from the
    // root.
    engine::GameObject& list = panel ? *panel : root;
    _scrollRect = engine::FindWidget<engine::RecyclingScrollList>(list, "_scrollRect");
    _blindCloseBtn = engine::FindWidget<engine::Button>(root, "_blindCloseBtn");
    _closeBtn = engine::FindWidget<engine::Button>(list, "_closeBtn");
    _openBtn = engine::FindWidget<engine::Button>(list, "_openBtn");
    _emptyText = engine::FindWidget<engine::Text>(list, "_emptyText");
    _sbRewardVc = engine::FindWidget<SupplyBoxRewardViewController>(root, "_sbRewardVc");
    // The way back to the popup: the reward view uses it to open the next box and to redraw the
    // list when it closes.
    if (auto* reward = _sbRewardVc.get()) reward->_sbVc = this;
    Skerry::OnClick(_blindCloseBtn.get(), this, &SupplyBoxViewController::ButtonClose);
    Skerry::OnClick(_closeBtn.get(), this, &SupplyBoxViewController::ButtonClose);
    Skerry::OnClick(_openBtn.get(), this, &SupplyBoxViewController::ButtonSupplyBoxOpen);
}

void SupplyBoxViewController::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    // Kept until Hide, which runs it once; an opener that passes no did_ok leaves it empty.
    _refreshCallback = parameters.GetValueOrDefault<std::function<void()>>("did_ok", nullptr);
    if (auto* tutorial = TutorialManager::Instance()) tutorial->CheckContentsTutorial(eContentsTutorialType::SupplyBox);
    _supplyBoxVm = Boxes();
    // Showing the popup again without a Hide between must not register a second handler, or each
    // selection would be handled twice. Registration also has to come before ReadList, since
    // binding row 0 sends a selection at once.
    if (!_registered) {
        _registered = true;
        const engine::Ref<SupplyBoxViewController> self(this);
        Rivercast::GameMessenger::Instance().Register<SelectItemFromUnitMessage>(
            self, [self](const SelectItemFromUnitMessage& m) {
                if (auto* popup = self.get()) popup->RegisteredCallbackNonSelected(m.index, m.action);
            });
    }
    // The popup opens on the list, even if the reward view was still up when it was last closed.
    if (auto* reward = _sbRewardVc.get()) reward->HideView();
    StartCoroutine(ReadList());
}

engine::Routine SupplyBoxViewController::ReadList() {
    if (!_supplyBoxVm) co_return;
    const auto handle = _supplyBoxVm->RequestSupplyBoxInfo();
    co_await handle;
    // A failed read leaves the list as it was; the pipeline has said why.
    if (!handle->IsSuccess() || !IsVisible) co_return;
    SetSupplyBoxInfo();
}

void SupplyBoxViewController::Hide() {
    PopupViewController::Hide();
    if (_registered) {
        _registered = false;
        Rivercast::GameMessenger::Instance().Unregister(this);
    }
    // Having been on show, the boxes are no longer new. The flags are cleared before the
    // notification check so that the check sees the cleared state.
    if (_supplyBoxVm) {
        for (auto& entry : _supplyBoxVm->GetHaveSupplyBoxAll()) entry.IsNew = false;
        _supplyBoxVm->CheckSupplyBoxNotification();
    }
    // The stored action belongs to a cell of this showing; dropping it keeps the next showing's
    // first selection from calling it.
    _callbackNonSelect = {};
    // The callback is moved to a local and the member emptied before the call, so a callback that
    // leads back into Show or Hide neither runs twice nor loses a newly set one. The explicit
    // nullptr is needed because a moved-from std::function has no specified content.
    if (auto callback = std::move(_refreshCallback)) {
        _refreshCallback = nullptr;
        callback();
    }
}

void SupplyBoxViewController::OnBackKey() {
    // While the rewards are up they take the back key; the popup itself closes only when they are
    // not visible.
    if (auto* reward = _sbRewardVc.get(); reward && reward->IsVisible) {
        reward->OnBackKey();
        return;
    }
    ButtonClose();
}

void SupplyBoxViewController::ButtonClose() { FlowNavigationHelper::Pop(this); }

// Draws the list from what the view model holds now, without a request. It runs after a successful
// read and again when the rewards close.
void SupplyBoxViewController::SetSupplyBoxInfo() {
    if (!_supplyBoxVm) return;
    const int count = _supplyBoxVm->GetSupplyBoxCount();
    if (auto* list = _scrollRect.get()) {
        // The old cells go before the new count is set, and the refill starts at the first row,
        // which selects itself while it is bound.
        list->ClearCells();
        list->totalCount = count;
        list->RefillCells(0);
    }
    // With no boxes the open button is disabled and the text explains the empty list; otherwise
    // the text is blanked and the button enabled again, as an earlier call may have left the
    // opposite state.
    if (count == 0) {
        SetText(_emptyText, BoxText("SupplyBox_Popup_None"));
        SetInteractable(_openBtn, false);
    } else {
        SetText(_emptyText, "");
        SetInteractable(_openBtn, true);
    }
}

// Keeps a single cell marked. Selecting B after A runs A's stored action, which hides A's mark,
// and then stores B's.
void SupplyBoxViewController::RegisteredCallbackNonSelected(int arrayIndex,
                                                             const SupplyBoxNonSelectCallback& callbackNonSelect) {
    // A cell sets its mark before it sends the message, so running the stored action for the same
    // cell would wipe the mark just set.
    if (!_callbackNonSelect.SameTarget(callbackNonSelect)) {
        if (_callbackNonSelect) _callbackNonSelect.action();
        _callbackNonSelect = callbackNonSelect;
    }
    _currentArrayIndex = arrayIndex;
    // The reward view takes its title from this position, so the view model has to follow every
    // selection.
    if (_supplyBoxVm) _supplyBoxVm->SetCurrentSelectIndex(arrayIndex);
}

void SupplyBoxViewController::ButtonSupplyBoxOpen() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    // The position was stored at selection time and the list may have been read again since, so it
    // is checked against the present count before the entry is looked up.
    if (!_supplyBoxVm || _currentArrayIndex < 0 || _currentArrayIndex >= _supplyBoxVm->GetSupplyBoxCount()) return;
    StartCoroutine(Open(_supplyBoxVm->GetSupplyBoxInfo(_currentArrayIndex).Idx));
}

// Opens another box of the kind opened last. It searches by Idx because the list is read again
// after the rewards are revealed and the box may then stand at another position, or have none
// left.
void SupplyBoxViewController::OpenNextOfOpened() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    if (!_supplyBoxVm) return;
    const auto& entries = _supplyBoxVm->GetHaveSupplyBoxAll();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const SupplyBoxDesc& e) {
        return e.Idx == _supplyBoxVm->CurrentSupplyBoxIdx && e.Count > 0;
    });
    if (found == entries.end()) return;
    _currentArrayIndex = static_cast<int>(found - entries.begin());
    // Set before the request, so that the reward view's title is taken from the box at its new
    // position.
    _supplyBoxVm->SetCurrentSelectIndex(_currentArrayIndex);
    StartCoroutine(Open(found->Idx));
}

// Takes the box's Idx by value, so a change to the list during the wait does not matter. A failed
// opening leaves the last opened box and the reward view as they were.
engine::Routine SupplyBoxViewController::Open(int idx) {
    // A local owner keeps the view model alive through the wait, whatever happens to the member
    // meanwhile.
    const auto boxes = _supplyBoxVm;
    // One box per tap: the open button is held until this box's answer.
    const auto handle = Rivercast::HoldUntilAnswered(boxes->RequestSupplyBoxOpen(idx),
                                                     Skerry::RequestGuard::Take(_openBtn.get()));
    co_await handle;
    if (!handle->IsSuccess()) co_return;
    // Recorded only for a successful opening, as OpenNextOfOpened looks for more boxes of this
    // Idx.
    boxes->CurrentSupplyBoxIdx = idx;
    // If the popup was closed during the wait, the rewards are not shown on it.
    if (auto* reward = _sbRewardVc.get(); reward && IsVisible) {
        // Shown again after an open-next: rebuilt from this opening.
        reward->gameObject().SetActive(true);
        reward->Show();
    }
}

// ---------------------------------------------------------------- cell

void SupplyListUnitController::Awake() { Wire(); }

void SupplyListUnitController::Wire() {
    if (_wired) return;
    _wired = true;
    engine::GameObject& root = gameObject();
    _supplyImg = engine::FindWidget<AtlasImage>(root, "_supplyImg");
    _newIconObj = engine::FindChild(root, "_newIconObj");
    _infoIconBtn = engine::FindWidget<engine::Button>(root, "_infoIconBtn");
    _selectBtn = engine::FindWidget<engine::Button>(root, "_selectBtn");
    _selectObj = engine::FindChild(root, "_selectObj");
    _cntText = engine::FindWidget<engine::Text>(root, "_cntText");
    _tierLocked = engine::FindWidget<ListUnitTierLocked>(root, "_tierLocked");
    _bg = engine::FindWidget<engine::RawImage>(root, "_bg");
}

// Binds a cell to a row, each time the list creates or reuses it. Mark and click actions of the
// previous row are replaced first.
void SupplyListUnitController::ScrollCellIndex(int index) {
    // The widgets must be known here even if the list binds the cell before its Awake; the guard
    // in Wire makes the second call harmless.
    Wire();
    SetShown(_selectObj, false);
    Rebind(_infoIconBtn, this, &SupplyListUnitController::ButtonSupplyboxInfoPreview);
    Rebind(_selectBtn, this, &SupplyListUnitController::ButtonSelectSupplyBox);
    _index = index;
    // Named by position, so that a tap by name finds the box's cell.
    gameObject().SetName("SupplyListUnit_" + std::to_string(index));
    transform().SetAsLastSibling();
    if (auto* b = _selectBtn.get()) b->gameObject().SetName("_selectBtn_" + std::to_string(index));
    if (auto* b = _infoIconBtn.get()) b->gameObject().SetName("_infoIconBtn_" + std::to_string(index));
    const auto boxes = Boxes();
    // For a row outside the list the cell stops here, already renamed but without new content.
    if (!boxes || index < 0 || index >= boxes->GetSupplyBoxCount()) return;
    const SupplyBoxDesc& entry = boxes->GetSupplyBoxInfo(index);
    SetShown(_newIconObj, entry.IsNew);
    if (auto* image = _supplyImg.get()) image->SetSpriteName(ResourceHelper::ItemSpriteName(entry.ShopItemIndex));
    _cnt = entry.Count;
    SetText(_cntText, std::to_string(_cnt));
    // A freshly filled list thereby starts with a selected box for the open button. It needs
    // _index, set above, because the message carries it.
    if (index == 0) ButtonSelectSupplyBox();
    const auto item = tb_Item::Manager.GetItemByIndex(entry.ShopItemIndex);
    if (auto* overlay = _tierLocked.get()) {
        // The template builds the overlay inactive, so it is switched on before its setup. A box
        // without an item row passes a tier of 0.
        overlay->gameObject().SetActive(true);
        overlay->Setup(item ? item->TierMatch : 0, ListUnitTierLocked::OwnerType::Supplybox);
    }
    if (auto* bg = _bg.get()) bg->texture = Skerry::QX_App::GetTextureIcon(QX_Enum::eIconType::ItemRarity_Bg, entry.Rarity);
}

// Marks the cell, tells the popup, and hands over the action that will remove the mark when
// another cell is chosen.
void SupplyListUnitController::ButtonSelectSupplyBox() {
    SetShown(_selectObj, true);
    SupplyBoxViewController::SelectItemFromUnitMessage message;
    message.index = _index;
    // Identifies the sending cell, so the popup can tell a second tap on it from a change of
    // selection.
    message.action.target = this;
    // The action is kept by the popup and may run after the cell is gone; through the Ref it then
    // does nothing.
    const engine::Ref<SupplyListUnitController> self(this);
    message.action.action = [self] {
        if (auto* cell = self.get()) cell->CallbackNonSelect();
    };
    Rivercast::GameMessenger::Instance().Send(message);
    const auto boxes = Boxes();
    if (boxes && _index >= 0 && _index < boxes->GetSupplyBoxCount())
        boxes->SetPreviewSupplyDesc(boxes->GetSupplyBoxInfo(_index).PreviewItemDesc);
}

void SupplyListUnitController::CallbackNonSelect() { SetShown(_selectObj, false); }

bool SupplyListUnitController::Selected() const {
    const auto* mark = _selectObj.get();
    return mark && mark->activeSelf();
}

void SupplyListUnitController::ButtonSupplyboxInfoPreview() {
    const auto boxes = Boxes();
    if (!boxes || _index < 0 || _index >= boxes->GetSupplyBoxCount()) return;
    const SupplyBoxDesc& entry = boxes->GetSupplyBoxInfo(_index);
    const auto item = tb_Item::Manager.GetItemByIndex(entry.ShopItemIndex);
    // The contents popup is given the item row, so without one the preview is logged as an error
    // and not opened.
    if (!item) {
        engine::Log::Error(sys::Format("supply box {0} has no item row: its contents cannot be shown", entry.ShopItemIndex));
        return;
    }
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("list", entry.PreviewItemDesc);
    parameters->Set("item_record", item);
    boxes->SetPreviewSupplyDesc(entry.PreviewItemDesc);
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_SupplyBoxInfo, parameters);
}

void SupplyListUnitController::ButtonDescription() {
    const auto boxes = Boxes();
    if (!boxes || _index < 0 || _index >= boxes->GetSupplyBoxCount()) return;
    const int itemIndex = boxes->GetSupplyBoxInfo(_index).ShopItemIndex;
    if (auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo))
        popup->OpenGainItem(itemIndex, _cnt, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}

// ---------------------------------------------------------------- reward view

void SupplyBoxRewardViewController::Awake() {
    ViewController::Awake();
    Wire();
}

void SupplyBoxRewardViewController::Wire() {
    if (_wired) return;
    _wired = true;
    engine::GameObject& root = gameObject();
    _titleText = engine::FindWidget<engine::Text>(root, "_titleText");
    _okBtn = engine::FindWidget<engine::Button>(root, "_okBtn");
    _allViewBtn = engine::FindWidget<engine::Button>(root, "_allViewBtn");
    _closeBtn = engine::FindWidget<engine::Button>(root, "_rewardCloseBtn");
    // _content is needed as the parent of the cards, so its transform is kept and not the object.
    if (auto* content = engine::FindChild(root, "_content")) _content = &content->transform();
    _cardTemplate = engine::FindChild(root, "SupplyBoxRewardUnit");
    Skerry::OnClick(_closeBtn.get(), this, &SupplyBoxRewardViewController::ButtonClose);
    Skerry::OnClick(_okBtn.get(), this, &SupplyBoxRewardViewController::ButtonOk);
}

// Also used for a view that was never shown: Hide runs only if it is visible, while the flag and
// the active state are set in either case.
void SupplyBoxRewardViewController::HideView() {
    if (IsVisible) Hide();
    IsVisible = false;
    gameObject().SetActive(false);
}

// Runs once per opening. The button goes back to reveal-all before the cards are built, because
// the previous opening may have left it as open-next.
void SupplyBoxRewardViewController::Show(const Skerry::ParametersReader& parameters) {
    ViewController::Show(parameters);
    Wire();
    _supplyVm = Boxes();
    if (!_supplyVm) return;
    // The title key is made from the item index, so item 1203 would give tb_Item_name_1203. If the
    // selected position is outside the list, the title stays as it was.
    const int selected = _supplyVm->CurrentSelectIndex();
    if (selected >= 0 && selected < _supplyVm->GetSupplyBoxCount())
        SetText(_titleText, Skerry::QX_Localization::Instance().GetText(
                                sys::Format("tb_Item_name_{0}", _supplyVm->GetSupplyBoxInfo(selected).ShopItemIndex),
                                Skerry::eTextCategory::tb_Item));
    SetAllViewRole(AllViewRole::RevealAll, true);
    SetSupplyBoxRewardedItemList();
}

// One button has two jobs. Action, label and enabled state change together here, so the label
// cannot promise what the tap does not do.
void SupplyBoxRewardViewController::SetAllViewRole(AllViewRole role, bool enabled) {
    _role = role;
    if (role == AllViewRole::RevealAll) Rebind(_allViewBtn, this, &SupplyBoxRewardViewController::ButtonAllView);
    else Rebind(_allViewBtn, this, &SupplyBoxRewardViewController::ButtonReOpen);
    if (auto* b = _allViewBtn.get()) {
        b->SetInteractable(enabled);
        if (auto* label = engine::FindWidget<engine::Text>(b->gameObject(), "Text"))
            label->text = BoxText(role == AllViewRole::RevealAll ? "SupplyBox_Popup_Button_2" : "SupplyBox_Popup_Button_4");
    }
}

void SupplyBoxRewardViewController::SetSupplyBoxRewardedItemList() {
    auto* content = _content.get();
    auto* card = _cardTemplate.get();
    if (!content || !card || !_supplyVm) return;
    Skerry::ClearChildren(content->gameObject(), nullptr);
    const int count = static_cast<int>(_supplyVm->GetRewardedSupplyBoxItemList().size());
    // The widest row there can be: three rewards give 3, twelve give 5.
    const int perRow = std::min(count, kCardsPerRow);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::Instantiate(*card, content);
        go->SetName("SupplyBoxRewardUnit_" + std::to_string(i));
        go->transform().SetLocalPosition({0, 0, 0});
        go->transform().SetLocalScale({1, 1, 1});
        // The cards side by side, rows of five from the top.
        if (auto* rect = go->GetComponent<engine::RectTransform>()) {
            const int column = i % kCardsPerRow;
            // Centres each row on its own count. With 7 rewards, card 5 is column 0 of a row of
            // min(5, 7 - 5) = 2, so x is (0 - 0.5) * 124 = -62 and card 6 stands at 62, both one
            // step of 170 down. The full first row runs from -248 to 248.
            const int inRow = std::min(perRow, count - (i / kCardsPerRow) * kCardsPerRow);
            rect->anchoredPosition = engine::Vector2((static_cast<float>(column) - (inRow - 1) / 2.0f) * kCardStepX,
                                                     -static_cast<float>(i / kCardsPerRow) * kCardStepY);
        }
        go->SetActive(true);
        if (auto* unit = go->GetComponent<SupplyBoxRewardUnitController>()) {
            // Must come before SetInfo, which ends by reporting to this view.
            unit->_sbrVc = this;
            unit->SetInfo(i);
        }
    }
}

// Called by a card when it is filled and when it is revealed. Of three cards, the first two
// reveals leave OK and Close disabled and the button on reveal-all; the third enables both and
// starts the read.
void SupplyBoxRewardViewController::CheckItemAllView() {
    if (!_supplyVm) return;
    const bool all = _supplyVm->IsAllSupplyBoxItemConfirmation();
    SetInteractable(_closeBtn, all);
    SetInteractable(_okBtn, all);
    if (all) StartCoroutine(ReRead());
    else SetAllViewRole(AllViewRole::RevealAll, true);
}

// Reads the boxes again after the last card, so that whether another box can be opened is decided
// on the server's present list. Until the answer arrives the button keeps its reveal-all role.
engine::Routine SupplyBoxRewardViewController::ReRead() {
    const auto boxes = _supplyVm;
    const auto handle = boxes->RequestSupplyBoxInfo();
    co_await handle;
    // A failure keeps the reveal-all role: the next reveal reads again.
    if (!handle->IsSuccess()) co_return;
    // With no further box the button still changes to open-next but is disabled.
    SetAllViewRole(AllViewRole::OpenNext, boxes->IshaveNextSupplyItem());
}

void SupplyBoxRewardViewController::ButtonAllView() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    auto* content = _content.get();
    if (!content) return;
    // The cards are collected before the first is revealed, since each reveal calls back into this
    // view. A card gone by its turn is skipped through its Ref.
    std::vector<engine::Ref<SupplyBoxRewardUnitController>> cards;
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* unit = content->GetChild(i).gameObject().GetComponent<SupplyBoxRewardUnitController>()) cards.emplace_back(unit);
    for (const auto& card : cards)
        if (auto* unit = card.get()) unit->ButtonShowImg();
}

void SupplyBoxRewardViewController::ButtonReOpen() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    if (auto* popup = _sbVc.get()) popup->OpenNextOfOpened();
    SetInteractable(_closeBtn, _supplyVm && _supplyVm->IsAllSupplyBoxItemConfirmation());
}

// The list is redrawn after the view is hidden, so it shows the counts that the read after the
// last reveal brought in.
void SupplyBoxRewardViewController::ButtonClose() {
    HideView();
    if (auto* popup = _sbVc.get()) popup->SetSupplyBoxInfo();
}

void SupplyBoxRewardViewController::ButtonOk() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    ButtonClose();
}

void SupplyBoxRewardViewController::OnBackKey() { ButtonOk(); }

// ---------------------------------------------------------------- card

void SupplyBoxRewardUnitController::Awake() { Wire(); }

void SupplyBoxRewardUnitController::Wire() {
    if (_wired) return;
    _wired = true;
    engine::GameObject& root = gameObject();
    _img = engine::FindWidget<AtlasImage>(root, "_img");
    _imgBg = engine::FindWidget<engine::RawImage>(root, "_imgBg");
    _cnt = engine::FindWidget<engine::Text>(root, "_cnt");
    _imgOpenBtn = engine::FindWidget<engine::Button>(root, "_imgOpenBtn");
    _imgItemInfoBtn = engine::FindWidget<engine::Button>(root, "_imgItemInfoBtn");
    _questionObj = engine::FindChild(root, "_questionObj");
    _ani = root.GetComponent<engine::Animator>();
}

// Fills a card from the reward at this position, face down or already revealed according to the
// flag in the view model.
void SupplyBoxRewardUnitController::SetInfo(int rewardArrayIndex) {
    Wire();
    Rebind(_imgOpenBtn, this, &SupplyBoxRewardUnitController::ButtonShowImg);
    Skerry::OnClick(_imgItemInfoBtn.get(), this, &SupplyBoxRewardUnitController::ButtonShowItemInfo);
    if (auto* b = _imgOpenBtn.get()) b->gameObject().SetName("_imgOpenBtn_" + std::to_string(rewardArrayIndex));
    if (auto* b = _imgItemInfoBtn.get()) b->gameObject().SetName("_imgItemInfoBtn_" + std::to_string(rewardArrayIndex));
    arrayIndex = rewardArrayIndex;
    auto* view = _sbrVc.get();
    const auto boxes = Boxes();
    if (!boxes || rewardArrayIndex < 0 ||
        rewardArrayIndex >= static_cast<int>(boxes->GetRewardedSupplyBoxItemList().size()))
        return;
    const SupplyBoxRewardedItemDesc& line = boxes->GetRewardedSupplyBoxItemInfo(rewardArrayIndex);
    itemIndex = line.ItemIndex;
    // A face-down card gives nothing away: picture, rarity background and count are hidden or
    // blank, and only the question mark and the open button remain.
    if (!line.IsConfirmation) {
        SetShown(_questionObj, true);
        SetShown(_img, false);
        SetShown(_imgBg, false);
        SetInteractable(_imgOpenBtn, true);
        SetText(_cnt, "");
    } else {
        SetShown(_questionObj, false);
        SetShown(_img, true);
        SetShown(_imgBg, true);
        SetInteractable(_imgOpenBtn, false);
        SetConfirmaitonImg(line);
    }
    if (view) view->CheckItemAllView();
}

// Turns the card face up according to the reward's type. For example, type 11 uses the item atlas
// with a rarity background, 35 the partner item atlas with one, and 12 falls to the last branch,
// which sets an item sprite and leaves the background as the caller had it.
void SupplyBoxRewardUnitController::SetConfirmaitonImg(const SupplyBoxRewardedItemDesc& line) {
    SetShown(_questionObj, false);
    SetShown(_img, true);
    auto* atlases = AtlasManager::Instance();
    const int type = line.ItemType;
    if ((type >= 0 && type <= 11) || type == 21) {
        if (auto* img = _img.get()) {
            if (atlases) img->SetAtlas(atlases->GetAtlas(AtlasManager::AtlasType::Item));
            img->SetSpriteName(ResourceHelper::ItemSpriteName(line.ItemIndex));
        }
        SetShown(_imgBg, true);
        const auto item = tb_Item::Manager.GetItemByIndex(line.ItemIndex);
        // A missing row does not stop the card: the sprite comes from the index alone, and the
        // background is asked for with rarity 0. The partner branch does the same.
        if (!item) engine::Log::Error(sys::Format("reward item {0} has no row", line.ItemIndex));
        if (auto* bg = _imgBg.get())
            bg->texture = Skerry::QX_App::GetTextureIcon(QX_Enum::eIconType::ItemRarity_Bg, item ? item->Rarity : 0);
    } else if (type >= 31 && type <= 41) {
        if (auto* img = _img.get()) {
            if (atlases) img->SetAtlas(atlases->GetAtlas(AtlasManager::AtlasType::PartnerItem));
            img->SetSpriteName(ResourceHelper::PartnerItemSpriteName(line.ItemIndex));
        }
        SetShown(_imgBg, true);
        const auto item = tb_PartnerItem::Manager.GetItemByIndex(line.ItemIndex);
        if (!item) engine::Log::Error(sys::Format("reward partner item {0} has no row", line.ItemIndex));
        if (auto* bg = _imgBg.get())
            bg->texture = Skerry::QX_App::GetTextureIcon(QX_Enum::eIconType::ItemRarity_Bg, item ? item->Rarity : 0);
    } else if (auto* img = _img.get()) {
        if (atlases) img->SetAtlas(atlases->GetAtlas(AtlasManager::AtlasType::Item));
        img->SetSpriteName(ResourceHelper::ItemSpriteName(line.ItemIndex));
    }
    _itemCnt = line.Count;
    SetText(_cnt, std::to_string(_itemCnt));
}

// Reached by a tap on the card and, for every card at once, from ButtonAllView.
void SupplyBoxRewardUnitController::ButtonShowImg() {
    const auto boxes = Boxes();
    if (!boxes || arrayIndex < 0 || arrayIndex >= static_cast<int>(boxes->GetRewardedSupplyBoxItemList().size())) return;
    SupplyBoxRewardedItemDesc& line = boxes->GetRewardedSupplyBoxItemInfo(arrayIndex);
    // Written through a reference into the view model's own list, which is what the all-revealed
    // check reads, so it must be set before CheckItemAllView is called below.
    line.IsConfirmation = true;
    if (auto* animator = _ani.get()) {
        animator->SetEnabled(true);
        animator->Play(kOpenState);
    }
    SetInteractable(_imgOpenBtn, false);
    SetConfirmaitonImg(line);
    if (auto* view = _sbrVc.get()) view->CheckItemAllView();
}

void SupplyBoxRewardUnitController::ButtonShowItemInfo() {
    const auto boxes = Boxes();
    if (!boxes || arrayIndex < 0 || arrayIndex >= static_cast<int>(boxes->GetRewardedSupplyBoxItemList().size())) return;
    const SupplyBoxRewardedItemDesc& line = boxes->GetRewardedSupplyBoxItemInfo(arrayIndex);
    // The details of a face-down reward are not shown, and a popup already open is not stacked a
    // second time.
    if (!line.IsConfirmation || FlowNavigationHelper::HasPopup(ePopupUi::Popup_CommonItemInfo)) return;
    auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo);
    if (!popup) return;
    // The same range of types that SetConfirmaitonImg draws as partner items; the two must be
    // changed together, or a card's picture and its details would come from different tables.
    if (line.ItemType >= 31 && line.ItemType <= 41)
        popup->OpenPartner(line.ItemIndex, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
    else
        popup->OpenGainItem(line.ItemIndex, line.Count, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}
