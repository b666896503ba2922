// Whole fights recorded frame by frame against golden traces
// (tests/fishing/traces/), each with its key frames checked by hand: the
// catch, the escape by tension, the damage lines, the final pin and its
// combo, the runaway brake's floor and cap, and the damage contest.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/tb_PartnerSkillActive.h"
#include "partners/model/PartnerSkillDesc.h"
#include "testing/TableLines.h"
#include "tests/fishing/FightTraceFixture.h"

namespace fishing_test {
namespace {

class FightTraceTest : public FightTraceFixture {
protected:
    void SetUp() override {
        FightTraceFixture::SetUp();
        // A pressed frame pulls (0 + 1) x 1 / 20 of the frame's rise: 400/45/20 m.
        globals[eGlobal::TENSION_VALUE_FOR_FISH_DRAG] = 20.0f;
    }
    // A step of the player's hands: press or release at its start, then hold
    // that until its condition holds (tested at the start of each frame).
    struct Step {
        bool press;
        std::function<bool()> until;
    };
    static std::function<bool()> Wait(int frames) {
        return [frames]() mutable { return frames-- <= 0; };
    }
    std::function<bool()> TensionAtLeast(float value) const {
        return [this, value] { return gauge->nowTensionValue >= value; };
    }
    std::function<bool()> TensionBelow(float value) const {
        return [this, value] { return gauge->nowTensionValue < value; };
    }
    std::function<bool()> CooledDown() const {
        return [this] { return gauge->finalPinCoolTime <= 0.0f; };
    }
    void PlaySteps(testing::GoldenTrace& trace, std::vector<Step> steps, int maxFrames = 2000) {
        std::size_t k = 0;
        bool begun = false;
        Play(
            trace,
            [&](int) {
                while (k < steps.size()) {
                    if (!begun) {
                        steps[k].press ? Press() : Release();
                        begun = true;
                    }
                    if (!steps[k].until()) break;
                    ++k;
                    begun = false;
                }
            },
            [&] { return k >= steps.size(); }, maxFrames);
        EXPECT_EQ(k, steps.size()) << "the steps did not finish in " << maxFrames << " frames";
    }
    // Rows where the column's number changed from the row before.
    static std::vector<int> Changes(const testing::GoldenTrace& trace, const char* column) {
        std::vector<int> rows;
        for (int r = 1; r < trace.RowCount(); ++r)
            if (trace.Cell(r, column) != trace.Cell(r - 1, column)) rows.push_back(r);
        return rows;
    }
    int First(const testing::GoldenTrace& trace, const char* column, const char* text, int from = 0) {
        const auto row = trace.FindRow(column, text, from);
        EXPECT_TRUE(row.has_value()) << column << " never " << text;
        return row.value_or(0);
    }
};

TEST_F(FightTraceTest, ACatchAtTheBoatJumpsThenLandsTwoRealSecondsAfterTheTop) {
    Hook(60.0f);
    auto trace = Trace("catch");
    double catchTop = -1.0, landingAt = -1.0;
    Play(
        trace,
        [&](int f) {
            // Reel 20 frames, rest 15.
            if (f % 35 == 0) Press();
            if (f % 35 == 20) Release();
            if (catchTop < 0 && engine::Time::timeScale() < 0.5f) catchTop = engine::Time::unscaledTime();
        },
        [&] {
            if (landingAt < 0 && page->nowStatus == Status::Landing) landingAt = engine::Time::unscaledTime();
            return landingAt >= 0;
        },
        1000);
    EXPECT_EQ(trace.Finish(), "");

    const int caught = First(trace, "status", "Fish_catch");
    ASSERT_GT(caught, 0);
    // Caught in the frame its distance reached 7.5 m (depth 3), not before.
    EXPECT_LE(Number(trace, caught, "distance"), 7.5);
    EXPECT_GT(Number(trace, caught - 1, "distance"), 7.5);
    EXPECT_EQ(trace.Cell(caught - 1, "status"), "Fighting");
    // The catch jump's top slows the game to a tenth; the landing follows
    // two seconds of real time later, whatever the time scale.
    ASSERT_GE(catchTop, 0.0);
    ASSERT_GE(landingAt, 0.0);
    EXPECT_NEAR(landingAt - catchTop, 2.0, 1.0 / 45.0 + 1e-6);
    EXPECT_EQ(trace.Cell(trace.RowCount() - 1, "status"), "Landing");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(fish->status, Status::Landing);
}

TEST_F(FightTraceTest, TensionHeldAtTheLimitLosesTheFishWhichJumpsAndFails) {
    Hook(140.0f);
    auto trace = Trace("escape-tension");
    Play(
        trace, [&](int f) { if (f == 0) Press(); }, [&] { return page->nowStatus == Status::Fail; }, 600);
    EXPECT_EQ(trace.Finish(), "");

    // The limit is 1000 x (1 + 0.25); held there for 1 s of 1/45 s frames.
    const int atLimit = First(trace, "tension", "1250.00");
    const int escaped = First(trace, "status", "Fish_escape");
    ASSERT_GT(atLimit, 0);
    for (int r = atLimit; r < escaped; ++r) EXPECT_EQ(trace.Cell(r, "tension"), "1250.00") << r;
    EXPECT_NEAR(escaped - atLimit + 1, 45, 1);
    // The lost fish keeps what HP it had for a retry, jumps, and the attempt fails.
    EXPECT_EQ(Skerry::QX_DataManager::Instance().fishData->remainFishHp,
              static_cast<int>(Number(trace, escaped, "hp")));
    const int failed = trace.RowCount() - 1;
    EXPECT_EQ(trace.Cell(failed, "status"), "Fail");
    EXPECT_NEAR(failed - escaped, 45, 2); // the escape jump lasts 1 s
    EXPECT_FLOAT_EQ(fish->transform().localPosition().y, -5.0f);
    EXPECT_TRUE(gauge->tensionFail);
}

TEST_F(FightTraceTest, DamageLinesHitOnceEachUntilAnotherLineHits) {
    Hook(140.0f);
    auto trace = Trace("damage-lines");
    // Lines at 20 % and 60 % of the bar (combo step 0); the gauge starts at 50 %.
    PlaySteps(trace, {
        {true, TensionAtLeast(620.0f)},  // over line 1: a hit
        {false, Wait(2)},                // a Perfect release cuts the tension below it
        {true, TensionAtLeast(620.0f)},  // over line 1 again: the same line, no hit
        {false, TensionBelow(100.0f)},   // back under line 0 (15 % at combo step 1)
        {true, TensionAtLeast(620.0f)},  // over line 0, then line 1: two hits
        {false, Wait(10)},
    });
    EXPECT_EQ(trace.Finish(), "");

    // Every line hit adds one to the stack and takes 100 HP (Atk 100, no Dp):
    // the stack grows exactly three times, all while reeling.
    std::vector<int> hits;
    for (int r : Changes(trace, "stack"))
        if (std::stoi(trace.Cell(r, "stack")) > std::stoi(trace.Cell(r - 1, "stack"))) hits.push_back(r);
    ASSERT_EQ(hits.size(), 3u);
    for (int r : hits) {
        EXPECT_EQ(trace.Cell(r, "reel"), "1") << r;
        EXPECT_NEAR(Number(trace, r - 1, "hp") - Number(trace, r, "hp"), 100.0, 1e-3) << r;
    }
    // The first hit is line 1 (next line 2 after it); the second press over
    // it hit nothing; the last press hit line 0 and then line 1.
    EXPECT_EQ(trace.Cell(hits[0], "line"), "2");
    EXPECT_EQ(trace.Cell(hits[1], "line"), "1");
    EXPECT_EQ(trace.Cell(hits[2], "line"), "2");
}

TEST_F(FightTraceTest, FinalPinsJudgeBandsOutsideTheCoolDownAndTheComboStepStopsAtTheTable) {
    SetFishAbility(QX_Enum::eFishAbilityType::Hp, 100000.0f);
    Hook(140.0f);
    auto trace = Trace("final-pin");
    std::vector<Step> steps;
    for (int i = 0; i < 4; ++i) { // four Perfects in a row (50 % to 75 %)
        steps.push_back({true, TensionAtLeast(650.0f)});
        steps.push_back({false, i < 3 ? CooledDown() : Wait(2)});
    }
    steps.push_back({true, Wait(1)});                // a release in the cool-down is not judged
    steps.push_back({false, CooledDown()});
    steps.push_back({true, TensionAtLeast(900.0f)}); // Miss above 75 %: the combo ends
    steps.push_back({false, TensionBelow(250.0f)});
    steps.push_back({false, CooledDown()});
    steps.push_back({true, TensionAtLeast(300.0f)}); // Cool (25 % to 50 %)
    steps.push_back({false, CooledDown()});
    steps.push_back({false, Wait(5)});
    PlaySteps(trace, steps);
    EXPECT_EQ(trace.Finish(), "");

    // The judged releases, in order: the combo step and the shown count.
    struct Judged {
        int combo, shown;
    };
    const Judged expected[] = {{1, 1}, {2, 2}, {3, 3}, {3, 4}, {0, 0}};
    std::vector<int> changes = Changes(trace, "shown");
    ASSERT_EQ(changes.size(), std::size(expected));
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(std::stoi(trace.Cell(changes[i], "combo")), expected[i].combo) << i;
        EXPECT_EQ(std::stoi(trace.Cell(changes[i], "shown")), expected[i].shown) << i;
        EXPECT_EQ(trace.Cell(changes[i], "reel"), "0") << i; // judged on a release
    }
    // Each Perfect spends the stack: the damage of a Perfect at step c with
    // s stacked hits is 100 x 2 x (boost(s) + inc(c) + 1), minus the line
    // hits of the same frame (none: released).
    const float inc[] = {0.0f, 0.5f, 1.0f, 1.5f};
    for (int i = 0; i < 4; ++i) {
        const int r = changes[i];
        const int stack = std::stoi(trace.Cell(r - 1, "stack"));
        const float boost = stack == 0 ? 0.0f : stack <= 3 ? 0.5f : 1.0f;
        EXPECT_NEAR(Number(trace, r - 1, "hp") - Number(trace, r, "hp"), 200.0 * (boost + inc[expected[i].combo] + 1),
                    1e-2)
            << i;
        EXPECT_EQ(trace.Cell(r, "stack"), "0") << i;
    }
    // The releases, in order: four Perfects, one in the cool-down, the Miss,
    // the Cool. The one in the cool-down changes nothing but the reel.
    std::vector<int> releases;
    for (int r = 1; r < trace.RowCount(); ++r)
        if (trace.Cell(r - 1, "reel") == "1" && trace.Cell(r, "reel") == "0") releases.push_back(r);
    ASSERT_EQ(releases.size(), 7u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(releases[i], changes[i]) << i;
    const int cooling = releases[4];
    EXPECT_EQ(trace.Cell(cooling, "hp"), trace.Cell(cooling - 1, "hp"));
    EXPECT_EQ(trace.Cell(cooling, "shown"), "4");
    // The Miss: 100 x 0.5, the tension cut by a tenth, the combo ended.
    const int miss = releases[5];
    EXPECT_EQ(miss, changes[4]);
    EXPECT_NEAR(Number(trace, miss - 1, "hp") - Number(trace, miss, "hp"), 50.0, 1e-2);
    // The Cool: 100 x 1, the combo stays ended.
    const int cool = releases[6];
    EXPECT_NEAR(Number(trace, cool - 1, "hp") - Number(trace, cool, "hp"), 100.0, 1e-2);
    EXPECT_EQ(trace.Cell(cool, "combo"), "0");
    EXPECT_EQ(trace.Cell(cool, "shown"), "0");
}

// The runaway brake on a fish in the fight: skill 7 deals 200 x the result's
// factor (Good 1); the runaway group fades in about a second.
class BrakeTraceTest : public FightTraceTest {
protected:
    void SetUp() override {
        FightTraceTest::SetUp();
        ASSERT_EQ(LoadTableText("PartnerSkillActive",
                                testing::TableLine<tb_PartnerSkillActive>(
                                    {{"Index", "7"}, {"SkillId", "70"}, {"Damage", "200"}})),
                  1);
        page->partnerSkillDesc = std::make_shared<PartnerSkillDesc>();
        page->partnerSkillDesc->PartnerIndex = 70001;
        page->partnerSkillDesc->Active.SkillIndex = 7;
        page->partnerSkillDesc->Active.SkillId = 70;
        auto* group = engine::GameObject::Create("runAwayEffect");
        group->SetActive(false);
        page->runAwayEffectCanvasGroup = group->AddComponent<engine::CanvasGroup>();
        page->brakeArrow = &engine::GameObject::Create("brakeArrow")->transform();
    }
    // The partner's skill starts a runaway; frames run until it is over.
    void Runaway(testing::GoldenTrace& trace) {
        Release();
        page->SetFightingEvent(Event::RunAway_start);
        Record(trace);
        Play(trace, [](int) {}, [&] { return page->nowFightingEvent == Event::None; }, 200);
        Play(trace, [](int) {}, [] { return false; }, 5);
    }
};

TEST_F(BrakeTraceTest, TheBrakeDealsAtLeastOneAndAtMostTheFishsShare) {
    Hook(140.0f);
    auto trace = Trace("brake");
    SetFishAbility(QX_Enum::eFishAbilityType::Dp, 5000.0f); // tougher than the skill
    Runaway(trace);
    const int floorRows = trace.RowCount();
    SetFishAbility(QX_Enum::eFishAbilityType::Dp, 0.0f);
    fish->nowHp = 1000.0f;
    ASSERT_EQ(LoadTableText("PartnerSkillActive",
                            testing::TableLine<tb_PartnerSkillActive>(
                                {{"Index", "7"}, {"SkillId", "70"}, {"Damage", "90000"}})),
              1);
    Runaway(trace);
    EXPECT_EQ(trace.Finish(), "");

    // The events in their order, each once per runaway.
    for (int from : {0, floorRows}) {
        int at = from;
        for (const char* event : {"RunAway_start", "RunAway_brake_arrow", "RunAway_brake", "None"}) {
            at = First(trace, "event", event, at);
            EXPECT_GE(at, from) << event;
        }
    }
    // The floor: a Dp above the skill's damage still takes exactly 1.
    const int firstBrake = First(trace, "event", "RunAway_brake");
    EXPECT_NEAR(Number(trace, firstBrake - 1, "hp") - Number(trace, firstBrake, "hp"), 1.0, 1e-3);
    // The cap: 90000 is dealt as half the fish's 1000.
    const int secondBrake = First(trace, "event", "RunAway_brake", floorRows);
    EXPECT_NEAR(Number(trace, secondBrake - 1, "hp") - Number(trace, secondBrake, "hp"), 500.0, 1e-3);
    // The tension gauge hides for the runaway and is back at half scale after it.
    EXPECT_EQ(trace.Cell(trace.RowCount() - 1, "status"), "Fighting");
    EXPECT_TRUE(gauge->isActive);
}

TEST_F(BrakeTraceTest, APartnerWithoutARecordedVoiceStillFinishesTheRunaway) {
    Hook(140.0f);
    page->partnerSkillDesc->PartnerIndex = 99; // no "VC_Nice_99"
    auto trace = Trace("brake-unvoiced");
    engine::Log::SetEnabled(true); // the application object silences the log when it starts
    logged.clear();
    Runaway(trace);
    EXPECT_EQ(page->nowFightingEvent, Event::None);
    EXPECT_FLOAT_EQ(fish->nowHp, 800.0f); // Good: 200 x 1
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(),
                            [](const std::string& line) { return line.find("VC_Nice_99") != std::string::npos; }));
}

