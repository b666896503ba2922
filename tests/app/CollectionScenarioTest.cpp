// The fish collection book and the fish information popup in the whole
// client, in-process on the virtual clock, against the loopback game server
// answering from the returning player's scenario: the lobby's sub-menu opens
// the book (its content tutorial passed first), the formatting culture turns
// Korean at the first opening, the reward sheet's order and claim, the rarity
// and region sheets, the fish popup and its shortcut to the stage list.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/AtlasImage.h"
#include "data/tables/tb_Fish.h"
#include "data/TableData.h"
#include "data/tables/tb_Stage.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/SceneManager.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "events/CollectionViewModel.h"
#include "events/collection/CollectionViewController.h"
#include "events/collection/FishButtonViewController.h"
#include "events/collection/FishInfomationViewController.h"
#include "events/collection/RatingViewController.h"
#include "framework/CultureInfo.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/RC_TopInfo.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "lobby/LobbyViewController.h"
#include "lobby/stages/SelectMap_Ui.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "protocol/records/ProtocolExtension.h"
#include "tests/app/OpenPopups.h"
#include "tests/app/ScenarioClient.h"
#include "testing/TableLines.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Rivercast::FlowNavigationHelper;
using Rivercast::ePageUi;
using Rivercast::ePopupUi;

// A missing widget gives a placeholder with its name, such as "<no _titleText>", so a comparison
// fails with a readable message instead of reading through a null pointer.
std::string TextOf(engine::GameObject& root, const std::string& name) {
    auto* text = engine::FindWidget<engine::Text>(root, name);
    return text ? text->text : "<no " + name + ">";
}
// An object that doesn't exist reads as not shown, so a false result doesn't tell a hidden object
// from an absent one.
bool ShownIn(engine::GameObject& root, const std::string& name) {
    engine::GameObject* go = engine::FindChild(root, name);
    return go && go->activeInHierarchy();
}
// Walks Star_0, Star_1 and so on until an index has no object, so it needs no fixed size and
// relies on the names running without a gap. It counts the active stars wherever they stand:
// Star_0 and Star_2 lit with Star_1 dark would give 2.
int StarsShown(engine::GameObject& rating) {
    int shown = 0;
    for (int i = 0;; ++i) {
        engine::GameObject* star = engine::FindChild(rating, "Star_" + std::to_string(i));
        if (!star) return shown;
        shown += star->activeInHierarchy() ? 1 : 0;
    }
}

// Each test enters the lobby, opens the book and works on the top screen by object name. Taps
// settle the client before they return, so expectations can follow a tap directly. A test that
// needs another answer from the server routes the path again before the step that asks for it.
class CollectionScenarioTest : public app_test::ScenarioClientTest {
protected:
    CollectionScenarioTest() : ScenarioClientTest(app_test::ReturningPlayerScenario(), "rc-collection") {}

