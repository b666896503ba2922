#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/IStore.h"
#include "engine/services/PlatformCallbacks.h"
#include "engine/services/ScriptQueue.h"

namespace engine {

// The store stand-in. Its catalogue (what the store knows) and the outcome
// of each connection and purchase are scripted by the test; every request is
// recorded. Nothing leaves the process.
class HeadlessStore final : public IStore {
public:
    enum class PurchaseOutcome { Succeed, Fail, Hold };
    struct PurchaseScript {
        PurchaseOutcome outcome = PurchaseOutcome::Succeed;
        PurchaseFailure reason = PurchaseFailure::Unknown; // for Fail
        static PurchaseScript Succeed() { return {}; }
        static PurchaseScript Fail(PurchaseFailure why) { return {PurchaseOutcome::Fail, why}; }
        static PurchaseScript Cancel() { return {PurchaseOutcome::Fail, PurchaseFailure::UserCancelled}; }
        // The purchase stays open at the store until FinishHeldPurchase.
        static PurchaseScript Hold() { return {PurchaseOutcome::Hold, PurchaseFailure::Unknown}; }
    };

    // --- the interface
    void Initialize(const std::vector<StoreProductDefinition>& products,
                    std::weak_ptr<IStoreListener> listener) override;
    bool IsInitialized() const override { return initialized_; }
    std::vector<StoreProduct> Products() const override { return products_; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;

    // --- script
    // A product the store knows (under its id for this store), with its
    // price data. Only products registered at the connection can be bought.
    void AddCatalogueProduct(StoreProduct product);
    // Asked at each connection about every product the catalogue does not
    // hold yet (by its id for this store); what it returns joins the
    // catalogue. Lets a run list the products of content loaded after the
    // store was made.
    void SetCatalogueSource(std::function<std::optional<StoreProduct>(const std::string& storeId)> source) {
        catalogueSource_ = std::move(source);
    }
    // The next connection fails with this reason (once per call).
    void FailNextInitialization(StoreInitFailure reason) { initScript_.Push(reason); }
    void ScriptPurchase(PurchaseScript script) { purchaseScript_.Push(script); }
    // Ends the oldest held purchase of the product: success hands it to the
    // listener, otherwise it fails with `reason`. False when none is held.
    bool FinishHeldPurchase(const std::string& productId, bool succeed,
                            PurchaseFailure reason = PurchaseFailure::Unknown);
    // A purchase paid in an earlier run and never consumed: the store hands
    // it over at its next successful connection.
    void AddUnfinishedPurchase(const std::string& productId);
    // The same for a purchase known by its transaction and receipt (one that a
    // store of an earlier process handed over and never had consumed).
    void AddUnfinishedPurchase(StorePurchase purchase);
    // A purchase begun in an earlier process that the store is still
    // processing (a payment not yet cleared): held, as by Hold, until
    // FinishHeldPurchase.
    void AddHeldPurchase(const std::string& productId) { held_.push_back(productId); }
    // The name the receipts carry under "Store".
    void SetStoreName(std::string name) { storeName_ = std::move(name); }

    // --- record
    struct Record {
        std::vector<std::vector<std::string>> initializeRequests; // product ids per call
        std::vector<std::string> purchaseRequests;                // product ids
        std::vector<std::string> confirmedTransactions;           // consumed by ConfirmPendingPurchase
        std::vector<StorePurchase> consumed;                      // every purchase consumed, in order
    };
    const Record& record() const { return record_; }
    // Purchases handed over and left pending by the listener.
    const std::vector<StorePurchase>& pendingPurchases() const { return pending_; }
    // Products of the purchases held and not yet finished, oldest first.
    const std::vector<std::string>& heldPurchases() const { return held_; }

private:
    const StoreProduct* Known(const std::string& productId) const;
    StorePurchase MakePurchase(const std::string& productId);
    void Deliver(const StorePurchase& purchase);
    void Fail(const std::string& productId, PurchaseFailure reason);

    std::vector<StoreProduct> catalogue_;
    std::function<std::optional<StoreProduct>(const std::string&)> catalogueSource_;
    std::vector<StoreProduct> products_;
    std::weak_ptr<IStoreListener> listener_;
    bool initialized_ = false;
    ScriptQueue<std::optional<StoreInitFailure>> initScript_{std::nullopt};
    ScriptQueue<PurchaseScript> purchaseScript_{PurchaseScript::Succeed()};
    std::vector<std::string> held_;        // product ids of held purchases, oldest first
    std::vector<std::string> inFlight_;    // product ids bought and not yet answered
    std::vector<StorePurchase> pending_;   // handed over, awaiting confirmation
    std::vector<StorePurchase> unfinished_; // from an earlier run (no transaction yet: made at the connection)
    std::string storeName_ = "GooglePlay";
    int nextTransaction_ = 1;
    Record record_;
    PlatformCallbacks::Scope callbacks_; // last: ends first
};

} // namespace engine
