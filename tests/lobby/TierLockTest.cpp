// The tier lock's state and price rule over the Tier rows.
#include <gtest/gtest.h>

#include <memory>

#include "common/ListUnitTierLocked.h"

namespace {

using State = ListUnitTierLocked::State;

class TierQuoteTest : public ::testing::Test {
protected:
    void SetUp() override { tb_Tier::Manager.Clear(); }
    void TearDown() override { tb_Tier::Manager.Clear(); }
    static void Row(int index, int unlockLv, int cost, int ban = 0) {
        auto row = std::make_shared<tb_Tier>();
        row->Index = index;
        row->UnlockLv = unlockLv;
        row->UnlockCostIndex = 2;
        row->UnlockCostCount = cost;
        row->UnlockBan = ban;
        ASSERT_TRUE(tb_Tier::Manager.TryAdd(row));
    }
};

TEST_F(TierQuoteTest, PriceFallsFromThePreviousTiersLevelToTheNextOnes) {
    Row(1, 1, 0);
    Row(2, 20, 500);
    Row(3, 30, 1000);
    Row(4, 40, 2000);
    Row(5, 50, 3000, ListUnitTierLocked::UNLOCK_BAN_OK);
    struct Case {
        int tier, level, next;
        State state;
        bool shown;
        int price;
    };
    const Case cases[] = {
        {2, 10, 3, State::Unlockable, true, 1000}, // below the previous level: full price
        {2, 20, 3, State::Unlockable, true, 1000},
        {2, 25, 3, State::Unlockable, true, 500},
        {2, 29, 3, State::Unlockable, true, 100},
        {2, 30, 3, State::Unlockable, true, 0},
        {2, 45, 3, State::Unlockable, true, 0},
        {2, 27, 3, State::Unlockable, true, 300},
        // Two tiers up: the previous row is that of tier 3, the state locked.
        {2, 35, 4, State::Locked, true, 1000},
        {2, 25, 4, State::Locked, true, 2000},
        {3, 30, 3, State::Unlocked, false, 0},
        {4, 1, 3, State::Unlocked, false, 0},
        {4, 45, 5, State::Locked, false, 0}, // a tier that cannot be bought
        {4, 45, 9, State::Locked, false, 0}, // no row for that tier
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tier " << c.tier << " level " << c.level << " next " << c.next);
        const auto q = ListUnitTierLocked::Quote(c.tier, c.level, c.next);
        EXPECT_EQ(q.state, c.state);
        EXPECT_EQ(q.showPrice, c.shown);
        if (c.shown) {
            EXPECT_EQ(q.price, c.price);
        }
    }
}

TEST_F(TierQuoteTest, EqualOrFallingUnlockLevelsNeverDivideByNothing) {
    Row(1, 20, 0);
    Row(2, 20, 800); // the same level as the previous tier
    Row(3, 10, 900); // below it
    EXPECT_EQ(ListUnitTierLocked::Quote(1, 19, 2).price, 800);
    EXPECT_EQ(ListUnitTierLocked::Quote(1, 20, 2).price, 0);
    EXPECT_EQ(ListUnitTierLocked::Quote(2, 9, 3).price, 900);
    EXPECT_EQ(ListUnitTierLocked::Quote(2, 10, 3).price, 0);
    EXPECT_EQ(ListUnitTierLocked::Quote(2, 15, 3).price, 0); // never above the full price
}

TEST_F(TierQuoteTest, OwnerNamesAreTheTextKeysParts) {
    EXPECT_EQ(engine::EnumName(ListUnitTierLocked::OwnerType::Supplybox), "Supplybox");
    EXPECT_EQ(engine::EnumName(ListUnitTierLocked::OwnerType::Itemtrade), "Itemtrade");
}

} // namespace
