/*
 * Simulates a store connection and the purchases made over it. Initialize matches the requested
 * products against catalogue_ in a posted step and tells the listener the result; until one has
 * succeeded, InitiatePurchase fails. A successful purchase waits in held_ or inFlight_, then
 * reaches Deliver, which records it as consumed or keeps it in pending_ for
 * ConfirmPendingPurchase. The listener is held weakly and locked again for each posted report, so
 * it may be destroyed in between.
 */
#include "engine/services/HeadlessStore.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/services/PlatformCallbacks.h"

namespace engine {

void HeadlessStore::Initialize(const std::vector<StoreProductDefinition>& products,
                               std::weak_ptr<IStoreListener> listener) {
    std::vector<std::string> ids;
    for (const auto& p : products) ids.push_back(p.id);
    record_.initializeRequests.push_back(ids);
    listener_ = listener;
    auto failure = initScript_.Next();
    callbacks_.Post([this, products, failure] {
        auto l = listener_.lock();
        if (!failure) {
            products_.clear();
            for (const auto& def : products) {
                // The store knows a product by its id for this store when one is given.
                auto own = def.storeSpecificIds.find(storeName_);
                const std::string& storeId = own != def.storeSpecificIds.end() ? own->second : def.id;
                if (!Known(storeId) && catalogueSource_)
                    if (auto listed = catalogueSource_(storeId)) {
                        // Known searches by id, so the entry is filed under the id that was asked
                        // for, whatever id the source filled in.
                        listed->id = storeId;
                        catalogue_.push_back(*listed);
                    }
                // A product that neither the catalogue nor the source knows is left out silently;
                // the connection fails only when no product remains.
                if (const StoreProduct* known = Known(storeId)) {
                    StoreProduct p = *known;
                    // The listener sees the game's own id: a definition "coins" with store id
                    // "coins.x" is listed as "coins", with "coins.x" in storeSpecificId and the
                    // price data of the catalogue entry.
                    p.id = def.id;
                    p.storeSpecificId = storeId;
                    p.type = def.type;
                    products_.push_back(p);
                }
            }
        }
        const auto reason = failure ? *failure : StoreInitFailure::NoProductsAvailable;
        if (failure || products_.empty()) {
            if (l) l->OnInitializeFailed(reason);
            return;
        }
        // Set before OnInitialized, so the listener can start a purchase from inside that call.
        initialized_ = true;
        if (l) l->OnInitialized(products_);
        // Open purchases come back at every connection, older runs' first.
        for (const auto& p : unfinished_) pending_.push_back(p.transactionId.empty() ? MakePurchase(p.productId) : p);
        unfinished_.clear();
        // Moved out first because Deliver appends to pending_ again when a purchase stays open,
        // which would upset a loop over pending_ itself.
        auto open = std::move(pending_);
        pending_.clear();
        for (const auto& purchase : open) Deliver(purchase);
    });
}

void HeadlessStore::InitiatePurchase(const std::string& productId) {
    record_.purchaseRequests.push_back(productId);
    if (!initialized_) return Fail(productId, PurchaseFailure::PurchasingUnavailable);
    const StoreProduct* product = nullptr;
    for (const auto& p : products_)
        if (p.id == productId) product = &p;
    if (!product || !product->availableToPurchase) return Fail(productId, PurchaseFailure::ProductUnavailable);
    auto open = [&](const std::string& id) { return id == productId; };
    // One open purchase per product: a held, in-flight or unconfirmed one blocks the next.
    if (std::any_of(held_.begin(), held_.end(), open) || std::any_of(inFlight_.begin(), inFlight_.end(), open) ||
        std::any_of(pending_.begin(), pending_.end(), [&](const StorePurchase& p) { return p.productId == productId; }))
        return Fail(productId, PurchaseFailure::ExistingPurchasePending);
    // Taken only after the checks above, so a refused request does not use up a scripted outcome.
    auto script = purchaseScript_.Next();
    switch (script.outcome) {
    case PurchaseOutcome::Hold: held_.push_back(productId); return;
    case PurchaseOutcome::Fail: return Fail(productId, script.reason);
    case PurchaseOutcome::Succeed:
        inFlight_.push_back(productId);
        callbacks_.Post([this, productId] {
            // Removed before Deliver, so the product no longer counts as in flight while the
            // listener handles the purchase.
            inFlight_.erase(std::find(inFlight_.begin(), inFlight_.end(), productId));
            Deliver(MakePurchase(productId));
        });
        return;
    }
}

bool HeadlessStore::FinishHeldPurchase(const std::string& productId, bool succeed, PurchaseFailure reason) {
    auto it = std::find(held_.begin(), held_.end(), productId);
    if (it == held_.end()) return false;
    held_.erase(it);
    if (!succeed) {
        Fail(productId, reason);
        return true;
    }
    // From here a finished purchase takes the same path as one that succeeded at once, and gets
    // its transaction id only in the posted step.
    inFlight_.push_back(productId);
    callbacks_.Post([this, productId] {
        inFlight_.erase(std::find(inFlight_.begin(), inFlight_.end(), productId));
        Deliver(MakePurchase(productId));
    });
    return true;
}

void HeadlessStore::ConfirmPendingPurchase(const std::string& transactionId) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [&](const StorePurchase& p) { return p.transactionId == transactionId; });
    // Unknown and already confirmed transactions are ignored and not recorded.
    if (it == pending_.end()) return;
    record_.confirmedTransactions.push_back(transactionId);
    record_.consumed.push_back(*it);
    pending_.erase(it);
}

