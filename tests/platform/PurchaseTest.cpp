// The store purchaser over the scripted store: connection, purchases, and
// the pending purchases that are never lost.
#include "PlatformFixture.h"

#include "framework/EncryptedPlayerPrefs.h"
#include "platform/PlaykitInAppPurchaser.h"

#include <stdexcept>

using Skerry::PendingPurchase;
using Skerry::PlaykitInAppPurchaser;
using PurchaseScript = engine::HeadlessStore::PurchaseScript;

namespace {

// Follows purchases from the store's answer, through the purchaser's own record in the encrypted
// preferences, to the confirmation that consumes them at the store and deletes the record.
// Connected() supplies a purchaser that is ready to buy, and NextStart() plays a restart in which
// only the store's open purchases and the preferences file survive. Buy answers gather in one list
// through Record(), so its size also shows a callback that ran twice. The usual order is connect,
// run a frame, buy, run a frame, confirm.
class PurchaseTest : public PlatformTest {
protected:
    void SetUp() override {
        // The base has to run first, since it creates the store that is filled next.
        PlatformTest::SetUp();
        Catalogue(*store);
    }
    // Takes the store as a parameter because the products belong to one store object: a test that
    // makes a new store has to fill it again.
    static void Catalogue(engine::HeadlessStore& s) {
        s.AddCatalogueProduct({"gem_10", "", engine::StoreProductType::Consumable, "10 Gems", "A few", "₩1,200", 1200,
                               "KRW", true});
        s.AddCatalogueProduct({"gem_50", "", engine::StoreProductType::Consumable, "50 Gems", "Many", "₩5,900", 5900,
                               "KRW", true});
    }
    std::shared_ptr<PlaykitInAppPurchaser> Connected() {
        auto p = std::make_shared<PlaykitInAppPurchaser>();
        bool connected = false;
        // The callback writes to a local variable, so the frame that answers it has to run before
        // this method returns.
        p->ConnectBilling({"gem_10", "gem_50"}, [&](bool ok) { connected = ok; });
        pump.Frame();
        // A method that returns a value cannot use the ASSERT macros, so a failed connection is
        // noted here and the test goes on.
        EXPECT_TRUE(connected);
        return p;
    }
    // A new process: a fresh purchaser over a store that still holds what
    // it held, and the preferences as they are on disk.
    std::shared_ptr<PlaykitInAppPurchaser> NextStart(std::function<void(const PendingPurchase&)> handler) {
        // Copied out before the old store is replaced on the next line, because the list belongs
        // to that store.
        auto open = store->pendingPurchases();
        store = std::make_shared<engine::HeadlessStore>();
        Catalogue(*store);
        // The purchases go in before the connection is made, as the store reports its open
        // purchases when it connects.
        for (auto& purchase : open) store->AddUnfinishedPurchase(purchase);
        engine::PlatformServices::SetStore(store);
        ReopenPrefs();
        auto p = std::make_shared<PlaykitInAppPurchaser>();
        // Set before connecting, so that a purchase reported during the connection already has a
        // taker.
        p->SetPendingPurchaseHandler(std::move(handler));
        p->ConnectBilling({"gem_10", "gem_50"}, nullptr);
        // Two frames leave room for the connection's answer and for the hand-over that follows it.
        pump.Frames(2);
        return p;
    }

