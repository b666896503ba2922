#pragma once
// The view model of the shop catalogue and pages: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
//
// It holds the shop state the server last sent ("/shop/v2/info": open
// categories and tabs, the products on sale with their buy counts, the sale
// events), builds the page's three lists from it and the tables, keeps the
// package lists and flags of the lobby, and runs every purchase of a
// product (ShopPurchase.cpp).
//
// Paid goods are never lost. A real-money purchase keeps a record of its
// own in the encrypted preferences (KEY_PAYMENTS: the server's payment id,
// the product and its store id, the store transaction once known, whether
// the receipt was validated), written before the store purchase starts; the
// store transaction stays open until the goods are delivered. The server's
// answers decide the end: "/payment/validate" answered with success or 1191
// (validated before) goes on to "/payment/paid"; its success delivers the
// goods and confirms the purchase to the store, 1193 (delivered before)
// confirms without a second delivery, 1192, 1194 and 1195 (invalid,
// cancelled, refunded) confirm with nothing delivered; every other failure
// keeps the purchase pending. After the next login ResumePendingPayments
// takes up each purchase the store hands back where it stood. The record of
// a payment begun but not yet reported by the store stays until the store
// settles it: a failure reported in the run that began it drops it, a paid
// purchase of its product reported later (also runs later) takes it up, the
// oldest begun record first. Each begun payment has a record of its own; a
// second attempt of a product never replaces the first.
#include "data/tables/tb_PartnerItem.h"
#include "data/tables/tb_Item.h"
#include "data/tables/tb_ProductList.h"
#include "data/tables/tb_ShopCategory.h"
#include "data/tables/tb_TapCategory.h"
#include "engine/reactive/ReactiveProperty.h"
#include "protocol/services/ShopServices.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Skerry {
struct PendingPurchase;
}

// The shop state of one "/shop/v2/info" answer.
struct ShopProductInfo {
    int productIndex = 0; // the ProductList Index
    int buyCnt = 0;       // times the player bought it
};

struct ShopInfomationDecs {
    std::vector<int> shopCategoryIdx;
    std::vector<int> tapCategoryIdx;
    std::vector<ShopProductInfo> shopProductInfo;
    Rivercast::Service::List<Rivercast::Service::Ptr<Rivercast::Service::Param::Event>> eventType;
};

// One product as the page shows it; exactly one of the two rows is looked up.
struct ItemUIDesc {
    std::shared_ptr<tb_ProductList> ProductList;
    std::shared_ptr<tb_ItemEx> ItemList;
    std::shared_ptr<tb_PartnerItemEx> PartnerItemList;
};

class ShopViewModel : public std::enable_shared_from_this<ShopViewModel> {
public:
    using Callback = std::function<void()>;
    using DSList = std::vector<std::shared_ptr<Rivercast::Service::Param::DSProductInfo>>;
    using LvlUpList = std::vector<std::shared_ptr<Rivercast::Service::Param::LvlUpProductInfo>>;

    // The encrypted-preference key of the real-money purchases under way.
    static constexpr const char* KEY_PAYMENTS = "SHOP_PAYMENTS";
    static constexpr int DAILY_PACKAGE_PRODUCT_1 = 15168;
    static constexpr int DAILY_PACKAGE_PRODUCT_2 = 15169;

    ShopViewModel() = default;

    // ---- catalogue and shop state
    std::shared_ptr<Rivercast::Service::WaitForResponse<Rivercast::Service::ShopInfomaitionService,
                                                        Rivercast::Service::ShopInfomaitionService::ResponseContext>>
    RequestShopInfo();
    void UpdateShopInfo(const Rivercast::Service::ShopInfomaitionService::ResponseContext& answer);
    const std::vector<std::shared_ptr<tb_ShopCategory>>& GetShopCategoryList();
    int GetShopCategoryIndex(int index) const;
    const std::vector<std::shared_ptr<tb_TapCategory>>& GetTabCategoryList(int shopIndex);
    int GetTabIndex(int nowtabIndex) const;
    std::vector<std::string> GetEventProduct(int nowtabIndex) const;
    std::vector<std::shared_ptr<Rivercast::Service::Param::Event>> GetLimitSaleTime() const;
    int ListUpShopProduct(int nowShopIndex, int nowtabIndex);
    const ItemUIDesc& GetItemProductByIndex(int index) const { return _itemUIDesc.at(static_cast<std::size_t>(index)); }
    // 0 for a product the shop state does not hold (or without a state).
    int GetBuyValidCount(int productIndex) const;
    void SetBuyValidCount(int productIndex, int cnt);
    const std::optional<ShopInfomationDecs>& ShopInfo() const { return _shoInfoDesc; }

