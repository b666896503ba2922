/*
 * Builds the inventory page as a node tree and runs it: eight equipment slots, six tabs, a list of
 * cells and a rod display. The nodes are found again by name, so the names in the builders and in
 * the drawing code must agree. Show fetches the view model, registers for messages and draws; Hide
 * undoes this. The chosen tab lives in the data manager, and DictionaryToList makes one cell per
 * position of the view model's list. A tapped cell sends its position over GameMessenger, and the
 * page looks the item up and opens the popup.
 */
#include "items/screens/Inventory_Ui.h"

#include <string>

#include "common/ItemRarityPictures.h"
#include "common/Popup_CommonItemInfo.h"
#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "data/TableExtension.h"
#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishing/scenery/RC_RodContainer.h"
#include "framework/NetFormat.h"
#include "framework/PlaykitExtension.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/RequestGuard.h"
#include "protocol/HoldUntilAnswered.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/RC_TopInfo.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "items/InventoryViewModel.h"
#include "items/ItemData.h"
#include "items/screens/Popup_QuickEquipment.h"
#include "items/screens/ItemEffectViewController.h"
#include "missions/tutorial/ContentsUnlock.h"
#include "missions/tutorial/TutorialManager.h"
#include "partners/PartnerViewModel.h"
#include "partners/model/PartnerDesc.h"
#include "player/PlayerData.h"
#include "shop/ShopViewModel.h"

using Rivercast::FlowNavigationHelper;
using Rivercast::ePageUi;
using Rivercast::ePopupUi;
using Skerry::SetShown;

namespace {

using engine::ButtonNode;
using engine::ImageNode;
using engine::RawImageNode;
using engine::TextNode;
using engine::ViewNode;

// A name that matches no text widget is passed over silently, so a misspelt or renamed node shows
// up as text that never changes, not as an error.
void SetText(engine::GameObject& root, const std::string& name, const std::string& text) {
    if (auto* t = engine::FindWidget<engine::Text>(root, name)) t->text = text;
}
void ShowChild(engine::GameObject& root, const std::string& name, bool shown) { SetShown(engine::FindChild(root, name), shown); }

// The atlas is set on each call, so the bare AtlasImage nodes made by CellNode and SlotNode need
// no set-up of their own.
void SetItemSprite(AtlasImage* icon, const std::string& sprite) {
    if (!icon) return;
    icon->SetAtlas(AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::Item));
    icon->SetSpriteName(sprite);
}

// The pattern for list cells. It stays inactive in the list, and DictionaryToList copies it and
// activates the copies. The four slotType groups match the kinds of cell. The stack group repeats
// parts of the item group under names ending in Material because both are searched from the cell's
// root, where equal names would be mixed up.
ViewNode CellNode() {
    return ButtonNode("InventoryListUnit")
        .Inactive()
        .Add<InventoryListUnit>()
        .Children({
            ViewNode("slotType_Item").Inactive().Children({
                TextNode("textName"),
                RawImageNode("iconBg").Inactive(),
                RawImageNode("iconFrame").Inactive(),
                RawImageNode("iconGrade"),
                ViewNode("icon").Add<AtlasImage>(),
                ImageNode("newIcon", "new").Inactive(),
                ImageNode("setInfo", "set").Inactive(),
                ImageNode("reinforceBg").Inactive(),
                TextNode("textReinforceCount"),
                TextNode("textDurability"),
                TextNode("textLevel"),
                TextNode("textTier").Inactive(),
                ImageNode("NoticeEquip", "equipped").Inactive(),
                ViewNode("NoticeLimitPlayerLevel").Inactive().Children({TextNode("equipPlayerLevel")}),
                ImageNode("iconAbilityUp", "ability_up").Inactive(),
            }),
            ViewNode("slotType_Stack").Inactive().Children({
                TextNode("textNameMaterial"),
                RawImageNode("iconBgMaterial").Inactive(),
                RawImageNode("iconFrameMaterial").Inactive(),
                RawImageNode("iconGradeMaterial"),
                ViewNode("iconMaterial").Add<AtlasImage>(),
                TextNode("textStackMaterial"),
                ImageNode("newIconMaterial", "new").Inactive(),
            }),
            ViewNode("slotType_Empty").Inactive(),
            ViewNode("slotType_AddSlot").Inactive().Children({ImageNode("addSlotIcon", "add_slot")}),
        });
}

