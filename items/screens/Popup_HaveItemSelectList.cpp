/*
 * Lists the owned pieces of one item index, as item rows or partner rows, and hands the chosen one
 * back to whoever opened the list. Open stores the request and the callback, and SetData then
 * clones a row from one of two hidden templates for each piece found. A row keeps its piece and a
 * Ref to the popup; its select button calls ChoiceFromSlot, which runs the callback and pops the
 * popup. The callback receives an item or a partner pair, with null in the other place.
 */
#include "items/screens/Popup_HaveItemSelectList.h"

#include <string>

#include "common/ItemRarityPictures.h"
#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "data/TableExtension.h"
#include "data/tables/tb_PartnerItem.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "items/InventoryViewModel.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "partners/PartnerViewModel.h"
#include "partners/model/PartnerItemPair.h"

using Rivercast::FlowNavigationHelper;
using Skerry::SetShown;

namespace {

using engine::ButtonNode;
using engine::TextNode;
using engine::ViewNode;

// A name without a Text widget is passed over, so callers need not test for it.
void SetText(engine::GameObject& root, const char* name, const std::string& text) {
    if (auto* t = engine::FindWidget<engine::Text>(root, name)) t->text = text;
}

// The atlas and the sprite name must come from the same kind, so both follow the partner flag.
void SetIcon(engine::GameObject& root, bool partner, int index) {
    auto* icon = engine::FindWidget<AtlasImage>(root, "icon");
    if (!icon) return;
    icon->SetAtlas(AtlasManager::Instance()->GetAtlas(partner ? AtlasManager::AtlasType::PartnerItem
                                                              : AtlasManager::AtlasType::Item));
    icon->SetSpriteName(partner ? ResourceHelper::PartnerItemSpriteName(index) : ResourceHelper::ItemSpriteName(index));
}

// Lays out the popup with both row templates inactive inside content. The node names are the link
// to the code: Awake, SetData and the rows' Init find their widgets by these strings, so a name
// must be changed in both places. The item template has tier, durability, reinforce and equipped
// parts that the partner one lacks.
void BuildPopup(engine::GameObject& root) {
    ViewNode("Popup_HaveItemSelectList")
        .Stretch()
        .Group()
        .Add<Popup_HaveItemSelectList>()
        .Children({
            TextNode("Text_Title"),
            TextNode("Text_Guide"),
            TextNode("Text_NoListInfo").Inactive(),
            ViewNode("content").Children({
                ViewNode("itemTemplate").Inactive().Add<HaveItemSelectListUnit>().Children({
                    engine::RawImageNode("iconBg"),
                    engine::RawImageNode("iconFrame"),
                    engine::RawImageNode("iconGrade"),
                    ViewNode("icon").Add<AtlasImage>(),
                    engine::ImageNode("reinforceBg").Inactive(),
                    TextNode("textReinforceCount"),
                    TextNode("textDurability"),
                    TextNode("textTier"),
                    TextNode("textName"),
                    TextNode("textExplain"),
                    ButtonNode("btnSelect", "Choose"),
                    ButtonNode("btnDetail", "Detail"),
                    engine::ImageNode("equippedObj", "equipped").Inactive(),
                }),
                ViewNode("partnerTemplate").Inactive().Add<HavePartnerItemSelectListUnit>().Children({
                    engine::RawImageNode("iconBg"),
                    engine::RawImageNode("iconFrame"),
                    engine::RawImageNode("iconGrade"),
                    ViewNode("icon").Add<AtlasImage>(),
                    TextNode("textName"),
                    TextNode("textExplain"),
                    ButtonNode("btnSelect", "Choose"),
                    ButtonNode("btnDetail", "Detail"),
                }),
            }),
            ButtonNode("Button_SelectClose", "Close"),
        })
        .BuildRoot(root);
}

// Serves both row types; a Unit only has to offer OnBtnChoice and OnBtnDetailInfo.
template <class Unit>
void WireRow(engine::GameObject& row, Unit* unit) {
    Skerry::OnClick(engine::FindWidget<engine::Button>(row, "btnSelect"), unit, &Unit::OnBtnChoice);
    Skerry::OnClick(engine::FindWidget<engine::Button>(row, "btnDetail"), unit, &Unit::OnBtnDetailInfo);
}

} // namespace