    void Enter() { EnterLobby(); }
    static LobbyViewController* Lobby() {
        return FlowNavigationHelper::GetPageViewController<LobbyViewController>(ePageUi::Lobby_Ui);
    }
    // A closed page stays in its pool and can still be found, so the pointer alone doesn't mean
    // that the book is open. Null here means absent or not visible, which is what lets tests check
    // a closed book with EXPECT_EQ(Book(), nullptr).
    static CollectionViewController* Book() {
        auto* page = FlowNavigationHelper::GetPageViewController<CollectionViewController>(ePageUi::Collection_Ui);
        return page && page->IsVisible ? page : nullptr;
    }
    // Filters on visibility as Book() does, so null stands for a closed popup as well as one that
    // was never made.
    static FishInfomationViewController* FishPopup() {
        auto* popup = FlowNavigationHelper::GetPopupViewController<FishInfomationViewController>(ePopupUi::Popup_FishInfo);
        return popup && popup->IsVisible ? popup : nullptr;
    }
    // Taps an object of the top screen by name, as a finger would.
    bool Tap(const std::string& name) {
        engine::GameObject* go = OnTop(name);
        if (!go) return false;
        const auto result = engine::EventSystem::TryTap(*go);
        const bool tapped = result.kind == engine::EventSystem::TapResult::Kind::Tapped;
        // The tap's kind and the object that covered the target go into the message, because a tap
        // that misses is usually one that something else on the screen took.
        if (!tapped) ADD_FAILURE() << name << " not tapped (" << static_cast<int>(result.kind) << ", covered by "
                                   << result.coveredBy << ")";
        // Settles after a refused tap too, so time passes on both paths.
        Settle();
        return tapped;
    }
    // As Tap, without a failure when the object is missing or takes no tap now.
    bool TryTap(const std::string& name) {
        // With no top screen at all this counts as a tap that wasn't taken. Callers that poll rely
        // on that, and on the settling below to move the clock between attempts.
        engine::GameObject* root = TopRoot();
        engine::GameObject* go = root ? engine::FindChild(*root, name) : nullptr;
        const bool tapped =
            go && engine::EventSystem::TryTap(*go).kind == engine::EventSystem::TapResult::Kind::Tapped;
        Settle();
        return tapped;
    }
    // This hides the base's Settle for the whole fixture, so the call has to be qualified: an
    // unqualified Settle(1.0, 3) would find just this one, which takes no arguments.
    void Settle() { ScenarioClientTest::Settle(1.0, 3); }
    // The sub-menu's fish book button, the content tutorial tapped through.
    void OpenBook() {
        // An ASSERT that fails in here returns from this helper alone; the test that called it
        // carries on with its next line.
        ASSERT_EQ(TopName(), "Lobby_Ui");
        Tap("_menuButton");
        Tap("_fishBookButton");
        // Runs zero times when the tutorial doesn't come up, as on a second opening. The limit of
        // 20 taps turns a tutorial that doesn't end into a failure at the next assertion rather
        // than an endless loop.
        for (int taps = 0; TopName() == "Popup_ContentsTutorial" && taps < 20; ++taps) Tap("btnNext");
        ASSERT_NE(Book(), nullptr) << TopName();
        ASSERT_EQ(TopName(), "Collection_Ui");
    }
    // Needs the book to be open and the sheet to exist, since neither pointer is checked.
    static engine::GameObject& Sheet(const std::string& name) { return *engine::FindChild(Book()->gameObject(), name); }
    // The bound cells of a sheet, top down.
    static std::vector<engine::GameObject*> Cells(const std::string& sheet) {
        std::vector<engine::GameObject*> cells;
        for (auto [index, cell] : Sheet(sheet).GetComponent<CollectionSheetBase>()->VisibleCells()) cells.push_back(cell);
        return cells;
    }
    // A sheet's rows, and the cell of one, the list scrolled to it as a
    // finger would (the list shows a screenful of them).
    static int CellCount(const std::string& sheet) {
        return Sheet(sheet).GetComponent<CollectionSheetBase>()->_scrollRect->totalCount;
    }
    // Moves the list as a side effect, so the row asked for last decides what a following tap by
    // name can reach. A row that isn't bound two frames after the scroll is recorded as a failure
    // and returned as null.
    engine::GameObject* Cell(const std::string& sheet, int index) {
        auto* list = Sheet(sheet).GetComponent<CollectionSheetBase>()->_scrollRect.get();
        list->ScrollToCell(index);
        pump->Frames(2);
        engine::GameObject* cell = list->CellAt(index);
        EXPECT_NE(cell, nullptr) << sheet << " row " << index;
        return cell;
    }
    // The rarity sheet scrolled to the cell that shows the fish.
    void ScrollToFish(const std::string& fish) {
        // Goes down from row 0 and stops at the first row showing the fish. The list is left there
        // on purpose: a Tap by the fish's name afterwards needs its cell on the screen.
        for (int i = 0; i < CellCount("CollectionRaritySheet"); ++i) {
            engine::GameObject* cell = Cell("CollectionRaritySheet", i);
            if (cell && ShownIn(*cell, fish)) return;
        }
        ADD_FAILURE() << fish << " is in no row of the rarity sheet";
    }
    // The reward sheet's titles, row by row; the list then back at its top.
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (int i = 0; i < CellCount("CollectionRewardSheet"); ++i)
            if (engine::GameObject* cell = Cell("CollectionRewardSheet", i)) titles.push_back(TextOf(*cell, "_titleText"));
        // Tests tap "_receiveButton" by name soon after reading the titles and mean the first
        // row's button, so the list must not stay at its last row. An empty list is skipped
        // because asking it for row 0 would record a failure.
        if (!titles.empty()) Cell("CollectionRewardSheet", 0);
        return titles;
    }
    // Later requests overwrite earlier ones, so the newest body wins. A path that was never
    // requested gives an empty string, on which json::parse throws.
    std::string LastBody(const std::string& path) const {
        std::string body;
        for (const auto& r : server.requests())
            if (r.path == path) body = r.body;
        return body;
    }
    // Counts from the start of the server, including whatever the entry into the lobby asked for.
    // Where that could matter, tests take the count first and compare with it.
    int Requests(const std::string& path) const {
        int n = 0;
        for (const auto& r : server.requests()) n += r.path == path ? 1 : 0;
        return n;
    }
    // The scenario's own answer for a path, to route it again after a failure.
    static testing::FakeResponse ScenarioAnswer(const std::string& path) {
        // Loads the scenario afresh and returns the first answer of the first route with that
        // path, by value. A test can therefore change a header or add a delay before routing it
        // without touching the scenario itself.
        std::string error;
        const auto answers = testing::GameScenario::Load(app_test::ReturningPlayerScenario(), error);
        for (const auto& route : answers->routes)
            if (route.path == path) return route.answers.front();
        ADD_FAILURE() << "the scenario has no " << path;
        return testing::FakeResponse::Text(404, "");
    }
    static bool BadgeShown() { return ShownIn(Book()->gameObject(), "notiRewardMark"); }
};

using Names = std::vector<std::string>;

// One completed set is formatted before and after the opening, so the switch is seen in the output
// as well as in the culture's name: 2024-05-01 18:30:00 reads 05/01/2024 under the invariant
// culture and 2024-05-01 under ko-KR, the time of day dropped in both.
TEST_F(CollectionScenarioTest, TheCultureTurnsKoreanAtTheFirstOpeningOfTheBookEvenOneWhoseLoadFails) {
    Rivercast::Service::Param::FishCollection set;
    set.complete = true;
    set.complete_time = "2024-05-01 18:30:00";
    Enter();
    ASSERT_EQ(TopName(), "Lobby_Ui");
    EXPECT_EQ(sys::CultureInfo::Current().name, "") << "login and lobby keep the invariant culture";
    EXPECT_EQ(Rivercast::Service::ProtocolExtension::GetCompletedDate(set), "05/01/2024");

    // The HTTP status is 200 and the failure lies in the body's code, so this exercises the game's
    // own error path and not a transport error.
    server.Route("POST", "/clctn", testing::FakeResponse::Text(200, R"({"code":9001})"));
    // Taps the two buttons directly because OpenBook() asserts that the book opens, which must not
    // happen here.
    Tap("_menuButton");
    Tap("_fishBookButton");
    EXPECT_EQ(Book(), nullptr) << "a failed load keeps the book shut";
    EXPECT_NE(TopName(), "Collection_Ui");
    // The load has failed by now and the culture has still changed, so the switch doesn't depend
    // on a good answer.
    EXPECT_EQ(sys::CultureInfo::Current().name, "ko-KR");
    EXPECT_EQ(Rivercast::Service::ProtocolExtension::GetCompletedDate(set), "2024-05-01");
}