ViewNode SlotNode(int k) {
    const std::string n = std::to_string(k);
    ViewNode slot = ButtonNode("Button_Equip_" + n);
    slot.Child(ViewNode("EquipIcon_" + n).Add<AtlasImage>());
    slot.Child(RawImageNode("IconBg_" + n).Inactive());
    slot.Child(RawImageNode("IconFrame_" + n).Inactive());
    slot.Child(TextNode("Text_Durability_" + n));
    // Only kinds 1 to 4 get reinforce and set parts, and SetAllEquipItemInfo keeps to the same
    // limit when it fills them.
    if (k <= 4) {
        slot.Child(ImageNode("Reinforce_bg_" + n).Inactive());
        slot.Child(TextNode("Text_Reinforce_" + n));
        slot.Child(ImageNode("Image_SetBg_" + n, "set_bg").Inactive());
    }
    return slot;
}

// The sparkle over the equipment: two bursts that play together now and then.
ViewNode ItemEffectNode() {
    // With playOnAwake and loop both off, a burst is silent until something starts it, then runs
    // once for its one second.
    auto burst = [](const char* name) {
        return ViewNode(name).Add<engine::ParticleSystem>([](engine::ParticleSystem& p) {
            p.main.playOnAwake = false;
            p.main.loop = false;
            p.main.duration = 1.0f;
            p.main.startLifetime = 0.8f;
        });
    };
    return ViewNode("itemEffect").Add<ItemEffectViewController>().Children({burst("sparkle"), burst("glow")});
}

void BuildPage(engine::GameObject& root) {
    ViewNode page = ViewNode("Inventory_Ui").Stretch().Group().Add<Inventory_Ui>();
    ViewNode slots("equipSlots");
    for (int k = 1; k <= 8; ++k) slots.Child(SlotNode(k));
    slots.Child(ItemEffectNode());
    page.Child(std::move(slots));
    page.Child(ViewNode("rodParent"));
    ViewNode tabs("tabs");
    // The order is that of eInventoryListType, because a button's number is passed on as the list
    // type: "Capsules" at 4 must stay the Capsule tab.
    static const char* const kTabs[6] = {"Rods", "Reels", "Lures", "Lines", "Capsules", "Others"};
    for (int n = 0; n < 6; ++n) {
        const std::string i = std::to_string(n);
        const std::string label = kTabs[n];
        // Each tab is a pair of buttons, of which SetData shows one. Until it first runs, all six
        // look unselected.
        tabs.Child(ButtonNode("Button_Tab_on_" + i, label).Inactive());
        tabs.Child(ButtonNode("Button_Tab_off_" + i, label));
        tabs.Child(ImageNode("Icon_new_" + i, "new").Inactive());
    }
    page.Child(std::move(tabs));
    // The pattern cell lives inside the content node it is copied into, so clearing the list has
    // to spare it.
    page.Child(ViewNode("scroll").Children({ViewNode("content").Children({CellNode()})}));
    page.Child(TextNode("Text_TotalItemCount"));
    page.Child(ButtonNode("Button_AddSlot", "Add slots"));
    page.Child(ButtonNode("Button_Trade", "Trade"));
    page.Child(ButtonNode("Button_Shop", "Shop"));
    page.Child(ButtonNode("Button_Close", "Close"));
    page.Child(ViewNode("contentsUnLockInfo").Inactive().Add<ContentsUnLockInfo>().Children({TextNode("textLimitInfo")}));
    page.BuildRoot(root);
}

} // namespace

// Ties the resource path to BuildPage, so this must run before the page is created from that path.
void Inventory_Ui::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Ui/Page/Inventory_Ui", &BuildPage);
}

// ---------------------------------------------------------------- show and hide

void Inventory_Ui::Awake() {
    IBaseUi::Awake();
    // The wiring is done once per page object, however often Awake is called.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    // The on and off buttons of a tab share one handler. A tap on the selected tab does nothing,
    // since OnBtnSetListType returns when the type is unchanged. The number is captured by value
    // because the loop is long over when the tap comes.
    for (int n = 0; n < 6; ++n)
        for (const char* state : {"Button_Tab_on_", "Button_Tab_off_"})
            Skerry::OnClick<Inventory_Ui>(engine::FindWidget<engine::Button>(go, state + std::to_string(n)), this,
                                          std::function<void(Inventory_Ui&)>([n](Inventory_Ui& p) { p.OnBtnSetListType(n); }));
    for (int k = 1; k <= 8; ++k)
        Skerry::OnClick<Inventory_Ui>(engine::FindWidget<engine::Button>(go, "Button_Equip_" + std::to_string(k)), this,
                                      std::function<void(Inventory_Ui&)>([k](Inventory_Ui& p) { p.OnBtnEquipInfoItem(k); }));
    Skerry::OnClick(engine::FindWidget<engine::Button>(go, "Button_AddSlot"), this, &Inventory_Ui::OnBtnAddSlot);
    Skerry::OnClick(engine::FindWidget<engine::Button>(go, "Button_Trade"), this, &Inventory_Ui::OnBtnTradeItem);
    Skerry::OnClick(engine::FindWidget<engine::Button>(go, "Button_Shop"), this, &Inventory_Ui::OnBtnShop);
    Skerry::OnClick(engine::FindWidget<engine::Button>(go, "Button_Close"), this, &Inventory_Ui::OnBtnClose);
}

