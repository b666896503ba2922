// The hooked fish's arithmetic: distance change per frame, depth, camera
// target factor, groggy pull and base damage.
#include <gtest/gtest.h>

#include "fishing/FishRules.h"

namespace {

using namespace Rivercast::FishRules;

// A live fish at full strength, with the reel released. Each case changes only what it is about,
// so a new default here shifts the expected values of many rows.
DistanceInput Base() {
    DistanceInput in;
    in.nowDistance = 60.0f;
    in.maxDistance = 200.0f;
    in.nowHp = 100.0f;
    in.maxHp = 100.0f;
    in.dragLength = 1.0f;
    in.elasticity = 0.5f;
    in.globalDrag = 10.0f;
    in.globalTensionDrag = 4.0f;
    in.tensionUp = 2.0f;
    in.moveSpeed = 2.0f;
    in.dex = 20.0f;
    in.elasticityDec = 0.2f;
    // The speeds run from far to near: the first is for 50 m and more, the last for less than 10
    // m.
    in.urc = {6.0f, 5.0f, 4.0f, 3.0f, 2.0f, 1.0f};
    // Half a second tells the two kinds of change apart: the run is halved to 1.16, while the pull
    // of 10 per frame stays whole.
    in.dt = 0.5f;
    return in;
}

// The rows also fix which rule wins. A hold beats a press, and the groggy pull replaces the one
// driven by the gauge: 200 x 0.4 x 0.5 brings the fish 40 m closer. The triple pull needs both a
// dead fish and less than 10 % of its hit points, so a live one at 5 % gets the single pull.
TEST(FishRulesTest, DistanceChangeByCase) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*adjust)(DistanceInput&);
        float expected;
    };
    // Released run: k = 20 x 0.5 / 100 = 0.1; 2 x (1 + 0.1 + 0.1 x (1 - 0.5 x 0.8)) = 2.32 per second.
    // Pressed pull: -((1 + 1) x 10) / 4 x 2 = -10 per frame.
    const Case cases[] = {
        {"released runs per second", [](DistanceInput&) {}, 2.32f * 0.5f},
        {"pressed pulls per frame", [](DistanceInput& in) { in.pressing = true; }, -10.0f},
        {"a hold stops it", [](DistanceInput& in) { in.holds = true; in.pressing = true; }, 0.0f},
        {"no run still drifts 1 m/s", [](DistanceInput& in) { in.moveSpeed = 0.0f; }, 1.0f * 0.5f},
        {"a negative run drifts 1 m/s", [](DistanceInput& in) { in.moveSpeed = -3.0f; }, 0.5f},
        {"no rise still pulls 1 m", [](DistanceInput& in) { in.pressing = true; in.tensionUp = 0.0f; }, -1.0f},
        {"a falling gauge still pulls 1 m", [](DistanceInput& in) { in.pressing = true; in.tensionUp = -3.0f; }, -1.0f},
        {"a zero divisor pulls the guard's 1 m",
         [](DistanceInput& in) { in.pressing = true; in.globalTensionDrag = 0.0f; }, -1.0f},
        {"a dead fish released stays", [](DistanceInput& in) { in.dead = true; in.nowHp = 0.0f; }, 0.0f},
        {"a dead fish under 10 % pulls triple",
         [](DistanceInput& in) { in.pressing = true; in.dead = true; in.nowHp = 0.0f; }, -30.0f},
        {"a live fish under 10 % pulls single", [](DistanceInput& in) { in.pressing = true; in.nowHp = 5.0f; }, -10.0f},
        {"groggy released stays", [](DistanceInput& in) { in.groggyReel = true; in.dead = true; }, 0.0f},
        // 60 of 200 is 30 %: 0.4 of the line per second.
        {"groggy pressed reels by band",
         [](DistanceInput& in) { in.groggyReel = true; in.dead = true; in.pressing = true; }, -200.0f * 0.4f * 0.5f},
        {"groggy with no line stays",
         [](DistanceInput& in) { in.groggyReel = true; in.pressing = true; in.maxDistance = 0.0f; }, 0.0f},
        {"tutorial run by band", [](DistanceInput& in) { in.fixedRun = true; in.nowDistance = 45.0f; }, 5.0f * 0.5f},
        {"tutorial pressed still pulls", [](DistanceInput& in) { in.fixedRun = true; in.pressing = true; }, -10.0f},
        {"tutorial band of 0 drifts 1 m/s",
         [](DistanceInput& in) { in.fixedRun = true; in.nowDistance = 5.0f; in.urc[5] = 0.0f; }, 0.5f},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so changes do not pile up from row to row.
        DistanceInput in = Base();
        c.adjust(in);
        EXPECT_FLOAT_EQ(DistanceChange(in), c.expected) << c.name;
    }
}

TEST(FishRulesTest, BandsOfTheRunAndTheGroggyPull) {
    // The values differ from band to band, so a wrong index shows at once. A lower edge belongs to
    // its band: 50 gives 6 and 49.9 gives 5, and the top band has no end.
    const std::array<float, 6> urc{6, 5, 4, 3, 2, 1};
    const std::pair<float, float> runs[] = {{50, 6}, {49.9f, 5}, {40, 5}, {39.9f, 4}, {30, 4}, {20, 3},
                                            {19.9f, 2}, {10, 2}, {9.9f, 1}, {0, 1}, {500, 6}};
    for (const auto& [d, speed] : runs) EXPECT_FLOAT_EQ(FixedRunSpeed(d, urc), speed) << d;
    // These are percentages of the line, again with the lower edge included. A fish beyond the
    // line's length, at 150 %, still gets the highest rate.
    const std::pair<float, float> pulls[] = {{0, 0.3f}, {19.9f, 0.3f}, {20, 0.4f}, {39.9f, 0.4f}, {40, 0.5f},
                                             {60, 0.6f}, {79.9f, 0.6f}, {80, 0.7f}, {150, 0.7f}};
    for (const auto& [p, rate] : pulls) EXPECT_FLOAT_EQ(GroggyPullRate(p), rate) << p;
}

