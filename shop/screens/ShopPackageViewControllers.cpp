#include "shop/screens/ShopPackageViewControllers.h"

#include <algorithm>
#include <charconv>

#include "data/tables/tb_DailySupplies.h"
#include "data/tables/tb_LevelupSupplies.h"
#include "data/tables/tb_ProductList.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_Util.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/RequestGuard.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "platform/PlatformService.h"
#include "shop/ShopViewModel.h"
#include "shop/screens/ShopViewController.h"

using Rivercast::FlowNavigationHelper;
using Skerry::SetShown;

namespace {


std::string Text(const std::string& key, Skerry::eTextCategory category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}
std::string ShopText(const std::string& key) { return Text(key, Skerry::eTextCategory::Shop); }

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}
void SetInfo(const std::vector<engine::Ref<engine::Text>>& list, std::size_t i, const std::string& text) {
    if (i < list.size()) SetText(list[i], text);
}

// The daily record of that package, if the list holds one: a record belongs
// to the package its supply row names.
std::shared_ptr<Rivercast::Service::Param::DSProductInfo> DailyRecordOf(const ShopViewModel::DSList& list,
                                                                         int product) {
    for (const auto& record : list) {
        if (!record) continue;
        const auto row = tb_DailySupplies::Manager.GetItemByIndex(record->daily_supply_idx);
        if (row && row->ProductId == product) return record;
    }
    return nullptr;
}

void ShowDailyState(const ShopViewModel::DSList& list, int product, const engine::Ref<engine::Button>& button,
                    const engine::Ref<engine::Text>& text) {
    if (const auto record = DailyRecordOf(list, product)) {
        if (auto* b = button.get()) b->SetInteractable(false);
        SetText(text, sys::Format(ShopText("Shop_Day_Count"), record->remain_day));
    } else {
        if (auto* b = button.get()) b->SetInteractable(true);
        SetText(text, ShopPackageViewController::PriceText(product));
    }
}

// ---------------------------------------------------------------- templates

using engine::ButtonNode;
using engine::TextNode;
using engine::ViewNode;

ViewNode InfoList(const std::string& prefix, int count) {
    ViewNode list(prefix);
    for (int i = 0; i < count; ++i) list.Child(TextNode(prefix + "_" + std::to_string(i)));
    return list;
}

ViewNode Caution() {
    return ViewNode("cationObj_0").Inactive().Children({TextNode("textCaution", "결제 전 확인해 주세요"),
                                                        ButtonNode("cationViewBtn_0", "Details")});
}

template <class Controller>
void BuildPackage(engine::GameObject& root, const std::string& name, int infoCount, bool second, bool growth) {
    ViewNode panel("Panel");
    panel.Size(640, 900).Children({TextNode("daily01_title"), InfoList("daily01_info", infoCount)});
    if (growth) panel.Child(TextNode("RewardNextLevelText", "Lv -"));
    panel.Child(ButtonNode("purchaseBtn1", "Buy")).Child(TextNode("purchaseText1"));
    if (second)
        panel.Child(TextNode("daily02_title"))
            .Child(InfoList("daily02_info", infoCount))
            .Child(ButtonNode("purchaseBtn2", "Buy")).Child(TextNode("purchaseText2"));
    panel.Child(Caution()).Child(ButtonNode("closeBtn", "Close"));
    ViewNode(name).Stretch().Canvas().Group().Add<Controller>().Children({std::move(panel)}).BuildRoot(root);
}

} // namespace

void ShopDailyViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Ui/Popup/Popup_Shop_Daily", [](engine::GameObject& root) {
        BuildPackage<ShopDailyViewController>(root, "Popup_Shop_Daily", 2, true, false);
    });
}
void ShopCoinViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Ui/Popup/Popup_Shop_Coin", [](engine::GameObject& root) {
        BuildPackage<ShopCoinViewController>(root, "Popup_Shop_Coin", 4, false, false);
    });
}
void ShopGrowViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Ui/Popup/Popup_Shop_Grow", [](engine::GameObject& root) {
        BuildPackage<ShopGrowViewController>(root, "Popup_Shop_Grow", 8, false, true);
    });
}

// ---------------------------------------------------------------- common

