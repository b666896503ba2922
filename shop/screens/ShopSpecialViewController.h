#pragma once
// The special package of the player's level band (9-17, 18-26, 27-35,
// 36-44: products 15269 to 15272): its name and line, the store's price, the
// package's picture and its five pieces of gear, each opening its detail.
// The lobby opens it from its menu and, once per band, at its entry.
//
// A purchase runs the shop model's real-money sequence; once paid the popup
// asks for the shop state again, lets the shop model decide whether the
// offer still stands (a product bought has it off), closes and confirms. A
// failure at any step shows what the pipeline shows and keeps it open.
#include <array>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "shop/screens/ShopPackageViewControllers.h"

namespace engine {
class Image;
}

class ShopSpecialViewController : public ShopPackageViewController {
public:
    static constexpr int BaseProduct = 15268; // plus the band (1 to 4)
    static constexpr int GearCount = 5;

    engine::Ref<engine::Image> mainImg;
    std::array<engine::Ref<engine::Image>, GearCount> subImgs;
    engine::Ref<engine::Text> GearValue;
    // The gear of the band shown, by slot.
    std::array<int, GearCount> gearindex{};

    static void RegisterTemplate();

    void Show(const Skerry::ParametersReader& parameters) override;
    using ShopPackageViewController::Show;

    // The band's number (the shop model's) and its product.
    int Band() const;
    int Product() const { return BaseProduct + Band(); }
    // The gear of a band: rod, reel, lure and line of the band's grade, and
    // a capsule.
    static std::array<int, GearCount> GearOf(int band);

    void SetLocalTextAndCation() override;
    void SetPurchaseBtnState() override;
    void SetItemIcon();
    void PucharseDailyPackage1() override;
    void GearInfo(int slot);

protected:
    void WireMore() override;

private:
    // After the payment: the shop state again, then the offer re-evaluated,
    // the popup closed and the purchase confirmed.
    engine::Routine RequestDailyPackageShopInfo();
};
