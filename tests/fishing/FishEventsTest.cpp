// The fish events on handcrafted rows: the check timer, the condition rows'
// history, the group draw and its weights, resurrections, angry stacks, the
// hit-point ticks, the event icon, and table faults that must not stop a
// fight. Random draws come from a seeded engine::Random; the rows are chosen
// so that every outcome is certain (chances above 1 or below 0, weights that
// leave one slot), whatever the seed.
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/TableExtension.h"
#include "data/tables/tb_FishEventCondition.h"
#include "data/tables/tb_FishEventGroup.h"
#include "data/tables/tb_FishEventGroupCondition.h"
#include "data/tables/tb_FishEventList.h"
#include "engine/Random.h"
#include "engine/ui/ConsoleFront.h"
#include "engine/ui/ScreenStack.h"
#include "fishing/hud/FightHudLayout.h"
#include "testing/TableLines.h"
#include "tests/fishing/GaugeFixture.h"

namespace fishing_test {
namespace {

using Rivercast::eFishStatusType;
using Rivercast::FishEventData;
using testing::TableLine;
using Kind = QX_Enum::eFishAbilityType;
using Cells = std::map<std::string, std::string>;

// FishEventList rows: one per type used below (index = type number).
std::string EventRow(eFishEventType type, Cells extra = {}) {
    Cells cells{{"Index", std::to_string(static_cast<int>(type))}, {"EventType", std::to_string(static_cast<int>(type))}};
    // std::map::merge keeps the cells already present, so `extra` can add cells but cannot change
    // Index or EventType.
    cells.merge(extra);
    return TableLine<tb_FishEventList>(cells);
}

// MinTime and MaxTime get the same value, so the drawn duration is fixed. A rate of 2 wins every
// roll and −1 loses every roll, which keeps the outcome independent of the seed.
std::string ConditionRow(int index, int condType, float min, float max, eFishEventType event, float rate,
                         float maxTime = 1.0f) {
    return TableLine<tb_FishEventCondition>({{"Index", std::to_string(index)},
                                             {"CondType", std::to_string(condType)},
                                             {"MinValue", std::to_string(min)},
                                             {"MaxValue", std::to_string(max)},
                                             {"MinTime", std::to_string(maxTime)},
                                             {"MaxTime", std::to_string(maxTime)},
                                             {"FishEventIndex", std::to_string(static_cast<int>(event))},
                                             {"FishEventRate", std::to_string(rate)}});
}

// The tests here install table rows, set up a fish and then push frames straight into the event
// record, reading its public fields between frames. Rows are replaced in whole tables, so a test
// states everything its fish can meet. The order matters: the group-condition table sizes the
// event record, and the fish must be set up after the tables and after the record it initialises.
class FishEventsTest : public GaugeFixture {
protected:
    static constexpr float kCheck = 1.0f; // FISH_EVENT_CHECK_TIME
    static constexpr float kTick = 0.5f;  // recovery, runaway and bleeding tick

    void SetUp() override {
        // The base fixture comes first: the page, gauge, fish, info panel and globals used below
        // are its objects.
        GaugeFixture::SetUp();
        engine::Random::InitState(20);
        globals[eGlobal::FISH_EVENT_CHECK_TIME] = kCheck;
        globals[eGlobal::FISH_STATUS_BLEEDING_OR_HPRECOVERY_CHECK_DURING_TIME] = kTick;
        // A runaway tick takes this share of the current hit points: 0.25 × 1000 = 250 at full
        // health.
        globals[eGlobal::FISH_HAVE_HP_DEC_RATE_FOR_FISH_EVENT_RUN_AWAY] = 0.25f;
        // The gauge is not under test; it stays out of the frames.
        gauge->SetActive(false, false);

        info->fishIconObj = engine::GameObject::Create("icons");
        info->fishEventParent = &engine::GameObject::Create("fishEvent")->transform();
        info->iconFishEvent = engine::GameObject::Create("iconFishEvent")->AddComponent<engine::Image>();
        info->fishEventTimeBar = engine::GameObject::Create("timeBar")->AddComponent<engine::Image>();
        // Status slot 0 gets no icon; the loop fills slots 1 to 4.
        for (int k = 1; k < 5; ++k)
            info->fishStatusIcon[k] = engine::GameObject::Create("status")->AddComponent<engine::Image>();

        // Two rows carry abilities. Resurrection restores 50 % of the maximum, which is 500 of
        // 1000. Angry lists kind 3 twice, 20 and then 90, so a test can tell which pair is used.
        testing::ReplaceTableRows("FishEventList",
                                  {EventRow(eFishEventType::LimitTension), EventRow(eFishEventType::ResetCombo),
                                   EventRow(eFishEventType::HpRecovery), EventRow(eFishEventType::Runaway),
                                   EventRow(eFishEventType::Resurrection, {{"MaxAbilityCount", "1"},
                                                                           {"AbilityType1", "24"},
                                                                           {"AbilityValue1", "50"}}),
                                   EventRow(eFishEventType::Angry, {{"MaxAbilityCount", "2"},
                                                                    {"AbilityType1", "3"},
                                                                    {"AbilityValue1", "20"},
                                                                    {"AbilityType2", "3"},
                                                                    {"AbilityValue2", "90"}}),
                                   EventRow(eFishEventType::Jumping), EventRow(eFishEventType::Excitement)});
        // Two entries in AddRate give the fish two group weights, which is why most group rows
        // below have two slots, the second often an empty 0.
        GroupConditions({TableLine<tb_FishEventGroupCondition>({{"Index", "1"}, {"AddRate", "0|0"}})});
    }