TEST_F(CollectionScenarioTest, TheBookOpensOnTheRewardSheetSortedAndAClaimMovesTheSetDown) {
    Enter();
    OpenBook();
    auto* book = Book();
    // The pages are numbered 0 for rarity, 1 for region and 2 for reward.
    EXPECT_EQ(book->_activePageIndex, 2) << "a reward waits: the reward sheet first";
    EXPECT_TRUE(engine::FindWidget<engine::Toggle>(book->gameObject(), "Tab_Reward")->isOn());
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(Skerry::QX_UiManager::Instance()->topInfo->nowTopMenuTitle, "Fish Book");

    // Receivable first, then not rewarded, then rewarded, each by index.
    EXPECT_EQ(Titles(), (Names{"First Catches", "Whole River", "Gorge Runners", "Delta Dwellers"}));
    ASSERT_EQ(CellCount("CollectionRewardSheet"), 4);
    struct Row {
        const char* count;
        const char* date;
        bool receiveShown, receiveUsable, rewardedShown;
        float height;
    };
    // An unfinished set keeps its receive button on show but unusable; a rewarded one swaps it for
    // the other button. Delta Dwellers counts 1 of 3 and is rewarded all the same, so the count
    // doesn't decide the state. The heights follow the number of fish: the row of seven is 397.8 -
    // 189.0 = 208.8 taller than a row of three.
    const Row rows[] = {
        {"(3/3)", "2026-12-27", true, true, false, 189.0f},
        {"(4/7)", "----/--/--", true, false, false, 397.8f},
        {"(1/3)", "----/--/--", true, false, false, 189.0f},
        {"(1/3)", "2024-05-01", false, false, true, 189.0f},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Fetched by scrolling to the row, so each pass reads its cell before the next one moves
        // the list on.
        engine::GameObject& cell = *Cell("CollectionRewardSheet", static_cast<int>(i));
        EXPECT_EQ(TextOf(cell, "_catureCountText"), rows[i].count);
        EXPECT_EQ(TextOf(cell, "_rewardDateText"), rows[i].date);
        EXPECT_EQ(ShownIn(cell, "_receiveButton"), rows[i].receiveShown);
        EXPECT_EQ(engine::FindWidget<engine::Button>(cell, "_receiveButton")->interactable(), rows[i].receiveUsable);
        EXPECT_EQ(ShownIn(cell, "_rewardedButton"), rows[i].rewardedShown);
        EXPECT_NEAR(cell.GetComponent<CollectionRewardScrollItemViewController>()->PreferredHeight(), rows[i].height,
                    1e-3);
    }
    // The loop left the list at row 3; asking for row 0 brings it back to the top, where the claim
    // below finds its button.
    engine::GameObject& first = *Cell("CollectionRewardSheet", 0);
    EXPECT_EQ(first.name(), "Cell0");
    EXPECT_EQ(TextOf(first, "_itemNameText"), "Pearl");
    EXPECT_EQ(TextOf(first, "_itemCountText"), "x10");
    EXPECT_EQ(engine::FindWidget<AtlasImage>(first, "_itemThumbnail")->spriteName(), "Item_6301");

    // A failed claim changes nothing.
    server.Route("POST", "/clctn/reward", testing::FakeResponse::Text(200, R"({"code":9001})"));
    ASSERT_TRUE(Tap("_receiveButton"));
    // Exactly one request proves that the claim went out and was refused, and that the unchanged
    // list isn't just the result of a tap that did nothing.
    EXPECT_EQ(Requests("/clctn/reward"), 1);
    EXPECT_EQ(app_test::OpenMessagePopup("Your reward is in your mailbox."), nullptr);
    EXPECT_EQ(Titles(), (Names{"First Catches", "Whole River", "Gorge Runners", "Delta Dwellers"}));
    EXPECT_TRUE(BadgeShown());
    EXPECT_TRUE(engine::FindWidget<engine::Button>(*Cell("CollectionRewardSheet", 0), "_receiveButton")->interactable());
    // Closes whatever message popup the failure opened. Left open, it would be the top screen, and
    // the second tap on the receive button would search it instead of the book.
    for (auto* popup : engine::FindObjectsOfType<Skerry::MessagePopupBase>())
        if (popup->gameObject().activeInHierarchy()) FlowNavigationHelper::Pop(popup);
    Settle();
    ASSERT_EQ(TopName(), "Collection_Ui");

    // The claim: the set moves down among the rewarded ones, the notice opens
    // and the badge follows the server's count.
    server.Route("POST", "/clctn/reward", ScenarioAnswer("/clctn/reward"));
    ASSERT_TRUE(Tap("_receiveButton"));
    EXPECT_EQ(json::parse(LastBody("/clctn/reward")), (json{{"collection_idx", 7}}));
    // First Catches goes from the first row to the last. Delta Dwellers is rewarded as well and
    // stays ahead of it, because sets in the same state keep the order of their indexes.
    EXPECT_EQ(Titles(), (Names{"Whole River", "Gorge Runners", "Delta Dwellers", "First Catches"}));
    engine::GameObject& claimed = *Cell("CollectionRewardSheet", 3);
    EXPECT_FALSE(ShownIn(claimed, "_receiveButton"));
    EXPECT_TRUE(ShownIn(claimed, "_rewardedButton"));
    // The date is still that of the set's completion; claiming the reward doesn't replace it.
    EXPECT_EQ(TextOf(claimed, "_rewardDateText"), "2026-12-27");
    auto* notice = app_test::OpenMessagePopup("Your reward is in your mailbox.");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(BadgeShown());
    FlowNavigationHelper::Pop(notice);
    Settle();
    EXPECT_EQ(TopName(), "Collection_Ui");
    // Read once more with the notice closed, to show that the new order outlasts the popup.
    EXPECT_EQ(Titles(), (Names{"Whole River", "Gorge Runners", "Delta Dwellers", "First Catches"}));

    // Closing: the badge subscription ends and the title is cleared.
    const engine::Ref<CollectionViewController> kept(Book());
    FlowNavigationHelper::BackKey();
    Settle();
    // From here on Book() gives null although the page object still exists, which is why a
    // reference to it was taken before closing.
    EXPECT_EQ(Book(), nullptr);
    EXPECT_EQ(Skerry::QX_UiManager::Instance()->topInfo->nowTopMenuTitle, "");
    auto* page = kept.get();
    ASSERT_NE(page, nullptr) << "the page waits in its pool";
    // The claim had put the badge out, so a count of 2 would light it again if the closed page
    // were still subscribed.
    Rivercast::GameIoc::PlayerViewModel()->SetFishCollectionRewardCount(2);
    // Asks for activeSelf because the page is closed: activeInHierarchy could be false through an
    // inactive parent and would hide a badge that had been switched on.
    EXPECT_FALSE(page->notiRewardMark->activeSelf()) << "the badge no longer follows the count";
}

