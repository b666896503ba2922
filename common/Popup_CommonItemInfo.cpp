/*
 * Shows the details of one item or partner item in a popup, together with the buttons that fit the
 * place it was opened from. Each Open variant calls Begin to clear the previous sources, stores
 * its own and ends in OpenCommon, apart from an index without a row, which closes the popup.
 * OpenCommon hides the detail panels, opens those the item's type calls for and then picks a
 * button set by buttonType. Panels and buttons receive the same OK callback, which leads back to
 * OnBtnOk, where the caller's action runs and the popup closes. The panels read table rows, the
 * owned item if there is one, and the view models for what the player holds or wears.
 */
#include "common/Popup_CommonItemInfo.h"

#include <string>

#include "common/ItemRarityPictures.h"
#include "common/ShopProductPrice.h"
#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "data/TableExtension.h"
#include "data/tables/tb_ItemSetOption.h"
#include "data/tables/tb_PartnerItem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_DataManager.h"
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
#include "player/PlayerViewModel.h"

using Skerry::SetShown;

namespace {

using engine::ButtonNode;
using engine::ImageNode;
using engine::TextNode;
using engine::ViewNode;

std::string Text(const std::string& key, Skerry::eTextCategory category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}

engine::Text* TextOf(engine::GameObject& root, const char* name) { return engine::FindWidget<engine::Text>(root, name); }
void SetText(engine::GameObject& root, const char* name, const std::string& text) {
    if (auto* t = TextOf(root, name)) t->text = text;
}
void Show(engine::GameObject& root, const char* name, bool shown) { SetShown(engine::FindChild(root, name), shown); }

// The flag picks the atlas and the sprite name together, because items and partner items have
// separate atlases and naming; mixing the two would look a name up in the wrong atlas.
void SetItemIcon(AtlasImage* icon, bool partner, int index) {
    if (!icon) return;
    icon->SetAtlas(AtlasManager::Instance()->GetAtlas(partner ? AtlasManager::AtlasType::PartnerItem
                                                              : AtlasManager::AtlasType::Item));
    icon->SetSpriteName(partner ? ResourceHelper::PartnerItemSpriteName(index) : ResourceHelper::ItemSpriteName(index));
}

// The result can be null, and the panels test it before use, treating missing rules as no set
// equipped.
std::shared_ptr<ItemData> Rules() { return Skerry::QX_DataManager::Instance().itemData; }

// A list's rows: every child of `content` but the template goes.
engine::GameObject* Rows(engine::GameObject& panel, const char* contentName, const char* templateName,
                         engine::GameObject** rowTemplate) {
    // Two results come back: the container as return value and the row template through
    // rowTemplate. Either can be null when the layout lacks it, so callers check both before
    // adding rows.
    auto* content = engine::FindChild(panel, contentName);
    *rowTemplate = content ? engine::FindChild(*content, templateName) : nullptr;
    if (!content) return nullptr;
    SetShown(*rowTemplate, false);
    // Clearing the old rows makes a refresh rebuild the list instead of appending to it. The
    // template is spared because the next rows are copied from it.
    Skerry::ClearChildren(*content, *rowTemplate);
    return content;
}

// Rows hides the template, and a copy may carry that hidden state, so the new row is activated
// explicitly. Null means the copy could not be made, and callers skip that row.
engine::GameObject* NewRow(engine::GameObject& content, const engine::GameObject& rowTemplate, const std::string& name) {
    auto* row = Skerry::IBaseUi::CreateChild(&content, rowTemplate);
    if (!row) return nullptr;
    row->SetActive(true);
    row->SetName(name);
    return row;
}

// Shared by the item and the partner ability lists. Both arrows start hidden: the item list
// switches them by comparison, while the partner list compares nothing and leaves them hidden.
ViewNode AbilityRowNode() {
    return ViewNode("row").Inactive().Children({
        TextNode("textAbilityName"),
        TextNode("textAbility"),
        ImageNode("iconAbilityArrow_0", "arrow_down").Inactive(),
        ImageNode("iconAbilityArrow_1", "arrow_up").Inactive(),
    });
}

// The node names are the contract with the lookups below, so a rename has to be made in both
// places. Names such as "IconBg", "content" and "row" occur in several panels, which works because
// each panel searches from its own object. The two close buttons are looked up from the popup's
// root instead, and therefore have different names.
void BuildPopup(engine::GameObject& root) {
    ViewNode("Popup_CommonItemInfo")
        .Stretch()
        .Group()
        .Add<Popup_CommonItemInfo>()
        .Children({
            ViewNode("commonItemInfo_Info").Add<CommonItemInfo_Info>().Children({
                engine::RawImageNode("IconBg"),
                engine::RawImageNode("IconFrame"),
                engine::RawImageNode("Item_Grade"),
                ViewNode("iconItem").Add<AtlasImage>(),
                TextNode("Text_ItemName"),
                TextNode("Text_Tier").Inactive(),
                ImageNode("Image_Set", "set_mark").Inactive(),
                TextNode("Text_Tier2", "Tier").Inactive(),
                TextNode("Text_tierValue").Inactive(),
                ImageNode("Reinforce_bg", "reinforce_bg").Inactive(),
                TextNode("Text_ItemReinforce").Inactive(),
                TextNode("Text_Explain"),
                ViewNode("durObj").Children({TextNode("Text_Dur", "Durability").Inactive(), TextNode("Text_ItemDur").Inactive()}),
                ViewNode("countObj").Children({TextNode("Text_Have"), TextNode("Text_ItemCount")}),
                ButtonNode("Button_Close", "Close"),
            }),
            ViewNode("commonItemInfo_Ability").Add<CommonItemInfo_Ability>().Children({
                ViewNode("content").Children({AbilityRowNode()}),
            }),
            ViewNode("commonItemInfo_Set").Add<CommonItemInfo_Set>().Children({
                ImageNode("set_off_bg_1").Inactive(), ImageNode("set_off_icon_1").Inactive(),
                ImageNode("set_on_bg_1").Inactive(), ImageNode("set_on_icon_1").Inactive(),
                ImageNode("set_off_bg_2").Inactive(), ImageNode("set_off_icon_2").Inactive(),
                ImageNode("set_on_bg_2").Inactive(), ImageNode("set_on_icon_2").Inactive(),
                ImageNode("set_off_bg_3").Inactive(), ImageNode("set_off_icon_3").Inactive(),
                ImageNode("set_on_bg_3").Inactive(), ImageNode("set_on_icon_3").Inactive(),
                ImageNode("set_off_bg_4").Inactive(), ImageNode("set_off_icon_4").Inactive(),
                ImageNode("set_on_bg_4").Inactive(), ImageNode("set_on_icon_4").Inactive(),
                ViewNode("contentItemSet").Children({ViewNode("row").Inactive().Children({
                    ViewNode("setInfo").Children({TextNode("textSet")}),
                    ViewNode("abilityInfo").Children({TextNode("textAbilityName"), TextNode("textAbility")}),
                })}),
            }),
            ViewNode("commonItemInfo_PartnerItemInfo").Add<CommonItemInfo_PartnerItemInfo>().Inactive().Children({
                engine::RawImageNode("IconBg"),
                engine::RawImageNode("IconFrame"),
                engine::RawImageNode("Item_Grade"),
                ViewNode("iconItem").Add<AtlasImage>(),
                TextNode("Text_ItemName"),
                TextNode("Text_Explain"),
                TextNode("Text_EffectExplain"),
                ViewNode("ExpObj").Children({TextNode("Text_ExpCount")}),
                ViewNode("UnlockedObj").Children({TextNode("Text_UnlockedWhether")}),
                ButtonNode("Button_PartnerClose", "Close"),
            }),
            ViewNode("commonItemInfo_PartnerItemAbility").Add<CommonItemInfo_PartnerItemAbility>().Inactive().Children({
                ViewNode("content").Children({AbilityRowNode()}),
            }),
            ViewNode("commonItemInfo_Buttons").Add<CommonItemInfo_Buttons>().Children({
                ViewNode("Buttons_Normal").Add<CommonItemInfo_Buttons_Normal>().Inactive().Children({
                    ButtonNode("btnNormalShortCut", "Shortcut"),
                    ButtonNode("btnNormalOk", "OK"),
                }),
                ViewNode("Buttons_Shop").Add<CommonItemInfo_Buttons_Shop>().Inactive().Children({
                    ShopProductPrice::Node("_productPrice"),
                    ButtonNode("Button_Buy", "Buy"),
                    ButtonNode("Button_Cancel", "Cancel"),
                }),
                ViewNode("Buttons_Inventory").Add<CommonItemInfo_Buttons_Inventory>().Inactive().Children({
                    ButtonNode("btnReinforce", "Reinforce"),
                    ButtonNode("btnRepair", "Repair"),
                    ButtonNode("btnSell", "Sell"),
                    ButtonNode("btnEquip", "Equip"),
                    ButtonNode("btnUnEquip", "Unequip"),
                    ButtonNode("btnShortCut", "Shortcut"),
                    ButtonNode("btnOk", "OK"),
                }),
                ViewNode("Buttons_InGame").Add<CommonItemInfo_Buttons_InGame>().Inactive().Children({
                    ButtonNode("btnInGameRepair", "Repair"),
                    ButtonNode("btnInGameUnEquip", "Unequip"),
                    ButtonNode("btnChange", "Change"),
                }),
                ViewNode("Buttons_Unused").Add<CommonItemInfo_Buttons_Base>().Inactive(),
                ViewNode("Buttons_TradeEquipped").Add<CommonItemInfo_Buttons_TradeEquipped>().Inactive().Children({
                    ButtonNode("btnTradeUnEquip", "Unequip"),
                    ButtonNode("btnTradeOk", "OK"),
                }),
            }),
        })
        .BuildRoot(root);
}

} // namespace

