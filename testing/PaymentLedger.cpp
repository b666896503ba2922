#include "testing/PaymentLedger.h"

#include "engine/Json.h"

namespace testing {

namespace {

FakeResponse Answer(int code, const std::string& fields = {}) {
    std::string body = "{\"code\":" + std::to_string(code);
    if (!fields.empty()) body += "," + fields;
    return FakeResponse::Text(200, body + "}");
}

// The payment id of a request body; -1 when it names none.
int PaymentOf(const RecordedRequest& request, std::string* receipt = nullptr) {
    const auto json = engine::json::Json::parse(request.body, nullptr, false);
    if (!json.is_object() || !json.contains("user_payment_idx") || !json["user_payment_idx"].is_number_integer())
        return -1;
    if (receipt && json.contains("receipt") && json["receipt"].is_string()) *receipt = json["receipt"].get<std::string>();
    return json["user_payment_idx"].get<int>();
}

} // namespace

void PaymentLedger::Install(FakeHttpServer& server) {
    server.Route("POST", "/payment/validate", [this](const RecordedRequest& r) { return Validate(r); });
    server.Route("POST", "/payment/paid", [this](const RecordedRequest& r) { return Paid(r); });
}

FakeResponse PaymentLedger::Validate(const RecordedRequest& request) {
    std::string receipt;
    const int payment = PaymentOf(request, &receipt);
    std::lock_guard lock(mutex_);
    if (payment < 0 || receipt.empty()) return Answer(kInvalidReceipt);
    const bool known = receipts_.count(payment) != 0;
    if (!known) receipts_[payment] = receipt;
    if (holdValidate_) return FakeResponse::Silent();
    return Answer(known ? kAlreadyExistReceipt : 1000);
}

FakeResponse PaymentLedger::Paid(const RecordedRequest& request) {
    const int payment = PaymentOf(request);
    std::string fields;
    {
        std::lock_guard lock(mutex_);
        if (payment < 0 || receipts_.count(payment) == 0) return Answer(kInvalidReceipt);
        if (deliveries_[payment]++ > 0) {
            --deliveries_[payment];
            return holdPaid_ ? FakeResponse::Silent() : Answer(kPayFinishedReceipt);
        }
        if (holdPaid_) return FakeResponse::Silent();
    }
    if (deliveryFields) fields = deliveryFields(payment);
    return Answer(1000, fields);
}

void PaymentLedger::HoldValidate(bool hold) {
    std::lock_guard lock(mutex_);
    holdValidate_ = hold;
}

void PaymentLedger::HoldPaid(bool hold) {
    std::lock_guard lock(mutex_);
    holdPaid_ = hold;
}

int PaymentLedger::Deliveries(int userPaymentIdx) const {
    std::lock_guard lock(mutex_);
    const auto it = deliveries_.find(userPaymentIdx);
    return it == deliveries_.end() ? 0 : it->second;
}

int PaymentLedger::TotalDeliveries() const {
    std::lock_guard lock(mutex_);
    int total = 0;
    for (const auto& [payment, count] : deliveries_) total += count;
    return total;
}

std::map<int, std::string> PaymentLedger::Receipts() const {
    std::lock_guard lock(mutex_);
    return receipts_;
}

} // namespace testing