// The same catches seen through two groupings. The rarity rows add up to 2 + 1 + 1 + 0 + 0 = 4
// caught out of 2 + 2 + 2 + 1 + 1 = 8 fish, and the region counts have to agree with that.
TEST_F(CollectionScenarioTest, TheRarityAndRegionSheetsShowEveryFishCaughtOrNot) {
    Enter();
    OpenBook();
    ASSERT_TRUE(Tap("Tab_Rarity"));
    Settle();
    EXPECT_EQ(Book()->_activePageIndex, 0);
    ASSERT_EQ(CellCount("CollectionRaritySheet"), 5);
    struct Row {
        const char* count;
        std::vector<std::pair<std::string, bool>> fish; // name, caught
        float height;
    };
    // The fish are compared in order, caught or not: Moon Trout, not caught, stands before Bronze
    // Catfish, caught. The rows of one fish are as high as the rows of two.
    const Row rows[] = {
        {"(2/2)", {{"Item (Fish_RiverCarp)", true}, {"Item (Fish_SilverDace)", true}}, 167.3f},
        {"(1/2)", {{"Item (Fish_StoneLoach)", true}, {"Item (Fish_ReedPike)", false}}, 167.3f},
        {"(1/2)", {{"Item (Fish_MoonTrout)", false}, {"Item (Fish_BronzeCatfish)", true}}, 167.3f},
        {"(0/1)", {{"Item (Fish_DeltaShark)", false}}, 167.3f},
        {"(0/1)", {{"Item (Fish_EstuaryWhale)", false}}, 167.3f},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject& cell = *Cell("CollectionRaritySheet", static_cast<int>(i));
        // Row i holds the fish of rarity i + 1, so row 0 shows one star and row 4 shows five.
        EXPECT_EQ(StarsShown(*engine::FindChild(cell, "_ratingVc")), static_cast<int>(i) + 1);
        EXPECT_EQ(TextOf(cell, "_captureAmountText"), rows[i].count);
        engine::GameObject& area = *engine::FindChild(cell, "_fishContents");
        std::vector<std::pair<std::string, bool>> shown;
        for (int c = 0; c < area.transform().childCount(); ++c) {
            engine::GameObject& fish = area.transform().GetChild(c).gameObject();
            // Inactive children of the area are passed over; only what the player can see belongs
            // in the comparison.
            if (!fish.activeInHierarchy()) continue;
            auto* picture = engine::FindWidget<AtlasImage>(fish, "_thumbnailImage");
            // A caught fish is drawn in its own colours, which is a white tint; any other tint
            // counts as not caught.
            shown.emplace_back(fish.name(), picture->color == engine::Color::white());
            // The fish's own stars: its rarity.
            const auto row = fish.GetComponent<FishButtonViewController>()->Fish();
            EXPECT_EQ(StarsShown(*engine::FindChild(fish, "_ratingVc")), row->Rarity);
        }
        EXPECT_EQ(shown, rows[i].fish);
        EXPECT_NEAR(cell.GetComponent<CollectionRarityScrollItemViewController>()->PreferredHeight(), rows[i].height,
                    1e-3);
    }
    // Marks: the pike hunts, the catfish is a boss.
    EXPECT_TRUE(ShownIn(*engine::FindChild(*Cell("CollectionRaritySheet", 1), "Item (Fish_ReedPike)"), "predatorMark"));
    // The two marks are independent, so a predator must not get the boss mark along with its own.
    EXPECT_FALSE(ShownIn(*engine::FindChild(*Cell("CollectionRaritySheet", 1), "Item (Fish_ReedPike)"), "bossMark"));
    EXPECT_TRUE(ShownIn(*engine::FindChild(*Cell("CollectionRaritySheet", 2), "Item (Fish_BronzeCatfish)"), "bossMark"));

    ASSERT_TRUE(Tap("Tab_Region"));
    Settle();
    ASSERT_EQ(CellCount("CollectionRegionSheet"), 2);
    // Both rows are fetched before either is read, so row 0's cell has to stay bound while the
    // list is asked for row 1. That suits this list of two; a longer one needs each row read
    // before the next is fetched.
    const std::vector<engine::GameObject*> cells = {Cell("CollectionRegionSheet", 0), Cell("CollectionRegionSheet", 1)};
    EXPECT_EQ(TextOf(*cells[0], "_regionNameText"), "Willow Bend");
    EXPECT_EQ(TextOf(*cells[0], "_captureAmountText"), "(3/3)");
    EXPECT_NEAR(cells[0]->GetComponent<CollectionRegionScrollItemViewController>()->PreferredHeight(), 167.3f, 1e-3);
    EXPECT_EQ(TextOf(*cells[1], "_regionNameText"), "Down the River");
    EXPECT_EQ(TextOf(*cells[1], "_captureAmountText"), "(3/7)") << "the trout has no entry, the pike and shark 0";
    // Seven fish against three again add 376.1 - 167.3 = 208.8, the same step as between the
    // reward sheet's rows.
    EXPECT_NEAR(cells[1]->GetComponent<CollectionRegionScrollItemViewController>()->PreferredHeight(), 376.1f, 1e-3);
}

