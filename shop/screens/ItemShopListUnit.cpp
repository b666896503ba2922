/*
 * Fills one shop cell from a product row and the row of what it sells, and opens the matching
 * detail popup when the cell is tapped. Setup does the binding and stores the records; the tap
 * handlers read those stored records later, so they act on whatever was bound last. Inside Setup
 * the order matters: the locks are settled first, then one of four content branches fills the
 * middle of the cell, then the price, and last the info button, which depends on the locks.
 * Because cells are recycled, most steps hide as well as show.
 */
#include "shop/screens/ItemShopListUnit.h"

#include <cmath>

#include "common/ListUnitTierLocked.h"
#include "common/Popup_CommonItemInfo.h"
#include "common/ShopProductPrice.h"
#include "shop/screens/ListUnitGrade.h"
#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableExtension.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "items/ItemData.h"
#include "partners/PartnerViewModel.h"
#include "shop/ShopViewModel.h"
#include "shop/SupplyBoxViewModel.h"

using Rivercast::FlowNavigationHelper;
using Rivercast::ePopupUi;
using Skerry::QX_Enum;
using Skerry::SetShown;

namespace {

// Compared with a product's CostIndex. While IsObt() holds, a match shows obtCoralObj on a
// currency cell and keeps OnBtnSelect from opening the item detail popup.
constexpr int kCashCurrency = 6501;
// Checked in two places: on the item row in Setup, where it hides the ability, and on the product
// row in the tap handlers, where it selects the supply box popup.
constexpr int kSupplyBoxType = 21;

std::string ShopText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::Shop);
}

// A cell without this label is skipped, so the callers need no null checks of their own.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}

void SetTexture(const engine::Ref<engine::RawImage>& image, QX_Enum::eIconType type, int rarity) {
    if (auto* i = image.get()) i->texture = Skerry::QX_App::GetTextureIcon(type, rarity);
}

// Without an app instance this is false, and the cell behaves as it does outside that mode.
bool IsObt() { return Skerry::QX_App::HasInstance() && Skerry::QX_App::Instance()->isObt; }

} // namespace

// ---------------------------------------------------------------- overlays

void BaseShopListUnit::WireBase() {
    // Each lookup runs only while its reference is empty, so SetTierLock can call this on every
    // binding without searching again for what was found.
    engine::GameObject& root = gameObject();
    if (!_tierLocked) _tierLocked = engine::FindWidget<ListUnitTierLocked>(root, "_tierLocked");
    if (!_specialMarkImage) _specialMarkImage = engine::FindChild(root, "_specialMarkImage");
    if (!_grade) _grade = engine::FindWidget<ListUnitGrade>(root, "_grade");
}

void BaseShopListUnit::SetTierLock(int tier) {
    WireBase();
    auto* overlay = _tierLocked.get();
    if (!overlay) return;
    // Activated before Setup, because Setup may hide the overlay again for a player whose tier is
    // high enough. The other way round, the lock would stay up for everyone.
    overlay->gameObject().SetActive(true);
    overlay->Setup(tier, ListUnitTierLocked::OwnerType::Shop);
    // A cell that last showed a grade shop entry may still have its grade overlay up; a product
    // uses the tier lock instead.
    SetShown(_grade, false);
}

bool BaseShopListUnit::TierLockShown() const {
    // Reads the result that SetTierLock left behind, so it says something about the current
    // product only after that call. A cell without the overlay counts as not locked.
    const auto* overlay = _tierLocked.get();
    return overlay && overlay->gameObject().activeSelf();
}

// ---------------------------------------------------------------- product cell

void ItemShopListUnit::Awake() { Wire(); }