// The template is registered under the popup folder plus the popup's name, so the two must stay
// together if either changes.
void Popup_HaveItemSelectList::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_HaveItemSelectList",
                                        &BuildPopup);
}

void Popup_HaveItemSelectList::Awake() {
    PopupViewController::Awake();
    // Open calls Awake again, and the guard keeps the close button from being wired a second time.
    if (_wired) return;
    _wired = true;
    for (const char* name : {"itemTemplate", "partnerTemplate"}) SetShown(engine::FindChild(gameObject(), name), false);
    Skerry::OnClick(engine::FindWidget<engine::Button>(gameObject(), "Button_SelectClose"), this,
                    &Popup_HaveItemSelectList::OnBtnClose);
}

// Each opening replaces the whole request: type, index, excluded item and callback. The fields
// must be set before SetData, which reads the index, the partner flag and the reinforce item to
// decide what to list.
void Popup_HaveItemSelectList::Open(PopupHaveItemSelectListUiType uiType, int type, int index,
                                    std::shared_ptr<ItemInfo> reinforceItem, DidOk done) {
    Awake();
    itemType = type;
    itemIndex = index;
    reinforceItemInfo = std::move(reinforceItem);
    didOk = std::move(done);
    isPartnerItem = IsPartnerItem(type);
    SetData();
    auto& texts = Skerry::QX_Localization::Instance();
    // Only the title and guide texts depend on uiType; anything other than itemReinforce gets the
    // trade texts. Which pieces are listed depends on type, index and reinforceItem.
    const bool reinforce = uiType == PopupHaveItemSelectListUiType::itemReinforce;
    SetText(gameObject(), "Text_Title",
            reinforce ? texts.GetText("Reinforce_Title", Skerry::eTextCategory::Reinforce)
                      : texts.GetText("Itemtrade_TargetItem", Skerry::eTextCategory::Itemtrade));
    SetText(gameObject(), "Text_Guide",
            reinforce ? texts.GetText("Reinforce_Guide", Skerry::eTextCategory::Reinforce)
                      : texts.GetText("Itemtrade_Guide", Skerry::eTextCategory::Itemtrade));
}