void Inventory_Ui::Show(const Skerry::ParametersReader& parameters) {
    IBaseUi::Show(parameters);
    // Kept for Hide, which runs it as the page closes. A caller that passes none leaves an empty
    // function, which Hide skips.
    m_didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", {});
    SetTitle();
    SetUiSound(true);
    // Fetched before any drawing: the tabs, list, slots and item count all read it, and without it
    // they come out blank or zero.
    _inventoryViewModel = Rivercast::GameIoc::InventoryViewModel();
    RegisterMessages();
    transform().SetLocalScale(engine::Vector3(1, 1, 1));
    transform().SetLocalPosition(engine::Vector3(0, 0, 0));
    ShowRodDisplay(true);
    SetData();
    SetAllEquipItemInfo();
    SetAddSlotButton();
    if (auto* cover = gameObject().GetComponentInChildren<ContentsUnLockInfo>(true)) cover->SetData();
    // Comes after the drawing, so a proposal popup opens over a finished page.
    CheckQuickEquipment();
    TutorialManager::Instance()->CheckContentsTutorial(eContentsTutorialType::MyBag);
}

void Inventory_Ui::RegisterMessages() {
    auto& bus = Rivercast::GameMessenger::Instance();
    const engine::Ref<Inventory_Ui> self(this);
    // Dropping earlier registrations first keeps a second Show without a Hide between from leaving
    // two sets of handlers, which would answer one tap twice. Each handler holds a Ref and checks
    // it, so a message that arrives after the page is gone does nothing.
    bus.Unregister(self);
    bus.Register<RefreshAllMessage>(self, [self](const RefreshAllMessage&) {
        if (auto* page = self.get()) page->RefreshInventoryAll();
    });
    bus.Register<SetTabNewMarkMessage>(self, [self](const SetTabNewMarkMessage& m) {
        if (auto* page = self.get()) page->SetTabNewMark(m.tapType);
    });
    bus.Register<SelectItemMessage>(self, [self](const SelectItemMessage&) {
        if (auto* page = self.get()) page->SetPopupSelectedItemInfo();
    });
    bus.Register<SelectItemFromUnitMessage>(self, [self](const SelectItemFromUnitMessage& m) {
        if (auto* page = self.get()) page->OnBtnSelectFromUnit(m.index);
    });
}

void Inventory_Ui::Hide() {
    Rivercast::GameMessenger::Instance().Unregister(engine::Ref<Inventory_Ui>(this));
    SetUiSound(false);
    ShowRodDisplay(false);
    if (auto* top = Skerry::QX_UiManager::Instance()->topInfo.get()) top->SetTopMenuTitle("");
    // The callback is moved out and the member cleared before the call, so it runs at most once
    // per Show even if it leads back into this page. The explicit nullptr is needed because a
    // moved-from std::function has no specified content.
    auto action = std::move(m_didOk);
    m_didOk = nullptr;
    if (action) action();
    IBaseUi::Hide();
}

void Inventory_Ui::SetTitle() {
    if (auto* top = Skerry::QX_UiManager::Instance()->topInfo.get())
        top->SetTopMenuTitle(Skerry::QX_Localization::Instance().GetText("Common_Inventory", Skerry::eTextCategory::Common));
}

void Inventory_Ui::OnForeground(const std::string& closedName) {
    // The top bar is shared, so the page that lay over this one may have left its own title there.
    SetTitle();
    IBaseUi::OnForeground(closedName);
    if (closedName == "Shop_Ui") {
        // What was bought there may beat the equipment.
        RefreshInventoryList();
        CheckQuickEquipment();
    }
    // Page names end in "_Ui" and popup names start with "Popup_", so only a closing page brings
    // the rod back. Under a popup it was never hidden, as OnBackground makes the same test.
    if (closedName.ends_with("_Ui")) ShowRodDisplay(true);
}

void Inventory_Ui::OnBackground(const std::string& foregroundName) {
    IBaseUi::OnBackground(foregroundName);
    if (foregroundName.ends_with("_Ui")) ShowRodDisplay(false);
}

