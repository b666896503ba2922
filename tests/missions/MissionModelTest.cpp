// The mission model: merges by mission index whatever the type, the table
// join per type (and missions whose rows are missing), the login list and the
// refresh, the stage picks, the names per action, the achievements, the queue
// of finished missions and the middle-story flags.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <tuple>

#include "data/tables/tb_Fish.h"
#include "data/tables/tb_Stage.h"
#include "data/tables/tb_UserGradeLevel.h"
#include "engine/PlayerPrefs.h"
#include "framework/QX_App.h"
#include "tests/missions/MissionFixture.h"

namespace missions_test {
namespace {

using Status = eMissionStatus;

// Adds nothing to the shared fixture. Tests that need a mission list make a local MissionData, so
// no list carries over from one test to the next.
class MissionModelTest : public MissionFixture {};

// The second argument of SetMissionDataInfo is the caller's stage. A stage mission ignores it and
// takes 501 from its row although 0 is passed, while a sudden mission keeps the 777 it is given.
TEST_F(MissionModelTest, ANewMissionJoinsTheRowsOfItsType) {
    MissionData data;
    data.SetMissionDataInfo(*Wire(0, 1001, 1, 2), 0);
    data.SetMissionDataInfo(*Wire(1, 30012, 1, 4), 0);
    data.SetMissionDataInfo(*Wire(2, 40001, 2, 10), 0);
    data.SetMissionDataInfo(*Wire(3, 50001, 1, 0), 777); // the caller's stage, not the row's 503
    ASSERT_EQ(data.missionDataList.size(), 4u);
    const auto& stage = *data.missionDataList[0];
    EXPECT_EQ(std::tie(stage.stageIndex, stage.start_cond_index, stage.start_cond_count,
                       stage.middle_story_target_count, stage.target_count, stage.missionStageInfoImageId),
              std::make_tuple(501, 7, 8, 2, 3, 11));
    EXPECT_EQ(std::tie(stage.actionIndex, stage.nowCount, stage.missionStatus, stage.missionListSortType),
              std::make_tuple(101, 2, Status::Progress, eMissionListSortType::Progress));
    EXPECT_EQ(stage.rewardIndex, (std::vector<int>{6101, 6301}));
    EXPECT_EQ(stage.rewardCount, (std::vector<int>{100, 5}));
    // The 1 is the row's CompleteType, which later separates this mission from the ordinary
    // dailies.
    const auto& daily = *data.missionDataList[1];
    EXPECT_EQ(std::tie(daily.daily_all_reward_type, daily.target_count, daily.stageIndex), std::make_tuple(1, 11, 0));
    // Action and partner are not in the achievement row itself: 40001 names group 3, and that
    // group's row supplies action 362 and attribute 70002.
    const auto& achieve = *data.missionDataList[2];
    EXPECT_EQ(std::tie(achieve.repeat_info, achieve.target_count, achieve.actionIndex, achieve.attr1_value),
              std::make_tuple(1, 10, 362, 70002));
    EXPECT_EQ(achieve.missionListSortType, eMissionListSortType::Reward);
    const auto& sudden = *data.missionDataList[3];
    EXPECT_EQ(std::tie(sudden.stageIndex, sudden.target_count, sudden.missionStageInfoImageId, sudden.start_cond_index),
              std::make_tuple(777, 1, 51, 0));
}

TEST_F(MissionModelTest, AKnownIndexUpdatesOnlyCountAndStatusWhateverTheType) {
    MissionData data;
    data.SetMissionDataInfo(*Wire(0, 1001, 1, 1), 0);
    // The same index reported as a daily mission of another stage: the
    // record keeps its type, stage, table fields and rewards.
    data.SetMissionDataInfo(*Wire(1, 1001, 3, 9), 555);
    ASSERT_EQ(data.missionDataList.size(), 1u);
    // Only 9 and Complete come from the second report. The count is stored as sent, so 9 stands
    // beside a target of 3 without being cut down.
    const auto& info = *data.missionDataList[0];
    EXPECT_EQ(std::tie(info.missionType, info.stageIndex, info.target_count, info.nowCount, info.missionStatus,
                       info.missionListSortType),
              std::make_tuple(0, 501, 3, 9, Status::Complete, eMissionListSortType::Complete));
    EXPECT_EQ(info.rewardIndex, (std::vector<int>{6101, 6301}));
}

// A failed join must not lose the mission, since the server's numbers are still valid without a
// row. The record is added with action 0 and exactly one warning says which lookup failed.
TEST_F(MissionModelTest, AMissionWithoutItsRowsIsKeptWithTheServersNumbersAndLogged) {
    struct Case {
        int type, index;
        const char* logged;
    } cases[] = {
        {0, 1004, "MissionGroup row 9"},   // row there, its group missing: the row's fields, no action
        {0, 9999, "MissionStage row 9999"},
        {2, 49999, "MissionAchieve row 49999"},
        {7, 123, "unknown type 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Emptied for each case, because the check below expects a single line and would otherwise
        // also count those of earlier cases.
        warnings.clear();
        MissionData data;
        data.SetMissionDataInfo(*Wire(c.type, c.index, 1, 4), 0);
        ASSERT_EQ(data.missionDataList.size(), 1u);
        const auto& info = *data.missionDataList[0];
        EXPECT_EQ(std::tie(info.missionType, info.missionIndex, info.nowCount, info.missionStatus, info.actionIndex),
                  std::make_tuple(c.type, c.index, 4, Status::Progress, 0));
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.logged), std::string::npos) << warnings[0];
    }
    // The join goes in two steps, row first and group second. Mission 1004 fails only at the
    // second, so stage 502 and target 6 are already filled in.
    MissionData data;
    data.SetMissionDataInfo(*Wire(0, 1004, 1, 4), 0);
    EXPECT_EQ(std::tie(data.missionDataList[0]->stageIndex, data.missionDataList[0]->target_count),
              std::make_tuple(502, 6));
}

// SetStatus stores the number it is given but changes the sort type for 0 to 3 alone. The steps
// run on one object and their order matters: 9 follows 2 and leaves Reward, -1 follows 3 and
// leaves Complete.
TEST_F(MissionModelTest, AStatusOutsideTheFourKeepsTheSortType) {
    MissionDataInfo info;
    const std::tuple<int, eMissionListSortType> steps[] = {
        {2, eMissionListSortType::Reward}, {9, eMissionListSortType::Reward}, {0, eMissionListSortType::Wait},
        {1, eMissionListSortType::Progress}, {3, eMissionListSortType::Complete}, {-1, eMissionListSortType::Complete}};
    for (const auto& [status, sort] : steps) {
        info.SetStatus(status);
        EXPECT_EQ(static_cast<int>(info.missionStatus), status);
        EXPECT_EQ(info.missionListSortType, sort) << status;
    }
}

// Dropping a mission from the list and checking its achievement are independent. Of the five
// entries two become records, yet the dropped 50001 in state 3 still unlocks ach_6, and the null
// entry is skipped.
TEST_F(MissionModelTest, TheLoginDropsSuddenMissionsThatDoNotRunButChecksEveryAchievement) {
    MissionData data;
    data.SetMissionDataInfo(*Wire(0, 1002, 1), 0); // an earlier list is emptied by the caller
    data.ClearAllMissionDataInfo();
    data.UpdateMissions(MissionData::MissionList{
        Wire(3, 50001, 0),      // sudden waiting: dropped, checked (nothing to unlock in Wait)
        Wire(0, 1001, 2, 3),    // stage reward: kept, unlocks position 27
        Wire(3, 50001, 3),      // sudden complete: dropped, yet unlocks position 6
        Wire(2, 40001, 1, 4),   // in progress: kept, unlocks nothing
        nullptr,
    });
    ASSERT_EQ(data.missionDataList.size(), 2u);
    EXPECT_EQ(data.missionDataList[0]->missionIndex, 1001);
    EXPECT_EQ(data.missionDataList[1]->missionIndex, 40001);
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"ach_27", "ach_6"}));

    data.ClearAllMissionDataInfo();
    // State 1 creates the record and state 2 then finds it by index, so one record is left with
    // the later status. UpdateMissions looks up stage 503 in the row itself, as a wire mission
    // carries no stage.
    data.UpdateMissions(MissionData::MissionList{Wire(3, 50001, 1, 0), Wire(3, 50001, 2, 1)});
    ASSERT_EQ(data.missionDataList.size(), 1u) << "the second report of one index merges into the first";
    EXPECT_EQ(std::tie(data.missionDataList[0]->stageIndex, data.missionDataList[0]->missionStatus),
              std::make_tuple(503, Status::Reward))
        << "a running sudden mission takes its row's stage";
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"ach_27", "ach_6"})) << "already unlocked";
}