    // One run of a buy callback; a failed purchase carries an empty receipt.
    struct Answer {
        bool ok;
        std::string receipt;
    };
    std::vector<Answer> answers;
    // The callback captures the fixture and not the purchaser, so it stays valid when a test drops
    // the purchaser.
    Skerry::IInAppPurchaser::BuyCallback Record() {
        return [this](bool ok, const std::string& receipt) { answers.push_back({ok, receipt}); };
    }
};

TEST_F(PurchaseTest, BuyingBeforeTheStoreConnectsFailsAtOnce) {
    auto p = std::make_shared<PlaykitInAppPurchaser>();
    p->BuyProductId("gem_10", Record());
    // No frame has run, so the answer came from inside BuyProductId.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].ok);
    EXPECT_EQ(answers[0].receipt, "");
    EXPECT_TRUE(store->record().purchaseRequests.empty());
}

TEST_F(PurchaseTest, ConnectingRegistersConsumablesAndKeepsTheStoreDescriptions) {
    auto p = std::make_shared<PlaykitInAppPurchaser>();
    bool answer = false;
    // The ids are asked for in another order than the catalogue's, which shows that Products()
    // follows the request: gem_50 comes first.
    p->ConnectBilling({"gem_50", "gem_10", "retired_pack"}, [&](bool ok) { answer = ok; });
    EXPECT_TRUE(p->Products().empty());
    pump.Frame();
    EXPECT_TRUE(answer);
    ASSERT_EQ(p->Products().size(), 2u); // the unknown product has no entry
    EXPECT_EQ(p->Products()[0].Id, "gem_50");
    EXPECT_EQ(p->Products()[0].LocalizedTitle, "50 Gems");
    EXPECT_EQ(p->Products()[0].LocalizedPrice, "₩5,900");
    EXPECT_EQ(p->Products()[1].IsoCurrencyCode, "KRW");

    // Cleared so that the true below can come only from the second call.
    answer = false;
    p->ConnectBilling({"gem_10"}, [&](bool ok) { answer = ok; });
    EXPECT_TRUE(answer); // at once, without the store
    EXPECT_EQ(store->record().initializeRequests.size(), 1u);
}

TEST_F(PurchaseTest, AFailedConnectionIsReportedAndCanBeTriedAgain) {
    store->FailNextInitialization(engine::StoreInitFailure::PurchasingUnavailable);
    auto p = std::make_shared<PlaykitInAppPurchaser>();
    // Hides the fixture's list of the same name; this one holds the two connection results.
    std::vector<bool> answers;
    p->ConnectBilling({"gem_10"}, [&](bool ok) { answers.push_back(ok); });
    pump.Frame();
    EXPECT_FALSE(p->IsInitialized());
    // The scripted failure covers one attempt. As the purchaser is still not initialized, this
    // call asks the store again, where a connected purchaser would answer at once.
    p->ConnectBilling({"gem_10"}, [&](bool ok) { answers.push_back(ok); });
    pump.Frame();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(PurchaseTest, APaidPurchaseStaysPendingUntilItsDeliveryIsConfirmed) {
    auto p = Connected();
    p->BuyProductId("gem_10", Record());
    pump.Frames(2);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].ok);
    // The transaction id inside the receipt ties everything together: the store's open purchase,
    // the stored record and the later confirmation all use it.
    const auto receipt = Skerry::ReceiptDesc::FromReceipt(answers[0].receipt);
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->Store, "GooglePlay");

    // Open at the store and kept in the preferences under its transaction.
    ASSERT_EQ(store->pendingPurchases().size(), 1u);
    EXPECT_EQ(store->pendingPurchases()[0].transactionId, receipt->TransactionID);
    EXPECT_TRUE(store->record().consumed.empty());
    ASSERT_EQ(p->PendingPurchases().size(), 1u);
    EXPECT_EQ(p->PendingPurchases()[0].transactionId, receipt->TransactionID);
    EXPECT_EQ(p->PendingPurchases()[0].productId, "gem_10");
    EXPECT_EQ(p->PendingPurchases()[0].receipt, answers[0].receipt);

    // Confirming does two things that must go together: it completes the purchase at the store and
    // removes the local record. A record left behind would be handed over again on the next start.
    p->ConfirmPendingPurchase(receipt->TransactionID);
    EXPECT_EQ(store->record().confirmedTransactions, (std::vector<std::string>{receipt->TransactionID}));
    EXPECT_TRUE(p->PendingPurchases().empty());
    // Read once more from the file, since a removal that stayed in memory would bring the purchase
    // back after a restart.
    ReopenPrefs();
    EXPECT_TRUE(p->PendingPurchases().empty());
    // Looks under the record's own key, prefix plus transaction id, so that the check does not
    // rest on how PendingPurchases() finds its records.
    EXPECT_EQ(Skerry::EncryptedPlayerPrefs::GetString(
                  std::string(PlaykitInAppPurchaser::KEY_PENDING_PURCHASE_PREFIX) + receipt->TransactionID),
              "");
}

TEST_F(PurchaseTest, FailedPurchasesAnswerFalseAndLeaveNothingBehind) {
    auto p = Connected();
    struct Case {
        std::string product;
        bool scripted;
        PurchaseScript script;
    } cases[] = {
        {"gem_10", true, PurchaseScript::Cancel()},
        {"gem_50", true, PurchaseScript::Fail(engine::PurchaseFailure::PaymentDeclined)},
        {"not_sold", false, {}},
    };
    for (const auto& c : cases) {
        answers.clear();
        // The product missing from the catalogue gets no script; it has to fail without one.
        if (c.scripted) store->ScriptPurchase(c.script);
        p->BuyProductId(c.product, Record());
        pump.Frame();
        ASSERT_EQ(answers.size(), 1u) << c.product;
        EXPECT_FALSE(answers[0].ok);
        EXPECT_EQ(answers[0].receipt, "");
    }
    // A record or an open purchase left by a failure would be delivered on a later start without
    // having been paid.
    EXPECT_TRUE(p->PendingPurchases().empty());
    EXPECT_TRUE(store->pendingPurchases().empty());
}

