// The attendance model against the loopback server: the check-in's stamp
// flags (stored, and read back after a restart on the same preferences file),
// the server's two times, the boards of "/atdnc" and the restart's board id.
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "events/AttendanceViewModel.h"
#include "framework/screens/GameIoc.h"
#include "testing/TestPrefsFile.h"
#include "tests/protocol/ModelRequestFixture.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Canned JSON replies set with Answer go through the attendance model's requests, which Run drives
// to their end, and the tests then compare the model's fields and the stored flags with what the
// reply carried. The flags are read and written through static calls on the model class, so they
// are shared state that outlives a request, and each test works on a preferences file the fixture
// opens before it and closes after it. Stamp builds the JSON that serves both as a check-in's
// single stamp and as one row of a board.
json Stamp(const std::string& id, int day) {
    return {{"index", day}, {"id", id}, {"count", day}, {"reward_type", 0}, {"reward_index", 6101}, {"reward_count", 100}};
}

// One value for all three boards, so a single comparison checks them together. After a check-in,
// true means the answer had no stamp for that board. False is weaker evidence, because a flag that
// was never set reads false too.
struct Flags {
    bool basic, event07, event14;
    bool operator==(const Flags&) const = default;
};
// The test library finds this operator through the type's namespace and uses it when a comparison
// fails, so the message names the boards.
std::ostream& operator<<(std::ostream& out, const Flags& f) {
    return out << "Basic " << f.basic << ", Event_07 " << f.event07 << ", Event_14 " << f.event14;
}
// Reads by board name, while the tests write by AttendanceType. The two must reach the same stored
// entry for the comparisons to hold.
Flags Stored() {
    return {AttendanceViewModel::IsFirstCheck("Basic"), AttendanceViewModel::IsFirstCheck("Event_07"),
            AttendanceViewModel::IsFirstCheck("Event_14")};
}

class AttendanceModelTest : public pipeline_test::ModelRequestTest {
protected:
    void SetUp() override {
        ModelRequestTest::SetUp();
        prefs = testing::OpenTestPrefs("rc-attendance-model");
        // The installer has to be in place before InstallViewModel, so that Model() finds an
        // AttendanceViewModel.
        Rivercast::GameIoc::SetViewModelInstaller([](engine::InstanceContainer& c) { c.Register<AttendanceViewModel>(); });
        Rivercast::GameIoc::InstallViewModel();
    }
    void TearDown() override {
        ModelRequestTest::TearDown();
        testing::CloseTestPrefs(prefs);
    }
    std::shared_ptr<AttendanceViewModel> Model() { return Rivercast::GameIoc::AttendanceViewModel(); }

    // Kept because the restart test opens the same file a second time and TearDown needs it to
    // close the store.
    std::filesystem::path prefs;
};

TEST_F(AttendanceModelTest, TheCheckInRecordsWhichStampsAreNewAndTheServersTimes) {
    struct Case {
        const char* what;
        json basic;
        json events;
        Flags flags;
    };
    // Boards are told apart by id, not by position: e1 is the 7-day board, e2 the 14-day one. The
    // case with every board stamped sends e2 before e1 and still clears both flags, while e3
    // changes none.
    const Case cases[] = {
        {"no stamp at all", nullptr, json::array(), {true, true, true}},
        {"a basic stamp", Stamp("basic-1", 3), json::array(), {false, true, true}},
        {"a 7-day stamp", nullptr, json::array({Stamp("e1", 2)}), {true, false, true}},
        {"a 14-day stamp", nullptr, json::array({Stamp("e2", 5)}), {true, true, false}},
        {"every board stamped", Stamp("basic-1", 4), json::array({Stamp("e2", 6), Stamp("e1", 3)}), {false, false, false}},
        {"a stamp of an unknown board", nullptr, json::array({Stamp("e3", 1)}), {true, true, true}},
        {"events left out", Stamp("basic-1", 5), nullptr, {false, true, true}},
    };
    auto model = Model();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every flag the opposite first: each answer sets all three.
        AttendanceViewModel::SetFirstCheck(AttendanceType::Basic, !c.flags.basic);
        AttendanceViewModel::SetFirstCheck(AttendanceType::Event_07, !c.flags.event07);
        AttendanceViewModel::SetFirstCheck(AttendanceType::Event_14, !c.flags.event14);
        // The key is spelled "curent_time" on the wire. A corrected spelling here would leave
        // currentTime without its value.
        json fields{{"curent_time", "2026-12-28 08:49:30"}, {"end_time", "2026-12-29 00:00:00"}, {"basic", c.basic}};
        // Two forms of absence are covered: a missing basic stamp goes out as an explicit null,
        // missing events as no key at all.
        if (!c.events.is_null()) fields["events"] = c.events;
        Answer("/atdnc/check", fields);
        ASSERT_TRUE(Run(model->RequestAttendanceRewardCheck()));
        EXPECT_EQ(Stored(), c.flags);
        EXPECT_EQ(model->currentTime, "2026-12-28 08:49:30");
        EXPECT_EQ(model->endTime, "2026-12-29 00:00:00");
    }
}

