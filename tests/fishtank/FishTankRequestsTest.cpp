// The fish tank's requests against the loopback server: what each sends,
// what its answer changes and in which order, and that a failure changes
// nothing.
#include "tests/fishtank/FishTankFixture.h"

#include <atomic>
#include <thread>

namespace fishtank_test {
namespace {

// Starts from a view model holding two tanks and five fish, sets the server's answer for a path,
// runs the request to its end, then compares the body sent with what the model, the player's coin
// and the attribution log hold afterwards. An answer has to be in place before its request is
// started. Many answers carry a value that disagrees with the stored one, so a change worked out
// locally can be told from one read from the server. State and events pile up within a test, so
// later expectations include what earlier requests left behind.
class FishTankRequestsTest : public FishTankTest {
protected:
    std::shared_ptr<FishTankViewModel> Filled() {
        auto m = Model();
        Tanks(*m, {WireTank(1, 0, true), WireTank(2, 1, false)});
        // The last number is the seconds of growth left: 11, 12 and 14 are already grown, 13 stays
        // unripe for the whole test, and 15 ripens one second in. Fish 12 is the locked one, and
        // 14 is the only fish in tank 2.
        Keep(*m, {WireFish(11, 1, 101, -100, -10), WireFish(12, 1, 101, -100, -10, true),
                  WireFish(13, 1, 101, -100, 100), WireFish(14, 2, 101, -100, -10), WireFish(15, 1, 101, -100, 1)});
        return m;
    }
    // Returns the ids in the list's own order, unsorted, so comparing with it checks the order of
    // the kept fish as well as which they are.
    std::vector<int> Kept(const FishTankViewModel& m) const {
        std::vector<int> ids;
        for (const auto& f : m.GetHaveFishList()) ids.push_back(f->id);
        return ids;
    }
};

TEST_F(FishTankRequestsTest, TankAndSlotPurchases) {
    auto m = Filled();
    // The answer lists fish 21 alone while five others are held, so merging instead of replacing
    // would leave six ids.
    Answer("/aquarium/buy", {{"player", WirePlayer(900)},
                             {"nickname", "x"},
                             {"aquarium", WireTank(3, 0, false)},
                             {"fishes", {WireFish(21, 3, 101, 0, 10)}}});
    ASSERT_TRUE(Run(m->RequestBuyAquarium(3)));
    EXPECT_EQ(LastBody("/aquarium/buy"), (json{{"aquarium_idx", 3}}));
    EXPECT_TRUE(m->GetFishTankInfo(3)->isOpen);
    EXPECT_EQ(Kept(*m), std::vector<int>{21}) << "the answer's list replaces the kept fish";
    EXPECT_FLOAT_EQ(m->GetBuffGainCurrencyIncrease(), 0.15f);
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetCoin(), 900);
    EXPECT_TRUE(attribution->events().empty()) << "only two tank indexes send an event";

    // The extension count is whatever the answer says.
    Answer("/aquarium/extend", {{"player", WirePlayer(800)}, {"aquarium", WireTank(2, 4, false)}});
    ASSERT_TRUE(Run(m->RequestBuyAquariumSlot(2)));
    EXPECT_EQ(LastBody("/aquarium/extend"), (json{{"aquarium_idx", 2}}));
    // Tank 2 started with a count of 1, so adding one locally would give 2 instead of 4.
    EXPECT_EQ(m->GetFishTankInfo(2)->slotExtendCount, 4);
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetCoin(), 800);
    EXPECT_EQ(attribution->events(), std::vector<std::string>{"fishtank_slot_buy"});

