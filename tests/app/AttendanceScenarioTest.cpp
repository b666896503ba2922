// The attendance popup in the whole client, in-process on the virtual clock,
// against the loopback game server answering from the returning player's
// scenario (routes replaced per test): the lobby entry's check-in, the basic
// board's stamps and its once-only animation, the pages of the event boards,
// boards the cells cannot hold, the countdown, the restart and a failed
// check-in. What is asserted is what the popup shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/motion/Animator.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "events/AttendanceViewModel.h"
#include "events/attendance/AttendanceViewController.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "tests/app/OpenPopups.h"
#include "tests/app/ScenarioClient.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Rivercast::FlowNavigationHelper;
using Rivercast::ePopupUi;

json Day(const std::string& board, int day, bool special = false) {
    return {{"index", day}, {"id", board}, {"count", day}, {"reward_type", special ? 1 : 0},
            {"reward_index", 6101}, {"reward_count", 100 * day}};
}
json Days(const std::string& board, int days) {
    json list = json::array();
    for (int d = 1; d <= days; ++d) list.push_back(Day(board, d, d == days));
    return list;
}
json Basic(int count, int days, bool check = true) {
    return {{"id", "basic-1"}, {"count", count}, {"check", check}, {"data", Days("basic-1", days)}};
}
json Event(const std::string& id, int count, int days) {
    return {{"id", id}, {"start_date", "2026-12-27 00:00:00"}, {"end_date", "2027-01-02 21:00:00"},
            {"count", count}, {"check", true}, {"data", Days(id, days)}};
}
std::string Boards(const json& basic, const json& events) {
    return json{{"code", 1000}, {"date", "2026-12-28"}, {"next_date", "2026-12-29"}, {"basic", basic}, {"events", events}}
        .dump();
}
std::string Check(const json& basic, const json& events, const std::string& now = "2026-12-28 08:49:30",
                  const std::string& end = "2026-12-29 00:00:00") {
    return json{{"code", 1000}, {"curent_time", now}, {"end_time", end}, {"basic", basic}, {"events", events}}.dump();
}

struct Flags {
    bool basic, event07, event14;
    bool operator==(const Flags&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Flags& f) {
    return out << "Basic " << f.basic << ", Event_07 " << f.event07 << ", Event_14 " << f.event14;
}
Flags Stored() {
    return {AttendanceViewModel::IsFirstCheck("Basic"), AttendanceViewModel::IsFirstCheck("Event_07"),
            AttendanceViewModel::IsFirstCheck("Event_14")};
}

// What the popup shows.
struct Shown {
    int view = -1;                 // the board kind whose view shows
    std::vector<std::string> days; // the day texts of the cells shown, in order
    std::vector<std::string> stamped;
    std::vector<std::string> animated; // cells whose stamp animator runs
    bool prev = false, next = false;   // the page buttons take taps
    std::string title, info2, nextTime;
};

class AttendanceScenarioTest : public app_test::ScenarioClientTest {
protected:
    AttendanceScenarioTest() : ScenarioClientTest(app_test::ReturningPlayerScenario(), "rc-attendance") {}

