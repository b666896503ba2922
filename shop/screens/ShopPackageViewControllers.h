#pragma once
// The package offers the lobby's menu opens once it has the shop state: the
// two daily supply packages, the coin package and the growth package. Each
// shows its texts, a caution block for Korean players and a purchase button
// with the store's price or the package's state: inactive (offered with the
// price), bought (the real-money sequence went through), active (the list
// the server sent again holds its record: the daily and coin buttons count
// the days left, the growth button is gone, "Sold Out").
//
// Every show builds from the shop model's lists; a popup keeps nothing of
// its own. A purchase runs the shop model's real-money sequence; only when
// it has been paid does the popup ask for the package state again, confirm
// and show the new state. A failure at any step (a pending payment among
// them) shows what the pipeline shows and leaves the popup as it was.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class ShopViewModel;
struct tb_ProductList;

class ShopPackageViewController : public Rivercast::PopupViewController {
public:
    engine::Ref<engine::Text> daily01_title;
    std::vector<engine::Ref<engine::Text>> daily01_info;
    std::vector<engine::Ref<engine::Button>> cationViewBtn;
    std::vector<engine::Ref<engine::GameObject>> cationObj;
    engine::Ref<engine::Button> purchaseBtn1;
    engine::Ref<engine::Text> purchaseText1;
    engine::Ref<engine::Button> closeBtn;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void OnBackKey() override { ButtonClose(); }

    void SetUp();
    virtual void SetLocalTextAndCation();
    virtual void SetPurchaseBtnState() = 0;
    virtual void PucharseDailyPackage1() = 0;
    void Button_OpendetailCaution();
    void ButtonClose();

    // The store's price text of a product ("" without a store entry).
    static std::string PriceText(int productIndex);
    static std::shared_ptr<tb_ProductList> ProductRow(int productIndex);

protected:
    virtual void WireMore() {}
    // The purchase, then `refresh` asks for the package state; on its
    // success the confirmation and a new SetUp.
    void Purchase(int productIndex, bool growth);
    std::shared_ptr<ShopViewModel> Shop() const;

private:
    bool _wired = false;
};

// The daily supply packages 15168 and 15169.
class ShopDailyViewController : public ShopPackageViewController {
public:
    static constexpr int DailySupply = 15168;
    static constexpr int SpDailySupply = 15169;

    engine::Ref<engine::Text> daily02_title;
    std::vector<engine::Ref<engine::Text>> daily02_info;
    engine::Ref<engine::Button> purchaseBtn2;
    engine::Ref<engine::Text> purchaseText2;

    static void RegisterTemplate();

    void Hide() override;
    void SetLocalTextAndCation() override;
    void SetPurchaseBtnState() override;
    void PucharseDailyPackage1() override { Purchase(DailySupply, false); }
    void PucharseDailyPackage2() { Purchase(SpDailySupply, false); }

protected:
    void WireMore() override;
};

// The coin package 15268.
class ShopCoinViewController : public ShopPackageViewController {
public:
    static constexpr int CoinPackage = 15268;

    static void RegisterTemplate();

    void Hide() override;
    void SetLocalTextAndCation() override;
    void SetPurchaseBtnState() override;
    void PucharseDailyPackage1() override { Purchase(CoinPackage, false); }
};

// The growth package 15267.
class ShopGrowViewController : public ShopPackageViewController {
public:
    static constexpr int GrowPackage = 15267;

    engine::Ref<engine::Text> RewardNextLevelText;

    static void RegisterTemplate();

    void Hide() override;
    void SetLocalTextAndCation() override;
    void SetPurchaseBtnState() override;
    void PucharseDailyPackage1() override { Purchase(GrowPackage, true); }

protected:
    void WireMore() override;
};