TEST_F(MissionModelTest, TheRefreshAppliesTheSameRulesWithoutTheAchievements) {
    MissionData data;
    // With the second argument false the achievement check is left out; otherwise 1001 would
    // unlock ach_27 and 50001 ach_6. The sudden mission is judged entry by entry: its state 3 is
    // dropped, and the state 2 after it still makes a record.
    data.UpdateMissions(MissionData::MissionList{Wire(0, 1001, 3), Wire(3, 50001, 3), Wire(3, 50001, 2)}, false);
    ASSERT_EQ(data.missionDataList.size(), 2u);
    EXPECT_EQ(data.missionDataList[1]->stageIndex, 503);
    EXPECT_TRUE(Unlocked().empty());
    // A missing list means nothing was reported, which is not the same as a player without
    // missions, so the records stay.
    data.UpdateMissions(std::nullopt);
    EXPECT_EQ(data.missionDataList.size(), 2u) << "no list changes nothing";
}

// Status decides first, in the order Reward, Progress, Wait, Complete, and list position settles
// ties. In the second case 1003 wins over 1001 because it was added earlier, not because of its
// number.
TEST_F(MissionModelTest, TheStageMissionIsTheFirstClaimableThenRunningThenWaitingThenDone) {
    struct Case {
        const char* what;
        std::vector<std::tuple<int, int>> missions; // index, state (all of stage 501)
        int expected;
    } cases[] = {
        {"a reward listed after a running one", {{1001, 1}, {1002, 2}}, 1002},
        {"two running: the first in the list", {{1003, 1}, {1001, 1}}, 1003},
        {"waiting before done", {{1001, 3}, {1002, 0}, {1003, 3}}, 1002},
        {"all done: the first", {{1003, 3}, {1001, 3}}, 1003},
        {"none of the stage", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MissionData data;
        // This mission comes first in the list and is claimable, so it would win every case if the
        // stage were not compared. In the last case it is the sole record and the pick must still
        // be null, shown as 0.
        data.SetMissionDataInfo(*Wire(0, 1004, 2), 0); // stage 502's
        for (const auto& [index, state] : c.missions) data.SetMissionDataInfo(*Wire(0, index, state), 0);
        const auto picked = data.GetMissionDataInfoForNowStage(501);
        EXPECT_EQ(picked ? picked->missionIndex : 0, c.expected);
    }
}

// The order of insertion matters here: lists come back in it, and mission 1004, added sixth, is
// later reached as element 5.
TEST_F(MissionModelTest, ListsAndPicksByTypeStageAndTab) {
    MissionData data;
    for (const auto& m : {Wire(0, 1001, 3), Wire(1, 30001, 1), Wire(1, 30012, 1), Wire(2, 40001, 1),
                          Wire(2, 40002, 1), Wire(0, 1004, 2)})
        data.SetMissionDataInfo(*m, 0);
    // Passing 501 overrides the row's 503, which is why the sudden lookup below finds the mission
    // under 501 and nothing under 503.
    data.SetMissionDataInfo(*Wire(3, 50001, 0), 501); // sudden, waiting: still the stage's sudden mission
    auto indexes = [](const MissionData::InfoList& list) {
        std::vector<int> out;
        for (const auto& info : list) out.push_back(info->missionIndex);
        return out;
    };
    EXPECT_EQ(indexes(data.GetMissionDataInfolist(eMissionType::Daily)), (std::vector<int>{30001}))
        << "the all-complete reward mission is left out";
    EXPECT_EQ(indexes(data.GetMissionDataInfolist(eMissionType::Stage)), (std::vector<int>{1001, 1004}));
    // The sudden mission on stage 501 is not in this list, which holds missions of the stage type
    // alone.
    EXPECT_EQ(indexes(data.GetMissionDataInfolistForStage(501)), (std::vector<int>{1001}));
    // The argument is compared with RepeatInfo: 40002 has 0, while 40001 has 1 and is left out.
    EXPECT_EQ(indexes(data.GetMissionDataInfolistForAchieve(0)), (std::vector<int>{40002}));
    EXPECT_EQ(data.GetMissionDataInfoForDailyAllCompleteReward()->missionIndex, 30012);
    EXPECT_EQ(data.GetMissionDataInfoForSudden(501)->missionIndex, 50001);
    EXPECT_EQ(data.GetMissionDataInfoForSudden(503), nullptr);
    // The waiting sudden mission on the same stage does not count against it. With no stage
    // mission to find unfinished, an unknown stage such as 999 is also clear.
    EXPECT_TRUE(data.IsAllClearStageMission(501)) << "its one stage mission is complete";
    EXPECT_FALSE(data.IsAllClearStageMission(502));
    EXPECT_TRUE(data.IsAllClearStageMission(999)) << "a stage without missions";

    data.EditMissionDataInfoStatus(7, 1004, Status::Complete); // the type is not compared
    EXPECT_EQ(data.missionDataList[5]->missionListSortType, eMissionListSortType::Complete);
    EXPECT_TRUE(data.IsAllClearStageMission(502));
    data.RemoveMissionDataInfo(30001);
    // An unknown index is ignored. Seven records less 30001 leave six, and the daily list is empty
    // although 30012 is still held.
    data.RemoveMissionDataInfo(12345);
    EXPECT_TRUE(data.GetMissionDataInfolist(eMissionType::Daily).empty());
    EXPECT_EQ(data.missionDataList.size(), 6u);
}

TEST_F(MissionModelTest, NamesFillTheirFormatByAction) {
    // The model asks this function for partner names, so no partner rows are needed. The number in
    // the result shows that attribute 1, here 70002, is what gets passed on.
    MissionData::SetPartnerNameSource([](int partner) { return "Partner#" + std::to_string(partner); });
    // Action 3 uses the target count as a grade level: 12 matches this row's UsergradeLevel, and
    // the row's Index 4 ends the name's key.
    testing::ReplaceTableRows("UserGradeLevel", {testing::TableLine<tb_UserGradeLevel>(
                                                    {{"Index", "4"}, {"UsergradeLevel", "12"}, {"UsergradeNumber", "2"}})});
    // The action decides what fills {0}. Stage, fish, item and partner actions put a name from
    // attribute 1 there and the target in {1}; 43 and 103 use attribute 2 as a plain number, and
    // 242 uses it as a rarity. Actions 101 and 376 put the target itself in {0}, whatever the
    // attributes hold.
    struct Case {
        int action, attr1, attr2;
        const char* format;
        const char* expected;
    } cases[] = {
        {3, 0, 0, "grade {0}", "grade UserGrade_Level_4"},
        {22, 501, 0, "{0} x{1}", "tb_Stage_name_501 x12"},
        {26, 501, 0, "{0} x{1}", "tb_Stage_name_501 x12"},
        {42, 10101, 0, "{0} x{1}", "tb_Fish_name_10101 x12"},
        {62, 10101, 0, "{0} x{1}", "tb_Fish_name_10101 x12"},
        {43, 5, 60, "{0}cm {1}", "60cm 12"},
        {103, 5, 60, "{0}cm {1}", "60cm 12"},
        {232, 9001, 0, "{0} x{1}", "tb_MissionItem_name_9001 x12"},
        {242, 0, 4, "{0}", "Common_Item_Rarity_Name_4"},
        {362, 70002, 0, "{0} {1}", "Partner#70002 12"},
        {378, 70002, 0, "{0} {1}", "Partner#70002 12"},
        {376, 70002, 0, "{0}", "12"}, // in the partner range, yet no partner action
        {101, 7, 8, "{0} fish", "12 fish"},
    };
    testing::ReplaceTableRows("Stage", {testing::TableLine<tb_Stage>({{"Index", "501"}})});
    testing::ReplaceTableRows("Fish", {testing::TableLine<tb_Fish>({{"Index", "10101"}})});
    for (const auto& c : cases) {
        MissionDataInfo info;
        info.actionIndex = c.action;
        info.attr1_value = c.attr1;
        info.attr2_value = c.attr2;
        // The same target serves each case and equals no attribute, so a 12 in an expected text
        // shows where the target went.
        info.target_count = 12;
        EXPECT_EQ(MissionData::GetMissionName(c.format, info), c.expected) << c.action;
    }
    // The fixture's destructor does not know these three tables, so the test that filled them has
    // to empty them.
    for (const char* table : {"UserGradeLevel", "Stage", "Fish"})
        if (const auto* t = TsvTableData::FindTable(table)) t->clearManager();
}

// The name's two sources are kept apart by giving the wire a group other than the row's. The
// format found here has no placeholders, so the result is its key, and the 101 in it shows that
// the row's group chose the format.
TEST_F(MissionModelTest, AFinishedMissionsNameComesFromItsWireGroupAndItsRow) {
    MissionData data;
    // Group 2 (a stage action) from the wire, the format of the row's group 1
    // (action 101) and the row's target 3; the achievement is unlocked.
    EXPECT_EQ(data.GetCompleteMissionName(*Wire(0, 1001, 2, 0, 2)), "MissionName_101");
    // Asking for the name has a side effect: it also runs the achievement check for the mission.
    // Code that wants the text alone still unlocks ach_27 for a mission in state 2.
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"ach_27"}));
    // The type selects the table to search, so index 1001 having a row of type 0 does not help
    // type 7.
    EXPECT_EQ(data.GetCompleteMissionName(7, 1001, 101, 0, 0), "") << "a type outside the four: empty format";
}

