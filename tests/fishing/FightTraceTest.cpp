// Whole fights recorded frame by frame against golden traces
// (tests/fishing/traces/), each with its key frames checked by hand: the
// catch, the escape by tension, the damage lines, the final pin and its
// combo, the runaway brake's floor and cap, the damage contest, the escape at
// the line's length and the predator taking the fight over.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "data/TableData.h"
#include "data/tables/tb_CharacterInfo.h"
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_PartnerSkillActive.h"
#include "engine/ObjectTemplate.h"
#include "engine/Pool.h"
#include "engine/Resources.h"
#include "engine/motion/AudioManager.h"
#include "engine/motion/LineRenderer.h"
#include "fishing/InGame_LineRender.h"
#include "framework/screens/QX_Sound.h"
#include "fishing/RC_Lure.h"
#include "fishing/RC_Rod.h"
#include "fishing/hud/RC_InGameNotice_Strike.h"
#include "framework/QX_AppSettings.h"
#include "framework/screens/QX_PoolManager.h"
#include "partners/model/PartnerSkillDesc.h"
#include "testing/TableLines.h"
#include "tests/fishing/FightTraceFixture.h"
#include "tests/fishing/FishingFixture.h"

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
    // The result panel hears of the catch once, in the frame the landing begins.
    const int landed = First(trace, "status", "Landing");
    EXPECT_EQ(results, (std::vector<std::pair<int, bool>>{{landed, true}}));
}

// The landing brings the sea back, which the catch silenced, and draws the
// landing line in the rod line's colours; a colour text that does not parse
// leaves that end as it was.
TEST_F(FightTraceTest, TheLandingBringsTheSeaBackAndDrawsTheLineInTheRodLinesColours) {
    auto* deskObject = engine::GameObject::Create("QX_SoundDesk");
    auto* desk = deskObject->AddComponent<engine::AudioManager>();
    desk->AddBus("BusEffect");
    for (const char* group : {"FX_Environ_Sea", "FX_Environ_Gull"}) desk->AddGroup({group, "BusEffect", {}, 0, true});
    auto& sound = Skerry::QX_Sound::Instance();
    const auto sea = Skerry::QX_Enum::eSound::FX_Environ_Sea;
    const auto gull = Skerry::QX_Enum::eSound::FX_Environ_Gull;
    auto* line = engine::GameObject::Create("LandingLine")->AddComponent<engine::LineRenderer>();
    line->SetEnabled(false);
    const engine::Color before = line->endColor;
    page->landingLine = line;
    auto* rodObject = engine::GameObject::Create("Rod");
    auto* rod = rodObject->AddComponent<Rivercast::RC_Rod>();
    rod->rodLine = engine::GameObject::Create("RodLine")->AddComponent<Rivercast::InGame_LineRender>();
    rod->rodLine->startHexColor = "#FF0000";
    rod->rodLine->endHexColor = "not a colour";
    Hook(60.0f);
    bool seaInFight = true, seaAtCatch = true;
    auto trace = Trace("catch");
    Play(
        trace,
        [&](int f) {
            if (f % 35 == 0) Press();
            if (f % 35 == 20) Release();
            if (page->nowStatus == Status::Fighting && f == 10) seaInFight = sound.IsPlaying(sea) || sound.IsPlaying(gull);
            if (page->nowStatus == Status::Fish_catch) {
                seaAtCatch = sound.IsPlaying(sea) || sound.IsPlaying(gull);
                page->rod = rod;
            }
        },
        [&] { return page->nowStatus == Status::Landing; }, 1000);
    EXPECT_EQ(trace.Finish(), "");
    ASSERT_EQ(page->nowStatus, Status::Landing);
    EXPECT_FALSE(seaInFight);
    EXPECT_FALSE(seaAtCatch);
    EXPECT_TRUE(sound.IsPlaying(sea));
    EXPECT_TRUE(sound.IsPlaying(gull));
    EXPECT_TRUE(line->enabled());
    EXPECT_FLOAT_EQ(line->startColor.r, 1.0f);
    EXPECT_FLOAT_EQ(line->startColor.g, 0.0f);
    EXPECT_FLOAT_EQ(line->startColor.b, 0.0f);
    EXPECT_FLOAT_EQ(line->endColor.r, before.r);
    EXPECT_FLOAT_EQ(line->endColor.g, before.g);
    EXPECT_FLOAT_EQ(line->endColor.b, before.b);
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
    // The result panel hears of the loss once, in the frame the attempt fails.
    EXPECT_EQ(results, (std::vector<std::pair<int, bool>>{{failed, false}}));
}