// Hiding gives the container up altogether, and the next showing spawns another. Calling with true
// twice keeps the one already held, since a spawn happens only when none is there and rodParent
// was found.
void Inventory_Ui::ShowRodDisplay(bool shown) {
    _rodShown = shown;
    auto* parent = engine::FindChild(gameObject(), "rodParent");
    SetShown(parent, shown);
    if (!shown) {
        if (auto* rod = rodContainer.get()) rod->SetActive(false); // back to its pool
        rodContainer = nullptr;
        return;
    }
    if (!rodContainer && parent) rodContainer = Rivercast::RC_RodContainer::Spawn(&parent->transform());
    if (auto* rod = rodContainer.get()) rod->SetActive(true);
}

void Inventory_Ui::SetUiSound(bool onOff) {
    // Outside the InGame scene the page leaves the music alone. Inside it, opening and closing
    // both stop what is playing; closing starts nothing in its place.
    if (engine::SceneManager::GetActiveScene().name() != "InGame") return;
    auto& sound = Skerry::QX_Sound::Instance();
    // At once: a fade would still be heard under the theme, or over the
    // fishing scene the page closes to.
    sound.JustStopNowBgm();
    if (!onOff) return;
    const auto partners = Rivercast::GameIoc::PartnerViewModel();
    const auto selected = partners ? partners->GetSelectedPartner() : nullptr;
    if (!selected) return;
    // A partner without a theme of her own plays none (logged); the page is
    // still built whole.
    const std::string theme = "BGM_Theme_" + std::to_string(selected->PartnerIndex);
    // The theme is found by enumerator name: partner index 3 looks for BGM_Theme_3 in eSound. A
    // new theme therefore needs an enumerator of exactly that form.
    if (const auto music = engine::ParseEnum<Skerry::QX_Enum::eSound>(theme)) sound.PlayBgm(*music);
    else engine::Log::Warning("Inventory: no music is named " + theme);
}

// ---------------------------------------------------------------- tabs and list

void Inventory_Ui::OnBtnSetListType(int listType) {
    if (listType == static_cast<int>(nowListType)) return;
    Skerry::QX_Sound::Instance().PlayEffect("FX_BT_Tab");
    // The choice is stored in the data manager, not in the page, so it outlives the page and the
    // next Show opens on the same tab. SetData reads it back from there.
    Skerry::QX_DataManager::Instance().selectInventoryListType = listType;
    SetData();
}

void Inventory_Ui::SetData() {
    engine::GameObject& go = gameObject();
    const int selected = Skerry::QX_DataManager::Instance().selectInventoryListType;
    for (int n = 0; n < 6; ++n) {
        ShowChild(go, "Button_Tab_on_" + std::to_string(n), selected == n);
        ShowChild(go, "Button_Tab_off_" + std::to_string(n), selected != n);
        SetTabNewMark(n);
    }
    // Must be set before the list is drawn, since DictionaryToList lists whatever nowListType
    // names.
    nowListType = static_cast<eInventoryListType>(selected);
    DictionaryToList();
}

// Redraws like SetData but leaves the on and off buttons alone, so it suits changes of content
// where the selected tab stays the same.
void Inventory_Ui::RefreshInventoryList() {
    for (int n = 0; n < 6; ++n) SetTabNewMark(n);
    nowListType = static_cast<eInventoryListType>(Skerry::QX_DataManager::Instance().selectInventoryListType);
    DictionaryToList();
}

// The answer to RefreshAllMessage: besides the list it redraws the equipment slots and the rod,
// which RefreshInventoryList leaves as they are.
void Inventory_Ui::RefreshInventoryAll() {
    SetAllEquipItemInfo();
    RefreshInventoryList();
    if (auto* rod = rodContainer.get()) rod->RefreshAll();
}

void Inventory_Ui::DictionaryToList() {
    SetTotalItemCount();
    engine::GameObject& go = gameObject();
    auto* content = engine::FindChild(go, "content");
    auto* cellTemplate = content ? engine::FindChild(*content, "InventoryListUnit") : nullptr;
    if (!content || !cellTemplate) return;
    // The pattern cell is passed along so that it survives the clearing; without it the next
    // redraw would find nothing to copy and return early.
    Skerry::ClearChildren(*content, cellTemplate);
    if (!_inventoryViewModel) return;
    // ListUp prepares the list that GetItemCount and GetItemByIndex then read, so it has to come
    // before both. Cell i shows position i of that list.
    _inventoryViewModel->ListUp(nowListType);
    const int cells = _inventoryViewModel->GetItemCount();
    for (int i = 0; i < cells; ++i) {
        auto* cell = Skerry::IBaseUi::CreateChild(content, *cellTemplate);
        if (!cell) continue;
        // A copy of the inactive pattern starts out inactive too.
        cell->SetActive(true);
        if (auto* unit = cell->GetComponent<InventoryListUnit>()) unit->ScrollCellIndex(i);
    }
}