// Runs from Awake or from the first Setup, whichever comes first. The flag also keeps the click
// listener from being added twice, which would handle one tap two times.
void ItemShopListUnit::Wire() {
    if (_wired) return;
    _wired = true;
    WireBase();
    engine::GameObject& root = gameObject();
    icon = engine::FindWidget<AtlasImage>(root, "icon");
    iconBg = engine::FindWidget<engine::RawImage>(root, "iconBg");
    iconFrame = engine::FindWidget<engine::RawImage>(root, "iconFrame");
    gradeImage = engine::FindWidget<engine::RawImage>(root, "gradeImage");
    teck = engine::FindWidget<AtlasImage>(root, "teck");
    textName = engine::FindWidget<engine::Text>(root, "textName");
    textAbility = engine::FindWidget<engine::Text>(root, "textAbility");
    textLimitCnt = engine::FindWidget<engine::Text>(root, "textLimitCnt");
    textTier = engine::FindWidget<engine::Text>(root, "textTier");
    textDurability = engine::FindWidget<engine::Text>(root, "textDurability");
    bgLimit = engine::FindChild(root, "bgLimit");
    bgAblility = engine::FindChild(root, "bgAblility");
    obtCoralObj = engine::FindChild(root, "obtCoralObj");
    _shopProductPrice = engine::FindWidget<ShopProductPrice>(root, "_shopProductPrice");
    // The positions matter: SetAbility picks element 0 or 1 by the sign of the comparison, and it
    // indexes element 0 without checking the size, so this must have run before.
    iconAbilityArrow = {engine::FindChild(root, "iconAbilityArrow0"), engine::FindChild(root, "iconAbilityArrow1")};
    _infoButton = engine::FindWidget<engine::Button>(root, "_infoButton");
    expObj = engine::FindChild(root, "expObj");
    textAddExp = engine::FindWidget<engine::Text>(root, "textAddExp");
    descriptionObj = engine::FindChild(root, "descriptionObj");
    partnerLockedObj = engine::FindChild(root, "partnerLockedObj");
    partnerLockedName = engine::FindWidget<engine::Text>(root, "partnerLockedName");
    soldOutObj = engine::FindChild(root, "soldOutObj");
    bonusObj = engine::FindChild(root, "bonusObj");
    bonusText = engine::FindWidget<engine::Text>(root, "bonusText");
    // One listener serves the cell for good. It reads the stored records at the moment of the tap,
    // so a new binding needs no new listener.
    Skerry::OnClick(_infoButton.get(), this, &ItemShopListUnit::OnBtnSelect);
}

std::optional<int> ItemShopListUnit::BonusPercent(int count, int bonus) {
    // A bonus that is the whole amount or more is bad content: no division by
    // nothing, no negative percentage.
    if (bonus <= 0 || bonus >= count) return std::nullopt;
    // The percentage is measured against the amount without its bonus. A count of 120 with a bonus
    // of 20 gives 20 * 100 / 100 = 20; a count of 70 with a bonus of 10 gives 1000 / 60 = 16.67,
    // cut to 16.
    const float percent = static_cast<float>(bonus) * 100.0f / static_cast<float>(count - bonus);
    return static_cast<int>(std::trunc(percent));
}

// For content without a main ability. Background, text and both arrows go together, since any of
// them may be left over from an equipment product.
void ItemShopListUnit::HideAbility() {
    SetShown(bgAblility, false);
    SetShown(textAbility, false);
    for (const auto& arrow : iconAbilityArrow) SetShown(arrow, false);
}