// Ties the builder to the popup's resource path, so this has to run before the popup is first
// requested by that path.
void Popup_CommonItemInfo::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_CommonItemInfo",
                                        &BuildPopup);
}

// ---------------------------------------------------------------- info panel

void CommonItemInfo_Info::SetActive(bool active) { gameObject().SetActive(active); }

// A null owned item is valid and means the panel describes the table row alone. A gained count of
// 0 or less makes the panel show what the player holds instead.
void CommonItemInfo_Info::Open(std::shared_ptr<tb_ItemEx> row, ItemInfoRef owned, int gained, std::function<void()> didOk) {
    SetActive(true);
    tbItem = std::move(row);
    itemInfo = std::move(owned);
    gainItemCount = gained;
    m_didOk = std::move(didOk);
    RefreshData();
}

// The callback is copied before the call because it closes the popup, and the panel's own member
// could be replaced or destroyed while it is still running.
void CommonItemInfo_Info::OnBtnClose() {
    auto action = m_didOk;
    if (action) action();
}

void CommonItemInfo_Info::RefreshData() {
    if (!tbItem) return;
    engine::GameObject& go = gameObject();
    const tb_ItemEx& row = *tbItem;
    // Without an owned item the panel shows an unreinforced one at the full durability of its row.
    reinforce = itemInfo ? itemInfo->reinforceCount : 0;
    durability = itemInfo ? itemInfo->durability : row.Durability;
    Rivercast::ItemRarityPictures::Fill(go, row.Rarity, "IconBg", "IconFrame", "Item_Grade");
    SetItemIcon(engine::FindWidget<AtlasImage>(go, "iconItem"), false, row.Index);
    // A TierMatch of 0 hides the three tier texts. They are still written below, which does no
    // harm while they are hidden.
    Show(go, "Text_Tier", row.TierMatch > 0);
    SetText(go, "Text_Tier", sys::Format("T{0}", row.TierMatch));
    SetText(go, "Text_ItemName", TableExtension::GetName(row));
    SetText(go, "Text_Explain", TableExtension::GetExplain(row));
    const auto rules = Rules();
    // The set mark needs an owned piece of equipment, so an item opened from its table row alone
    // does not show it, even if its row names a set.
    Show(go, "Image_Set", itemInfo && itemInfo->isEquipment && rules && rules->CheckItemSet(row.ItemSetType));
    Show(go, "Text_Tier2", row.TierMatch > 0);
    Show(go, "Text_tierValue", row.TierMatch > 0);
    SetText(go, "Text_tierValue", sys::Format("<color=#7FBEF4>{0}</color>", row.TierMatch));
    Show(go, "Reinforce_bg", reinforce > 0);
    Show(go, "Text_ItemReinforce", reinforce > 0);
    SetText(go, "Text_ItemReinforce", sys::Format("+{0}", reinforce));
    // The durability line.
    const bool hasDurability = row.Durability > 0;
    Show(go, "Text_Dur", hasDurability);
    Show(go, "Text_ItemDur", hasDurability);
    // A repairable item shows current and maximum, such as 40/100; another shows the current value
    // alone, such as 40.
    SetText(go, "Text_ItemDur", ItemData::IsRepairableItem(row.ItemType, row.Index)
                                    ? sys::Format("{0}/{1}", durability, row.Durability)
                                    : sys::Format("{0}", durability));
    // Types 1 to 8 show the durability block and the rest show the count block. The two exclude
    // each other, so equipment returns before any count is worked out.
    const bool equipment = row.ItemType >= 1 && row.ItemType <= 8;
    Show(go, "durObj", equipment);
    Show(go, "countObj", !equipment);
    if (equipment) return;
    // The label follows the same test as the number below: one text for an amount being gained or
    // sold, another for the quantity already held.
    SetText(go, "Text_Have",
            Text(gainItemCount > 0 ? "Popup_CommonItemInfo_Number" : "Popup_CommonItemInfo_Quantity",
                 Skerry::eTextCategory::Popup));
    // A positive gained count wins over the stock: a product of 5 shows 5 whatever the player has.
    // Otherwise type 0 is counted through the player's view model and other types as stacks in the
    // inventory, and a missing view model counts as 0.
    int count = gainItemCount;
    if (count <= 0) {
        if (row.ItemType == 0) {
            const auto player = Rivercast::GameIoc::PlayerViewModel();
            count = player ? player->GetConsumeItemCount(row.Index) : 0;
        } else {
            const auto inventory = Rivercast::GameIoc::InventoryViewModel();
            count = inventory ? inventory->GetStackItemCount(row.Index) : 0;
        }
    }
    SetText(go, "Text_ItemCount", sys::Format("{0}", count));
}

