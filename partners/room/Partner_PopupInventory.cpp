/*
 * Runs the partner bag popup with its costume, gift and other-item tabs, and the confirmation and
 * result popups that its actions pass through. Turning a tab on empties the list and fills it with
 * clones of one of two inactive prototype cells, one per entry from the partner view model. A
 * sell, gift or use click in a cell pushes the confirmation; its OK starts a coroutine on the cell
 * that awaits the request, opens the result and then has the bag rebuild its list. That rebuild
 * destroys the very cell that asked for it, so callbacks hold an engine::Ref or plain values, and
 * the refresh comes last. Gift cells take another way: they close the bag and open the gift popup.
 */
#include "partners/room/Partner_PopupInventory.h"

#include "common/Popup_CommonItemInfo.h"
#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "data/TableExtension.h"
#include "data/tables/tb_Partner.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "items/InventoryUiMessages.h"
#include "partners/PartnerMessages.h"
#include "partners/PartnerViewModel.h"

namespace Rivercast {

using Skerry::OnClick;
using Skerry::QX_Enum;
using Skerry::SetShown;

namespace {

std::string Text(const std::string& key, Skerry::eTextCategory category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}

// Without an atlas manager the sprite name is still set and the image keeps the atlas it has.
void SetPartnerItemIcon(const engine::Ref<AtlasImage>& image, int index) {
    if (auto* i = image.get()) {
        if (auto* atlases = AtlasManager::Instance()) i->SetAtlas(atlases->GetAtlas(AtlasManager::AtlasType::PartnerItem));
        i->SetSpriteName(ResourceHelper::PartnerItemSpriteName(index));
    }
}

// An entry without an item row opens nothing, so a cell's info button needs no check of its own.
void OpenItemInfo(const std::shared_ptr<PartnerItemSlotDesc>& entry) {
    if (!entry || !entry->Item) return;
    if (auto* info = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo))
        info->Open(entry->Item, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}

// The result popup of an action, pushed and opened.
void OpenResult(const std::shared_ptr<PartnerItemSlotDesc>& entry, PartnerRoomPopupType type,
                std::function<void()> callback) {
    // If the push gives no popup, the callback is dropped without being run, and with it whatever
    // should have followed the player's OK.
    if (auto* result = FlowNavigationHelper::PushPopup<PartnerResultPopupViewController>(ePopupUi::Popup_PartnerResultView))
        result->Open(entry, type, std::move(callback));
}

// Adds the three parts both kinds of cell share, then the cell's own texts and buttons in the
// given order. The node names are the ones the cells' Awake looks up, so a rename has to be made
// in both places.
engine::ViewNode CellButtons(engine::ViewNode cell, std::initializer_list<engine::ViewNode> buttons) {
    cell.Children({engine::ViewNode("_itemImage").Add<AtlasImage>(), engine::TextNode("_itemNameText"),
                   engine::ImageNode("_newMark", "new_mark").Inactive()});
    for (const auto& b : buttons) cell.Child(b);
    return cell;
}

} // namespace

// ---- the gift cell ----

void PartnerInvenGiftViewController::Awake() {
    // SetInfo calls Awake directly, so it can run more than once on the same cell. A second pass
    // would add the click handlers again and one click would then act twice.
    if (wired_) return;
    wired_ = true;
    engine::GameObject& go = gameObject();
    _goGiftVc = engine::FindWidget<engine::Button>(go, "_goGiftVc");
    _descriptionBtn = engine::FindWidget<engine::Button>(go, "_descriptionBtn");
    _itemNameText = engine::FindWidget<engine::Text>(go, "_itemNameText");
    _haveAmountText = engine::FindWidget<engine::Text>(go, "_haveAmountText");
    _expText = engine::FindWidget<engine::Text>(go, "_expText");
    _itemImage = engine::FindWidget<AtlasImage>(go, "_itemImage");
    _newMark = engine::FindChild(go, "_newMark");
    OnClick<PartnerInvenGiftViewController>(_goGiftVc.get(), this, &PartnerInvenGiftViewController::ButtonGoGiftView);
    OnClick<PartnerInvenGiftViewController>(_descriptionBtn.get(), this,
                                            &PartnerInvenGiftViewController::ButtonDescription);
}

// The order matters: Awake finds the widgets, the fields are stored, and Init then writes the
// fields into the widgets. The callback is the bag's close function, used by ButtonGoGiftView.
void PartnerInvenGiftViewController::SetInfo(const std::shared_ptr<PartnerItemSlotDesc>& itemInfo,
                                             PartnerInventoryCategory type, std::function<void()> callBack) {
    Awake();
    _itemInfo = itemInfo;
    _type = type;
    _closeInvenViewCallback = std::move(callBack);
    Init();
}

void PartnerInvenGiftViewController::Init() {
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function. With no entry or no item row the cell keeps what it showed.
    const auto& row = _itemInfo ? _itemInfo->Item : nullptr;
    if (!row) return;
    if (auto* t = _itemNameText.get()) t->text = TableExtension::GetName(*row);
    SetPartnerItemIcon(_itemImage, row->Index);
    if (auto* t = _haveAmountText.get()) t->text = std::to_string(_itemInfo->HaveAmount);
    if (auto* t = _expText.get()) t->text = "+" + QX_Util::GetThousandCommaText(_itemInfo->Exp);
    SetShown(_newMark, _itemInfo->IsNew);
}

void PartnerInvenGiftViewController::ButtonDescription() { OpenItemInfo(_itemInfo); }

void PartnerInvenGiftViewController::ButtonGoGiftView() {
    // The bag closes (the room's default parts), then only the info panel
    // stays for the gift popup.
    auto close = _closeInvenViewCallback;
    // The call goes through a local copy because closing the bag can take this cell, and the
    // member function object with it. Nothing after it reads a member of the cell.
    if (close) close();
    // This has to follow close(): the bag's ButtonClose publishes RoomDefault, which would
    // otherwise be the last message and undo the info-only state.
    ActivePartnerMainInteraction::InfoOnly().Publish();
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerGift);
}