// The content branch is chosen in a fixed order: an item row with a nonzero ItemType, then a
// partner item row, then an item row of type 0, which is a currency, then neither. If both rows
// are passed, an item of nonzero type wins, while an item of type 0 gives way to the partner item.
void ItemShopListUnit::Setup(std::shared_ptr<tb_ProductList> product, std::shared_ptr<tb_ItemEx> item,
                             std::shared_ptr<tb_PartnerItemEx> partnerItem) {
    Wire();
    // Without a product nothing is touched: the cell keeps both its look and its stored records.
    if (!product) return;
    const tb_ProductList& row = *product;
    // Only the currency branch shows these two marks, so hiding them here saves the other branches
    // from doing it.
    SetShown(bonusObj, false);
    SetShown(obtCoralObj, false);
    _productRecord = product;
    _itemRecord = item;
    _partnerRecord = nullptr;
    // OnBtnSelect tests the grade entry before the product, so an entry left from an earlier
    // binding would take over the taps of this product.
    _userGradeItem = nullptr;
    _gradeShopDesc = nullptr;

    SetText(textTier, "T" + std::to_string(row.TierMatch));
    const auto shop = Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>();
    // Without a shop view model the count is 0, as for a product never bought.
    const int bought = shop ? shop->GetBuyValidCount(row.Index) : 0;
    SetText(textName, Skerry::QX_Localization::Instance().GetText(sys::Format("tb_Shop_name_{0}", row.Index),
                                                                  Skerry::eTextCategory::tb_Shop));
    // Zero or less means the product has no tack mark.
    if (row.ProductTack > 0) {
        SetShown(teck, true);
        if (auto* t = teck.get()) t->SetSpriteName(ResourceHelper::TeckSpriteName(row.ProductTack));
    } else {
        SetShown(teck, false);
    }

    bool soldOut = false;
    // A limit of zero or less means unlimited: no counter, and never sold out. With a limit of 3
    // and 1 bought, the text ends in "1 / 3"; at 3 bought the sold-out mark appears.
    if (row.BuyLimitCount <= 0) {
        SetText(textLimitCnt, "");
        SetShown(bgLimit, false);
    } else {
        SetText(textLimitCnt, ShopText(sys::Format("limited_sale_{0}", row.BuyType)) + " " + std::to_string(bought) +
                                  " / " + std::to_string(row.BuyLimitCount));
        SetShown(bgLimit, true);
        soldOut = bought == row.BuyLimitCount;
    }
    SetShown(soldOutObj, soldOut);

    // The picture belongs to the product, by its own index in the shop atlas, and not to the item
    // it sells.
    if (auto* i = icon.get()) {
        if (auto* atlases = AtlasManager::Instance()) i->SetAtlas(atlases->GetAtlas(AtlasManager::AtlasType::Shop));
        i->SetSpriteName(ResourceHelper::ShopSpriteName(row.Index));
    }

    bool partnerLocked = false;
    if (row.PartnerLimit != 0) {
        const auto partners = Rivercast::GameIoc::ViewModel().GetInstance<PartnerViewModel>();
        // Without a partner view model the partner counts as not owned, so the product stays
        // locked.
        partnerLocked = !(partners && partners->IshavePartnerCheck(row.PartnerLimit));
        SetShown(partnerLockedObj, partnerLocked);
        if (partnerLocked) {
            const std::string partnerName = Skerry::QX_Localization::Instance().GetText(
                sys::Format("MissionNpc_{0}", row.PartnerLimit), Skerry::eTextCategory::MissionNpc);
            SetText(partnerLockedName, sys::Format(ShopText("Shop_Partner_Lock"), partnerName));
        }
    } else {
        SetShown(partnerLockedObj, false);
    }
    // The partner lock takes precedence: the tier is tested only when the partner requirement is
    // met or absent.
    if (!partnerLocked) SetTierLock(row.TierMatch);

    if (item && item->ItemType != 0) {
        SetTexture(gradeImage, QX_Enum::eIconType::ItemRarity_Grade, item->Rarity);
        SetTexture(iconBg, QX_Enum::eIconType::ItemRarity_Bg, item->Rarity);
        SetText(textDurability, "");
        // A supply box has an item row but no main ability to compare, so it shows none.
        if (item->ItemType == kSupplyBoxType) HideAbility();
        else SetAbility(*item);
        SetText(textAddExp, "");
        SetShown(expObj, false);
        SetShown(iconFrame, false);
    } else if (partnerItem) {
        // Set in this branch alone. OnBtnSelect uses it to decide whether the detail popup gets
        // the partner row or the item row.
        _partnerRecord = partnerItem;
        SetTexture(gradeImage, QX_Enum::eIconType::ItemRarity_Grade, partnerItem->Rarity);
        SetTexture(iconBg, QX_Enum::eIconType::ItemRarity_Bg, partnerItem->Rarity);
        SetTexture(iconFrame, QX_Enum::eIconType::ItemRarity_Frame, partnerItem->Rarity);
        SetShown(expObj, true);
        SetText(textAddExp, std::to_string(partnerItem->GetExp));
        HideAbility();
        SetText(textDurability, "");
        SetShown(iconFrame, true);
    } else if (item) {
        // An amount of a currency.
        if (IsObt() && row.CostIndex == kCashCurrency) SetShown(obtCoralObj, true);
        // An ItemCount of 1200 with an ItemBonus of 200 gives 200 * 100 / 1000, shown as "+ 20%".
        // A product with no bonus falls through silently; only a positive bonus that fails the
        // check is logged.
        if (const auto percent = BonusPercent(row.ItemCount, row.ItemBonus)) {
            SetShown(bonusObj, true);
            SetText(bonusText, "+ " + std::to_string(*percent) + "%");
        } else if (row.ItemBonus > 0) {
            engine::Log::Warning(sys::Format("product {0}: a bonus of {1} is not a part of its amount {2}", row.Index,
                                             row.ItemBonus, row.ItemCount));
        }
        SetTexture(gradeImage, QX_Enum::eIconType::ItemRarity_Grade, item->Rarity);
        SetTexture(iconBg, QX_Enum::eIconType::ItemRarity_Bg, item->Rarity);
        HideAbility();
        SetText(textDurability, "");
        SetText(textAddExp, "");
        SetShown(expObj, false);
        SetShown(iconFrame, false);
    } else {
        // No row for what the product sells: its name and price only.
        engine::Log::Error(sys::Format("product {0} sells item {1} of kind {2}, which has no row", row.Index,
                                       row.ItemIndex, row.ItemType));
        HideAbility();
        SetText(textDurability, "");
        SetText(textAddExp, "");
        SetShown(expObj, false);
        SetShown(iconFrame, false);
    }

    // Every kind of content shows the row's price.
    ShowPrice(row);

    // Must follow SetTierLock, because the overlay decides for itself whether it stays up.
    const bool covered = TierLockShown() || partnerLocked;
    if (covered) {
        SetInfoButton(false);
        // The description is drawn over the overlay.
        if (auto* description = descriptionObj.get()) {
            // Last among its siblings means drawn on top. The object ends up active whatever state
            // it was in before.
            description->transform().SetAsLastSibling();
            description->SetActive(false);
            description->SetActive(true);
        }
    } else {
        // Needed on recycled cells: the previous product may have been locked and left the button
        // disabled.
        SetInfoButton(true);
    }
}

