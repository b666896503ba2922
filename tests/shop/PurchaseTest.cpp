// Shop purchases against the loopback game server and the store stand-in:
// the real-money sequence from the buy answer to the delivery, the record
// that lets a purchase cut short go on at the next start, and the answers
// that end it.
#include "tests/shop/ShopFixture.h"

#include "data/tables/tb_PartnerItem.h"
#include "data/tables/tb_SupplyBox.h"

namespace shop_test {
namespace {

using testing::FakeResponse;
using items_test::ItemRow;

// These ids tie the product rows, the product list given to the shop model and the purchases
// together. Each one bought through the store needs an InappId the fixture's catalogue knows: kGem
// has "gem_10" and kGem50 has "gem_50".
constexpr int kGem = 15001, kRodProduct = 15002, kGiftProduct = 15003, kBoxProduct = 15004, kGem50 = 15005;

// EventName is derived from the index, so product 15001 gets "product_15001", the name the
// attribution check expects after a delivery.
std::string Product(int index, int kind, int item, const char* inapp) {
    return Line<tb_ProductList>({{"Index", std::to_string(index)}, {"ShopIndex", "1"}, {"TapIndex", "11"},
                                 {"ItemType", std::to_string(kind)}, {"ItemIndex", std::to_string(item)},
                                 {"InappId", inapp}, {"EventName", "product_" + std::to_string(index)}});
}

class PurchaseTest : public ShopTest {
protected:
    // The base set-up comes first because it makes the store and installs the view models used
    // here. The tables are loaded before the shop model gets its product list. The ledger's routes
    // go in last, so a test that routes "/payment/validate" or "/payment/paid" itself replaces the
    // ledger's answer.
    void SetUp() override {
        ShopTest::SetUp();
        LoadTable("ProductList", {Product(kGem, 0, 6501, "gem_10"), Product(kRodProduct, 1, 1002, "0"),
                                  Product(kGiftProduct, 38, 7001, "0"), Product(kBoxProduct, 21, 21001, "0"),
                                  Product(kGem50, 0, 6501, "gem_50")});
        LoadTable("Item", {ItemRow(1002, 1, {{"Durability", "100"}}), ItemRow(21001, 21, {{"Rarity", "2"}})});
        LoadTable("PartnerItem", {Line<tb_PartnerItem>({{"Index", "7001"}, {"ItemType", "38"}, {"ItemStack", "99"}})});
        LoadTable("SupplyBox", {Line<tb_SupplyBox>({{"Index", "1"}, {"ItemIndex", "21001"}, {"RateType", "1"},
                                                    {"DropIndex", "500"}})});
        ShopInfomaitionService::ResponseContext state;
        // The product list has to be created before it can be filled; the loop below writes
        // through it.
        state.products.emplace();
        for (int index : {kGem, kRodProduct, kGiftProduct, kBoxProduct, kGem50}) {
            auto p = std::make_shared<Rivercast::Service::Param::UserShopProductEx>();
            p->index = index;
            state.products->push_back(p);
        }
        Model<ShopViewModel>()->UpdateShopInfo(state);
        ConnectStore();
        ledger.Install(server);
    }
    using ShopInfomaitionService = Rivercast::Service::ShopInfomaitionService;

    // What the player holds, for the table.
    std::vector<std::string> Goods() {
        // The order is fixed: rods, then partners, then boxes. Expected lists in the tables must
        // follow it, since they are compared as whole vectors.
        std::vector<std::string> goods;
        // The list for a type can be null, which counts as holding nothing.
        if (const auto* rods = Inventory()->GetHaveItemListFromType(1))
            for (const auto& r : *rods) goods.push_back("item:" + std::to_string(r->itemIndex));
        for (const auto& e : Rivercast::GameIoc::PartnerViewModel()->Inventory())
            goods.push_back("partner:" + std::to_string(e->Item->item_idx));
        // One entry per box record, whatever its count: the box answer with "count":2 shows up as
        // a single "box:21001".
        for (const auto& b : Rivercast::GameIoc::SupplyBoxViewModel()->GetHaveSupplyBoxAll())
            goods.push_back("box:" + std::to_string(b.ShopItemIndex));
        return goods;
    }
    std::shared_ptr<InventoryViewModel> Inventory() { return Rivercast::GameIoc::InventoryViewModel(); }
    int Coin() { return Rivercast::GameIoc::PlayerViewModel()->GetCoin(); }
    // Frames until the requests have been answered and the overlay is off.
    void Run(std::size_t requests) {
        // The number is the total since the server started, not the requests of this step, so
        // successive calls pass growing values. The indicator list must be non-empty before back()
        // is read, and its last entry must be off. A timeout here leaves this helper but not the
        // calling test, whose own checks then run.
        ASSERT_TRUE(PumpUntil([&] {
            return server.requestCount() >= requests && !screens.indicator.empty() && !screens.indicator.back();
        })) << server.requestCount() << " requests";
        // Settling after the condition holds gives a surplus request or a late overlay change the
        // chance to appear in the checks that follow.
        Settle(10);
    }

