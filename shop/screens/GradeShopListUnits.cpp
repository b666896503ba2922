/*
 * Fills the list cells of the grade shop and opens the item detail popup when one is tapped. An
 * entry gives the purchase key, the sold-out flag and the index of a table row; the row gives the
 * item, the price and the grade group. A set-up wires the widgets, drops what the cell stored for
 * its previous use, resolves the row and then fills picture, name, price and overlay. The tap
 * handlers read the stored records later, so a set-up that finds no row leaves them null and a tap
 * does nothing.
 */
#include "shop/screens/GradeShopListUnits.h"

#include "common/ListUnitTierLocked.h"
#include "common/Popup_CommonItemInfo.h"
#include "common/ShopProductPrice.h"
#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableExtension.h"
#include "data/tables/tb_GradeShop.h"
#include "data/tables/tb_Item.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "player/MyProfileViewModel.h"
#include "shop/ShopMessages.h"
#include "shop/ShopViewModel.h"
#include "shop/screens/ListUnitGrade.h"

using Rivercast::FlowNavigationHelper;
using Rivercast::ePopupUi;
using Rivercast::Service::Param::UserGradeItem;
using Skerry::SetShown;
using GradeShopDesc = GradeShopViewModel::GradeShopDesc;

namespace {

// A null reference is skipped, so a set-up may write to a label that its cell does not have.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}

// The sprite name follows from the row's type and index alone, which lets a currency cell get its
// picture without an item record.
void SetIcon(const engine::Ref<AtlasImage>& icon, const tb_GradeShop& row) {
    if (auto* i = icon.get()) i->SetSpriteName(ResourceHelper::ItemSpriteName(row.ItemType, row.ItemIndex));
}

void SetInfoButton(const engine::Ref<engine::Button>& button, bool enabled) {
    if (auto* b = button.get()) b->SetInteractable(enabled);
}

} // namespace

namespace grade_cells {

std::shared_ptr<tb_GradeShop> RowOf(const UserGradeItem& entry) {
    auto row = tb_GradeShop::Manager.GetItemByIndex(entry.grade_shop_idx);
    // Logged here for the callers, which then need only test for null.
    if (!row)
        engine::Log::Error(sys::Format("grade shop entry {0} names grade shop row {1}, which does not exist",
                                       entry.gs_purchase_key, entry.grade_shop_idx));
    return row;
}

// ItemIndex receives the index of the grade shop row, not that of the item sold: an entry with
// grade_shop_idx 12 whose row sells item 3005 gives ItemIndex 12. The item record therefore
// travels to the popup as a separate argument.
GradeShopDesc DescOf(const tb_GradeShop& row, const UserGradeItem& entry) {
    GradeShopDesc desc;
    desc.ItemType = row.ItemType;
    desc.CostIndex = row.CostIndex;
    desc.CostAmount = row.CostCount;
    desc.ItemKey = entry.gs_purchase_key;
    desc.ItemIndex = entry.grade_shop_idx;
    return desc;
}

} // namespace grade_cells

// ---------------------------------------------------------------- overlays

ShopProductPrice* BaseShopListUnit::Price() {
    // Looked up by name on each call and not cached, so the node in the cell template must keep
    // this exact name. Callers test the result for null.
    return engine::FindWidget<ShopProductPrice>(gameObject(), "_shopProductPrice");
}