// ---- the costume or other-item cell ----

void PartnerInvenClothOrEtcViewController::Awake() {
    if (wired_) return;
    wired_ = true;
    engine::GameObject& go = gameObject();
    _giftOrUseBtn = engine::FindWidget<engine::Button>(go, "_giftOrUseBtn");
    // The label is searched under its own button, since a search for "Text" from the whole cell
    // could find the label of another button.
    if (auto* b = _giftOrUseBtn.get()) _giftOrUseText = engine::FindWidget<engine::Text>(b->gameObject(), "Text");
    _sellBtn = engine::FindWidget<engine::Button>(go, "_sellBtn");
    _descriptionBtn = engine::FindWidget<engine::Button>(go, "_descriptionBtn");
    _itemNameText = engine::FindWidget<engine::Text>(go, "_itemNameText");
    _itemInfoText = engine::FindWidget<engine::Text>(go, "_itemInfoText");
    _itemImage = engine::FindWidget<AtlasImage>(go, "_itemImage");
    _newMark = engine::FindChild(go, "_newMark");
    // The gift-or-use button gets no handler here; Init wires it, because its action depends on
    // the tab the cell is filled for.
    OnClick<PartnerInvenClothOrEtcViewController>(_sellBtn.get(), this, &PartnerInvenClothOrEtcViewController::ButtonSell);
    OnClick<PartnerInvenClothOrEtcViewController>(_descriptionBtn.get(), this,
                                                  &PartnerInvenClothOrEtcViewController::ButtonDescription);
}

// refreshCallback makes the bag list a tab again and giftObjCallback makes it show the gift box.
// Both are stored before Init, although they are first called after a request has succeeded.
void PartnerInvenClothOrEtcViewController::SetInfo(const std::shared_ptr<PartnerItemSlotDesc>& itemInfo,
                                                   PartnerInventoryCategory type,
                                                   std::function<void(PartnerInventoryCategory)> refreshCallback,
                                                   std::function<void()> giftObjCallback) {
    Awake();
    _itemInfo = itemInfo;
    _type = type;
    _reflashCallback = std::move(refreshCallback);
    _giftObjSpawnCallback = std::move(giftObjCallback);
    Init();
}