// A recycled cell keeps what its previous product left; a row with more
// costs than the widget shows would keep the previous product's price, so the
// widget is hidden for it and shown again for the next row it can show.
void ItemShopListUnit::ShowPrice(const tb_ProductList& product) {
    auto* price = _shopProductPrice.get();
    if (!price) return;
    // The widget is asked first, and SetPrice is called only for a row it says it can show.
    const bool shown = price->ShowsPriceOf(product);
    SetShown(&price->gameObject(), shown);
    if (shown) price->SetPrice(product);
}

// Writes the item's main ability and an arrow from the comparison with the equipped item. The
// arrow depends only on the sign of the difference, and a difference of zero shows none.
void ItemShopListUnit::SetAbility(const tb_ItemEx& item) {
    using Main = QX_Enum::eItemAbilityMainSubType;
    const auto data = Skerry::QX_DataManager::Instance().itemData;
    const int kind = item.ItemType;
    const std::string name = ItemData::GetItemMainSubAbilityName(Main::Main, kind);
    // Without item data both the value and the difference are 0, so no arrow appears.
    const float value = data ? data->GetItemMainSubAbility(Main::Main, kind, item.Index, 0) : 0.0f;
    // Both arrows are cleared before one is chosen; otherwise a recycled cell could show both.
    for (const auto& arrow : iconAbilityArrow) SetShown(arrow, false);
    const float difference = data ? data->GetCompareEquipItemMainSubAbility(Main::Main, item) : 0.0f;
    if (difference > 0) {
        SetShown(bgAblility, true);
        if (iconAbilityArrow.size() > 1) SetShown(iconAbilityArrow[1], true);
    } else if (difference < 0) {
        SetShown(bgAblility, true);
        SetShown(iconAbilityArrow[0], true);
    }

    float shown = value;
    std::string suffix;
    // The kind decides how the number reads. Kinds 1, 2 and 8 are shown as they are, kind 4 is a
    // distance, and the rest are fractions shown as percentages: 0.125 becomes "12.5%".
    if (kind == 1 || kind == 2 || kind == 8) {
        // whole-number abilities
    } else if (kind == 4) {
        // With the cm setting the value is shown unchanged and marked "m". With the ft setting,
        // 100 times the value is converted to yd and the fraction is dropped, so a result of 54.7
        // reads "54yd". With another setting the number has no unit.
        const auto unit = Skerry::QX_DataManager::Instance().distanceUnitType;
        if (unit == QX_Enum::eUnitType::cm) {
            suffix = "m";
        } else if (unit == QX_Enum::eUnitType::ft) {
            shown = std::trunc(QX_Util::ConvertUnit(value * 100.0f, QX_Enum::eUnitType::yd));
            suffix = "yd";
        }
    } else {
        shown = value * 100.0f;
        suffix = "%";
    }
    // Kinds 1 to 4 show the text unless the item is the default one of its kind, kinds 5 to 8 show
    // it regardless, and other kinds hide it.
    bool visible = false;
    if (kind >= 1 && kind <= 4) visible = !ItemData::IsDefaultItem(kind, item.Index);
    else if (kind >= 5 && kind <= 8) visible = true;
    SetShown(textAbility, visible);
    // G7 keeps at most seven significant digits and adds no trailing zeros: 12.5 reads "12.5" and
    // 30 reads "30".
    SetText(textAbility, sys::Format("{0} {1}{2}", name, sys::Format("{0:G7}", shown), suffix));
}

