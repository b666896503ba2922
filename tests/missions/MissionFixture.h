/*
 * Puts small mission tables, a list of readable achievement ids, a log sink and a signed-in player
 * in place before a test, and takes them away afterwards. Tests pass missions made by Wire() to
 * MissionData, which joins them to these rows by mission index and group, then read the effects
 * back through Unlocked() and `warnings`. Tables, id list and sink are global state, so what the
 * constructor replaces the destructor has to restore or clear. Rows refer to one another by
 * number, and the tests rely on those numbers, including the ones that deliberately lead nowhere.
 */
#pragma once
// The mission model's tests: a renewed engine per test, mission, group and
// achievement rows of the test's own, the sign-in stand-in that records
// unlocked achievements, and wire missions made in one line.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/tb_MissionAchieve.h"
#include "data/tables/tb_MissionDaily.h"
#include "data/tables/tb_MissionGroup.h"
#include "data/tables/tb_MissionPlatformAchieve.h"
#include "data/tables/tb_MissionStage.h"
#include "data/tables/tb_MissionSudden.h"
#include "engine/Log.h"
#include "engine/Statics.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/services/PlatformServices.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "missions/MissionData.h"
#include "protocol/records/Mission.h"
#include "testing/FramePump.h"
#include "testing/TableLines.h"

