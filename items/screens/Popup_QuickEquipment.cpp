/*
 * Proposes up to four pieces of gear, one each for rod, reel, lure and line, and equips them all
 * at one press. Open fills the proposal rows and keeps the items with their uids. The equip button
 * sends those uids to the server, or skips the request when there is no connection, and SetSuccess
 * then swaps the proposal for a before/after view. The result rows do the local equipping while
 * they are filled, so showing the result and changing the inventory are one step. A refresh
 * message goes out once the rows are done.
 */
#include "items/screens/Popup_QuickEquipment.h"

#include <cmath>
#include <string>

#include "common/ItemRarityPictures.h"
#include "common/Popup_CommonItemInfo.h"
#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "data/TableExtension.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/RequestGuard.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "items/InventoryUiMessages.h"
#include "items/InventoryViewModel.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "protocol/HoldUntilAnswered.h"
#include "protocol/services/ItemServices.h"

using Skerry::SetShown;

namespace {

using engine::ButtonNode;
using engine::TextNode;
using engine::ViewNode;
using MS = Skerry::QX_Enum::eItemAbilityMainSubType;

// Looks the text up by name under the given root and does nothing when it isn't found. The rows
// reuse the same child names, so a row must pass its own object as root, not the popup's.
void SetText(engine::GameObject& root, const char* name, const std::string& text) {
    if (auto* t = engine::FindWidget<engine::Text>(root, name)) t->text = text;
}

// The order is the slot order everywhere: index 0 to 3 here matches items, itemsUid and the four
// request fields. The words also form the node names, so "itemList_" + kKinds[2] is
// "itemList_Lure" both when built and when looked up.
const char* const kKinds[4] = {"Rod", "Reel", "Lure", "Line"};

void BuildPopup(engine::GameObject& root) {
    ViewNode popup = ViewNode("Popup_QuickEquipment").Stretch().Group().Add<Popup_QuickEquipment>();
    ViewNode proposal = ViewNode("QuickEquipObj");
    proposal.Child(TextNode("textInfo"));
    for (const char* kind : kKinds)
        proposal.Child(ButtonNode(std::string("itemList_") + kind).Add<QuickEquipmentItemListUnit>().Children({
            engine::RawImageNode("iconBg"),
            engine::RawImageNode("iconGrade"),
            ViewNode("icon").Add<AtlasImage>(),
            TextNode("textName"),
            TextNode("textReinforceCount"),
            TextNode("textTier").Inactive(),
            TextNode("textAbility").Inactive(),
        }));
    proposal.Child(ButtonNode("Button_QuickEquipment", "Equip all"));
    popup.Child(std::move(proposal));
    // Starts hidden; Open shows the proposal and hides this part, SetSuccess does the reverse.
    ViewNode result = ViewNode("ResultObj").Inactive();
    for (const char* kind : kKinds)
        result.Child(ViewNode(std::string("resultAbility_") + kind).Add<QuickEquipmentResultListUnit>().Children({
            TextNode("textAbilityName"),
            TextNode("textAbilityBefore"),
            TextNode("textAbilityAfter"),
        }));
    popup.Child(std::move(result));
    popup.Child(ButtonNode("Button_QuickClose", "Close"));
    popup.BuildRoot(root);
}

std::shared_ptr<InventoryViewModel> Inventory() { return Rivercast::GameIoc::InventoryViewModel(); }

// Proposal and result rows both format through here, so the same item reads the same in both
// views.
std::string Ability(const ItemInfo& item) {
    return Popup_QuickEquipment::AbilityValueText(item.itemType, item.itemIndex, item.reinforceCount);
}

} // namespace

void Popup_QuickEquipment::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_QuickEquipment",
                                        &BuildPopup);
}

// Gives the main ability as display text in one of three forms: a percentage, a plain whole
// number, or a length with its unit for item type 4. Without item rules the value counts as 0.
std::string Popup_QuickEquipment::AbilityValueText(int itemType, int itemIndex, int reinforceCount) {
    const auto rules = Skerry::QX_DataManager::Instance().itemData;
    const float v = rules ? rules->GetItemMainSubAbility(MS::Main, itemType, itemIndex, reinforceCount) : 0.0f;
    // The ability is stored as a fraction here, so 0.125 becomes 12.5 before the percent sign is
    // added.
    if (ItemData::CheckPercentMainSubAbility(MS::Main, itemType)) return sys::Format("{0:#.#}", v * 100.0f) + "%";
    const int whole = ItemData::WholeAbility(v);
    if (itemType != 4) return sys::Format("{0:#.#}", whole);
    const auto unit = Skerry::QX_DataManager::Instance().distanceUnitType;
    using U = Skerry::QX_Enum::eUnitType;
    // Players set to feet also see yards; every other unit setting falls through to metres.
    if (unit == U::yd || unit == U::ft) {
        // The whole metres are scaled by 100 before conversion, so a 150 m line passes 15000 to
        // ConvertUnit. The result is made whole again, since the conversion can leave a fraction.
        const int yards = ItemData::WholeAbility(QX_Util::ConvertUnit(static_cast<float>(whole) * 100.0f, U::yd));
        return sys::Format("{0:#.#}", yards) + "yd";
    }
    return sys::Format("{0:#.#}", whole) + "m";
}

