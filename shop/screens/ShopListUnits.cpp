/*
 * Fills the package cells of the shop list and opens the box contents popup from them. Setup is
 * run for each product a cell takes on: it wires the widgets if that is still to be done, keeps
 * the two records and rewrites the cell from them. It also hides the ability text and arrows, so
 * SetAbility has to come after it for a product that shows them. A tap uses the records kept by
 * the last Setup.
 */
#include "shop/screens/ShopListUnits.h"

#include <cmath>

#include "common/ListUnitTierLocked.h"
#include "common/Popup_CommonItemInfo.h"
#include "common/ShopProductPrice.h"
#include "data/AtlasImage.h"
#include "data/ResourceHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "items/ItemData.h"
#include "shop/ShopMessages.h"
#include "shop/ShopViewModel.h"
#include "shop/SupplyBoxViewModel.h"

using Rivercast::FlowNavigationHelper;
using Rivercast::ePopupUi;
using Skerry::QX_Enum;
using Skerry::SetShown;

namespace {

using engine::ButtonNode;
using engine::ImageNode;
using engine::RawImageNode;
using engine::TextNode;
using engine::ViewNode;

// This setter and the two after it skip a widget that was not found, so a cell can be filled
// before its layout is complete.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}

void SetTexture(const engine::Ref<engine::RawImage>& image, QX_Enum::eIconType type, int rarity) {
    if (auto* i = image.get()) i->texture = Skerry::QX_App::GetTextureIcon(type, rarity);
}

void SetSprite(const engine::Ref<AtlasImage>& image, const std::string& sprite) {
    if (auto* i = image.get()) i->SetSpriteName(sprite);
}

ViewNode TierLockNode() {
    return ViewNode("_tierLocked")
        .Inactive()
        .Add<ListUnitTierLocked>()
        .Children({ImageNode("icon"), TextNode("amount"), TextNode("lv"), TextNode("tier"), ButtonNode("unlock", "Unlock")});
}

// The row's price when the widget can show it; hidden otherwise, so that a
// recycled cell shows nothing of its previous product's price.
void ShowPrice(const engine::Ref<ShopProductPrice>& widget, const tb_ProductList& product) {
    auto* price = widget.get();
    if (!price) return;
    const bool shown = price->ShowsPriceOf(product);
    // Visibility is set in both cases, so a widget hidden for one product comes back for the next,
    // and it is shown before it gets its price.
    SetShown(&price->gameObject(), shown);
    if (shown) price->SetPrice(product);
}

void OpenSupplyBoxInfo(const std::shared_ptr<tb_ItemEx>& item, const std::shared_ptr<tb_ProductList>& product) {
    if (!item) return;
    auto parameters = FlowNavigationHelper::SpawnParam();
    // The preview lines are looked up by the item's Index, not by the product's.
    if (const auto boxes = Rivercast::GameIoc::ViewModel().GetInstance<SupplyBoxViewModel>())
        parameters->Set("list", boxes->CreateSupplyPreviewItems(item->Index));
    parameters->Set("item_record", item);
    parameters->Set("shop_record", product);
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_SupplyBoxInfo, parameters);
}

} // namespace

// ---------------------------------------------------------------- package

ViewNode PackageShopListUnit::Node(std::string name) {
    // Wire looks the children up by these names. The digit in the arrow names is their place in
    // iconAbilityArrow: 0 points down, 1 points up.
    return ViewNode(std::move(name))
        .Size(260, 420)
        .Add<PackageShopListUnit>()
        .Children({
            RawImageNode("iconBg"),
            ViewNode("icon").Add<AtlasImage>(),
            TextNode("textName"),
            TextNode("textAbility"),
            ImageNode("iconAbilityArrow0", "arrow_down").Inactive(),
            ImageNode("iconAbilityArrow1", "arrow_up").Inactive(),
            TextNode("textDurability"),
            ShopProductPrice::Node("_shopProductPrice"),
            ButtonNode("_infoButton", "Info"),
            TierLockNode(),
        });
}

void PackageShopListUnit::Awake() { Wire(); }

// Called from Awake and from every Setup, so the cell is wired by whichever comes first; once that
// has succeeded, further calls return at once.
void PackageShopListUnit::Wire() {
    if (_wired) return;
    WireBase();
    engine::GameObject& root = gameObject();
    icon = engine::FindWidget<AtlasImage>(root, "icon");
    iconBg = engine::FindWidget<engine::RawImage>(root, "iconBg");
    textName = engine::FindWidget<engine::Text>(root, "textName");
    textAbility = engine::FindWidget<engine::Text>(root, "textAbility");
    textDurability = engine::FindWidget<engine::Text>(root, "textDurability");
    _shopProductPrice = engine::FindWidget<ShopProductPrice>(root, "_shopProductPrice");
    iconAbilityArrow = {engine::FindChild(root, "iconAbilityArrow0"), engine::FindChild(root, "iconAbilityArrow1")};
    // The info button stands for the whole layout: as long as it is not found, the next call
    // repeats all the lookups.
    _infoButton = engine::FindWidget<engine::Button>(root, "_infoButton");
    // A cell woken before its layout is built finds its widgets later.
    _wired = static_cast<bool>(_infoButton);
    Skerry::OnClick(_infoButton.get(), this, &PackageShopListUnit::OnBtnSelect);
}