// ---------------------------------------------------------------- ability panel

void CommonItemInfo_Ability::SetActive(bool active) { gameObject().SetActive(active); }

// The row and the owned item are stored before RefreshData, which reads them from the members and
// can therefore be called again later without arguments.
void CommonItemInfo_Ability::Open(std::shared_ptr<tb_ItemEx> row, ItemInfoRef owned) {
    SetActive(true);
    tbItem = std::move(row);
    itemInfo = std::move(owned);
    RefreshData();
}

// Puts the abilities that define the item type first and the remaining kinds from 1 to 32 after
// them in ascending order. With main 3 and sub 7, types 1 to 4 give 3, 7, 1, 2, 4, 5, 6, 8 and so
// on. Capsules have no sub ability here, and their main one leads only if it is above 0. Other
// types give an empty list, hence no rows.
std::vector<int> CommonItemInfo_Ability::AbilityOrder(int itemType) {
    using MS = Skerry::QX_Enum::eItemAbilityMainSubType;
    std::vector<int> order;
    const int main = static_cast<int>(ItemData::GetItemAbilityType(MS::Main, itemType));
    if (itemType >= 1 && itemType <= 4) {
        const int sub = static_cast<int>(ItemData::GetItemAbilityType(MS::Sub, itemType));
        order = {main, sub};
        for (int kind = 1; kind <= 32; ++kind)
            if (kind != main && kind != sub) order.push_back(kind);
    } else if (ItemData::IsCapsuleItem(itemType)) {
        if (main > 0) order.push_back(main);
        for (int kind = 1; kind <= 32; ++kind)
            if (kind != main) order.push_back(kind);
    }
    return order;
}