// The popup of each fish as the player taps it in the rarity sheet.
TEST_F(CollectionScenarioTest, TheFishPopupShowsRecordsHabitatAndAShortcutByTier) {
    Enter();
    OpenBook();
    ASSERT_TRUE(Tap("Tab_Rarity"));
    // One tapped fish and what its popup must show. The cases run through a single open book, so
    // each also checks that nothing of the previous fish is left in the popup.
    struct Case {
        const char* cell;
        const char* name;
        // The picture is tinted black for a fish that hasn't been caught.
        bool black;
        const char* mine;
        const char* world;
        const char* holder;
        // Whether the record holder's country picture shows; without a world record it is hidden
        // and the holder reads "-".
        bool flag;
        const char* habitat;
        // Zero-based place of the fish's first stage in the stage list. Place 0 is left out of the
        // search, so real values start at 1 and 0 is free to mean that there is no stage.
        int position;
        // The button depends on the tier that the first stage asks for, not on whether the fish
        // was caught: the uncaught pike has a usable shortcut.
        bool usable;
        int stars;
    };
    // Records are stored in hundredths, so 12345 reads "123.45 cm", and 0 and a missing entry both
    // read "- cm". Only the first habitat counts for the shortcut: the catfish also lives in Delta
    // Mouth, but its position is 3, Misty Gorge, whose tier locks the button as it does for the
    // trout.
    const Case cases[] = {
        // caught, with a record held by a Korean angler
        {"Item (Fish_RiverCarp)", "River Carp", false, "41.00 cm", "52.30 cm", "RiverKing", true, "Willow Bend", 1, true, 1},
        // never caught (0), a record
        {"Item (Fish_ReedPike)", "Reed Pike", true, "- cm", "88.00 cm", "PikeQueen", true, "Mill Weir Misty Gorge", 2, true, 2},
        // caught, no world record
        {"Item (Fish_StoneLoach)", "Stone Loach", false, "19.80 cm", "- cm", "-", false, "Willow Bend Mill Weir", 1, true, 2},
        // no entry at all; its stage asks tier 2
        {"Item (Fish_MoonTrout)", "Moon Trout", true, "- cm", "- cm", "-", false, "Misty Gorge", 3, false, 3},
        // 12345 hundredths of a centimetre
        {"Item (Fish_BronzeCatfish)", "Bronze Catfish", false, "123.45 cm", "150.20 cm", "RiverKing", true,
         "Misty Gorge Delta Mouth", 3, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        ASSERT_EQ(TopName(), "Collection_Ui");
        // The catfish and trout sit in the third row, which may be off the screen, so the list is
        // moved before the tap by name.
        ScrollToFish(c.cell);
        ASSERT_TRUE(Tap(c.cell));
        auto* popup = FishPopup();
        ASSERT_NE(popup, nullptr) << TopName();
        engine::GameObject& root = popup->gameObject();
        EXPECT_EQ(TextOf(root, "_fishNameText"), c.name);
        EXPECT_EQ(TextOf(root, "_titleText"), "");
        EXPECT_EQ(TextOf(root, "_myRecordText"), c.mine);
        EXPECT_EQ(TextOf(root, "_worldRecordText"), c.world);
        EXPECT_EQ(TextOf(root, "_worldRankerNickNameText"), c.holder);
        EXPECT_EQ(ShownIn(root, "_worldRankerCountryImage"), c.flag);
        EXPECT_EQ(engine::FindWidget<AtlasImage>(root, "_fishImage")->color == engine::Color::black(), c.black);
        EXPECT_EQ(TextOf(root, "_habitatText"), c.habitat);
        EXPECT_EQ(popup->tempShortCutSelectMapListIndex, c.position);
        EXPECT_EQ(engine::FindWidget<engine::Button>(root, "_shortCutButton")->interactable(), c.usable);
        EXPECT_EQ(StarsShown(*engine::FindChild(root, "_ratingVc")), c.stars);
        // The popup must be gone before the next pass, whose first assertion expects the book on
        // top.
        Tap("_closeButton");
        EXPECT_EQ(FishPopup(), nullptr);
    }
}

// A fish no stage after the first lists, shown after one that has a stage:
// nothing of the earlier fish's shortcut stays.
TEST_F(CollectionScenarioTest, AFishWithoutAStageHasNoShortcutAfterOneWithAStage) {
    Enter();
    OpenBook();
    ASSERT_TRUE(Tap("Tab_Rarity"));
    ASSERT_TRUE(Tap("Item (Fish_ReedPike)"));
    ASSERT_NE(FishPopup(), nullptr);
    // Sets up the value that could be left over: the pike's position 2 is now in the popup that
    // gets reused.
    EXPECT_EQ(FishPopup()->tempShortCutSelectMapListIndex, 2);
    Tap("_closeButton");

    // A copy, so that giving it a new index doesn't alter the row in the client's own fish table.
    // It keeps the original's name and rarity, and just the lookups by index come up empty.
    auto lonely = std::make_shared<tb_Fish>(*tb_Fish::Manager.GetItemByIndex(10105));
    lonely->Index = 19999; // no stage lists it, no record entry
    // The book has no cell for this fish, so the popup is pushed directly with the fish as its
    // "fish" parameter.
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("fish", std::shared_ptr<tb_Fish>(lonely));
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_FishInfo, parameters);
    Settle();
    auto* popup = FishPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->tbStage, nullptr);
    // Back to 0, the value for no stage, and not the 2 left by the pike.
    EXPECT_EQ(popup->tempShortCutSelectMapListIndex, 0);
    EXPECT_FALSE(engine::FindWidget<engine::Button>(popup->gameObject(), "_shortCutButton")->interactable());
    EXPECT_EQ(TextOf(popup->gameObject(), "_habitatText"), "");
    EXPECT_EQ(TextOf(popup->gameObject(), "_myRecordText"), "- cm");
    EXPECT_EQ(TextOf(popup->gameObject(), "_worldRankerNickNameText"), "-");
    const int before = Requests("/stage/select");
    // The button is disabled and would refuse a tap, so the handler is called directly to check
    // its own guard against a missing stage.
    popup->OnClickShortCut();
    Settle();
    EXPECT_EQ(Requests("/stage/select"), before) << "no stage: the shortcut does nothing";
    EXPECT_NE(FishPopup(), nullptr);
}