void PartnerInvenClothOrEtcViewController::Init() {
    const auto& row = _itemInfo ? _itemInfo->Item : nullptr;
    if (!row) return;
    // Costumes are given to the partner; an entry of any other tab is used instead. This one flag
    // picks both the handler and the label, so the two stay in step.
    const bool costume = _type == PartnerInventoryCategory::Clothes;
    if (auto* b = _giftOrUseBtn.get()) {
        // Init runs again whenever SetInfo does. Without clearing first, an old handler would stay
        // on the button next to the new one, and a cell refilled for another type would run both
        // actions.
        b->onClick.RemoveAllListeners();
        if (costume)
            OnClick<PartnerInvenClothOrEtcViewController>(b, this, &PartnerInvenClothOrEtcViewController::ButtonGift);
        else
            OnClick<PartnerInvenClothOrEtcViewController>(b, this, &PartnerInvenClothOrEtcViewController::ButtonUse);
        // An entry already unlocked can be neither given nor used again; its sell button is
        // governed separately below.
        b->SetInteractable(!_itemInfo->Unlocked);
    }
    if (auto* t = _giftOrUseText.get())
        t->text = costume ? Text("PartnerButton_Gift", Skerry::eTextCategory::Partner)
                          : Text("PartnerButton_Use", Skerry::eTextCategory::Partner);
    if (auto* t = _itemNameText.get()) t->text = TableExtension::GetName(*row);
    if (auto* t = _itemInfoText.get())
        t->text = Skerry::QX_Localization::Instance().GetText(sys::Format("tb_PartnerItem_name_{0}", row->Index),
                                                              "tb_PartnerItem");
    SetPartnerItemIcon(_itemImage, row->Index);
    SetShown(_newMark, _itemInfo->IsNew);
    // Selling depends on the item row alone: zero in ItemSalesPossible disables the button, any
    // other value enables it, whether or not the entry is unlocked.
    if (auto* b = _sellBtn.get()) b->SetInteractable(row->ItemSalesPossible != 0);
}

void PartnerInvenClothOrEtcViewController::ButtonDescription() { OpenItemInfo(_itemInfo); }

// Fills the confirmation's fields by hand and then calls its Init, which comes to the same as its
// Open. When no popup could be pushed, nothing happens and the item is left alone.
void PartnerInvenClothOrEtcViewController::Ask(PartnerRoomPopupType type) {
    auto* ask = FlowNavigationHelper::PushPopup<PartnerRoomPopupViewController>(ePopupUi::Popup_PartnerRoomItem);
    if (!ask) return;
    // The list may be rebuilt while the confirmation is open, so the callback holds a Ref and
    // gives up when the cell is gone.
    const engine::Ref<PartnerInvenClothOrEtcViewController> self(this);
    ask->_itemInfo = _itemInfo;
    ask->_type = type;
    // The popup hands back its own type, so at most one of the three tests matches. The request
    // starts here and not in the click on the cell, which means that cancelling costs nothing.
    ask->_didOk = [self](PartnerRoomPopupType t) {
        auto* cell = self.get();
        if (!cell) return;
        if (t == PartnerRoomPopupType::sell) cell->StartCoroutine(cell->CallBackItemSell(t));
        if (t == PartnerRoomPopupType::gift) cell->StartCoroutine(cell->CallBackItemGift(t));
        if (t == PartnerRoomPopupType::use) cell->StartCoroutine(cell->CallBackItemUse(t));
    };
    // Init reads _itemInfo and _type, so it must come after both are set.
    ask->Init();
}

engine::Routine PartnerInvenClothOrEtcViewController::CallBackItemSell(PartnerRoomPopupType type) {
    const auto partners = GameIoc::PartnerViewModel();
    // This local shared pointer lives in the coroutine frame, so the entry stays valid across the
    // await and for the result popup even if the view model drops it after the sale.
    const auto entry = _itemInfo;
    if (!partners || !entry) co_return;
    const auto handle = partners->RequestSellPartnerItem(entry->ItemUId);
    co_await handle;
    // A failed request ends here with no result popup and no rebuild, so the list stays as it was.
    // The gift and use coroutines do the same.
    if (!handle->IsSuccess()) co_return;
    OpenResult(entry, type, nullptr);
    // The refresh leads to ClearCells, which destroys this cell. It therefore runs from a copy of
    // the function, gets _type before the cell goes, and is the last thing the coroutine does.
    if (auto refresh = _reflashCallback) refresh(_type);
}