// The list is cleared before the checks, so an early return leaves it empty rather than holding
// the kinds of the previous item.
void CommonItemInfo_Ability::RefreshData() {
    listAbilityType.clear();
    engine::GameObject* rowTemplate = nullptr;
    auto* content = Rows(gameObject(), "content", "row", &rowTemplate);
    if (!content || !rowTemplate || !tbItem) return;
    const auto inventory = Rivercast::GameIoc::InventoryViewModel();
    listAbilityType = AbilityOrder(tbItem->ItemType);
    for (std::size_t i = 0; i < listAbilityType.size(); ++i) {
        const int kind = listAbilityType[i];
        const auto ability = static_cast<Skerry::QX_Enum::eAbilityType>(kind);
        // An owned item's value comes from the inventory's own calculation; without an owned item
        // or an inventory the table row's base value is used. The range check keeps the index
        // within 0 to 32.
        const float value = itemInfo && inventory ? inventory->GetHaveItemAbility(*itemInfo, ability, 0)
                                                  : (kind >= 0 && kind < 33 ? tbItem->Ability[static_cast<std::size_t>(kind)] : 0.0f);
        // The comparison is with what is equipped for the same item type; without an inventory it
        // is 0, so any positive ability counts as a gain.
        const float compared = inventory ? inventory->GetEquipItemAbility(tbItem->ItemType, ability) : 0.0f;
        // An ability the item and the equipped one both lack is left out.
        if (value == compared && value == 0.0f) continue;
        // The number is the position in the order, skipped kinds included, so the names can have
        // gaps: slot0 may be followed by slot3.
        auto* row = NewRow(*content, *rowTemplate, "slot" + std::to_string(i));
        if (!row) continue;
        SetText(*row, "textAbilityName", ItemData::GetAbilityTypeName(kind));
        SetText(*row, "textAbility", InventoryViewModel::GetEquipItemAbilityCompareString(ability, value, compared));
        // Arrow 0 marks a loss against the equipped item and arrow 1 a gain; equal values show
        // neither.
        Show(*row, "iconAbilityArrow_0", value < compared);
        Show(*row, "iconAbilityArrow_1", value > compared);
    }
}

// ---------------------------------------------------------------- set panel

void CommonItemInfo_Set::SetActive(bool active) { gameObject().SetActive(active); }

// Activation has to come first, because RefreshData returns at once while the panel is inactive.
void CommonItemInfo_Set::Open(std::shared_ptr<tb_ItemEx> row, ItemInfoRef owned) {
    SetActive(true);
    tbItem = std::move(row);
    itemInfo = std::move(owned);
    RefreshData();
}

// Draws two things: the four set positions, lit by what is equipped now, and the list of the set's
// bonuses, coloured by whether they are in force.
void CommonItemInfo_Set::RefreshData() {
    if (!tbItem || !gameObject().activeSelf()) return;
    engine::GameObject& go = gameObject();
    const int setType = tbItem->ItemSetType;
    const auto options = TableData::Instance().GetTbItemSetOptionList(setType);
    const auto rules = Rules();
    for (int n = 1; n <= 4; ++n) {
        const std::string k = std::to_string(n);
        // Position n lights up when the piece equipped there belongs to this item's set. The test
        // for a set type above 0 comes first, since an item outside any set could otherwise match
        // a position that reports 0.
        const bool on = setType > 0 && rules && rules->GetEquipItemSetTypeCount(setType) > 0 &&
                        rules->GetEquipItemSetType(n) == setType;
        // The off pictures stay visible in both cases; a lit position shows its on pictures in
        // addition.
        SetShown(engine::FindChild(go, "set_off_bg_" + k), true);
        SetShown(engine::FindChild(go, "set_off_icon_" + k), true);
        SetShown(engine::FindChild(go, "set_on_bg_" + k), on);
        SetShown(engine::FindChild(go, "set_on_icon_" + k), on);
    }
    engine::GameObject* rowTemplate = nullptr;
    auto* content = Rows(go, "contentItemSet", "row", &rowTemplate);
    if (!content || !rowTemplate) return;
    // A table row shows every bonus in force; an owned item those its
    // equipped pieces reach.
    const int inForce = itemInfo ? (rules ? rules->GetEquipItemSetTypeCount(itemInfo->itemSetType) : 0)
                                 : static_cast<int>(options.size());
    static const engine::Color kOff(0.5f, 0.5f, 0.5f, 1);
    for (std::size_t i = 0; i < options.size(); ++i) {
        const auto& option = *options[i];
        // Bonuses for fewer than two pieces get no row, but they still use up an index, which
        // matters for the comparison on the next line.
        if (option.SetCount < 2) continue;
        // The position in the list decides here, not SetCount, so the options have to be ordered
        // by piece count. With rows for 1, 2, 3 and 4 pieces and three equipped, indices 0 to 2
        // are in force: the bonuses for 2 and 3 pieces are lit and the one for 4 is grey.
        const bool isSet = static_cast<int>(i) < inForce;
        // A bonus can hold several abilities and gets one row for each; the header with the piece
        // count is shown on the first of them alone.
        for (int j = 0; j < option.OptionAbilityCount; ++j) {
            // The set count and the ability's position make the name distinct within a set: the
            // second ability of the two-piece bonus becomes slot_2_21.
            auto* row = NewRow(*content, *rowTemplate, sys::Format("slot_{0}_{1}{2}", option.SetCount, option.SetCount, j));
            if (!row) continue;
            Show(*row, "setInfo", j == 0);
            if (auto* header = TextOf(*row, "textSet")) {
                header->text = sys::Format(Text("Popup_CommonItemInfo_Set", Skerry::eTextCategory::Popup), option.SetCount);
                header->color = isSet ? engine::Color::white() : kOff;
            }
            const auto at = static_cast<std::size_t>(j);
            // OptionAbilityCount can exceed the length of either array, so a missing entry falls
            // back to kind 0 or value 0 instead of reading past the end.
            const int kind = at < option.OptionAbilityType_Normalized.size() ? option.OptionAbilityType_Normalized[at] : 0;
            float value = at < option.OptionAbilityValue_Normalized.size() ? option.OptionAbilityValue_Normalized[at] : 0.0f;
            const bool percent = ItemData::CheckPercentAbilityType(kind);
            // Percent abilities are stored as fractions: 0.125 becomes 12.5 and is shown as
            // "12.5%". The format keeps at most one decimal and drops a trailing zero.
            if (percent) value *= 100.0f;
            SetText(*row, "textAbilityName", ItemData::GetAbilityTypeName(kind));
            SetText(*row, "textAbility", sys::Format("{0:0.#}", value) + (percent ? "%" : ""));
            const engine::Color colour = isSet ? engine::Color(0.31f, 0.86f, 0.47f, 1) : kOff;
            for (const char* name : {"textAbilityName", "textAbility"})
                if (auto* t = TextOf(*row, name)) t->color = colour;
        }
    }
}