    // The group-condition table, then a fresh event record sized by it.
    void GroupConditions(const std::vector<std::string>& rows) {
        // The table must be in place before the record is made, because the first row's AddRate
        // fixes the number of weights. The new record knows no fish yet, so SetFish has to follow,
        // and a reference taken from events() earlier no longer points at the record in use.
        testing::ReplaceTableRows("FishEventGroupCondition", rows);
        auto& data = Skerry::QX_DataManager::Instance();
        data.fishEventData = std::make_shared<FishEventData>();
        data.fishEventData->Init(*page);
    }
    void Groups(const std::vector<std::string>& rows) { testing::ReplaceTableRows("FishEventGroup", rows); }
    void Conditions(const std::vector<std::string>& rows) { testing::ReplaceTableRows("FishEventCondition", rows); }

    // The fought fish's row (its other cells 0), set up as the fish model does.
    void SetFish(Cells cells) {
        // The index is forced to 7 whatever the caller passes, so the lookup below finds the row.
        cells["Index"] = "7";
        testing::ReplaceTableRows("Fish", {TableLine<tb_Fish>(cells)});
        fishRow = tb_Fish::Manager.GetItemByIndex(7);
        Skerry::QX_DataManager::Instance().fishData->tbFish = fishRow;
        // Starts the record over for this fish: marks, weights, stacks and the running event from
        // an earlier call are gone. Condition and group tables are replaced before this call in
        // the tests that use them.
        events().InitFishEvent(*fishRow);
    }

    FishEventData& events() { return *Skerry::QX_DataManager::Instance().fishEventData; }
    Rivercast::FishStatusData& statuses() { return *Skerry::QX_DataManager::Instance().fishStatusData; }

    // Frames of the fight's event work, `dt` each.
    void Run(float seconds, float dt = 0.25f) {
        // Steps of 0.25 and 0.5 are exact in binary, so the frame count is certain: Run(1.25f) is
        // five frames, and the fifth is the first to take a fresh timer past the 1 s check time.
        for (float t = 0.0f; t < seconds; t += dt) events().UpdateFishEvent(dt);
    }
    // Writes the hit points directly, so the change does not pass through the damage path or its
    // totals.
    void SetHpPercent(float percent) { fish->nowHp = fish->maxHp * percent / 100.0f; }

