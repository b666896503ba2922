// The hooked fish on a bare fishing page: set-up at the bite, swimming and
// turning, the distance against the reel, the catch point, hit points,
// death and the groggy step, the damage lines, and the jumps' endings.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "data/TableData.h"
#include "data/tables/tb_PredationInfo.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fishing/FishData.h"
#include "fishing/FishEventData.h"
#include "fishing/FishMoveDatumPoint.h"
#include "fishing/RC_Fish.h"
#include "fishing/RC_InGame_Ui.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "testing/FramePump.h"

namespace {

using Rivercast::RC_Fish;
using Rivercast::RC_InGame_Ui;
using Status = Rivercast::eInGameStatus;
using Event = Rivercast::eFightingEvent;
using Ability = Skerry::QX_Enum::eAbilityType;
using FishKind = Skerry::QX_Enum::eFishAbilityType;
using GlobalKey = Skerry::QX_Enum::eGlobal;

class FishModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fish picks its turns at random, so a fixed seed makes each run repeat the same swim.
        engine::Random::InitState(7);
        Rivercast::FishData::InstallDataObjects();
        Skerry::QX_DataManager::Instance().Init();
        Skerry::QX_DataManager::Instance().inGameType = Skerry::QX_Enum::eInGameType::Stage;
        globals = {{GlobalKey::FISH_EVENT_CHECK_TIME, 3.0f}, {GlobalKey::CRI_MULTIPLE, 2.0f},
                   {GlobalKey::LIMIT_MAX_FISH_DAMAGE, 0.5f}, {GlobalKey::DRAG_LENGTH, 1.0f},
                   {GlobalKey::TENSION_VALUE_FOR_FISH_DRAG, 1.0f}, {GlobalKey::RETRY_FISH_HP_VALUE, 0.5f},
                   {GlobalKey::URC_MIN_DISTANCE, 20.0f}};
        Skerry::QX_App::Services services;
        // The values are looked up in the map at each call, not copied, so a test can change an
        // entry in mid-fight and the next lookup sees it. A key that is not in the map comes back
        // as no value.
        services.global = [this](GlobalKey key) -> std::optional<float> {
            const auto found = globals.find(key);
            if (found == globals.end()) return std::nullopt;
            return found->second;
        };
        Skerry::QX_App::SetServices(services);

        // The test keeps the same shared row that the table holds, so changes made through fishRow
        // reach the fish's data without adding the row again. The row must be in the table before
        // index 5 is selected below.
        auto row = std::make_shared<tb_FishEx>();
        row->Index = 5;
        row->Rarity = 1;
        row->MinLength = 100;
        row->Ability[static_cast<int>(FishKind::Hp)] = 100.0f;
        row->Ability[static_cast<int>(FishKind::MoveSpeed)] = 200.0f; // 2 m/s
        TableData::Instance().Fish.TryAdd(row);
        fishRow = row;
        Data().SetTbFish(5);

