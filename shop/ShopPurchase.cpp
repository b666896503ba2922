// The purchases of shop products: items, partner items and supply boxes for
// in-game currencies, and the real-money sequence with its record that
// survives a restart (see ShopViewModel.h).
#include "shop/ShopViewModel.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/EncryptedPlayerPrefs.h"
#include "framework/QX_App.h"
#include "framework/QX_Define.h"
#include "framework/screens/GameIoc.h"
#include "items/InventoryViewModel.h"
#include "player/PlayerViewModel.h"
#include "partners/PartnerViewModel.h"
#include "platform/FacebookWrapper.h"
#include "platform/PlatformService.h"
#include "protocol/ProtocolResultCode.h"
#include "shop/SupplyBoxViewModel.h"

#include <algorithm>

using namespace Rivercast::Service;
using Rivercast::NetworkService;
using Code = Rivercast::Data::ProtocolResultCode;

// These fields are what a stored payment keeps across a restart. A field added to PaymentRecord
// but not listed here would be lost when the records are written.
RC_JSON_FIELDS(ShopViewModel::PaymentRecord, transactionId, user_payment_idx, shop_product_idx, inapp_id, validated,
               attempt);

namespace {

constexpr int kSuccess = 1000;

bool Is(int code, Code which) { return code == static_cast<int>(which); }

void Overlay(bool on) { NetworkService::Instance()->SetIndicator(on); }

// The payment steps after the store's answer hold no view model of their own, so Deliver looks up
// the current one. It may be another instance than the one that began the purchase.
std::shared_ptr<ShopViewModel> Model() { return Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>(); }

void ApplyPlayer(const Ptr<Param::Player>& player) {
    if (player) Rivercast::GameIoc::PlayerViewModel()->UpdatePlayer(*player);
}

void AddPartnerItem(const Param::PartnerInven& item) {
    auto partners = Rivercast::GameIoc::PartnerViewModel();
    partners->AddItem(item, true);
    partners->CheckNewItemInBag();
}

void AddSupplyBox(const Param::SupplyBox& box) {
    auto boxes = Rivercast::GameIoc::SupplyBoxViewModel();
    boxes->AddSupplyBox(box, true);
    boxes->CheckSupplyBoxNotification();
}

} // namespace

void ShopViewModel::LogShopEvent(const std::string& eventName, const char* argument) {
    // Without a Facebook service the event is dropped. The argument must not be null, since a
    // std::string is built from it.
    if (auto* facebook = Skerry::PlatformService::Facebook())
        facebook->LogEvent(Skerry::eFacebookEventType::Shop, eventName, std::string(argument));
}

// The first step for both currency and real-money products. It attaches no handler; each caller
// adds its own to the returned handle.
ShopViewModel::BuyHandle ShopViewModel::RequestBuy(const tb_ProductList& product) {
    auto service = ShopBuyService::Spawn();
    service->Context->shop_product_idx = product.Index;
    return service->Request(true);
}

// ---- purchases for in-game currencies

ShopViewModel::BuyHandle ShopViewModel::BuyForCurrency(
    const tb_ProductList& product, std::function<void(const ShopBuyService::ResponseContext&)> deliver,
    Callback successCallback) {
    // The index and event name are copied because the answer comes after this call has returned,
    // when the product reference may no longer be valid. The keep pointer holds the view model
    // until then.
    const int index = product.Index;
    const std::string eventName = product.EventName;
    const std::shared_ptr<ShopViewModel> keep = weak_from_this().lock();
    return RequestBuy(product)->OnSuccess([this, keep, index, eventName, deliver = std::move(deliver),
                                           successCallback](const ShopBuyService::ResponseContext& answer) {
        // The buy count, player and goods are all in place before the success callback runs, so a
        // page that redraws itself in the callback shows the result of this purchase.
        SetBuyValidCount(index, answer.buy_count);
        ApplyPlayer(answer.player);
        deliver(answer);
        if (successCallback) successCallback();
        LogShopEvent(eventName, "Success");
    });
}

void ShopViewModel::PurchaseItemShop(const tb_ProductList& product, Callback successCallback, Callback) {
    BuyForCurrency(
        product,
        [](const ShopBuyService::ResponseContext& answer) {
            if (answer.item) Rivercast::GameIoc::InventoryViewModel()->AddItem(*answer.item, 1);
        },
        std::move(successCallback));
}

void ShopViewModel::PurchasePartnerItemShop(const tb_ProductList& product, Callback successCallback, Callback) {
    BuyForCurrency(
        product,
        [this](const ShopBuyService::ResponseContext& answer) {
            if (answer.partner_inven) AddPartnerItem(*answer.partner_inven);
        },
        std::move(successCallback));
}

