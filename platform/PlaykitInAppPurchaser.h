#pragma once
// The store purchaser over the platform's store (engine::PlatformServices::Store).
// It registers the products as consumables, keeps the store's descriptions
// for price display, starts purchases and hands the receipts on.
//
// Nothing paid is lost (see IInAppPurchaser.h): every purchase the store
// reports is first recorded in the encrypted preferences under its
// transaction id (the list of ids under KEY_PENDING_PURCHASES, each record
// under KEY_PENDING_PURCHASE_PREFIX + id) and written to disk, then handed on,
// and left open at the store until ConfirmPendingPurchase. The purchase
// callback goes with the purchase of its own product and is cleared when it
// has run; anything else the store reports goes to the pending handler.
//
// Make it with std::make_shared: the store holds its listener weakly.
#include "engine/services/IStore.h"
#include "engine/services/PlatformCallbacks.h"
#include "platform/IInAppPurchaser.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Skerry {

class PlaykitInAppPurchaser final : public IInAppPurchaser,
                                    public engine::IStoreListener,
                                    public std::enable_shared_from_this<PlaykitInAppPurchaser> {
public:
    static constexpr const char* KEY_PENDING_PURCHASES = "PENDING_PURCHASES";
    static constexpr const char* KEY_PENDING_PURCHASE_PREFIX = "PENDING_PURCHASE_";

    const std::vector<ProductDesc>& Products() const override { return _products; }
    bool IsInitialized() const { return _storeController != nullptr; }
    void ConnectBilling(const std::vector<std::string>& productIds, std::function<void(bool)> callback) override;
    // Product i is known to "GooglePlay" as googleProductIds[i] and to
    // "AppleAppStore" as appleProductIds[i] (a missing entry: by its own id).
    // Already connected: nothing, not even the callback.
    void ConnectBilling(const std::vector<std::string>& productIds, const std::vector<std::string>& googleProductIds,
                        const std::vector<std::string>& appleProductIds, std::function<void(bool)> callback);
    void BuyProductId(const std::string& productId, BuyCallback callback) override;
    // The platform layer has no restore of earlier transactions: only the log
    // is told.
    void RestorePurchase();

    void ConfirmPendingPurchase(const std::string& transactionId) override;
    std::vector<PendingPurchase> PendingPurchases() const override;
    void SetPendingPurchaseHandler(PendingHandler handler) override;

    // --- the store's notifications
    void OnInitialized(const std::vector<engine::StoreProduct>& products) override;
    void OnInitializeFailed(engine::StoreInitFailure reason) override;
    // Pending: the store consumes a purchase only when it is confirmed (a
    // purchase confirmed already, that the store reports again, is Complete).
    engine::PurchaseProcessing ProcessPurchase(const engine::StorePurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, engine::PurchaseFailure reason) override;

private:
    void Connect(std::vector<engine::StoreProductDefinition> definitions, std::function<void(bool)> callback);
    static std::vector<std::string> PendingIds();
    static void Record(const PendingPurchase& purchase);
    // Each unconfirmed purchase not yet handed on in this process goes to the
    // handler, once the store is connected.
    void HandOverPending();
    void PostHandOver(); // HandOverPending on the next frame
    void HandOver(const PendingPurchase& purchase);
    std::string StoreSpecificId(const std::string& productId) const;

    engine::IStore* _storeController = nullptr; // the store, once connected
    engine::IStore* _connecting = nullptr;      // the store asked to connect
    std::function<void(bool)> _onInitializedCallback;
    BuyCallback _onBuyProductCallback;
    std::string _buyingProductId; // the product of the stored purchase callback
    std::vector<ProductDesc> _products;
    PendingHandler _pendingHandler;
    std::set<std::string> _handedOver; // transaction ids given to game code in this process
    std::set<std::string> _confirmed;  // transaction ids confirmed in this process
    engine::PlatformCallbacks::Scope _callbacks;
};

} // namespace Skerry
