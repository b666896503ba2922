#include "shop/screens/ShopPurchasePopups.h"

#include <string>

#include "common/ShopProductPrice.h"
#include "data/AtlasImage.h"
#include "data/ResourceHelper.h"
#include "data/TableExtension.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/RequestGuard.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "shop/ShopMessages.h"
#include "shop/ShopViewModel.h"

using Rivercast::FlowNavigationHelper;

namespace {

using engine::ButtonNode;
using engine::TextNode;
using engine::ViewNode;

std::shared_ptr<ShopViewModel> Shop() { return Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>(); }

void ThankForThePurchase() {
    Skerry::QX_PopupManager::OpenPopupLobby(
        Skerry::ePopupType::ButtonType0,
        Skerry::QX_Localization::Instance().GetText("Common_Success_Buy", Skerry::eTextCategory::Common), "", nullptr);
}

} // namespace

// ---------------------------------------------------------------- currency

void Popup_CoinShopBuy::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_CoinShopBuy", [](engine::GameObject& root) {
            ViewNode("Popup_CoinShopBuy")
                .Stretch()
                .Canvas()
                .Group()
                .Add<Popup_CoinShopBuy>()
                .Children({
                    ViewNode("Panel").Size(560, 520).Children({
                        ViewNode("iconItem").Add<AtlasImage>(),
                        TextNode("Text_ItemName"),
                        TextNode("Text_Explain"),
                        ShopProductPrice::Node("_productPrice"),
                        ButtonNode("Button_Ok", "Buy"),
                        ButtonNode("Button_Cancel", "Cancel"),
                    }),
                })
                .BuildRoot(root);
        });
}

void Popup_CoinShopBuy::Awake() {
    PopupViewController::Awake();
    InitInternalButton();
    InitInternalLabel();
    InitInternalSprite();
    InitInternalTexture();
    engine::GameObject& go = gameObject();
    if (!_productPrice) _productPrice = engine::FindWidget<ShopProductPrice>(go, "_productPrice");
    if (!iconItem) iconItem = engine::FindWidget<AtlasImage>(go, "iconItem");
    if (const auto ok = Buttons->find("Button_Ok"); ok != Buttons->end())
        Skerry::OnClick(ok->second.get(), this, &Popup_CoinShopBuy::OnBtnOk);
    if (const auto cancel = Buttons->find("Button_Cancel"); cancel != Buttons->end())
        Skerry::OnClick(cancel->second.get(), this, &Popup_CoinShopBuy::OnBtnCancel);
}

void Popup_CoinShopBuy::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    _productRecord = parameters.GetValueOrDefault<std::shared_ptr<tb_ProductList>>("product", nullptr);
    m_didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", nullptr);
    if (!_productRecord) {
        engine::Log::Error("The currency purchase popup was opened without a product: it closes");
        FlowNavigationHelper::Pop(this);
        return;
    }
    const tb_ProductList& row = *_productRecord;
    auto label = [this](const char* name) -> engine::Text* {
        const auto found = Labels->find(name);
        return found == Labels->end() ? nullptr : found->second.get();
    };
    if (auto* name = label("Text_ItemName"))
        name->text = sys::Format("{0} {1}", row.ItemCount,
                                 Skerry::QX_Localization::Instance().GetText(
                                     "Common_ConsumeItemName_" + std::to_string(row.ItemIndex), Skerry::eTextCategory::Common));
    if (auto* icon = iconItem.get()) icon->SetSpriteName(ResourceHelper::ItemSpriteName(row.ItemIndex));
    if (auto* explain = label("Text_Explain")) explain->text = "설명";
    // OK follows the price shown: never the affordability of a product the
    // popup showed before.
    auto* price = _productPrice.get();
    const bool priced = price && price->ShowsPriceOf(row);
    if (price) Skerry::SetShown(&price->gameObject(), priced);
    if (priced) price->SetPrice(row);
    if (const auto ok = Buttons->find("Button_Ok"); ok != Buttons->end() && ok->second)
        ok->second->SetInteractable(priced && price->IsBuyable);
}

