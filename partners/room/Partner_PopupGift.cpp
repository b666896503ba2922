/*
 * Lets the player choose how many of each gift item to give to the partner, and sends that choice
 * as one request. The chosen amounts live in the item descriptions shared by the cells and the
 * popup: a cell changes an amount, and subscriptions then update the cell's text and the popup's
 * total. The total decides whether the give button works. After a successful gift the popup
 * rebuilds its list, plays the partner's reaction and checks for a level rise. Closing can start
 * from the button or from Hide, and a flag makes its cleanup run once.
 */
#include "partners/room/Partner_PopupGift.h"

#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableExtension.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "partners/PartnerMessages.h"
#include "partners/PartnerViewModel.h"

namespace Rivercast {

using Skerry::OnClick;
using Skerry::QX_Enum;
using Skerry::SetShown;

// ---- a gift cell ----

void PartnerGiftViewController::Awake() {
    // SetInfo calls Awake again on each use, so without this guard a single tap could change the
    // amount by more than one.
    if (wired_) return;
    wired_ = true;
    engine::GameObject& go = gameObject();
    _addBtn = engine::FindWidget<engine::Button>(go, "_addBtn");
    _addAndBoxBtn = engine::FindWidget<engine::Button>(go, "_addAndBoxBtn");
    _subBtn = engine::FindWidget<engine::Button>(go, "_subBtn");
    _selectObj = engine::FindChild(go, "_selectObj");
    _itemNameText = engine::FindWidget<engine::Text>(go, "_itemNameText");
    _haveAmountText = engine::FindWidget<engine::Text>(go, "_haveAmountText");
    _expText = engine::FindWidget<engine::Text>(go, "_expText");
    _giftImg = engine::FindWidget<AtlasImage>(go, "_giftImg");
    OnClick<PartnerGiftViewController>(_addBtn.get(), this, &PartnerGiftViewController::ButtonAddGiftAmount);
    // The larger box button does the same as the plus button.
    OnClick<PartnerGiftViewController>(_addAndBoxBtn.get(), this, &PartnerGiftViewController::ButtonAddGiftAmount);
    OnClick<PartnerGiftViewController>(_subBtn.get(), this, &PartnerGiftViewController::ButtonSubGiftAmount);
}

// Binds the cell to one item. The earlier subscription is dropped first, or changes to the
// previous item would still write into this cell's text.
void PartnerGiftViewController::SetInfo(const std::shared_ptr<PartnerItemSlotDesc>& itemInfo) {
    Awake();
    _giftAmountDisposable.Dispose();
    _giftDesc = itemInfo;
    if (!itemInfo) return;
    const engine::Ref<engine::Text> text = _haveAmountText;
    // The callback keeps this number as it was at binding, so a changed HaveAmount shows only
    // after SetInfo runs again.
    const int have = itemInfo->HaveAmount;
    _giftAmountDisposable = itemInfo->GiftAmount.Subscribe([text, have](int amount) {
        if (auto* t = text.get()) t->text = std::to_string(amount) + "/" + std::to_string(have);
    });
    Init();
}

// Fills the parts that don't depend on the chosen amount. An item without a table row leaves them
// untouched.
void PartnerGiftViewController::Init() {
    const auto& row = _giftDesc ? _giftDesc->Item : nullptr;
    if (!row) return;
    if (auto* text = _itemNameText.get()) text->text = TableExtension::GetName(*row);
    if (auto* text = _expText.get()) text->text = "+" + QX_Util::GetThousandCommaText(_giftDesc->Exp);
    if (auto* image = _giftImg.get()) {
        if (auto* atlases = AtlasManager::Instance()) image->SetAtlas(atlases->GetAtlas(AtlasManager::AtlasType::PartnerItem));
        image->SetSpriteName(ResourceHelper::PartnerItemSpriteName(row->Index));
    }
    SetShown(_selectObj, false);
}

// The mark shows while at least one of the item is chosen. Nothing subscribes to it, so both
// amount buttons call this after their change.
void PartnerGiftViewController::SetGiftObj() { SetShown(_selectObj, _giftDesc && _giftDesc->GiftAmount.Value() > 0); }

void PartnerGiftViewController::ButtonAddGiftAmount() {
    if (!_giftDesc) return;
    Skerry::QX_Sound::Instance().PlayEffect(QX_Enum::eSound::FX_BT_Tok);
    // Capped at what the player owns: with 3 of 3 chosen, min(4, 3) stays 3. Setting the value is
    // also what refreshes the cell's text and the popup's total.
    _giftDesc->GiftAmount.SetValue(std::min(_giftDesc->GiftAmount.Value() + 1, _giftDesc->HaveAmount));
    SetGiftObj();
}

void PartnerGiftViewController::ButtonSubGiftAmount() {
    if (!_giftDesc) return;
    Skerry::QX_Sound::Instance().PlayEffect(QX_Enum::eSound::FX_BT_Tok);
    // Never goes below zero: from 0, max(-1, 0) gives 0 again.
    _giftDesc->GiftAmount.SetValue(std::max(_giftDesc->GiftAmount.Value() - 1, 0));
    SetGiftObj();
}

// ---- the popup ----

void Partner_PopupGift::RegisterTemplate() {
    using engine::ButtonNode;
    using engine::ImageNode;
    using engine::TextNode;
    using engine::ViewNode;
    // The cell prototype sits inactive inside _scrollContent, beside the clones made from it, so
    // code that walks that node has to tell the two apart.
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerGift", [](engine::GameObject& root) {
            ViewNode cell("_giftPrefeb");
            cell.Inactive().Add<PartnerGiftViewController>().Children({
                ViewNode("_giftImg").Add<AtlasImage>(),
                TextNode("_itemNameText"),
                TextNode("_haveAmountText"),
                TextNode("_expText"),
                ImageNode("_selectObj", "select_mark").Inactive(),
                ButtonNode("_addAndBoxBtn"),
                ButtonNode("_addBtn", "+"),
                ButtonNode("_subBtn", "-"),
            });
            ViewNode("Popup_PartnerGift")
                .Stretch()
                .Group()
                .Add<Partner_PopupGift>()
                .Children({
                    TextNode("_totalExp"),
                    TextNode("_emptyText"),
                    ViewNode("_scrollContent").Child(std::move(cell)),
                    ButtonNode("_giveGiftBtn", "Give"),
                    ButtonNode("_closeBtn", "Close"),
                })
                .BuildRoot(root);
        });
}