namespace missions_test {

using Rivercast::Service::Param::Mission;

// The group defaults to 0, which has no row. That suits the model's join, which takes the group
// from the mission's table row; a test of GetCompleteMissionName has to pass a real one, as the
// wire group is used there.
inline std::shared_ptr<Mission> Wire(int type, int index, int state, int count = 0, int group = 0) {
    auto m = std::make_shared<Mission>();
    m->type = type;
    m->group_idx = group;
    m->mission_idx = index;
    m->state = state;
    m->count = count;
    return m;
}

inline std::string Cell(int v) { return std::to_string(v); }

// The work is done in the constructor rather than in SetUp, so a derived fixture's own constructor
// already finds the tables, ids and sign-in ready.
class MissionFixture : public ::testing::Test {
protected:
    MissionFixture() {
        NewSignIn();
        // The copy must be taken before the loop below overwrites the ids.
        savedIds = Skerry::QX_Define::aPlatformAcievementID;
        // Starts at 1 because position 0 means "none" and is left as it was. The last id written
        // is ach_27.
        for (std::size_t i = 1; i < savedIds.size(); ++i)
            Skerry::QX_Define::aPlatformAcievementID[i] = "ach_" + std::to_string(i);
        // Keeps warnings and errors alone, so a test can count the exact number of lines a missing
        // row causes. The text is copied into a string, since a view need not outlive the call.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(text);
        });
        // Groups: 1 catch fish (action 101), 2 a stage (22 on 501), 3 a
        // partner (362 on 70002), 4 the not-a-partner action 376.
        testing::ReplaceTableRows("MissionGroup", {Group(1, 101), Group(2, 22, 501), Group(3, 362, 70002),
                                                   Group(4, 376, 70003)});
        // Missions 1001 to 1003 share stage 501, which gives the stage pick something to choose
        // from. Mission 1004 sits alone on stage 502 and names group 9, which has no row. The bars
        // separate list entries: 6101 goes with 100, 6301 with 5.
        testing::ReplaceTableRows(
            "MissionStage",
            {testing::TableLine<tb_MissionStage>({{"Index", "1001"}, {"GroupIndex", "1"}, {"StageIndex", "501"},
                                                  {"StartCondIndex", "7"}, {"StartCondCount", "8"},
                                                  {"MiddleStoryTargetCount", "2"}, {"TargetCount", "3"},
                                                  {"RewardIndex", "6101|6301"}, {"RewardCount", "100|5"},
                                                  {"MissionInfoImgId", "11"}}),
             testing::TableLine<tb_MissionStage>({{"Index", "1002"}, {"GroupIndex", "2"}, {"StageIndex", "501"},
                                                  {"TargetCount", "4"}}),
             testing::TableLine<tb_MissionStage>({{"Index", "1003"}, {"GroupIndex", "1"}, {"StageIndex", "501"},
                                                  {"TargetCount", "5"}}),
             testing::TableLine<tb_MissionStage>({{"Index", "1004"}, {"GroupIndex", "9"}, {"StageIndex", "502"},
                                                  {"TargetCount", "6"}})});
        // CompleteType 1 makes 30012 the reward for completing the dailies, which the daily list
        // leaves out.
        testing::ReplaceTableRows(
            "MissionDaily",
            {testing::TableLine<tb_MissionDaily>({{"Index", "30001"}, {"GroupIndex", "1"}, {"TargetCount", "3"},
                                                  {"RewardIndex", "6101"}, {"RewardCount", "100"}}),
             testing::TableLine<tb_MissionDaily>({{"Index", "30012"}, {"GroupIndex", "1"}, {"CompleteType", "1"},
                                                  {"TargetCount", "11"}, {"RewardIndex", "6301|6201"},
                                                  {"RewardCount", "10|0"}})});
        // The two differ in RepeatInfo, the value the achievement lists are filtered by, and only
        // 40001 has a SequenceValue of 1.
        testing::ReplaceTableRows(
            "MissionAchieve",
            {testing::TableLine<tb_MissionAchieve>({{"Index", "40001"}, {"GroupIndex", "3"}, {"RepeatInfo", "1"},
                                                    {"SequenceValue", "1"}, {"TargetCount", "10"}}),
             testing::TableLine<tb_MissionAchieve>({{"Index", "40002"}, {"GroupIndex", "4"}, {"RepeatInfo", "0"},
                                                    {"TargetCount", "50"}})});
        // Stage 503 is used by no other mission, so a test can tell the row's stage from one
        // passed in by the caller.
        testing::ReplaceTableRows(
            "MissionSudden",
            {testing::TableLine<tb_MissionSudden>({{"Index", "50001"}, {"StageIndex", "503"}, {"GroupIndex", "1"},
                                                   {"TargetCount", "1"}, {"RewardIndex", "6201"},
                                                   {"RewardCount", "10"}, {"MissionInfoImgId", "51"}})});
        // Mission 40001 has two rows: only the first (position 4) counts;
        // 1003's position 28 lies outside the list, 1002's 0 is "none".
        testing::ReplaceTableRows("MissionPlatformAchieve",
                                  {Achievement(1, 40001, 4), Achievement(2, 40001, 5), Achievement(3, 50001, 6),
                                   Achievement(4, 1003, 28), Achievement(5, 1002, 0), Achievement(6, 1001, 27)});
    }
    ~MissionFixture() override {
        Skerry::QX_Define::aPlatformAcievementID = savedIds;
        for (const char* table : {"MissionGroup", "MissionStage", "MissionDaily", "MissionAchieve", "MissionSudden",
                                  "MissionPlatformAchieve"})
            if (const auto* info = TsvTableData::FindTable(table)) info->clearManager();
        // The sink's lambda holds `this`, so it must be gone before the fixture is.
        engine::Log::SetSink(nullptr);
        engine::Statics::ResetAll();
    }

    static std::string Group(int index, int action, int attr1 = 0, int attr2 = 0) {
        return testing::TableLine<tb_MissionGroup>({{"Index", Cell(index)}, {"ActionIndex", Cell(action)},
                                                    {"Attr1Value", Cell(attr1)}, {"Attr2Value", Cell(attr2)}});
    }
    // `row` merely makes the AchieveId text distinct. The id unlocked is looked up by position in
    // the replaced list: mission 1001 at position 27 gives ach_27, not "unused_6".
    static std::string Achievement(int row, int mission, int position) {
        // The table's own row index is the position in the id list.
        (void)row;
        return testing::TableLine<tb_MissionPlatformAchieve>(
            {{"Index", Cell(position)}, {"MissionIndex", Cell(mission)}, {"AchieveId", "unused_" + Cell(row)}});
    }
    // A signed-in player on a fresh sign-in stand-in (achievements are
    // recorded only while signed in).
    void NewSignIn() {
        signIn = std::make_shared<engine::HeadlessGameSignIn>();
        engine::PlatformServices::SetGameSignIn(signIn);
        signIn->Authenticate(nullptr);
        pump.Frame();
        ASSERT_TRUE(signIn->IsAuthenticated());
    }
    // The achievements unlocked so far, by id.
    std::vector<std::string> Unlocked() const {
        std::vector<std::string> ids;
        for (const auto& [id, progress] : signIn->achievements()) ids.push_back(id);
        return ids;
    }

    testing::FramePump pump;
    std::shared_ptr<engine::HeadlessGameSignIn> signIn;
    // Must have the same size as QX_Define::aPlatformAcievementID for the assignments to compile.
    // It makes 27 the last valid position and 28 the first one outside.
    std::array<std::string, 28> savedIds;
    std::vector<std::string> warnings;
};

} // namespace missions_test