engine::Routine PartnerInvenClothOrEtcViewController::CallBackItemGift(PartnerRoomPopupType type) {
    const auto partners = GameIoc::PartnerViewModel();
    const auto entry = _itemInfo;
    if (!partners || !entry) co_return;
    // The level must be read before the request, because a successful gift can raise it and the
    // old value would be lost.
    _preLevel = partners->SelectedPartnerLevel().Value();
    // The result's callback captures this plain number instead of the member, which is gone once
    // the refresh has destroyed the cell.
    const int preLevel = _preLevel;
    const auto handle = partners->RequestUnlockCostume(entry->ItemUId);
    co_await handle;
    if (!handle->IsSuccess()) co_return;
    RequestPartnerAnimation(QX_Enum::eNpcAniValue::joy02);
    // The bag shows the box, not the cell, so it outlasts the rebuild of the list; the bag's
    // ButtonClose removes it again.
    if (auto spawn = _giftObjSpawnCallback) spawn();
    // The cell is rebuilt below: the result's OK needs nothing of it.
    OpenResult(entry, type, [preLevel] { PlayPartnerPartsChangeSoundAndCheckLevelUp(preLevel); });
    if (auto refresh = _reflashCallback) refresh(_type);
}

engine::Routine PartnerInvenClothOrEtcViewController::CallBackItemUse(PartnerRoomPopupType type) {
    const auto partners = GameIoc::PartnerViewModel();
    const auto entry = _itemInfo;
    // Unlike the other two requests this one also sends values of the item row, so an entry
    // without a row is turned away.
    if (!partners || !entry || !entry->Item) co_return;
    const auto handle = partners->RequestUnlockPartner(entry->ItemUId, entry->Item->Index, entry->Item->PartnerMatch);
    co_await handle;
    if (!handle->IsSuccess()) co_return;
    OpenResult(entry, type, nullptr);
    if (auto refresh = _reflashCallback) refresh(_type);
}

// Runs at the result's OK, when the request is long done and SelectedPartnerLevel holds the new
// level. The voice plays every time, the level-up popup only on a rise: with preLevel 3, a level
// of 4 opens it and a level still at 3 does not.
void PartnerInvenClothOrEtcViewController::PlayPartnerPartsChangeSoundAndCheckLevelUp(int preLevel) {
    PlayPartnerVoice("VC_Gift_2_{0}");
    const auto partners = GameIoc::PartnerViewModel();
    if (partners && partners->SelectedPartnerLevel().Value() > preLevel)
        Skerry::QX_PopupManager::PopupPartnerLevelUp(nullptr);
}

// ---- the bag ----

void Partner_PopupInventory::RegisterTemplate() {
    using engine::ButtonNode;
    using engine::ImageNode;
    using engine::TextNode;
    using engine::ToggleNode;
    using engine::ViewNode;
    // The template is tied to the code by node names: Awake finds its widgets by these strings,
    // and a name changed on one side leaves the Ref empty on the other.
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerInventory", [](engine::GameObject& root) {
            // Both prototypes are inactive children of _scrollContent, the same parent that
            // receives the clones. For this reason ClearCells and Cells have to skip them by
            // address.
            ViewNode gift = CellButtons(ViewNode("_giftPrefeb").Inactive().Add<PartnerInvenGiftViewController>(),
                                        {TextNode("_haveAmountText"), TextNode("_expText"),
                                         ButtonNode("_goGiftVc", "Give"), ButtonNode("_descriptionBtn", "Info")});
            ViewNode other =
                CellButtons(ViewNode("_clotOrEtcPrefeb").Inactive().Add<PartnerInvenClothOrEtcViewController>(),
                            {TextNode("_itemInfoText"), ButtonNode("_giftOrUseBtn", "Give"),
                             ButtonNode("_sellBtn", "Sell"), ButtonNode("_descriptionBtn", "Info")});
            // Each tab carries its new mark as a child that starts hidden; SetItemList shows it
            // when the view model reports new items for that tab.
            auto tab = [](const char* name, const char* label, const char* mark) {
                return ToggleNode(name, label).Child(ImageNode(mark, "new_mark").Inactive());
            };
            ViewNode("Popup_PartnerInventory")
                .Stretch()
                .Group()
                .Add<Partner_PopupInventory>()
                .Children({
                    ViewNode("tabs").Add<engine::ToggleGroup>().Children({
                        tab("_clothBtn", "Costumes", "_clothNewMark"),
                        tab("_giftBtn", "Gifts", "_giftNewMark"),
                        tab("_etcBtn", "Others", "_etcNewMark"),
                    }),
                    TextNode("_emptyText"),
                    ViewNode("_scrollContent").Children({std::move(gift), std::move(other)}),
                    ButtonNode("_closeBtn", "Close"),
                })
                .BuildRoot(root);
        });
}

