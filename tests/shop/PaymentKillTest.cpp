// Fault injection: the game is killed (SIGKILL) while "/payment/validate" is
// out, then, in the next run, while "/payment/paid" is out. The server's
// ledger (repeated validate 1191, repeated paid 1193) counts the deliveries
// per payment: the runs over the same preferences file, with a store that
// hands the unconsumed purchase back, deliver it exactly once, and a further
// run sends nothing. Then the roads of a payment the store holds unreported
// when the game dies (it clears later): a start before it clears, and a
// second purchase of the product before it clears, both deliver it once.
#include "testing/ChildProcess.h"
#include "testing/FakeHttpServer.h"
#include "testing/PaymentLedger.h"
#include "testing/StoreStateFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

using testing::ChildRun;
using testing::FakeResponse;

class PaymentKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("rc-payment-kill-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        prefs = (folder / "prefs.sqlite").string();
        state = (folder / "store-state").string();
        std::ofstream(state).close();
        server.Route("POST", "/shop/v2/buy",
                     FakeResponse::Text(200, R"({"code":1000,"payment_flag":1,"user_payment_idx":901,"buy_count":0})"));
        ledger.deliveryFields = [](int) { return std::string(R"("buy_count":1,"player":{"coin":10})"); };
        ledger.Install(server);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Runs the helper; with `killWhen` it is killed as soon as that holds.
    ChildRun Start(const std::string& mode, std::function<bool()> killWhen = nullptr) {
        testing::ChildLaunch launch;
        launch.program = RC_SHOP_PAYMENT_RUN;
        launch.arguments = {prefs, state, server.url(), server.caFile().string(), mode};
        launch.environment = {{"XDG_DATA_HOME", folder.string()}};
        if (killWhen) launch.killWhen = [killWhen](const std::string&) { return killWhen(); };
        ChildRun run = testing::RunChild(launch);
        server.ReleaseSilent();
        return run;
    }

    std::size_t Requests(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == path;
        return n;
    }
    bool StoreHoldsAPurchase() const { return !testing::ReadStoreState(state).empty(); }
    bool StoreProcessesAPayment() const { return !testing::ReadHeldPurchases(state).empty(); }

    testing::FakeHttpServer server{testing::FakeHttpServer::Scheme::Https};
    testing::PaymentLedger ledger;
    std::filesystem::path folder;
    std::string prefs, state;
};

TEST_F(PaymentKillTest, APurchaseKilledAtEachStepIsDeliveredExactlyOnce) {
    // Killed while the validation is out: the server took the receipt.
    ledger.HoldValidate(true);
    const ChildRun first = Start("buy", [&] { return Requests("/payment/validate") == 1 && StoreHoldsAPurchase(); });
    ASSERT_TRUE(first.Killed()) << first.output;
    EXPECT_EQ(ledger.Receipts().count(901), 1u);
    EXPECT_EQ(ledger.TotalDeliveries(), 0);
    ledger.HoldValidate(false);

    // The next run validates again (1191: known) and is killed while the
    // delivery is out: the server delivered, the game never heard it.
    ledger.HoldPaid(true);
    const ChildRun second = Start("resume", [&] { return Requests("/payment/paid") == 1; });
    ASSERT_TRUE(second.Killed()) << second.output;
    EXPECT_EQ(Requests("/payment/validate"), 2u);
    EXPECT_EQ(ledger.Deliveries(901), 1);
    ledger.HoldPaid(false);

    // The next run asks for the delivery again: 1193, the purchase is
    // confirmed to the store and its record goes; no second delivery.
    const ChildRun third = Start("resume");
    ASSERT_TRUE(third.Ended()) << third.output;
    EXPECT_EQ(third.output, "DONE 0 0\n");
    EXPECT_EQ(Requests("/payment/validate"), 2u);
    EXPECT_EQ(Requests("/payment/paid"), 2u);
    EXPECT_EQ(ledger.Deliveries(901), 1);
    EXPECT_FALSE(StoreHoldsAPurchase());

    // A further run sends nothing.
    const std::size_t before = server.requestCount();
    const ChildRun fourth = Start("resume");
    ASSERT_TRUE(fourth.Ended()) << fourth.output;
    EXPECT_EQ(fourth.output, "DONE 0 0\n");
    EXPECT_EQ(server.requestCount(), before);
    EXPECT_EQ(ledger.TotalDeliveries(), 1);
    EXPECT_EQ(Requests("/shop/v2/buy"), 1u);
}