TEST_F(PurchaseTest, AnUnconfirmedPurchaseIsHandedOverAgainOnTheNextStartOnly) {
    auto p = Connected();
    p->BuyProductId("gem_50", Record());
    pump.Frame();
    ASSERT_TRUE(answers.at(0).ok);
    // Dropping the purchaser loses what it held in memory, the buy callback included. The record
    // and the store's open purchase remain.
    p.reset(); // the purchase sequence never confirmed it (validation failed, or the game ended)

    std::vector<PendingPurchase> handed;
    auto next = NextStart([&](const PendingPurchase& purchase) { handed.push_back(purchase); });
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].productId, "gem_50");
    EXPECT_EQ(handed[0].receipt, answers[0].receipt);
    // Still the one answer from the buy: the repeated purchase goes to the handler and not to the
    // old callback.
    EXPECT_EQ(answers.size(), 1u);
    // The same purchase comes once per process, however often it is found.
    next->SetPendingPurchaseHandler([&](const PendingPurchase& purchase) { handed.push_back(purchase); });
    pump.Frame();
    EXPECT_EQ(handed.size(), 1u);

    // Still not confirmed: again on the next start; confirmed: never again.
    next.reset();
    // Emptied before each start, so that the size counts the hand-overs of that start alone.
    handed.clear();
    next = NextStart([&](const PendingPurchase& purchase) { handed.push_back(purchase); });
    ASSERT_EQ(handed.size(), 1u);
    // The id is read from the list before the list is cleared below.
    next->ConfirmPendingPurchase(handed[0].transactionId);
    next.reset();
    handed.clear();
    next = NextStart([&](const PendingPurchase& purchase) { handed.push_back(purchase); });
    EXPECT_TRUE(handed.empty());
    EXPECT_TRUE(next->PendingPurchases().empty());
}

TEST_F(PurchaseTest, APurchaseTheStoreReportsAtConnectGoesToTheHandler) {
    store->AddUnfinishedPurchase("gem_10");
    auto p = std::make_shared<PlaykitInAppPurchaser>();
    // A null callback is accepted, and the purchaser connects all the same.
    p->ConnectBilling({"gem_10", "gem_50"}, nullptr);
    pump.Frame();
    // Recorded though nobody took it yet; handed over once a handler is set.
    ASSERT_EQ(p->PendingPurchases().size(), 1u);
    std::vector<std::string> handed;
    p->SetPendingPurchaseHandler([&](const PendingPurchase& purchase) { handed.push_back(purchase.productId); });
    EXPECT_TRUE(handed.empty()); // never inside the call
    pump.Frame();
    EXPECT_EQ(handed, (std::vector<std::string>{"gem_10"}));
    EXPECT_EQ(store->pendingPurchases().size(), 1u); // still open at the store
}

TEST_F(PurchaseTest, TheCallbackGoesWithItsOwnPurchaseOnceAndOthersGoToTheHandler) {
    auto p = Connected();
    std::vector<std::string> handed;
    p->SetPendingPurchaseHandler([&](const PendingPurchase& purchase) { handed.push_back(purchase.productId); });
    std::vector<std::string> first, second;
    // Holds the next purchase only: gem_50 stays open without an answer, while gem_10, bought
    // right after it, goes through.
    store->ScriptPurchase(PurchaseScript::Hold());
    p->BuyProductId("gem_50", [&](bool ok, const std::string&) { first.push_back(ok ? "ok" : "fail"); });
    // There is one callback slot, not one per product. This call replaces the gem_50 callback,
    // runs with "ok" on the next frame and is then cleared, which leaves both lists as checked
    // below.
    p->BuyProductId("gem_10", [&](bool ok, const std::string&) { second.push_back(ok ? "ok" : "fail"); });
    pump.Frame();
    EXPECT_EQ(second, (std::vector<std::string>{"ok"}));
    // The held purchase of the first product ends later: its callback was
    // replaced, and the one that ran is cleared, so the handler takes it.
    ASSERT_TRUE(store->FinishHeldPurchase("gem_50", true));
    pump.Frame();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second.size(), 1u);
    EXPECT_EQ(handed, (std::vector<std::string>{"gem_50"}));
    // Neither purchase was confirmed, so both records stay, whichever way the purchase was
    // reported.
    EXPECT_EQ(p->PendingPurchases().size(), 2u);
}