void Popup_QuickEquipment::Awake() {
    PopupViewController::Awake();
    // Open calls Awake itself, so this can run more than once; without the flag each further run
    // would attach the click handlers again.
    if (_wired) return;
    _wired = true;
    Skerry::OnClick(engine::FindWidget<engine::Button>(gameObject(), "Button_QuickEquipment"), this,
                    &Popup_QuickEquipment::OnBtnQuickEquipment);
    Skerry::OnClick(engine::FindWidget<engine::Button>(gameObject(), "Button_QuickClose"), this,
                    &Popup_QuickEquipment::OnBtnClose);
}

engine::Ref<QuickEquipmentItemListUnit> Popup_QuickEquipment::ItemRow(int i) {
    auto* row = engine::FindChild(gameObject(), std::string("itemList_") + kKinds[i]);
    return row ? row->GetComponent<QuickEquipmentItemListUnit>() : nullptr;
}

engine::Ref<QuickEquipmentResultListUnit> Popup_QuickEquipment::ResultRow(int i) {
    auto* row = engine::FindChild(gameObject(), std::string("resultAbility_") + kKinds[i]);
    return row ? row->GetComponent<QuickEquipmentResultListUnit>() : nullptr;
}

// Takes one item per slot, and any of them may be null: that slot gets uid 0 and its row is
// hidden. The parts are switched back to the proposal first, so a popup that last showed its
// result starts over.
void Popup_QuickEquipment::Open(std::shared_ptr<ItemInfo> rod, std::shared_ptr<ItemInfo> reel,
                                std::shared_ptr<ItemInfo> lure, std::shared_ptr<ItemInfo> line,
                                std::function<void()> didOk) {
    Awake();
    SetShown(engine::FindChild(gameObject(), "QuickEquipObj"), true);
    SetShown(engine::FindChild(gameObject(), "ResultObj"), false);
    items = {std::move(rod), std::move(reel), std::move(lure), std::move(line)};
    for (int i = 0; i < 4; ++i) {
        const auto& item = items[static_cast<std::size_t>(i)];
        // Uid 0 marks an empty slot from here on: it is sent as such in the request and makes
        // SetSuccess hide the matching result row.
        itemsUid[static_cast<std::size_t>(i)] = item ? item->itemUId : 0;
        if (auto* row = ItemRow(i).get()) {
            if (item) row->SetData(item);
            else row->SetActive(false);
        }
    }
    SetText(gameObject(), "textInfo",
            Skerry::QX_Localization::Instance().GetText("Popup_ImmediateMount_Info", Skerry::eTextCategory::Popup));
    m_didOk = std::move(didOk);
}

void Popup_QuickEquipment::OnBtnClose() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    Rivercast::FlowNavigationHelper::Pop(this);
}

void Popup_QuickEquipment::OnBtnQuickEquipment() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    // With no server connection the equip is applied locally at once, through the same SetSuccess
    // that a successful answer leads to.
    if (!Skerry::QX_App::Instance()->IsConnectServer()) {
        SetSuccess();
        return;
    }
    using Rivercast::Service::ChangeItemService;
    auto service = ChangeItemService::Spawn();
    service->Context->user_item_idx_1 = itemsUid[0];
    service->Context->user_item_idx_2 = itemsUid[1];
    service->Context->user_item_idx_3 = itemsUid[2];
    service->Context->user_item_idx_4 = itemsUid[3];
    // The answer may come after the popup is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    const engine::Ref<Popup_QuickEquipment> self(this);
    Rivercast::HoldUntilAnswered(service->Request(true),
                                 Skerry::RequestGuard::Take(engine::FindWidget<engine::Button>(gameObject(), "Button_QuickEquipment")))
        ->OnSuccess([self](const ChangeItemService::ResponseContext&) {
            if (auto* popup = self.get()) popup->SetSuccess();
        });
}