TEST(FishRulesTest, DepthOfADistance) {
    // The slope changes at 100 m: up to there the depth is the distance divided by 2.5, beyond it
    // each metre adds 0.2. So 150 m gives 40 + 50 x 0.2 = 50. Up to 3 m, and for negative values,
    // the depth is 0, which makes it jump to about 1.2 just past 3.
    const std::pair<float, float> cases[] = {{0, 0},      {3, 0},   {3.01f, 3.01f / 2.5f}, {7.5f, 3},
                                             {50, 20},    {100, 40}, {100.01f, 40.002f},     {150, 50},
                                             {400, 100}, {-5, 0}};
    for (const auto& [d, z] : cases) EXPECT_FLOAT_EQ(DepthForDistance(d), z) << d;
}

TEST(FishRulesTest, CameraTargetFactorByDistance) {
    // Here the upper edge belongs to the band, unlike the run's bands: 3 m still gives 12 and 3.1
    // gives 10.
    const std::pair<float, float> cases[] = {{0, 12}, {3, 12}, {3.1f, 10}, {25, 10}, {25.1f, 8}, {50, 8},
                                             {50.1f, 4}, {100, 4}, {101, 2}, {400, 2}, {400.1f, 1}};
    for (const auto& [d, factor] : cases) EXPECT_FLOAT_EQ(CameraTargetFactor(d), factor) << d;
}

TEST(FishRulesTest, BaseDamageAndHitThreshold) {
    // (1 - 0.1) x ((100 - 20) x (1 - 0.25) x (0.5 + 1)) = 81
    EXPECT_FLOAT_EQ(NormalDamage(100, 20, 0.25f, 0.5f, 0.1f), 81.0f);
    // A defence above the attack comes out negative: the caller counts it as 1.
    EXPECT_LT(NormalDamage(10, 20, 0, 0, 0), 0.0f);
    // Equal rates cancel out and leave the full 100. A second rate that is 0.5 higher takes 50
    // off.
    EXPECT_FLOAT_EQ(HitThreshold(0.2f, 0.2f), 100.0f);
    EXPECT_FLOAT_EQ(HitThreshold(0.0f, 0.5f), 50.0f);
}

} // namespace

namespace {

// Presses or releases at a fill and tells what the lines did.
struct Lines {
    std::vector<float> rates{0.2f, 0.4f, 0.6f, 0.8f};
    // The index of the line to be reached next, and below it the line that hit last, with -1 for
    // none yet. Both are changed by the step and must be carried from frame to frame.
    int next = 0;
    int checked = -1;
    std::vector<int> hits;
    void Frame(bool pressing, float fill) {
        // On a hit the step has already stored the line in checked, so that is the index to
        // record.
        if (StepDamageLines(pressing, fill, rates, next, checked) == LineStep::Hit) hits.push_back(checked);
    }
};

TEST(FishRulesTest, ALineHitsOnceUntilAnotherHits) {
    Lines lines;
    // Pressing across lines 0, 1, 2: one line per frame, three hits.
    for (int i = 0; i < 4; ++i) lines.Frame(true, 0.65f);
    // The fourth frame adds nothing because 0.65 is still short of the last line at 0.8.
    EXPECT_EQ(lines.hits, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(lines.next, 3);
    // Released below line 2: one step down; the mark of the last hit stays.
    lines.Frame(false, 0.5f);
    lines.Frame(false, 0.5f);
    EXPECT_EQ(lines.next, 2);
    EXPECT_EQ(lines.checked, 2);
    // Over line 2 again: no hit.
    lines.Frame(true, 0.65f);
    lines.Frame(true, 0.65f);
    EXPECT_EQ(lines.hits.size(), 3u);
    EXPECT_EQ(lines.next, 3);
    // Below lines 2 and 1 (two frames), then over 1 and over 2: both hit.
    lines.Frame(false, 0.3f);
    lines.Frame(false, 0.3f);
    EXPECT_EQ(lines.next, 1);
    lines.Frame(true, 0.45f);
    lines.Frame(true, 0.65f);
    EXPECT_EQ(lines.hits, (std::vector<int>{0, 1, 2, 1, 2}));
}

TEST(FishRulesTest, DamageLineEdges) {
    Lines lines;
    lines.Frame(true, 0.19f); // below the first line
    EXPECT_TRUE(lines.hits.empty());
    lines.Frame(true, 0.2f); // exactly on it
    EXPECT_EQ(lines.hits, (std::vector<int>{0}));
    // Three lines are left for six frames. The spare frames show that the index stops at the
    // number of lines and does not run past the end of the list.
    for (int i = 0; i < 6; ++i) lines.Frame(true, 1.0f);
    EXPECT_EQ(lines.next, 4); // past the last line nothing more happens
    EXPECT_EQ(lines.hits.size(), 4u);
    Lines none;
    // With no lines there is nothing to index, so neither a press nor a release may change the
    // state.
    none.rates.clear();
    none.Frame(true, 1.0f);
    none.Frame(false, 0.0f);
    EXPECT_EQ(none.next, 0);
    EXPECT_TRUE(none.hits.empty());
}

} // namespace
