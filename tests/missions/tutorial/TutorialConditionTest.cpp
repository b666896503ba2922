// What an in-game report does with the step row armed, as a table (armed
// row, reports, in-game type, time scale) to outcome (group opened, time
// scale after, the panel's counts, the camera settled), and the chapter
// start rules. The step rows are the bundled sample rows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/missions/tutorial/TutorialFixture.h"

namespace {

using Cond = eTutorialNextConditionType;
using InGame = Skerry::QX_Enum::eInGameType;

// The table fills these fields by position, so a new field belongs at the end, with a default; one
// put in the middle would shift the values of the rows below.
struct ConditionCase {
    const char* name;
    int chapter;                      // the chapter playing
    // Empty means that no row is armed before the reports.
    std::optional<std::pair<int, int>> armed; // (chapter, group) whose last row is armed
    std::vector<Cond> reports;
    InGame inGameType = InGame::Tutorial;
    float timeScale = 1;
    bool tutorial = true;
    int openedGroup = -1;             // -1: no popup opened
    float timeScaleAfter = 1;
    // One entry for each count shown on the panel, in order, so a count shown twice or left out
    // fails the case.
    std::vector<int> panelCounts = {};
    bool shaken = false;
    // True also where a hint group opens: such a hint leaves the armed row waiting.
    bool stillArmed = false;
};

class TutorialConditionTable : public tutorial_test::TutorialTest,
                               public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(TutorialConditionTable, ReportLeadsToOutcome) {
    const ConditionCase& c = GetParam();
    // The fight's set-up comes first and the case's own values after it, so that they override
    // what it has set.
    InTutorialFight(c.chapter);
    auto& m = Manager();
    m.isTutorial = c.tutorial;
    m.nowStepGroupIndex = 0;
    Skerry::QX_DataManager::Instance().inGameType = c.inGameType;
    std::shared_ptr<tb_TutorialChapter> row;
    if (c.armed) {
        const auto rows = TutorialManager::GetStepGroup(c.armed->first, c.armed->second);
        ASSERT_FALSE(rows.empty());
        // The last row of a group carries the condition for going on, and it is the row the popup
        // arms when the group ends.
        row = rows.back();
        m.nextTbTutorialChapter = row;
    }
    engine::Time::SetTimeScale(c.timeScale);
    // Each report passes 1, so a row that needs three is met by the third report and not before.
    for (Cond report : c.reports) m.CheckTutorialCondition(report, 1);
    pump.Frame();

    EXPECT_EQ(ChapterPopupOpen(), c.openedGroup >= 0);
    // The group number is compared just for cases that open a popup; the others are covered by the
    // check that none is open.
    if (c.openedGroup >= 0) {
        EXPECT_EQ(m.nowStepGroupIndex, c.openedGroup);
    }
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScaleAfter);
    EXPECT_EQ(Fishing().panelCounts, c.panelCounts);
    const bool shaken = std::find(Fishing().calls.begin(), Fishing().calls.end(), "shake 0 0") != Fishing().calls.end();
    EXPECT_EQ(shaken, c.shaken);
    EXPECT_EQ(m.nextTbTutorialChapter != nullptr, c.stillArmed);
}