// Picks one of three states for the overlay: sold out, locked by grade, or hidden. Sold out is
// tested first and wins over the lock.
void BaseShopListUnit::SetGrade(const tb_GradeShop& row, const UserGradeItem& entry) {
    WireBase();
    // A recycled cell may still show the tier lock of a shop product, which does not apply to a
    // grade entry.
    SetShown(_tierLocked, false);
    auto* overlay = _grade.get();
    if (!overlay) return;
    // Returns before the group lookup, so a sold-out entry is shown as such whatever its grade
    // group is.
    if (entry.is_soldout) {
        overlay->gameObject().SetActive(true);
        overlay->SetSoldout();
        return;
    }
    const auto shop = Rivercast::GameIoc::ViewModel().GetInstance<GradeShopViewModel>();
    const auto* group = shop ? shop->GetGradeGroupDesc(row.GradeGroup) : nullptr;
    if (!group) {
        // Bad content: no group to compare with; the entry stays usable.
        engine::Log::Error(sys::Format("grade shop row {0} names grade group {1}, which does not exist", row.Index,
                                       row.GradeGroup));
        overlay->gameObject().SetActive(false);
        return;
    }
    const auto profile = Rivercast::GameIoc::ViewModel().GetInstance<MyProfileViewModel>();
    // Without a profile the grade counts as 0, so any limit above 0 locks the entry.
    const int grade = profile ? profile->GetGradeLevel() : 0;
    // The limit itself is enough: with LimitGradeLevel 5, grade 5 hides the overlay and grade 4
    // shows the lock with the number 5.
    if (grade >= group->LimitGradeLevel) {
        overlay->gameObject().SetActive(false);
        return;
    }
    overlay->gameObject().SetActive(true);
    overlay->SetLocked(group->LimitGradeLevel);
}

// Marks the cell without an entry or a row at hand. The entry's own flag is not touched, so the
// next SetGrade decides again from is_soldout.
void BaseShopListUnit::SetSoldout() {
    WireBase();
    if (auto* overlay = _grade.get()) {
        overlay->gameObject().SetActive(true);
        overlay->SetSoldout();
    }
}

// True for a sold-out and for a locked cell alike, since both use the same overlay object; it
// cannot tell the two apart.
bool BaseShopListUnit::GradeShown() const {
    const auto* overlay = _grade.get();
    return overlay && overlay->gameObject().activeSelf();
}

// ---------------------------------------------------------------- item cell

void ItemShopListUnit::Setup(std::shared_ptr<UserGradeItem> entry) {
    // Wiring comes first because the lines below write through the widget references. A null entry
    // then returns with the cell's content and records unchanged.
    Wire();
    if (!entry) return;
    // Cells are recycled, so the parts that another use may have switched on are reset here. This
    // has to happen before SetAbility, or it would undo what that call shows.
    SetShown(obtCoralObj, false);
    SetShown(descriptionObj, false);
    SetText(textDurability, "");
    for (const auto& arrow : iconAbilityArrow) SetShown(arrow, false);
    SetShown(textAbility, false);
    SetText(textAddExp, "");
    SetShown(expObj, false);
    SetShown(iconFrame, false);
    SetShown(teck, false);
    _userGradeItem = entry;
    _productRecord = nullptr;
    _partnerRecord = nullptr;
    // Stays null until the end of a complete set-up; OpenGradeEntry takes a non-null description
    // as the sign that there is something to open.
    _gradeShopDesc = nullptr;
    const auto row = grade_cells::RowOf(*entry);
    // The item is looked up only when the row exists. RowOf has already logged a missing row, so
    // the error below is kept for a row whose item is missing.
    const auto item = row ? tb_Item::Manager.GetItemByIndex(row->ItemIndex) : nullptr;
    if (row && !item)
        engine::Log::Error(sys::Format("grade shop row {0} sells item {1}, which has no row", row->Index, row->ItemIndex));
    if (!row || !item) {
        _userGradeItem = nullptr;
        _itemRecord = nullptr;
        SetText(textName, "");
        SetInfoButton(false);
        return;
    }
    SetIcon(icon, *row);
    _itemRecord = item;
    SetText(textName, TableExtension::GetName(*item));
    SetAbility(*item);
    if (auto* price = Price()) price->SetPrice(row->CostIndex, row->CostCount, 0, 0);
    SetGrade(*row, *entry);
    // Built after row and item are both known, which keeps the description and _itemRecord about
    // the same entry.
    _gradeShopDesc = std::make_shared<GradeShopDesc>(grade_cells::DescOf(*row, *entry));
    SetInfoButton(true);
}

void ItemShopListUnit::OpenGradeEntry() {
    if (!_gradeShopDesc || !_itemRecord) return;
    if (auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo))
        popup->Open(*_gradeShopDesc, _itemRecord, Popup_CommonItemInfo::eButtonType::GradeShop, nullptr);
}

// ---------------------------------------------------------------- partner item cell