// The position travels from the popup through the data manager to the stage list, which opens on
// it and takes it. The request for the stages stands between, so a refused one has to leave the
// player where they were.
TEST_F(CollectionScenarioTest, TheShortcutSelectsTheStagesAndOpensTheStageListAtTheFishsStage) {
    Enter();
    OpenBook();
    ASSERT_TRUE(Tap("Tab_Rarity"));
    ASSERT_TRUE(Tap("Item (Fish_ReedPike)"));
    ASSERT_NE(FishPopup(), nullptr);

    // A failure keeps the popup.
    server.Route("POST", "/stage/select", testing::FakeResponse::Text(200, R"({"code":9001})"));
    // Taken as a baseline, so that the check counts this tap's request and none made earlier.
    const int before = Requests("/stage/select");
    ASSERT_TRUE(Tap("_shortCutButton"));
    EXPECT_EQ(Requests("/stage/select"), before + 1);
    EXPECT_NE(FishPopup(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Lobby");
    // Clears the failure's message so that the fish popup is on top again and its shortcut button
    // can take the second tap.
    for (auto* popup : engine::FindObjectsOfType<Skerry::MessagePopupBase>())
        if (popup->gameObject().activeInHierarchy()) FlowNavigationHelper::Pop(popup);
    Settle();

    server.Route("POST", "/stage/select", ScenarioAnswer("/stage/select"));
    ASSERT_TRUE(Tap("_shortCutButton"));
    // Opening the list takes the request and a change of page, so the test waits for it to be
    // visible instead of counting frames.
    ASSERT_TRUE(RunUntil([] {
        auto* list = FlowNavigationHelper::GetPageViewController<SelectMap_Ui>(ePageUi::SelectMap_Ui);
        return list && list->IsVisible;
    }));
    Settle();
    auto* list = FlowNavigationHelper::GetPageViewController<SelectMap_Ui>(ePageUi::SelectMap_Ui);
    EXPECT_EQ(list->nowSelectStageListIndex, 2) << "Mill Weir, the pike's first stage";
    EXPECT_EQ(TopName(), "SelectMap_Ui");
    // The position is handed over once. If it stayed at 2, the next ordinary opening of the list
    // would find it there.
    EXPECT_EQ(Skerry::QX_DataManager::Instance().shortCutSelectMapListIndex, 0) << "taken by the list";
}

} // namespace

namespace {

// Borrows the rating of the pike's popup, which shows two stars at first, and then drives it
// directly with values that no row of the table needs to have.
TEST_F(CollectionScenarioTest, ARatingShowsTheFirstStarsOverItsBackgrounds) {
    Enter();
    OpenBook();
    ASSERT_TRUE(Tap("Tab_Rarity"));
    ASSERT_TRUE(Tap("Item (Fish_ReedPike)"));
    ASSERT_NE(FishPopup(), nullptr);
    engine::GameObject& stars = *engine::FindChild(FishPopup()->gameObject(), "_ratingVc");
    auto* rating = stars.GetComponent<RatingViewController>();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(ShownIn(stars, "StarBg_" + std::to_string(i))) << "backgrounds at creation";
    // Pairs of the value set and the stars expected. 7 lights the five there are and -1 lights
    // none. All go through the same object, so the step from 7 to -1 also proves that lit stars
    // are switched off again.
    const std::pair<int, int> cases[] = {{0, 0}, {3, 3}, {5, 5}, {7, 5}, {-1, 0}};
    for (auto [max, shown] : cases) {
        rating->SetCheck(max);
        EXPECT_EQ(StarsShown(stars), shown) << max;
        // The count alone would accept any three stars for 3; this pins them to Star_0, Star_1 and
        // Star_2.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(ShownIn(stars, "Star_" + std::to_string(i)), i < max) << max << " " << i;
    }
    rating->SetBackground(false);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(ShownIn(stars, "StarBg_" + std::to_string(i)));
}

// Sets are found by index, the first match counting: a claim replaces the
// first set of its index in place, and a set the list lacks is appended.
TEST_F(CollectionScenarioTest, AClaimReplacesTheFirstSetOfItsIndexOrAppendsIt) {
    // Complete and not yet rewarded, so its row offers a claim. The twin below has the same index
    // but is incomplete, which makes it visible which of the two the sheet reads.
    const std::string set7 = R"({"index":7,"type":3,"fishes":[],"complete":true,"complete_time":"2026-12-27 20:15:00",)"
                             R"("rewarded":false,"reward_time":""})";
    const std::string twin = R"({"index":7,"type":3,"fishes":[],"complete":false,"complete_time":"",)"
                             R"("rewarded":false,"reward_time":""})";
    // The "ntf-cl" header carries the number of rewards waiting. With 1 the book opens on the
    // reward sheet, where the steps below expect it.
    server.Route("POST", "/clctn",
                 testing::FakeResponse::Text(200, R"({"code":1000,"fish_wrps":[],"collections":[)" + set7 + "," + twin +
                                                      "]}", {{"ntf-cl", "1"}}));
    Enter();
    OpenBook();
    EXPECT_EQ(Titles().front(), "First Catches");
    EXPECT_TRUE(engine::FindWidget<engine::Button>(*Cell("CollectionRewardSheet", 0), "_receiveButton")->interactable())
        << "the first set of index 7 counts";
    ASSERT_TRUE(Tap("_receiveButton"));
    // The twin has no row of its own on the sheet, so the model's list is read directly to see
    // both entries.
    const auto model = Rivercast::GameIoc::ViewModel().GetInstance<CollectionViewModel>();
    ASSERT_EQ(model->_achievementList.size(), 2u);
    EXPECT_TRUE(model->_achievementList[0]->rewarded) << "replaced in place";
    EXPECT_FALSE(model->_achievementList[1]->rewarded) << "the twin is left alone";
    // The sheet still has four rows though the server sent one index, and the claimed set is now
    // the last of them.
    EXPECT_TRUE(ShownIn(*Cell("CollectionRewardSheet", 3), "_rewardedButton"));

    server.Route("POST", "/clctn/reward",
                 testing::FakeResponse::Text(200, R"({"code":1000,"collection":{"index":9,"type":3,"fishes":[],)"
                                                  R"("complete":true,"rewarded":true}})"));
    // No row stands for set 9, so the claim is made on the model itself. Its answer brings a set
    // that the list lacks, which must make it grow from 2 entries to 3.
    auto handle = model->RequestAchievementReward(9);
    ASSERT_TRUE(RunUntil([&] { return !handle->keepWaiting(); }));
    ASSERT_EQ(model->_achievementList.size(), 3u);
    EXPECT_EQ(model->_achievementList[2]->index, 9);
    EXPECT_EQ(json::parse(LastBody("/clctn/reward")), (json{{"collection_idx", 9}}));
}

// The fishing scene's menu opens the book over the fight with the partner's
// theme, which stops when the book closes.
TEST_F(CollectionScenarioTest, TheFishingMenuOpensTheBookWithThePartnersTheme) {
    // Goes through the real route from the lobby into a fight, because the theme belongs to a book
    // opened from the fishing menu.
    Enter();
    Tap("_fishingButton");
    Tap("slotMap_1");
    Tap("btnStartGame");
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "InGame"; }));
    Settle();
    // The blind lifts; the river's stage mission may tell its story first.
    for (int i = 0; i < 80 && TopName() != "InGame_PopupMenu"; ++i) {
        // Each round answers whatever is on top: a story page is turned, otherwise the menu button
        // is tried, and a miss lets half a second go by. TryTap is used because a refused tap is
        // expected while the scene is still starting. After 80 rounds the assertion below reports
        // what was on top.
        if (TopName() == "Popup_MissionStageStory") TryTap("Button_Next");
        else if (!TryTap("Button_Menu")) pump->Seconds(0.5);
    }
    ASSERT_EQ(TopName(), "InGame_PopupMenu");
    Tap("Button_FishBook");
    for (int taps = 0; TopName() == "Popup_ContentsTutorial" && taps < 20; ++taps) Tap("btnNext");
    ASSERT_NE(Book(), nullptr) << TopName();
    auto& sound = Skerry::QX_Sound::Instance();
    EXPECT_EQ(engine::EnumName(sound.nowBgm), "BGM_Theme_70001");
    // nowBgm tells which track was chosen last; whether it sounds is a separate question.
    EXPECT_TRUE(sound.IsPlaying(sound.nowBgm));
    FlowNavigationHelper::BackKey();
    Settle();
    EXPECT_EQ(Book(), nullptr);
    // Names the track instead of asking nowBgm, which may stand for another one once the book has
    // closed.
    EXPECT_FALSE(sound.IsPlaying(Skerry::QX_Enum::eSound::BGM_Theme_70001)) << "the music stops with the book";
}

} // namespace