    // The two tanks tied to attribution events.
    SetTanks({TankLine(1, "10|14"), TankLine(FishTankViewModel::kSecondTankIndex, "10|14"),
              TankLine(FishTankViewModel::kThirdTankIndex, "10|14")});
    for (int index : {FishTankViewModel::kSecondTankIndex, FishTankViewModel::kThirdTankIndex}) {
        // This answer has no player entry, and the purchase must still succeed without one.
        Answer("/aquarium/buy", {{"aquarium", WireTank(index, 0, false)}, {"fishes", json::array()}});
        ASSERT_TRUE(Run(m->RequestBuyAquarium(index)));
    }
    EXPECT_EQ(attribution->events(),
              (std::vector<std::string>{"fishtank_slot_buy", "fishtank_02_buy", "fishtank_03_buy"}));
}

TEST_F(FishTankRequestsTest, MovePutAndSingleSale) {
    auto m = Filled();
    json moved = WireFish(13, 2, 101, 400, 800);
    // Replaces the stamp WireFish made from 400, so the growth start checked below can only come
    // from this field of the answer.
    moved["created"] = At(30);
    // Tank 2 is stored with a count of 1; the 9 here would show at once if the record were
    // applied.
    Answer("/fishTank/moveFish", {{"fish", moved}, {"aquariums", {WireTank(2, 9, true)}}});
    ASSERT_TRUE(Run(m->RequestMoveFish(13, 1, 2)));
    EXPECT_EQ(LastBody("/fishTank/moveFish"),
              (json{{"user_fish_idx", 13}, {"cur_aquarium_idx", 1}, {"new_aquarium_idx", 2}}));
    EXPECT_EQ(m->GetHaveFishInfo(13)->fishTankIndex, 2);
    EXPECT_EQ(m->GetHaveFishInfo(13)->startGrowthTime, *sys::DateTime::TryParse(At(30)));
    EXPECT_EQ(m->GetFishTankInfo(2)->slotExtendCount, 1) << "the move's tank records are not read";

    Answer("/fishing/put", {{"player", WirePlayer(700)}, {"fish", WireFish(31, 2, 102, 0, 60)}});
    ASSERT_TRUE(Run(m->RequestCaughtFishPut()));
    // The client names neither fish nor tank; the fish that joins the list is the one in the
    // answer.
    EXPECT_EQ(LastBody("/fishing/put"), json::object());
    EXPECT_EQ(Kept(*m).back(), 31);
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetCoin(), 700);

    // No fish is named in this answer, so the one to remove has to come from the id that was
    // requested.
    Answer("/fishTank/sell", {{"player", WirePlayer(750)}, {"aquarium", WireTank(1, 0, true)}});
    ASSERT_TRUE(Run(m->RequestSellAquariumFish(11)));
    EXPECT_EQ(LastBody("/fishTank/sell"), (json{{"user_fish_idx", 11}}));
    EXPECT_EQ(Kept(*m), (std::vector<int>{12, 13, 14, 15, 31}));
    // A single event after three requests: the move and the put send none.
    EXPECT_EQ(attribution->events(), std::vector<std::string>{"fishtank_sell_fish"});
}