void Popup_HaveItemSelectList::SetData() {
    engine::GameObject& go = gameObject();
    auto* content = engine::FindChild(go, "content");
    if (!content) return;
    // Scrolls back to the start, so a reopened list does not begin at the place where the last one
    // was left.
    if (auto* rect = content->GetComponent<engine::RectTransform>()) rect->anchoredPosition = engine::Vector2(0, 0);
    auto* itemTemplate = engine::FindChild(*content, "itemTemplate");
    auto* partnerTemplate = engine::FindChild(*content, "partnerTemplate");
    engine::Transform& t = content->transform();
    // Runs from the last child to the first because detaching a child moves the later ones down.
    // With five children, removing number 3 leaves 0 to 2 in place; counting upwards would skip
    // the one that moved into the gap.
    for (int i = t.childCount() - 1; i >= 0; --i) {
        engine::GameObject& child = t.GetChild(i).gameObject();
        // The templates live among the rows and must survive, as the new rows are cloned from
        // them.
        if (&child == itemTemplate || &child == partnerTemplate) continue;
        // The old row is hidden and detached before it is destroyed, so it is out of content at
        // once, whenever the destruction itself takes effect.
        child.SetActive(false);
        child.transform().SetParent(nullptr, false);
        engine::Destroy(&child);
    }
    itemInfoList.clear();
    partnerItemInfoList.clear();
    std::size_t rows = 0;
    if (isPartnerItem) {
        // Without a partner view model the list stays empty and the popup shows its no-list text.
        if (const auto partners = Rivercast::GameIoc::PartnerViewModel())
            for (const auto& pair : partners->GetPartnerItems(itemIndex)) partnerItemInfoList.push_back(pair);
        for (std::size_t i = 0; i < partnerItemInfoList.size() && partnerTemplate; ++i) {
            auto* row = Skerry::IBaseUi::CreateChild(content, *partnerTemplate);
            if (!row) continue;
            row->SetActive(true);
            row->SetName("partnerItemList_" + std::to_string(i));
            if (auto* unit = row->GetComponent<HavePartnerItemSelectListUnit>())
                unit->Init(*this, partnerItemInfoList[i], static_cast<int>(i));
        }
        // Counts the pieces found, not the rows built, so a row that could not be created does not
        // bring up the no-list text.
        rows = partnerItemInfoList.size();
    } else {
        // A missing view model or a null list both leave itemInfoList empty, as it was cleared
        // above.
        if (const auto inventory = Rivercast::GameIoc::InventoryViewModel())
            if (auto list = inventory->GetHaveItemList(itemIndex)) itemInfoList = std::move(*list);
        // The piece being reinforced must not be offered as its own material, so it is taken out
        // by uid; other copies with the same index stay. This comes before the rows are built, so
        // their positions run without a gap: of uids 7, 8 and 9 with 8 excluded, 7 and 9 get
        // positions 0 and 1.
        if (reinforceItemInfo)
            std::erase_if(itemInfoList, [uid = reinforceItemInfo->itemUId](const auto& item) { return item->itemUId == uid; });
        for (std::size_t i = 0; i < itemInfoList.size() && itemTemplate; ++i) {
            auto* row = Skerry::IBaseUi::CreateChild(content, *itemTemplate);
            if (!row) continue;
            row->SetActive(true);
            row->SetName("itemList_" + std::to_string(i));
            if (auto* unit = row->GetComponent<HaveItemSelectListUnit>()) unit->Init(*this, itemInfoList[i], static_cast<int>(i));
        }
        rows = itemInfoList.size();
    }
    // Set on each fill, both ways, so the text also goes away when a later opening finds pieces.
    // It appears too when the only owned piece is the one being reinforced.
    SetShown(engine::FindChild(go, "Text_NoListInfo"), rows == 0);
}

void Popup_HaveItemSelectList::ChoiceFromSlot(std::shared_ptr<ItemInfo> item, std::shared_ptr<PartnerItemPair> pair) {
    // A local copy is called, so the function stays alive even if the callback leads to another
    // Open that replaces didOk. The popup is popped only after the callback returns, which means
    // the list is still open while the caller handles the choice.
    auto done = didOk;
    if (done) done(std::move(item), std::move(pair));
    FlowNavigationHelper::Pop(this);
}

// Closing does not run the callback, so the caller keeps the choice it had.
void Popup_HaveItemSelectList::OnBtnClose() { FlowNavigationHelper::Pop(this); }

// ---------------------------------------------------------------- rows

