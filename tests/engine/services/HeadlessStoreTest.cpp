/*
 * Runs the headless store against a listener that records what it hears. Products go into the
 * catalogue, a connection registers the ones a test asks for, and purchases are then answered to
 * the listener on a pumped frame. What ProcessPurchase returns decides the rest: Complete consumes
 * the purchase, while Pending leaves it open until its transaction is confirmed, and a new
 * connection hands it over again. Tests check the listener's log, where order matters, and the
 * store's own record of requests, consumed products and confirmed transactions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/HeadlessStore.h"
#include "engine/services/PlatformCallbacks.h"
#include "testing/FramePump.h"

namespace {

using engine::HeadlessStore;
using engine::PurchaseFailure;
using engine::PurchaseProcessing;
using engine::StoreProduct;
using engine::StorePurchase;

// Records what the store tells it; answers purchases as told.
struct Listener : engine::IStoreListener {
    std::vector<std::string> log;
    std::vector<StorePurchase> purchases;
    PurchaseProcessing answer = PurchaseProcessing::Complete;

    void OnInitialized(const std::vector<StoreProduct>& products) override {
        std::string ids;
        // Joins id and price text with commas, so two products read "gem_10=₩1,200,gem_50=₩5,900".
        // Prices contain commas too, so compare this text whole and don't split it.
        for (const auto& p : products) ids += (ids.empty() ? "" : ",") + p.id + "=" + p.localizedPriceString;
        log.push_back("initialized " + ids);
    }
    void OnInitializeFailed(engine::StoreInitFailure reason) override {
        log.push_back("init failed " + engine::EnumName(reason));
    }
    // Keeps a copy besides the log line, because tests read the receipt and transaction id after
    // the call has returned. The answer is looked up at each call, so a test can change it between
    // frames.
    PurchaseProcessing ProcessPurchase(const StorePurchase& purchase) override {
        log.push_back("purchase " + purchase.productId);
        purchases.push_back(purchase);
        return answer;
    }
    void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) override {
        log.push_back("failed " + productId + " " + engine::EnumName(reason));
    }
};

class HeadlessStoreTest : public testing::Test {
protected:
    void SetUp() override {
        store.AddCatalogueProduct({"gem_10", "", engine::StoreProductType::Consumable, "10 Gems", "", "₩1,200", 1200, "KRW", true});
        store.AddCatalogueProduct({"gem_50", "", engine::StoreProductType::Consumable, "50 Gems", "", "₩5,900", 5900, "KRW", true});
        // Its last field is false: the store still lists it at connection but refuses to sell it,
        // with ProductUnavailable.
        store.AddCatalogueProduct({"retired", "", engine::StoreProductType::Consumable, "Old", "", "₩100", 100, "KRW", false});
    }
    // Turns the frame on which the listener hears the result. That same frame also hands over
    // purchases still open from before, so set up failures, unfinished purchases and the
    // listener's answer before calling this. The default list includes an id the catalogue lacks,
    // which the store leaves out.
    void Connect(std::vector<std::string> ids = {"gem_10", "gem_50", "retired", "unknown"}) {
        std::vector<engine::StoreProductDefinition> defs;
        for (auto& id : ids) defs.push_back({id, engine::StoreProductType::Consumable, {}});
        store.Initialize(defs, listener);
        pump.Frame();
    }

    testing::FramePump pump;
    HeadlessStore store;
    // The store doesn't keep the listener alive: once the fixture lets go of this pointer,
    // purchases find nobody to answer them.
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(HeadlessStoreTest, ConnectsWithTheKnownProductsOnTheNextFrame) {
    std::vector<engine::StoreProductDefinition> defs{{"gem_10", engine::StoreProductType::Consumable, {}},
                                                     {"unknown", engine::StoreProductType::Consumable, {}}};
    store.Initialize(defs, listener);
    EXPECT_TRUE(listener->log.empty()); // never inside the call
    EXPECT_FALSE(store.IsInitialized());
    pump.Frame();
    EXPECT_EQ(listener->log, (std::vector<std::string>{"initialized gem_10=₩1,200"}));
    ASSERT_EQ(store.Products().size(), 1u);
    // The record keeps what was asked for, unknown ids included, while Products() holds what was
    // found.
    EXPECT_EQ(store.record().initializeRequests.back(), (std::vector<std::string>{"gem_10", "unknown"}));
}

TEST_F(HeadlessStoreTest, StoreSpecificIdsNameTheProductAtThisStore) {
    store.AddCatalogueProduct({"com.game.gem10", "", engine::StoreProductType::Consumable, "10 Gems", "", "$0.99", 0.99,
                               "USD", true});
    // The GooglePlay name is the one looked up in the catalogue; the AppleAppStore one plays no
    // part. The game then knows the product as gem_small, and com.game.gem10 remains as its
    // storeSpecificId.
    store.Initialize({{"gem_small", engine::StoreProductType::Consumable,
                       {{"GooglePlay", "com.game.gem10"}, {"AppleAppStore", "ios.gem10"}}}},
                     listener);
    pump.Frame();
    ASSERT_EQ(store.Products().size(), 1u);
    EXPECT_EQ(store.Products()[0].id, "gem_small");
    EXPECT_EQ(store.Products()[0].storeSpecificId, "com.game.gem10");
    store.InitiatePurchase("gem_small");
    store.InitiatePurchase("gem_10"); // known to the store but not registered
    pump.Frame();
    EXPECT_EQ(listener->log, (std::vector<std::string>{"initialized gem_small=$0.99", "purchase gem_small",
                                                       "failed gem_10 ProductUnavailable"}));
}

TEST_F(HeadlessStoreTest, InitializationFailures) {
    // Applies to one connection. The second Connect() fails for its own reason, as its single id
    // is not in the catalogue.
    store.FailNextInitialization(engine::StoreInitFailure::AppNotKnown);
    Connect();
    Connect({"unknown"});
    EXPECT_EQ(listener->log, (std::vector<std::string>{"init failed AppNotKnown", "init failed NoProductsAvailable"}));
    EXPECT_FALSE(store.IsInitialized());
}

// Each row: the scripted outcome and product, and what the listener hears.
struct PurchaseCase {
    const char* name;
    HeadlessStore::PurchaseScript script;
    const char* product;
    bool connect; // false: the connection failed
    std::vector<std::string> heard;
};

class StorePurchasePaths : public HeadlessStoreTest, public testing::WithParamInterface<PurchaseCase> {};

TEST_P(StorePurchasePaths, ListenerHearsTheScriptedOutcome) {
    const auto& row = GetParam();
    if (!row.connect) store.FailNextInitialization(engine::StoreInitFailure::PurchasingUnavailable);
    Connect();
    // Drops the connection's own line, so the log holds just the purchase outcome.
    listener->log.clear();
    store.ScriptPurchase(row.script);
    store.InitiatePurchase(row.product);
    // Holds for refusals as well: even an unknown product is reported on the frame, not inside the
    // call.
    EXPECT_TRUE(listener->log.empty());
    pump.Frame();
    EXPECT_EQ(listener->log, row.heard);
}

// The not_connected, unknown_product and unavailable_product rows script a success and still fail,
// which shows that the connection and product checks win over the script.
INSTANTIATE_TEST_SUITE_P(
    Cases, StorePurchasePaths,
    testing::Values(
        PurchaseCase{"succeed", HeadlessStore::PurchaseScript::Succeed(), "gem_10", true, {"purchase gem_10"}},
        PurchaseCase{"cancel", HeadlessStore::PurchaseScript::Cancel(), "gem_10", true, {"failed gem_10 UserCancelled"}},
        PurchaseCase{"declined", HeadlessStore::PurchaseScript::Fail(PurchaseFailure::PaymentDeclined), "gem_50", true,
                     {"failed gem_50 PaymentDeclined"}},
        PurchaseCase{"not_connected", HeadlessStore::PurchaseScript::Succeed(), "gem_10", false,
                     {"failed gem_10 PurchasingUnavailable"}},
        PurchaseCase{"unknown_product", HeadlessStore::PurchaseScript::Succeed(), "nope", true,
                     {"failed nope ProductUnavailable"}},
        PurchaseCase{"unavailable_product", HeadlessStore::PurchaseScript::Succeed(), "retired", true,
                     {"failed retired ProductUnavailable"}},
        PurchaseCase{"held", HeadlessStore::PurchaseScript::Hold(), "gem_10", true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessStoreTest, ReceiptIsJsonWithStoreTransactionAndPayload) {
    Connect();
    store.InitiatePurchase("gem_10");
    store.InitiatePurchase("gem_50");
    pump.Frame();
    ASSERT_EQ(listener->purchases.size(), 2u);
    auto receipt = nlohmann::json::parse(listener->purchases[0].receipt);
    EXPECT_EQ(receipt["Store"], "GooglePlay");
    EXPECT_EQ(receipt["TransactionID"], listener->purchases[0].transactionId);
    // The payload is a JSON text inside the JSON receipt, so it takes a second parse to reach
    // productId.
    EXPECT_EQ(nlohmann::json::parse(receipt["Payload"].get<std::string>())["productId"], "gem_10");
    EXPECT_NE(listener->purchases[0].transactionId, listener->purchases[1].transactionId);
    EXPECT_EQ(store.record().consumed.size(), 2u);
}

TEST_F(HeadlessStoreTest, PendingPurchaseStaysOpenUntilConfirmedAndBlocksARebuy) {
    Connect();
    listener->answer = PurchaseProcessing::Pending;
    store.InitiatePurchase("gem_10");
    pump.Frame();
    ASSERT_EQ(store.pendingPurchases().size(), 1u);
    EXPECT_TRUE(store.record().consumed.empty());
    store.InitiatePurchase("gem_10");
    pump.Frame();
    EXPECT_EQ(listener->log.back(), "failed gem_10 ExistingPurchasePending");
    // Still open at the next connection: handed over again.
    listener->answer = PurchaseProcessing::Pending;
    Connect();
    EXPECT_EQ(listener->log.back(), "purchase gem_10");
    // A copy, because confirming removes the entry it comes from and the id is still needed for
    // the check afterwards.
    const std::string tx = store.pendingPurchases().at(0).transactionId;
    store.ConfirmPendingPurchase(tx);
    EXPECT_TRUE(store.pendingPurchases().empty());
    EXPECT_EQ(store.record().confirmedTransactions, (std::vector<std::string>{tx}));
    listener->answer = PurchaseProcessing::Complete;
    store.InitiatePurchase("gem_10"); // a consumable can be bought again once consumed
    pump.Frame();
    EXPECT_EQ(listener->log.back(), "purchase gem_10");
}

TEST_F(HeadlessStoreTest, HeldPurchaseFinishesWhenTheTestSays) {
    Connect();
    store.ScriptPurchase(HeadlessStore::PurchaseScript::Hold());
    store.InitiatePurchase("gem_50");
    pump.Frames(3);
    EXPECT_EQ(listener->purchases.size(), 0u);
    // False because nothing is held for gem_10; the purchase of gem_50 stays held and can still be
    // finished.
    EXPECT_FALSE(store.FinishHeldPurchase("gem_10", true));
    EXPECT_TRUE(store.FinishHeldPurchase("gem_50", true));
    pump.Frame();
    EXPECT_EQ(listener->log.back(), "purchase gem_50");
}

TEST_F(HeadlessStoreTest, UnfinishedPurchaseOfAnEarlierRunArrivesAtConnection) {
    // Added before connecting, it is handed over on the connection's frame after the initialized
    // line, so the listener has its products before the purchase.
    store.AddUnfinishedPurchase("gem_50");
    Connect();
    EXPECT_EQ(listener->log, (std::vector<std::string>{"initialized gem_10=₩1,200,gem_50=₩5,900,retired=₩100",
                                                       "purchase gem_50"}));
}

TEST_F(HeadlessStoreTest, EarlierPurchaseComesBackWithItsOwnTransactionAndReceipt) {
    const StorePurchase earlier{"gem_10", "GPA.1234-5678", R"({"Store":"GooglePlay","TransactionID":"GPA.1234-5678"})"};
    store.AddUnfinishedPurchase(earlier);
    // With Complete the purchase would be closed as soon as it was handed over, leaving nothing
    // open for ConfirmPendingPurchase.
    listener->answer = PurchaseProcessing::Pending;
    Connect();
    ASSERT_EQ(listener->purchases.size(), 1u);
    EXPECT_EQ(listener->purchases[0].transactionId, earlier.transactionId);
    EXPECT_EQ(listener->purchases[0].receipt, earlier.receipt);
    // Left pending, it is the one its transaction id consumes.
    store.ConfirmPendingPurchase(earlier.transactionId);
    EXPECT_TRUE(store.pendingPurchases().empty());
    EXPECT_EQ(store.record().confirmedTransactions, (std::vector<std::string>{earlier.transactionId}));
}

TEST_F(HeadlessStoreTest, ListenerGoneAndStoreGoneAreSafe) {
    Connect();
    store.InitiatePurchase("gem_10");
    // Let go between the purchase and its answer, so the frame finds no listener although the
    // purchase itself went through.
    listener.reset();
    pump.Frame(); // no listener: the purchase is kept open
    EXPECT_EQ(store.pendingPurchases().size(), 1u);
    {
        // Ends its life with a purchase still unanswered, before the frame that would have brought
        // the answer.
        HeadlessStore shortLived;
        shortLived.InitiatePurchase("x");
    }
    EXPECT_NO_THROW(pump.Frame()); // its answer is dropped with it
}

} // namespace

namespace {

TEST_F(HeadlessStoreTest, ACatalogueSourceListsTheProductsTheCatalogueLacksAndCanBeBought) {
    std::vector<std::string> asked;
    store.SetCatalogueSource([&asked](const std::string& id) -> std::optional<StoreProduct> {
        asked.push_back(id);
        if (id != "pearl_120") return std::nullopt;
        // The id given here is not used: the store lists the product under the id it asked for, so
        // the log says pearl_120.
        return StoreProduct{"ignored", "", engine::StoreProductType::Consumable, "120 Pearls", "", "$1.99", 1.99, "USD", true};
    });
    Connect({"gem_10", "pearl_120", "unknown"});
    EXPECT_EQ(asked, (std::vector<std::string>{"pearl_120", "unknown"})) << "only what the catalogue lacks";
    EXPECT_EQ(listener->log, (std::vector<std::string>{"initialized gem_10=₩1,200,pearl_120=$1.99"}));
    store.InitiatePurchase("pearl_120");
    pump.Frame();
    EXPECT_EQ(listener->log.back(), "purchase pearl_120");
    // Listed once: a second connection finds it in the catalogue.
    asked.clear();
    Connect({"pearl_120"});
    EXPECT_TRUE(asked.empty());
}

} // namespace