        page = engine::GameObject::Create("InGame_Ui")->AddComponent<RC_InGame_Ui>();
        // The fish is hung under this parent when it is set up, so the parents must exist before
        // Hook is called.
        page->fishParent = &engine::GameObject::Create("fishParent")->transform();
        page->predatorParent = &engine::GameObject::Create("predatorParent")->transform();
        page->totalPlayerAbility[static_cast<int>(Ability::Atk)] = 30.0f;
        page->totalPlayerAbility[static_cast<int>(Ability::LineLength)] = 200.0f;
        page->totalPlayerAbility[static_cast<int>(Ability::AccuracyRate)] = 0.0f;
        // The lines are shares of the gauge in rising order. A test that passes 0.25 reaches the
        // first line and stays below the second.
        page->tensionDamageLinePosionRate = {0.2f, 0.4f, 0.6f, 0.8f};
        pump.Frames(1); // the page starts
    }
    void TearDown() override { engine::Engine::Reset(); }

    Rivercast::FishData& Data() { return *Skerry::QX_DataManager::Instance().fishData; }

    // A fish model spawned and bitten at `distance`, then fighting.
    RC_Fish* Hook(float distance, bool fight = true) {
        // The mouth is attached before the fish component is initialised. Nothing here assigns
        // fishMouthObj, so the fish has to find this child by itself.
        auto* model = engine::GameObject::Create("Fish_model");
        engine::GameObject::Create("Fish_mouth")->transform().SetParent(&model->transform(), false);
        auto* fish = model->AddComponent<RC_Fish>();
        // The casting distance must be in place before the bite, which turns it into the fish's
        // current distance and starting position.
        fish->castingDistance = distance;
        fish->Init(*page, false);
        page->fish = fish;
        fish->SetStatus(Status::Bite_action);
        fish->SetStatus(Status::Biting);
        // Without the fight the fish is left in its bite jump, so a test can read the values of
        // the set-up before any swimming alters them.
        if (fight) {
            pump.Seconds(1.1); // the bite jump reaches its hanging point
            // The page's status and the fish's are both set by hand, and the page's goes first so
            // that the two agree when the fish begins to fight.
            page->nowStatus = Status::Fighting;
            fish->SetStatus(Status::Fighting);
            pump.Seconds(0.5); // the bite jump's drop back ends
        }
        return fish;
    }

    testing::FramePump pump;
    RC_InGame_Ui* page = nullptr;
    std::shared_ptr<tb_FishEx> fishRow;
    std::map<GlobalKey, float> globals;
};

// The row's speed is in hundredths, so 200 becomes 2 m/s. The line length of 200 that the page
// holds becomes the fish's maximum distance.
TEST_F(FishModelTest, TheBiteSetsTheFishUpWhereTheLureFell) {
    RC_Fish* fish = Hook(60.0f, false);
    EXPECT_FLOAT_EQ(fish->nowDistance, 60.0f);
    EXPECT_FLOAT_EQ(fish->initFishPos.z, 24.0f); // 60 / 2.5
    EXPECT_FLOAT_EQ(fish->initFishPos.y, -1.0f);
    EXPECT_FLOAT_EQ(fish->maxHp, 100.0f);
    EXPECT_FLOAT_EQ(fish->nowHp, 100.0f);
    EXPECT_FLOAT_EQ(fish->maxDistance, 200.0f);
    EXPECT_FLOAT_EQ(fish->moveSpeed, 2.0f);
    EXPECT_EQ(fish->jumpType, RC_Fish::eJumpType::Bite);
    EXPECT_TRUE(fish->fishMouthObj);
    EXPECT_EQ(fish->transform().parent(), page->fishParent.get());
}

TEST_F(FishModelTest, ARetriedFishStartsWithWhatItKept) {
    // A retry count above zero makes the fish start from the hit points kept from the last
    // attempt. With none kept it gets 0.5 x 100 = 50.
    page->retryCount = 1;
    Data().remainFishHp = 40;
    EXPECT_FLOAT_EQ(Hook(60.0f, false)->nowHp, 40.0f);
    Data().remainFishHp = 0; // nothing kept: the retry share of the maximum
    EXPECT_FLOAT_EQ(Hook(60.0f, false)->nowHp, 50.0f);
}

TEST_F(FishModelTest, AWhaleSwimsAtHalfSpeed) {
    // The type is changed before the fish is hooked because the speed is worked out at set-up: 2
    // m/s becomes 1.
    fishRow->FishType = 1;
    RC_Fish* whale = Hook(60.0f, false);
    EXPECT_FLOAT_EQ(whale->moveSpeed, 1.0f);
    whale->SetStatus(Status::Fighting);
    whale->nowHp = 0.0f;
    whale->addHp = -1.0f;
    // Death leaves a quarter of the speed the whale had, and that was halved already: 1 becomes
    // 0.25, an eighth of the row's 2 m/s.
    whale->SetFishDie();
    EXPECT_FLOAT_EQ(whale->moveSpeed, 0.25f);
}

