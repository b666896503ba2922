/*
 * Connects to the store, starts purchases and makes sure each paid one reaches game code and stays
 * on record until confirmed. The store answers through OnInitialized, ProcessPurchase and
 * OnPurchaseFailed. ProcessPurchase writes the record first, then gives the purchase to the
 * waiting buy callback or to the pending handler. Two id sets steer this: _handedOver stops a
 * second delivery to game code, and _confirmed lets the store complete a purchase it reports
 * again. Records left from an earlier run are handed over once both the store and the handler are
 * there.
 */
#include "platform/PlaykitInAppPurchaser.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/services/PlatformServices.h"
#include "framework/EncryptedPlayerPrefs.h"
#include "framework/NetFormat.h"

#include <algorithm>
#include <exception>

namespace Skerry {

namespace {

void Log(const std::string& text) { engine::Log::Info(text); }

// Game code that fails while taking a purchase must not take the purchase
// down with it: the record and the open store transaction stay.
template <class F>
void RunGameCode(const char* what, F&& f) {
    // The exception ends here, so the caller goes on. In ProcessPurchase that means the store
    // still gets its answer, which is Pending unless the purchase was confirmed before the throw.
    try {
        f();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(what) + " failed: " + e.what());
    } catch (...) {
        engine::Log::Error(std::string(what) + " failed with an unknown exception");
    }
}

} // namespace

std::optional<ReceiptDesc> ReceiptDesc::FromReceipt(const std::string& receipt) {
    ReceiptDesc desc;
    if (!engine::json::FromJson(receipt, desc)) return std::nullopt;
    return desc;
}

void PlaykitInAppPurchaser::ConnectBilling(const std::vector<std::string>& productIds,
                                           std::function<void(bool)> callback) {
    if (IsInitialized()) {
        if (callback) callback(true);
        return;
    }
    std::vector<engine::StoreProductDefinition> definitions;
    for (const auto& id : productIds) definitions.push_back({id, engine::StoreProductType::Consumable, {}});
    Connect(std::move(definitions), std::move(callback));
}

void PlaykitInAppPurchaser::ConnectBilling(const std::vector<std::string>& productIds,
                                           const std::vector<std::string>& googleProductIds,
                                           const std::vector<std::string>& appleProductIds,
                                           std::function<void(bool)> callback) {
    if (IsInitialized()) return;
    std::vector<engine::StoreProductDefinition> definitions;
    // The lists are matched by position and the store lists may be shorter. With three products
    // and two Google ids, the third product gets no Google id of its own.
    for (std::size_t i = 0; i < productIds.size(); ++i) {
        engine::StoreProductDefinition def{productIds[i], engine::StoreProductType::Consumable, {}};
        if (i < appleProductIds.size()) def.storeSpecificIds["AppleAppStore"] = appleProductIds[i];
        if (i < googleProductIds.size()) def.storeSpecificIds["GooglePlay"] = googleProductIds[i];
        definitions.push_back(std::move(def));
    }
    Connect(std::move(definitions), std::move(callback));
}

void PlaykitInAppPurchaser::Connect(std::vector<engine::StoreProductDefinition> definitions,
                                    std::function<void(bool)> callback) {
    _onInitializedCallback = std::move(callback);
    // Kept apart from _storeController until OnInitialized, so a failed connection does not put a
    // store in use.
    _connecting = &engine::PlatformServices::Store();
    // The store gets a weak pointer to this object, which works only while a shared_ptr owns it,
    // as the one made in PlatformService does.
    _connecting->Initialize(definitions, weak_from_this());
}