// ---------------------------------------------------------------- partner panels

void CommonItemInfo_PartnerItemInfo::SetActive(bool active) { gameObject().SetActive(active); }

// There is no owned counterpart for a partner item here, so the row is all the panel needs;
// whether it is unlocked is asked of the partner view model during the refresh.
void CommonItemInfo_PartnerItemInfo::Open(std::shared_ptr<tb_PartnerItemEx> row, std::function<void()> didOk) {
    SetActive(true);
    tbItem = std::move(row);
    m_didOk = std::move(didOk);
    RefreshData();
}

namespace {
// Shared by the info panel and OpenCommon, so the experience and unlock lines appear for exactly
// those types that also get the ability panel. A new type with abilities has to be added here.
bool HasPartnerAbilities(int partnerItemType) {
    return (partnerItemType >= 31 && partnerItemType <= 35) || partnerItemType == 41;
}
} // namespace

void CommonItemInfo_PartnerItemInfo::RefreshData() {
    if (!tbItem) return;
    engine::GameObject& go = gameObject();
    const auto& row = *tbItem;
    // The effect text has no column of its own in this code; its key is built from the row's
    // index, so index 12 reads "tb_PartnerItem_effect_12".
    SetText(go, "Text_EffectExplain",
            Text(sys::Format("tb_PartnerItem_effect_{0}", row.Index), Skerry::eTextCategory::tb_PartnerItem));
    Rivercast::ItemRarityPictures::Fill(go, row.Rarity, "IconBg", "IconFrame", "Item_Grade");
    SetItemIcon(engine::FindWidget<AtlasImage>(go, "iconItem"), true, row.Index);
    SetText(go, "Text_ItemName", TableExtension::GetName(row));
    SetText(go, "Text_Explain", TableExtension::GetDesc(row));
    const bool withAbilities = HasPartnerAbilities(static_cast<int>(row.ItemType));
    Show(go, "ExpObj", withAbilities);
    Show(go, "UnlockedObj", withAbilities);
    // The two blocks are hidden for these types, so their texts are left as they were.
    if (!withAbilities) return;
    SetText(go, "Text_ExpCount", std::to_string(row.GetExp));
    const auto partners = Rivercast::GameIoc::PartnerViewModel();
    // A missing partner view model reads as locked.
    SetText(go, "Text_UnlockedWhether",
            Text(partners && partners->IsUnlockedPartnerItem(row.Index) ? "PartnerSkill_Unlock" : "PartnerSkill_Lock",
                 Skerry::eTextCategory::Partner));
}

void CommonItemInfo_PartnerItemAbility::SetActive(bool active) { gameObject().SetActive(active); }

// Lists the row's own values without comparing them to anything equipped. Unlike the item panel it
// fills the list right here, so showing another row means calling Open again.
void CommonItemInfo_PartnerItemAbility::Open(std::shared_ptr<tb_PartnerItemEx> row) {
    SetActive(true);
    tbItem = std::move(row);
    engine::GameObject* rowTemplate = nullptr;
    auto* content = Rows(gameObject(), "content", "row", &rowTemplate);
    if (!content || !rowTemplate || !tbItem) return;
    // Kinds index the Ability array directly, so it needs at least 33 entries, and entry 0 is not
    // shown. The row name counts from 0, which gives kind 1 the name slot0.
    for (int kind = 1; kind <= 32; ++kind) {
        const float value = tbItem->Ability[static_cast<std::size_t>(kind)];
        if (value == 0.0f) continue;
        auto* unit = NewRow(*content, *rowTemplate, "slot" + std::to_string(kind - 1));
        if (!unit) continue;
        SetText(*unit, "textAbilityName", ItemData::GetAbilityTypeName(kind));
        SetText(*unit, "textAbility", ItemData::GetDisplayAbility(kind, value));
    }
}

// ---------------------------------------------------------------- button area

void CommonItemInfo_Buttons::Awake() {
    // The popup's Awake and ShowOnly both call this, so the flag is needed: a second pass would
    // append the six sets again.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    // The order is the numbering ShowOnly works with: Normal 0, Shop 1, Inventory 2, InGame 3,
    // Unused 4 and TradeEquipped 5. Moving a name changes which set the Open methods below reach.
    for (const char* name : {"Buttons_Normal", "Buttons_Shop", "Buttons_Inventory", "Buttons_InGame", "Buttons_Unused",
                             "Buttons_TradeEquipped"}) {
        auto* set = engine::FindChild(go, name);
        // A set missing from the layout still takes its place as an empty reference, so the ones
        // after it keep their positions.
        commonItemInfo_Buttons_Base.emplace_back(set ? set->GetComponent<CommonItemInfo_Buttons_Base>() : nullptr);
    }
}