TEST_F(FishModelTest, AFishReeledTo7Point5MetresIsCaughtInThatFrame) {
    RC_Fish* fish = Hook(10.0f);
    ASSERT_EQ(fish->jumpType, RC_Fish::eJumpType::None);
    page->isReelPress = true; // with no rise the reel still pulls 1 m a frame
    std::vector<float> distances;
    // The limit of ten frames ends the loop if the catch does not come, and the assertion after it
    // then reports the failure.
    while (page->nowStatus != Status::Fish_catch && distances.size() < 10) {
        pump.Frame();
        distances.push_back(fish->nowDistance);
    }
    ASSERT_EQ(page->nowStatus, Status::Fish_catch);
    // Two samples are needed for the comparison below. The last one is at or under 7.5 m and the
    // one before it still above, so the catch came in the very frame that crossed the mark, with
    // no frame of delay.
    ASSERT_GE(distances.size(), 2u);
    EXPECT_LE(distances.back(), 7.5f);
    EXPECT_GT(distances[distances.size() - 2], 7.5f);
    EXPECT_FLOAT_EQ(distances[distances.size() - 2] - distances.back(), 1.0f);
}

TEST_F(FishModelTest, AtTimeScaleZeroTheDistanceHolds) {
    RC_Fish* fish = Hook(60.0f);
    const float before = fish->nowDistance;
    // The reel's pull is counted per frame and not per second, so a frame time of zero does not
    // cancel it by itself. Without a hold, five frames would bring the fish 5 m closer.
    engine::Time::SetTimeScale(0.0f);
    page->isReelPress = true;
    pump.Frames(5);
    EXPECT_FLOAT_EQ(fish->nowDistance, before);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(FishModelTest, ReleasedTheFishRunsAway) {
    RC_Fish* fish = Hook(60.0f);
    const float before = fish->nowDistance;
    // The pump runs 45 frames to the second, so this is one second of running.
    pump.Frames(45);
    // 2 m/s (no dexterity): about 2 m in a second of frames.
    EXPECT_NEAR(fish->nowDistance - before, 2.0f, 0.1f);
    EXPECT_FLOAT_EQ(fish->fishPos.z, fish->nowDistance / 2.5f);
}

// The contest counts damage without taking hit points, and it stops the fish at the 20 m given by
// URC_MIN_DISTANCE. Both must hold together, because a fish that died or came close enough would
// end the contest.
TEST_F(FishModelTest, TheDamageContestKeepsHpAndTheDistanceAboveItsFloor) {
    auto& manager = Skerry::QX_DataManager::Instance();
    manager.inGameType = Skerry::QX_Enum::eInGameType::MasterCup;
    manager.masterCupType = Skerry::QX_Enum::eMasterCupType::URC;
    globals[GlobalKey::URC_6] = 1.0f;
    RC_Fish* fish = Hook(22.0f);
    fish->addHp = -30.0f;
    fish->AddFishHpNew();
    EXPECT_FLOAT_EQ(fish->nowHp, 100.0f);
    EXPECT_FLOAT_EQ(page->totalFishDamage, 30.0f);
    page->isReelPress = true;
    // Ten frames at 1 m each would carry the fish from about 22 m to far below 20, so ending at
    // exactly 20 shows the floor at work.
    pump.Frames(10);
    EXPECT_FLOAT_EQ(fish->nowDistance, 20.0f);
    EXPECT_NE(page->nowStatus, Status::Fish_catch);
}

TEST_F(FishModelTest, HitPointsByCase) {
    RC_Fish* fish = Hook(60.0f);
    fish->addHp = -30.0f;
    fish->AddFishHpNew();
    EXPECT_FLOAT_EQ(fish->nowHp, 70.0f);
    // Healing leaves the damage count alone: it is still 30 after 50 points were given back.
    fish->addHp = 50.0f; // healing stops at the maximum
    fish->AddFishHpNew();
    EXPECT_FLOAT_EQ(fish->nowHp, 100.0f);
    EXPECT_FLOAT_EQ(page->totalFishDamage, 30.0f);
    // Only 100 points are left, but the whole 150 is counted. The total therefore reaches 30 + 150
    // = 180, which the check after the next blow relies on.
    fish->addHp = -150.0f;
    fish->AddFishHpNew();
    EXPECT_TRUE(fish->IsDie());
    EXPECT_FLOAT_EQ(fish->nowHp, 0.0f);
    EXPECT_EQ(fish->moveDirect, RC_Fish::eFishMoveDirect::None);
    // A dead fish takes no damage, and it is not counted.
    fish->addHp = -10.0f;
    fish->AddFishHpNew();
    EXPECT_FLOAT_EQ(page->totalFishDamage, 180.0f);
    // Resurrection heals it back, capped, and it swims at normal speed again.
    fish->SetResurrection(500.0f);
    EXPECT_FLOAT_EQ(fish->nowHp, 100.0f);
    EXPECT_FLOAT_EQ(fish->moveSpeed, 2.0f);
}

TEST_F(FishModelTest, TheTutorialFishLosesNoHpButCountsTheDamage) {
    Skerry::QX_DataManager::Instance().inGameType = Skerry::QX_Enum::eInGameType::Tutorial;
    RC_Fish* fish = Hook(60.0f);
    // The hit is real and enters the total, but the hit points stay full, so this fish cannot be
    // killed by damage.
    fish->addHp = -30.0f;
    fish->AddFishHpNew();
    EXPECT_FLOAT_EQ(fish->nowHp, 100.0f);
    EXPECT_FLOAT_EQ(page->totalFishDamage, 30.0f);
}

TEST_F(FishModelTest, TheGroggyStepFollowsTheDeathOrTheRunawaysEnd) {
    RC_Fish* fish = Hook(60.0f);
    fish->addHp = -200.0f;
    fish->AddFishHpNew();
    // The flag comes three seconds after the death: it is still off at 2.9 s and on at 3.1 s.
    pump.Seconds(2.9);
    EXPECT_FALSE(fish->isGroggyReelPress);
    pump.Seconds(0.2);
    EXPECT_TRUE(fish->isGroggyReelPress);

    RC_Fish* second = Hook(60.0f);
    // A death during a runaway only reserves the groggy step. Five seconds pass without the flag,
    // which is longer than the usual wait, and the three seconds start to count when the runaway
    // ends. The event is set on the page and on the fish so that both hold the same one.
    page->nowFightingEvent = Event::RunAway_start;
    second->SetFightingEvent(Event::RunAway_start);
    second->addHp = -200.0f;
    second->AddFishHpNew();
    EXPECT_TRUE(second->isReservedGroggy);
    pump.Seconds(5.0);
    EXPECT_FALSE(second->isGroggyReelPress);
    page->nowFightingEvent = Event::RunAway_end;
    second->SetFightingEvent(Event::RunAway_end);
    pump.Seconds(3.1);
    EXPECT_TRUE(second->isGroggyReelPress);
    // A status change drops the groggy flag.
    second->SetStatus(Status::Fighting);
    EXPECT_FALSE(second->isGroggyReelPress);
}

TEST_F(FishModelTest, LineHitsDealAtLeastOnePointPlusTheAddAndNeverMoreThanTheCap) {
    RC_Fish* fish = Hook(60.0f);
    // Lines deal hits only while the reel is pressed, so the press has to come before the first
    // call.
    page->isReelPress = true;
    // Attack 30 against defence 50: the formula is negative, the hit counts 1, plus 5 added.
    fishRow->Ability[static_cast<int>(FishKind::Dp)] = 50.0f;
    page->totalPlayerAbility[static_cast<int>(Ability::AddDamage)] = 5.0f;
    // A fill of 0.25 passes the line at 0.2 but not the one at 0.4, so there is one hit: 100 - (1
    // + 5) = 94. The added damage comes on top of the minimum of 1.
    fish->ApplyDamageLines(0.25f);
    EXPECT_FLOAT_EQ(fish->nowHp, 94.0f);
    // 90 + 20 against a cap of 100 (the maximum HP times 1): exactly 100 comes off.
    globals[GlobalKey::LIMIT_MAX_FISH_DAMAGE] = 1.0f;
    fishRow->Ability[static_cast<int>(FishKind::Dp)] = 0.0f;
    page->totalPlayerAbility[static_cast<int>(Ability::Atk)] = 90.0f;
    page->totalPlayerAbility[static_cast<int>(Ability::AddDamage)] = 20.0f;
    // The gauge now passes the second line, at 0.4. The capped hit is counted as the full 100
    // although only 94 points were left, so the total is 6 + 100 = 106.
    fish->ApplyDamageLines(0.45f);
    EXPECT_FLOAT_EQ(page->totalFishDamage, 106.0f);
    EXPECT_TRUE(fish->IsDie());
    // The first value is the index of the line that hit last, and the second is the line to be
    // reached next.
    EXPECT_EQ(page->checkedTensionDamageArr, 1);
    EXPECT_EQ(page->nextTensionDamageArr, 2);
}

TEST_F(FishModelTest, TheFishTurnsEveryTwoToFourSecondsAndTheConeSendsItBack) {
    RC_Fish* fish = Hook(60.0f);
    std::vector<double> turns;
    RC_Fish::eFishMoveDirect last = fish->moveDirect;
    // Twenty seconds of frames hold at least four turns even if each wait takes the full four
    // seconds. The slack of 0.05 s covers two frames at 45 per second, since a turn is seen only
    // at the end of a frame.
    for (int i = 0; i < 45 * 20; ++i) {
        pump.Frame();
        if (fish->moveDirect != last) {
            turns.push_back(engine::Time::time());
            last = fish->moveDirect;
        }
    }
    ASSERT_GE(turns.size(), 4u);
    for (std::size_t i = 1; i < turns.size(); ++i) {
        const double gap = turns[i] - turns[i - 1];
        // Only a change of side is recorded. If a period could end with the fish keeping its side,
        // two waits would merge and break the upper bound.
        EXPECT_GE(gap, 2.0 - 0.05);
        EXPECT_LE(gap, 4.0 + 0.05);
    }

    // A narrow cone at the boat: the fish is sent back inside it.
    auto* coneObject = engine::GameObject::Create("FishMoveDatumPoint");
    auto* cone = coneObject->AddComponent<Rivercast::FishMoveDatumPoint>();
    cone->limitFishMoveAngle = 10;
    // The page receives the cone only now, so the gaps measured above are free of any turn forced
    // by the limit.
    page->fishMoveDatumPoint = &coneObject->transform();
    // At 30 across and 24 deep the fish is about 51 degrees off the middle, far beyond the 10
    // allowed.
    fish->fishPos.x = 30.0f; // far right of 10 degrees at 24 deep
    pump.Seconds(0.4);
    // Sent left, and it keeps left for the next period rather than flipping.
    EXPECT_EQ(fish->moveDirect, RC_Fish::eFishMoveDirect::Left);
    EXPECT_FALSE(fish->isCheckLimitX);
    EXPECT_NEAR(fish->fishParent->localEulerAngles().y, 270.0f, 0.5f); // facing -90
}

TEST_F(FishModelTest, AnEscapeLeavesTheFishUnderWaterAndFails) {
    RC_Fish* fish = Hook(60.0f);
    // The fraction is there to show that the kept hit points are cut to a whole number: 37.9 is
    // stored as 37.
    fish->nowHp = 37.9f;
    page->nowStatus = Status::Fish_escape;
    fish->SetStatus(Status::Fish_escape);
    EXPECT_EQ(Data().remainFishHp, 37);
    // The escape runs by itself from here: the fish sinks to -5, and the fish then moves the page
    // on to its failed state.
    pump.Seconds(1.2);
    EXPECT_FLOAT_EQ(fish->transform().localPosition().y, -5.0f);
    EXPECT_EQ(page->nowStatus, Status::Fail);
}

TEST_F(FishModelTest, TheCatchEndsTwoRealSecondsAfterItsTop) {
    RC_Fish* fish = Hook(60.0f);
    page->nowStatus = Status::Fish_catch;
    fish->SetStatus(Status::Fish_catch);
    // The drop of the time scale marks the top of the catch. From there game time runs slowly, so
    // the two seconds must be measured on the unscaled clock.
    ASSERT_TRUE(pump.Until([] { return engine::Time::timeScale() < 0.5f; }, 200));
    const double top = engine::Time::unscaledTime();
    ASSERT_TRUE(pump.Until([this] { return page->nowStatus == Status::Landing; }, 400));
    // Both moments are noticed only at frame ends, so one and a half frames of error are allowed.
    EXPECT_NEAR(engine::Time::unscaledTime() - top, 2.0, 1.5 / 45.0);
    // The scale is still lowered when the landing begins, so the test puts it back to normal.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(FishModelTest, APredatorTakesTheFishBelowItsHpShare) {
    auto row = std::make_shared<tb_PredationInfo>();
    row->Index = 1;
    row->StageIndex = 0;
    row->RadarType = 0;
    // The condition is a percentage of the maximum, which is 100 here, so 50 means 50 points.
    row->HpCondition = 50;
    TableData::Instance().PredationInfo.TryAdd(row);
    Data().IsReservePredator = true;
    Data().serverBitingFishIndex = 5; // the predator has its row
    page->fishId = 5;
    RC_Fish* fish = Hook(60.0f);
    // 60 points are above the share, and ten frames pass without a predator. At 50 a single frame
    // is enough, so the condition is checked each frame and includes the share itself.
    fish->nowHp = 60.0f;
    pump.Frames(10);
    EXPECT_EQ(page->nowStatus, Status::Fighting);
    fish->nowHp = 50.0f; // exactly the share
    pump.Frame();
    EXPECT_EQ(page->nowStatus, Status::Predation);
    EXPECT_EQ(fish->jumpType, RC_Fish::eJumpType::Predation_prey);
    EXPECT_EQ(fish->moveDirect, RC_Fish::eFishMoveDirect::Jump);
}

// A jumping event gives one jump: once it has landed, the fish swims on while
// the event still runs.
TEST_F(FishModelTest, AJumpingEventGivesExactlyOneJump) {
    RC_Fish* fish = Hook(60.0f);
    auto& events = *Skerry::QX_DataManager::Instance().fishEventData;
    events.fishEventType = Rivercast::eFishEventType::Jumping;
    events.isEnableJumpMotionForFishEventJumping = true; // as the event's start sets it
    events.maxEventTime = 1.0f; // the jump's time
    events.flowEventTime = 0.0f;
    int jumps = 0;
    bool wasJumping = false;
    // Six seconds leave room for several jumps of one second, so a jump that repeated would be
    // counted.
    for (int i = 0; i < 45 * 6; ++i) {
        pump.Frame();
        const bool jumping = fish->jumpType != RC_Fish::eJumpType::None;
        // The jump has taken its time (1 s): the event runs on beyond its landing.
        if (jumping && !wasJumping) {
            // Only the change from swimming to jumping counts, not each frame in the air. The
            // event time is stretched after the jump has begun, which keeps the event alive past
            // the landing. Otherwise the end of the event could be what stops a second jump.
            ++jumps;
            events.maxEventTime = 100.0f;
        }
        wasJumping = jumping;
    }
    EXPECT_EQ(jumps, 1);
    EXPECT_TRUE(events.IsFishEventType(Rivercast::eFishEventType::Jumping)); // the event still runs
    EXPECT_EQ(fish->jumpType, RC_Fish::eJumpType::None);
    EXPECT_EQ(page->nowStatus, Status::Fighting);
}

TEST_F(FishModelTest, AfterTheBiteJumpTheFishSwimsOffAtRandomAfterOthersItKeepsItsSide) {
    RC_Fish* fish = Hook(60.0f); // the bite jump has ended
    // The side after the bite is random, so either one is right. Anything else would mean that the
    // fish was still jumping or standing still.
    EXPECT_TRUE(fish->moveDirect == RC_Fish::eFishMoveDirect::Left || fish->moveDirect == RC_Fish::eFishMoveDirect::Right);
    // An event jump: the fish goes on to the side it swam before.
    fish->isBeforeMoveLeft = true;
    // The jump's state is written by hand and ChangeDirect then starts it. The 1.2 s pumped
    // afterwards cover the jump's one second and its landing.
    fish->jumpType = RC_Fish::eJumpType::Normal;
    fish->moveDirect = RC_Fish::eFishMoveDirect::Jump;
    fish->maxEventTime = 1.0f;
    fish->ChangeDirect();
    pump.Seconds(1.2);
    EXPECT_EQ(fish->jumpType, RC_Fish::eJumpType::None);
    EXPECT_NEAR(fish->fishParent->localEulerAngles().y, 270.0f, 0.5f); // facing left
}

} // namespace