    // Lives as long as the test, across Restart(), so its delivery counts add up over both runs of
    // the game.
    testing::PaymentLedger ledger;
};

// The item_idx values here and in the box below match rows loaded in SetUp. The idx values (501,
// 601) are separate numbers and are not what Goods() lists.
const char* kItemJson = R"("item":{"idx":501,"item_type":1,"item_idx":1002,"count":1,"durability":100})";
const char* kBoxJson = R"("supply_box":{"idx":601,"item_idx":21001,"count":2})";
// The coin value differs from the 0 a fresh player has, so Coin() shows whether the player block
// was applied.
const char* kPlayerJson = R"("player":{"coin":777,"level":12})";

// The rows use designated initialisers, which must follow the declaration order, so moving a field
// here means reordering it in every row that names it.
struct Row {
    const char* name;
    std::string buy;                     // fields of the buy answer
    bool storeCancels = false;
    std::vector<FakeResponse> validate = {}; // empty: the ledger answers
    // An empty value also tells the test to expect no attribution event.
    std::string delivery = {};           // fields of the paid answer
    // expected
    std::vector<std::string> requests;
    std::vector<std::string> goods = {};
    int buyCount = 0;
    int coin = 0;
    int callbacks = 0;
    std::vector<bool> overlay;
    // Requests made to the store, purchases it consumed, purchases it still holds, and payment
    // records in the preferences. A cancelled purchase gives 1, 0, 0, 0; one whose validation
    // failed gives 1, 0, 1, 1.
    std::size_t storePurchases = 0, consumed = 0, pending = 0, records = 0;
    std::vector<std::string> popups = {};
    // The next start (delivered then)
    bool nextStart = false;
    std::vector<std::string> goodsNext = {};
    int coinNext = 0;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of its raw bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// The buy call's indicator, then the overlay held from its answer.
const std::vector<bool> kBuyAndOverlay = {true, false, true};
template <class T>
std::vector<T> Then(std::vector<T> a, const std::vector<T>& b) {
    // The first vector is taken by value, so appending leaves shared constants such as
    // kBuyAndOverlay unchanged.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Built at start-up from kBuyAndOverlay, which must therefore stay defined above it. In the
// overlay lists each request after the buy adds on and off, and the last off releases the overlay:
// a full delivery reads on, off, on, then on, off for validation, on, off for delivery, and off.
// The first row's answer carries an item and a box, yet no goods are expected without a payment.
// The cancelled row's buy_count of 9 must not be applied either, so its expected count stays 0.
const Row kRows[] = {
    {.name = "NoPaymentAppliesPlayerAndCountOnly",
     .buy = std::string(R"("payment_flag":0,"user_payment_idx":0,"buy_count":3,)") + kPlayerJson + "," + kItemJson + "," + kBoxJson,
     .requests = {"/shop/v2/buy"},
     .buyCount = 3, .coin = 777, .callbacks = 1,
     .overlay = Then<bool>(kBuyAndOverlay, {false})},
    {.name = "StoreCancelledSendsNothingMore",
     .buy = R"("payment_flag":1,"user_payment_idx":71,"buy_count":9)",
     .storeCancels = true,
     .requests = {"/shop/v2/buy"},
     .overlay = Then<bool>(kBuyAndOverlay, {false}),
     .storePurchases = 1},
    {.name = "ValidationFailingWith1004IsDeliveredAtTheNextStart",
     .buy = R"("payment_flag":1,"user_payment_idx":72,"buy_count":1)",
     .validate = {FakeResponse::Text(200, R"({"code":1004})")},
     .delivery = std::string(R"("buy_count":1,)") + kPlayerJson + "," + kItemJson,
     .requests = {"/shop/v2/buy", "/payment/validate"},
     .overlay = Then<bool>(kBuyAndOverlay, {true, false, false}),
     .storePurchases = 1, .pending = 1, .records = 1,
     .popups = {"ProtocolResult_1004"},
     .nextStart = true, .goodsNext = {"item:1002"}, .coinNext = 777},
    {.name = "DeliveryWithItemAndBox",
     .buy = R"("payment_flag":1,"user_payment_idx":73,"buy_count":0)",
     .delivery = std::string(R"("buy_count":1,)") + kPlayerJson + "," + kItemJson + "," + kBoxJson,
     .requests = {"/shop/v2/buy", "/payment/validate", "/payment/paid"},
     .goods = {"item:1002", "box:21001"},
     .buyCount = 1, .coin = 777, .callbacks = 1,
     .overlay = Then<bool>(kBuyAndOverlay, {true, false, true, false, false}),
     .storePurchases = 1, .consumed = 1},
    {.name = "DeliveryOfOnlyPlayerAndBuyCount",
     .buy = R"("payment_flag":1,"user_payment_idx":74,"buy_count":0)",
     .delivery = std::string(R"("buy_count":2,)") + kPlayerJson,
     .requests = {"/shop/v2/buy", "/payment/validate", "/payment/paid"},
     .buyCount = 2, .coin = 777, .callbacks = 1,
     .overlay = Then<bool>(kBuyAndOverlay, {true, false, true, false, false}),
     .storePurchases = 1, .consumed = 1},
};

// PurchaseTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class RealMoneyTable : public PurchaseTest, public ::testing::WithParamInterface<Row> {};

TEST_P(RealMoneyTable, FromTheBuyAnswerToTheDelivery) {
    const Row& row = GetParam();
    server.Route("POST", "/shop/v2/buy", FakeResponse::Text(200, "{\"code\":1000," + row.buy + "}"));
    if (!row.validate.empty()) server.RouteSequence("POST", "/payment/validate", row.validate);
    const std::string delivery = row.delivery;
    // The fields are captured by value because the ledger belongs to the fixture and outlives this
    // function's locals.
    ledger.deliveryFields = [delivery](int) { return delivery; };
    if (row.storeCancels) store->ScriptPurchase(engine::HeadlessStore::PurchaseScript::Cancel());
    // The item must come before the box: when the box arrives, the item is there.
    std::vector<std::string> goodsAtBox;
    // Subscribed before the purchase, so the snapshot is taken at the moment the new-box flag goes
    // up.
    Rivercast::GameIoc::SupplyBoxViewModel()->IsNewSupplyBox.Subscribe([&](bool on) {
        if (on) goodsAtBox = Goods();
    });

    int callbacks = 0;
    Model<ShopViewModel>()->PurchaseCurrencyShop(*tb_ProductList::Manager.GetItemByIndex(kGem), [&] { ++callbacks; });
    Run(row.requests.size());

    EXPECT_EQ(Paths(), row.requests);
    EXPECT_EQ(Goods(), row.goods);
    EXPECT_EQ(Model<ShopViewModel>()->GetBuyValidCount(kGem), row.buyCount);
    EXPECT_EQ(Coin(), row.coin);
    EXPECT_EQ(callbacks, row.callbacks);
    EXPECT_EQ(screens.indicator, row.overlay);
    EXPECT_EQ(store->record().purchaseRequests.size(), row.storePurchases);
    EXPECT_EQ(store->record().consumed.size(), row.consumed);
    EXPECT_EQ(store->pendingPurchases().size(), row.pending);
    EXPECT_EQ(ShopViewModel::PaymentRecords().size(), row.records);
    EXPECT_EQ(screens.popups, row.popups);
    if (!row.goods.empty() && row.goods.back().starts_with("box:")) {
        // The snapshot contains the box itself as well, so the flag must go up only after the box
        // has been stored.
        EXPECT_EQ(goodsAtBox, (std::vector<std::string>{"item:1002", "box:21001"}));
        EXPECT_TRUE(Rivercast::GameIoc::InventoryViewModel()->GetHaveItemListFromType(1)->at(0)->newMarkCount > 0);
    }
    // The failed validation row has delivery fields but consumed is 0 in this run, so no event may
    // have been sent yet.
    if (row.delivery.empty() || row.consumed == 0) EXPECT_TRUE(attribution->events().empty());
    else EXPECT_EQ(attribution->events(), (std::vector<std::string>{"product_15001"}));

    if (!row.nextStart) return;
    // Replaces the row's failing answer with the ledger before the restart, so the resumed payment
    // can be accepted.
    server.Route("POST", "/payment/validate", [this](const testing::RecordedRequest& r) { return ledger.Validate(r); });
    Restart();
    callbacks = 0;
    // Without this, the off left over from the first run would already satisfy the overlay half of
    // the wait in Run().
    screens.indicator.clear();
    Model<ShopViewModel>()->ResumePendingPayments();
    // Counts go on from the first run: 2 requests there plus one validation and one delivery make
    // 4.
    Run(row.requests.size() + 2);
    EXPECT_EQ(Paths(), Then<std::string>(row.requests, {"/payment/validate", "/payment/paid"}));
    EXPECT_EQ(Goods(), row.goodsNext);
    EXPECT_EQ(Coin(), row.coinNext);
    EXPECT_EQ(callbacks, 0); // the screen that asked is long gone
    // Restart() made a new store, whose record starts empty, so this 1 belongs to the second run
    // alone.
    EXPECT_EQ(store->record().consumed.size(), 1u);
    EXPECT_TRUE(store->pendingPurchases().empty());
    EXPECT_TRUE(ShopViewModel::PaymentRecords().empty());
    // The platform's purchaser keeps its own view of pending purchases, checked separately from
    // the store's.
    EXPECT_TRUE(Skerry::PlatformService::Instance()->Iap().PendingPurchases().empty());
    EXPECT_EQ(ledger.TotalDeliveries(), 1);
}

// The row names become part of the test names, so they must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, RealMoneyTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// How the server's answers to the validation and the delivery end a paid
// purchase: settled (the store consumes it, the record goes) or left
// pending for the next start; goods only with a delivery.
struct Ending {
    const char* name;
    std::vector<FakeResponse> validate; // empty: accepted
    std::vector<FakeResponse> paid;     // empty: not asked
    std::vector<int> popupAnswers = {}; // the player's answers (1: back key)
    // expected
    std::vector<std::string> popups;
    // Decides four checks at once: consumed by the store, gone from its pending list, record
    // deleted, and nothing pending in the purchaser.
    bool settled;
};
void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

FakeResponse Code(int code) { return FakeResponse::Text(200, "{\"code\":" + std::to_string(code) + "}"); }

// Initialised by position, so the field order of Ending matters. Codes 1191 and 1193 show no
// popup: the first goes on to the delivery, the second settles the purchase without goods. Codes
// 1003 and 1005 and the 503 leave it pending.
const Ending kEndings[] = {
    {"InvalidReceiptAtValidation", {Code(1192)}, {}, {}, {"ProtocolResult_1192"}, true},
    {"AlreadyValidatedGoesOn", {Code(1191)}, {Code(1193)}, {}, {}, true},
    {"CancelledAtDelivery", {}, {Code(1194)}, {}, {"ProtocolResult_1194"}, true},
    {"RefundedAtDelivery", {}, {Code(1195)}, {}, {"ProtocolResult_1195"}, true},
    {"DeliveredBefore", {}, {Code(1193)}, {}, {}, true},
    {"DatabaseErrorAtDelivery", {}, {Code(1003)}, {}, {"ProtocolResult_1003"}, false},
    {"TransactionErrorAtValidation", {Code(1005)}, {}, {}, {"ProtocolResult_1005"}, false},
    {"ServerFaultAtDeliveryGivenUp", {}, {FakeResponse::Text(503, "busy")}, {1}, {"ProtocolResult_0"}, false},
};

class PaymentEndings : public PurchaseTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(PaymentEndings, SettleOrStayPending) {
    const Ending& e = GetParam();
    server.Route("POST", "/shop/v2/buy",
                 FakeResponse::Text(200, R"({"code":1000,"payment_flag":1,"user_payment_idx":80,"buy_count":0})"));
    // An empty list stands for a plain 1000. The validation is answered here and not by the
    // ledger.
    server.RouteSequence("POST", "/payment/validate", e.validate.empty() ? std::vector<FakeResponse>{Code(1000)} : e.validate);
    if (!e.paid.empty()) server.RouteSequence("POST", "/payment/paid", e.paid);
    screens.answers.assign(e.popupAnswers.begin(), e.popupAnswers.end());
    int callbacks = 0;
    Model<ShopViewModel>()->PurchaseCurrencyShop(*tb_ProductList::Manager.GetItemByIndex(kGem), [&] { ++callbacks; });
    // Buy and validation make 2 requests; a delivery answer in the row means a third is expected.
    Run(e.paid.empty() ? 2 : 3);
    EXPECT_EQ(screens.popups, e.popups);
    // Even a settled purchase does not call back here, because none of these endings hands over
    // goods.
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(Goods().empty());
    EXPECT_EQ(Coin(), 0);
    EXPECT_EQ(store->record().consumed.size(), e.settled ? 1u : 0u);
    EXPECT_EQ(store->pendingPurchases().size(), e.settled ? 0u : 1u);
    EXPECT_EQ(ShopViewModel::PaymentRecords().size(), e.settled ? 0u : 1u);
    EXPECT_EQ(Skerry::PlatformService::Instance()->Iap().PendingPurchases().empty(), e.settled);
}

INSTANTIATE_TEST_SUITE_P(Answers, PaymentEndings, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

// What the start keeps of the payment records: one whose transaction the
// store no longer holds (confirmed by a run that ended before its record
// went) is deleted; one the store still holds is kept and taken up; one
// begun and not yet reported by the store is kept until the store reports
// it. Each delivered once.
TEST_F(PurchaseTest, AtStartOnlyRecordsOfPurchasesTheStoreNoLongerHoldsGo) {
    // The answers are used in order, giving the three purchases payments 81, 82 and 83, by which
    // their records are told apart.
    server.RouteSequence("POST", "/shop/v2/buy",
                         {FakeResponse::Text(200, R"({"code":1000,"payment_flag":1,"user_payment_idx":81})"),
                          FakeResponse::Text(200, R"({"code":1000,"payment_flag":1,"user_payment_idx":82})"),
                          FakeResponse::Text(200, R"({"code":1000,"payment_flag":1,"user_payment_idx":83})")});
    server.Route("POST", "/payment/validate", FakeResponse::Text(200, R"({"code":1004})"));
    ledger.deliveryFields = [](int) { return std::string(R"("buy_count":1,)") + kPlayerJson; };
    const auto buy = [&](int product) {
        Model<ShopViewModel>()->PurchaseCurrencyShop(*tb_ProductList::Manager.GetItemByIndex(product), nullptr);
    };
    // An empty result means the record exists but has no transaction yet; a missing record gives a
    // different text, so the two cannot be confused in the comparison with "".
    const auto transactionOf = [](int payment) {
        for (const auto& r : ShopViewModel::PaymentRecords())
            if (r.user_payment_idx == payment) return r.transactionId;
        return std::string("(no record)");
    };
    buy(kGem); // validation fails: pending
    Run(2);
    const std::string confirmed = transactionOf(81);
    ASSERT_FALSE(confirmed.empty());
    // Confirming directly with the purchaser bypasses the shop model, so the store lets go of the
    // purchase while its record stays behind.
    Skerry::PlatformService::Instance()->Iap().ConfirmPendingPurchase(confirmed);
    buy(kGem); // validation fails: pending
    // Two buys and two failed validations so far.
    Run(4);
    const std::string held = transactionOf(82);
    ASSERT_FALSE(held.empty());
    store->ScriptPurchase(engine::HeadlessStore::PurchaseScript::Hold());
    buy(kGem50); // the store has not reported it
    // The fifth request is the buy alone: a held payment is not validated. The wait is on the
    // store holding it, not on the overlay as in Run().
    ASSERT_TRUE(PumpUntil([&] { return server.requestCount() >= 5 && !store->heldPurchases().empty(); }));
    EXPECT_EQ(transactionOf(83), "");

    server.Route("POST", "/payment/validate", [this](const testing::RecordedRequest& r) { return ledger.Validate(r); });
    Restart();
    Model<ShopViewModel>()->ResumePendingPayments();
    // Read before any further frames are pumped, so the stale record must already be gone when the
    // resume call returns, while payment 82 has not yet been settled.
    const auto kept = ShopViewModel::PaymentRecords();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].transactionId, held);
    EXPECT_EQ(kept[1].user_payment_idx, 83);
    EXPECT_EQ(kept[1].transactionId, "");
    // The 5 earlier requests plus validation and delivery of payment 82; payment 83 sends nothing
    // while it is held.
    Run(7);
    EXPECT_EQ(ledger.Deliveries(82), 1);
    ASSERT_EQ(ShopViewModel::PaymentRecords().size(), 1u);

    // The held payment clears: its record takes it up.
    ASSERT_TRUE(store->FinishHeldPurchase("gem_50", true));
    // Two more requests, validation and delivery of payment 83, in the same run and without
    // another resume call.
    Run(9);
    EXPECT_EQ(ledger.Deliveries(83), 1);
    // Payment 81 lost its record at the start, so the server was never asked to deliver it.
    EXPECT_EQ(ledger.Deliveries(81), 0);
    EXPECT_EQ(ledger.TotalDeliveries(), 2);
    EXPECT_TRUE(ShopViewModel::PaymentRecords().empty());
    EXPECT_TRUE(store->pendingPurchases().empty());
    EXPECT_TRUE(Skerry::PlatformService::Instance()->Iap().PendingPurchases().empty());
}

} // namespace
} // namespace shop_test