void Inventory_Ui::SetTabNewMark(int tab) {
    bool marked = false;
    if (_inventoryViewModel) {
        // The last two tabs cover several kinds and have queries of their own. The first four map
        // to one kind each, a step higher: tab 2, the lures, asks for kind 3.
        if (tab == 5) marked = _inventoryViewModel->IsExistNewHaveStackItem();
        else if (tab == 4) marked = _inventoryViewModel->IsExistNewHaveCapsuleItem();
        else marked = _inventoryViewModel->IsExistNewHaveItem(tab + 1);
    }
    ShowChild(gameObject(), "Icon_new_" + std::to_string(tab), marked);
}

// Writes used and available slots, for example 37/50. A missing view model or missing player data
// puts 0 in its place.
void Inventory_Ui::SetTotalItemCount() {
    const auto& player = Skerry::QX_DataManager::Instance().playerData;
    SetText(gameObject(), "Text_TotalItemCount",
            sys::Format("{0}/{1}", _inventoryViewModel ? _inventoryViewModel->GetTotalItemCount() : 0,
                        player ? player->inventorySlotCount : 0));
}

void Inventory_Ui::SetAddSlotButton() {
    const auto& player = Skerry::QX_DataManager::Instance().playerData;
    // Hidden only once the player is known to have the maximum; without player data the button
    // stays visible.
    ShowChild(gameObject(), "Button_AddSlot", !(player && player->IsMaxInventorySlot()));
}

std::string Inventory_Ui::DurabilityColorHex(int durability) const {
    // Durability 0 takes entry 2, 1 to 3 take entry 1, and 4 or more take entry 0. A palette
    // shorter than that falls back to white.
    const std::size_t entry = durability == 0 ? 2 : durability <= 3 ? 1 : 0;
    return entry < durabilityColor.size() ? Skerry::PlaykitExtension::ToRGBHex(durabilityColor[entry]) : "#FFFFFF";
}

// Works in two passes: all eight slots are first put back to their empty look, then the equipped
// records are drawn over them. A slot whose item was taken off has no record, so without the first
// pass it would keep the old picture.
void Inventory_Ui::SetAllEquipItemInfo() {
    engine::GameObject& go = gameObject();
    for (int k = 1; k <= 8; ++k) {
        const std::string n = std::to_string(k);
        SetItemSprite(engine::FindWidget<AtlasImage>(go, "EquipIcon_" + n),
                      ResourceHelper::DefaultEquipIconSpriteName(static_cast<Skerry::QX_Enum::eItemType>(k)));
        SetText(go, "Text_Durability_" + n, "");
        ShowChild(go, "IconBg_" + n, false);
        ShowChild(go, "IconFrame_" + n, false);
        if (k <= 4) {
            ShowChild(go, "Reinforce_bg_" + n, false);
            SetText(go, "Text_Reinforce_" + n, "");
        }
    }
    if (!_inventoryViewModel) return;
    for (const auto& record : _inventoryViewModel->GetEquipItemList()) {
        const int k = record->itemType;
        if (k < 1 || k > 8) continue;
        const std::string n = std::to_string(k);
        SetItemSprite(engine::FindWidget<AtlasImage>(go, "EquipIcon_" + n), ResourceHelper::ItemSpriteName(k, record->itemIndex));
        const std::string colour = DurabilityColorHex(record->durability);
        if (k <= 4) {
            ShowChild(go, "Reinforce_bg_" + n, record->reinforceCount > 0);
            SetText(go, "Text_Reinforce_" + n, record->reinforceCount > 0 ? sys::Format("+{0}", record->reinforceCount) : "");
            // With a maximum of 0 the text stays blank from the first pass. Otherwise a rod at 7
            // of 20 reads 7/20, with only the 7 coloured.
            if (record->maxDurability > 0)
                SetText(go, "Text_Durability_" + n,
                        sys::Format("<color={0}>{1}</color>/{2}", colour, record->durability, record->maxDurability));
        } else if (record->maxDurability > 0) {
            // Capsules show the uses left without the maximum, for example x3.
            SetText(go, "Text_Durability_" + n, sys::Format("x<color={0}>{1}</color>", colour, record->durability));
        }
        ShowChild(go, "IconBg_" + n, true);
        ShowChild(go, "IconFrame_" + n, true);
        Rivercast::ItemRarityPictures::Fill(go, record->itemRarity, "IconBg_" + n, "IconFrame_" + n, "");
    }
    const auto rules = Skerry::QX_DataManager::Instance().itemData;
    // Written for all four kinds, shown or hidden, so the first pass does not reset it.
    for (int k = 1; k <= 4; ++k) ShowChild(go, "Image_SetBg_" + std::to_string(k), rules && rules->CheckEquipItemSet(k));
}