    // The lobby reached; the entry's shop offers closed (and the attendance
    // popup left open when it came).
    void Enter() {
        signIn = std::make_shared<engine::HeadlessGameSignIn>();
        StartClient(signIn, app_test::kEntryStandInPopups);
        ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr; }));
        Settle();
        CloseOffers();
        errors.clear(); // what the start-up logged is not the popup's
    }
    static Skerry::ViewController* Lobby() {
        auto* lobby = FlowNavigationHelper::GetPageViewController<Skerry::ViewController>(Rivercast::ePageUi::Lobby_Ui);
        return lobby && lobby->IsVisible ? lobby : nullptr;
    }
    static AttendanceViewController* Popup() {
        auto* popup = FlowNavigationHelper::GetPopupViewController<AttendanceViewController>(ePopupUi::Popup_Attendance);
        return popup && popup->IsVisible ? popup : nullptr;
    }
    void CloseOffers() { ClosePopups({"Popup_Shop_Special", "Popup_Shop_AD"}); }
    void Settle() { ScenarioClientTest::Settle(1.0, 3); }
    // Taps an object of the top screen by name, as a finger would.
    bool Tap(const std::string& name) {
        engine::GameObject* go = OnTop(name);
        if (!go) return false;
        const bool tapped = engine::EventSystem::Tap(*go);
        Settle();
        return tapped;
    }
    // From the lobby by its attendance button.
    void OpenFromLobby() {
        ASSERT_EQ(TopName(), "Lobby_Ui");
        Tap("_attendanceButton");
        ASSERT_NE(Popup(), nullptr) << TopName();
    }
    void Close() {
        Tap("_pageCloseBtn");
        ASSERT_EQ(Popup(), nullptr);
    }
    std::vector<std::string> PathsSince(std::size_t mark) const {
        std::vector<std::string> paths;
        const auto all = server.requests();
        for (std::size_t i = mark; i < all.size(); ++i)
            if (all[i].path.rfind("/atdnc", 0) == 0) paths.push_back(all[i].path);
        return paths;
    }

    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
    static Shown Read() {
        Shown s;
        auto* popup = Popup();
        if (!popup) return s;
        for (int i = 0; i < static_cast<int>(popup->_ViewObj.size()); ++i)
            if (popup->_ViewObj[i] && popup->_ViewObj[i]->activeSelf()) s.view = i;
        std::vector<AttendanceBaseItemViewController*> cells;
        if (s.view == 0) cells = popup->BasicCells();
        const auto& fixed = s.view == 1 ? popup->_event07ObjList : popup->_event14ObjList;
        if (s.view > 0)
            for (const auto& cell : fixed)
                if (cell && cell->gameObject().activeSelf()) cells.push_back(cell.get());
        for (auto* cell : cells) {
            const std::string day = TextOf(cell->_textIndex);
            s.days.push_back(day);
            if (cell->_rewardedCheckObj && cell->_rewardedCheckObj->activeSelf()) s.stamped.push_back(day);
            if (cell->Animator() && cell->Animator()->enabled()) s.animated.push_back(day);
        }
        s.prev = popup->_pagePrevBtn->interactable();
        s.next = popup->_pageNextBtn->interactable();
        s.title = TextOf(popup->_title);
        s.info2 = TextOf(popup->_info2);
        s.nextTime = TextOf(popup->_nextTimeText);
        return s;
    }
    static std::vector<std::string> Numbers(int from, int to) {
        std::vector<std::string> list;
        for (int i = from; i <= to; ++i) list.push_back(std::to_string(i));
        return list;
    }

    std::shared_ptr<engine::HeadlessGameSignIn> signIn;
};

// Not checked in: the lobby reads the boards, pushes the popup, which checks
// in and reads them again; the new stamp of day 3 plays once. A second
// opening that day (the check-in gives no stamp now) shows it still, unanimated.
TEST_F(AttendanceScenarioTest, TheEntryChecksInAndTheNewStampAnimatesOnce) {
    server.Route("POST", "/atdnc", testing::FakeResponse::Text(200, Boards(Basic(3, 5, false), json::array())));
    server.Route("POST", "/atdnc/check", testing::FakeResponse::Text(200, Check(Day("basic-1", 3), json::array())));
    signIn = std::make_shared<engine::HeadlessGameSignIn>();
    StartClient(signIn, app_test::kEntryStandInPopups);
    ASSERT_TRUE(RunUntil([] { return Popup() != nullptr; })) << TopName();
    Settle();
    EXPECT_EQ(PathsSince(0), (std::vector<std::string>{"/atdnc", "/atdnc/check", "/atdnc"}));
    EXPECT_EQ(TopName(), "Popup_Attendance");
    Shown s = Read();
    EXPECT_EQ(s.view, 0);
    EXPECT_EQ(s.days, Numbers(1, 5));
    EXPECT_EQ(s.stamped, Numbers(1, 3));
    EXPECT_EQ(s.animated, std::vector<std::string>{"3"});
    EXPECT_EQ(s.title, "Daily Attendance");
    EXPECT_FALSE(s.prev);
    EXPECT_FALSE(s.next) << "no event board";
    EXPECT_EQ(Stored(), (Flags{true, true, true})) << "the stamp was shown";

    // Closing lets the entry's chain go on to the lobby.
    Close();
    Settle();
    CloseOffers();
    ASSERT_EQ(TopName(), "Lobby_Ui");

    server.Route("POST", "/atdnc/check", testing::FakeResponse::Text(200, Check(nullptr, json::array())));
    const std::size_t mark = server.requests().size();
    OpenFromLobby();
    EXPECT_EQ(PathsSince(mark), (std::vector<std::string>{"/atdnc/check", "/atdnc"}));
    s = Read();
    EXPECT_EQ(s.days, Numbers(1, 5)) << "each day once";
    EXPECT_EQ(s.stamped, Numbers(1, 3));
    EXPECT_TRUE(s.animated.empty()) << "the stamp plays once";
    EXPECT_EQ(Stored(), (Flags{true, true, true}));
}

TEST_F(AttendanceScenarioTest, CheckedInTheEntryPushesNoPopup) {
    Enter();
    EXPECT_EQ(PathsSince(0), std::vector<std::string>{"/atdnc"});
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(TopName(), "Lobby_Ui");
}