void Partner_PopupInventory::Awake() {
    PopupViewController::Awake();
    engine::GameObject& go = gameObject();
    _giftBtn = engine::FindWidget<engine::Toggle>(go, "_giftBtn");
    _clothBtn = engine::FindWidget<engine::Toggle>(go, "_clothBtn");
    _etcBtn = engine::FindWidget<engine::Toggle>(go, "_etcBtn");
    _giftNewMark = engine::FindChild(go, "_giftNewMark");
    _clothNewMark = engine::FindChild(go, "_clothNewMark");
    _etcNewMark = engine::FindChild(go, "_etcNewMark");
    _closeBtn = engine::FindWidget<engine::Button>(go, "_closeBtn");
    _emptyText = engine::FindWidget<engine::Text>(go, "_emptyText");
    _scrollContent = engine::FindChild(go, "_scrollContent");
    _giftPrefeb = engine::FindChild(go, "_giftPrefeb");
    _clotOrEtcPrefeb = engine::FindChild(go, "_clotOrEtcPrefeb");
    auto* group = engine::FindWidget<engine::ToggleGroup>(go, "tabs");
    const engine::Ref<Partner_PopupInventory> self(this);
    // Joins a toggle to the group and routes its changes to the given member function. The group
    // is set before the listener is added, so a change caused by joining does not reach the
    // handler. A missing toggle is skipped.
    auto bind = [&](const engine::Ref<engine::Toggle>& toggle, void (Partner_PopupInventory::*handler)(bool)) {
        auto* t = toggle.get();
        if (!t) return;
        if (group) t->SetGroup(group);
        // The listener keeps a Ref and not a bare this, so a change raised after the popup is gone
        // does nothing.
        t->onValueChanged.AddListener([self, handler](bool on) {
            if (auto* bag = self.get()) (bag->*handler)(on);
        });
    };
    bind(_clothBtn, &Partner_PopupInventory::ButtonCloth);
    bind(_giftBtn, &Partner_PopupInventory::ButtonGift);
    bind(_etcBtn, &Partner_PopupInventory::ButtonEtc);
    OnClick<Partner_PopupInventory>(_closeBtn.get(), this, &Partner_PopupInventory::ButtonClose);
}

void Partner_PopupInventory::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    // ButtonClose leaves this set. Were it not reset on every showing, a popup shown a second time
    // could not be closed by its button.
    closing_ = false;
    Init();
}

void Partner_PopupInventory::ClearCells() {
    if (auto* content = _scrollContent.get()) {
        engine::Transform& t = content->transform();
        // Goes from the last child to the first, because each cell is detached inside the loop and
        // a forward walk would skip the one that moves into its place.
        for (int i = t.childCount() - 1; i >= 0; --i) {
            engine::GameObject& child = t.GetChild(i).gameObject();
            if (&child == _giftPrefeb.get() || &child == _clotOrEtcPrefeb.get()) continue;
            child.SetActive(false);
            // Detaching takes the cell out of the child list at once, whenever Destroy itself
            // takes effect, so cells added right afterwards do not mix with old ones.
            child.transform().SetParent(nullptr, false);
            engine::Destroy(&child);
        }
    }
}

// Every showing starts at the top of the list with the costume tab. Cells left from the last
// showing are removed first.
void Partner_PopupInventory::Init() {
    if (auto* content = _scrollContent.get())
        if (auto* rect = content->GetComponent<engine::RectTransform>()) rect->anchoredPosition = engine::Vector2(0, 0);
    ClearCells();
    const auto partners = GameIoc::PartnerViewModel();
    if (auto* cloth = _clothBtn.get()) {
        // When the tab is already on there is no change to wait for, so its work is done directly,
        // without the button sound that OnTab plays.
        if (cloth->isOn()) {
            if (partners) partners->SetPartenrInvenDisableNewIcon(PartnerInventoryCategory::Clothes);
            SetItemList(PartnerInventoryCategory::Clothes);
        } else {
            cloth->SetIsOn(true); // its handler clears the tab's marks and lists it
        }
    }
    _tempGiftObjTrans.RegisterEvents();
}