// ---------------------------------------------------------------- actions

void Inventory_Ui::OnBtnEquipInfoItem(int itemType) {
    const auto item = _inventoryViewModel ? _inventoryViewModel->GetEquipItemByType(itemType) : nullptr;
    if (item) SetPopupItemInfo(item);
}

void Inventory_Ui::OnBtnSelectFromUnit(int listIndex) {
    // The position was taken when the cell was drawn, and the list may have changed since, so it
    // is checked again before the lookup.
    if (!_inventoryViewModel || listIndex < 0 || listIndex >= _inventoryViewModel->GetItemCount()) return;
    const auto item = _inventoryViewModel->GetItemByIndex(listIndex);
    switch (item->inventorySlotType) {
    case eInventorySlotType::Item:
    case eInventorySlotType::StackItem: SetPopupItemInfo(item); break;
    case eInventorySlotType::AddSlot: OnBtnAddSlot(); break;
    // An empty cell ends here and does nothing.
    default: break;
    }
}

void Inventory_Ui::SetPopupItemInfo(const std::shared_ptr<ItemInfo>& itemInfo) {
    if (!itemInfo) return;
    // Remembered before the popup is pushed, so the selection stands even when no popup comes
    // back.
    selectedItemInfo = itemInfo;
    if (auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo))
        popup->Open(itemInfo, Popup_CommonItemInfo::eButtonType::Inventory, nullptr);
}

// Reached from the Add slots button and from the add-slot cell of the list. The callback holds a
// Ref, so a purchase that ends after the page is gone changes nothing here.
void Inventory_Ui::OnBtnAddSlot() {
    Skerry::QX_Sound::Instance().PlayEffect("FX_BT_Tok");
    auto parameters = FlowNavigationHelper::SpawnParam();
    const engine::Ref<Inventory_Ui> self(this);
    parameters->Set("did_ok", std::function<void()>([self] {
                        if (auto* page = self.get()) page->CallBackAddSlot();
                    }));
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_InventorySlotBuy, parameters);
}

// More slots change three things: whether the button may still be offered, the total shown, and
// the list itself, which also holds cells for empty slots and for adding more.
void Inventory_Ui::CallBackAddSlot() {
    SetAddSlotButton();
    SetTotalItemCount();
    RefreshInventoryList();
    Skerry::QX_PopupManager::OpenPopupLobby(
        Skerry::ePopupType::ButtonType0,
        Skerry::QX_Localization::Instance().GetText("Common_Result_Buy_Slot", Skerry::eTextCategory::Common), "", nullptr);
}

void Inventory_Ui::OnBtnTradeItem() {
    auto parameters = FlowNavigationHelper::SpawnParam();
    const engine::Ref<Inventory_Ui> self(this);
    parameters->Set("did_ok", std::function<void()>([self] {
                        // Only the tabs, the item count and the list are redrawn after a trade;
                        // the equipment slots keep their drawing.
                        if (auto* page = self.get()) page->RefreshInventoryList();
                    }));
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_ItemTrade, parameters);
}

void Inventory_Ui::OnBtnShop() { StartCoroutine(RequestShopInfo()); }

// Runs as a coroutine so that the page stays responsive while the shop data is on its way. The
// shop opens only after a successful answer, so it never opens without its data.
engine::Routine Inventory_Ui::RequestShopInfo() {
    auto parameters = FlowNavigationHelper::SpawnParam();
    const auto shop = Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>();
    if (!shop) {
        engine::Log::Error("no shop view model is installed: the shop cannot open");
        co_return;
    }
    // One shop page per answer: the button is held until it comes.
    const auto handle = Rivercast::HoldUntilAnswered(
        shop->RequestShopInfo(), Skerry::RequestGuard::Take(engine::FindWidget<engine::Button>(gameObject(), "Button_Shop")));
    co_await handle;
    if (!handle->IsSuccess()) co_return; // the page stays as it was
    FlowNavigationHelper::PushPage(ePageUi::Shop_Ui, parameters);
}

void Inventory_Ui::OnBtnClose() { FlowNavigationHelper::Pop(this); }

