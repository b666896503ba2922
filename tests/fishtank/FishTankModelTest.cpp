// The fish tank model's rules: tanks from the table and the server's records,
// slots and room, growth on the server-based clock, prices and bonuses.
#include "tests/fishtank/FishTankFixture.h"

#include "framework/QX_Time.h"

#include <cmath>
#include <limits>

namespace fishtank_test {
namespace {

TEST_F(FishTankTest, NewModelOpensOnlyTheFirstTankAsRepresentative) {
    auto m = Model();
    ASSERT_EQ(m->GetFishTankInfoList().size(), 4u);
    std::vector<int> order;
    for (const auto& t : m->GetFishTankInfoList()) order.push_back(t->index);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    // Tank 1 is open without any server record, yet both buffs at the end are still 0 although its
    // row speeds up growth: buffs are summed when tank records arrive, not when the model is made.
    EXPECT_EQ(Snapshot(*m), "T1:11/0/0/0;T2:00/0/0/0;T3:00/0/0/0;T4:00/0/0/0;B0/0");
    EXPECT_EQ(m->GetRepresentFishTankInfo(), m->GetFishTankInfo(1));
    EXPECT_EQ(m->GetFishTankInfo(1)->setFishIndex, (std::vector<int>{101, 102}));
    EXPECT_TRUE(m->GetHaveFishList().empty());
    EXPECT_EQ(m->GetFishTankInfo(99), nullptr);
}

// The slot count is the row's first entry plus 2 for each extension, and the maximum is met only
// when it equals the last entry. Tank 1 with 10|14 is there after two extensions and past it after
// three; tank 2 with 10|15 steps from 14 to 16 and never matches.
TEST_F(FishTankTest, SlotsGrowByTwoAndOnlyTheExactLastEntryIsTheMaximum) {
    auto m = Model();
    struct Case {
        int tank;
        int extensions;
        int slots;
        bool max;
    };
    const Case cases[] = {{1, 0, 10, false}, {1, 1, 12, false}, {1, 2, 14, true}, {1, 3, 16, false},
                          {2, 0, 10, false}, {2, 2, 14, false}, {2, 3, 16, false}, {4, 2, 8, true}};
    for (const Case& c : cases) {
        auto tank = m->GetFishTankInfo(c.tank);
        tank->slotExtendCount = c.extensions;
        EXPECT_EQ(m->GetFishTankSlotCount(*tank), c.slots) << c.tank << " x" << c.extensions;
        EXPECT_EQ(m->IsMaxFishTankSlotCount(*tank), c.max) << c.tank << " x" << c.extensions;
    }
    auto tank = m->GetFishTankInfo(1);
    tank->slotExtendCount = 0;
    // Both overloads, by index and by tank, add one extension each, so the count goes from 10 to
    // 14.
    m->AddFishTankSlot(1);
    m->AddFishTankSlot(*tank);
    m->AddFishTankSlot(77); // no such tank: nothing
    EXPECT_EQ(m->GetFishTankSlotCount(*tank), 14);
}

// The record for index 9 leaves no trace, since no row exists for it. Tank 1 is not in the answer
// and keeps its flags, so two tanks are marked as representative until SetRepresentFishTank leaves
// just one. The buff sums are 10 for growth from tank 1 and 10 + 5 = 15 for gain.
TEST_F(FishTankTest, TankRecordsOpenTanksAndRecomputeBuffs) {
    auto m = Model();
    // Tank 2 bought with one extension and made representative; an index
    // without a row; tank 3 with its own record.
    Tanks(*m, {WireTank(2, 1, true, 12, 3), WireTank(9, 4, true), WireTank(3, 0, false, 12, 1)});
    EXPECT_EQ(Snapshot(*m), "T1:11/0/0/0;T2:11/1/12/3;T3:10/0/12/1;T4:00/0/0/0;B10/15");
    // Two open gain tanks of 10 and 5 percent; the closed special tank is off.
    EXPECT_FLOAT_EQ(m->GetBuffGainCurrencyIncrease(), 0.15f);
    EXPECT_FALSE(m->IsBuffSpecialCurrency());
    // The first flagged tank in list order counts.
    EXPECT_EQ(m->GetRepresentFishTankInfo()->index, 1);
    m->SetRepresentFishTank(3);
    EXPECT_EQ(Snapshot(*m), "T1:10/0/0/0;T2:10/1/12/3;T3:11/0/12/1;T4:00/0/0/0;B10/15");
    // A closed tank's buff counts once it opens.
    Tanks(*m, {WireTank(4, 0, false)});
    EXPECT_TRUE(m->IsBuffSpecialCurrency());
}

// Room is judged by the kept fish, not by the count in the tank records, which stays 0 here. Tank
// 1 has two slots and the others one, so filling tank 2, then tank 1, then tank 3 moves the answer
// along until no open tank is left.
TEST_F(FishTankTest, FreeTankIsTheRepresentativeElseTheFirstOtherOpenOne) {
    SetTanks({TankLine(1, "2|4"), TankLine(2, "1|3"), TankLine(3, "1|3"), TankLine(4, "1|3")});
    auto m = Model();
    // The record for tank 1 says that it is not selected, which takes away the flag it was made
    // with; otherwise it would be found first as the representative.
    Tanks(*m, {WireTank(1, 0, false), WireTank(2, 0, true), WireTank(3, 0, false)}); // 4 stays closed
    Keep(*m, {});
    EXPECT_EQ(m->GetEmptyFishTank()->index, 2);
    Keep(*m, {WireFish(1, 2, 101, 0, 10)});
    EXPECT_EQ(m->GetEmptyFishTank()->index, 1) << "the representative is full";
    Keep(*m, {WireFish(1, 2, 101, 0, 10), WireFish(2, 1, 101, 0, 10), WireFish(3, 1, 101, 0, 10)});
    EXPECT_EQ(m->GetEmptyFishTank()->index, 3);
    EXPECT_TRUE(m->CheckExistEmptyFishTank());
    Keep(*m, {WireFish(1, 2, 101, 0, 10), WireFish(2, 1, 101, 0, 10), WireFish(3, 1, 101, 0, 10),
              WireFish(4, 3, 101, 0, 10)});
    EXPECT_EQ(m->GetEmptyFishTank(), nullptr) << "tank 4 has room but is closed";
    EXPECT_FALSE(m->CheckExistEmptyFishTank());
    EXPECT_EQ(m->GetFishCountForFishTank(1), 2);
}

// The rate is the time since the start divided by the length of the window, so half way is 100 /
// 200. It is held at 1 after the end but not at 0 before the start: (0 - 100) / 200 gives -0.5. A
// window without length is decided first, as grown or not, because it would mean dividing by zero.
TEST_F(FishTankTest, GrowthRateBeforeInAndAfterTheWindow) {
    auto m = Model();
    struct Case {
        const char* name;
        int start;
        int end;
        float rate;
        bool grown;
    };
    const Case cases[] = {
        {"before the start", 100, 300, -0.5f, false},
        {"half way", -100, 100, 0.5f, false},
        {"just started", 0, 100, 0.0f, false},
        {"ends now", -100, 0, 1.0f, true},
        {"long after", -300, -100, 1.0f, true},
        {"no span, started", -10, -10, 1.0f, true},
        {"no span, now", 0, 0, 1.0f, true},
        {"no span, ahead", 10, 10, 0.0f, false}, // would be minus infinity
    };
    for (const Case& c : cases) {
        Keep(*m, {WireFish(1, 1, 101, c.start, c.end)});
        const auto& fish = *m->GetHaveFishList().front();
        EXPECT_FLOAT_EQ(m->GetFishGrowthRate(fish), c.rate) << c.name;
        EXPECT_EQ(m->IsMaxGrowthFish(fish), c.grown) << c.name;
        EXPECT_EQ(m->IsExistMaxGrowthFishForFishTank(), c.grown) << c.name;
        EXPECT_EQ(m->IsExistMaxGrowthFishForFishTank(1), c.grown) << c.name;
        EXPECT_FALSE(m->IsExistMaxGrowthFishForFishTank(2)) << c.name;
    }
    // The server-based clock moves on: half way becomes grown.
    Keep(*m, {WireFish(1, 1, 101, -100, 100)});
    // The fish needs 100 more seconds; the extra 10 make up for the clock's lag.
    pump.Seconds(110); // the clock counts whole seconds, a little behind the frames
    EXPECT_TRUE(m->IsMaxGrowthFish(*m->GetHaveFishList().front()));
}

// The gain buff raises only the full price, 500 to 550. The sale price is then rate x (full -
// start) + start, so half grown gives 0.5 x 450 + 100 = 325. The special currency needs three
// things: the open tank, a row with a currency, and a grown fish.
TEST_F(FishTankTest, SalePricesFollowGrowthBuffsAndCurrency) {
    auto m = Model();
    Tanks(*m, {WireTank(2, 0, false)}); // gain 10 %
    struct Case {
        const char* name;
        int fish;
        int start;
        int end;
        bool special;
        FishSaleProceeds sale;
    };
    const Case cases[] = {
        {"half grown", 101, -100, 100, false, {6101, 325}},
        {"grown", 101, -100, 0, false, {6101, 550}},
        {"grown at this very second, whatever the rate", 101, 0, 0, false, {6101, 550}},
        {"ahead of its start", 101, 100, 300, false, {6101, -125}},
        {"no special currency on the row", 101, -100, 0, true, {6101, 550}},
        {"special currency", 103, -100, 0, true, {6301, 11}},   // 550 / 100 x 2
        {"special, number 0", 104, -100, 0, true, {6301, 550}}, // p in the special currency
        {"special, MaxGrowthCoin 0", 105, -100, 0, true, {6301, 0}},
        {"special, not grown: coin", 103, -100, 100, true, {6101, 325}},
    };
    for (const Case& c : cases) {
        // Once opened, tank 4 stays open for the rest of the loop, so cases without the special
        // currency have to come before those with it.
        if (c.special) Tanks(*m, {WireTank(4, 0, false)});
        Keep(*m, {WireFish(1, 1, c.fish, c.start, c.end)});
        EXPECT_EQ(m->GetFishSaleProceeds(*m->GetHaveFishList().front()), c.sale) << c.name;
    }
    // The divisor of 0 in fish 105 gives a price of 0 and one logged error; no other case may log
    // any.
    EXPECT_EQ(errors.size(), 1u) << "the price of a row with MaxGrowthCoin 0 is logged";
    // The currency is read from the fish's row, and a row without one falls back to coin, 6101.
    EXPECT_EQ(m->GetFishMaxGrowthCurrencyType(103), 6301);
    EXPECT_EQ(m->GetFishMaxGrowthCurrencyType(101), 6101);
    EXPECT_EQ(m->GetFishMaxGrowthCurrencyPrice(101, 500), 550);
    // No undefined conversion at the int range's end.
    EXPECT_EQ(m->GetFishMaxGrowthCurrencyPrice(101, std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

// Each fish's price is cut to a whole number before it is added: two fish at 312.5 give 624, not
// 625. In the special currency the cut comes last, so 525 / 100 x 2 = 10.5 becomes 10.
TEST_F(FishTankTest, SumsGroupByCurrencyInFirstOccurrenceOrder) {
    auto m = Model();
    Tanks(*m, {WireTank(3, 0, false), WireTank(4, 0, false)}); // gain 5 %, special currency
    Keep(*m, {WireFish(1, 1, 101, -100, 100), WireFish(2, 3, 103, -100, 0), WireFish(3, 1, 102, -100, 100),
              WireFish(4, 1, 101, -50, -10)});
    const auto& fish = m->GetHaveFishList();
    // 0.5 x (500 + 25 - 100) + 100 = 312 twice; 525 / 100 x 2 = 10; 525 coin.
    EXPECT_EQ(m->GetFishSaleProceeds(fish), (std::vector<FishSaleProceeds>{{6101, 312 + 312 + 525}, {6301, 10}}));
    // Bonuses of grown fish from their tank's row; the others add index 0.
    EXPECT_EQ(m->GetFishTankMaxBonus(fish), (std::vector<FishSaleProceeds>{{0, 0}, {6301, 2}, {6201, 5}}));
    EXPECT_EQ(m->GetFishTankMaxBonus(*fish[0]), (FishSaleProceeds{0, 0}));
    // Fish 1, 3 and 4 are in tank 1, but only fish 4 is past the end of its growth.
    EXPECT_EQ(m->GetMaxGrowthFishListForFishTank(1).size(), 1u);
    EXPECT_EQ(m->GetFishListForFishTank(1).size(), 3u);
}

TEST_F(FishTankTest, KeptFishRecordsMovesAndRemovals) {
    auto m = Model();
    json odd = WireFish(7, 1, 102, -100, 100, true, 80, 400);
    // A time that does not parse must not cost the fish: it is still kept, with all its other
    // values.
    odd["created"] = "yesterday";
    Keep(*m, {WireFish(5, 1, 101, -100, 100), odd});
    ASSERT_EQ(m->GetHaveFishList().size(), 2u);
    const auto fish = m->GetHaveFishInfo(7);
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->fishIndex, 102);
    EXPECT_FLOAT_EQ(fish->size, 4321.0f);
    EXPECT_EQ(fish->defaultCoin, 80);
    EXPECT_EQ(fish->maxGrowthCoin, 400);
    EXPECT_TRUE(fish->isBoss);
    EXPECT_TRUE(fish->isLock);
    EXPECT_FALSE(fish->isSelectedFishTankSlot);
    EXPECT_EQ(fish->fishTankSlotType, eFishTankSlotType::Fish);
    EXPECT_EQ(fish->startGrowthTime, *sys::DateTime::TryParse(At(-100)));
    EXPECT_EQ(fish->maxGrowthTime, *sys::DateTime::TryParse(At(100)));
    // A text that does not parse reads as the device's time.
    EXPECT_LT(std::abs((fish->catchedTime - QX_Time::GetNowDateTime()).TotalSeconds()), 5.0);

    // A move: the growth starts at the answer's "created".
    json moved = WireFish(7, 3, 102, 500, 900);
    moved["created"] = At(20);
    m->ChangeFishTank(*Parse<Rivercast::Service::Param::Fish>(moved));
    // The pointer was fetched before the move, so this also shows that the kept fish is changed in
    // place and not replaced by a new object.
    EXPECT_EQ(fish->fishTankIndex, 3);
    EXPECT_EQ(fish->startGrowthTime, *sys::DateTime::TryParse(At(20)));
    EXPECT_EQ(fish->maxGrowthTime, *sys::DateTime::TryParse(At(900)));
    const std::string before = Snapshot(*m);
    m->ChangeFishTank(*Parse<Rivercast::Service::Param::Fish>(WireFish(99, 2, 101, 0, 1)));
    EXPECT_EQ(Snapshot(*m), before) << "a fish not kept moves nothing";
    // The one error comes from the unknown fish, which also means that the unreadable time above
    // was not logged as an error.
    EXPECT_EQ(errors.size(), 1u);

    // Fish 7 is now in tank 3 and fish 5 in tank 1, so clearing the selection of tank 3 must leave
    // fish 5 selected.
    fish->isSelectedFishTankSlot = true;
    m->GetHaveFishInfo(5)->isSelectedFishTankSlot = true;
    m->SetFishTankUnSelectedSlotAllFish(3);
    EXPECT_FALSE(fish->isSelectedFishTankSlot);
    EXPECT_TRUE(m->GetHaveFishInfo(5)->isSelectedFishTankSlot);

    m->RemoveHaveFish(fish);
    EXPECT_EQ(m->GetHaveFishInfo(7), nullptr);
    m->ClearHaveFishList();
    EXPECT_TRUE(m->GetHaveFishList().empty());
}

} // namespace
} // namespace fishtank_test