void HaveItemSelectListUnit::Init(Popup_HaveItemSelectList& owner, std::shared_ptr<ItemInfo> item, int position) {
    engine::GameObject& go = gameObject();
    // Wired without a guard, because SetData makes a fresh clone for each row and calls Init on it
    // once.
    WireRow(go, this);
    list = engine::Ref<Popup_HaveItemSelectList>(&owner);
    itemInfo = std::move(item);
    count = position;
    if (!itemInfo) return;
    const auto row = TableData::Instance().GetItem(itemInfo->itemIndex);
    // The table's rarity comes first; the value carried by the item serves only when its index has
    // no row.
    Rivercast::ItemRarityPictures::Fill(go, row ? row->Rarity : itemInfo->itemRarity, "iconBg", "iconFrame", "iconGrade");
    SetShown(engine::FindChild(go, "reinforceBg"), itemInfo->reinforceCount > 0);
    SetText(go, "textReinforceCount", itemInfo->reinforceCount > 0 ? sys::Format("+{0}", itemInfo->reinforceCount) : "");
    // Three cases: a repairable item shows what is left of its maximum, such as "40/100"; another
    // item with both values above zero shows the durability as a number, such as "x40"; the rest
    // show nothing.
    std::string durability;
    if (ItemData::IsRepairableItem(itemInfo->itemType, itemInfo->itemIndex))
        durability = sys::Format("{0}/{1}", itemInfo->durability, itemInfo->maxDurability);
    else if (itemInfo->maxDurability > 0 && itemInfo->durability > 0)
        durability = sys::Format("x{0}", itemInfo->durability);
    SetText(go, "textDurability", durability);
    SetIcon(go, false, itemInfo->itemIndex);
    SetText(go, "textTier", sys::Format("T{0}", row ? row->TierMatch : 0));
    SetText(go, "textName", row ? TableExtension::GetName(*row) : "");
    SetText(go, "textExplain", row ? TableExtension::GetExplain(*row) : "");
    // An equipped piece stays in the list but cannot be picked: the select button and the equipped
    // mark are shown in turn, never together.
    SetShown(engine::FindChild(go, "btnSelect"), !itemInfo->isEquipment);
    SetShown(engine::FindChild(go, "equippedObj"), itemInfo->isEquipment);
}

void HaveItemSelectListUnit::OnBtnChoice() {
    // The null in the partner place tells the callback that an item was chosen.
    if (auto* owner = list.get()) owner->ChoiceFromSlot(itemInfo, nullptr);
}

void HaveItemSelectListUnit::OnBtnDetailInfo() {
    auto* owner = list.get();
    if (!owner || !itemInfo) return;
    auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(Rivercast::ePopupUi::Popup_CommonItemInfo);
    if (!popup) return;
    // An equipped piece opens its details with this popup passed as the IHaveItemSelectList and
    // with its own button type; the cast picks the Open overload that takes the interface.
    if (itemInfo->isEquipment)
        popup->Open(static_cast<IHaveItemSelectList*>(owner), itemInfo, Popup_CommonItemInfo::eButtonType::ItemTradeEquippedItem,
                    nullptr);
    else popup->Open(itemInfo, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}

void HavePartnerItemSelectListUnit::Init(Popup_HaveItemSelectList& owner, std::shared_ptr<PartnerItemPair> pair, int position) {
    engine::GameObject& go = gameObject();
    WireRow(go, this);
    list = engine::Ref<Popup_HaveItemSelectList>(&owner);
    itemInfo = std::move(pair);
    count = position;
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function. Without a record the row keeps its pair and its buttons but gets no
    // picture or text.
    const auto& row = itemInfo ? itemInfo->Record : nullptr;
    if (!row) return;
    Rivercast::ItemRarityPictures::Fill(go, row->Rarity, "iconBg", "iconFrame", "iconGrade");
    SetIcon(go, true, row->Index);
    SetText(go, "textName", TableExtension::GetName(*row));
    SetText(go, "textExplain", TableExtension::GetDesc(*row));
}

void HavePartnerItemSelectListUnit::OnBtnChoice() {
    // The mirror of the item row: the pair goes in the second place and the item is null.
    if (auto* owner = list.get()) owner->ChoiceFromSlot(nullptr, itemInfo);
}

void HavePartnerItemSelectListUnit::OnBtnDetailInfo() {
    // The details are opened by the record's index, so a pair without a record has nothing to
    // show.
    if (!itemInfo || !itemInfo->Record) return;
    if (auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(Rivercast::ePopupUi::Popup_CommonItemInfo))
        popup->Open(itemInfo->Record->Index, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}