// With group 4 armed, two damage reports show 1 and 2, open nothing and leave the row armed. A
// third shows 3, opens group 5, sets the scale to 0, settles the camera and clears the armed row.
// The tension limit depends on the scale: at 1 it opens group 100 and freezes, at 0 it opens
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialConditionTable,
    ::testing::Values(
        // chapter 1, group 2's last row awaits the fishing screen's readiness (no freeze)
        ConditionCase{"ready_opens_its_group", 1, {{1, 2}}, {Cond::InGame_Ready}, InGame::Tutorial, 1, true, 3, 1},
        ConditionCase{"cast_freezes_the_fight", 1, {{1, 3}}, {Cond::InGame_CompleteCasting}, InGame::Tutorial, 1, true, 4, 0,
                      {}, true},
        ConditionCase{"another_event_changes_nothing", 1, {{1, 3}}, {Cond::InGame_CompleteBiting}, InGame::Tutorial, 1, true,
                      -1, 1, {}, false, true},
        ConditionCase{"ignored_outside_the_tutorial_type", 1, {{1, 3}}, {Cond::InGame_CompleteCasting}, InGame::Stage, 1,
                      true, -1, 1, {}, false, true},
        ConditionCase{"ignored_when_no_tutorial_runs", 1, {{1, 3}}, {Cond::InGame_CompleteCasting}, InGame::Tutorial, 1,
                      false, -1, 1, {}, false, true},
        // group 4 counts three damage lines: the panel shows each count
        ConditionCase{"a_count_below_the_need_only_counts", 1, {{1, 4}}, {Cond::InGame_Up_DamagePin, Cond::InGame_Up_DamagePin},
                      InGame::Tutorial, 1, true, -1, 1, {1, 2}, false, true},
        ConditionCase{"the_third_damage_line_freezes", 1, {{1, 4}},
                      {Cond::InGame_Up_DamagePin, Cond::InGame_Up_DamagePin, Cond::InGame_Up_DamagePin}, InGame::Tutorial, 1,
                      true, 5, 0, {1, 2, 3}, true},
        ConditionCase{"the_third_combo_freezes", 1, {{1, 5}},
                      {Cond::InGame_Tension_Combo, Cond::InGame_Tension_Combo, Cond::InGame_Tension_Combo}, InGame::Tutorial, 1,
                      true, 6, 0, {1, 2, 3}, true},
        // a lost fish always opens the hint group 110, whatever is armed
        ConditionCase{"fish_lost_opens_110", 3, {{3, 2}}, {Cond::InGame_Fail}, InGame::Tutorial, 1, true, 110, 1, {}, false,
                      true},
        ConditionCase{"tension_limit_at_scale_1_opens_100", 1, {{1, 4}}, {Cond::InGame_TensionLimit}, InGame::Tutorial, 1,
                      true, 100, 0, {}, false, true},
        ConditionCase{"tension_limit_while_frozen_opens_nothing", 1, {{1, 4}}, {Cond::InGame_TensionLimit}, InGame::Tutorial,
                      0, true, -1, 0, {}, false, true},
        // the radar lesson runs on an ordinary stage
        ConditionCase{"radar_accepted_on_a_stage", 101, {{101, 1}}, {Cond::InGame_Predator_Radar}, InGame::Stage, 1, true, 2,
                      1},
        ConditionCase{"radar_not_armed_opens_nothing", 101, std::nullopt, {Cond::InGame_Predator_Radar}, InGame::Stage, 1,
                      true, -1, 1}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

class TutorialChapterStart : public tutorial_test::TutorialTest {};

// Chapters 0 and 1 are refused once the last chapter is 2. Chapter 2, asked for in the same state,
// starts at group 1, so the refusal depends on the chapter and does not block every start.
TEST_F(TutorialChapterStart, EarlyChaptersOnceChapterTwoIsReachedDoNothing) {
    for (int chapter : {0, 1}) {
        Manager().lastChapterIndex = 2;
        Manager().CheckTutorialChapter(chapter);
        pump.Frame();
        EXPECT_FALSE(Manager().isTutorial) << chapter;
        EXPECT_FALSE(ChapterPopupOpen()) << chapter;
        EXPECT_FALSE(Rivercast::FlowNavigationHelper::HasPopup(Rivercast::ePopupUi::Popup_TutorialIntro)) << chapter;
    }
    Manager().CheckTutorialChapter(2);
    pump.Frame();
    EXPECT_TRUE(Manager().isTutorial);
    EXPECT_EQ(Manager().nowChapterIndex, 2);
    EXPECT_EQ(Manager().nowStepGroupIndex, 1);
    EXPECT_TRUE(ChapterPopupOpen());
}

// Chapter 0 has the intro in place of step rows, so the tutorial runs while the chapter popup
// stays closed.
TEST_F(TutorialChapterStart, ChapterZeroOpensTheIntro) {
    Manager().lastChapterIndex = 0;
    Manager().CheckTutorialChapter(0);
    pump.Frame();
    EXPECT_TRUE(Manager().isTutorial);
    EXPECT_TRUE(Rivercast::FlowNavigationHelper::HasPopup(Rivercast::ePopupUi::Popup_TutorialIntro));
    EXPECT_FALSE(ChapterPopupOpen());
}

// Arming sets the group's last row as the awaited one and shows nothing. For chapter 1, group 2
// that row waits for InGame_Ready, so the popup comes later, when the fishing screen reports.
TEST_F(TutorialChapterStart, AStageListStartArmsTheGroupWithoutAPopup) {
    Manager().ArmChapterStep(1, 2);
    ASSERT_NE(Manager().nextTbTutorialChapter, nullptr);
    EXPECT_EQ(Manager().nextTbTutorialChapter->NextStepConditionType, static_cast<int>(Cond::InGame_Ready));
    Manager().ArmChapterStep(7, 1); // no such group: logged, nothing armed anew
    EXPECT_TRUE(log.Logged(engine::LogLevel::Error, "has no step group 1"));
    // A frame passes first, so that a popup opened by either call would be seen by the check.
    pump.Frame();
    EXPECT_FALSE(ChapterPopupOpen());
}

} // namespace