// Asks the view model for one proposal per kind, 1 to 4. One find is enough to open the popup;
// kinds without a proposal go in as null, and the order rod, reel, lure, line must be kept.
// Without any, nothing opens.
void Inventory_Ui::CheckQuickEquipment() {
    if (!_inventoryViewModel) return;
    std::shared_ptr<ItemInfo> picks[4];
    bool any = false;
    for (int kind = 1; kind <= 4; ++kind) {
        picks[kind - 1] = _inventoryViewModel->GetItemInfoForQuickEquipment(kind);
        any = any || picks[kind - 1] != nullptr;
    }
    if (!any) return;
    if (auto* popup = FlowNavigationHelper::PushPopup<Popup_QuickEquipment>(ePopupUi::Popup_QuickEquipment))
        popup->Open(picks[0], picks[1], picks[2], picks[3], nullptr);
}

// ---------------------------------------------------------------- cells

void InventoryListUnit::Awake() {
    // ScrollCellIndex also calls Awake, to have the groups ready before it fills the cell. This
    // guard keeps the second run from adding the four groups to slotTypeObj again.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    // The order must follow the values of eInventorySlotType, because ScrollCellIndex shows the
    // group whose position equals the type: StackItem is 1 and shows slotType_Stack.
    for (const char* name : {"slotType_Item", "slotType_Stack", "slotType_Empty", "slotType_AddSlot"})
        slotTypeObj.emplace_back(engine::FindChild(go, name));
    Skerry::OnClick(go.GetComponent<engine::Button>(), this, &InventoryListUnit::OnBtnSelect);
}

// Fills the cell from one position of the view model's list. Empty and add-slot cells stop after
// the group is chosen, stack items take their own branch, and equipment runs to the end. A
// position outside the list leaves the cell as it was.
void InventoryListUnit::ScrollCellIndex(int position) {
    Awake();
    engine::GameObject& go = gameObject();
    const auto inventory = Rivercast::GameIoc::InventoryViewModel();
    if (!inventory || position < 0 || position >= inventory->GetItemCount()) return;
    // The new name also sets the copy apart from the pattern, which DictionaryToList looks for as
    // plain InventoryListUnit.
    go.SetName(sys::Format("InventoryListUnit_{0}", position));
    // Kept because a tap reports this position, not the item.
    count = position;
    itemInfo = inventory->GetItemByIndex(position);
    const auto type = static_cast<std::size_t>(itemInfo->inventorySlotType);
    for (std::size_t g = 0; g < slotTypeObj.size(); ++g) SetShown(slotTypeObj[g], g == type);
    ShowChild(go, "iconBg", false);
    ShowChild(go, "iconFrame", false);
    ShowChild(go, "iconAbilityUp", false);
    const bool isCell = itemInfo->inventorySlotType == eInventorySlotType::Item ||
                        itemInfo->inventorySlotType == eInventorySlotType::StackItem;
    // Empty and add-slot cells carry made-up indexes from 9000000 up, so no table row is looked up
    // for them.
    tbItem = isCell ? TableData::Instance().GetItem(itemInfo->itemIndex) : nullptr;
    isNew = false;
    // An empty cell takes no tap.
    if (auto* button = go.GetComponent<engine::Button>())
        button->SetEnabled(itemInfo->inventorySlotType != eInventorySlotType::Empty);
    if (!isCell) return;
    const std::string name = tbItem ? TableExtension::GetName(*tbItem) : "";
    ItemInfo& item = *itemInfo;
    if (item.inventorySlotType == eInventorySlotType::StackItem) {
        ShowChild(go, "iconBgMaterial", true);
        ShowChild(go, "iconFrameMaterial", false);
        Rivercast::ItemRarityPictures::Fill(go, item.itemRarity, "iconBgMaterial", "", "iconGradeMaterial");
        SetText(go, "textStackMaterial", sys::Format("{0}", item.haveCount));
        SetItemSprite(engine::FindWidget<AtlasImage>(go, "iconMaterial"), ResourceHelper::ItemSpriteName(item.itemIndex));
        // Noted before the model's mark is cleared below, so that a later tap still knows to
        // refresh the tab's mark.
        isNew = item.newMarkCount > 0;
        SetNewMarkStackItem();
        // The model's summary loses its mark; this cell's copy keeps it
        // until the list is drawn again.
        inventory->SetHaveStackItemNewMarkOff(item.itemType, item.itemIndex);
        SetText(go, "textNameMaterial", name);
        return;
    }
    ShowChild(go, "iconBg", true);
    Rivercast::ItemRarityPictures::Fill(go, item.itemRarity, "iconBg", "", "iconGrade");
    ShowChild(go, "reinforceBg", item.reinforceCount > 0);
    SetText(go, "textReinforceCount", item.reinforceCount > 0 ? sys::Format("+{0}", item.reinforceCount) : "");
    std::string durability;
    // Pieces of kinds 1 to 4 that can wear out read like 12/30, even at 0. The rest read like x3,
    // and stay blank when nothing is left or there is no maximum.
    if (item.itemType >= 1 && item.itemType <= 4 && !ItemData::IsDefaultItem(item.itemType, item.itemIndex))
        durability = sys::Format("{0}/{1}", item.durability, item.maxDurability);
    else if (item.maxDurability > 0 && item.durability > 0)
        durability = sys::Format("x{0}", item.durability);
    SetText(go, "textDurability", durability);
    SetItemSprite(engine::FindWidget<AtlasImage>(go, "icon"), ResourceHelper::ItemSpriteName(item.itemType, item.itemIndex));
    // The order matters: isNew and the icon both read the count, which is cleared right after.
    // isNew carries the news on to OnBtnSelect.
    isNew = item.newMarkCount > 0;
    SetNewMark();
    item.newMarkCount = 0; // the mark shows on this drawing only
    SetText(go, "textName", name);
    SetText(go, "textLevel", "");
    const int tier = tbItem ? tbItem->TierMatch : 0;
    // An item without a table row counts as tier 0, and tier 0 hides the label.
    ShowChild(go, "textTier", tier > 0);
    SetText(go, "textTier", sys::Format("T{0}", tier));
    const auto rules = Skerry::QX_DataManager::Instance().itemData;
    // Only the main ability is compared, and a tie shows no arrow. The item worn in that kind is
    // compared with itself, gives 0 and so gets none.
    ShowChild(go, "iconAbilityUp",
         rules && rules->GetCompareEquipItemMainSubAbility(Skerry::QX_Enum::eItemAbilityMainSubType::Main, item) > 0);
    ShowChild(go, "NoticeEquip", false);
    ShowChild(go, "NoticeLimitPlayerLevel", false);
    ShowChild(go, "setInfo", false);
    if (item.isEquipment) {
        ShowChild(go, "NoticeEquip", true);
        int shared = 0;
        // Counts worn pieces of kinds 1 to 4 that share this item's set: with a lure and a line of
        // set 5 equipped, both cells count 2 and show the set icon. Items not worn never show it.
        if (tbItem && tbItem->ItemSetType != 0 && rules)
            for (int k = 1; k <= 4; ++k) shared += rules->GetEquipItemSetType(k) == tbItem->ItemSetType ? 1 : 0;
        ShowChild(go, "setInfo", shared >= 2);
        return;
    }
    if (tbItem && tbItem->ItemLevel > 0) SetText(go, "equipPlayerLevel", sys::Format("Lv.{0}", tbItem->ItemLevel));
}