namespace {

// A second opening without a reward waiting: the rarity sheet first, filled
// again, the reward sheet hidden, the badge off; the culture stays Korean.
TEST_F(CollectionScenarioTest, ASecondOpeningWithoutARewardWaitingStartsOnTheRaritySheet) {
    Enter();
    OpenBook();
    // Confirms that the first opening did start on the reward sheet, so that the change to page 0
    // further down means something.
    ASSERT_EQ(Book()->_activePageIndex, 2);
    FlowNavigationHelper::BackKey();
    Settle();
    ASSERT_EQ(Book(), nullptr);

    auto answer = ScenarioAnswer("/clctn");
    // The header alone is changed and the sets in the body stay as they were, so the page the book
    // starts on is seen to follow the server's count.
    for (auto& header : answer.headers)
        if (header.first == "ntf-cl") header.second = "0";
    server.Route("POST", "/clctn", answer);
    // The sub-menu stays open behind the book.
    EXPECT_TRUE(ShownIn(*TopRoot(), "_fishBookButton"));
    Tap("_fishBookButton");
    ASSERT_NE(Book(), nullptr) << TopName();
    EXPECT_EQ(TopName(), "Collection_Ui") << "the content tutorial is shown once";
    EXPECT_EQ(Book()->_activePageIndex, 0);
    EXPECT_FALSE(BadgeShown());
    EXPECT_TRUE(engine::FindWidget<engine::Toggle>(Book()->gameObject(), "Tab_Rarity")->isOn());
    EXPECT_FALSE(engine::FindWidget<engine::Toggle>(Book()->gameObject(), "Tab_Reward")->isOn());
    EXPECT_EQ(CellCount("CollectionRaritySheet"), 5);
    // Both toggles and both sheets are checked, because the book's earlier opening left the reward
    // side switched on and all of it has to be reset.
    EXPECT_FALSE(engine::EventSystem::IsVisible(Sheet("CollectionRewardSheet")));
    EXPECT_TRUE(engine::EventSystem::IsVisible(Sheet("CollectionRaritySheet")));
    // The culture belongs to the process and not to the page, so closing the book doesn't bring
    // the invariant one back.
    EXPECT_EQ(sys::CultureInfo::Current().name, "ko-KR");
}

} // namespace

namespace {

// A fish that lives in the stages at positions 3 and 5 (not 4): both names in
// stage order, the shortcut to position 3.
TEST_F(CollectionScenarioTest, AFishOfTwoStagesListsBothAndGoesToTheFirst) {
    // The book is opened with the scenario's own tables first; the stages are exchanged
    // afterwards, before the popup looks them up.
    Enter();
    OpenBook();
    auto stage = [](const char* index, const char* fish, const char* tier) {
        return testing::TableLine<tb_Stage>({{"Index", index}, {"FishIndex", fish}, {"TierMatch", tier}});
    };
    // Into the client's own table store, which the popup and the stage list read.
    std::string text = "header";
    // Positions 0 to 5 hold stages 500 to 505. Moon Trout, 10105, is in 500, 503 and 505, the last
    // naming two fish parted by a bar. The stage at position 0 isn't counted, so the habitat is
    // 503 and 505 and the shortcut leads to position 3.
    for (const auto& line : {stage("500", "10105", "1"), stage("501", "10101", "1"), stage("502", "10102", "1"),
                             stage("503", "10105", "1"), stage("504", "10106", "1"), stage("505", "10108|10105", "1")})
        text += "\n" + line;
    // The rows sit in two places, the table's manager and the client's list. Both are emptied
    // before parsing, so that none of the scenario's stages remain among the six.
    TsvTableData::FindTable("Stage")->clearManager();
    TableData::Instance().Stage.Clear();
    const auto report = TableData::Instance().ParseTableText("Stage", "Stage", text);
    ASSERT_EQ(report.loadedRows, 6) << report.skippedLines.size() << " lines skipped";
    ASSERT_EQ(TableData::Instance().GetStageToList().size(), 6u);
    // In the scenario the trout's stage asks for tier 2 and its button is locked. Tier 1 here is
    // what makes the shortcut usable at the end.
    ASSERT_EQ(TableData::Instance().GetStageToList()[3]->TierMatch, 1);
    ASSERT_TRUE(Tap("Tab_Rarity"));
    ScrollToFish("Item (Fish_MoonTrout)");
    ASSERT_TRUE(Tap("Item (Fish_MoonTrout)"));
    auto* popup = FishPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->gameObject(), "_habitatText"), "Misty Gorge Northern Fjord") << "not the first stage";
    EXPECT_EQ(popup->tempShortCutSelectMapListIndex, 3);
    ASSERT_NE(popup->tbStage, nullptr);
    EXPECT_EQ(popup->tbStage->Index, 503);
    EXPECT_TRUE(engine::FindWidget<engine::Button>(popup->gameObject(), "_shortCutButton")->interactable());
}

} // namespace