// The scenario's own boards: the first check-in stamps basic day 3 and the
// 7-day board's day 2; its flags are asserted after each answer.
TEST_F(AttendanceScenarioTest, TheScenariosBoardsStepToTheSevenDayBoardAndBack) {
    Enter();
    OpenFromLobby();
    Shown s = Read();
    EXPECT_EQ(s.view, 0);
    EXPECT_EQ(s.days, Numbers(1, 7));
    EXPECT_EQ(s.stamped, Numbers(1, 3));
    EXPECT_EQ(s.animated, std::vector<std::string>{"3"});
    EXPECT_EQ(s.nextTime, "15h 10m left");
    EXPECT_TRUE(s.next);
    // The 7-day board's new stamp is recorded when that board is shown.
    EXPECT_EQ(Stored(), (Flags{true, false, true}));

    Tap("_pageNextBtn");
    s = Read();
    EXPECT_EQ(s.view, 1);
    EXPECT_EQ(s.days, Numbers(1, 7));
    EXPECT_EQ(s.stamped, Numbers(1, 2));
    EXPECT_TRUE(s.animated.empty()) << "event stamps do not animate";
    EXPECT_EQ(s.info2, "Event until :2d 21h");
    EXPECT_TRUE(s.prev);
    EXPECT_FALSE(s.next);
    EXPECT_EQ(Stored(), (Flags{true, true, true}));

    Tap("_pagePrevBtn");
    s = Read();
    EXPECT_EQ(s.view, 0);
    EXPECT_EQ(s.days, Numbers(1, 7)) << "each basic day once";
    EXPECT_TRUE(s.animated.empty());
    EXPECT_FALSE(s.prev);
    EXPECT_TRUE(s.next);
    Close();
    EXPECT_EQ(TopName(), "Lobby_Ui");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

struct BoardCase {
    const char* name;
    json events;
    std::vector<int> pages;          // the views shown stepping next from Basic
    std::vector<std::size_t> cells;  // the cells shown on each page
    bool warned = false;             // what the cells cannot show is logged
};

class AttendanceBoardsTest : public AttendanceScenarioTest, public ::testing::WithParamInterface<BoardCase> {};

// Steps next from the basic board until the next button stops taking taps,
// then back to the basic board; every basic day shows once at every visit.
TEST_P(AttendanceBoardsTest, PagesFollowTheBoardsAndCellsHoldWhatFits) {
    const BoardCase& c = GetParam();
    server.Route("POST", "/atdnc", testing::FakeResponse::Text(200, Boards(Basic(2, 4), c.events)));
    server.Route("POST", "/atdnc/check", testing::FakeResponse::Text(200, Check(nullptr, json::array())));
    Enter();
    // Shared with the sink, which stays until the engine is reset.
    const auto warned = std::make_shared<std::vector<std::string>>();
    engine::Log::SetSink([warned](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning && text.find("Attendance:") != std::string_view::npos)
            warned->emplace_back(text);
    });
    OpenFromLobby();
    std::vector<int> pages{Read().view};
    std::vector<std::size_t> cells{Read().days.size()};
    for (int step = 0; Read().next && step < 5; ++step) {
        Tap("_pageNextBtn");
        pages.push_back(Read().view);
        cells.push_back(Read().days.size());
    }
    EXPECT_EQ(pages, c.pages);
    EXPECT_EQ(cells, c.cells);
    EXPECT_EQ(!warned->empty(), c.warned) << (warned->empty() ? "" : warned->front());
    for (int step = 0; Read().prev && step < 5; ++step) Tap("_pagePrevBtn");
    const Shown back = Read();
    EXPECT_EQ(back.view, 0);
    EXPECT_EQ(back.days, Numbers(1, 4));
    EXPECT_FALSE(back.prev);
    Close();
}