// The cell shares ownership of both rows, which keeps them alive for a later tap. They are stored
// before the null check, so a null product also replaces the previous one.
void PackageShopListUnit::Setup(std::shared_ptr<tb_ProductList> product, std::shared_ptr<tb_ItemEx> item) {
    Wire();
    _shopRecord = std::move(product);
    _itemRecord = std::move(item);
    if (!_shopRecord) return;
    // The picture is chosen by the product's Index, so product 12 uses the sprite
    // "PackageShop_12".
    SetSprite(icon, sys::Format("PackageShop_{0}", _shopRecord->Index));
    if (const auto* row = _itemRecord.get()) {
        SetTexture(iconBg, QX_Enum::eIconType::ItemRarity_Bg, row->Rarity);
        // A durability of 5 reads "x5". Zero or less writes an empty text, which clears what a
        // recycled cell showed before.
        SetText(textDurability, row->Durability > 0 ? sys::Format("x{0}", row->Durability) : std::string());
    } else {
        // A missing item row is logged and the cell is still filled: price and tier lock come from
        // the product alone. A tap then opens nothing, as OpenSupplyBoxInfo needs the item.
        engine::Log::Error(sys::Format("package {0} holds item {1}, which has no row", _shopRecord->Index,
                                       _shopRecord->ItemIndex));
        SetText(textDurability, "");
    }
    SetShown(textAbility, false);
    for (const auto& arrow : iconAbilityArrow) SetShown(arrow, false);
    ShowPrice(_shopProductPrice, *_shopRecord);
    SetTierLock(_shopRecord->TierMatch);
}

// Shows the item's main ability and how it compares with the player's equipment. Without item data
// both numbers are 0, which leaves the arrows hidden.
void PackageShopListUnit::SetAbility(const tb_ItemEx& item) {
    using Main = QX_Enum::eItemAbilityMainSubType;
    const auto data = Skerry::QX_DataManager::Instance().itemData;
    const int kind = item.ItemType;
    const std::string name = ItemData::GetItemMainSubAbilityName(Main::Main, kind);
    const float value = data ? data->GetItemMainSubAbility(Main::Main, kind, item.Index, 0) : 0.0f;
    // Both arrows are cleared first, because a difference of exactly 0 shows neither and would
    // otherwise leave an old one standing.
    for (const auto& arrow : iconAbilityArrow) SetShown(arrow, false);
    const float difference = data ? data->GetCompareEquipItemMainSubAbility(Main::Main, item) : 0.0f;
    if (difference > 0 && iconAbilityArrow.size() > 1) SetShown(iconAbilityArrow[1], true);
    else if (difference < 0 && !iconAbilityArrow.empty()) SetShown(iconAbilityArrow[0], true);

    float shown = value;
    std::string suffix;
    // Percent abilities are held as fractions, so 0.25 is shown as "25%".
    if (ItemData::CheckPercentMainSubAbility(Main::Main, kind)) {
        shown = value * 100.0f;
        suffix = "%";
    } else if (kind == 4) {
        const auto unit = Skerry::QX_DataManager::Instance().distanceUnitType;
        // With cm the value stays as it is and is labelled in metres: 50 reads "50m". With ft, 50
        // * 100 = 5000 goes into the conversion to yards and the fraction of the result is cut
        // off, so 54.68 would read "54yd". Another unit leaves the number bare.
        if (unit == QX_Enum::eUnitType::cm) {
            suffix = "m";
        } else if (unit == QX_Enum::eUnitType::ft) {
            shown = std::trunc(QX_Util::ConvertUnit(value * 100.0f, QX_Enum::eUnitType::yd));
            suffix = "yd";
        }
    }
    // Only repairable items and capsules show the label. Its text is written in either case, while
    // the arrows do not depend on this test.
    SetShown(textAbility, ItemData::IsRepairableItem(kind, item.Index) || ItemData::IsCapsuleItem(kind));
    // G7 keeps at most seven significant digits and no trailing zeros, so 12.50 reads "12.5".
    SetText(textAbility, sys::Format("{0} {1}{2}", name, sys::Format("{0:G7}", shown), suffix));
}

void PackageShopListUnit::OnBtnSelect() { OpenSupplyBoxInfo(_itemRecord, _shopRecord); }
