// The ranking lists in the whole client, in-process on the virtual clock,
// against the loopback game server answering from the returning player's
// scenario: the master cup's ranking and reward popups opened from the master
// cup page, the rows' pictures, and the season ranking page opened from the
// lobby with its season steps and its claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Resources.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "events/RankingViewModel.h"
#include "events/mastercup/screens/MasterCupRankingPopups.h"
#include "events/mastercup/screens/RankingRows.h"
#include "events/ranking/RankingViewController.h"
#include "framework/NetFormat.h"
#include "framework/PngCodec.h"
#include "framework/ProfilePicture.h"
#include "framework/QX_Time.h"
#include "framework/QX_Util.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "lobby/LobbyViewController.h"
#include "player/MyProfileViewModel.h"
#include "protocol/NetworkService.h"
#include "tests/app/ScenarioClient.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Rivercast::FlowNavigationHelper;
using Rivercast::ePageUi;
using Rivercast::ePopupUi;

// Expected texts go through the client's own localisation lookup, so the tests follow the loaded
// text tables instead of fixed wording. A key is looked up within its category; Cup and Rank below
// fix the category.
std::string Text(const std::string& key, const std::string& category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}
std::string Cup(const std::string& key) { return Text(key, "MasterCup"); }
std::string Rank(const std::string& key) { return Text(key, "Ranking"); }

// Builds one ranking row as the server sends it. The level is fixed at 20, which is why a player
// row made here reads "Lv 20" later on. Row(0) and Row(-1) are used for players without a rank.
json Row(int rank, const std::string& nickname = "Someone", int score = 100, int grade = 1,
         const std::string& picture = "") {
    return {{"rank", rank}, {"lang", "us"}, {"level", 20}, {"grade", grade}, {"nickname", nickname},
            {"pf_img", picture}, {"score", score}};
}
// Makes ranks 1 to count in order, named "P1", "P2" and so on, with scores of 1000 times the rank.
// List position i therefore holds "P" followed by i + 1, which lets a test tell which row landed
// where.
json Rows(int count) {
    json rows = json::array();
    for (int i = 1; i <= count; ++i) rows.push_back(Row(i, "P" + std::to_string(i), 1000 * i));
    return rows;
}
// Takes the body by value, so the caller's JSON is not changed when the code is added. The tests
// use 1000 for an answer that succeeds; the failing season step sends 4001 in its place.
std::string Answer(json body) {
    body["code"] = 1000;
    return body.dump();
}

// What a ranking row or the player's row shows.
struct RowShown {
    // Empty when a medal stands in for the number, so rank and medal have to be checked together:
    // first place reads as an empty rank with medal 1.
    std::string rank;
    int medal = 0; // the medal shown, 0 for none
    // Comes from the row's empty-row image. The player's own row is read without one, so this
    // stays false there.
    bool empty = false;
    std::string level, nickname, grade, score, unit;
    bool pictureSeen = false; // the profile picture shows a texture, in white
    std::string picture;      // its texture's name
    bool operator==(const RowShown&) const = default;
};
std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : ""; }
// Copies the widgets' present state into plain values, so the result stays valid after the list
// reuses the cell for another row. Missing text widgets read as an empty string, and without an
// emptyImage the row counts as not empty.
RowShown Read(const RankingRowWidgets& w, const engine::GameObject* emptyImage = nullptr) {
    RowShown r;
    r.rank = TextOf(w.rankText);
    // The medals count only while their group is active, since a medal object can keep its own
    // active flag under a hidden group. Medals are numbered from 1, so index 2 gives medal 3, and
    // 0 is left for none.
    if (w.medalGroup && w.medalGroup->activeSelf())
        for (int i = 0; i < 3; ++i)
            if (w.medals[static_cast<std::size_t>(i)]->activeSelf()) r.medal = i + 1;
    r.empty = emptyImage && emptyImage->activeSelf();
    r.level = TextOf(w.levelText);
    r.nickname = TextOf(w.nicknameText);
    r.grade = TextOf(w.gradeText);
    r.score = TextOf(w.scoreText);
    r.unit = TextOf(w.unitText);
    if (auto* image = w.profileImage.get()) {
        // A texture alone is not enough: the image must also have some opacity, because a row
        // without a usable picture is left transparent.
        r.pictureSeen = image->texture && image->color.a > 0;
        r.picture = image->texture ? image->texture->name : "";
    }
    return r;
}

// Runs the client as the returning player. A test sets the server's answers first, then taps its
// way to a screen as a player would, and finally reads the widgets and the recorded requests. The
// order matters, because opening a screen is what sends its request.
class RankingScreensTest : public app_test::ScenarioClientTest {
protected:
    RankingScreensTest() : ScenarioClientTest(app_test::ReturningPlayerScenario(), "rc-ranking") {}

    // An ASSERT inside a helper ends the helper and not the test that called it, so after a
    // failure here the test body still runs on from the wrong screen. The first failure reported
    // is the one to look at.
    void Enter() {
        EnterLobby();
        ASSERT_EQ(TopName(), "Lobby_Ui");
    }
    // Hides the base class's version, so a plain Settle() in this fixture runs with one fixed pair
    // of arguments. Tap, TapObject and Back all end with it, and the screen can be read right
    // after them.
    void Settle() { ScenarioClientTest::Settle(1.0, 3); }