INSTANTIATE_TEST_SUITE_P(
    Boards, AttendanceBoardsTest,
    ::testing::Values(BoardCase{"none", json::array(), {0}, {4}},
                      BoardCase{"only14", json::array({Event("e2", 3, 14)}), {0, 2}, {4, 14}},
                      BoardCase{"both", json::array({Event("e1", 2, 7), Event("e2", 3, 14)}), {0, 1, 2}, {4, 7, 14}},
                      // Days beyond the fixed cells are left out (and logged).
                      BoardCase{"eightDaysOnTheSevenDayBoard", json::array({Event("e1", 8, 8)}), {0, 1}, {4, 7}, true},
                      // Paged as the 14-day board, but no "e2" board fills it.
                      BoardCase{"unknownId", json::array({Event("e3", 1, 5)}), {0, 2}, {4, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttendanceScenarioTest, ABoardGoneOnTheReloadLeavesItsCellsHidden) {
    server.Route("POST", "/atdnc",
                 testing::FakeResponse::Text(200, Boards(Basic(2, 4), json::array({Event("e1", 2, 7)}))));
    server.Route("POST", "/atdnc/check", testing::FakeResponse::Text(200, Check(nullptr, json::array())));
    Enter();
    OpenFromLobby();
    ASSERT_TRUE(Read().next);
    server.Route("POST", "/atdnc", testing::FakeResponse::Text(200, Boards(Basic(2, 4), json::array())));
    Tap("_pageNextBtn");
    Shown s = Read();
    EXPECT_EQ(s.view, 1);
    EXPECT_TRUE(s.days.empty());
    EXPECT_EQ(s.info2, "Event until");
    Tap("_pagePrevBtn");
    s = Read();
    EXPECT_EQ(s.view, 0);
    EXPECT_EQ(s.days, Numbers(1, 4));
    EXPECT_FALSE(s.next) << "no event board now";
}

TEST_F(AttendanceScenarioTest, TheCountdownShowsHoursWithoutDaysAndCountsEachSecond) {
    server.Route("POST", "/atdnc/check", testing::FakeResponse::Text(200, Check(nullptr, json::array(),
                                                                              "2026-12-28 00:00:00",
                                                                              "2026-12-29 01:10:05")));
    Enter();
    // 25 h 10 min and a few seconds: the popup's load takes less than those seconds.
    OpenFromLobby();
    EXPECT_EQ(Read().nextTime, "1h 10m left");
    pump->Seconds(5.5);
    EXPECT_EQ(Read().nextTime, "1h 9m left") << "counted down a second at a time";
    Close();

    server.Route("POST", "/atdnc/check", testing::FakeResponse::Text(200, Check(nullptr, json::array(),
                                                                              "2026-12-29 02:00:00",
                                                                              "2026-12-29 01:10:00")));
    OpenFromLobby();
    EXPECT_EQ(Read().nextTime, "00h 00m left");
}

TEST_F(AttendanceScenarioTest, TheRestartAsksFirstAndReloadsTheBasicBoardOnOk) {
    server.Route("POST", "/atdnc/check", testing::FakeResponse::Text(200, Check(nullptr, json::array())));
    Enter();
    OpenFromLobby();
    Tap("_resetBtn");
    auto* ask = app_test::OpenMessagePopup("Start the attendance board again");
    ASSERT_NE(ask, nullptr) << TopName();
    std::size_t mark = server.requests().size();
    ASSERT_TRUE(ask->btnCancel);
    engine::EventSystem::Tap(ask->btnCancel->gameObject());
    Settle();
    EXPECT_EQ(app_test::OpenMessagePopup("Start the attendance board again"), nullptr);
    EXPECT_TRUE(PathsSince(mark).empty()) << "Cancel sends nothing";

    server.Route("POST", "/atdnc/reset", testing::FakeResponse::Text(200, R"({"code":1000,"atdnc_id":"basic-2"})"));
    server.Route("POST", "/atdnc", testing::FakeResponse::Text(200, Boards(Basic(1, 3), json::array())));
    Tap("_resetBtn");
    ask = app_test::OpenMessagePopup("Start the attendance board again");
    ASSERT_NE(ask, nullptr);
    mark = server.requests().size();
    engine::EventSystem::Tap(ask->btnOk->gameObject());
    Settle();
    EXPECT_EQ(PathsSince(mark), (std::vector<std::string>{"/atdnc/reset", "/atdnc/check", "/atdnc"}));
    EXPECT_EQ(Rivercast::GameIoc::AttendanceViewModel()->GetBasicResetDescId(), "basic-2");
    const Shown s = Read();
    EXPECT_EQ(s.view, 0);
    EXPECT_EQ(s.days, Numbers(1, 3));
    EXPECT_EQ(s.stamped, Numbers(1, 1));
}

TEST_F(AttendanceScenarioTest, AFailedCheckInKeepsTheShownBoard) {
    server.Route("POST", "/atdnc",
                 testing::FakeResponse::Text(200, Boards(Basic(2, 4), json::array({Event("e1", 2, 7)}))));
    server.Route("POST", "/atdnc/check", testing::FakeResponse::Text(200, Check(nullptr, json::array())));
    Enter();
    OpenFromLobby();
    const Shown before = Read();
    server.Route("POST", "/atdnc/check", testing::FakeResponse::Text(200, R"({"code":1200})"));
    const std::size_t mark = server.requests().size();
    Tap("_pageNextBtn");
    EXPECT_EQ(PathsSince(mark), std::vector<std::string>{"/atdnc/check"}) << "the boards are not read";
    const Shown after = Read();
    EXPECT_EQ(after.view, 0);
    EXPECT_EQ(after.days, before.days);
    EXPECT_EQ(after.stamped, before.stamped);
}

} // namespace