void Partner_PopupGift::Awake() {
    PopupViewController::Awake();
    engine::GameObject& go = gameObject();
    _giveGiftBtn = engine::FindWidget<engine::Button>(go, "_giveGiftBtn");
    _closeBtn = engine::FindWidget<engine::Button>(go, "_closeBtn");
    _totalExp = engine::FindWidget<engine::Text>(go, "_totalExp");
    _emptyText = engine::FindWidget<engine::Text>(go, "_emptyText");
    _scrollContent = engine::FindChild(go, "_scrollContent");
    _giftPrefeb = engine::FindChild(go, "_giftPrefeb");
    OnClick<Partner_PopupGift>(_giveGiftBtn.get(), this, &Partner_PopupGift::ButtonGiveGift);
    OnClick<Partner_PopupGift>(_closeBtn.get(), this, &Partner_PopupGift::ButtonClose);
}

// Both flags are reset here because the popup can be shown again after closing. ButtonClose leaves
// closing_ set, and with it still set the next close would return at once.
void Partner_PopupGift::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    closing_ = false;
    giving_ = false;
    Init();
    RequestPartnerAnimation(QX_Enum::eNpcAniValue::look_loop);
}

// Puts the popup in its starting state, on Show and again after each successful gift. The resets
// come before the list, because the list's subscriptions write the same total, label and button
// through ShowTotalExp.
void Partner_PopupGift::Init() {
    _tempGiftObjTrans.RegisterEvents();
    _currentTotalStats = 0;
    if (auto* give = _giveGiftBtn.get()) give->SetInteractable(false);
    if (auto* content = _scrollContent.get())
        if (auto* rect = content->GetComponent<engine::RectTransform>()) rect->anchoredPosition = engine::Vector2(0, 0);
    if (auto* text = _totalExp.get()) text->text = "0";
    // The prototype is passed as the child to spare; SetGiftItemList clones it right afterwards.
    if (auto* content = _scrollContent.get()) Skerry::ClearChildren(*content, _giftPrefeb.get());
    SetGiftItemList(PartnerInventoryCategory::Gift);
}

void Partner_PopupGift::DisposeAmounts() {
    for (auto& d : _giftAmountDisposables) d.Dispose();
    _giftAmountDisposables.clear();
}

// Loads the items of one category and makes a cell for each. The empty text is set either way, so
// a message from an earlier empty list is cleared once there are items.
void Partner_PopupGift::SetGiftItemList(PartnerInventoryCategory type) {
    const auto partners = GameIoc::PartnerViewModel();
    _partnerDescArray = partners ? partners->GetPartnerItems(type) : std::vector<std::shared_ptr<PartnerItemSlotDesc>>{};
    if (auto* text = _emptyText.get())
        text->text = _partnerDescArray.empty() ? Skerry::QX_Localization::Instance().GetText("Common_EmptyItem", Skerry::eTextCategory::Common)
                                               : std::string();
    // Ends the popup's subscriptions to the previous entries, which would otherwise keep
    // triggering the total.
    DisposeAmounts();
    auto* content = _scrollContent.get();
    auto* prototype = _giftPrefeb.get();
    if (!content || !prototype) return;
    const engine::Ref<Partner_PopupGift> self(this);
    for (const auto& entry : _partnerDescArray) {
        engine::GameObject* go = engine::Instantiate(*prototype, &content->transform());
        go->SetActive(true);
        go->SetName("gift_" + std::to_string(entry->Item ? entry->Item->Index : 0));
        if (auto* cell = go->GetComponent<PartnerGiftViewController>()) cell->SetInfo(entry);
        // Each amount has two listeners: the cell's own for its "chosen/owned" text, and this one,
        // which recomputes the popup's whole total.
        _giftAmountDisposables.push_back(entry->GiftAmount.Subscribe([self](int) {
            if (auto* popup = self.get()) popup->ShowTotalExp();
        }));
    }
}