void ItemShopListUnit::SetInfoButton(bool enabled) {
    if (auto* b = _infoButton.get()) b->SetInteractable(enabled);
}

// A cell without the button reports it as disabled.
bool ItemShopListUnit::InfoButtonEnabled() const {
    const auto* b = _infoButton.get();
    return b && b->interactable();
}

// A box's contents with their rates; opened from the cell itself (not from
// its info button) the popup also gets the product on offer.
void ItemShopListUnit::OpenSupplyBoxInfo(bool withProduct) {
    // Only one such popup is opened at a time, so a quick second tap does nothing. The item row is
    // required, since it names the box.
    if (FlowNavigationHelper::HasPopup(ePopupUi::Popup_SupplyBoxInfo) || !_itemRecord) return;
    // The keys and the stored types must match what Popup_SupplyBoxInfo::Show reads. If the box
    // view model is absent, "list" is left out and the popup falls back to an empty list.
    auto parameters = FlowNavigationHelper::SpawnParam();
    if (const auto boxes = Rivercast::GameIoc::ViewModel().GetInstance<SupplyBoxViewModel>())
        parameters->Set("list", boxes->CreateSupplyPreviewItems(_itemRecord->Index));
    parameters->Set("item_record", _itemRecord);
    // This is what turns the popup into a buying screen; without it the price and the buy button
    // stay hidden.
    if (withProduct) parameters->Set("shop_record", _productRecord);
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_SupplyBoxInfo, parameters);
}

// The order of the checks sets the outcome. A grade shop entry comes first because it has no
// product row; a supply box comes before the currency check, so a box paid in that currency still
// opens.
void ItemShopListUnit::OnBtnSelect() {
    if (_userGradeItem) {
        OpenGradeEntry();
        return;
    }
    if (!_productRecord) return;
    const tb_ProductList& row = *_productRecord;
    if (row.ItemType == kSupplyBoxType) {
        OpenSupplyBoxInfo(true);
        return;
    }
    // In this mode such a product opens no detail popup, and so offers no way to its buy button.
    if (IsObt() && row.CostIndex == kCashCurrency) return;
    if (FlowNavigationHelper::HasPopup(ePopupUi::Popup_CommonItemInfo)) return;
    auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo);
    if (!popup) return;
    // The buy is the popup's Shop buttons'.
    if (_partnerRecord) popup->Open(_productRecord, _partnerRecord, Popup_CommonItemInfo::eButtonType::Shop, nullptr);
    else popup->Open(_productRecord, _itemRecord, Popup_CommonItemInfo::eButtonType::Shop, nullptr);
}

// Shows what the product gives, by item index and count, with the popup's Normal buttons. No
// product row is passed on, unlike in OnBtnSelect.
void ItemShopListUnit::OnBtnInfo() {
    if (!_productRecord) return;
    const tb_ProductList& row = *_productRecord;
    if (row.ItemType == kSupplyBoxType) {
        OpenSupplyBoxInfo(false);
        return;
    }
    if (FlowNavigationHelper::HasPopup(ePopupUi::Popup_CommonItemInfo)) return;
    if (auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo))
        popup->OpenGainItem(row.ItemIndex, row.ItemCount, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}
