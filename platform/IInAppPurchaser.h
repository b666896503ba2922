#pragma once
// The store purchaser as the game sees it. A paid purchase is never lost: the
// purchaser keeps its store transaction open, and its record (transaction id,
// product, receipt) in the encrypted preferences, until the caller confirms
// that the goods were delivered (ConfirmPendingPurchase, after the server's
// "/payment/paid"). A purchase that comes back unconfirmed (the store hands
// it over again when it connects, or the record is still kept from an earlier
// run) goes to the pending-purchase handler, never to a purchase callback.
#include "engine/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Skerry {

// A product as the store describes it, for price display.
struct ProductDesc {
    std::string Id;
    std::string LocalizedTitle;
    std::string LocalizedPrice; // formatted in the player's currency
    std::string IsoCurrencyCode;
};

// The receipt of a purchase: a JSON object with these text keys.
struct ReceiptDesc {
    std::string Store;
    std::string TransactionID;
    std::string Payload;

    // nullopt for a text that is not such an object.
    static std::optional<ReceiptDesc> FromReceipt(const std::string& receipt);
};

// A paid store transaction whose delivery has not been confirmed.
struct PendingPurchase {
    std::string transactionId;
    std::string productId;
    std::string receipt;
};

class IInAppPurchaser {
public:
    using BuyCallback = std::function<void(bool success, const std::string& receipt)>;
    using PendingHandler = std::function<void(const PendingPurchase&)>;

    virtual ~IInAppPurchaser() = default;

    // Empty until the store has connected.
    virtual const std::vector<ProductDesc>& Products() const = 0;
    // Registers the products (as consumables) and connects; the callback gets
    // success. Already connected: true at once.
    virtual void ConnectBilling(const std::vector<std::string>& productIds, std::function<void(bool)> callback) = 0;
    // Buys one product; the callback gets success and the store's receipt,
    // once. On success the purchase stays pending until confirmed.
    virtual void BuyProductId(const std::string& productId, BuyCallback callback) = 0;

    // The goods of this transaction were delivered: the store consumes it and
    // its record is dropped.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    // Every purchase paid and not yet confirmed, oldest first.
    virtual std::vector<PendingPurchase> PendingPurchases() const = 0;
    // Receives, once per process, each unconfirmed purchase that no purchase
    // callback of this process took, as soon as the store is connected (those
    // found before the handler is set are handed to it on the next frame).
    virtual void SetPendingPurchaseHandler(PendingHandler handler) = 0;
};

RC_JSON_FIELDS(ReceiptDesc, Store, TransactionID, Payload);
RC_JSON_FIELDS(PendingPurchase, transactionId, productId, receipt);

} // namespace Skerry
