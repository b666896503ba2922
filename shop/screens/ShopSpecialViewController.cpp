/*
 * Offers one package chosen by a single number, the shop model's SpecialPackageIndex: the product,
 * its texts and price, the main picture and the gear are worked out from it. Show lets the base
 * class prepare the popup, then SetItemIcon fills the pictures and stores the gear ids that
 * GearInfo opens later. Buying goes from PucharseDailyPackage1 through the shop model's payment to
 * RequestDailyPackageShopInfo, which reads the shop state again before the popup closes.
 */
#include "shop/screens/ShopSpecialViewController.h"

#include <string>

#include "common/Popup_CommonItemInfo.h"
#include "data/ResourceHelper.h"
#include "data/tables/tb_ProductList.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/RequestGuard.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/ViewParts.h"
#include "shop/ShopViewModel.h"

using Rivercast::FlowNavigationHelper;

namespace {

constexpr const char* kTemplatePath = "Blueprints/0_Pool/Ui/Popup/Popup_Shop_Special";

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}
void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (auto* i = image.get()) i->sprite = sprite;
}

} // namespace

void ShopSpecialViewController::RegisterTemplate() {
    using engine::ButtonNode;
    using engine::ImageNode;
    using engine::TextNode;
    using engine::ViewNode;
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        ViewNode gear("Gear");
        // The numbered names made here are the ones WireMore looks up, so both loops must keep the
        // same prefixes and the same GearCount.
        for (int j = 0; j < GearCount; ++j)
            gear.Child(ButtonNode("gearBtn_" + std::to_string(j), "").Children({ImageNode("subImg_" + std::to_string(j))}));
        ViewNode("Popup_Shop_Special")
            .Stretch()
            .Canvas()
            .Group()
            .Add<ShopSpecialViewController>()
            .Children({ViewNode("Panel").Size(640, 900).Children({
                TextNode("daily01_title"),
                ImageNode("mainImg"),
                ViewNode("daily01_info").Children({TextNode("daily01_info_0")}),
                std::move(gear),
                TextNode("GearValue"),
                ButtonNode("purchaseBtn1", "Buy"),
                TextNode("purchaseText1"),
                ViewNode("cationObj_0").Inactive().Children({TextNode("textCaution", "결제 전 확인해 주세요"),
                                                             ButtonNode("cationViewBtn_0", "Details")}),
                ButtonNode("closeBtn", "Close"),
            })})
            .BuildRoot(root);
    });
}

void ShopSpecialViewController::WireMore() {
    engine::GameObject& root = gameObject();
    mainImg = engine::FindWidget<engine::Image>(root, "mainImg");
    GearValue = engine::FindWidget<engine::Text>(root, "GearValue");
    for (int j = 0; j < GearCount; ++j) {
        subImgs[static_cast<std::size_t>(j)] = engine::FindWidget<engine::Image>(root, "subImg_" + std::to_string(j));
        // The slot number is captured by value, so each button keeps its own slot after the loop
        // has ended.
        Skerry::OnClick<ShopSpecialViewController>(engine::FindWidget<engine::Button>(root, "gearBtn_" + std::to_string(j)),
                                                   this, [j](ShopSpecialViewController& p) { p.GearInfo(j); });
    }
}

void ShopSpecialViewController::Show(const Skerry::ParametersReader& parameters) {
    ShopPackageViewController::Show(parameters);
    SetItemIcon();
}

// Without a shop model the band is 0, which makes Product() 15268, one below the first package.
// PucharseDailyPackage1 refuses to buy in that case.
int ShopSpecialViewController::Band() const {
    const auto shop = Shop();
    return shop ? shop->SpecialPackageIndex : 0;
}

// Slots 0 to 3 step by 1000 from one kind to the next and by 4 from one band to the next; slot 4
// steps by 1. Band 2 gives 1009, 2009, 3009, 4009 and 5319.
std::array<int, ShopSpecialViewController::GearCount> ShopSpecialViewController::GearOf(int band) {
    std::array<int, GearCount> gear{};
    for (int j = 0; j < 4; ++j) gear[static_cast<std::size_t>(j)] = 4 * band + 1001 + 1000 * j;
    gear[4] = band + 5317;
    return gear;
}

void ShopSpecialViewController::SetLocalTextAndCation() {
    ShopPackageViewController::SetLocalTextAndCation();
    const int product = Product();
    auto& texts = Skerry::QX_Localization::Instance();
    SetText(daily01_title, texts.GetText(sys::Format("tb_Shop_name_{0}", product), Skerry::eTextCategory::tb_Shop));
    if (!daily01_info.empty())
        SetText(daily01_info[0], texts.GetText(sys::Format("Sub_Name_tb_Shop_{0}", product), Skerry::eTextCategory::Shop));
}

void ShopSpecialViewController::SetPurchaseBtnState() {
    if (auto* b = purchaseBtn1.get()) b->SetInteractable(true);
    SetText(purchaseText1, PriceText(Product()));
}

// Stores the ids before drawing them, so that a tap on a slot opens the same item its picture
// shows. The value text grows by 5 per band: band 3 reads 15.
void ShopSpecialViewController::SetItemIcon() {
    const int band = Band();
    gearindex = GearOf(band);
    SetSprite(mainImg, sys::Format("Item_{0}", band));
    for (std::size_t j = 0; j < gearindex.size(); ++j)
        SetSprite(subImgs[j], ResourceHelper::ItemSpriteName(gearindex[j]));
    SetText(GearValue, std::to_string(5 * band));
}

void ShopSpecialViewController::GearInfo(int slot) {
    // gearindex is a fixed array of GearCount entries, so a slot outside 0 to 4 must stop here
    // before it is used as an index.
    if (slot < 0 || slot >= GearCount) return;
    if (auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(Rivercast::ePopupUi::Popup_CommonItemInfo))
        popup->Open(gearindex[static_cast<std::size_t>(slot)], Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}

void ShopSpecialViewController::PucharseDailyPackage1() {
    const auto shop = Shop();
    const int product = Product();
    const auto row = ProductRow(product);
    if (!shop || !row) {
        engine::Log::Error(sys::Format("package {0} has no product row: it cannot be bought", product));
        return;
    }
    // The payment can end after the popup has closed or been destroyed. The callback therefore
    // goes through a Ref and starts the follow-up only if the popup still exists and is visible.
    const engine::Ref<ShopSpecialViewController> self(this);
    // The buy button is held while its purchase is out.
    shop->PurchaseCurrencyShop(*row, [self, hold = Skerry::RequestGuard::Take(purchaseBtn1.get())] {
        if (auto* popup = self.get(); popup && popup->IsVisible) popup->StartCoroutine(popup->RequestDailyPackageShopInfo());
    });
}

// The order matters: the fresh shop state must have arrived before the offer is judged again, and
// the thanks open only after this popup has closed, so they are not stacked on it.
engine::Routine ShopSpecialViewController::RequestDailyPackageShopInfo() {
    const auto shop = Shop();
    if (!shop) co_return;
    const auto handle = shop->RequestShopInfo();
    co_await handle;
    if (!handle->IsSuccess()) co_return; // the pipeline said why; the offer stays open
    shop->CheckSpecialPackage();
    ButtonClose();
    Skerry::QX_PopupManager::OpenPopupLobby(Skerry::ePopupType::ButtonType0,
                                            Skerry::QX_Localization::Instance().GetTextCommon("Common_Success_Buy"), "",
                                            nullptr);
}