namespace collection_layout_test {

using Kind = engine::EventSystem::TapResult::Kind;

engine::Rect ScreenRectOf(const engine::GameObject& go) {
    auto* rect = go.GetComponent<engine::RectTransform>();
    return rect ? rect->ScreenRect() : engine::Rect{};
}
// Inside the device's screen, the whole of it.
::testing::AssertionResult OnTheScreen(const engine::GameObject& go) {
    // Edges that touch the border count as inside: a widget from x 1200 to 1280 fits a screen 1280
    // wide. The failure message gives the ranges, so a layout slip can be read off without a
    // picture.
    const engine::Rect r = ScreenRectOf(go);
    const float w = static_cast<float>(engine::Device::screenWidth());
    const float h = static_cast<float>(engine::Device::screenHeight());
    if (r.x >= 0 && r.y >= 0 && r.x + r.width <= w && r.y + r.height <= h) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << go.name() << " lies at x " << r.x << ".." << r.x + r.width << ", y " << r.y
                                         << ".." << r.y + r.height << " of a " << w << " x " << h << " screen";
}

// The book on the reference screen (1280 x 720): its tabs and its sheet's
// list lie on the screen below the top bar, a finger's tap on each tab turns
// its sheet, and while a claim is out the loading indicator lies over them.
TEST_F(CollectionScenarioTest, TheTabsLieOnTheScreenBelowTheTopBarAndTakeAFingersTap) {
    Enter();
    OpenBook();
    // The layout is judged for this size alone, so another screen size stops the test here instead
    // of failing line by line.
    ASSERT_EQ(engine::Device::screenWidth(), 1280);
    ASSERT_EQ(engine::Device::screenHeight(), 720);
    auto* book = Book();
    const engine::Rect bar = ScreenRectOf(Skerry::QX_UiManager::Instance()->topInfo->gameObject());
    for (const char* name : {"Tab_Rarity", "Tab_Region", "Tab_Reward"}) {
        engine::GameObject* tab = engine::FindChild(book->gameObject(), name);
        ASSERT_NE(tab, nullptr) << name;
        EXPECT_TRUE(OnTheScreen(*tab));
        // Screen y grows upwards: y + height is the tab's top edge and bar.y the bar's bottom
        // edge. Equal values mean that they touch without overlapping.
        EXPECT_LE(ScreenRectOf(*tab).y + ScreenRectOf(*tab).height, bar.y) << name << " lies under the top bar";
    }
    // All three lists are measured though one sheet shows at a time, so a sheet that is out of
    // place is caught before anyone turns to it.
    for (const char* sheet : {"CollectionRaritySheet", "CollectionRegionSheet", "CollectionRewardSheet"}) {
        engine::GameObject* list = engine::FindChild(Sheet(sheet), "_scrollRect");
        ASSERT_NE(list, nullptr) << sheet;
        EXPECT_TRUE(OnTheScreen(*list));
        EXPECT_LE(ScreenRectOf(*list).y + ScreenRectOf(*list).height, ScreenRectOf(*engine::FindChild(book->gameObject(), "Tabs")).y)
            << sheet << "'s list lies under the tabs";
    }

    // The reward tab comes last on purpose: the claim below needs its sheet in front.
    const std::pair<const char*, int> tabs[] = {{"Tab_Rarity", 0}, {"Tab_Region", 1}, {"Tab_Reward", 2}};
    for (const auto& [name, page] : tabs) {
        ASSERT_TRUE(Tap(name));
        EXPECT_EQ(book->_activePageIndex, page) << name;
        EXPECT_TRUE(engine::FindWidget<engine::Toggle>(book->gameObject(), name)->isOn()) << name;
    }

    // A claim held back by the server: the indicator takes the tabs' taps.
    auto slow = ScenarioAnswer("/clctn/reward");
    // The delay keeps the request open long enough for the tabs to be tapped while it is out.
    slow.delay = std::chrono::milliseconds(700);
    server.Route("POST", "/clctn/reward", slow);
    engine::GameObject* receive = engine::FindChild(*Cell("CollectionRewardSheet", 0), "_receiveButton");
    ASSERT_NE(receive, nullptr);
    // Uses the event system directly, because the fixture's Tap settles afterwards and would let
    // the answer arrive before the tabs are tried.
    ASSERT_EQ(engine::EventSystem::TryTap(*receive).kind, Kind::Tapped);
    for (const char* name : {"Tab_Rarity", "Tab_Region"})
        EXPECT_NE(engine::EventSystem::TryTap(*engine::FindChild(book->gameObject(), name)).kind, Kind::Tapped)
            << name << " was taken while the claim was out";
    // Waits for the held answer, so that the last checks see the state after the claim and no
    // request is left running when the test ends.
    RunUntil([] { return engine::HttpClient::Instance().inFlight() == 0; });
    Settle();
    EXPECT_EQ(Requests("/clctn/reward"), 1);
    EXPECT_EQ(book->_activePageIndex, 2) << "the reward sheet stays for its answer";
}

} // namespace collection_layout_test
