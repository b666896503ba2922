#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EnumText.h"

namespace engine {

enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// A product as the game registers it: its id, and optionally other ids under
// which particular stores know it (store name -> id).
struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    std::map<std::string, std::string> storeSpecificIds;
};

// A product as the store describes it once connected.
struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    StoreProductType type = StoreProductType::Consumable;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString; // formatted in the player's currency
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    bool availableToPurchase = true;
};

enum class StoreInitFailure { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

enum class PurchaseFailure {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

// A purchase the store hands over: its receipt is a JSON object text with
// the keys "Store", "TransactionID" and "Payload".
struct StorePurchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;
};

// What the listener answers for a purchase: Complete consumes it at once;
// Pending keeps it open at the store (delivered again at the next connection)
// until ConfirmPendingPurchase.
enum class PurchaseProcessing { Complete = 0, Pending = 1 };

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
    virtual void OnInitializeFailed(StoreInitFailure reason) = 0;
    virtual PurchaseProcessing ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) = 0;
};

// The store purchasing module. Every answer reaches the listener later, on
// the main thread (PlatformCallbacks); the listener is held weakly and a
// listener that is gone is not called.
class IStore {
public:
    virtual ~IStore() = default;
    virtual void Initialize(const std::vector<StoreProductDefinition>& products,
                            std::weak_ptr<IStoreListener> listener) = 0;
    virtual bool IsInitialized() const = 0;
    // The store's descriptions of the registered products it knows, in the
    // order registered; empty until connected.
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Consumes a purchase that the listener left pending.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
};

} // namespace engine

RC_ENUM_TEXT(engine::StoreInitFailure, {engine::StoreInitFailure::PurchasingUnavailable, "PurchasingUnavailable"},
             {engine::StoreInitFailure::NoProductsAvailable, "NoProductsAvailable"},
             {engine::StoreInitFailure::AppNotKnown, "AppNotKnown"});
RC_ENUM_TEXT(engine::PurchaseFailure, {engine::PurchaseFailure::PurchasingUnavailable, "PurchasingUnavailable"},
             {engine::PurchaseFailure::ExistingPurchasePending, "ExistingPurchasePending"},
             {engine::PurchaseFailure::ProductUnavailable, "ProductUnavailable"},
             {engine::PurchaseFailure::SignatureInvalid, "SignatureInvalid"},
             {engine::PurchaseFailure::UserCancelled, "UserCancelled"},
             {engine::PurchaseFailure::PaymentDeclined, "PaymentDeclined"},
             {engine::PurchaseFailure::DuplicateTransaction, "DuplicateTransaction"},
             {engine::PurchaseFailure::Unknown, "Unknown"});
