// The server's payment rules behind the stub server's "--payments": one
// delivery per payment whatever the client repeats.
#include "testing/PaymentLedger.h"
#include "testing/StubServer.h"

#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "testing/FramePump.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using testing::RecordedRequest;

// Builds a request for calling the ledger directly, with no server between. There is no query, so
// target and path are the same.
RecordedRequest Post(const std::string& path, const std::string& body) {
    RecordedRequest r;
    r.method = "POST";
    r.path = r.target = path;
    r.body = body;
    return r;
}

// Reads the number after "code": in the body. The searched text is 7 characters long, and stoi
// stops at the first character that is no digit, so {"code":1191} gives 1191. A body without a
// code gives -1.
int CodeOf(const testing::FakeResponse& response) {
    const auto at = response.body.find("\"code\":");
    return at == std::string::npos ? -1 : std::stoi(response.body.substr(at + 7));
}

TEST(PaymentLedger, RepeatedValidatesAndPaidsAreAnsweredWithoutASecondDelivery) {
    testing::PaymentLedger ledger;
    const auto validate = Post("/payment/validate", R"({"user_payment_idx":5,"store":"g","receipt":"r5"})");
    const auto paid = Post("/payment/paid", R"({"user_payment_idx":5,"shop_item_idx":15001})");
    // A paid that comes before its validate is refused and leaves no trace: the same payment is
    // still validated, delivered once and counted once below.
    EXPECT_EQ(CodeOf(ledger.Paid(paid)), testing::PaymentLedger::kInvalidReceipt); // nothing validated yet
    EXPECT_EQ(CodeOf(ledger.Validate(validate)), 1000);
    EXPECT_EQ(CodeOf(ledger.Validate(validate)), testing::PaymentLedger::kAlreadyExistReceipt);
    EXPECT_EQ(CodeOf(ledger.Paid(paid)), 1000);
    EXPECT_EQ(CodeOf(ledger.Paid(paid)), testing::PaymentLedger::kPayFinishedReceipt);
    EXPECT_EQ(ledger.Deliveries(5), 1);
    EXPECT_EQ(CodeOf(ledger.Validate(Post("/payment/validate", R"({"user_payment_idx":6})"))),
              testing::PaymentLedger::kInvalidReceipt); // no receipt
    // A held stage takes effect and leaves the client without an answer.
    ledger.HoldPaid(true);
    // Holding applies to the paid stage only, so this validate is still answered with 1000.
    EXPECT_EQ(CodeOf(ledger.Validate(Post("/payment/validate", R"({"user_payment_idx":7,"receipt":"r7"})"))), 1000);
    const auto held = ledger.Paid(Post("/payment/paid", R"({"user_payment_idx":7})"));
    EXPECT_EQ(held.action, testing::FakeResponse::Action::NeverAnswer);
    // The delivery is counted although no answer goes out, the situation in which a client has to
    // repeat its request.
    EXPECT_EQ(ledger.Deliveries(7), 1);
    // Payments 5 and 7 make two; payment 6 had no receipt and adds nothing.
    EXPECT_EQ(ledger.TotalDeliveries(), 2);
}

TEST(PaymentLedger, TheStubServerAnswersPaymentsWithItsOption) {
    std::string error;
    const auto config = testing::ParseStubServerArguments({"--payments"}, error);
    ASSERT_TRUE(config) << error;
    ASSERT_TRUE(config->payments);
    testing::FramePump pump;
    testing::FakeHttpServer server;
    testing::InstallStubRoutes(server, *config);
    auto& client = engine::HttpClient::Instance();
    // The client checks the server's certificate against this file, so it is set before the first
    // request.
    client.SetDefaultCaFile(server.caFile());
    const auto post = [&](const std::string& path, const std::string& body) {
        const auto request = client.Post(server.url(path), {{"Content-Type", "application/json"}}, body);
        // The request moves forward through Poll() on this thread. With 1 ms of sleep per turn,
        // 20000 turns bound the wait to somewhat over 20 seconds.
        for (int i = 0; i < 20000 && !request->isDone(); ++i) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return request->result().body;
    };
    const std::string validate = R"({"user_payment_idx":9,"receipt":"x"})";
    EXPECT_EQ(post("/payment/validate", validate), R"({"code":1000})");
    // The same repeats as in the test above, now read from the wire: 1191 for the second validate
    // and 1193 for the second paid.
    EXPECT_EQ(post("/payment/validate", validate), R"({"code":1191})");
    EXPECT_EQ(post("/payment/paid", R"({"user_payment_idx":9})"), R"({"code":1000})");
    EXPECT_EQ(post("/payment/paid", R"({"user_payment_idx":9})"), R"({"code":1193})");
    engine::Engine::Reset();
}

} // namespace