void ShopPackageViewController::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& root = gameObject();
    daily01_title = engine::FindWidget<engine::Text>(root, "daily01_title");
    for (int i = 0;; ++i) {
        auto* t = engine::FindWidget<engine::Text>(root, "daily01_info_" + std::to_string(i));
        if (!t) break;
        daily01_info.emplace_back(t);
    }
    for (int i = 0;; ++i) {
        auto* go = engine::FindChild(root, "cationObj_" + std::to_string(i));
        if (!go) break;
        cationObj.emplace_back(go);
        if (auto* b = engine::FindWidget<engine::Button>(*go, "cationViewBtn_" + std::to_string(i))) {
            cationViewBtn.emplace_back(b);
            Skerry::OnClick(b, this, &ShopPackageViewController::Button_OpendetailCaution);
        }
    }
    purchaseBtn1 = engine::FindWidget<engine::Button>(root, "purchaseBtn1");
    purchaseText1 = engine::FindWidget<engine::Text>(root, "purchaseText1");
    closeBtn = engine::FindWidget<engine::Button>(root, "closeBtn");
    Skerry::OnClick<ShopPackageViewController>(purchaseBtn1.get(), this,
                                               [](ShopPackageViewController& p) { p.PucharseDailyPackage1(); });
    Skerry::OnClick(closeBtn.get(), this, &ShopPackageViewController::ButtonClose);
    WireMore();
}

void ShopPackageViewController::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    SetUp();
}

void ShopPackageViewController::SetUp() {
    SetLocalTextAndCation();
    SetPurchaseBtnState();
}

void ShopPackageViewController::SetLocalTextAndCation() {
    const bool korean = Skerry::QX_Localization::Instance().GetCurrentLanguage() == "Korean";
    for (const auto& go : cationObj) SetShown(go, korean);
}

void ShopPackageViewController::Button_OpendetailCaution() { ShopViewController::OpenPurchaseCaution(); }

void ShopPackageViewController::ButtonClose() { FlowNavigationHelper::Pop(this); }

std::shared_ptr<ShopViewModel> ShopPackageViewController::Shop() const {
    return Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>();
}

std::shared_ptr<tb_ProductList> ShopPackageViewController::ProductRow(int productIndex) {
    for (const auto& row : tb_ProductList::Objects())
        if (row->Index == productIndex) return row;
    return nullptr;
}

std::string ShopPackageViewController::PriceText(int productIndex) {
    const auto row = ProductRow(productIndex);
    if (!row || row->InappId.empty() || row->InappId == "0") return "";
    auto* platform = Skerry::PlatformService::Instance();
    if (!platform) return "";
    for (const auto& product : platform->Iap().Products())
        if (product.Id == row->InappId) return product.LocalizedPrice;
    return "";
}

void ShopPackageViewController::Purchase(int productIndex, bool growth) {
    const auto shop = Shop();
    const auto row = ProductRow(productIndex);
    if (!shop || !row) {
        engine::Log::Error(sys::Format("package {0} has no product row: it cannot be bought", productIndex));
        return;
    }
    const engine::Ref<ShopPackageViewController> self(this);
    // Paid: the package state again, then the confirmation and the new state.
    // The buy buttons are held while the purchase is out.
    auto hold = Skerry::RequestGuard::Take({engine::FindWidget<engine::Button>(gameObject(), "purchaseBtn1"),
                                            engine::FindWidget<engine::Button>(gameObject(), "purchaseBtn2")});
    shop->PurchaseCurrencyShop(*row, [self, shop, growth, hold] {
        auto confirmed = [self] {
            Skerry::QX_PopupManager::OpenPopupLobby(Skerry::ePopupType::ButtonType0,
                                                    Skerry::QX_Localization::Instance().GetTextCommon("Common_Success_Buy"),
                                                    "", nullptr);
            if (auto* popup = self.get(); popup && popup->IsVisible) popup->SetUp();
        };
        if (growth) shop->RefreshGrowPackageInfo(confirmed);
        else shop->RefreshDailyPackageInfo(confirmed);
    });
}

// ---------------------------------------------------------------- daily

void ShopDailyViewController::WireMore() {
    engine::GameObject& root = gameObject();
    daily02_title = engine::FindWidget<engine::Text>(root, "daily02_title");
    for (int i = 0;; ++i) {
        auto* t = engine::FindWidget<engine::Text>(root, "daily02_info_" + std::to_string(i));
        if (!t) break;
        daily02_info.emplace_back(t);
    }
    purchaseBtn2 = engine::FindWidget<engine::Button>(root, "purchaseBtn2");
    purchaseText2 = engine::FindWidget<engine::Text>(root, "purchaseText2");
    Skerry::OnClick(purchaseBtn2.get(), this, &ShopDailyViewController::PucharseDailyPackage2);
}