    // The types that started, one entry per start, over that time.
    std::vector<eFishEventType> Starts(float seconds, float dt = 0.25f) {
        std::vector<eFishEventType> started;
        eFishEventType last = events().GetFishEventType();
        for (float t = 0.0f; t < seconds; t += dt) {
            // Read before the update so that a restart of the same type can be seen: the type
            // stays equal, but the elapsed time falls back.
            const float before = events().flowEventTime;
            events().UpdateFishEvent(dt);
            const eFishEventType now = events().GetFishEventType();
            // A start is a change to a type other than None, or the same type with less elapsed
            // time than before the frame. An event that merely ends gives None and is not
            // recorded, but it updates `last`, so the same type counts again later.
            if (now != eFishEventType::None && (now != last || events().flowEventTime < before)) started.push_back(now);
            last = now;
        }
        return started;
    }
};

// ---------------------------------------------------------------- the check timer

TEST_F(FishEventsTest, TheCheckFiresOnceItsTimeIsExceededAndStandsStillInAFightingEventOrAStun) {
    // Only slot 0 has a weight, an event and a time, so the draw must give event 1, lasting
    // exactly 1 s.
    Groups({TableLine<tb_FishEventGroup>(
        {{"Index", "5"}, {"FishEventIndex", "1|0"}, {"FishEventRate", "1|0"}, {"MinTime", "1|0"}, {"MaxTime", "1|0"}})});
    SetFish({{"GroupEventType", "5"}});

    // Two frames of 0.5 s bring the timer to exactly 1.0; the comparison is strict, so the check
    // waits for one more frame.
    Run(kCheck, 0.5f); // the timer reaches the check time: no check yet
    EXPECT_EQ(events().GetFishEventType(), eFishEventType::None);
    EXPECT_FLOAT_EQ(events().checkEventTime, kCheck);

    statuses().statusList[static_cast<int>(eFishStatusType::Stun)] = 3;
    Run(2.0f, 0.5f);
    EXPECT_FLOAT_EQ(events().checkEventTime, kCheck) << "stunned: the timer stands still";
    statuses().InitFishStatus();
    page->nowFightingEvent = Rivercast::eFightingEvent::Fever_start;
    Run(2.0f, 0.5f);
    EXPECT_FLOAT_EQ(events().checkEventTime, kCheck) << "in a fighting event: the timer stands still";
    page->nowFightingEvent = Rivercast::eFightingEvent::None;

    // The timer would reach 1.5 > 1.0, so the check fires and sets it back to 0, dropping the
    // surplus.
    Run(0.5f, 0.5f); // past the check time: the group draws its one event
    EXPECT_EQ(events().GetFishEventType(), eFishEventType::LimitTension);
    EXPECT_FLOAT_EQ(events().checkEventTime, 0.0f);

    // A stun stops new checks, not the running event: it runs to its end.
    statuses().statusList[static_cast<int>(eFishStatusType::Stun)] = 3;
    // Five frames of 0.25 s take the elapsed time past the event's 1 s, even though the stun holds
    // the check timer.
    Run(1.25f);
    EXPECT_EQ(events().GetFishEventType(), eFishEventType::None);
    // Five seconds would be enough for several checks if the stun did not block them.
    Run(5.0f);
    EXPECT_EQ(events().GetFishEventType(), eFishEventType::None) << "no check while stunned";
}

TEST_F(FishEventsTest, ThePageRunsEventsOnlyWhileFightingOutsideTheTutorialWithNoFightingEvent) {
    SetFish({});
    pump->Frame(0.25); // the frame time the page's work reads
    struct Case {
        Rivercast::eInGameStatus status;
        Rivercast::eFightingEvent event;
        bool tutorial;
        bool runs;
    } cases[] = {
        {Rivercast::eInGameStatus::Fighting, Rivercast::eFightingEvent::None, false, true},
        {Rivercast::eInGameStatus::Fighting, Rivercast::eFightingEvent::RunAway_brake, false, false},
        {Rivercast::eInGameStatus::Fighting, Rivercast::eFightingEvent::None, true, false},
        {Rivercast::eInGameStatus::Biting, Rivercast::eFightingEvent::None, false, false},
    };
    for (const Case& c : cases) {
        // Both timers go back to 0 for each case, so a value above 0 afterwards can only come from
        // that case's single call.
        events().checkEventTime = 0.0f;
        statuses().statusList[static_cast<int>(eFishStatusType::Slow)] = 2;
        // Ten seconds is far longer than the one frame of 0.25 s, so the status cannot end and
        // reset its own timer before it is read.
        statuses().maxStatusTime[static_cast<int>(eFishStatusType::Slow)] = 10.0f;
        statuses().flowStatusTime[static_cast<int>(eFishStatusType::Slow)] = 0.0f;
        page->nowStatus = c.status;
        page->nowFightingEvent = c.event;
        TutorialManager::Instance()->isTutorial = c.tutorial;
        page->UpdateFishEffects();
        EXPECT_EQ(events().checkEventTime > 0.0f, c.runs) << static_cast<int>(c.status) << " " << c.tutorial;
        // The status timer must move or stand still together with the event timer, under the same
        // conditions.
        EXPECT_EQ(statuses().flowStatusTime[static_cast<int>(eFishStatusType::Slow)] > 0.0f, c.runs);
    }
}

// ---------------------------------------------------------------- condition rows

TEST_F(FishEventsTest, AConditionRowIsRolledOncePerEntryIntoItsRangeAndHoldsOffTheGroupMeanwhile) {
    // Measure 1 is the hit points in percent, so the row covers 0 to 50 % and its rate of 2 wins
    // each time it is rolled.
    Conditions({ConditionRow(10, 1, 0.0f, 50.0f, eFishEventType::LimitTension, 2.0f)});
    // Event 11 is Excitement, a type the condition row cannot give, so the started type shows
    // which of the two sources supplied it.
    Groups({TableLine<tb_FishEventGroup>(
        {{"Index", "5"}, {"FishEventIndex", "11|0"}, {"FishEventRate", "10|0"}, {"MinTime", "1|0"}, {"MaxTime", "1|0"}})});
    SetFish({{"ConditionEventGroup", "10"}, {"GroupEventType", "5"}});

    // Out of range: the group draws.
    EXPECT_EQ(Starts(1.25f), std::vector<eFishEventType>{eFishEventType::Excitement});
    EXPECT_FALSE(events().isNormalConditionEvent);
    // Into range while the group event runs: the condition event replaces it.
    SetHpPercent(40.0f);
    // Condition rows are looked at before the group, so the check that finds 40 % in range starts
    // the row's event and not another Excitement.
    EXPECT_EQ(Starts(1.25f), std::vector<eFishEventType>{eFishEventType::LimitTension});
    EXPECT_TRUE(events().isNormalConditionEvent);
    // Still in range: no second roll, and no group event either.
    EXPECT_TRUE(Starts(8.0f).empty());
    // Out and back in: the row is rolled again.
    SetHpPercent(80.0f);
    // At 80 % the check finds the row out of range, clears its mark and goes on to the group draw.
    EXPECT_EQ(Starts(1.25f), std::vector<eFishEventType>{eFishEventType::Excitement});
    SetHpPercent(50.0f); // the range is inclusive
    EXPECT_EQ(Starts(1.5f), std::vector<eFishEventType>{eFishEventType::LimitTension});
}

TEST_F(FishEventsTest, ALostRollOrAZeroTimeStartsNothingAndOnlyTheWonRowIsMarked) {
    // Three ways to start nothing: row 10 loses its roll, row 11 wins but has no duration, and row
    // 12 is out of range at a distance of 30.
    Conditions({ConditionRow(10, 1, 0.0f, 100.0f, eFishEventType::LimitTension, -1.0f),
                ConditionRow(11, 2, 0.0f, 100.0f, eFishEventType::Excitement, 2.0f, 0.0f),
                // Type 9 is not a measure: it reuses the distance measured just before.
                ConditionRow(12, 9, 0.0f, 10.0f, eFishEventType::Jumping, 2.0f)});
    // The 0 in the middle is an empty entry: it is skipped without ending the list, which leaves
    // three rows in the dictionary.
    SetFish({{"ConditionEventGroup", "10|11|0|12"}});
    fish->nowDistance = 30.0f; // outside row 12's range, inside row 11's
    // One check. A row that has just lost its roll, or won without a duration, lets the check go
    // on to the next row, so row 11 is still reached after row 10.
    Run(1.25f);
    EXPECT_EQ(events().GetFishEventType(), eFishEventType::None);
    EXPECT_TRUE(events().normalEventConditionActiveHistory[10]) << "a normal row is marked when rolled, lost or not";
    EXPECT_TRUE(events().normalEventConditionActiveHistory[11]);
    EXPECT_FALSE(events().normalEventConditionActiveHistory[12]);
    EXPECT_EQ(events().dicTbFishEventCondition.size(), 3u);

    // Row 10 stays in range and marked: it ends every check before row 12 is read.
    fish->nowDistance = 5.0f;
    // The distance of 5 now suits row 12, yet it is not reached: a row that is marked and still in
    // range ends the check, where a freshly lost roll did not.
    Run(3.0f);
    EXPECT_EQ(events().GetFishEventType(), eFishEventType::None);

    // With row 10 out of range, row 12 reads the distance row 11 measured.
    Conditions({ConditionRow(10, 1, 90.0f, 100.0f, eFishEventType::LimitTension, -1.0f),
                ConditionRow(11, 2, 0.0f, 100.0f, eFishEventType::Excitement, 2.0f, 0.0f),
                ConditionRow(12, 9, 0.0f, 10.0f, eFishEventType::Jumping, 2.0f)});
    // Setting the fish up again takes in the new rows and clears the marks; otherwise row 11,
    // still marked and in range, would end the check.
    SetFish({{"ConditionEventGroup", "10|11|12"}});
    // 50 % lies below row 10's 90 to 100, so that row is passed over and the check reaches row 11,
    // which measures the distance of 5 that row 12 then uses.
    SetHpPercent(50.0f);
    EXPECT_EQ(Starts(1.25f), std::vector<eFishEventType>{eFishEventType::Jumping});
    EXPECT_TRUE(events().isEnableJumpMotionForFishEventJumping);
}

// ---------------------------------------------------------------- the group draw

TEST_F(FishEventsTest, GroupWeightsGrowAtEveryCheckUntilAnEventAndAConditionRowReplacesThem) {
    // Slot 0 has no time and slot 1 no event: nothing ever starts, the weights only grow.
    Groups({TableLine<tb_FishEventGroup>(
        {{"Index", "5"}, {"FishEventIndex", "1|0"}, {"FishEventRate", "3|-2"}, {"MinTime", "0|1"}, {"MaxTime", "0|1"}})});
    // The first row sizes the weights at two. The second holds for hit points of 0 to 30 %, and
    // its third entry, 99, has no weight to go to and is ignored.
    GroupConditions({TableLine<tb_FishEventGroupCondition>({{"Index", "1"}, {"AddRate", "0|0"}}),
                     TableLine<tb_FishEventGroupCondition>(
                         {{"Index", "2"}, {"CondType", "1"}, {"MinValue", "0"}, {"MaxValue", "30"}, {"AddRate", "10|7|99"}})});
    // EventRateChange names the group-condition row, here index 2, that can replace this fish's
    // weights.
    SetFish({{"GroupEventType", "5"}, {"EventRateChange", "2"}});
    ASSERT_EQ(events().fishEventGroupRate.size(), 2u) << "sized by the first row of the table";

    Run(1.25f);
    // The row's FishEventRate is added at each check: 0 + 3 = 3, and 0 − 2 is held at 0.
    EXPECT_EQ(events().fishEventGroupRate, (std::vector<int>{3, 0})) << "a negative weight becomes 0";
    Run(1.25f);
    EXPECT_EQ(events().fishEventGroupRate, (std::vector<int>{6, 0}));
    SetHpPercent(20.0f); // the condition row's range: its (longer) AddRate replaces the weights
    Run(1.25f);
    // The replacement comes before the addition: 10 + 3 = 13 and 7 − 2 = 5. The earlier 6 is
    // discarded.
    EXPECT_EQ(events().fishEventGroupRate, (std::vector<int>{13, 5}));
    SetHpPercent(100.0f);
    Run(1.25f);
    // Out of the range the weights grow on from where they stood, 13 + 3 and 5 − 2; they do not
    // return to the earlier series.
    EXPECT_EQ(events().fishEventGroupRate, (std::vector<int>{16, 3}));
    EXPECT_EQ(events().GetFishEventType(), eFishEventType::None);
    events().InitFishEvent();
    // The weights go to 0 but keep their number, so the record can be used again without reading
    // the table's size anew.
    EXPECT_EQ(events().fishEventGroupRate, (std::vector<int>{0, 0}));
}

TEST_F(FishEventsTest, ADrawnSlotWithoutAnEventPassesTheDrawToTheNextValidSlot) {
    // The strings are the slots' cells. A draw by weight picks a slot, and if that slot has no
    // event or no time the search moves forward only. A weight of 0 keeps a slot from being drawn,
    // but not from being reached this way.
    struct Case {
        const char* events;
        const char* rates;
        const char* maxTimes;
        eFishEventType started;
    } cases[] = {
        // The empty slot 0 takes every draw; slot 1 (weight 0) starts.
        {"0|8", "5|0", "1|2", eFishEventType::Excitement},
        // Slot 0 has no time: the same.
        {"1|8", "5|0", "0|2", eFishEventType::Excitement},
        // The valid slot lies before the drawn one: nothing starts.
        {"8|0", "0|5", "2|1", eFishEventType::None},
        // Weights summing to 0: nothing starts.
        {"8|8", "0|0", "2|2", eFishEventType::None},
    };
    for (const Case& c : cases) {
        Groups({TableLine<tb_FishEventGroup>({{"Index", "5"},
                                              {"FishEventIndex", c.events},
                                              {"FishEventRate", c.rates},
                                              {"MinTime", "1|1"},
                                              {"MaxTime", c.maxTimes}})});
        // Here index 8 carries type 11, so expecting Excitement shows that a group names a row by
        // index and the type comes from that row.
        testing::ReplaceTableRows("FishEventList", {EventRow(eFishEventType::LimitTension),
                                                    TableLine<tb_FishEventList>({{"Index", "8"}, {"EventType", "11"}})});
        // Also puts the weights back to 0. Without it the 5 left by an earlier case would make the
        // case with weights of 0 draw a slot.
        SetFish({{"GroupEventType", "5"}});
        Run(1.25f);
        EXPECT_EQ(events().GetFishEventType(), c.started) << c.events << " " << c.rates << " " << c.maxTimes;
        if (c.started != eFishEventType::None) {
            // The duration is drawn between the slot's MinTime of 1 and MaxTime of 2, so only its
            // bounds can be checked.
            EXPECT_GE(events().GetMaxEventTime(), 1.0f);
            EXPECT_LE(events().GetMaxEventTime(), 2.0f);
        }
    }
}

// ---------------------------------------------------------------- resurrection and anger

TEST_F(FishEventsTest, ResurrectionsStopAtTheFishsCount) {
    // The range of 0 to 10 % includes a dead fish at 0, and the rate of 2 makes the roll certain,
    // so only the fish's count can stop a resurrection.
    Conditions({ConditionRow(10, 1, 0.0f, 10.0f, eFishEventType::Resurrection, 2.0f)});
    SetFish({{"ConditionEventGroup", "10"}, {"ResurrectionCount", "1"}});
    // The fish dies through its own hit-point step, by taking its whole maximum, so IsDie() holds
    // as it would in a fight.
    fish->addHp = -fish->maxHp;
    fish->AddFishHpNew();
    ASSERT_TRUE(fish->IsDie());

    Run(1.25f);
    EXPECT_EQ(events().resurrectionCount, 1);
    EXPECT_FLOAT_EQ(fish->nowHp, 500.0f) << "back with the event's HpRecovery share of the maximum";
    EXPECT_EQ(events().GetFishEventType(), eFishEventType::Resurrection);
    Run(2.5f); // the event ends; the next check finds HP out of range and clears the row's mark
    // This matters for what follows: with the mark cleared, the second refusal can only be due to
    // ResurrectionCount, not to a row still waiting.
    EXPECT_FALSE(events().normalEventConditionActiveHistory[10]);

    fish->addHp = -fish->maxHp;
    fish->AddFishHpNew();
    Run(5.0f);
    EXPECT_TRUE(fish->IsDie()) << "the second death is final";
    EXPECT_EQ(events().resurrectionCount, 1);
    EXPECT_EQ(events().GetFishEventType(), eFishEventType::None);
}

TEST_F(FishEventsTest, AResurrectionRowThatLosesItsRollWaitsUntilItsValueLeavesTheRange) {
    // The row's own rate is 0, so the fish's ResurrectionRate decides the roll: far below 0 it
    // always loses, and with 2 it always wins.
    Conditions({ConditionRow(10, 1, 0.0f, 10.0f, eFishEventType::Resurrection, 0.0f)});
    SetFish({{"ConditionEventGroup", "10"}, {"ResurrectionCount", "3"}, {"ResurrectionRate", "-1000"}});
    fish->nowHp = 0.0f;
    Run(1.25f);
    EXPECT_TRUE(events().normalEventConditionActiveHistory[10]) << "marked on the lost roll";
    // Now the fish's rate makes the roll certain, but the row stays marked while in range.
    fishRow->Ability[static_cast<int>(Kind::ResurrectionRate)] = 2.0f;
    Run(4.0f);
    EXPECT_EQ(events().resurrectionCount, 0);
    SetHpPercent(50.0f);
    // One check at 50 %, outside the range of 0 to 10, clears the mark. Going straight back to 0
    // without it would leave the row waiting.
    Run(1.25f);
    fish->nowHp = 0.0f;
    Run(1.25f);
    EXPECT_EQ(events().resurrectionCount, 1);
    EXPECT_FLOAT_EQ(fish->nowHp, 500.0f);
}

TEST_F(FishEventsTest, AngryEventsStackUpToTheFishsCountWithTheFirstAngryValues) {
    Groups({TableLine<tb_FishEventGroup>(
        {{"Index", "5"}, {"FishEventIndex", "8|0"}, {"FishEventRate", "1|0"}, {"MinTime", "1|0"}, {"MaxTime", "1|0"}})});
    // AngryCount caps the stacks at 2. Str is 50, so the totals below can be followed by hand.
    SetFish({{"GroupEventType", "5"}, {"AngryCount", "2"}, {"Str", "50"}});
    Run(1.25f);
    ASSERT_EQ(events().GetFishEventType(), eFishEventType::Angry);
    // The first pair of a kind counts.
    EXPECT_FLOAT_EQ(events().GetFishEventAbility(Kind::Str), 0.2f);
    // The angry values are kept apart from the running event's own, so the stacks still have them
    // after the event is over. The getters turn the table's 20 into 0.2.
    EXPECT_FLOAT_EQ(events().GetFishEventAngryAbility(Kind::Str), 0.2f);
    Run(1.25f);
    EXPECT_EQ(events().angryStackCount, 1);
    // Ten seconds leave room for more than two further events of 1 s, so a count of 2 shows the
    // cap at work.
    for (int i = 0; i < 4; ++i) Run(2.5f);
    EXPECT_EQ(events().angryStackCount, 2);
    Run(1.25f);
    ASSERT_EQ(events().GetFishEventType(), eFishEventType::Angry);
    // Two factors come from the stacks and the third from the Angry event now running: 50 × 1.728
    // = 86.4. The cap limits the stacks, not the event.
    EXPECT_FLOAT_EQ(Skerry::QX_DataManager::Instance().fishData->GetTotalFishAbility(Kind::Str),
                    50.0f * 1.2f * 1.2f * 1.2f);
    // A new fish starts without stacks.
    events().InitFishEvent(*fishRow);
    EXPECT_EQ(events().angryStackCount, 0);
    EXPECT_TRUE(events().dicFishEventAngryAbility.empty());
}

// ---------------------------------------------------------------- what events do

TEST_F(FishEventsTest, RecoveryTicksSpreadTheFishsRecoveryOverTheEventAndFireWhenTheTickIsExceeded) {
    SetFish({{"HpRecovery", "100"}});
    page->totalPlayerAbility[static_cast<int>(QX_Enum::eAbilityType::HpRecoveryDec)] = 0.5f;
    SetHpPercent(50.0f);
    // The duration must be set before SetFishEvent(), which divides the recovery by it when the
    // event starts. Here 2 s ÷ 0.5 s makes four shares of 50 ÷ 4 = 12.5.
    events().maxEventTime = 2.0f;
    events().SetFishEvent(static_cast<int>(eFishEventType::HpRecovery), false);
    EXPECT_FLOAT_EQ(events().fishHpRecoveryValue, 12.5f) << "100 × (1 − 0.5) over 2 s ÷ 0.5 s";
    Run(2.25f); // ticks at 0.75, 1.5 and 2.25 s (each past the 0.5 s tick), then the end
    // Three ticks give 500 + 3 × 12.5 = 537.5. The fourth share is never paid: each tick fires
    // only past 0.5 s and starts again from 0, so frames of 0.25 s stretch it to 0.75 s.
    EXPECT_FLOAT_EQ(fish->nowHp, 537.5f);
    EXPECT_EQ(events().GetFishEventType(), eFishEventType::None);
}

TEST_F(FishEventsTest, RunawayTicksTakeAShareOfTheCurrentHpCappedAndCountAsDamage) {
    SetFish({});
    // The cap is a share of the maximum hit points, 0.2 × 1000 = 200 per tick, and stays the same
    // as the fish weakens.
    globals[eGlobal::LIMIT_MAX_FISH_DAMAGE] = 0.2f;
    events().maxEventTime = 1.5f;
    events().SetFishEvent(static_cast<int>(eFishEventType::Runaway), false);
    EXPECT_FLOAT_EQ(events().runawayDamageValue, 250.0f);
    Run(0.75f);
    EXPECT_FLOAT_EQ(fish->nowHp, 800.0f) << "250 capped at a fifth of 1000";
    // The next tick's damage is worked out anew from what is left: 0.25 × 800 = 200, which just
    // meets the cap.
    EXPECT_FLOAT_EQ(events().runawayDamageValue, 200.0f);
    Run(0.75f);
    // 800 − 200 = 600. A cap taken from the current 800 would have allowed only 160 and left 640.
    EXPECT_FLOAT_EQ(fish->nowHp, 600.0f);
    // The total counts the capped amounts, 200 + 200, not the 250 first worked out.
    EXPECT_FLOAT_EQ(page->totalFishDamage, 400.0f);
}

TEST_F(FishEventsTest, ResetComboClearsTheCombo) {
    SetFish({});
    gauge->SetComboCount(4);
    events().maxEventTime = 1.0f;
    // The combo is cleared at the start itself; no frame is run before the checks.
    events().SetFishEvent(static_cast<int>(eFishEventType::ResetCombo), false);
    EXPECT_EQ(gauge->comboCount, 0);
    EXPECT_TRUE(events().isEnableJumpMotionForFishEventResetCombo);
}

TEST_F(FishEventsTest, TheEventIconShowsTheRunningTypeAndItsTimeThenTheFishIconReturns) {
    SetFish({});
    events().maxEventTime = 2.0f;
    events().SetFishEvent(static_cast<int>(eFishEventType::LimitTension), false);
    EXPECT_FALSE(info->fishIconObj->activeSelf());
    EXPECT_TRUE(info->fishEventParent->gameObject().activeSelf());
    // The sprite name ends in the event type's number, 1 for LimitTension.
    EXPECT_EQ(info->iconFishEvent->sprite, "fishEvent_1");
    Run(1.0f);
    // One of the two seconds has passed, so the bar stands at half.
    EXPECT_FLOAT_EQ(info->fishEventTimeBar->fillAmount(), 0.5f);
    // Together with the first second this makes 2.25 s, past the duration of 2, so the event ends
    // and the two icons change places again.
    Run(1.25f);
    EXPECT_TRUE(info->fishIconObj->activeSelf());
    EXPECT_FALSE(info->fishEventParent->gameObject().activeSelf());
}

// ---------------------------------------------------------------- table faults

TEST_F(FishEventsTest, TableFaultsAreLoggedAndStartNothing) {
    // Each case breaks one link between the tables: no weights at all, a group index without a
    // row, three weights for a group of two slots, one AddRate entry for two weights, or indices
    // that lead to no row. The name labels the case in failure messages.
    struct Case {
        const char* name;
        std::vector<std::string> groupConditions;
        std::vector<std::string> groups;
        Cells fish;
    } cases[] = {
        {"empty group-condition table", {}, {TableLine<tb_FishEventGroup>({{"Index", "5"}, {"FishEventIndex", "1"},
                                                                              {"FishEventRate", "5"}, {"MinTime", "1"},
                                                                              {"MaxTime", "1"}})},
         {{"GroupEventType", "5"}}},
        {"missing group row", {TableLine<tb_FishEventGroupCondition>({{"Index", "1"}, {"AddRate", "0|0"}})}, {},
         {{"GroupEventType", "6"}}},
        {"group shorter than the weights",
         {TableLine<tb_FishEventGroupCondition>({{"Index", "1"}, {"AddRate", "0|0|0"}})},
         {TableLine<tb_FishEventGroup>({{"Index", "5"}, {"FishEventIndex", "0|0"}, {"FishEventRate", "5|5"},
                                        {"MinTime", "1"}, {"MaxTime", "1"}})},
         {{"GroupEventType", "5"}}},
        {"short AddRate",
         {TableLine<tb_FishEventGroupCondition>({{"Index", "1"}, {"AddRate", "0|0"}}),
          TableLine<tb_FishEventGroupCondition>({{"Index", "2"}, {"CondType", "1"}, {"MaxValue", "100"}, {"AddRate", "4"}})},
         {TableLine<tb_FishEventGroup>({{"Index", "5"}, {"FishEventIndex", "0|0"}, {"FishEventRate", "0|0"},
                                        {"MinTime", "1|1"}, {"MaxTime", "1|1"}})},
         {{"GroupEventType", "5"}, {"EventRateChange", "2"}}},
        {"missing condition and event rows", {TableLine<tb_FishEventGroupCondition>({{"Index", "1"}, {"AddRate", "0"}})},
         {}, {{"ConditionEventGroup", "10|44"}, {"EventRateChange", "9"}}},
    };
    // The tables are replaced before GroupConditions() makes the record, and SetFish comes last,
    // so nothing from the previous case's fish carries over.
    for (Case& c : cases) {
        logged.clear();
        // Row 10 always wins its roll but points to event 40, which the event list lacks. Only the
        // last case's fish uses it; that fish also names condition row 44 and rate row 9, which do
        // not exist.
        Conditions({ConditionRow(10, 1, 0.0f, 100.0f, static_cast<eFishEventType>(40), 2.0f)});
        Groups(c.groups);
        GroupConditions(c.groupConditions);
        SetFish(c.fish);
        Run(5.0f);
        EXPECT_EQ(events().GetFishEventType(), eFishEventType::None) << c.name;
        EXPECT_FALSE(logged.empty()) << c.name;
        // The same fault is met again at each later check, so an equal count after five more
        // seconds shows that it is not logged a second time.
        const std::size_t once = logged.size();
        Run(5.0f);
        EXPECT_EQ(logged.size(), once) << c.name << ": logged once per fish";
    }
}

// ---------------------------------------------------------------- the console front

TEST_F(FishEventsTest, TheConsoleFrontShowsTheRunningEventAsItsIconAndName) {
    auto* screen = engine::GameObject::Create("InGame");
    screen->AddComponent<engine::ScreenMarker>()->layer = "page";
    auto* panelObject = engine::GameObject::Create("FishInfo");
    panelObject->transform().SetParent(&screen->transform(), false);
    // The panel is built from its layout here, unlike the loose icons of SetUp, because the
    // console front shows what hangs in a screen's object tree.
    Rivercast::FishInfoNode().BuildRoot(*panelObject);
    auto* panel = panelObject->GetComponent<Rivercast::RC_InGame_FishInfo>();
    ASSERT_NE(panel, nullptr);
    // From here on the page points to the built panel, so the event's start is drawn there and not
    // on the fixture's own info object.
    page->fishInfo = panel;
    panel->Init(page);
    panel->SetActive(true);
    // Other keys come back unchanged, so "Runaway" can appear on the screen only if the panel asks
    // for the name of event 6.
    TableExtension::GetText = [](const std::string& key, const std::string&) {
        return key == "tb_FishEventList_name_6" ? std::string("Runaway") : key;
    };
    SetFish({});

    std::ostringstream out;
    engine::ConsoleFront front(out);
    std::string shown = front.Render();
    EXPECT_EQ(shown.find("fishEvent_"), std::string::npos) << shown;
    events().maxEventTime = 2.0f;
    events().SetFishEvent(static_cast<int>(eFishEventType::Runaway), false);
    statuses().statusList[static_cast<int>(eFishStatusType::Stun)] = 1;
    // The status is shown by a direct call, since no frame runs here to do it; the slot is set as
    // well, so that record and panel agree.
    panel->SetStatusInfo(static_cast<int>(eFishStatusType::Stun), true, 0.0f);
    shown = front.Render();
    EXPECT_NE(shown.find("image fishEvent_6"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\"Runaway\""), std::string::npos) << shown;
    EXPECT_NE(shown.find("image fishStatus_Stun"), std::string::npos) << shown;
    // Slow was never started, so its icon must stay out of the output while that of Stun is shown.
    EXPECT_EQ(shown.find("fishStatus_Slow"), std::string::npos) << shown;
}

} // namespace
} // namespace fishing_test