void PlaykitInAppPurchaser::BuyProductId(const std::string& productId, BuyCallback callback) {
    if (!IsInitialized()) {
        if (callback) callback(false, "");
        Log("BuyProductId FAIL. Not initialized.");
        return;
    }
    // Held in a local so that the iterator found below stays valid while it is used.
    const auto products = _storeController->Products();
    const auto product = std::find_if(products.begin(), products.end(), [&](const engine::StoreProduct& p) {
        return p.id == productId && p.availableToPurchase;
    });
    if (product == products.end()) {
        if (callback) callback(false, "");
        Log("BuyProductId: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    // Both are set before the store is called, so an answer that arrives during the call finds
    // them. The callback is copied because the catch branch still needs it.
    _onBuyProductCallback = callback;
    _buyingProductId = productId;
    Log(sys::Format("Purchasing product asychronously: '{0}'", product->id));
    try {
        _storeController->InitiatePurchase(productId);
    } catch (const std::exception& e) {
        // Forgotten before the caller is told, so that a later store event cannot answer the same
        // purchase again.
        _onBuyProductCallback = nullptr;
        _buyingProductId.clear();
        if (callback) callback(false, "");
        Log(std::string("BuyProductId: FAIL. Exception during purchase. ") + e.what());
    }
}

// Only writes to the log on every path; nothing is asked of the store.
void PlaykitInAppPurchaser::RestorePurchase() {
    const auto platform = engine::Device::platform();
    if (!IsInitialized()) {
        Log("RestorePurchases FAIL. Not initialized.");
    } else if (platform == engine::RuntimePlatform::IPhonePlayer) {
        Log("RestorePurchases started ...");
        Log("RestorePurchases continuing: the store has no transactions to restore.");
    } else {
        Log("RestorePurchases FAIL. Not supported on this platform. Current = " + engine::EnumName(platform));
    }
}

// The list holds only transaction ids, in the order they were recorded. Each purchase has its own
// entry under the prefix plus its id.
std::vector<std::string> PlaykitInAppPurchaser::PendingIds() {
    std::vector<std::string> ids;
    const std::string text = EncryptedPlayerPrefs::GetString(KEY_PENDING_PURCHASES);
    if (text.empty()) return ids;
    if (auto read = engine::json::FromJson(text, ids); !read) {
        engine::Log::Warning("pending purchases: the list does not read (" + read.error + ")");
        return {};
    }
    return ids;
}

std::vector<PendingPurchase> PlaykitInAppPurchaser::PendingPurchases() const {
    std::vector<PendingPurchase> out;
    for (const auto& id : PendingIds()) {
        PendingPurchase purchase;
        const std::string text = EncryptedPlayerPrefs::GetString(KEY_PENDING_PURCHASE_PREFIX + id);
        // A record must carry the id it is listed under. One that fails is left out with a
        // warning, and the others are still returned.
        if (text.empty() || !engine::json::FromJson(text, purchase) || purchase.transactionId != id) {
            engine::Log::Warning("pending purchases: the record of transaction " + id + " does not read");
            continue;
        }
        out.push_back(std::move(purchase));
    }
    return out;
}

void PlaykitInAppPurchaser::Record(const PendingPurchase& purchase) {
    auto ids = PendingIds();
    // The store may report the same transaction more than once. Its id is listed once, at its
    // first place, while the record below is written anew.
    if (std::find(ids.begin(), ids.end(), purchase.transactionId) == ids.end()) ids.push_back(purchase.transactionId);
    // One batch: the record and the list reach the disk together.
    EncryptedPlayerPrefs::SetString(KEY_PENDING_PURCHASE_PREFIX + purchase.transactionId, engine::json::ToJson(purchase));
    EncryptedPlayerPrefs::SetString(KEY_PENDING_PURCHASES, engine::json::ToJson(ids));
    EncryptedPlayerPrefs::Save();
}

void PlaykitInAppPurchaser::ConfirmPendingPurchase(const std::string& transactionId) {
    if (!IsInitialized()) {
        // The store cannot consume it yet; it stays pending and comes back.
        engine::Log::Warning("ConfirmPendingPurchase: the store is not connected; " + transactionId + " stays pending");
        return;
    }
    // The store first: until it has consumed the purchase the record stays.
    // A store that reports the purchase only after this (at its connection)
    // has it completed then.
    _confirmed.insert(transactionId);
    _storeController->ConfirmPendingPurchase(transactionId);
    // An id that is not in the list changes nothing here, so confirming twice does no harm to the
    // other records.
    auto ids = PendingIds();
    ids.erase(std::remove(ids.begin(), ids.end(), transactionId), ids.end());
    EncryptedPlayerPrefs::SetString(KEY_PENDING_PURCHASES, engine::json::ToJson(ids));
    EncryptedPlayerPrefs::DeleteKey(KEY_PENDING_PURCHASE_PREFIX + transactionId);
    EncryptedPlayerPrefs::Save();
}

void PlaykitInAppPurchaser::SetPendingPurchaseHandler(PendingHandler handler) {
    _pendingHandler = std::move(handler);
    // Posted even before the store connects; HandOverPending then does nothing, and OnInitialized
    // posts it again.
    PostHandOver();
}

void PlaykitInAppPurchaser::PostHandOver() {
    // A weak pointer, so a queued call does not keep the purchaser alive and is dropped if it has
    // gone.
    std::weak_ptr<PlaykitInAppPurchaser> self = weak_from_this();
    _callbacks.Post([self] {
        if (auto purchaser = self.lock()) purchaser->HandOverPending();
    });
}

void PlaykitInAppPurchaser::HandOverPending() {
    if (!_pendingHandler || !IsInitialized()) return;
    // The loop runs over a copy of the records, so a handler may confirm a purchase, and so delete
    // its record, during the loop.
    for (const auto& purchase : PendingPurchases()) HandOver(purchase);
}

void PlaykitInAppPurchaser::HandOver(const PendingPurchase& purchase) {
    if (!_pendingHandler || !IsInitialized()) return; // handed over when both are there
    // The id is marked before the handler runs, so a nested hand-over skips it. If the handler
    // throws, the mark stays and this purchaser does not offer the purchase again, but the record
    // is still there for the next run.
    if (!_handedOver.insert(purchase.transactionId).second) return;
    // A copy, so the handler can set another handler while it is running.
    auto handler = _pendingHandler;
    RunGameCode("the pending purchase handler", [&] { handler(purchase); });
}

void PlaykitInAppPurchaser::OnInitialized(const std::vector<engine::StoreProduct>& products) {
    // Set before the callback below, so a purchase started from it already has a store to go to.
    _storeController = _connecting;
    _products.clear();
    for (const auto& p : products) {
        Log("상품정보 : " + p.localizedPriceString + ", " + p.localizedTitle + ", " + p.localizedDescription + ", " +
            p.localizedPriceString + ", " + sys::ToString(p.localizedPrice) + ", " + p.isoCurrencyCode);
        _products.push_back({p.id, p.localizedTitle, p.localizedPriceString, p.isoCurrencyCode});
    }
    // Taken out of the member before it is called, so a connection begun inside the callback can
    // store its own without losing it.
    auto callback = std::move(_onInitializedCallback);
    _onInitializedCallback = nullptr;
    if (callback) RunGameCode("the billing connection callback", [&] { callback(true); });
    // After the purchases the store hands over at its connection, so that
    // those reach the handler as the store's own.
    PostHandOver();
}

void PlaykitInAppPurchaser::OnInitializeFailed(engine::StoreInitFailure reason) {
    Log("OnInitializeFailed InitializationFailureReason:" + engine::EnumName(reason));
    // Emptied first, so the callback may try to connect again and the new callback is kept.
    auto callback = std::move(_onInitializedCallback);
    _onInitializedCallback = nullptr;
    if (callback) callback(false);
}

engine::PurchaseProcessing PlaykitInAppPurchaser::ProcessPurchase(const engine::StorePurchase& storePurchase) {
    const PendingPurchase purchase{storePurchase.transactionId, storePurchase.productId, storePurchase.receipt};
    // The goods were already delivered, so no new record is written and the store may finish the
    // transaction now.
    if (_confirmed.count(purchase.transactionId)) return engine::PurchaseProcessing::Complete;
    // On disk before anyone is told: a kill from here on loses nothing.
    Record(purchase);
    // Game code already has this one. Pending keeps the transaction open until
    // ConfirmPendingPurchase.
    if (_handedOver.count(purchase.transactionId)) return engine::PurchaseProcessing::Pending;
    // Only the product being bought goes to the buy callback. While "gems" is being bought, a
    // report for "coins" goes to the pending handler and the buyer keeps waiting.
    if (_onBuyProductCallback && purchase.productId == _buyingProductId) {
        auto callback = std::move(_onBuyProductCallback);
        // A moved-from function has no defined content, so it is set to null for the checks on it
        // to work.
        _onBuyProductCallback = nullptr;
        _buyingProductId.clear();
        // Marked before the callback, so that neither a queued hand-over nor a repeated report
        // gives the same purchase to the handler too.
        _handedOver.insert(purchase.transactionId);
        RunGameCode("the purchase callback", [&] { callback(true, purchase.receipt); });
    } else {
        HandOver(purchase);
    }
    // Game code that confirmed the delivery at once: the store is told by
    // the answer, as it does not know the purchase as pending yet.
    return _confirmed.count(purchase.transactionId) ? engine::PurchaseProcessing::Complete
                                                    : engine::PurchaseProcessing::Pending;
}

// Gives the store's own id for the log, or the game's id while no store is connected or the
// product is not listed.
std::string PlaykitInAppPurchaser::StoreSpecificId(const std::string& productId) const {
    if (_storeController) {
        for (const auto& p : _storeController->Products())
            if (p.id == productId) return p.storeSpecificId;
    }
    return productId;
}

void PlaykitInAppPurchaser::OnPurchaseFailed(const std::string& productId, engine::PurchaseFailure reason) {
    Log(sys::Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", StoreSpecificId(productId),
                    engine::EnumName(reason)));
    // A failure for another product, or with nobody waiting, is only logged and leaves the current
    // purchase waiting.
    if (!_onBuyProductCallback || productId != _buyingProductId) return;
    // The purchase state is cleared before the call, so the callback can start a new purchase at
    // once.
    auto callback = std::move(_onBuyProductCallback);
    _onBuyProductCallback = nullptr;
    _buyingProductId.clear();
    callback(false, "");
}

} // namespace Skerry