// Hides all the sets and returns the wanted one still hidden, ready for its own Open. Calling
// Awake here lets a set be requested before the engine has woken this component.
CommonItemInfo_Buttons_Base* CommonItemInfo_Buttons::ShowOnly(int position) {
    Awake();
    gameObject().SetActive(true);
    for (auto& set : commonItemInfo_Buttons_Base)
        if (set) set->SetActive(false);
    const auto at = static_cast<std::size_t>(position);
    // A negative position turns into a huge unsigned number and fails the same bounds check as one
    // that is too large; both give null, and the area then shows no buttons.
    return at < commonItemInfo_Buttons_Base.size() ? commonItemInfo_Buttons_Base[at].get() : nullptr;
}

// The enum's numeric value is used as the position, so a type passed here must have the same
// number as its set in the list built by Awake.
void CommonItemInfo_Buttons::Open(eCommonItemInfo_ButtonType type, std::shared_ptr<tb_ItemEx> tbItem, std::function<void()> didOk) {
    if (auto* set = ShowOnly(static_cast<int>(type))) set->Open(std::move(tbItem), std::move(didOk));
}
// The fixed positions here and in the methods below refer to the order of names in Awake, not to
// the enum.
void CommonItemInfo_Buttons::OpenFromShop(std::shared_ptr<tb_ProductList> tbShop, bool isPartnerItem, std::function<void()> didOk) {
    if (auto* set = ShowOnly(1)) set->Open(std::move(tbShop), isPartnerItem, std::move(didOk));
}
void CommonItemInfo_Buttons::OpenFromInventory(std::shared_ptr<tb_ItemEx> tbItem, ItemInfoRef itemInfo, std::function<void()> didOk) {
    if (auto* set = ShowOnly(2)) set->Open(std::move(tbItem), std::move(itemInfo), std::move(didOk));
}
void CommonItemInfo_Buttons::OpenFromInGame(IItemInfoInGameUi* inGameUi, ItemInfoRef itemInfo, std::function<void()> didOk) {
    if (auto* set = ShowOnly(3)) set->Open(inGameUi, std::move(itemInfo), std::move(didOk));
}
// The grade shop has no set of its own: it uses the shop's buttons and reaches a different Open
// overload through the description's type.
void CommonItemInfo_Buttons::OpenFromGradeShop(const GradeShopDesc& gradeShopDesc, std::function<void()> didOk) {
    if (auto* set = ShowOnly(1)) set->Open(gradeShopDesc, std::move(didOk));
}
void CommonItemInfo_Buttons::OpenFromItemTrade(IHaveItemSelectList* list, ItemInfoRef itemInfo, std::function<void()> didOk) {
    if (auto* set = ShowOnly(5)) set->Open(list, std::move(itemInfo), std::move(didOk));
}

// ---------------------------------------------------------------- the popup

void Popup_CommonItemInfo::Awake() {
    // The base class runs on each call, ahead of the guard; the flag covers just the wiring below,
    // which would otherwise add the click handlers twice.
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    // A child missing from the layout leaves its reference empty, which is why the panels are
    // tested before each use.
    auto find = [&go]<class T>(engine::Ref<T>& field, const char* name) {
        if (auto* child = engine::FindChild(go, name)) field = child->GetComponent<T>();
    };
    find(commonItemInfo_Info, "commonItemInfo_Info");
    find(commonItemInfo_Ability, "commonItemInfo_Ability");
    find(commonItemInfo_Set, "commonItemInfo_Set");
    find(commonItemInfo_PartnerItemInfo, "commonItemInfo_PartnerItemInfo");
    find(commonItemInfo_PartnerItemAbility, "commonItemInfo_PartnerItemAbility");
    find(commonItemInfo_Buttons, "commonItemInfo_Buttons");
    if (auto* info = commonItemInfo_Info.get())
        Skerry::OnClick<CommonItemInfo_Info>(engine::FindWidget<engine::Button>(go, "Button_Close"), info,
                                             &CommonItemInfo_Info::OnBtnClose);
    // The partner panel has no close method of its own, so the handler is written here, with the
    // same copy before the call as in the item panel.
    if (auto* info = commonItemInfo_PartnerItemInfo.get())
        Skerry::OnClick<CommonItemInfo_PartnerItemInfo>(
            engine::FindWidget<engine::Button>(go, "Button_PartnerClose"), info,
            std::function<void(CommonItemInfo_PartnerItemInfo&)>([](CommonItemInfo_PartnerItemInfo& p) {
                auto action = p.m_didOk;
                if (action) action();
            }));
    if (auto* buttons = commonItemInfo_Buttons.get()) buttons->Awake();
    const engine::Ref<Popup_CommonItemInfo> self(this);
    // The button sets start inactive in the layout, so the search has to include inactive
    // children. The inventory set receives the three item panels, so it can reach them without
    // searching the popup itself.
    if (auto* set = go.GetComponentInChildren<CommonItemInfo_Buttons_Inventory>(true)) {
        set->commonItemInfo_Info = commonItemInfo_Info;
        set->commonItemInfo_Ability = commonItemInfo_Ability;
        set->commonItemInfo_Set = commonItemInfo_Set;
    }
    if (auto* set = go.GetComponentInChildren<CommonItemInfo_Buttons_InGame>(true)) set->commonItemInfo_Info = commonItemInfo_Info;
}