void ShopDailyViewController::SetLocalTextAndCation() {
    ShopPackageViewController::SetLocalTextAndCation();
    SetText(daily01_title, ShopText(sys::Format("daily_supplies_name_{0}", DailySupply)));
    SetText(daily02_title, ShopText(sys::Format("daily_supplies_name_{0}", SpDailySupply)));
    for (std::size_t i = 0; i < daily01_info.size(); ++i)
        SetInfo(daily01_info, i, ShopText(sys::Format("daily_supplies_explain_{0}_{1}", i + 1, DailySupply)));
    for (std::size_t i = 0; i < daily02_info.size(); ++i)
        SetInfo(daily02_info, i, ShopText(sys::Format("daily_supplies_explain_{0}_{1}", i + 1, SpDailySupply)));
}

void ShopDailyViewController::SetPurchaseBtnState() {
    const auto shop = Shop();
    const ShopViewModel::DSList empty;
    const auto& list = shop ? shop->DailyPackageList() : empty;
    ShowDailyState(list, DailySupply, purchaseBtn1, purchaseText1);
    ShowDailyState(list, SpDailySupply, purchaseBtn2, purchaseText2);
}

void ShopDailyViewController::Hide() {
    if (const auto shop = Shop()) shop->IsDailyPackageIconActivate();
    ShopPackageViewController::Hide();
}

// ---------------------------------------------------------------- coin

void ShopCoinViewController::SetLocalTextAndCation() {
    ShopPackageViewController::SetLocalTextAndCation();
    SetText(daily01_title, Text(sys::Format("tb_Shop_name_{0}", CoinPackage), Skerry::eTextCategory::tb_Shop));
    SetInfo(daily01_info, 0, ShopText("daily_supplies_explain_1_15268"));
    SetInfo(daily01_info, 1, ShopText("daily_supplies_explain_2_15268"));
    SetInfo(daily01_info, 2, Text("Attendance_Description_1", Skerry::eTextCategory::Attendance));
    SetInfo(daily01_info, 3, "300 " + ShopText("Tab_Category_2"));
}

void ShopCoinViewController::SetPurchaseBtnState() {
    const auto shop = Shop();
    const ShopViewModel::DSList empty;
    ShowDailyState(shop ? shop->DailyPackageList() : empty, CoinPackage, purchaseBtn1, purchaseText1);
}

void ShopCoinViewController::Hide() {
    if (const auto shop = Shop()) shop->IsDailyPackageIconActivate();
    ShopPackageViewController::Hide();
}

// ---------------------------------------------------------------- growth

void ShopGrowViewController::WireMore() {
    RewardNextLevelText = engine::FindWidget<engine::Text>(gameObject(), "RewardNextLevelText");
}

void ShopGrowViewController::SetLocalTextAndCation() {
    ShopPackageViewController::SetLocalTextAndCation();
    SetText(daily01_title, Text(sys::Format("tb_Shop_name_{0}", GrowPackage), Skerry::eTextCategory::tb_Shop));
    SetInfo(daily01_info, 0, ShopText("daily_supplies_explain_1_15267"));
    SetInfo(daily01_info, 1, Text("Attendance_Description_1", Skerry::eTextCategory::Attendance));
    SetInfo(daily01_info, 2, "500 " + ShopText("Tab_Category_2"));
    for (int k = 0; k < 5; ++k)
        SetInfo(daily01_info, static_cast<std::size_t>(3 + k),
                sys::Format(ShopText("daily_supplies_explain_2_15267"), 1 + 8 * k));
}

void ShopGrowViewController::SetPurchaseBtnState() {
    const auto shop = Shop();
    const auto first = tb_LevelupSupplies::Manager.GetItemByIndex(1);
    const bool bought = shop && !shop->GrowPackageList().empty() && first && first->ProductId == GrowPackage;
    if (!bought) {
        SetShown(purchaseBtn1, true);
        if (auto* b = purchaseBtn1.get()) b->SetInteractable(true);
        SetText(purchaseText1, PriceText(GrowPackage));
        return;
    }
    const auto& record = shop->GrowPackageList().front();
    const std::string flags = record && record->supply_flags ? *record->supply_flags : std::string();
    std::size_t start = 0;
    while (start <= flags.size()) {
        const std::size_t end = std::min(flags.find('|', start), flags.size());
        const std::string part = flags.substr(start, end - start);
        int value = 0;
        const auto [ptr, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error == std::errc() && ptr == part.data() + part.size() && value != 0) {
            SetText(RewardNextLevelText, "Lv " + part);
            break;
        }
        start = end + 1;
    }
    SetShown(purchaseBtn1, false);
    SetText(purchaseText1, "Sold Out");
}

void ShopGrowViewController::Hide() {
    if (const auto shop = Shop()) shop->IsGrowPackageIconActivate();
    ShopPackageViewController::Hide();
}