void PartnerShopListUnit::Awake() { Wire(); }

// Awake and both set-ups call this, so whichever runs first finds the widgets, and the flag keeps
// the click handler from being added twice. The copy constructor passes on only the base, so a
// copied cell starts with _wired false and finds its own children.
void PartnerShopListUnit::Wire() {
    if (_wired) return;
    _wired = true;
    WireBase();
    engine::GameObject& root = gameObject();
    icon = engine::FindWidget<AtlasImage>(root, "icon");
    iconBg = engine::FindWidget<engine::RawImage>(root, "iconBg");
    iconFrame = engine::FindWidget<engine::RawImage>(root, "iconFrame");
    textName = engine::FindWidget<engine::Text>(root, "textName");
    textAddExp = engine::FindWidget<engine::Text>(root, "textAddExp");
    _infoButton = engine::FindWidget<engine::Button>(root, "_infoButton");
    Skerry::OnClick(_infoButton.get(), this, &PartnerShopListUnit::OnBtnSelect);
}

void PartnerShopListUnit::Setup(std::shared_ptr<UserGradeItem> entry) {
    Wire();
    if (!entry) return;
    _userGradeItem = entry;
    _gradeShopDesc = nullptr;
    // Must be cleared, because the tap handler tests _shopRecord first: a product left from an
    // earlier use would open instead of this entry.
    _shopRecord = nullptr;
    const auto row = grade_cells::RowOf(*entry);
    const auto item = row ? tb_PartnerItem::Manager.GetItemByIndex(row->ItemIndex) : nullptr;
    if (row && !item)
        engine::Log::Error(sys::Format("grade shop row {0} sells partner item {1}, which has no row", row->Index,
                                       row->ItemIndex));
    if (!row || !item) {
        _userGradeItem = nullptr;
        // With the item record null the tap handler returns at its first test.
        _partnerItemRecord = nullptr;
        SetText(textName, "");
        SetInfoButton(_infoButton, false);
        return;
    }
    SetIcon(icon, *row);
    _partnerItemRecord = item;
    SetText(textName, TableExtension::GetName(*item));
    if (auto* price = Price()) price->SetPrice(row->CostIndex, row->CostCount, 0, 0);
    SetGrade(*row, *entry);
    _gradeShopDesc = std::make_shared<GradeShopDesc>(grade_cells::DescOf(*row, *entry));
    SetInfoButton(_infoButton, true);
}

void PartnerShopListUnit::Setup(std::shared_ptr<tb_ProductList> product, std::shared_ptr<tb_PartnerItemEx> partnerItem) {
    Wire();
    if (!product) return;
    // The arguments are moved from here on, so the rest of the method must read the members.
    _shopRecord = std::move(product);
    _partnerItemRecord = std::move(partnerItem);
    _userGradeItem = nullptr;
    // The counterpart of the entry set-up: with the description gone, a tap can only lead to the
    // product.
    _gradeShopDesc = nullptr;
    if (const auto* item = _partnerItemRecord.get()) {
        using Skerry::QX_Enum;
        if (auto* bg = iconBg.get()) bg->texture = Skerry::QX_App::GetTextureIcon(QX_Enum::eIconType::ItemRarity_Bg, item->Rarity);
        if (auto* frame = iconFrame.get())
            frame->texture = Skerry::QX_App::GetTextureIcon(QX_Enum::eIconType::ItemRarity_Frame, item->Rarity);
        // A product has no grade shop row, so the sprite comes from the item record's own type and
        // index instead of through SetIcon.
        if (auto* i = icon.get()) i->SetSpriteName(ResourceHelper::ItemSpriteName(static_cast<int>(item->ItemType), item->Index));
        SetText(textAddExp, std::to_string(item->GetExp));
    } else {
        engine::Log::Error(sys::Format("product {0} sells partner item {1}, which has no row", _shopRecord->Index,
                                       _shopRecord->ItemIndex));
        SetText(textAddExp, "");
    }
    // A row whose price the widget cannot show hides it: a recycled cell
    // shows nothing of its previous product's price.
    if (auto* price = Price()) {
        const bool shown = price->ShowsPriceOf(*_shopRecord);
        SetShown(&price->gameObject(), shown);
        if (shown) price->SetPrice(*_shopRecord);
    }
    SetTierLock(_shopRecord->TierMatch);
}