TEST_F(AttendanceModelTest, TheStampFlagsSurviveARestartOnTheSamePreferencesFile) {
    EXPECT_EQ(Stored(), (Flags{false, false, false})) << "unset flags read false";
    Answer("/atdnc/check", {{"curent_time", "2026-12-28 08:00:00"}, {"end_time", "2026-12-29 00:00:00"},
                            {"basic", Stamp("basic-1", 3)}, {"events", json::array({Stamp("e1", 2)})}});
    ASSERT_TRUE(Run(Model()->RequestAttendanceRewardCheck()));
    AttendanceViewModel::SetFirstCheck(AttendanceType::Basic, true); // the stamp shown
    const Flags before = Stored();
    // The answer stamps basic and e1, giving false, false, true, and the call above then turns
    // basic back to true. Two of the three differ from the unset value, so a store that lost its
    // contents could not pass the check after the restart.
    EXPECT_EQ(before, (Flags{true, false, true}));

    // Closing the store, resetting the engine and opening the file again imitates a new run of the
    // program, so the flags must come from the file and not from memory.
    engine::PlayerPrefs::Close();
    engine::Engine::Reset();
    engine::PlayerPrefs::Open(prefs);
    EXPECT_EQ(Stored(), before);
}

TEST_F(AttendanceModelTest, TheBoardsAnswerReplacesTheBoardsAndKeepsTheNextDate) {
    auto model = Model();
    // The count of 2 is deliberately unlike the three rows in data, so the size of 3 checked below
    // can only come from the rows.
    const json board{{"id", "basic-1"}, {"count", 2}, {"check", true},
                     {"data", json::array({Stamp("basic-1", 1), Stamp("basic-1", 2), Stamp("basic-1", 3)})}};
    const json e1{{"id", "e1"}, {"start_date", "2026-12-27 00:00:00"}, {"end_date", "2027-01-02 21:00:00"},
                  {"count", 1}, {"check", true}, {"data", json::array({Stamp("e1", 1)})}};
    Answer("/atdnc", {{"date", "2026-12-28"}, {"next_date", "2026-12-29"}, {"basic", board}, {"events", {e1}}});
    ASSERT_TRUE(Run(model->RequestAttendanceInfo()));
    ASSERT_NE(model->GetBasicAttendanceData(), nullptr);
    EXPECT_EQ(model->GetBasicAttendanceData()->data->size(), 3u);
    EXPECT_TRUE(model->IsFirstAttendance);
    ASSERT_EQ(model->GetEventAttendanceData().size(), 1u);
    EXPECT_EQ(model->GetEventAttendanceData()[0]->id, "e1");
    EXPECT_EQ(model->nextTime, "2026-12-29");

    // Not checked in, no event board: the old event board goes.
    json later = board;
    later["check"] = false;
    Answer("/atdnc", {{"date", "2026-12-29"}, {"next_date", "2026-12-30"}, {"basic", later}, {"events", json::array()}});
    ASSERT_TRUE(Run(model->RequestAttendanceInfo()));
    EXPECT_FALSE(model->IsFirstAttendance);
    EXPECT_TRUE(model->GetEventAttendanceData().empty());
    EXPECT_EQ(model->nextTime, "2026-12-30");

    // An answer without a basic board counts as not checked in.
    Answer("/atdnc", {{"date", "2026-12-29"}, {"next_date", "2026-12-30"}});
    ASSERT_TRUE(Run(model->RequestAttendanceInfo()));
    // The answer before this one did bring a basic board, so null proves that an answer without
    // one clears it.
    EXPECT_EQ(model->GetBasicAttendanceData(), nullptr);
    EXPECT_FALSE(model->IsFirstAttendance);
}

TEST_F(AttendanceModelTest, TheRestartKeepsTheNewBoardsIdAndAFailureChangesNothing) {
    auto model = Model();
    Answer("/atdnc/reset", {{"atdnc_id", "basic-2"}});
    ASSERT_TRUE(Run(model->RequestBasicAttendanceReset()));
    EXPECT_EQ(model->GetBasicResetDescId(), "basic-2");

    // The body holds both times although the answer is a failure, so an empty currentTime below
    // shows that the body was not taken over.
    Answer("/atdnc/check", {{"curent_time", "2026-12-28 08:00:00"}, {"end_time", "2026-12-29 00:00:00"}}, 1200);
    screens.answers.push_back(0);
    EXPECT_FALSE(Run(model->RequestAttendanceRewardCheck()));
    EXPECT_EQ(model->currentTime, "");
    // A successful check-in without stamps would have set all three to true, so all false means
    // that no flag was written.
    EXPECT_EQ(Stored(), (Flags{false, false, false})) << "a failed check-in records nothing";
}

} // namespace