void Partner_PopupInventory::OnTab(bool value, PartnerInventoryCategory tab) {
    // A switch also notifies the toggle that goes off. Ignoring that call leaves one rebuild per
    // switch, made by the tab that goes on.
    if (!value) return;
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    ClearCells();
    // Comes before the listing because SetItemList, after building the cells, reads the new state
    // back to set the tab marks.
    if (const auto partners = GameIoc::PartnerViewModel()) partners->SetPartenrInvenDisableNewIcon(tab);
    SetItemList(tab);
}

void Partner_PopupInventory::SetItemList(PartnerInventoryCategory itemType, bool isForce) {
    (void)isForce;
    const auto partners = GameIoc::PartnerViewModel();
    // Without a view model the list counts as empty and the empty text is shown.
    const auto entries = partners ? partners->GetPartnerItems(itemType) : std::vector<std::shared_ptr<PartnerItemSlotDesc>>{};
    if (entries.empty()) {
        if (auto* t = _emptyText.get()) t->text = Text("Common_EmptyItem", Skerry::eTextCategory::Common);
        return;
    }
    if (auto* t = _emptyText.get()) t->text.clear();
    auto* content = _scrollContent.get();
    const bool gifts = itemType == PartnerInventoryCategory::Gift;
    auto* prototype = gifts ? _giftPrefeb.get() : _clotOrEtcPrefeb.get();
    // The callbacks given to the cells hold this Ref, so a request that finishes after the bag is
    // gone does not reach it.
    const engine::Ref<Partner_PopupInventory> self(this);
    if (content && prototype)
        for (const auto& entry : entries) {
            engine::GameObject* go = engine::Instantiate(*prototype, &content->transform());
            // The prototype is inactive and so is its clone; Cells would leave it out until it is
            // switched on.
            go->SetActive(true);
            // The name carries the item's index: index 12 gives "item_12", and an entry without an
            // item row gives "item_0".
            go->SetName("item_" + std::to_string(entry->Item ? entry->Item->Index : 0));
            if (gifts) {
                if (auto* cell = go->GetComponent<PartnerInvenGiftViewController>())
                    cell->SetInfo(entry, itemType, [self] {
                        if (auto* bag = self.get()) bag->ButtonClose();
                    });
            } else if (auto* cell = go->GetComponent<PartnerInvenClothOrEtcViewController>()) {
                cell->SetInfo(
                    entry, itemType,
                    [self](PartnerInventoryCategory tab) {
                        if (auto* bag = self.get()) bag->RefreshCurrentInvenCategory(tab);
                    },
                    [self] {
                        if (auto* bag = self.get()) bag->PartnerGiftSpawnObj();
                    });
            }
        }
    // The marks of all three tabs are read again, not just that of the listed one.
    if (partners) {
        SetShown(_clothNewMark, partners->IsNewItemInBag(PartnerInventoryCategory::Clothes));
        SetShown(_giftNewMark, partners->IsNewItemInBag(PartnerInventoryCategory::Gift));
        SetShown(_etcNewMark, partners->IsNewItemInBag(PartnerInventoryCategory::Etc));
    }
}

// Rebuilds the list after an action, without the sound and the clearing of the new state that a
// tab switch brings. It is called from a cell's coroutine and destroys that cell.
void Partner_PopupInventory::RefreshCurrentInvenCategory(PartnerInventoryCategory caterory) {
    ClearCells();
    SetItemList(caterory);
}

// Returns the cells in child order, which is the order of the entries. The pointers are not owned
// and go stale at the next ClearCells.
std::vector<engine::GameObject*> Partner_PopupInventory::Cells() const {
    std::vector<engine::GameObject*> cells;
    if (auto* content = _scrollContent.get())
        for (int i = 0; i < content->transform().childCount(); ++i) {
            engine::GameObject& child = content->transform().GetChild(i).gameObject();
            if (&child != _giftPrefeb.get() && &child != _clotOrEtcPrefeb.get() && child.activeSelf())
                cells.push_back(&child);
        }
    return cells;
}