void PartnerShopListUnit::OnBtnSelectFromPartnerItemUnit() {
    if (!_partnerItemRecord) return;
    // Each set-up clears the record of the other, so at most one of _shopRecord and _gradeShopDesc
    // is set and decides which form of the popup opens.
    if (_shopRecord) {
        if (auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo))
            popup->Open(_shopRecord, _partnerItemRecord, Popup_CommonItemInfo::eButtonType::Shop, nullptr);
        return;
    }
    if (!_gradeShopDesc) return;
    if (auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo))
        popup->Open(*_gradeShopDesc, _partnerItemRecord, Popup_CommonItemInfo::eButtonType::GradeShop, nullptr);
}

// ---------------------------------------------------------------- currency cell

void CoinShopListUnit::Awake() { Wire(); }

// Runs once, like the partner cell's wiring, and for the same reason: a second pass would add the
// click handler again.
void CoinShopListUnit::Wire() {
    if (_wired) return;
    _wired = true;
    WireBase();
    engine::GameObject& root = gameObject();
    icon = engine::FindWidget<AtlasImage>(root, "icon");
    textName = engine::FindWidget<engine::Text>(root, "textName");
    _infoButton = engine::FindWidget<engine::Button>(root, "_infoButton");
    Skerry::OnClick(_infoButton.get(), this, &CoinShopListUnit::OnBtnSelect);
}

void CoinShopListUnit::Setup(std::shared_ptr<UserGradeItem> entry) {
    Wire();
    if (!entry) return;
    _userGradeItem = entry;
    _shopViewModel = Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>();
    const auto row = grade_cells::RowOf(*entry);
    // A currency needs only its grade shop row here; its name comes from a text key and not from
    // an item record.
    if (!row) {
        _userGradeItem = nullptr;
        SetText(textName, "");
        SetInfoButton(_infoButton, false);
        return;
    }
    // The atlas is assigned before SetIcon names the sprite, so that the name refers to the item
    // atlas.
    if (auto* i = icon.get()) {
        if (auto* atlases = AtlasManager::Instance()) i->SetAtlas(atlases->GetAtlas(AtlasManager::AtlasType::Item));
    }
    SetIcon(icon, *row);
    // The amount is part of the name: ItemCount 500 and ItemIndex 2 give "500 " followed by the
    // common text of Common_ConsumeItemName_2.
    SetText(textName, sys::Format("{0} {1}", row->ItemCount,
                                  Skerry::QX_Localization::Instance().GetTextCommon(
                                      "Common_ConsumeItemName_" + std::to_string(row->ItemIndex))));
    if (auto* price = Price()) price->SetPrice(row->CostIndex, row->CostCount, 0, 0);
    SetGrade(*row, *entry);
    SetInfoButton(_infoButton, true);
}

// The cell keeps only the entry, so the row is resolved again and the description is built at the
// moment of the tap.
void CoinShopListUnit::OnBtnSelect() {
    if (!_userGradeItem) return;
    const auto row = grade_cells::RowOf(*_userGradeItem);
    if (!row) return;
    GradeShopDesc desc = grade_cells::DescOf(*row, *_userGradeItem);
    // DescOf does not fill the amount, so it is added here for the currency popup.
    desc.ItemCount = row->ItemCount;
    const auto item = tb_Item::Manager.GetItemByIndex(row->ItemIndex);
    if (auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo))
        popup->OpenCurrencyItem(desc, item, Popup_CommonItemInfo::eButtonType::GradeShop, nullptr);
}

// Reads nothing from the cell, so it does not depend on which entry the cell holds by then.
void CoinShopListUnit::SuccessPurchase() {
    Rivercast::GameMessenger::Instance().Send(RefreshShopMessage{});
    Skerry::QX_PopupManager::OpenPopupLobby(
        Skerry::ePopupType::ButtonType0, Skerry::QX_Localization::Instance().GetTextCommon("Common_Success_Buy"), "",
        nullptr);
}