// Common start of the Open methods. Waking here means a popup opened before the engine wakes it
// still finds its panels. The rows, the owned item and the product are cleared so nothing from an
// earlier opening shows through. The in-game interface, the select list and the grade shop
// description are not cleared, so button types that read them need an Open variant that sets them.
void Popup_CommonItemInfo::Begin(eButtonType type, std::function<void()> didOk) {
    Awake();
    tbItem = nullptr;
    tbPartnerItem = nullptr;
    itemInfo = nullptr;
    tbShop = nullptr;
    buttonType = type;
    m_didOk = std::move(didOk);
}

void Popup_CommonItemInfo::OpenIndex(int itemIndex, int gained, eButtonType type, std::function<void()> didOk) {
    Begin(type, std::move(didOk));
    const TableData& tables = TableData::Instance();
    // The Item table is asked first and PartnerItem only when it has no such row, so an index
    // present in both opens as an item.
    tbItem = tables.GetItem(itemIndex);
    if (!tbItem) tbPartnerItem = tables.GetPartnerItem(itemIndex);
    if (!tbItem && !tbPartnerItem) {
        engine::Log::Error(sys::Format("Item {0} has no Item or PartnerItem row: its detail popup closes", itemIndex));
        Rivercast::FlowNavigationHelper::Pop(this);
        return;
    }
    gainItemCount = gained;
    // Reaching this line means one of the two rows exists, so a missing item row implies the
    // partner form.
    OpenCommon(!tbItem);
}

void Popup_CommonItemInfo::OpenGainItem(int itemIndex, int gained, eButtonType type, std::function<void()> didOk) {
    OpenIndex(itemIndex, gained, type, std::move(didOk));
}
void Popup_CommonItemInfo::Open(int itemIndex, eButtonType type, std::function<void()> didOk) {
    // A gained count of 0 makes the info panel show the quantity the player holds.
    OpenIndex(itemIndex, 0, type, std::move(didOk));
}
// Skips the Item table, unlike the plain index form. An index without a partner row arrives as
// null and is closed by OpenCommon.
void Popup_CommonItemInfo::OpenPartner(int itemIndex, eButtonType type, std::function<void()> didOk) {
    Open(TableData::Instance().GetPartnerItem(itemIndex), type, std::move(didOk));
}
// Leaves the owned item empty, so the panels show the base values of the row.
void Popup_CommonItemInfo::Open(std::shared_ptr<tb_ItemEx> row, eButtonType type, std::function<void()> didOk) {
    Begin(type, std::move(didOk));
    tbItem = std::move(row);
    OpenCommon(false);
}
// The table row is derived from the owned item's index. A null item therefore leaves no row, and
// OpenCommon logs the error and closes the popup.
void Popup_CommonItemInfo::Open(ItemInfoRef owned, eButtonType type, std::function<void()> didOk) {
    Begin(type, std::move(didOk));
    itemInfo = std::move(owned);
    if (itemInfo) tbItem = TableData::Instance().GetItem(itemInfo->itemIndex);
    OpenCommon(false);
}
// The product's ItemCount is shown as the amount on offer; with no product or a count of 0 the
// panel falls back to the quantity held.
void Popup_CommonItemInfo::Open(std::shared_ptr<tb_ProductList> product, std::shared_ptr<tb_ItemEx> row, eButtonType type,
                                std::function<void()> didOk) {
    Begin(type, std::move(didOk));
    tbItem = std::move(row);
    tbShop = std::move(product);
    gainItemCount = tbShop ? tbShop->ItemCount : 0;
    OpenCommon(false);
}
// The interface is kept as a plain pointer and handed on to the button set, so it has to stay
// alive for as long as those buttons may use it.
void Popup_CommonItemInfo::Open(IItemInfoInGameUi* inGame, ItemInfoRef owned, eButtonType type, std::function<void()> didOk) {
    Begin(type, std::move(didOk));
    inGameUi = inGame;
    itemInfo = std::move(owned);
    if (itemInfo) tbItem = TableData::Instance().GetItem(itemInfo->itemIndex);
    OpenCommon(false);
}
// The description is copied, so the caller's need not outlive the call. Its ItemCount is not taken
// over as the gained amount, which is what the OpenCurrencyItem form with a description does.
void Popup_CommonItemInfo::Open(const GradeShopDesc& desc, std::shared_ptr<tb_ItemEx> row, eButtonType type,
                                std::function<void()> didOk) {
    Begin(type, std::move(didOk));
    gradeShopDesc = desc;
    tbItem = std::move(row);
    OpenCommon(false);
}
// The list is kept as a plain pointer too and must stay alive while the trade buttons may use it.
void Popup_CommonItemInfo::Open(IHaveItemSelectList* list, ItemInfoRef owned, eButtonType type, std::function<void()> didOk) {
    Begin(type, std::move(didOk));
    popupHaveItemSelectList = list;
    itemInfo = std::move(owned);
    if (itemInfo) tbItem = TableData::Instance().GetItem(itemInfo->itemIndex);
    OpenCommon(false);
}
void Popup_CommonItemInfo::Open(std::shared_ptr<tb_PartnerItemEx> row, eButtonType type, std::function<void()> didOk) {
    Begin(type, std::move(didOk));
    tbPartnerItem = std::move(row);
    OpenCommon(true);
}
void Popup_CommonItemInfo::Open(std::shared_ptr<tb_ProductList> product, std::shared_ptr<tb_PartnerItemEx> row,
                                eButtonType type, std::function<void()> didOk) {
    Begin(type, std::move(didOk));
    tbPartnerItem = std::move(row);
    tbShop = std::move(product);
    gainItemCount = tbShop ? tbShop->ItemCount : 0;
    OpenCommon(true);
}
void Popup_CommonItemInfo::Open(const GradeShopDesc& desc, std::shared_ptr<tb_PartnerItemEx> row, eButtonType type,
                                std::function<void()> didOk) {
    Begin(type, std::move(didOk));
    gradeShopDesc = desc;
    tbPartnerItem = std::move(row);
    OpenCommon(true);
}
// The item row is found through the product's ItemIndex, so the caller needs only the product; a
// null product leaves no row and closes the popup.
void Popup_CommonItemInfo::OpenCurrencyItem(std::shared_ptr<tb_ProductList> shopRecord, eButtonType type,
                                            std::function<void()> didOk) {
    Begin(type, std::move(didOk));
    tbShop = std::move(shopRecord);
    if (tbShop) tbItem = TableData::Instance().GetItem(tbShop->ItemIndex);
    gainItemCount = tbShop ? tbShop->ItemCount : 0;
    OpenCommon(false);
}
// Takes the amount from the description, so the panel shows what the purchase gives instead of
// what the player holds.
void Popup_CommonItemInfo::OpenCurrencyItem(const GradeShopDesc& desc, std::shared_ptr<tb_ItemEx> row, eButtonType type,
                                            std::function<void()> didOk) {
    Begin(type, std::move(didOk));
    gradeShopDesc = desc;
    tbItem = std::move(row);
    gainItemCount = desc.ItemCount;
    OpenCommon(false);
}