    const DSList& DailyPackageList() const { return _dailyPackageList; }
    void SetDailyPackageList(DSList list) { _dailyPackageList = std::move(list); }
    const LvlUpList& GrowPackageList() const { return _growPackageList; }
    void SetGrowPackageList(LvlUpList list) { _growPackageList = std::move(list); }

    engine::ReactiveProperty<bool> IsDailyPackage{false};
    engine::ReactiveProperty<bool> IsGrowPackage{false};
    engine::ReactiveProperty<bool> IsSpecialPackage{false};
    int SpecialPackageIndex = 0;

    // ---- purchases
    using BuyHandle = std::shared_ptr<Rivercast::Service::WaitForResponse<
        Rivercast::Service::ShopBuyService, Rivercast::Service::ShopBuyService::ResponseContext>>;
    // failCallback is never called: every failure ends in the default popup.
    void PurchaseItemShop(const tb_ProductList& product, Callback successCallback, Callback failCallback = nullptr);
    void PurchasePartnerItemShop(const tb_ProductList& product, Callback successCallback,
                                 Callback failCallback = nullptr);
    BuyHandle PurchaseSupplyBox(const tb_ProductList& product);
    // The one road to a real-money purchase.
    void PurchaseCurrencyShop(const tb_ProductList& product, Callback successCallback, Callback failCallback = nullptr);
    // After the login: every real-money purchase the store hands back goes
    // on where it stood (no success callback); a record of a purchase the
    // store reported and no longer holds is dropped. A record of a payment
    // begun and not yet reported by the store stays until the store settles
    // it (reports it paid, or failed in this run).
    void ResumePendingPayments();

    // ---- packages
    std::shared_ptr<Rivercast::Service::WaitForResponse<>> RefreshDailyPackageInfo(Callback successCallback);
    std::shared_ptr<Rivercast::Service::WaitForResponse<>> RefreshGrowPackageInfo(Callback successCallback);
    void IsDailyPackageIconActivate();
    void IsGrowPackageIconActivate();
    void CheckSpecialPackage();

    // A real-money purchase under way, as recorded.
    struct PaymentRecord {
        std::string transactionId; // the store's, once it reported the purchase
        int user_payment_idx = 0;
        int shop_product_idx = 0;
        std::string inapp_id;
        bool validated = false;
        // Tells this attempt's record from another begun for the same
        // product (the server may name the same payment again).
        int attempt = 0;
    };
    static std::vector<PaymentRecord> PaymentRecords();

private:
    BuyHandle RequestBuy(const tb_ProductList& product);
    // A purchase for in-game currency: on the buy answer the product's buy
    // count and the player are taken, `deliver` adds the goods, then the
    // success callback runs and the purchase is logged.
    BuyHandle BuyForCurrency(const tb_ProductList& product,
                             std::function<void(const Rivercast::Service::ShopBuyService::ResponseContext&)> deliver,
                             Callback successCallback);
    // The real-money sequence after the buy answer; static so that a
    // purchase finishes whatever became of the view model that began it.
    static void OnStorePurchase(PaymentRecord record, Callback successCallback, bool success, const std::string& receipt);
    static void Validate(const std::string& transactionId, const std::string& receipt, Callback successCallback);
    static void Paid(const std::string& transactionId, Callback successCallback);
    static void Deliver(const std::string& transactionId, const PaymentRecord& record,
                        const Rivercast::Service::PaymentPaidService::ResponseContext& answer, Callback successCallback);
    // A failure answer of the sequence: the purchase ends, or stays pending.
    static void Refused(const std::string& transactionId, int code);
    static void OnPendingPurchase(const Skerry::PendingPurchase& purchase);
    // Ends a purchase: the store consumes it and its record goes.
    static void Finish(const std::string& transactionId);
    static void SaveRecords(const std::vector<PaymentRecord>& records);
    static std::optional<PaymentRecord> FindRecord(const std::string& transactionId);
    // Replaces the record of the same transaction (or, for one not yet
    // reported by the store, of the same attempt), else adds it. Other
    // records are never touched: each begun payment keeps its own.
    static void PutRecord(const PaymentRecord& record);
    // `kept` is the record of `record`'s attempt, not yet reported by the store.
    static bool SameAttempt(const PaymentRecord& kept, const PaymentRecord& record);
    static void LogShopEvent(const std::string& eventName, const char* argument);

    std::vector<std::shared_ptr<tb_ShopCategory>> _shopCateList;
    std::vector<std::shared_ptr<tb_TapCategory>> _tapCateList;
    std::vector<ItemUIDesc> _itemUIDesc;
    std::optional<ShopInfomationDecs> _shoInfoDesc;
    DSList _dailyPackageList;
    LvlUpList _growPackageList;
};