// The check needs no MissionData: it works from a mission index and a state, finds the first row
// for that index and uses its position in the id list. States 0 and 1 stop before anything is
// unlocked.
TEST_F(MissionModelTest, AchievementsOnlyForRewardOrCompleteThroughTheFirstMatchingRow) {
    struct Case {
        int mission, state;
        std::vector<std::string> unlocked;
    } cases[] = {
        {40001, 0, {}},         {40001, 1, {}},
        {40001, 2, {"ach_4"}},  {40001, 3, {"ach_4"}}, // the first of its two rows
        {1003, 3, {}},          // position 28: outside the list
        {1002, 3, {}},          // position 0: "none"
        {30001, 3, {}},         // no row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mission) + " state " + std::to_string(c.state));
        // Without a new sign-in the ach_4 unlocked for state 2 would still be recorded when state
        // 3 is tried, and that case would pass without proving anything.
        NewSignIn();
        MissionData::CheckSocialAchievementFromMission(c.mission, c.state);
        EXPECT_EQ(Unlocked(), c.unlocked);
    }
}

// Finished means state 2 exactly. Mission 40001 in state 3 has been claimed already and is not
// queued, so of five entries only the two equal pointers remain.
TEST_F(MissionModelTest, TheQueueTakesFinishedMissionsOnlyDuplicatesIncludedAndNeverMerges) {
    MissionData data;
    // No list leaves the queue present but empty, so it can be read without a null check.
    data.SetNotifyCompleteMissionList(std::nullopt);
    EXPECT_TRUE(data.notifyCompleteMissionList->empty());
    const auto twice = Wire(0, 1001, 2);
    data.SetNotifyCompleteMissionList(MissionData::MissionList{twice, Wire(0, 1002, 1), twice, nullptr, Wire(2, 40001, 3)});
    ASSERT_EQ(data.notifyCompleteMissionList->size(), 2u);
    EXPECT_EQ((*data.notifyCompleteMissionList)[0], twice) << "the answer's own record";
    EXPECT_EQ((*data.notifyCompleteMissionList)[1], twice);
    // Queueing is separate from the model's records; a mission enters those through
    // SetMissionDataInfo or UpdateMissions.
    EXPECT_TRUE(data.missionDataList.empty());
}