// Unlike the item and partner purchases, this one takes no callback and returns the handle, so the
// caller can attach its own handling to the request.
ShopViewModel::BuyHandle ShopViewModel::PurchaseSupplyBox(const tb_ProductList& product) {
    return BuyForCurrency(
        product,
        [this](const ShopBuyService::ResponseContext& answer) {
            if (answer.supply_box) AddSupplyBox(*answer.supply_box);
        },
        nullptr);
}

// ---- the real-money sequence

void ShopViewModel::PurchaseCurrencyShop(const tb_ProductList& product, Callback successCallback, Callback) {
    const int index = product.Index;
    const std::string inappId = product.InappId;
    const std::string eventName = product.EventName;
    const std::shared_ptr<ShopViewModel> keep = weak_from_this().lock();
    // The server is asked first, because its answer tells whether the store is needed at all and
    // gives the user_payment_idx that ties the store's purchase to the server's payment.
    RequestBuy(product)->OnSuccess([this, keep, index, inappId, eventName,
                                    successCallback](const ShopBuyService::ResponseContext& answer) {
        Overlay(true);
        // Any other flag means there is nothing to pay at the store: the answer is applied at once
        // and no payment record is written.
        if (answer.payment_flag != Skerry::QX_Define::NEED_PAYMENT_FLAG) {
            ApplyPlayer(answer.player);
            SetBuyValidCount(index, answer.buy_count);
            if (successCallback) successCallback();
            LogShopEvent(eventName, "Success");
            Overlay(false);
            return;
        }
        LogShopEvent(eventName, "Start");
        // On disk before the store is asked: whatever happens from here on,
        // the next start knows which payment a purchase of this product is.
        int attempt = 1;
        // One more than the highest number still on record: kept attempts 1 and 3 give 4, and no
        // records give 1. This tells a new try from an older open payment of the same product.
        for (const auto& r : PaymentRecords()) attempt = std::max(attempt, r.attempt + 1);
        // The empty transaction id marks a payment begun but not yet reported by the store.
        // SameAttempt and OnPendingPurchase look for exactly this state.
        const PaymentRecord record{"", answer.user_payment_idx, index, inappId, false, attempt};
        PutRecord(record);
        Skerry::PlatformService::Instance()->Iap().BuyProductId(
            inappId, [record, successCallback](bool success, const std::string& receipt) {
                OnStorePurchase(record, successCallback, success, receipt);
            });
    });
}

void ShopViewModel::OnStorePurchase(PaymentRecord record, Callback successCallback, bool success,
                                    const std::string& receipt) {
    if (!success) {
        // Nothing was paid for this attempt: its record goes, and only its
        // own (an earlier payment of the product may still be open).
        auto records = PaymentRecords();
        // The records are read again rather than taken from before the store call, since other
        // payments may have changed them meanwhile. SameAttempt also spares a record that already
        // has a transaction.
        std::erase_if(records, [&](const PaymentRecord& r) { return SameAttempt(r, record); });
        SaveRecords(records);
        Overlay(false);
        return;
    }
    const auto desc = Skerry::ReceiptDesc::FromReceipt(receipt);
    if (!desc || desc->TransactionID.empty()) {
        // The purchase stays open at the store and comes back at the next
        // start; without its transaction it cannot be told apart now.
        engine::Log::Error("purchase of " + record.inapp_id + ": the receipt names no transaction; it stays pending");
        Overlay(false);
        return;
    }
    record.transactionId = desc->TransactionID;
    // The stored entry still has an empty id, so PutRecord matches it by attempt and replaces it
    // instead of adding a second one. This must come before Validate, which finds the record by
    // its transaction id and returns without a request if there is none.
    PutRecord(record);
    Validate(record.transactionId, receipt, std::move(successCallback));
}

void ShopViewModel::Validate(const std::string& transactionId, const std::string& receipt, Callback successCallback) {
    const auto record = FindRecord(transactionId);
    if (!record) return;
    auto service = PaymentValidateService::Spawn();
    service->Context->store = Skerry::PlatformService::Instance()->Game().PlatformTag();
    service->Context->user_payment_idx = record->user_payment_idx;
    service->Context->receipt = receipt;
    // Shared by a fresh validation and one the server already knows. The flag is saved before the
    // paid request goes out, so if the run ends in between, the next start goes straight to Paid
    // and does not send the receipt again.
    const auto next = [transactionId, successCallback] {
        // Read afresh from storage, because the record may have changed or gone while the answer
        // was out. Paid then makes its own lookup and stops if the record is gone.
        if (auto validated = FindRecord(transactionId)) {
            validated->validated = true;
            PutRecord(*validated);
        }
        Paid(transactionId, successCallback);
    };
    service->Request(true)
        ->OnSuccess([next](const PaymentValidateService::ResponseContext&) { next(); })
        ->OnError([next, transactionId](const PaymentValidateService::ResponseContext& answer) {
            // Validated before (a run that ended while the answer was out).
            if (Is(answer.code, Code::ErrAlreadyExistReceipt)) next();
            else Refused(transactionId, answer.code);
        });
}