// Fills the result rows, which also puts each item on in the inventory. An empty slot is skipped,
// so what was equipped there stays.
void Popup_QuickEquipment::SetSuccess() {
    SetShown(engine::FindChild(gameObject(), "QuickEquipObj"), false);
    SetShown(engine::FindChild(gameObject(), "ResultObj"), true);
    for (int i = 0; i < 4; ++i) {
        auto* row = ResultRow(i).get();
        if (!row) continue;
        if (itemsUid[static_cast<std::size_t>(i)] != 0) row->SetData(items[static_cast<std::size_t>(i)]);
        else row->SetActive(false);
    }
    // Sent after the loop, so that listeners find all the chosen items already equipped; sent
    // earlier, they could redraw with the old gear.
    Rivercast::GameMessenger::Instance().Send(InventoryUiMessages::RefreshAllMessage{});
}

// ---------------------------------------------------------------- rows

void QuickEquipmentItemListUnit::Wire() {
    // SetData runs for every Open, and this keeps the row's button at a single handler.
    if (_wired) return;
    _wired = true;
    Skerry::OnClick(gameObject().GetComponent<engine::Button>(), this, &QuickEquipmentItemListUnit::OnBtnSelect);
}

void QuickEquipmentItemListUnit::SetData(const std::shared_ptr<ItemInfo>& item) {
    Wire();
    SetActive(true);
    // Must be set before SetAbility, which reads the field rather than taking the item;
    // OnBtnSelect uses it too.
    itemInfo = item;
    if (!item) return;
    engine::GameObject& go = gameObject();
    const auto row = TableData::Instance().GetItem(item->itemIndex);
    // The table's rarity wins; the item's own is used only when its index has no table row.
    Rivercast::ItemRarityPictures::Fill(go, row ? row->Rarity : item->itemRarity, "iconBg", "", "iconGrade");
    if (auto* icon = engine::FindWidget<AtlasImage>(go, "icon")) {
        icon->SetAtlas(AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::Item));
        icon->SetSpriteName(ResourceHelper::ItemSpriteName(item->itemIndex));
    }
    SetText(go, "textName", row ? TableExtension::GetName(*row) : "");
    SetAbility();
    SetText(go, "textReinforceCount", item->reinforceCount > 0 ? sys::Format("+{0}", item->reinforceCount) : "");
    const int tier = row ? row->TierMatch : 0;
    // Tier 0, also used when there is no table row, hides the label; tier 3 shows as "T3".
    SetShown(engine::FindChild(go, "textTier"), tier > 0);
    SetText(go, "textTier", sys::Format("T{0}", tier));
}

void QuickEquipmentItemListUnit::SetAbility() {
    if (!itemInfo) return;
    engine::GameObject& go = gameObject();
    const ItemInfo& item = *itemInfo;
    SetText(go, "textAbility",
            ItemData::GetItemMainSubAbilityName(MS::Main, item.itemType) + " " + Ability(item));
    // The text is written for every item, but shown only for repairable and capsule ones.
    SetShown(engine::FindChild(go, "textAbility"),
             ItemData::IsRepairableItem(item.itemType, item.itemIndex) || ItemData::IsCapsuleItem(item.itemType));
}

void QuickEquipmentItemListUnit::OnBtnSelect() {
    if (!itemInfo) return;
    if (auto* popup = Rivercast::FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(Rivercast::ePopupUi::Popup_CommonItemInfo))
        popup->Open(itemInfo, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}

std::string QuickEquipmentResultListUnit::GetAbility(const ItemInfo& item) { return Ability(item); }

// Shows the ability of the worn item of this type beside that of the new one, then equips the new
// one. Calling it therefore changes the inventory and is not a mere redraw.
void QuickEquipmentResultListUnit::SetData(const std::shared_ptr<ItemInfo>& item) {
    SetActive(true);
    if (!item) return;
    engine::GameObject& go = gameObject();
    SetText(go, "textAbilityName", ItemData::GetItemMainSubAbilityName(MS::Main, item->itemType));
    const auto inventory = Inventory();
    // Has to be read before SetEquipItem below; afterwards the worn item would be the new one, and
    // both columns would show the same value. With nothing worn, the left column stays blank.
    const auto before = inventory ? inventory->GetEquipItemByType(item->itemType) : nullptr;
    SetText(go, "textAbilityBefore", before ? GetAbility(*before) : "");
    SetText(go, "textAbilityAfter", GetAbility(*item));
    if (inventory) inventory->SetEquipItem(item->itemType, item->itemUId);
}