TEST_F(MissionModelTest, TheMiddleStoryPlaysOnceAtItsExactCount) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // store.
    const auto prefs = std::filesystem::temp_directory_path() / ("rc-missions-" + std::to_string(::getpid()) + ".sqlite");
    // A store left by an earlier run could already hold the flag for 1001, and the count of 2
    // would then report false.
    std::filesystem::remove(prefs);
    engine::PlayerPrefs::Open(prefs);
    MissionDataInfo info;
    info.missionIndex = 1001;
    info.middle_story_target_count = 2;
    // The count is compared for equality with the target of 2, so a jump from 1 to 3 skips the
    // story.
    const std::tuple<int, bool> counts[] = {{1, false}, {2, true}, {3, false}}; // passed it unseen: not any more
    for (const auto& [count, active] : counts) {
        info.nowCount = count;
        EXPECT_EQ(MissionData::CheckActiveMiddleStoryInfo(info), active) << count;
    }
    // Puts the count back to the one value that gave true above. The false expected after saving
    // can then come only from the stored flag.
    info.nowCount = 2;
    MissionData::SaveMiddleStoryInfo(1001, true);
    EXPECT_TRUE(MissionData::LoadMiddleStoryInfo(1001));
    EXPECT_FALSE(MissionData::LoadMiddleStoryInfo(1002));
    EXPECT_FALSE(MissionData::CheckActiveMiddleStoryInfo(info));
    // The store is closed before its file is deleted, as it has the file open until then.
    engine::PlayerPrefs::Close();
    std::filesystem::remove(prefs);
}