void ShopViewModel::Paid(const std::string& transactionId, Callback successCallback) {
    const auto record = FindRecord(transactionId);
    if (!record) return;
    auto service = PaymentPaidService::Spawn();
    service->Context->user_payment_idx = record->user_payment_idx;
    service->Context->shop_item_idx = record->shop_product_idx;
    // Deliver needs the product index when the answer arrives, so a copy travels with the handler
    // instead of a second lookup.
    const PaymentRecord kept = *record;
    service->Request(true)
        ->OnSuccess([transactionId, kept, successCallback](const PaymentPaidService::ResponseContext& answer) {
            Deliver(transactionId, kept, answer, successCallback);
        })
        ->OnError([transactionId](const PaymentPaidService::ResponseContext& answer) {
            Refused(transactionId, answer.code);
        });
}

void ShopViewModel::Deliver(const std::string& transactionId, const PaymentRecord& record,
                            const PaymentPaidService::ResponseContext& answer, Callback successCallback) {
    // Everything the answer brings is applied before Finish closes the payment. If the run ends
    // before Finish, the record and the store's pending purchase both remain, and the payment can
    // be taken up again.
    ApplyPlayer(answer.player);
    if (auto self = Model()) self->SetBuyValidCount(record.shop_product_idx, answer.buy_count);
    if (answer.item) Rivercast::GameIoc::InventoryViewModel()->UpdateItem(*answer.item, 1);
    if (answer.partner_inven) AddPartnerItem(*answer.partner_inven);
    if (answer.supply_box) AddSupplyBox(*answer.supply_box);
    Finish(transactionId);
    // Null for a purchase taken up through OnPendingPurchase, where no page is waiting for the
    // result.
    if (successCallback) successCallback();
    // The product is looked up by the recorded index, since a payment resumed after a restart has
    // only its record. If the table no longer has the product, the events go out with an empty
    // name; the goods were already handed over above.
    const auto product = tb_ProductList::Manager.GetItemByIndex(record.shop_product_idx);
    const std::string eventName = product ? product->EventName : std::string();
    LogShopEvent(eventName, "Success");
    Skerry::QX_App::AnalyseTracklet(eventName);
    Overlay(false);
}

// Sorts failures into closed and open. Only the four receipt codes named here close the payment;
// any other code, including one added later, leaves it pending. A new code that should end a
// payment must therefore be listed here.
void ShopViewModel::Refused(const std::string& transactionId, int code) {
    if (Is(code, Code::ErrPayFinishedReceipt)) {
        // Delivered before: the goods came with that answer.
        Finish(transactionId);
    } else if (Is(code, Code::ErrInvalidReceipt) || Is(code, Code::ErrCanceledReceipt) ||
               Is(code, Code::ErrRefundedReceipt)) {
        // The store's payment does not stand: nothing is delivered, ever.
        Finish(transactionId);
        NetworkService::DefaultErrorHandler(code, nullptr);
    } else {
        // No answer, a server fault or a passing database error: the
        // purchase stays pending for the next start. Code 0 had its popup.
        engine::Log::Warning("purchase " + transactionId + " stays pending after result " + std::to_string(code));
        if (code != 0) NetworkService::DefaultErrorHandler(code, nullptr);
    }
    Overlay(false);
}

void ShopViewModel::Finish(const std::string& transactionId) {
    // The store is told before the record goes. If the run ends between the two, the leftover
    // record is removed by ResumePendingPayments, as its transaction is no longer pending. The
    // other way round, a pending purchase would be left with no record, and OnPendingPurchase
    // could not match it to a payment.
    Skerry::PlatformService::Instance()->Iap().ConfirmPendingPurchase(transactionId);
    auto records = PaymentRecords();
    // An empty id would match every payment not yet reported. It does not get this far, because
    // Validate and Paid go on only with an id that FindRecord has found, and FindRecord refuses
    // empty ones.
    std::erase_if(records, [&](const PaymentRecord& r) { return r.transactionId == transactionId; });
    SaveRecords(records);
}