// The master cup's damage contest: the fish takes no damage, the contest
// counts it; the fish never comes closer than the contest's floor and is
// never lost at the line's length.
TEST_F(FightTraceTest, TheDamageContestCountsDamageTheFishNeverTakes) {
    auto& manager = Skerry::QX_DataManager::Instance();
    manager.inGameType = QX_Enum::eInGameType::MasterCup;
    manager.masterCupType = QX_Enum::eMasterCupType::URC;
    for (auto key : {eGlobal::URC_1, eGlobal::URC_2, eGlobal::URC_3, eGlobal::URC_4, eGlobal::URC_5, eGlobal::URC_6})
        globals[key] = 3.0f;
    Hook(30.0f);
    auto trace = Trace("contest");
    std::vector<Step> steps;
    for (int i = 0; i < 6; ++i) {
        steps.push_back({true, TensionAtLeast(650.0f)});
        steps.push_back({false, TensionBelow(300.0f)});
    }
    PlaySteps(trace, steps);
    EXPECT_EQ(trace.Finish(), "");

    double lastDamage = 0.0;
    for (int r = 0; r < trace.RowCount(); ++r) {
        EXPECT_EQ(trace.Cell(r, "hp"), "1000.00") << r;
        EXPECT_GE(Number(trace, r, "distance"), 20.0) << r;
        EXPECT_EQ(trace.Cell(r, "status"), "Fighting") << r;
        EXPECT_GE(Number(trace, r, "damage"), lastDamage) << r;
        lastDamage = Number(trace, r, "damage");
    }
    EXPECT_GT(lastDamage, 0.0);
    EXPECT_FLOAT_EQ(page->totalFishDamage, static_cast<float>(lastDamage));
}

} // namespace
} // namespace fishing_test