TEST_F(MissionModelTest, LocalDataStandsInForTheServersList) {
    // The local list is built around this mission: stage mission 1001, which comes before it, is
    // made Complete, and 1003 itself waits.
    Skerry::QX_App::Instance()->StartMissionStoryMissionIndex = 1003;
    MissionData data;
    data.SetMockUpData();
    std::vector<std::tuple<int, int, Status>> made; // type, index, status
    for (const auto& info : data.missionDataList) made.emplace_back(info->missionType, info->missionIndex, info->missionStatus);
    // Four stage missions, one per row, are followed by eleven dailies and one achievement. The
    // dailies run from 30001 to 30011 although the table has rows for 30001 and 30012 only, so
    // they follow a fixed range and not the table. The sudden mission is not made.
    ASSERT_EQ(made.size(), 4u + 11u + 1u);
    EXPECT_EQ(made[0], std::make_tuple(0, 1001, Status::Complete));
    EXPECT_EQ(made[2], std::make_tuple(0, 1003, Status::Wait));
    EXPECT_EQ(made[4], std::make_tuple(1, 30001, Status::Progress));
    EXPECT_EQ(made[14], std::make_tuple(1, 30011, Status::Progress));
    EXPECT_EQ(made[15], std::make_tuple(2, 40001, Status::Progress)) << "only the first of each achievement sequence";
    // Mission 1001 is Complete and has position 27, so an achievement check would have unlocked
    // ach_27; local data must not touch the player's achievements.
    EXPECT_TRUE(Unlocked().empty());
}

} // namespace
} // namespace missions_test