void ShopViewModel::ResumePendingPayments() {
    const auto pending = Skerry::PlatformService::Instance()->Iap().PendingPurchases();
    auto records = PaymentRecords();
    const auto held = [&](const std::string& tx) {
        return std::any_of(pending.begin(), pending.end(), [&](const auto& p) { return p.transactionId == tx; });
    };
    // A reported purchase that is no longer pending was settled (confirmed
    // after its delivery). A payment begun and not yet reported stays: the
    // store may report it at any time (a payment that clears late).
    std::erase_if(records, [&](const PaymentRecord& r) { return !r.transactionId.empty() && !held(r.transactionId); });
    SaveRecords(records);
    // Set only after the cleaned records are saved. OnPendingPurchase rewrites the same stored
    // list, and a later save of this local copy would undo its changes.
    Skerry::PlatformService::Instance()->Iap().SetPendingPurchaseHandler(
        [](const Skerry::PendingPurchase& purchase) { OnPendingPurchase(purchase); });
}

void ShopViewModel::OnPendingPurchase(const Skerry::PendingPurchase& purchase) {
    auto record = FindRecord(purchase.transactionId);
    if (!record) {
        // The oldest payment of the product begun and not yet reported.
        auto records = PaymentRecords();
        // PutRecord appends new records and replaces known ones in place, so the list runs from
        // oldest to newest and the first match is the oldest. With attempts 1 and 2 of one product
        // both unreported, the purchase goes to attempt 1.
        const auto begun = std::find_if(records.begin(), records.end(), [&](const PaymentRecord& r) {
            return r.transactionId.empty() && r.inapp_id == purchase.productId;
        });
        if (begun != records.end()) {
            // The transaction is written into the stored list before any request, since Validate
            // and Paid look the record up by this id.
            begun->transactionId = purchase.transactionId;
            record = *begun;
            SaveRecords(records);
        }
    }
    if (!record) {
        // Paid, but which payment it is was never noted: it stays open at
        // the store rather than be consumed without its goods.
        engine::Log::Warning("purchase " + purchase.transactionId + " of " + purchase.productId +
                             " has no payment record; it stays pending");
        return;
    }
    // A payment the server has validated needs only the paid step; sending its receipt again would
    // add nothing. There is no callback, as the page that began the purchase is not known here.
    if (record->validated) Paid(purchase.transactionId, nullptr);
    else Validate(purchase.transactionId, purchase.receipt, nullptr);
}

// ---- the records

std::vector<ShopViewModel::PaymentRecord> ShopViewModel::PaymentRecords() {
    std::vector<PaymentRecord> records;
    // Each call reads the stored text again and no copy is kept in memory. A change to the
    // returned list counts only once it goes through SaveRecords, and a list held across an
    // asynchronous step may be out of date.
    const std::string text = Skerry::EncryptedPlayerPrefs::GetString(KEY_PAYMENTS);
    if (text.empty()) return records;
    if (auto read = engine::json::FromJson(text, records); !read) {
        engine::Log::Warning(std::string("payment records do not read (") + read.error + ")");
        // Returns a new empty list, not whatever the failed read left in records. The stored text
        // itself is untouched until the next save.
        return {};
    }
    return records;
}

void ShopViewModel::SaveRecords(const std::vector<PaymentRecord>& records) {
    Skerry::EncryptedPlayerPrefs::SetString(KEY_PAYMENTS, engine::json::ToJson(records));
    // Saved at once on every change, because the records must survive a run that ends at any
    // moment during a payment.
    Skerry::EncryptedPlayerPrefs::Save();
}

std::optional<ShopViewModel::PaymentRecord> ShopViewModel::FindRecord(const std::string& transactionId) {
    // Payments not yet reported have an empty id, so searching for an empty one would return some
    // unrelated open payment.
    if (transactionId.empty()) return std::nullopt;
    for (auto& r : PaymentRecords())
        if (r.transactionId == transactionId) return r;
    return std::nullopt;
}

bool ShopViewModel::SameAttempt(const PaymentRecord& kept, const PaymentRecord& record) {
    // The two sides are not interchangeable: the kept one must have no transaction yet, while the
    // other may. A kept record with attempt 2 and an empty id matches the same attempt arriving
    // with T9. Once T9 is stored it no longer matches this way, so a late failure cannot remove
    // it.
    return kept.transactionId.empty() && kept.attempt == record.attempt &&
           kept.user_payment_idx == record.user_payment_idx && kept.inapp_id == record.inapp_id;
}

void ShopViewModel::PutRecord(const PaymentRecord& record) {
    auto records = PaymentRecords();
    const auto same = std::find_if(records.begin(), records.end(), [&](const PaymentRecord& r) {
        // A known transaction is matched by id, as when the validated flag is set. Otherwise the
        // attempt decides, which lets a newly reported payment take over its own begun entry. If
        // neither fits, the record is added at the end.
        if (!record.transactionId.empty() && r.transactionId == record.transactionId) return true;
        return SameAttempt(r, record);
    });
    if (same != records.end()) *same = record;
    else records.push_back(record);
    SaveRecords(records);
}