void HeadlessStore::AddCatalogueProduct(StoreProduct product) {
    if (product.storeSpecificId.empty()) product.storeSpecificId = product.id;
    catalogue_.push_back(std::move(product));
}

void HeadlessStore::AddUnfinishedPurchase(const std::string& productId) {
    // The empty transaction id tells Initialize to create the transaction and receipt at the
    // connection.
    unfinished_.push_back(StorePurchase{productId, "", ""});
}

void HeadlessStore::AddUnfinishedPurchase(StorePurchase purchase) { unfinished_.push_back(std::move(purchase)); }

// The pointer leads into catalogue_ and a push_back there can invalidate it, so Initialize looks
// the product up again after adding one.
const StoreProduct* HeadlessStore::Known(const std::string& productId) const {
    for (const auto& p : catalogue_)
        if (p.id == productId) return &p;
    return nullptr;
}

StorePurchase HeadlessStore::MakePurchase(const std::string& productId) {
    char tx[32];
    // The first purchase gets "HS.000001" and the token "token-HS.000001".
    std::snprintf(tx, sizeof tx, "HS.%06d", nextTransaction_++);
    nlohmann::json payload = {{"orderId", tx}, {"productId", productId}, {"purchaseToken", std::string("token-") + tx}};
    // Payload is JSON stored as a string inside the receipt, so a reader has to parse twice.
    nlohmann::json receipt = {{"Store", storeName_}, {"TransactionID", tx}, {"Payload", payload.dump()}};
    return StorePurchase{productId, tx, receipt.dump()};
}

// The purchase enters pending_ only after ProcessPurchase returns, so ConfirmPendingPurchase can
// find it from then on.
void HeadlessStore::Deliver(const StorePurchase& purchase) {
    auto l = listener_.lock();
    // Without a listener the store keeps the purchase open, as a real one does.
    if (l && l->ProcessPurchase(purchase) == PurchaseProcessing::Complete) record_.consumed.push_back(purchase);
    else pending_.push_back(purchase);
}

// The listener is looked up when the step runs; if it is gone the failure is dropped, whereas
// Deliver keeps its purchase.
void HeadlessStore::Fail(const std::string& productId, PurchaseFailure reason) {
    callbacks_.Post([this, productId, reason] {
        if (auto l = listener_.lock()) l->OnPurchaseFailed(productId, reason);
    });
}

} // namespace engine