// A bulk sale removes the fish that were sent, whatever tank the answer
// names: a fish that finished growing while the answer was on its way stays
// (the server kept it), and a locked one is never taken.
TEST_F(FishTankRequestsTest, BulkSalesRemoveOnlyTheFishSent) {
    auto m = Filled();
    Rivercast::NetworkService::Instance()->_readTimeout = std::chrono::seconds(20); // the answer is held on purpose
    // Set by the test while the route's handler is still polling it, hence atomic.
    std::atomic<bool> release{false};
    // Names only tank 1 although fish 14 lives in tank 2, and lists no fish, so neither entry can
    // tell the model what to remove.
    const json answer{{"code", 1000}, {"player", WirePlayer(5000)}, {"aquarium", WireTank(1, 0, true)},
                      {"fishes", json::array()}};
    server.Route("POST", "/fishTank/sells", [&](const testing::RecordedRequest&) {
        // The wait is bounded at 2000 sleeps of a millisecond, so a test that stops early does not
        // leave the handler waiting for ever.
        for (int i = 0; i < 2000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return testing::FakeResponse::Text(200, answer.dump());
    });
    auto handle = m->RequestSellMaxFishTank({11, 14});
    pump.Seconds(2.5); // fish 15 grows meanwhile
    // Shows that the answer is still out after fish 15 has ripened; without this the next check
    // would not cover that case.
    EXPECT_TRUE(handle->keepWaiting());
    release = true;
    ASSERT_TRUE(Run(handle));
    EXPECT_EQ(LastBody("/fishTank/sells"), (json{{"user_fish_idxes", {11, 14}}, {"is_ad", 0}}));
    // Removing the grown, unlocked fish of tank 1 would have left 12, 13 and 14. Going by the ids
    // sent leaves 12, 13 and 15.
    EXPECT_EQ(Kept(*m), (std::vector<int>{12, 13, 15}));
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetCoin(), 5000);

    // Sell all: the fish sent, grown or not; nothing sent, nothing removed.
    server.Route("POST", "/fishTank/sells", testing::FakeResponse::Text(200, answer.dump()));
    ASSERT_TRUE(Run(m->RequestSellAllFishTankAD({})));
    EXPECT_EQ(LastBody("/fishTank/sells"), (json{{"user_fish_idxes", json::array()}, {"is_ad", 1}}));
    EXPECT_EQ(Kept(*m), (std::vector<int>{12, 13, 15}));
    // Fish 13 is still growing and goes all the same.
    ASSERT_TRUE(Run(m->RequestSellAllFishTankAD({13, 99})));
    EXPECT_EQ(Kept(*m), (std::vector<int>{12, 15})) << "an id the tank does not hold is passed over";

    // The other two variants send their flag; the locked fish stays.
    ASSERT_TRUE(Run(m->RequestSellMaxFishTankAD({12})));
    EXPECT_EQ(LastBody("/fishTank/sells")["is_ad"], 1);
    ASSERT_TRUE(Run(m->RequestSellAllFishTank({12})));
    EXPECT_EQ(LastBody("/fishTank/sells")["is_ad"], 0);
    EXPECT_EQ(Kept(*m), (std::vector<int>{12, 15}));
    // One event for each of the five bulk requests, the one with an empty list included.
    EXPECT_EQ(attribution->events().size(), 5u);
}

TEST_F(FishTankRequestsTest, AFailedRequestChangesNothing) {
    auto m = Filled();
    const std::string before = Snapshot(*m);
    const int coin = Rivercast::GameIoc::PlayerViewModel()->GetCoin();
    // Every record here would show if it were applied: another coin, tank 1 at five extensions,
    // fish 11 in tank 2, and an empty fish list.
    const json body{{"player", WirePlayer(1)}, {"aquarium", WireTank(1, 5, false)}, {"fish", WireFish(11, 2, 101, 0, 1)},
                    {"fishes", json::array()}};
    for (const char* path : {"/aquarium/buy", "/aquarium/extend", "/fishTank/moveFish", "/fishing/put",
                             "/fishTank/sell", "/fishTank/sells"})
        Answer(path, body, 1201);
    bool continued = false;
    // All six are started before the first is waited for, so the snapshot has to survive them
    // together.
    const std::vector<std::shared_ptr<Rivercast::Service::WaitForResponse<>>> handles{
        m->RequestBuyAquarium(2), m->RequestBuyAquariumSlot(1),    m->RequestMoveFish(11, 1, 2),
        m->RequestCaughtFishPut(), m->RequestSellAquariumFish(11), m->RequestSellAllFishTank({11})};
    for (const auto& h : handles) {
        h->OnSuccessContinueWith([&] { continued = true; });
        // Finishing and succeeding are separate: the handle completes, yet reports no success and
        // must not run the continuation.
        EXPECT_TRUE(Finish(h));
        EXPECT_FALSE(h->IsSuccess());
    }
    EXPECT_EQ(Snapshot(*m), before);
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetCoin(), coin);
    EXPECT_FALSE(continued);
    EXPECT_EQ(screens.popups.size(), handles.size());
    EXPECT_TRUE(attribution->events().empty());
}

} // namespace
} // namespace fishtank_test