TEST_F(PurchaseTest, ADeliveryConfirmedAtOnceConsumesThePurchaseAtTheStore) {
    // Confirmed from inside the hand-over, before the store knows the
    // purchase as pending: at the connection, and from the purchase callback.
    store->AddUnfinishedPurchase("gem_50");
    auto p = std::make_shared<PlaykitInAppPurchaser>();
    // The purchaser is captured by reference. Capturing the shared pointer by value would make the
    // purchaser own itself through its handler, and it would never be destroyed.
    p->SetPendingPurchaseHandler([&](const PendingPurchase& purchase) { p->ConfirmPendingPurchase(purchase.transactionId); });
    p->ConnectBilling({"gem_10", "gem_50"}, nullptr);
    pump.Frames(2);
    p->BuyProductId("gem_10", [&](bool ok, const std::string& receipt) {
        // Only a successful answer has a receipt to parse, so the flag is checked first.
        if (ok) p->ConfirmPendingPurchase(Skerry::ReceiptDesc::FromReceipt(receipt)->TransactionID);
    });
    pump.Frames(2);
    EXPECT_TRUE(store->pendingPurchases().empty());
    // One entry for each route, in order: gem_50 confirmed in the handler, then gem_10 confirmed
    // in the buy callback.
    ASSERT_EQ(store->record().consumed.size(), 2u);
    EXPECT_EQ(store->record().consumed[0].productId, "gem_50");
    EXPECT_EQ(store->record().consumed[1].productId, "gem_10");
    EXPECT_TRUE(p->PendingPurchases().empty());
}

TEST_F(PurchaseTest, APurchaseConfirmedInThisRunThatTheStoreReportsAgainIsCompleteAtOnce) {
    auto p = Connected();
    std::vector<std::string> handed;
    p->SetPendingPurchaseHandler([&](const PendingPurchase& purchase) { handed.push_back(purchase.transactionId); });
    p->BuyProductId("gem_10", Record());
    pump.Frames(2);
    ASSERT_EQ(answers.size(), 1u);
    const std::string tx = Skerry::ReceiptDesc::FromReceipt(answers[0].receipt)->TransactionID;
    p->ConfirmPendingPurchase(tx);
    ASSERT_EQ(store->record().consumed.size(), 1u);

    // The store connects again (its service restarted) and reports the
    // purchase once more, as if it had never been consumed.
    store->AddUnfinishedPurchase(store->record().consumed[0]);
    // Calls the store directly with the purchaser as its listener, because ConnectBilling on a
    // connected purchaser answers without asking the store.
    store->Initialize({{"gem_10", engine::StoreProductType::Consumable, {}}}, p);
    pump.Frames(3);
    // The count goes from 1 to 2 because the repeated report is completed again. Treated as a new
    // purchase, it would stay at 1 and leave a record and a hand-over.
    EXPECT_EQ(store->record().consumed.size(), 2u) << "answered complete at once";
    EXPECT_TRUE(store->pendingPurchases().empty());
    EXPECT_TRUE(p->PendingPurchases().empty()) << "no new pending record";
    EXPECT_TRUE(handed.empty()) << "not handed over again";
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(PurchaseTest, ACallbackThatThrowsLosesNothing) {
    auto p = Connected();
    // Throws while the purchase is being answered. The record has to be written before the
    // callback runs, or the paid purchase would be lost with the exception.
    p->BuyProductId("gem_10", [](bool, const std::string&) { throw std::runtime_error("screen gone"); });
    pump.Frame();
    EXPECT_EQ(p->PendingPurchases().size(), 1u);
    EXPECT_EQ(store->pendingPurchases().size(), 1u);
    // The exception ends up in the log and does not escape through the frame.
    EXPECT_FALSE(warnings.empty());
}

TEST_F(PurchaseTest, ARecordTheStoreNoLongerReportsIsStillHandedOver) {
    auto p = Connected();
    p->BuyProductId("gem_10", Record());
    pump.Frame();
    p.reset();
    // A store that lost the open transaction: only the record remains.
    store = std::make_shared<engine::HeadlessStore>();
    Catalogue(*store);
    engine::PlatformServices::SetStore(store);
    ReopenPrefs();
    std::vector<PendingPurchase> handed;
    auto next = std::make_shared<PlaykitInAppPurchaser>();
    next->SetPendingPurchaseHandler([&](const PendingPurchase& purchase) { handed.push_back(purchase); });
    // A handler alone does not start the hand-over; it waits for the connection made below.
    pump.Frame();
    EXPECT_TRUE(handed.empty()); // not before the store is connected
    next->ConnectBilling({"gem_10"}, nullptr);
    pump.Frames(2);
    ASSERT_EQ(handed.size(), 1u);
    // The new store does not know this purchase, so the receipt can come only from the stored
    // record, and it has to match the original exactly.
    EXPECT_EQ(handed[0].receipt, answers.at(0).receipt);
}

} // namespace