// A payment the store holds unreported when the game dies: the next start
// keeps its record although the store reports nothing yet; once the payment
// clears (a later start here) it is validated and delivered exactly once.
TEST_F(PaymentKillTest, APaymentThatClearsAfterTheNextStartIsDeliveredOnce) {
    const ChildRun first = Start("buy-held", [&] { return StoreProcessesAPayment(); });
    ASSERT_TRUE(first.Killed()) << first.output;
    EXPECT_EQ(Requests("/payment/validate"), 0u);

    // Nothing reported yet: nothing to send, the record stays.
    const ChildRun second = Start("resume");
    ASSERT_TRUE(second.Ended()) << second.output;
    EXPECT_EQ(second.output, "DONE 1 0\n");
    EXPECT_EQ(Requests("/payment/validate"), 0u);
    EXPECT_TRUE(StoreProcessesAPayment());

    const ChildRun third = Start("resume-clears");
    ASSERT_TRUE(third.Ended()) << third.output;
    EXPECT_EQ(third.output, "DONE 0 0\n");
    EXPECT_EQ(ledger.Receipts().count(901), 1u);
    EXPECT_EQ(ledger.Deliveries(901), 1);
    EXPECT_EQ(ledger.TotalDeliveries(), 1);
    EXPECT_FALSE(StoreHoldsAPurchase());
    EXPECT_FALSE(StoreProcessesAPayment());
}

// The same, with the player buying the product again before the payment
// clears: the second attempt (another payment of the server's, refused by
// the store while the first is open) leaves the first one's record alone,
// and the first payment is delivered once, the second never.
TEST_F(PaymentKillTest, ASecondAttemptBeforeAPaymentClearsKeepsTheFirstOnesRecord) {
    server.RouteSequence(
        "POST", "/shop/v2/buy",
        {FakeResponse::Text(200, R"({"code":1000,"payment_flag":1,"user_payment_idx":901,"buy_count":0})"),
         FakeResponse::Text(200, R"({"code":1000,"payment_flag":1,"user_payment_idx":902,"buy_count":0})")});
    const ChildRun first = Start("buy-held", [&] { return StoreProcessesAPayment(); });
    ASSERT_TRUE(first.Killed()) << first.output;

    const ChildRun second = Start("buy-again");
    ASSERT_TRUE(second.Ended()) << second.output;
    EXPECT_EQ(second.output, "DONE 0 0\n");
    EXPECT_EQ(Requests("/shop/v2/buy"), 2u);
    EXPECT_EQ(Requests("/payment/validate"), 1u);
    EXPECT_EQ(ledger.Receipts().count(901), 1u);
    EXPECT_EQ(ledger.Receipts().count(902), 0u);
    EXPECT_EQ(ledger.Deliveries(901), 1);
    EXPECT_EQ(ledger.TotalDeliveries(), 1);
    EXPECT_FALSE(StoreHoldsAPurchase());
    EXPECT_FALSE(StoreProcessesAPayment());

    // A further start sends nothing.
    const std::size_t before = server.requestCount();
    const ChildRun third = Start("resume");
    ASSERT_TRUE(third.Ended()) << third.output;
    EXPECT_EQ(third.output, "DONE 0 0\n");
    EXPECT_EQ(server.requestCount(), before);
}

} // namespace