void Partner_PopupInventory::ButtonClose() {
    if (closing_) return;
    // Set before anything else because popping can hide the popup, and Hide calls ButtonClose
    // again; the second call then returns at the top. The box is removed and the room restored
    // once per showing.
    closing_ = true;
    _tempGiftObjTrans.Despawn();
    ActivePartnerMainInteraction::RoomDefault().Publish();
    if (IsVisible) FlowNavigationHelper::Pop(this);
}

// Covers a bag that is hidden without its close button: the cleanup still runs. The base Hide goes
// first, and ButtonClose pops only if IsVisible still holds.
void Partner_PopupInventory::Hide() {
    PopupViewController::Hide();
    ButtonClose();
}

// ---- the confirmation ----

void PartnerRoomPopupViewController::RegisterTemplate() {
    using engine::ButtonNode;
    using engine::TextNode;
    using engine::ViewNode;
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerRoomItem", [](engine::GameObject& root) {
            ViewNode("Popup_PartnerRoomItem")
                .Stretch()
                .Group()
                .Add<PartnerRoomPopupViewController>()
                .Children({
                    ViewNode("_itemImg").Add<AtlasImage>(),
                    engine::RawImageNode("_itemGradeImage"),
                    TextNode("_itemNameText"),
                    TextNode("_InfoText"),
                    ViewNode("_priceObj").Child(TextNode("_priceText")),
                    ButtonNode("_okBtn", "OK"),
                    ButtonNode("_cancelBtn", "Cancel"),
                    ButtonNode("_xBtn", "X"),
                })
                .BuildRoot(root);
        });
}

void PartnerRoomPopupViewController::Awake() {
    PopupViewController::Awake();
    engine::GameObject& go = gameObject();
    _itemNameText = engine::FindWidget<engine::Text>(go, "_itemNameText");
    _priceText = engine::FindWidget<engine::Text>(go, "_priceText");
    _InfoText = engine::FindWidget<engine::Text>(go, "_InfoText");
    _itemGradeImage = engine::FindWidget<engine::RawImage>(go, "_itemGradeImage");
    _itemImg = engine::FindWidget<AtlasImage>(go, "_itemImg");
    _priceObj = engine::FindChild(go, "_priceObj");
    _okBtn = engine::FindWidget<engine::Button>(go, "_okBtn");
    _cancelBtn = engine::FindWidget<engine::Button>(go, "_cancelBtn");
    _xBtn = engine::FindWidget<engine::Button>(go, "_xBtn");
    OnClick<PartnerRoomPopupViewController>(_okBtn.get(), this, &PartnerRoomPopupViewController::ButtonOk);
    OnClick<PartnerRoomPopupViewController>(_cancelBtn.get(), this, &PartnerRoomPopupViewController::ButtonCancel);
    // The X and Cancel buttons share one handler, so both drop the pending action.
    OnClick<PartnerRoomPopupViewController>(_xBtn.get(), this, &PartnerRoomPopupViewController::ButtonCancel);
}

void PartnerRoomPopupViewController::Open(const std::shared_ptr<PartnerItemSlotDesc>& itemInfo,
                                          PartnerRoomPopupType type, std::function<void(PartnerRoomPopupType)> callback) {
    _itemInfo = itemInfo;
    _type = type;
    _didOk = std::move(callback);
    Init();
}

void PartnerRoomPopupViewController::Init() {
    const auto& row = _itemInfo ? _itemInfo->Item : nullptr;
    if (!row) return;
    if (auto* t = _itemNameText.get()) t->text = TableExtension::GetName(*row);
    SetPartnerItemIcon(_itemImg, row->Index);
    if (auto* grade = _itemGradeImage.get())
        grade->texture = Skerry::QX_App::GetTextureIcon(QX_Enum::eIconType::ItemRarity_Grade, row->Rarity);
    const bool sell = _type == PartnerRoomPopupType::sell;
    // The price belongs to selling alone. Hiding the parent object hides the text with it, and the
    // text is emptied as well for the other types.
    SetShown(_priceObj, sell);
    if (auto* t = _priceText.get()) t->text = sell ? std::to_string(row->SalesCost) : std::string();
    if (auto* t = _InfoText.get()) {
        if (_type == PartnerRoomPopupType::use) t->text = Text("PartnerPopupMsg_Question_Use", Skerry::eTextCategory::Partner);
        if (sell) t->text = Text("Common_Question_Sell", Skerry::eTextCategory::Common);
        if (_type == PartnerRoomPopupType::gift) t->text = Text("PartnerPopupMsg_Question_Gift", Skerry::eTextCategory::Partner);
    }
}

