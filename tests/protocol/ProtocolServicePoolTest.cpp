/*
 * Checks the rules of the pool that hands out protocol service objects by type. Spawn takes the
 * last returned object of the type, or makes a new one when none is idle, and Despawn accepts just
 * those objects the pool has out at that moment. Returned objects keep their field values. A lease
 * shares ownership, so it can outlast the pool's own record of the object.
 */
#include "protocol/ProtocolServicePool.h"

#include "engine/Statics.h"

#include <gtest/gtest.h>

namespace {

using Rivercast::ProtocolServicePool;

// Has the same layout as MailService, so nothing but the type can keep their stacks apart.
struct FishService {
    int value = 0;
};
struct MailService {
    int value = 0;
};

// The pool is reached through static calls, so its state is reset on both sides of each test;
// leftover idle objects would upset the counts.
class ProtocolServicePoolTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Statics::ResetAll(); }
    void TearDown() override { engine::Statics::ResetAll(); }
};

TEST_F(ProtocolServicePoolTest, OverlappingSpawnsAreDistinctAndComeBackInReverseOrderOfReturn) {
    auto a = ProtocolServicePool::Spawn<FishService>();
    auto b = ProtocolServicePool::Spawn<FishService>();
    EXPECT_NE(a, b);
    EXPECT_TRUE(ProtocolServicePool::Despawn(a.get()));
    EXPECT_TRUE(ProtocolServicePool::Despawn(b.get()));
    // b went back last, so it comes out first, then a.
    EXPECT_EQ(ProtocolServicePool::Spawn<FishService>(), b);
    EXPECT_EQ(ProtocolServicePool::Spawn<FishService>(), a);
}

TEST_F(ProtocolServicePoolTest, ObjectsAreNeverClearedBetweenUses) {
    auto first = ProtocolServicePool::Spawn<FishService>();
    first->value = 42;
    ProtocolServicePool::Despawn(first.get());
    // The 42 survives the return, so a user must set each field it relies on.
    EXPECT_EQ(ProtocolServicePool::Spawn<FishService>()->value, 42);
}

TEST_F(ProtocolServicePoolTest, EachTypeHasItsOwnStack) {
    auto fish = ProtocolServicePool::Spawn<FishService>();
    ProtocolServicePool::Despawn(fish.get());
    EXPECT_EQ(ProtocolServicePool::IdleCount<MailService>(), 0u);
    EXPECT_EQ(ProtocolServicePool::IdleCount<FishService>(), 1u);
}

TEST_F(ProtocolServicePoolTest, ASecondReturnOrAForeignObjectIsIgnored) {
    auto a = ProtocolServicePool::Spawn<FishService>();
    EXPECT_TRUE(ProtocolServicePool::Despawn(a.get()));
    EXPECT_FALSE(ProtocolServicePool::Despawn(a.get()));
    FishService foreign;
    // Despawn reports false for an object the pool never handed out, and the idle count stays at
    // 1.
    EXPECT_FALSE(ProtocolServicePool::Despawn(&foreign));
    EXPECT_EQ(ProtocolServicePool::IdleCount<FishService>(), 1u);
    // Handed out once, not twice.
    auto x = ProtocolServicePool::Spawn<FishService>();
    auto y = ProtocolServicePool::Spawn<FishService>();
    EXPECT_NE(x, y);
}

TEST_F(ProtocolServicePoolTest, LeaseKeepsAnObjectInUseAliveAcrossARenewal) {
    auto a = ProtocolServicePool::Spawn<FishService>();
    FishService* raw = a.get();
    auto lease = ProtocolServicePool::Lease(raw);
    // With this pointer gone, the lease alone keeps the object alive once the reset drops the
    // pool.
    a.reset();
    engine::Statics::ResetAll();
    ASSERT_TRUE(lease);
    lease->value = 7; // still alive
    EXPECT_FALSE(ProtocolServicePool::Despawn(raw)); // the renewed pool never handed it out
    EXPECT_EQ(ProtocolServicePool::IdleCount<FishService>(), 0u);
}

} // namespace
