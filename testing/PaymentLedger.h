#pragma once
// The game server's side of real-money payments, for tests: one ledger of
// receipts and deliveries behind the "/payment/validate" and "/payment/paid"
// routes of a FakeHttpServer. Per payment (user_payment_idx): the first
// validate accepts the receipt (1000), a repeated one answers 1191 (receipt
// known); the first paid of a validated payment delivers (1000, counted), a
// repeated one answers 1193 (delivered before); paid before any validate
// answers 1192 (invalid receipt). A held stage takes effect on the server
// and leaves the client without an answer, as when the client dies while
// the request is out. Thread-safe: the routes run on the server's threads.
#include "testing/FakeHttpServer.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace testing {

class PaymentLedger {
public:
    static constexpr int kAlreadyExistReceipt = 1191;
    static constexpr int kInvalidReceipt = 1192;
    static constexpr int kPayFinishedReceipt = 1193;

    // The answer fields of a delivery besides the code (a JSON object's
    // members without the braces, e.g. "\"buy_count\":1"); empty by default.
    std::function<std::string(int userPaymentIdx)> deliveryFields;

    // Installs both routes on the server.
    void Install(FakeHttpServer& server);

    FakeResponse Validate(const RecordedRequest& request);
    FakeResponse Paid(const RecordedRequest& request);

    // While held, the stage records its effect and does not answer.
    void HoldValidate(bool hold);
    void HoldPaid(bool hold);

    // How often the goods of a payment were delivered.
    int Deliveries(int userPaymentIdx) const;
    int TotalDeliveries() const;
    // The receipts accepted, by payment.
    std::map<int, std::string> Receipts() const;

private:
    mutable std::mutex mutex_;
    std::map<int, std::string> receipts_;
    std::map<int, int> deliveries_;
    bool holdValidate_ = false;
    bool holdPaid_ = false;
};

} // namespace testing