void PartnerRoomPopupViewController::ButtonOk() {
    // A second click after the popup has left the screen is ignored, so one confirmation cannot
    // start two requests.
    if (!IsVisible) return;
    // The callback is moved to a local and the member set to null, since a moved-from
    // std::function is not guaranteed to be empty. It can run once at most, and stays alive while
    // it runs.
    auto didOk = std::move(_didOk);
    _didOk = nullptr;
    if (didOk) didOk(_type);
    FlowNavigationHelper::Pop(this);
}

void PartnerRoomPopupViewController::ButtonCancel() {
    if (!IsVisible) return;
    // Dropping the callback is what cancels the action: the cell's coroutine is never started and
    // no request is sent.
    _didOk = nullptr;
    GameMessenger::Instance().Send(InventoryUiMessages::SelectItemMessage{});
    FlowNavigationHelper::Pop(this);
}

// ---- the result ----

void PartnerResultPopupViewController::RegisterTemplate() {
    using engine::ButtonNode;
    using engine::TextNode;
    using engine::ViewNode;
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerResultView", [](engine::GameObject& root) {
            ViewNode("Popup_PartnerResultView")
                .Stretch()
                .Group()
                .Add<PartnerResultPopupViewController>()
                .Children({TextNode("_InfoText"), ButtonNode("_okBtn", "OK")})
                .BuildRoot(root);
        });
}

void PartnerResultPopupViewController::Awake() {
    PopupViewController::Awake();
    engine::GameObject& go = gameObject();
    _InfoText = engine::FindWidget<engine::Text>(go, "_InfoText");
    _okBtn = engine::FindWidget<engine::Button>(go, "_okBtn");
    OnClick<PartnerResultPopupViewController>(_okBtn.get(), this, &PartnerResultPopupViewController::ButtonOk);
}

// The callback may be null, as it is for sell and use; only the gift path passes one, to play the
// voice and check the level.
void PartnerResultPopupViewController::Open(const std::shared_ptr<PartnerItemSlotDesc>& itemInfo,
                                            PartnerRoomPopupType type, std::function<void()> callback) {
    _itemInfo = itemInfo;
    _type = type;
    _didOk = std::move(callback);
    Init();
}

void PartnerResultPopupViewController::Init() {
    const auto& row = _itemInfo ? _itemInfo->Item : nullptr;
    auto* text = _InfoText.get();
    if (!row || !text) return;
    std::string line;
    if (_type == PartnerRoomPopupType::sell) {
        line = Text("Common_Success_Sell", Skerry::eTextCategory::Common);
    } else if (_type == PartnerRoomPopupType::gift) {
        // The text receives the item name first and the experience second; a translation has to
        // place them by those positions.
        line = sys::Format(Text("PartnerPopupMsg_Gift", Skerry::eTextCategory::Partner), TableExtension::GetName(*row),
                           _itemInfo->Exp);
    } else {
        // The use text names the partner that the item's PartnerMatch points to. If the table has
        // no such row, the name is left empty and the message still appears.
        const auto partner = tb_Partner::Manager.GetItemByIndex(row->PartnerMatch);
        line = sys::Format(Text("PartnerPopupMsg_Use", Skerry::eTextCategory::Partner), TableExtension::GetName(*row),
                           partner ? TableExtension::GetName(*partner) : std::string());
    }
    // A text whose format does not fit keeps what it showed.
    if (line.rfind("[!format]", 0) == 0) {
        engine::Log::Error("the partner result text does not fit its values: " + line);
        return;
    }
    text->text = line;
}

void PartnerResultPopupViewController::ButtonOk() {
    if (!IsVisible) return;
    auto didOk = std::move(_didOk);
    _didOk = nullptr;
    // Runs before the pop, and for a gift it can open the level-up popup. The pop therefore names
    // this popup, which need not be the top one any more.
    if (didOk) didOk();
    FlowNavigationHelper::Pop(this);
}

} // namespace Rivercast