// Let run, the fish swims out to the line's length (150 m) and is lost in
// that very frame; then it jumps away and the attempt fails.
TEST_F(FightTraceTest, AFishReachingTheLinesLengthIsLostInThatFrame) {
    // The fish panel bound and shown, as the page's set-up and the bite jump's end do.
    info->Init(*page);
    info->SetActive(true);
    Hook(145.0f);
    auto trace = Trace("escape-line");
    Play(
        trace, [&](int f) { if (f == 0) Release(); }, [&] { return page->nowStatus == Status::Fail; }, 600);
    EXPECT_EQ(trace.Finish(), "");

    const int escaped = First(trace, "status", "Fish_escape");
    ASSERT_GT(escaped, 0);
    EXPECT_GE(Number(trace, escaped, "distance"), 150.0);
    EXPECT_LT(Number(trace, escaped - 1, "distance"), 150.0);
    EXPECT_EQ(trace.Cell(escaped - 1, "status"), "Fighting");
    // The line snapped: not the tension (released all along, never at the limit).
    for (int r = 0; r < escaped; ++r) EXPECT_LT(Number(trace, r, "tension"), 1250.0) << r;
    EXPECT_FALSE(gauge->tensionFail);
    const int failed = trace.RowCount() - 1;
    EXPECT_EQ(trace.Cell(failed, "status"), "Fail");
    EXPECT_EQ(results, (std::vector<std::pair<int, bool>>{{failed, false}}));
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

// In the damage contest the fish may sit at the line's whole length: the
// line never snaps there.
TEST_F(FightTraceTest, TheDamageContestNeverLosesTheFishAtTheLinesLength) {
    auto& manager = Skerry::QX_DataManager::Instance();
    manager.inGameType = QX_Enum::eInGameType::MasterCup;
    manager.masterCupType = QX_Enum::eMasterCupType::URC;
    for (auto key : {eGlobal::URC_1, eGlobal::URC_2, eGlobal::URC_3, eGlobal::URC_4, eGlobal::URC_5, eGlobal::URC_6})
        globals[key] = 3.0f;
    info->Init(*page);
    info->SetActive(true);
    Hook(150.0f); // cast as far as the line reaches
    auto trace = Trace("contest-line");
    // Released for 150 frames: the tension is at 0 for less than the 2 s that would lose the fish.
    Play(trace, [&](int f) { if (f == 0) Release(); }, [] { return false; }, 150);
    EXPECT_EQ(trace.Finish(), "");

    for (int r = 0; r < trace.RowCount(); ++r) {
        EXPECT_EQ(trace.Cell(r, "status"), "Fighting") << r;
        EXPECT_LE(Number(trace, r, "distance"), 150.0) << r;
    }
    EXPECT_EQ(trace.Cell(trace.RowCount() - 1, "distance"), "150.000");
    EXPECT_TRUE(results.empty());
}


// The predation hand-over on the fishing scene's own page: the bite answer
// reserves a predator; once the prey's HP is low enough the page turns to
// Predation, the predator comes up from the Fish pool and, when its banner
// ends, it is the fought fish and the fight goes on against it.
// Key-frame lookups for fixtures without the trace fixture's own.
int FirstRow(const testing::GoldenTrace& trace, const char* column, const char* text) {
    const auto row = trace.FindRow(column, text, 0);
    EXPECT_TRUE(row.has_value()) << column << " never " << text;
    return row.value_or(0);
}
double NumberAt(const testing::GoldenTrace& trace, int row, const char* column) { return std::stod(trace.Cell(row, column)); }

class PredationTraceTest : public FishingTest {
protected:
    static constexpr int kCarp = 10101; // the bait fish, rarity 1, 100 HP
    static constexpr int kPike = 30101; // the predator, rarity 5, 400 HP

    void SetUp() override {
        FishingTest::SetUp();
        engine::Random::InitState(18);
        Rivercast::FishData::InstallDataObjects();
        auto& manager = Skerry::QX_DataManager::Instance();
        manager.Init();
        if (!manager.fishData) manager.fishData = std::make_shared<Rivercast::FishData>();
        if (!manager.fishEventData) manager.fishEventData = std::make_shared<Rivercast::FishEventData>();
        if (!manager.fishStatusData) manager.fishStatusData = std::make_shared<Rivercast::FishStatusData>();
        // The tutorial's fight: no tension limit ends it (no tension values are loaded).
        manager.inGameType = QX_Enum::eInGameType::Tutorial;
        manager.isInGameStartSunglasses = false;
        Skerry::QX_App::Instance();
        Skerry::QX_AppSettings settings;
        settings.networkMode = QX_Enum::eNetworkMode::All_Connect;
        settings.serverUrls = {"https://dev.invalid", "https://qa.invalid", "https://live.invalid"};
        Skerry::QX_App::Instance()->ApplySettings(settings);
        AddFish(kCarp, "Fish_Carp", 1, 0, 100.0f);
        AddFish(kPike, "Fish_Pike", 5, 1, 400.0f);
        // Stage 101 without a radar: the predation starts at 90 % of the prey's HP.
        ASSERT_EQ(LoadTableText("PredationInfo", "1\t101\t0\t0\t0\t0\t90\t0\t0\t0\t0\t0"), 1);
    }
    void TearDown() override {
        TableData::Instance().Fish.Clear();
        Skerry::QX_DataManager::Instance().playerData.reset();
        FishingTest::TearDown();
    }
    static void AddFish(int index, const char* code, int rarity, int predator, float hp) {
        auto row = std::make_shared<tb_FishEx>();
        row->Index = index;
        row->Code = code;
        row->Rarity = rarity;
        row->Boss = predator;
        row->Predator = predator;
        row->MinLength = 50;
        row->Ability[static_cast<int>(QX_Enum::eFishAbilityType::Hp)] = hp;
        row->Ability[static_cast<int>(QX_Enum::eFishAbilityType::MoveSpeed)] = 200.0f;
        TableData::Instance().Fish.TryAdd(row);
    }
    static Rivercast::FishData& Data() { return *Skerry::QX_DataManager::Instance().fishData; }
    void Record(testing::GoldenTrace& trace) {
        if (page->fish && page->tensionBar) RecordFightRow(trace, frame_, *page, *page->tensionBar, *page->fish);
        ++frame_;
    }

    Rivercast::RC_InGame_Ui* page = nullptr;
    int frame_ = 0;
};

TEST_F(PredationTraceTest, ThePredatorOfTheBiteAnswerTakesTheFightOverAtItsBannersEnd) {
    auto& manager = Skerry::QX_DataManager::Instance();
    if (!manager.playerData) manager.playerData = std::make_shared<PlayerData>();
    manager.playerData->tbStage = tb_Stage::Manager.GetItemByIndex(101);
    page = EnterFishing();
    ASSERT_NE(page, nullptr);
    pump->Frames(2);
    ASSERT_TRUE(page->tbStage);
    ASSERT_EQ(page->tbStage->Index, 101);
    Skerry::QX_PoolManager::Instance()
        ->GetOrCreatePool(Skerry::QX_PoolManager::ePoolMgrCategory::Effect)
        .AddTemplate("Water_Move", engine::Resources::Load<engine::ObjectTemplate>("Blueprints/0_Pool/Effect/Water_Move"));
    // The bite answer: the carp bites, a pike is reserved to take it.
    Data().serverBait_FishIndex = kCarp;
    Data().serverBitingFishIndex = kPike;
    Data().IsReservePredator = true;
    page->fishId = kCarp;
    // The player's line and attack, formed into the page's totals at the strike.
    auto level = std::make_shared<tb_CharacterInfoEx>();
    level->Ability[static_cast<std::size_t>(QX_Enum::eAbilityType::LineLength)] = 200.0f;
    level->Ability[static_cast<std::size_t>(QX_Enum::eAbilityType::Atk)] = 100.0f;
    manager.playerData->tbCharacterInfo = level;
    ASSERT_TRUE(page->rod && page->rod->lure);
    page->rod->lure->castingDistance = 60.0f;
    // The bite as the page runs it: Biting, the strike banner, whose end starts the fight.
    page->SetStatus(Rivercast::eInGameStatus::Bite_action);
    pump->Seconds(0.3);
    page->SetStatus(Rivercast::eInGameStatus::Biting);
    ASSERT_TRUE(pump->Until([&] { return page->nowStatus == Rivercast::eInGameStatus::Fighting; }, 45 * 10));
    pump->Seconds(0.4); // the bite jump's drop back ends
    ASSERT_TRUE(page->fish);
    Rivercast::RC_Fish* prey = page->fish.get();
    ASSERT_TRUE(prey->tbFish);
    EXPECT_EQ(prey->tbFish->Index, kCarp);
    // The prey's fish component goes with the hand-over; its model stays pooled.
    engine::GameObject* preyModel = &prey->gameObject();

    auto trace = FightTrace("predation");
    Rivercast::RC_Fish* predator = nullptr;
    int handedOver = -1, bannerShown = -1;
    for (int i = 0; i < 900; ++i) {
        // The prey is hurt a little each frame until the predation begins.
        if (page->nowStatus == Rivercast::eInGameStatus::Fighting && page->fish.get() == prey && prey->nowHp > 80.0f)
            prey->nowHp -= 0.5f;
        pump->Frame();
        if (!predator && page->predatorFish) predator = page->predatorFish.get();
        if (bannerShown < 0 && page->noticePredator && page->noticePredator->gameObject().activeSelf()) bannerShown = frame_;
        if (handedOver < 0 && predator && page->fish.get() == predator) handedOver = frame_;
        Record(trace);
        if (handedOver >= 0 && frame_ >= handedOver + 10) break;
    }
    EXPECT_EQ(trace.Finish(), "");

    // Fighting the carp down to 90 % of its HP, then Predation in that frame.
    const int predation = FirstRow(trace, "status", "Predation");
    ASSERT_GT(predation, 0);
    EXPECT_EQ(trace.Cell(predation - 1, "status"), "Fighting");
    EXPECT_LE(NumberAt(trace, predation, "hp"), 90.0);
    EXPECT_GT(NumberAt(trace, predation - 1, "hp"), 90.0);
    ASSERT_NE(predator, nullptr);
    EXPECT_TRUE(predator->isPredator);
    EXPECT_FALSE(Data().IsReservePredator);
    ASSERT_TRUE(Data().tbPredatorFish);
    EXPECT_EQ(Data().tbPredatorFish->Index, kPike);
    // The banner comes up during the predation; the hand-over is at its end:
    // the pike is the fought fish at its full 400 HP and the fight resumes.
    ASSERT_GE(bannerShown, predation);
    ASSERT_GT(handedOver, bannerShown);
    for (int r = predation; r < handedOver; ++r) EXPECT_EQ(trace.Cell(r, "status"), "Predation") << r;
    EXPECT_EQ(trace.Cell(handedOver, "status"), "Fighting");
    EXPECT_EQ(trace.Cell(handedOver, "hp"), "400.00");
    EXPECT_EQ(page->fish.get(), predator);
    ASSERT_TRUE(Data().tbFish);
    EXPECT_EQ(Data().tbFish->Index, kPike);
    EXPECT_EQ(page->fishId, kPike);
    EXPECT_FALSE(preyModel->activeSelf()) << "the carp went back to the pool";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    for (int r = handedOver; r < trace.RowCount(); ++r) EXPECT_EQ(trace.Cell(r, "status"), "Fighting") << r;

    // Past the end of its strike jump the predator swims on at its distance:
    // it is not pulled in to the boat.
    pump->Seconds(1.5);
    EXPECT_EQ(page->nowStatus, Rivercast::eInGameStatus::Fighting);
    EXPECT_GT(predator->nowDistance, 50.0f);
}

} // namespace
// A predator the server names that this client's tables do not hold (a new
// fish before the content update): the predation never starts and the fight
// goes on with the bait fish, its panel and buttons shown.
TEST_F(PredationTraceTest, APredatorWithoutARowLeavesTheFightToTheBaitFish) {
    auto& manager = Skerry::QX_DataManager::Instance();
    if (!manager.playerData) manager.playerData = std::make_shared<PlayerData>();
    manager.playerData->tbStage = tb_Stage::Manager.GetItemByIndex(101);
    page = EnterFishing();
    ASSERT_NE(page, nullptr);
    pump->Frames(2);
    Skerry::QX_PoolManager::Instance()
        ->GetOrCreatePool(Skerry::QX_PoolManager::ePoolMgrCategory::Effect)
        .AddTemplate("Water_Move", engine::Resources::Load<engine::ObjectTemplate>("Blueprints/0_Pool/Effect/Water_Move"));
    Data().serverBait_FishIndex = kCarp;
    Data().serverBitingFishIndex = 39999; // no row
    Data().IsReservePredator = true;
    page->fishId = kCarp;
    auto level = std::make_shared<tb_CharacterInfoEx>();
    level->Ability[static_cast<std::size_t>(QX_Enum::eAbilityType::LineLength)] = 200.0f;
    level->Ability[static_cast<std::size_t>(QX_Enum::eAbilityType::Atk)] = 100.0f;
    manager.playerData->tbCharacterInfo = level;
    ASSERT_TRUE(page->rod && page->rod->lure);
    page->rod->lure->castingDistance = 60.0f;
    page->SetStatus(Rivercast::eInGameStatus::Bite_action);
    pump->Seconds(0.3);
    page->SetStatus(Rivercast::eInGameStatus::Biting);
    ASSERT_TRUE(pump->Until([&] { return page->nowStatus == Rivercast::eInGameStatus::Fighting; }, 45 * 10));
    pump->Seconds(0.4);
    Rivercast::RC_Fish* prey = page->fish.get();
    ASSERT_NE(prey, nullptr);
    bool predation = false;
    for (int i = 0; i < 300; ++i) {
        if (page->nowStatus == Rivercast::eInGameStatus::Fighting && prey->nowHp > 60.0f) prey->nowHp -= 0.5f;
        pump->Frame();
        predation = predation || page->nowStatus == Rivercast::eInGameStatus::Predation;
    }
    EXPECT_FALSE(predation);
    EXPECT_EQ(page->nowStatus, Rivercast::eInGameStatus::Fighting);
    EXPECT_EQ(page->fish.get(), prey);
    EXPECT_FALSE(page->predatorFish);
    EXPECT_TRUE(page->uiButtons_Fishing && page->uiButtons_Fishing->activeInHierarchy());
    EXPECT_TRUE(page->fishInfo && page->fishInfo->gameObject().activeInHierarchy());
}

} // namespace fishing_test