// Sums experience times chosen amount: 120 x 3 and 50 x 2 give 460. The sum is kept in 64 bits and
// capped at the largest int, so a huge choice can't wrap round to a negative total.
int Partner_PopupGift::GetTotalExp() const {
    long long total = 0;
    for (const auto& entry : _partnerDescArray)
        if (entry) total += static_cast<long long>(entry->Exp) * entry->GiftAmount.Value();
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

// Stores the total as well as showing it, since ButtonGiveGift checks the stored value. The button
// is usable only above zero.
void Partner_PopupGift::ShowTotalExp() {
    _currentTotalStats = GetTotalExp();
    if (auto* text = _totalExp.get()) text->text = "+ " + QX_Util::GetThousandCommaText(_currentTotalStats);
    if (auto* give = _giveGiftBtn.get()) give->SetInteractable(_currentTotalStats > 0);
}

// Leaves out the prototype, which shares the parent, and inactive children. The pointers hold only
// until Init clears the content.
std::vector<PartnerGiftViewController*> Partner_PopupGift::Cells() const {
    std::vector<PartnerGiftViewController*> cells;
    if (auto* content = _scrollContent.get())
        for (int i = 0; i < content->transform().childCount(); ++i) {
            engine::GameObject& child = content->transform().GetChild(i).gameObject();
            if (&child == _giftPrefeb.get() || !child.activeSelf()) continue;
            if (auto* cell = child.GetComponent<PartnerGiftViewController>()) cells.push_back(cell);
        }
    return cells;
}

void Partner_PopupGift::ButtonGiveGift() {
    // Refuses a tap with nothing chosen or while an earlier gift still waits for its answer.
    if (_currentTotalStats <= 0 || giving_) return;
    StartCoroutine(ResultGiftPartner());
}

// Sends the gift and plays the reaction once the answer is in. The full list goes to the request,
// entries with an amount of 0 included.
engine::Routine Partner_PopupGift::ResultGiftPartner() {
    const auto partners = GameIoc::PartnerViewModel();
    if (!partners) co_return;
    giving_ = true;
    // Read before the request, so that the level after the answer can be compared with it.
    const int preLevel = partners->SelectedPartnerLevel().Value();
    const auto handle = partners->RequestGiveToGift(_partnerDescArray);
    co_await handle;
    // Cleared before the result is checked, so a failed gift can be tried again.
    giving_ = false;
    // The popup may have been closed during the wait. In that case the list isn't rebuilt and no
    // reaction or level popup follows.
    if (!handle->IsSuccess() || !IsVisible) co_return;
    Init();
    RequestPartnerAnimation(QX_Enum::eNpcAniValue::joy01);
    _tempGiftObjTrans.Spawn(false);
    PlayPartnerVoice("VC_Gift_1_{0}");
    CheckPartnerLevelUp(partners->SelectedPartnerLevel().Value(), preLevel);
}

// One popup covers any rise: 3 to 5 opens it once, and an unchanged level opens nothing.
void Partner_PopupGift::CheckPartnerLevelUp(int curlevel, int preLevel) {
    if (curlevel > preLevel) Skerry::QX_PopupManager::PopupPartnerLevelUp(nullptr);
}

void Partner_PopupGift::ButtonClose() {
    if (closing_) return;
    // Set before Pop below, so if popping leads to Hide and back here, the second call returns at
    // once.
    closing_ = true;
    _tempGiftObjTrans.Despawn();
    DisposeAmounts();
    RequestPartnerAnimation(QX_Enum::eNpcAniValue::stand_basic_loop);
    ActivePartnerMainInteraction::RoomDefault().Publish();
    // When the close began with Hide, the visibility check keeps an already hidden popup from
    // being popped again.
    if (IsVisible) FlowNavigationHelper::Pop(this);
}

// Hiding by another way than the close button still has to despawn the gift object, drop the
// subscriptions and restore the room, so it goes through ButtonClose too.
void Partner_PopupGift::Hide() {
    PopupViewController::Hide();
    ButtonClose();
}

} // namespace Rivercast