    // Taps a button of the top screen by name, as a finger would.
    bool Tap(const std::string& name) {
        engine::GameObject* go = OnTop(name);
        // A button that is not on the top screen gives false with nothing tapped and no time
        // passed.
        if (!go) return false;
        const bool tapped = engine::EventSystem::Tap(*go);
        Settle();
        return tapped;
    }
    // For buttons that a name cannot single out, such as the reward slots, which repeat in each
    // row of a list.
    bool TapObject(engine::GameObject& go) {
        const bool tapped = engine::EventSystem::Tap(go);
        Settle();
        return tapped;
    }
    void Back() {
        FlowNavigationHelper::BackKey();
        Settle();
    }
    void PassContentTutorial() {
        // Does nothing when no tutorial is on top, so callers need not know whether it has been
        // seen already. The limit of 20 taps makes a tutorial that never closes fail at the
        // caller's next screen check instead of looping forever.
        for (int taps = 0; TopName() == "Popup_ContentsTutorial" && taps < 20; ++taps) Tap("btnNext");
    }
    void OpenMasterCupPage() {
        ASSERT_EQ(TopName(), "Lobby_Ui");
        Tap("_masterButton");
        PassContentTutorial();
        ASSERT_EQ(TopName(), "MasterCup_Ui");
    }
    static std::string Body(const testing::RecordedRequest& r) { return r.body; }
    // Bodies come back in the order the requests were recorded, so front() is the first one sent
    // and back() the latest. Each is parsed as JSON, and a body that is not JSON throws.
    std::vector<json> BodiesOf(const std::string& path) const {
        std::vector<json> bodies;
        for (const auto& r : server.requests())
            if (r.path == path) bodies.push_back(json::parse(r.body));
        return bodies;
    }
    // Counts from the start of the client's run, including what the lobby asks for on entry. Tests
    // that check for new requests therefore take a count beforehand and compare with it.
    std::size_t CountOf(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests())
            if (r.path == path) ++n;
        return n;
    }
    // Presses OK on each message popup active in the scene, not just the top one, and fails when
    // there is none. An expected error that never appeared is thus reported here.
    void AcknowledgeError() {
        bool found = false;
        for (auto* popup : engine::FindObjectsOfType<Skerry::MessagePopupBase>())
            if (popup->gameObject().activeInHierarchy()) {
                popup->BtnOk();
                found = true;
            }
        EXPECT_TRUE(found) << "an error popup";
        Settle();
    }

    // ---- the master cup's popups
    static MasterCup_PopupRankingInfo* RankingPopup() {
        return FlowNavigationHelper::GetPopupViewController<MasterCup_PopupRankingInfo>(ePopupUi::Popup_MasterCupResult);
    }
    static MasterCup_PopupRankRewardInfo* RewardPopup() {
        return FlowNavigationHelper::GetPopupViewController<MasterCup_PopupRankRewardInfo>(
            ePopupUi::Popup_MasterCupRankingRewardInfo);
    }
    // The running contest's ranking popup, opened on this answer.
    void OpenRanking(const std::string& answer) {
        // The route must be in place before the tap, because the popup fills itself from the
        // answer to the request that opening it causes. The master cup page has to be on top, so
        // callers go back to it before opening the popup again.
        server.Route("POST", "/mastercup/ranking", testing::FakeResponse::Text(200, answer));
        Tap("RankingViewBtn");
        ASSERT_EQ(TopName(), "Popup_MasterCupResult");
    }
    // The list cell at a position, scrolled to first.
    static engine::GameObject* CellAt(engine::RecyclingScrollList& list, int index) {
        // The list keeps cells for the positions near its view and reuses them while scrolling. A
        // cell pointer taken earlier may show another row after this call, and the result can
        // still be null when the list has no such position.
        if (!list.CellAt(index)) list.ScrollToCell(index);
        return list.CellAt(index);
    }
    static RowShown ReadCell(engine::RecyclingScrollList& list, int index) {
        engine::GameObject* cell = CellAt(list, index);
        // A missing cell comes back as a rank that no real row shows, so the comparison fails with
        // a readable message instead of the test crashing on a null pointer.
        if (!cell) {
            RowShown none;
            none.rank = "<no cell>";
            return none;
        }
        auto* row = cell->GetComponent<RankingRowCell>();
        return Read(row->widgets, row->emptyImage.get());
    }

    // ---- the season page
    static RankingViewController* Page() {
        auto* page = FlowNavigationHelper::GetPageViewController<RankingViewController>(ePageUi::Ranking_Ui);
        // A controller can still exist after its page has closed, so a hidden one counts as no
        // page. LeavePage and the null checks in the tests depend on this.
        return page && page->IsVisible ? page : nullptr;
    }
    // The lobby's ranking banner button: it loads the current season and
    // opens the page (its content tutorial first, once).
    void OpenSeasonPage() {
        ASSERT_EQ(TopName(), "Lobby_Ui");
        Tap("RankUiShowBtn");
        PassContentTutorial();
        ASSERT_NE(Page(), nullptr) << TopName();
    }
    // Also usable when the page is already closed: it then only checks that the lobby is on top,
    // which OpenSeasonPage needs for the next opening.
    void LeavePage() {
        if (Page()) Back();
        ASSERT_EQ(TopName(), "Lobby_Ui");
    }
    // A button that is missing counts as not usable, so a check for a disabled button also passes
    // when the button is absent.
    static bool Usable(const engine::Ref<engine::Button>& b) { return b && b->interactable(); }

    std::shared_ptr<RankingViewModel> Seasons() const { return Rivercast::GameIoc::RankingViewModel(); }
};

// ---------------------------------------------------------------- master cup popups