void Popup_CoinShopBuy::OnBtnOk() {
    const auto shop = Shop();
    if (!shop || !_productRecord) return;
    const engine::Ref<Popup_CoinShopBuy> self(this);
    // OK stays held while the purchase is out (the hold goes with the last
    // copy of this callback, which the purchase keeps until it ends).
    const auto ok = Buttons->find("Button_Ok");
    auto hold = Skerry::RequestGuard::Take(ok != Buttons->end() ? ok->second.get() : nullptr);
    shop->PurchaseCurrencyShop(*_productRecord, [self, hold] {
        auto* popup = self.get();
        if (!popup) return;
        if (auto didOk = popup->m_didOk) didOk();
        FlowNavigationHelper::Pop(popup);
    });
}

void Popup_CoinShopBuy::OnBtnCancel() { FlowNavigationHelper::Pop(this); }

// ---------------------------------------------------------------- partner item

void Popup_PartnerItemShopInfo::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerItemShopInfo", [](engine::GameObject& root) {
            ViewNode("Popup_PartnerItemShopInfo")
                .Stretch()
                .Canvas()
                .Group()
                .Add<Popup_PartnerItemShopInfo>()
                .Children({
                    ButtonNode("BlindClose").Stretch(),
                    ViewNode("Panel").Size(560, 640).Children({
                        ViewNode("Icon").Add<AtlasImage>(),
                        TextNode("Name"),
                        TextNode("Explain"),
                        ShopProductPrice::Node("Price"),
                        ButtonNode("Accept", "Buy"),
                        ButtonNode("Cancel", "Cancel"),
                        ButtonNode("Close", "Close"),
                    }),
                })
                .BuildRoot(root);
        });
}

void Popup_PartnerItemShopInfo::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    BaseUiBind& bind = _baseBind;
    if (!bind.Icon) bind.Icon = engine::FindWidget<AtlasImage>(go, "Icon");
    if (!bind.Name) bind.Name = engine::FindWidget<engine::Text>(go, "Name");
    if (!bind.Explain) bind.Explain = engine::FindWidget<engine::Text>(go, "Explain");
    if (!bind.Price) bind.Price = engine::FindWidget<ShopProductPrice>(go, "Price");
    if (!bind.BlindClose) bind.BlindClose = engine::FindWidget<engine::Button>(go, "BlindClose");
    if (!bind.Close) bind.Close = engine::FindWidget<engine::Button>(go, "Close");
    if (!bind.Accept) bind.Accept = engine::FindWidget<engine::Button>(go, "Accept");
    if (!bind.Cancel) bind.Cancel = engine::FindWidget<engine::Button>(go, "Cancel");
    Skerry::OnClick(bind.Accept.get(), this, &Popup_PartnerItemShopInfo::OnClickAccept);
    for (const auto* button : {&bind.Cancel, &bind.BlindClose, &bind.Close})
        Skerry::OnClick(button->get(), this, &Popup_PartnerItemShopInfo::OnClickClose);
}

void Popup_PartnerItemShopInfo::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    _productRecord = parameters.GetValueOrDefault<std::shared_ptr<tb_ProductList>>("product", nullptr);
    const auto item = parameters.GetValueOrDefault<std::shared_ptr<tb_PartnerItemEx>>("item_record", nullptr);
    if (!_productRecord || !item) {
        engine::Log::Error("The partner item offer was opened without its product or partner item: it closes");
        FlowNavigationHelper::Pop(this);
        return;
    }
    if (auto* icon = _baseBind.Icon.get()) icon->SetSpriteName(ResourceHelper::PartnerItemSpriteName(item->Index));
    if (auto* name = _baseBind.Name.get()) name->text = TableExtension::GetName(*item);
    if (auto* explain = _baseBind.Explain.get()) explain->text = TableExtension::GetDesc(*item);
    if (auto* price = _baseBind.Price.get()) {
        const bool priced = price->ShowsPriceOf(*_productRecord);
        Skerry::SetShown(&price->gameObject(), priced);
        if (priced) price->SetPrice(*_productRecord);
    }
}

void Popup_PartnerItemShopInfo::OnClickAccept() {
    const auto shop = Shop();
    if (!shop || !_productRecord) return;
    const engine::Ref<Popup_PartnerItemShopInfo> self(this);
    shop->PurchasePartnerItemShop(*_productRecord, [self, hold = Skerry::RequestGuard::Take(_baseBind.Accept.get())] {
        Rivercast::GameMessenger::Instance().Send(RefreshShopMessage{});
        ThankForThePurchase();
        if (auto* popup = self.get()) FlowNavigationHelper::Pop(popup);
    });
}

void Popup_PartnerItemShopInfo::OnClickClose() { FlowNavigationHelper::Pop(this); }
