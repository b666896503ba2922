// The fish record of the fight: ability totals with events and angry
// stacks, the rows it takes, the stage's predators; and the status record's
// slots.
#include <gtest/gtest.h>

#include "data/TableData.h"
#include "engine/Engine.h"
#include "fishing/FishData.h"
#include "fishing/FishEventData.h"
#include "fishing/FishStatusData.h"
#include "framework/QX_DataManager.h"

namespace {

using Rivercast::eFishEventType;
using Rivercast::eFishStatusType;
using Rivercast::FishData;
using Rivercast::FishEventData;
using Kind = Skerry::QX_Enum::eFishAbilityType;

// Each test starts from a reset engine with fresh records held by the data manager. The tests put
// rows into the fish table, write the event and status fields by hand instead of running frames,
// and read the outcome back through the fish record, whose totals draw on both the row and the
// event record.
class FishDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        FishData::InstallDataObjects();
        Skerry::QX_DataManager::Instance().Init();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // The returned pointer is the very row the table holds, so a test can fill in abilities after
    // adding it, and can compare it with GetTbFish() by address.
    static std::shared_ptr<tb_FishEx> AddFish(int index, int predator = 0) {
        auto row = std::make_shared<tb_FishEx>();
        row->Index = index;
        row->Predator = predator;
        TableData::Instance().Fish.TryAdd(row);
        return row;
    }
    FishData& data() { return *Skerry::QX_DataManager::Instance().fishData; }
    FishEventData& events() { return *Skerry::QX_DataManager::Instance().fishEventData; }
};

TEST_F(FishDataTest, TheDataManagerMakesTheThreeRecordsOnce) {
    auto& manager = Skerry::QX_DataManager::Instance();
    ASSERT_TRUE(manager.fishData);
    ASSERT_TRUE(manager.fishEventData);
    ASSERT_TRUE(manager.fishStatusData);
    EXPECT_EQ(&FishData::Instance(), manager.fishData.get());
}

TEST_F(FishDataTest, WithoutARunningEventTheRowsValueHoldsWhateverTheStacks) {
    auto row = AddFish(7);
    row->Ability[static_cast<int>(Kind::Str)] = 40.0f;
    row->Ability[static_cast<int>(Kind::MoveSpeed)] = 250.0f;
    data().SetTbFish(7);
    // Three stacks of 20 % would give 40 × 1.2³ = 69.12 if they counted; with the event type still
    // None they must not.
    events().angryStackCount = 3;
    events().dicFishEventAngryAbility[Kind::Str] = 20.0f;
    EXPECT_FLOAT_EQ(data().GetTotalFishAbility(Kind::Str), 40.0f);
    // MoveSpeed is kept in hundredths in the row, so 250 reads as 2.5, while Str reads as it
    // stands.
    EXPECT_FLOAT_EQ(data().GetTotalFishAbility(Kind::MoveSpeed), 2.5f);
}

TEST_F(FishDataTest, AngryStacksAndTheRunningEventMultiply) {
    auto row = AddFish(7);
    row->Ability[static_cast<int>(Kind::Str)] = 50.0f;
    row->Ability[static_cast<int>(Kind::Dex)] = 10.0f;
    data().SetTbFish(7);
    events().fishEventType = eFishEventType::LimitTension;
    events().angryStackCount = 2;
    events().dicFishEventAngryAbility[Kind::Str] = 20.0f;
    events().dicFishEventAbility[Kind::Str] = 10.0f;
    // Each stack is a factor of its own, 1 + 20/100, and the running event adds 1 + 10/100: 50 ×
    // 1.44 × 1.1 = 79.2. The event need not be Angry for the stacks to count.
    EXPECT_FLOAT_EQ(data().GetTotalFishAbility(Kind::Str), 50.0f * 1.2f * 1.2f * 1.1f);
    // A kind that neither the event nor the angry values list keeps the row's value.
    EXPECT_FLOAT_EQ(data().GetTotalFishAbility(Kind::Dex), 10.0f);
    // -100 % zeroes the ability; below that it turns negative (nothing clamps).
    events().dicFishEventAbility[Kind::Str] = -150.0f;
    // The event's factor is 1 − 150/100 = −0.5, so the total is 72 × −0.5 = −36.
    EXPECT_FLOAT_EQ(data().GetTotalFishAbility(Kind::Str), 50.0f * 1.2f * 1.2f * -0.5f);
}

TEST_F(FishDataTest, ANewFishDropsTheEventAndTheStacks) {
    auto row = AddFish(7);
    row->Ability[static_cast<int>(Kind::Str)] = 50.0f;
    data().SetTbFish(7);
    events().fishEventType = eFishEventType::Angry;
    events().maxEventTime = 4.0f;
    events().angryStackCount = 2;
    events().dicFishEventAngryAbility[Kind::Str] = 20.0f;
    events().dicFishEventAbility[Kind::Str] = 10.0f;
    EXPECT_FLOAT_EQ(events().GetMaxEventTime(), 4.0f);
    events().InitFishEvent(*row);
    EXPECT_EQ(events().GetFishEventType(), eFishEventType::None);
    EXPECT_EQ(events().angryStackCount, 0);
    EXPECT_FLOAT_EQ(events().GetMaxEventTime(), 0.0f);
    // Back to the bare row value; with the two stacks and the event still in force it would be
    // 79.2.
    EXPECT_FLOAT_EQ(data().GetTotalFishAbility(Kind::Str), 50.0f);
}

TEST_F(FishDataTest, MissingRowsReadAsNoAbility) {
    // No row has index 99, so the fish record holds a null row and its getters must answer 0
    // instead of reading through it.
    data().SetTbFish(99);
    EXPECT_FALSE(data().GetTbFish());
    EXPECT_FLOAT_EQ(data().GetTotalFishAbility(Kind::Hp), 0.0f);
    EXPECT_EQ(data().GetFishGroupEventIndex(), 0);
}

TEST_F(FishDataTest, APredationMakesThePredatorTheFoughtFish) {
    AddFish(1);
    auto predator = AddFish(2, 1);
    data().SetTbFish(1);
    // Naming the predator is a separate step from the swap; the fought fish is checked only after
    // ApplyPredatorFishData().
    data().SetPredatorFish(2);
    data().ApplyPredatorFishData();
    EXPECT_EQ(data().GetTbFish(), predator);
}

TEST_F(FishDataTest, TheStagesPredatorsKeepStageOrder) {
    AddFish(1);
    AddFish(2, 1);
    AddFish(3, 1);
    data().SetStageFishList({3, 1, 2, 42});
    data().stagePredatorFishList = {9};
    data().SetStagePredatorFishList();
    // Fish 1 drops out because its Predator is 0, and 42 because it has no row. The old entry 9 is
    // replaced, not appended to, and 3 stays ahead of 2 as in the stage list.
    EXPECT_EQ(data().stagePredatorFishList, (std::vector<int>{3, 2}));
}

TEST_F(FishDataTest, StatusSlotsRunUntilReset) {
    auto& status = *Skerry::QX_DataManager::Instance().fishStatusData;
    status.statusList[static_cast<int>(eFishStatusType::Stun)] = 5;
    EXPECT_TRUE(status.IsPlayFishStatusType(eFishStatusType::Stun));
    EXPECT_FALSE(status.IsPlayFishStatusType(eFishStatusType::Slow));
    // MAX is no running status, so asking for it must answer false even while another slot runs.
    EXPECT_FALSE(status.IsPlayFishStatusType(eFishStatusType::MAX));
    status.InitFishStatus();
    EXPECT_FALSE(status.IsPlayFishStatusType(eFishStatusType::Stun));
}

} // namespace