TEST_F(RankingScreensTest, TheMasterCupRankingPopupShowsItsEdgeCases) {
    Enter();
    OpenMasterCupPage();
    struct Case {
        const char* what;
        json answer;
        // The length of the list and not the number of rows answered: any answer with at least one
        // row is filled up to 100 positions, and an answer with none gives 0.
        int positions;           // list positions
        std::string noRank;      // the no-ranking text
        struct Position {
            std::string rank;
            int medal;
            bool empty;
            std::string nickname;
        };
        // Keyed by list position, which starts at 0, so position 6 holds rank 7.
        std::map<int, Position> rows; // positions checked
        // The player's row words a missing rank differently from a list row. Ranks 0 and -1 both
        // give the prediction text here, while in the list 0 reads "0" and -1 reads "- - - -".
        std::string ownRank;
        int ownMedal;
        std::string renew;       // the next-update text, "" when not checked
    };
    const std::string none = Rank("Ranking_List_None"), predict = Cup("MasterCup_PredictionRanking");
    // Status 3 comes with a next update time, and the popup is still expected to show the
    // settlement text: the status decides before the time is looked at.
    const json settled = {{"mts_status", 3}, {"rankings", Rows(2)}, {"player_rank", Row(5)},
                          {"next_renew_time", "2026-12-28 09:10:00"}};
    // Ranks 1 to 3 show a medal and no number, and filler rows follow the same rule. With two rows
    // answered, position 2 is a filler with medal 3 and no number, and position 3 is a filler
    // reading "4". With seven, position 7 reads "8" and position 99 reads "100".
    const Case cases[] = {
        {"seven rows fill 100 positions with numbered empty rows",
         {{"mts_status", 4}, {"rankings", Rows(7)}, {"player_rank", Row(4, "Fisher")}},
         100, "",
         {{0, {"", 1, false, "P1"}}, {6, {"7", 0, false, "P7"}}, {7, {"8", 0, true, ""}}, {99, {"100", 0, true, ""}}},
         "4", 0, Cup("MasterCup_Renewal_Time_End")},
        {"two rows: the third position is an empty row with the third medal",
         {{"mts_status", 2}, {"rankings", Rows(2)}, {"player_rank", Row(2, "Fisher")}},
         100, "", {{1, {"", 2, false, "P2"}}, {2, {"", 3, true, ""}}, {3, {"4", 0, true, ""}}}, "", 2, ""},
        {"no rows: the no-ranking text and no list", {{"mts_status", 4}, {"rankings", json::array()}, {"player_rank", Row(0)}},
         0, none, {}, predict, 0, ""},
        {"an unranked list row and the player ranked -1",
         {{"mts_status", 4}, {"rankings", json::array({Row(-1, "Nobody"), Row(0, "Zero")})}, {"player_rank", Row(-1)}},
         100, "", {{0, {"- - - -", 0, false, "Nobody"}}, {1, {"0", 0, false, "Zero"}}}, predict, 0, ""},
        {"in settlement: the update text says so", settled, 100, "", {}, "5", 0, Cup("MasterCup_Renewal_Time_End")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenRanking(Answer(c.answer));
        auto* popup = RankingPopup();
        ASSERT_NE(popup, nullptr);
        // Taken anew in each round, since the popup is closed and opened again between the cases.
        auto& list = *popup->rankingList;
        EXPECT_EQ(list.totalCount, c.positions);
        EXPECT_EQ(popup->noRankText->text, c.noRank);
        if (c.positions == 0) {
            EXPECT_TRUE(list.VisibleCells().empty());
        }
        for (const auto& [position, expected] : c.rows) {
            const RowShown shown = ReadCell(list, position);
            EXPECT_EQ(shown.rank, expected.rank) << position;
            EXPECT_EQ(shown.medal, expected.medal) << position;
            EXPECT_EQ(shown.empty, expected.empty) << position;
            EXPECT_EQ(shown.nickname, expected.nickname) << position;
            if (expected.empty) {
                // Joining the three texts checks them at once: the result is empty only if level,
                // score and grade all are.
                EXPECT_EQ(shown.level + shown.score + shown.grade, "") << position;
            }
        }
        // Read without an empty-row image, because the player's row is a fixed group of widgets
        // outside the list and is never a filler.
        const RowShown own = Read(popup->MyRankingGroup);
        EXPECT_EQ(own.rank, c.ownRank);
        EXPECT_EQ(own.medal, c.ownMedal);
        if (!c.renew.empty()) {
            EXPECT_EQ(popup->renewTimeText->text, c.renew);
        }
        // The next round's RankingViewBtn is on the page under the popup, so the popup has to be
        // closed first.
        Back();
        ASSERT_EQ(TopName(), "MasterCup_Ui");
    }
}

// The answer has no player_rank at all, which differs from a row ranked 0 or -1. The popup then
// builds the row from the player's own profile, hence the nickname "Fisher" and level 1 instead of
// the 20 that Row would have sent.
TEST_F(RankingScreensTest, TheMasterCupPlayerRowWithoutARowIsThePlayersOwn) {
    Enter();
    OpenMasterCupPage();
    OpenRanking(Answer({{"mts_status", 4}, {"rankings", Rows(1)}}));
    const RowShown own = Read(RankingPopup()->MyRankingGroup);
    EXPECT_EQ(own.rank, Cup("MasterCup_PredictionRanking"));
    EXPECT_EQ(own.nickname, "Fisher");
    EXPECT_EQ(own.level, "Lv 1");
    // The selected contest is the big fish one: 0 hundredths of a cm.
    EXPECT_EQ(own.score, "0");
    EXPECT_EQ(own.unit, "CM");
}

TEST_F(RankingScreensTest, TheUpdateCountdownRunsToZeroWithoutReloading) {
    Enter();
    OpenMasterCupPage();
    // The time is taken from the same clock that the countdown runs on. It starts 65 seconds ahead
    // so that the text has to pass from minutes to seconds while the test watches.
    const sys::DateTime next = QX_Util::GetNowDateTime(true) + sys::TimeSpan::FromSeconds(65);
    OpenRanking(Answer({{"mts_status", 1},
                        {"rankings", Rows(3)},
                        {"player_rank", Row(3, "Fisher")},
                        {"next_renew_time", next.TryToString("yyyy-MM-dd HH:mm:ss").value_or("")}}));
    auto* popup = RankingPopup();
    const std::string first = popup->renewTimeText->text;
    // Opening the popup already uses up some time while it settles, so a small range is accepted
    // in place of one exact value.
    EXPECT_TRUE(first == "01:04" || first == "01:03" || first == "01:05") << first;
    const std::size_t loads = CountOf("/mastercup/ranking");
    // Starting from 63 to 65 seconds, 30 seconds later 33 to 35 are left, and each of those begins
    // with "00:3".
    pump->Seconds(30, 0.25);
    EXPECT_TRUE(popup->renewTimeText->text.rfind("00:3", 0) == 0) << popup->renewTimeText->text;
    // Now 75 seconds have passed since the first reading, more than the 65 there were. The text
    // must stop at zero, and the 5 further seconds show that it neither goes below zero nor starts
    // again.
    pump->Seconds(45, 0.25);
    EXPECT_EQ(popup->renewTimeText->text, "00:00");
    pump->Seconds(5, 0.25);
    EXPECT_EQ(popup->renewTimeText->text, "00:00");
    EXPECT_EQ(CountOf("/mastercup/ranking"), loads) << "reaching zero does not reload";
    // A contest in settlement opened next stops the countdown for good.
    Back();
    // The earlier countdown must not write over the settlement text. Three seconds of running time
    // give a leftover countdown the chance to do so before the text is read.
    OpenRanking(Answer({{"mts_status", 3}, {"rankings", Rows(1)}}));
    pump->Seconds(3, 0.25);
    EXPECT_EQ(RankingPopup()->renewTimeText->text, Cup("MasterCup_Renewal_Time_End"));
}

// The next update's time shows the whole time left: minutes and seconds,
// led by the whole hours from an hour on; an update time already passed
// reads zero.
TEST_F(RankingScreensTest, TheNextUpdateShowsTheWholeTimeLeft) {
    Enter();
    OpenMasterCupPage();
    struct Case {
        const char* what;
        // The 30 seconds on top of the round times absorb what opening the popup takes. Without
        // them 65 minutes would already read "01:04:" by the time the text is checked. A negative
        // value lies in the past.
        int seconds;        // from now on the server clock
        std::string shown;  // the text's start (the seconds run on)
    } cases[] = {
        {"65 minutes", 65 * 60 + 30, "01:05:"},
        {"59 minutes", 59 * 60 + 30, "59:"},
        {"26 hours", 26 * 3600 + 30, "26:00:"},
        {"passed 5 minutes ago", -5 * 60, "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const sys::DateTime next = QX_Util::GetNowDateTime(true) + sys::TimeSpan::FromSeconds(c.seconds);
        OpenRanking(Answer({{"mts_status", 1},
                            {"rankings", Rows(3)},
                            {"player_rank", Row(3, "Fisher")},
                            {"next_renew_time", next.TryToString("yyyy-MM-dd HH:mm:ss").value_or("")}}));
        const std::string shown = RankingPopup()->renewTimeText->text;
        // rfind with position 0 asks whether the text starts with the expected part, so the
        // seconds that run on are left out of the comparison.
        EXPECT_EQ(shown.rfind(c.shown, 0), 0u) << shown;
        // Checks that nothing but two digits of seconds follows. "01:05:" has 6 characters and
        // must grow to 8, and "59:" has 3 and must grow to 5, so no hour part may appear. "00:00"
        // is complete with its 5 characters and gets none added.
        EXPECT_EQ(shown.size(), c.shown.size() + (c.shown.size() == 5 ? 0u : 2u)) << shown;
        Back();
        ASSERT_EQ(TopName(), "MasterCup_Ui");
    }
}

// Checks how a grade level picks its picture and its title. Each registered picture carries its
// number in the texture's name, and that name is what the test compares.
TEST_F(RankingScreensTest, TheGradeOfARowFollowsTheGradeTables) {
    Enter();
    // The grade pictures, so that the one shown can be told apart.
    for (int k = 0; k <= 4; ++k)
        engine::Resources::RegisterImage(MyProfileViewModel::GetGradeTextThumbnailPath(k),
                                         engine::Texture2D{"grade_" + std::to_string(k), 1, 1, {255, 255, 255, 255}});
    OpenMasterCupPage();
    // The grade title rows open at grade levels 1, 3, 6 and 9.
    struct Case {
        int grade;
        std::string picture;
        bool hasGradeText;
    };
    // The highest title row that the grade has reached decides the picture: 5 lies past 3 but
    // below 6, so it takes the second row's "grade_2". Grade 0 lies below the first row, and 99
    // keeps the top picture, but neither has a title text.
    const Case cases[] = {{0, "grade_0", false}, {1, "grade_1", true}, {3, "grade_2", true},
                          {5, "grade_2", true},  {9, "grade_4", true}, {99, "grade_4", false}};
    json rows = json::array();
    // The size is read before the row is added, so the ranks run from 4 upwards and no row takes a
    // medal.
    for (const Case& c : cases) rows.push_back(Row(static_cast<int>(rows.size()) + 4, "G", 1, c.grade));
    OpenRanking(Answer({{"mts_status", 4}, {"rankings", rows}, {"player_rank", Row(9, "Fisher", 1, 3)}}));
    auto& list = *RankingPopup()->rankingList;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("grade " + std::to_string(cases[i].grade));
        auto* cell = CellAt(list, static_cast<int>(i))->GetComponent<RankingRowCell>();
        auto* picture = cell->widgets.gradeImage.get();
        ASSERT_TRUE(picture->texture);
        EXPECT_EQ(picture->texture->name, cases[i].picture);
        EXPECT_EQ(cell->widgets.gradeText->text.empty(), !cases[i].hasGradeText) << cell->widgets.gradeText->text;
    }
    // The player's row follows the same table: grade 3 opens the second title row.
    EXPECT_EQ(RankingPopup()->MyRankingGroup.gradeImage->texture->name, "grade_2");
}

// Covers how a reward tier becomes a row: a medal or a rank text, up to four reward slots, the
// mark on the player's tier and the alternating background.
TEST_F(RankingScreensTest, TheRewardRowsShowTheirTiersSlotsAndMark) {
    Enter();
    OpenMasterCupPage();
    // Each tier tries another shape. The first covers rank 2 alone and gets a medal. The second
    // has a reward index of 0 in the middle. The third has reward type 0. The fourth has lists of
    // different lengths: two types, three indices and one count.
    const json tiers = json::array({
        {{"rank_type", 1}, {"index", 11}, {"min_rank", 2}, {"max_rank", 2},
         {"reward_type", {1}}, {"reward_index", {6301}}, {"reward_count", {200}}},
        {{"rank_type", 1}, {"index", 12}, {"min_rank", 4}, {"max_rank", 10},
         {"reward_type", {1, 1, 1}}, {"reward_index", {6101, 0, 6301}}, {"reward_count", {5000, 9, 80}}},
        {{"rank_type", 5}, {"index", 13}, {"min_rank", 11}, {"max_rank", 20},
         {"reward_type", {0}}, {"reward_index", {6101}}, {"reward_count", {100}}},
        {{"rank_type", 2}, {"index", 14}, {"min_rank", 1}, {"max_rank", 30},
         {"reward_type", {1, 1}}, {"reward_index", {6101, 6301, 6201}}, {"reward_count", {7}}},
    });
    // Both routes are set before the popup opens, as its content comes from two answers: the tiers
    // from this one, and the tier to be marked from player_reward_index in the ranking answer. The
    // value 12 matches the second tier's index, not its position.
    server.Route("POST", "/mastercup/reward/info", testing::FakeResponse::Text(200, Answer({{"mastercup_rewards", tiers}})));
    server.Route("POST", "/mastercup/ranking",
                 testing::FakeResponse::Text(200, Answer({{"mts_status", 1}, {"rankings", Rows(3)}, {"player_reward_index", 12}})));
    Tap("RewardBtn");
    ASSERT_EQ(TopName(), "Popup_MasterCupRankingRewardInfo");
    auto* popup = RewardPopup();
    EXPECT_EQ(popup->titleText->text, Cup("MasterCup_Big_reward")) << "the running contest is the big fish one";
    auto& list = *popup->rewardList;
    ASSERT_EQ(list.totalCount, 4);
    struct Expect {
        std::string rank;
        int medal;
        bool mark;
        std::vector<std::string> slots; // the counts of the shown slots, in slot order ("-" hidden)
    };
    // A slot keeps its place when one before it is hidden: the second tier shows x5000, a gap for
    // the 0 index although it has a count of 9, then x80. In the last tier the single count leaves
    // a single slot. Rank texts use the tier's max_rank, for example 10 for ranks 4 to 10.
    const Expect expected[] = {
        {"", 2, false, {"x200", "-", "-", "-"}},
        {sys::Format(Rank("Ranking_List_1"), 10), 0, true, {"x5000", "-", "x80", "-"}},
        {sys::Format(Rank("Ranking_List_1"), 20), 0, false, {"x100", "-", "-", "-"}},
        {sys::Format(Rank("Ranking_List_2"), 30), 0, false, {"x7", "-", "-", "-"}},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("tier " + std::to_string(i));
        auto* row = CellAt(list, i)->GetComponent<RankingRewardRowCell>();
        EXPECT_EQ(row->rankText->text, expected[i].rank);
        int medal = 0;
        // The medals are looked at only while their group is shown, so a tier with a rank text
        // gives 0 whatever the single medals' flags are.
        if (row->medalGroup->activeSelf())
            for (int m = 0; m < 3; ++m)
                if (row->medals[static_cast<std::size_t>(m)]->activeSelf()) medal = m + 1;
        EXPECT_EQ(medal, expected[i].medal);
        EXPECT_EQ(row->willReceiveMark->activeSelf(), expected[i].mark);
        std::vector<std::string> slots;
        // Hidden slots are kept as "-" instead of being skipped, so a reward that moved to another
        // slot would fail the comparison.
        for (const auto& slot : row->slots) slots.push_back(slot.parent->activeSelf() ? slot.countText->text : "-");
        EXPECT_EQ(slots, expected[i].slots);
        // Even rows take the first background, odd rows the second.
        EXPECT_EQ(row->background1->activeSelf(), i % 2 == 0);
        EXPECT_EQ(row->background2->activeSelf(), i % 2 == 1);
    }
    // A slot of reward type 0 opens nothing; one of another type the item detail.
    TapObject(CellAt(list, 2)->GetComponent<RankingRewardRowCell>()->slots[0].button->gameObject());
    EXPECT_EQ(TopName(), "Popup_MasterCupRankingRewardInfo");
    TapObject(CellAt(list, 1)->GetComponent<RankingRewardRowCell>()->slots[2].button->gameObject());
    EXPECT_EQ(TopName(), "Popup_CommonItemInfo");
    // The first step back closes the item detail alone and the reward popup is still open under
    // it; the second returns to the page.
    Back();
    EXPECT_EQ(TopName(), "Popup_MasterCupRankingRewardInfo");
    Back();
    EXPECT_EQ(TopName(), "MasterCup_Ui");
}

// ---------------------------------------------------------------- pictures

TEST_F(RankingScreensTest, PicturesAreFetchedOnlyFromPublicHttpsAddresses) {
    Enter();
    OpenMasterCupPage();
    // Keeps the colon, so the port can be put directly after another host name. The localhost
    // address below thus leads to the test's own server, where a request would be recorded.
    const std::string port = server.url().substr(server.url().rfind(':'));
    const std::vector<std::string> refused = {
        "file:///etc/passwd", "http://example.com/a.png", server.url("/pic/loopback.png"),
        "https://localhost" + port + "/pic/localhost.png", "https://user@example.com/a.png"};
    json rows = json::array();
    // Ranks begin at 4 to stay clear of the medals, and each row carries one of the refused
    // addresses, so list position i belongs to refused[i].
    for (const auto& url : refused) rows.push_back(Row(static_cast<int>(rows.size()) + 4, "R", 1, 1, url));
    OpenRanking(Answer({{"mts_status", 4}, {"rankings", rows}}));
    auto& list = *RankingPopup()->rankingList;
    for (std::size_t i = 0; i < refused.size(); ++i) {
        SCOPED_TRACE(refused[i]);
        EXPECT_FALSE(ReadCell(list, static_cast<int>(i)).pictureSeen);
    }
    // A picture that is not shown might still have been asked for. The recorded requests settle
    // that for the addresses which lead to the loopback server: none may have a path under /pic/.
    for (const auto& r : server.requests()) EXPECT_EQ(r.path.rfind("/pic/", 0), std::string::npos) << r.path;
    // The rule itself, by table.
    const std::pair<const char*, bool> table[] = {
        {"https://cdn.example.com/p/1.png", true}, {"https://8.8.8.8/p.png", true},
        {"http://cdn.example.com/p.png", false},   {"file:///tmp/p.png", false},
        {"https://127.0.0.1/p.png", false},        {"https://10.1.2.3/p.png", false},
        {"https://192.168.0.9/p.png", false},      {"https://localhost/p.png", false},
        {"https://[::1]/p.png", false},            {"https://2130706433/p.png", false},
        {"", false}};
    // Calls the rule directly without any request, so addresses can be covered that the test must
    // not try to reach.
    for (const auto& [url, allowed] : table) EXPECT_EQ(ProfilePicture::IsPictureUrl(url), allowed) << url;
}

// First shows that a body which decodes is displayed and one which does not leaves the picture
// transparent. Then it reuses a cell while its first picture is still on the way, to check that
// the late answer does not replace the new row's picture.
TEST_F(RankingScreensTest, APictureShowsWhenItIsAnImageAndAMovedCellEndsWithItsNewRowsPicture) {
    Enter();
    OpenMasterCupPage();
    // The loopback server stands in for the public picture host.
    ProfilePicture::SetAddressRule([](std::string_view) { return true; });
    // A texture of 2 by 2 pixels with 4 bytes each needs the 16 bytes given here. The width of 2
    // checked later shows that the texture came from this body.
    const std::string png = PngCodec::Encode(engine::Texture2D{"", 2, 2, std::vector<std::uint8_t>(16, 200)});
    server.Route("GET", "/pic/good.png", testing::FakeResponse::Text(200, png));
    server.Route("GET", "/pic/text.png", testing::FakeResponse::Text(200, "this is no picture"));
    // The delay leaves time to scroll the list while this picture is still being fetched.
    auto slow = testing::FakeResponse::Text(200, png);
    slow.delay = std::chrono::milliseconds(1500);
    server.Route("GET", "/pic/slow.png", slow);
    for (int i = 0; i < 20; ++i) server.Route("GET", "/pic/" + std::to_string(i) + ".png", testing::FakeResponse::Text(200, png));

    json rows = json::array({Row(4, "Good", 1, 1, server.url("/pic/good.png")),
                             Row(5, "Text", 1, 1, server.url("/pic/text.png"))});
    OpenRanking(Answer({{"mts_status", 4}, {"rankings", rows}}));
    // The pictures load apart from the popup, so the test waits until no request is open. The few
    // frames after that let the finished answers reach the widgets.
    ASSERT_TRUE(RunUntil([] { return engine::HttpClient::Instance().inFlight() == 0; }));
    pump->Frames(3);
    auto& list = *RankingPopup()->rankingList;
    // A loaded texture is named after the address it came from, and this name is how the test
    // tells which picture a cell shows.
    const RowShown good = ReadCell(list, 0), text = ReadCell(list, 1);
    ASSERT_TRUE(good.pictureSeen);
    EXPECT_EQ(good.picture, server.url("/pic/good.png"));
    EXPECT_EQ(list.CellAt(0)->GetComponent<RankingRowCell>()->widgets.profileImage->texture->width, 2) << "decoded";
    EXPECT_FALSE(text.pictureSeen) << "a body that is no image leaves the picture transparent";
    for (const auto& r : server.requests())
        if (r.path == "/pic/good.png") {
            EXPECT_FALSE(r.header("rct")) << "no session token to another host";
        }
    Back();

    // The first row's picture is slow; the list scrolls before it comes.
    rows = json::array({Row(4, "Slow", 1, 1, server.url("/pic/slow.png"))});
    // Row i asks for picture i, so the expected picture of any cell follows from the position it
    // currently shows.
    for (int i = 1; i < 20; ++i) rows.push_back(Row(4 + i, "R" + std::to_string(i), 1, 1, server.url("/pic/" + std::to_string(i) + ".png")));
    server.Route("POST", "/mastercup/ranking", testing::FakeResponse::Text(200, Answer({{"mts_status", 4}, {"rankings", rows}})));
    // Taps through the event system directly, because the fixture's Tap would settle afterwards
    // and the slow picture would arrive before the list could be scrolled.
    engine::EventSystem::Tap(*engine::FindChild(*engine::ScreenStack::OpenScreens().back().root, "RankingViewBtn"));
    // (Not settled: that would wait for the slow picture.)
    ASSERT_TRUE(RunUntil([] {
        // Waits for the nickname and not just for a cell, since the popup was opened before and
        // its cells may still hold the previous answer's rows.
        auto* popup = RankingPopup();
        auto* cell = popup && popup->IsVisible ? popup->rankingList->CellAt(0) : nullptr;
        return cell && cell->GetComponent<RankingRowCell>()->widgets.nicknameText->text == "Slow";
    }));
    auto& moved = *RankingPopup()->rankingList;
    // The cell object itself is remembered, not its position, because the test is about what
    // happens to this one object once it serves another row.
    engine::GameObject* first = moved.CellAt(0);
    moved.ScrollToCell(8);
    // Looks up which position the remembered cell shows now. It stays at -1 if the cell is out of
    // use and would be 0 if it had not moved; in both cases the rest of the test would prove
    // nothing, hence the check for at least 1.
    int now = -1;
    for (const auto& [index, cell] : moved.VisibleCells())
        if (cell == first) now = index;
    ASSERT_GE(now, 1) << "the first row's cell shows another row";
    auto* cell = first->GetComponent<RankingRowCell>();
    // The new row's picture has to arrive first, so that a late answer would have something to
    // overwrite.
    ASSERT_TRUE(RunUntil([cell] { return cell->widgets.profileImage->texture != nullptr; }));
    // Whatever the slow answer does, it does not come back to this cell.
    ASSERT_TRUE(RunUntil([] { return engine::HttpClient::Instance().inFlight() == 0; }));
    // The slow request has ended by now; these frames give its result the time to be applied, if
    // it were going to be.
    pump->Frames(5);
    const RowShown shown = Read(first->GetComponent<RankingRowCell>()->widgets);
    EXPECT_TRUE(shown.pictureSeen);
    EXPECT_EQ(shown.picture, server.url("/pic/" + std::to_string(now) + ".png"));
}

// ---------------------------------------------------------------- season requests

TEST_F(RankingScreensTest, TheSeasonRequestsSendTheGivenSeasonWithTheIndicator) {
    Enter();
    // The lobby's entry asks for the current season.
    ASSERT_FALSE(BodiesOf("/ranking/season").empty());
    // The lobby asks with season index 0, which stands for the current season, and leaves the
    // other two values at 0 as well.
    EXPECT_EQ(BodiesOf("/ranking/season").front(), (json{{"season_idx", 0}, {"first_rank", 0}, {"count", 0}}));
    bool indicator = false;
    // The indicator is hidden again once an answer is in, so the callback remembers that it was
    // shown at any time. The flag is reset before each further request to check every one by
    // itself.
    Rivercast::NetworkService::SetScreens({[&indicator](bool visible) { indicator = indicator || visible; }, nullptr});
    const auto handle = Seasons()->RequestSeasonRankingChart(1);
    // The handle's code stays 0 until the answer has come, so this waits for a success or a
    // failure alike.
    ASSERT_TRUE(RunUntil([&] { return handle->code != 0; }));
    EXPECT_EQ(BodiesOf("/ranking/season").back(), (json{{"season_idx", 1}, {"first_rank", 0}, {"count", 0}}));
    EXPECT_TRUE(indicator);
    // The scenario answers season 1 with the ended season.
    EXPECT_EQ(Seasons()->GetSelectRankingSeasonIndex(), 1);
    EXPECT_EQ(Seasons()->GetSelectRankingSeasonState(), RankSeasonState::End);
    EXPECT_TRUE(Seasons()->IsWhetherRankingReward());
    indicator = false;
    // No season is passed here or to the claim below: both use the one selected by the answer
    // above, which is why the claim's body names season 1.
    const auto tiers = Seasons()->RequestRankingRewardChart();
    ASSERT_TRUE(RunUntil([&] { return tiers->code != 0; }));
    EXPECT_TRUE(indicator);
    EXPECT_EQ(Seasons()->GetRankingRewardChartCount(), 6);
    indicator = false;
    const auto claim = Seasons()->RequestRankingReward();
    ASSERT_TRUE(RunUntil([&] { return claim->code != 0; }));
    EXPECT_TRUE(indicator);
    EXPECT_EQ(BodiesOf("/ranking/season/reward").back(), (json{{"season_idx", 1}}));
}

// ---------------------------------------------------------------- season page

json Season(int idx, int status, const std::string& end = "2026-12-31 23:59:59", int seq = 4, int year = 2026) {
    // The tests use status 0 for not started, 1 for running, 2 for being settled and 3 for ended.
    // idx is what requests name a season by, while seq is the number shown in the header, so
    // season 12 with seq 4 appears as "4".
    return {{"idx", idx}, {"year", year}, {"month", 12}, {"seq", seq}, {"title", ""}, {"status", status}, {"end_date", end}};
}
// The same text form in which the server's dates are written. A time that cannot be formatted
// gives an empty string.
std::string LocalText(const sys::DateTime& t) { return t.TryToString("yyyy-MM-dd HH:mm:ss").value_or(""); }

// Steps back and forth through three seasons and checks after each step the request sent, the
// header and which step buttons are usable. A failed step and a list with a single season follow
// at the end.
TEST_F(RankingScreensTest, TheSeasonPageStepsBySeasonPosition) {
    Enter();
    // Three seasons; each request is answered for the season it names.
    const json seasons = json::array({Season(10, 3, "2026-10-31 23:59:59", 2), Season(11, 3, "2026-11-30 23:59:59", 3),
                                      Season(12, 1, "2026-12-31 23:59:59", 4)});
    // The answer depends on the season asked for, with 0 taken as the running season 12. The
    // player's rank is set to the season's index, so the player's row shows which answer the page
    // is displaying.
    server.Route("POST", "/ranking/season", [seasons](const testing::RecordedRequest& r) {
        int idx = json::parse(r.body).value("season_idx", 0);
        if (idx == 0) idx = 12;
        return testing::FakeResponse::Text(200, Answer({{"seasons", seasons}, {"season_idx", idx}, {"rankings", Rows(idx - 9)},
                                                        {"player_rank", Row(idx)}, {"player_rank_index", 0}}));
    });
    OpenSeasonPage();
    auto* page = Page();
    auto& group = page->baseGroup.SeasonGroup;
    // Season 12 is the last in the list, so there is no next one, and its seq of 4 is the number
    // shown.
    EXPECT_EQ(group.SeasonNumberText->text, "4");
    EXPECT_EQ(group.TitleText->text, sys::Format(Rank("Ranking_Season"), 2026));
    EXPECT_TRUE(Usable(group.PrevBtn));
    EXPECT_FALSE(Usable(group.NextBtn));
    // The tap itself may report either result. What must not happen is a third load, after the one
    // on entering the lobby and the one on opening the page.
    EXPECT_FALSE(Tap("NextSeasonBtn") && CountOf("/ranking/season") > 2) << "next at the last season does nothing";

    const std::size_t before = CountOf("/ranking/season");
    Tap("PrevSeasonBtn");
    EXPECT_EQ(BodiesOf("/ranking/season").back()["season_idx"], 11);
    EXPECT_EQ(CountOf("/ranking/season"), before + 1);
    EXPECT_EQ(group.SeasonNumberText->text, "3");
    EXPECT_TRUE(Usable(group.PrevBtn));
    EXPECT_TRUE(Usable(group.NextBtn));
    // Season 11 is answered with two rows (11 - 9), and the list still has 100 positions.
    EXPECT_EQ(page->rankingList->totalCount, 100);
    EXPECT_EQ(Read(page->MyRankingGroup).rank, "11");
    Tap("PrevSeasonBtn");
    EXPECT_EQ(BodiesOf("/ranking/season").back()["season_idx"], 10);
    EXPECT_EQ(group.SeasonNumberText->text, "2");
    // Season 10 is the first in the list, so only the step forward is left.
    EXPECT_FALSE(Usable(group.PrevBtn));
    EXPECT_TRUE(Usable(group.NextBtn));
    Tap("NextSeasonBtn");
    EXPECT_EQ(BodiesOf("/ranking/season").back()["season_idx"], 11);
    EXPECT_TRUE(Usable(group.PrevBtn));
    EXPECT_TRUE(Usable(group.NextBtn));

    // A failed step keeps the season shown; the buttons already moved.
    server.Route("POST", "/ranking/season", testing::FakeResponse::Text(200, R"({"code":4001})"));
    // The step goes from season 11 towards 12. The buttons are set for the target before the
    // answer comes, so next is off as at the last season, while the number and the selected index
    // still belong to season 11.
    Tap("NextSeasonBtn");
    AcknowledgeError();
    EXPECT_EQ(group.SeasonNumberText->text, "3");
    EXPECT_EQ(Seasons()->GetSelectRankingSeasonIndex(), 11);
    EXPECT_FALSE(Usable(group.NextBtn));
    EXPECT_TRUE(Usable(group.PrevBtn));
    LeavePage();

    // One season: neither step is usable.
    server.Route("POST", "/ranking/season",
                 testing::FakeResponse::Text(200, Answer({{"seasons", json::array({Season(12, 1)})}, {"season_idx", 12},
                                                          {"rankings", Rows(1)}, {"player_rank", Row(1)}})));
    OpenSeasonPage();
    EXPECT_FALSE(Usable(Page()->baseGroup.SeasonGroup.PrevBtn));
    EXPECT_FALSE(Usable(Page()->baseGroup.SeasonGroup.NextBtn));
}

// The menu's ranking button after a step back to an ended season: the page
// opens on the running season again, with the previous step usable and the
// next one not, as the banner's button opens it.
TEST_F(RankingScreensTest, EachOpeningOfThePageShowsTheRunningSeason) {
    Enter();
    const json seasons = json::array({Season(10, 3, "2026-10-31 23:59:59", 2), Season(11, 3, "2026-11-30 23:59:59", 3),
                                      Season(12, 1, "2026-12-31 23:59:59", 4)});
    server.Route("POST", "/ranking/season", [seasons](const testing::RecordedRequest& r) {
        int idx = json::parse(r.body).value("season_idx", 0);
        // The client sends 0 for the running season, so the answer must name the real index for
        // the page to find it in the list.
        if (idx == 0) idx = 12;
        return testing::FakeResponse::Text(200, Answer({{"seasons", seasons}, {"season_idx", idx}, {"rankings", Rows(2)},
                                                        {"player_rank", Row(idx)}, {"player_rank_index", 0}}));
    });
    OpenSeasonPage();
    Tap("PrevSeasonBtn");
    ASSERT_EQ(Page()->baseGroup.SeasonGroup.SeasonNumberText->text, "3");
    LeavePage();
    // Both entries are tried in turn, and each round begins after the page was left on an ended
    // season.
    for (const char* button : {"_rankButton", "RankUiShowBtn"}) {
        SCOPED_TRACE(button);
        const std::size_t before = CountOf("/ranking/season");
        ASSERT_TRUE(Tap(button));
        PassContentTutorial();
        auto* page = Page();
        ASSERT_NE(page, nullptr) << TopName();
        // Exactly one new load, and it asks for season 0. A page that kept the last selection
        // would ask for 11 instead, or not ask at all.
        EXPECT_EQ(CountOf("/ranking/season"), before + 1);
        EXPECT_EQ(BodiesOf("/ranking/season").back()["season_idx"], 0) << "the running season";
        auto& group = page->baseGroup.SeasonGroup;
        EXPECT_EQ(group.SeasonNumberText->text, "4");
        EXPECT_TRUE(Usable(group.PrevBtn));
        EXPECT_FALSE(Usable(group.NextBtn));
        EXPECT_EQ(Read(page->MyRankingGroup).rank, "12");
        // Goes back to season 11 before leaving, so that the next button also has to bring the
        // page back to the running season.
        Tap("PrevSeasonBtn");
        EXPECT_EQ(BodiesOf("/ranking/season").back()["season_idx"], 11);
        EXPECT_EQ(group.SeasonNumberText->text, "3");
        LeavePage();
    }
}

// Runs the page through each season state and checks the end text and whether the reward can be
// claimed. The claim needs three things together: an ended season, a reward tier other than 0 and
// a reward not yet received.
TEST_F(RankingScreensTest, TheSeasonHeaderEndTextAndClaimFollowTheSeasonState) {
    Enter();
    struct Case {
        const char* what;
        int state;            // the answered season's raw status
        std::string end;      // its end date, "" for the offset below
        // The case table adds one minute to the time left, because some passes before the text is
        // made. (2 * 24 + 5) * 60 + 1 is 3181 minutes, which still reads as 2 days 5 hours after a
        // few seconds; 3180 would drop to 4 hours.
        int endInMinutes;     // from now on the clock that ignores device-time changes
        int rewardIndex;
        bool rewarded;
        std::string endText;  // "" : the text before stays
        bool claim;
    };
    // From a day on the text gives days and hours, and below that hours and minutes. An end that
    // has passed or cannot be parsed reads 0 and 0 while the season is not yet settled or ended;
    // in those two states the fixed end text is used whatever the date.
    const Case cases[] = {
        {"running, 2 days 5 hours left", 1, "", (2 * 24 + 5) * 60 + 1, 0, false,
         sys::Format(Rank("Ranking_End_DayTime"), 2, 5), false},
        {"running, 3 hours 20 minutes left", 1, "", 3 * 60 + 20 + 1, 0, false,
         sys::Format(Rank("Ranking_End_Time"), 3, 20), false},
        {"not started with an end date that does not parse", 0, "soon", 0, 0, false,
         sys::Format(Rank("Ranking_End_Time"), 0, 0), false},
        {"being settled", 2, "2026-12-01 00:00:00", 0, 5, false, Rank("Ranking_End"), false},
        {"ended with reward tier 5 unclaimed", 3, "2026-12-01 00:00:00", 0, 5, false, Rank("Ranking_End"), true},
        {"ended and claimed", 3, "2026-12-01 00:00:00", 0, 5, true, Rank("Ranking_End"), false},
        {"ended without a tier", 3, "2026-12-01 00:00:00", 0, 0, false, Rank("Ranking_End"), false},
        {"a state the server has not defined", 7, "2026-12-01 00:00:00", 0, 5, false, "", false},
        {"running, its end passed 2 days 3 hours ago", 1, "", -(2 * 24 + 3) * 60, 0, false,
         sys::Format(Rank("Ranking_End_Time"), 0, 0), false},
        {"running, its end passed a minute ago", 1, "", -1, 0, false, sys::Format(Rank("Ranking_End_Time"), 0, 0), false},
        {"running, 40 days left", 1, "", 40 * 24 * 60 + 1, 0, false, sys::Format(Rank("Ranking_End_DayTime"), 40, 0),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The end date is worked out inside the loop, just before the page opens, since the
        // earlier cases have already moved the clock on.
        const std::string end =
            c.end.empty() ? LocalText(QX_Time::GetNowDateTime() + sys::TimeSpan::FromMinutes(c.endInMinutes)) : c.end;
        server.Route("POST", "/ranking/season",
                     testing::FakeResponse::Text(200, Answer({{"seasons", json::array({Season(1, 3), Season(2, c.state, end)})},
                                                              {"season_idx", 2}, {"rankings", Rows(2)}, {"player_rank", Row(7)},
                                                              {"player_rank_index", c.rewardIndex},
                                                              {"player_reward_received", c.rewarded}})));
        OpenSeasonPage();
        auto* page = Page();
        // Puts a marker in the text and has the page write its view again. If the marker survives,
        // the state leaves the text alone; otherwise the expected text must have replaced it.
        page->baseGroup.EndDateText->text = "before";
        page->SetupView();
        EXPECT_EQ(page->baseGroup.EndDateText->text, c.endText.empty() ? "before" : c.endText);
        EXPECT_EQ(page->baseGroup.InfoText->text, Rank("Ranking_Description"));
        EXPECT_EQ(Usable(page->rewardGroup.RewardedBtn), c.claim);
        // Each case needs a new load of its own answer, and that happens when the page is opened
        // from the lobby.
        LeavePage();
    }
}

// A claim sends its request and shows a message, but does not load the season again, so the page
// still shows the state from before the claim.
TEST_F(RankingScreensTest, AClaimShowsTheMessageAndRefreshesNothing) {
    Enter();
    server.Route("POST", "/ranking/season",
                 testing::FakeResponse::Text(200, Answer({{"seasons", json::array({Season(1, 3), Season(2, 3)})},
                                                          {"season_idx", 2}, {"rankings", Rows(7)},
                                                          {"player_rank", Row(7, "Fisher", 45230)},
                                                          {"player_rank_index", 5}, {"player_reward_received", false}})));
    OpenSeasonPage();
    ASSERT_TRUE(Usable(Page()->rewardGroup.RewardedBtn));
    // Counted after the page has opened, so any load found later would come from the claim.
    const std::size_t seasonLoads = CountOf("/ranking/season");
    Tap("RewardedBtn");
    EXPECT_EQ(BodiesOf("/ranking/season/reward").back(), (json{{"season_idx", 2}}));
    ASSERT_EQ(TopName(), "Popup");
    // The message popup is found through the top screen's root object, as it is a general popup
    // and not one looked up by its own type here.
    auto* message = engine::ScreenStack::OpenScreens().back().root->GetComponent<Skerry::MessagePopupBase>();
    ASSERT_NE(message, nullptr);
    EXPECT_NE((message->textInfo ? message->textInfo->text : "") + (message->textInfoCenter ? message->textInfoCenter->text : ""),
              "");
    // The message may be in either of two text fields, so both are searched together. The bar
    // between them prevents a match made of the end of one and the start of the other.
    EXPECT_NE(((message->textInfo ? message->textInfo->text : "") + "|" +
               (message->textInfoCenter ? message->textInfoCenter->text : ""))
                  .find(Rank("Ranking_PopupMsg_Reward")),
              std::string::npos);
    message->BtnOk();
    Settle();
    EXPECT_TRUE(Usable(Page()->rewardGroup.RewardedBtn)) << "not refreshed until the season loads again";
    EXPECT_EQ(CountOf("/ranking/season"), seasonLoads);
    // The player's row: its rank and score with separators, no unit.
    const RowShown own = Read(Page()->MyRankingGroup);
    EXPECT_EQ(own.rank, "7");
    EXPECT_EQ(own.score, "45,230");
    EXPECT_EQ(own.level, "Lv 20");

    // The reward tiers, then their popup (the scenario's six).
    Tap("RewardInfoBtn");
    ASSERT_EQ(TopName(), "Popup_RankingRewardInfo");
    auto* popup = FlowNavigationHelper::GetPopupViewController<Ranking_PopupRewardInfo>(ePopupUi::Popup_RankingRewardInfo);
    ASSERT_EQ(popup->rewardList->totalCount, 6);
    // Positions start at 0, so position 4 is tier 5, the one player_rank_index names. The row
    // before it is checked too, to show that the mark is not on every tier.
    auto* fifth = CellAt(*popup->rewardList, 4)->GetComponent<RankingRewardRowCell>();
    EXPECT_TRUE(fifth->willReceiveMark->activeSelf()) << "the player's tier 5";
    EXPECT_FALSE(CellAt(*popup->rewardList, 3)->GetComponent<RankingRewardRowCell>()->willReceiveMark->activeSelf());
    Tap("btnClose");
    EXPECT_NE(Page(), nullptr);
    EXPECT_EQ(TopName(), "Ranking_Ui");
}

// Two gaps in the server's answer: first a selected season that is missing from the season list,
// then a missing player row. The page must open in both cases, and no error that mentions the
// ranking may be recorded.
TEST_F(RankingScreensTest, AnAnswerMissingThePlayersRowOrItsSeasonBreaksNeitherThePageNorTheBanner) {
    // The answered season is not in the list, already at the lobby's entry:
    // the banner keeps its season name and reads the player's row.
    server.Route("POST", "/ranking/season",
                 testing::FakeResponse::Text(200, Answer({{"seasons", json::array({Season(2, 3)})}, {"season_idx", 9},
                                                          {"rankings", Rows(1)}, {"player_rank", Row(-1)},
                                                          {"player_rank_index", 5}})));
    // Comes after the route is set, unlike in the other tests, because the lobby asks for the
    // season as soon as it opens and its banner has to cope with this answer too.
    Enter();
    auto* lobby = FlowNavigationHelper::GetPageViewController<LobbyViewController>(ePageUi::Lobby_Ui);
    ASSERT_NE(lobby, nullptr);
    // Season 9 is not in the list, which holds season 2 alone, so there is no season info and the
    // state falls back to NotStated. A reward tier of 5 is answered as well, but without an ended
    // season it cannot be claimed.
    EXPECT_EQ(Seasons()->GetRankingSeasonInfo(), nullptr);
    EXPECT_EQ(Seasons()->GetSelectRankingSeasonState(), RankSeasonState::NotStated);
    OpenSeasonPage();
    auto* page = Page();
    // No season: the header keeps its texts and nothing can be claimed.
    page->baseGroup.SeasonGroup.TitleText->text = "kept";
    page->baseGroup.EndDateText->text = "kept too";
    // Runs the view code again over the marked texts, which shows that it skips them when no
    // season is found, instead of clearing them.
    page->SetupView();
    EXPECT_EQ(page->baseGroup.SeasonGroup.TitleText->text, "kept");
    EXPECT_EQ(page->baseGroup.EndDateText->text, "kept too");
    EXPECT_FALSE(Usable(page->rewardGroup.RewardedBtn));
    // The season page writes a rank of -1 as a single dash, in the player's row and in the list
    // alike, unlike the master cup's list with its four.
    EXPECT_EQ(Read(page->MyRankingGroup).rank, "-") << "a player ranked -1";
    LeavePage();

    // Without the player's row: the player's own default row.
    server.Route("POST", "/ranking/season",
                 testing::FakeResponse::Text(200, Answer({{"seasons", json::array({Season(2, 1)})}, {"season_idx", 2},
                                                          {"rankings", json::array({Row(-1, "Nobody")})}})));
    OpenSeasonPage();
    // The default row comes from the player's own profile, as in the master cup popup, but here
    // the missing rank reads "0" and not the prediction text.
    const RowShown own = Read(Page()->MyRankingGroup);
    EXPECT_EQ(own.rank, "0");
    EXPECT_EQ(own.nickname, "Fisher");
    EXPECT_EQ(own.level, "Lv 1");
    EXPECT_EQ(own.score, "0");
    EXPECT_EQ(ReadCell(*Page()->rankingList, 0).rank, "-") << "a list row ranked -1";
    LeavePage();
    // Goes through the errors collected over the whole run, so one raised while the lobby was
    // opening counts as well.
    for (const auto& e : errors) EXPECT_EQ(e.find("Ranking"), std::string::npos) << e;
}

} // namespace