void InventoryListUnit::SetNewMark() { ShowChild(gameObject(), "newIcon", itemInfo && itemInfo->newMarkCount > 0); }
void InventoryListUnit::SetNewMarkStackItem() {
    ShowChild(gameObject(), "newIconMaterial", itemInfo && itemInfo->newMarkCount > 0);
}

void InventoryListUnit::OnBtnSelect() {
    auto& bus = Rivercast::GameMessenger::Instance();
    if (itemInfo && itemInfo->inventorySlotType == eInventorySlotType::StackItem) {
        // The cell's copy keeps its mark until the list is drawn again.
        SetNewMarkStackItem();
        if (isNew) bus.Send(InventoryUiMessages::SetTabNewMarkMessage{5});
    } else if (itemInfo && itemInfo->inventorySlotType == eInventorySlotType::Item) {
        // The count was cleared when the cell was drawn, so this call takes the icon away. A stack
        // cell keeps its count, so there the icon stays.
        SetNewMark();
        // Turns the kind into its tab: kinds 5 to 8 share tab 4, and kinds 1 to 4 go one lower, so
        // a reel (2) refreshes tab 1. Stack items above use tab 5.
        if (isNew)
            bus.Send(InventoryUiMessages::SetTabNewMarkMessage{ItemData::IsCapsuleItem(itemInfo->itemType) ? 4 : itemInfo->itemType - 1});
    }
    // Further taps on the same drawing then send no tab message, only the selection.
    isNew = false;
    // Sent for add-slot cells too, as OnBtnSelectFromUnit decides by cell type what a tap does.
    bus.Send(InventoryUiMessages::SelectItemFromUnitMessage{count});
}