// Common end of the Open methods: fills the panels from the members set before it. It needs the
// row that matches partnerForm; without it the popup logs and closes before any panel is touched.
void Popup_CommonItemInfo::OpenCommon(bool partnerForm) {
    if ((partnerForm && !tbPartnerItem) || (!partnerForm && !tbItem)) {
        engine::Log::Error("The item detail popup was opened without a table row: it closes");
        // Reset on this way out as well, so an amount from a failed opening does not appear in the
        // next one.
        gainItemCount = 0;
        Rivercast::FlowNavigationHelper::Pop(this);
        return;
    }
    isPartnerItem = partnerForm;
    // All five detail panels are hidden first, since the popup may have shown another kind of item
    // before and the code below opens just the panels it needs.
    for (engine::Component* panel :
         std::initializer_list<engine::Component*>{commonItemInfo_Info.get(), commonItemInfo_Ability.get(), commonItemInfo_Set.get(),
                                                   commonItemInfo_PartnerItemInfo.get(),
                                                   commonItemInfo_PartnerItemAbility.get()})
        if (panel) panel->gameObject().SetActive(false);
    // Panels and buttons keep this callback, so it holds a Ref and tests it when called instead of
    // relying on the popup still being there.
    const engine::Ref<Popup_CommonItemInfo> self(this);
    const std::function<void()> ok = [self] {
        if (auto* popup = self.get()) popup->OnBtnOk();
    };
    if (partnerForm) {
        if (auto* panel = commonItemInfo_PartnerItemInfo.get()) panel->Open(tbPartnerItem, ok);
        if (HasPartnerAbilities(static_cast<int>(tbPartnerItem->ItemType)))
            if (auto* panel = commonItemInfo_PartnerItemAbility.get()) panel->Open(tbPartnerItem);
    } else {
        if (auto* panel = commonItemInfo_Info.get()) panel->Open(tbItem, itemInfo, gainItemCount, ok);
        const int kind = tbItem->ItemType;
        // Types 1 to 4 get the ability panel, and the set panel if they belong to a set. Capsules
        // get abilities alone, and the remaining types have just the info panel.
        if (kind >= 1 && kind <= 4) {
            if (auto* panel = commonItemInfo_Ability.get()) panel->Open(tbItem, itemInfo);
            if (tbItem->ItemSetType >= 1)
                if (auto* panel = commonItemInfo_Set.get()) panel->Open(tbItem, itemInfo);
        } else if (ItemData::IsCapsuleItem(kind)) {
            if (auto* panel = commonItemInfo_Ability.get()) panel->Open(tbItem, itemInfo);
        }
    }
    if (auto* buttons = commonItemInfo_Buttons.get()) {
        // For a partner item tbItem is null, so the normal and inventory sets receive a null row
        // in that form; the shop set is told through isPartnerItem instead.
        switch (buttonType) {
        case eButtonType::Normal: buttons->Open(eButtonType::Normal, tbItem, ok); break;
        case eButtonType::Shop: buttons->OpenFromShop(tbShop, isPartnerItem, ok); break;
        case eButtonType::Inventory: buttons->OpenFromInventory(tbItem, itemInfo, ok); break;
        case eButtonType::InGame: buttons->OpenFromInGame(inGameUi, itemInfo, ok); break;
        case eButtonType::GradeShop: buttons->OpenFromGradeShop(gradeShopDesc, ok); break;
        case eButtonType::ItemTradeEquippedItem: buttons->OpenFromItemTrade(popupHaveItemSelectList, itemInfo, ok); break;
        }
    }
    // The push has shown the popup already.
    gainItemCount = 0;
}

// The action is taken out of the member before it runs, so a second press during the call finds
// nothing to repeat. The explicit null is needed because a moved-from std::function has no
// guaranteed state. The popup is popped after the action, so the action must not destroy it.
void Popup_CommonItemInfo::OnBtnOk() {
    auto action = std::move(m_didOk);
    m_didOk = nullptr;
    if (action) action();
    Rivercast::FlowNavigationHelper::Pop(this);
}
