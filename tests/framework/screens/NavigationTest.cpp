// The navigation history: pages over pages, popups over pages, closing by
// name, the notices to the entry on top, the top bar, the back key, and what
// happens to the bags.
#include "ScreenFixture.h"

#include <algorithm>
#include <type_traits>

#include "engine/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenStack.h"

namespace screens_test {
namespace {

using Rivercast::ePageUi;
using Rivercast::ePopupUi;
using Rivercast::FlowNavigationHelper;
using Skerry::FlowNavigation;

// Opens and closes screens through the helper front and directly on the navigator, then compares
// the history, the active flags, the top bar and the notices the views write down. The fixture
// supplies the frame pump, the list of notes and the list of errors that the tests share. An
// opening or closing can run over several frames, so a test settles before it reads an end state
// and steps single frames where the state in between matters. Screens have to be added before they
// are pushed, because a push without a pool row or template ends in an error.
class NavigationTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Mail_Ui is left out on purpose: one test needs it to have no pool row, and the tests
        // that open it add it themselves with a slow preparation.
        for (const char* page : {"Lobby_Ui", "Shop_Ui", "Inventory_Ui", "InGame_Ui"}) AddScreen(page);
        AddScreen("Popup_Option");
        AddScreen("Popup_Help", true);
    }
    // A screen without a view counts as inactive, so a false result does not prove that the screen
    // was ever opened.
    bool Active(const std::string& name) { return View(name) && View(name)->gameObject().activeSelf(); }
    Rivercast::RC_TopInfo& TopBar() { return *Overlay().topInfo; }
    bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
};

TEST_F(NavigationTest, PageOverPageAndPopupOverItDeactivateAndSetTheTopBar) {
    FlowNavigationHelper::PushPage(ePageUi::Lobby_Ui);
    Settle();
    EXPECT_TRUE(Shown(engine::Ref<engine::GameObject>(&TopBar().gameObject())));
    EXPECT_TRUE(Shown(TopBar().objLobby));

    FlowNavigationHelper::PushPage(ePageUi::Shop_Ui);
    Settle();
    EXPECT_FALSE(Active("Lobby_Ui")) << "a page hides the page below it";
    EXPECT_TRUE(Active("Shop_Ui"));
    EXPECT_TRUE(Shown(TopBar().objContents));
    EXPECT_FALSE(Shown(TopBar().objLobby));
    // Checked while the page is on top, so that the same check after the popup opens proves that
    // the popup switched it on.
    EXPECT_FALSE(Shown(TopBar().imgBackText));

    FlowNavigationHelper::PushPopup(ePopupUi::Popup_Option);
    Settle();
    EXPECT_TRUE(Active("Shop_Ui")) << "a popup hides nothing";
    EXPECT_TRUE(Shown(TopBar().imgBackText)) << "a popup dims the top bar";
    EXPECT_EQ(History(), (std::vector<std::string>{"Lobby_Ui", "Shop_Ui", "Popup_Option"}));
    EXPECT_TRUE(FlowNavigationHelper::HasPage(ePageUi::Lobby_Ui)) << "anywhere in the history";

    // The back key closes the popup; the page under it is told and the top
    // bar is the page's again.
    PressBack();
    EXPECT_EQ(History(), (std::vector<std::string>{"Lobby_Ui", "Shop_Ui"}));
    EXPECT_FALSE(Shown(TopBar().imgBackText));
    EXPECT_TRUE(Shown(TopBar().objContents));

    // Closing the top page shows the page below again, with its layout.
    FlowNavigationHelper::Pop(View("Shop_Ui"));
    Settle();
    EXPECT_TRUE(Active("Lobby_Ui"));
    EXPECT_TRUE(Shown(TopBar().objLobby));
    // The order is part of what is tested. The entry below hears of the newcomer before the
    // newcomer prepares, and on closing the hide comes before the foreground notice. The second
    // name is the screen that caused the notice. Lobby_Ui hears nothing of Popup_Option, because
    // Shop_Ui was on top at that time.
    EXPECT_EQ(notes->lines, (std::vector<std::string>{
                                "Lobby_Ui: prepare", "Lobby_Ui: show", "Lobby_Ui: background Shop_Ui",
                                "Shop_Ui: prepare", "Shop_Ui: show", "Shop_Ui: background Popup_Option",
                                "Popup_Option: prepare", "Popup_Option: show", "Popup_Option: hide",
                                "Shop_Ui: foreground Popup_Option", "Shop_Ui: hide", "Lobby_Ui: foreground Shop_Ui"}));
}

TEST_F(NavigationTest, ACustomPageHidesEveryPageAndAPopupOnTopOfItStaysOpen) {
    FlowNavigationHelper::PushPage(ePageUi::Lobby_Ui);
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_Option);
    Settle();
    FlowNavigationHelper::PushCustomPage(ePageUi::Shop_Ui);
    Settle();
    EXPECT_FALSE(Active("Lobby_Ui"));
    EXPECT_TRUE(Active("Popup_Option"));
    // A custom page hangs directly under the navigator's own object.
    EXPECT_EQ(&View("Shop_Ui")->transform().parent()->gameObject(), &Navigator().gameObject());
}

TEST_F(NavigationTest, PopByNameClosesTheOldestEntryOfThatName) {
    auto& nav = Navigator();
    for (const char* name : {"Lobby_Ui", "Popup_Option", "Shop_Ui", "Popup_Option"}) {
        Skerry::FlowNavigationConfiguration::Builder b;
        // The layer follows from the name's prefix, which gives two popups and two pages in
        // alternating order.
        b.SetName(name).SetLayer(std::string(name).starts_with("Popup") ? FlowNavigation::UiLayer::Popup
                                                                         : FlowNavigation::UiLayer::Page);
        ASSERT_NE(nav.PushUi(b.Build()), nullptr);
    }
    // The lookup by name yields the oldest view. After the pop below the same call yields the
    // newer one, which shows that the right entry of the two was taken out.
    auto* oldest = View("Popup_Option");
    auto* newest = dynamic_cast<TestView*>(nav.History().back()->uiEntity.get());
    ASSERT_NE(oldest, newest);
    // From Lobby, Popup, Shop, Popup the top name is Popup_Option, and the search from the old end
    // removes the second entry, not the fourth. The history is already right without a frame in
    // between.
    nav.Pop(); // the top entry's name, oldest first
    EXPECT_EQ(History(), (std::vector<std::string>{"Lobby_Ui", "Shop_Ui", "Popup_Option"}));
    EXPECT_EQ(View("Popup_Option"), newest);
    EXPECT_FALSE(oldest->IsVisible);
    // Given a layer, the pop takes out every entry on it: both Lobby_Ui and Shop_Ui go and the
    // popup stays.
    nav.Pop(FlowNavigation::UiLayer::Page);
    EXPECT_EQ(History(), (std::vector<std::string>{"Popup_Option"}));
    nav.Pop("Shop_Ui"); // not there
    EXPECT_EQ(nav.GetHistoryCount(), 1);
}

TEST_F(NavigationTest, TheNoticeGoesToTheEntryOnTopWhenTheHideEnds) {
    // Popup_Help fades out over 0.2 s; a page opened meanwhile is on top then.
    FlowNavigationHelper::PushPage(ePageUi::Lobby_Ui);
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_Help);
    Settle();
    // Drops the notes of the two openings, so that the list below starts with the closing.
    notes->lines.clear();
    FlowNavigationHelper::Pop(View("Popup_Help"));
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_Option);
    Settle();
    // Popup_Help leaves the history as soon as it is popped, so Lobby_Ui is on top when
    // Popup_Option opens and gets the background notice. When the fade ends, Popup_Option is on
    // top and gets the foreground notice in place of Lobby_Ui.
    EXPECT_EQ(notes->lines, (std::vector<std::string>{"Popup_Help: hide", "Lobby_Ui: background Popup_Option",
                                                      "Popup_Option: prepare", "Popup_Option: show",
                                                      "Popup_Option: foreground Popup_Help"}));
}

TEST_F(NavigationTest, ThePreparedOpeningShowsTheViewOnlyWhenPrepared) {
    // The 3 keeps the view in preparation long enough to look at it: still unseen after three
    // frames, shown after five.
    AddScreen("Mail_Ui", false, 3);
    FlowNavigationHelper::PushPage(ePageUi::Lobby_Ui);
    Settle();
    FlowNavigationHelper::PushPage(ePageUi::Mail_Ui);
    EXPECT_TRUE(Navigator().IsWorking());
    TestView* mail = View("Mail_Ui");
    ASSERT_NE(mail, nullptr) << "in the history at once";
    EXPECT_FALSE(Active("Lobby_Ui"));
    // The view already exists and is in the history, but stays fully transparent until its
    // preparation is over.
    EXPECT_EQ(mail->GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    // The back key is dropped while the opening is under way.
    engine::Input::QueueKeyDown(engine::KeyCode::Escape);
    pump->Frames(3);
    EXPECT_FALSE(mail->IsVisible);
    // A back key that was acted on, or kept for later, would have taken Mail_Ui out and left 1.
    EXPECT_EQ(FlowNavigationHelper::GetHistoryCount(), 2);
    pump->Frames(2);
    EXPECT_TRUE(mail->IsVisible);
    EXPECT_FALSE(Navigator().IsWorking());
    EXPECT_EQ(mail->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
}

TEST_F(NavigationTest, AViewClosedWhileBeingPreparedIsNeverShown) {
    AddScreen("Mail_Ui", false, 3);
    FlowNavigationHelper::PushPage(ePageUi::Lobby_Ui);
    Settle();
    FlowNavigationHelper::PushPage(ePageUi::Mail_Ui);
    pump->Frame();
    TestView* mail = View("Mail_Ui");
    ASSERT_NE(mail, nullptr);
    // One frame into the preparation, so the opening is still waiting when its entry disappears.
    Navigator().Pop("Mail_Ui");
    Settle();
    EXPECT_FALSE(mail->IsVisible);
    EXPECT_EQ(History(), (std::vector<std::string>{"Lobby_Ui"}));
    // The push had already hidden the lobby, so the closing has to show it again although Mail_Ui
    // itself was never visible.
    EXPECT_TRUE(Active("Lobby_Ui"));
    // The working state must end with an abandoned opening too, since the back key is dropped for
    // as long as it lasts.
    EXPECT_FALSE(Navigator().IsWorking());
}

TEST_F(NavigationTest, TheBackKeyDoesNothingWithoutAnOpenScreenOrWhenTheViewRefuses) {
    engine::Input::QueueKeyDown(engine::KeyCode::Escape);
    pump->Frame();
    EXPECT_EQ(FlowNavigationHelper::GetHistoryCount(), 0);

    class Sticky : public TestView {
    public:
        bool IsCloseableAsBackKey() override { return false; }
    };
    // Folder and name joined must give exactly the path the template is registered under below.
    AddPoolRow("Ranking_Ui", "Blueprints/0_Pool/Ui/Test/");
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Ui/Test/Ranking_Ui", [](engine::GameObject& root) {
        engine::ViewNode("Ranking_Ui").Add<Sticky>().BuildRoot(root);
    });
    ASSERT_NE(FlowNavigationHelper::PushPage<Sticky>(ePageUi::Ranking_Ui), nullptr);
    PressBack();
    EXPECT_TRUE(FlowNavigationHelper::HasPage(ePageUi::Ranking_Ui));
}

TEST_F(NavigationTest, ABagIsBackInThePoolRightAfterShowAndTheViewKeepsItsCopies) {
    auto bag = FlowNavigationHelper::SpawnParam();
    int okCalls = 0;
    bag->Set("title", std::string(64, 'x')); // long enough to live on the heap
    bag->Set("did_ok", std::function<void()>([&okCalls] { ++okCalls; }));
    // No frame is pumped after this call: the view has been shown and the bag given back by the
    // time it returns.
    auto* lobby = FlowNavigationHelper::PushPage<TestView>(ePageUi::Lobby_Ui, bag);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->bagSizeAtShow, 2);
    EXPECT_TRUE(bag->empty()) << "emptied";
    EXPECT_EQ(Skerry::ParametersPool::CountInactive(), 1) << "and back in the pool";
    bag.reset();

    // The next opening takes the same bag and fills it anew.
    auto again = FlowNavigationHelper::SpawnParam();
    again->Set("title", std::string("shop"));
    auto* shop = FlowNavigationHelper::PushPage<TestView>(ePageUi::Shop_Ui, again);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Skerry::ParametersPool::CountAll(), 1);
    // The bag has since been emptied and refilled with "shop", so a title that still pointed into
    // it would have changed.
    EXPECT_EQ(lobby->shownTitle, std::string(64, 'x'));
    EXPECT_EQ(shop->shownTitle, "shop");
    ASSERT_TRUE(lobby->shownDidOk);
    lobby->shownDidOk();
    EXPECT_EQ(okCalls, 1);

    // A push without a bag gets one from the pool, returned the same way.
    FlowNavigationHelper::PushPopup<TestView>(ePopupUi::Popup_Option);
    // Equal counts mean that no bag is still out, whoever took it from the pool.
    EXPECT_EQ(Skerry::ParametersPool::CountInactive(), Skerry::ParametersPool::CountAll());
}

// A view can keep nothing of the bag but copies.
template <class T>
concept ReadsAsReference = requires(const Skerry::ParametersReader& r) { r.GetValue<T>("key"); };
// A reader that can be neither copied nor moved cannot be stored in a view and used after the bag
// is emptied.
static_assert(!std::is_copy_constructible_v<Skerry::ParametersReader>);
static_assert(!std::is_move_constructible_v<Skerry::ParametersReader>);
static_assert(!ReadsAsReference<const std::string&>);
// Shows that the concept can hold at all; without it the check above would also pass if GetValue
// accepted no type.
static_assert(ReadsAsReference<std::string>);

TEST_F(NavigationTest, AScreenTheResourcesLackIsAnErrorAndTheHistoryStaysWhole) {
    FlowNavigationHelper::PushPage(ePageUi::Lobby_Ui);
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_Option);
    Settle();
    AddPoolRow("Popup_Mission", "Blueprints/0_Pool/Ui/Missing/"); // a row without a template

    FlowNavigationHelper::PushPopup(ePopupUi::Popup_Mission);
    Settle();
    EXPECT_EQ(FlowNavigationHelper::PushPage<TestView>(ePageUi::Mail_Ui), nullptr) << "no pool row either";
    EXPECT_EQ(History(), (std::vector<std::string>{"Lobby_Ui", "Popup_Option"}));
    // Errors are collected as text, so a match needs the fixed prefix followed by the name of the
    // screen.
    auto named = [&](const std::string& screen) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find("[FlowNavigation] the screen " + screen) != std::string::npos;
        });
    };
    EXPECT_TRUE(named("Popup_Mission"));
    EXPECT_TRUE(named("Mail_Ui"));
    // If a failed opening left the navigator working, the back key pressed at the end would be
    // dropped.
    EXPECT_FALSE(Navigator().IsWorking());
    EXPECT_TRUE(Active("Lobby_Ui")) << "nothing was hidden for it";
    EXPECT_FALSE(Shown(TopBar().objContents)) << "the top bar was not touched for it";
    EXPECT_EQ(Skerry::ParametersPool::CountInactive(), Skerry::ParametersPool::CountAll());

    PressBack();
    EXPECT_EQ(History(), (std::vector<std::string>{"Lobby_Ui"})) << "the back key still works";
}

TEST_F(NavigationTest, TheConsoleFrontListsTheHistory) {
    FlowNavigationHelper::PushPage(ePageUi::Lobby_Ui);
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_Option);
    Settle();
    // The list runs from the bottom up: the bar first, then the history from its oldest entry.
    const auto screens = engine::ScreenStack::OpenScreens();
    // The top bar the lobby page shows is listed as a bar, below the history.
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(screens[0].name, "TopInfo");
    EXPECT_EQ(screens[0].layer, engine::ScreenMarker::kBarLayer);
    EXPECT_EQ(screens[0].root.get(), &TopBar().gameObject());
    EXPECT_EQ(screens[1].name, "Lobby_Ui");
    EXPECT_EQ(screens[1].layer, "page");
    EXPECT_EQ(screens[2].name, "Popup_Option");
    EXPECT_EQ(screens[2].layer, "popup");
    EXPECT_EQ(screens[2].root.get(), &View("Popup_Option")->gameObject());
}

// Uses no fixture, so no hooks are set. The push has to throw before it changes anything, which
// the idle state and the count of 0 confirm.
TEST(FlowNavigationLayers, NoneHasNoParentAndOpeningWithoutHooksIsAProgrammingError) {
    testing::FramePump pump;
    auto* nav = Skerry::FlowNavigation::Instance();
    EXPECT_THROW(nav->GetLayerTransform(FlowNavigation::UiLayer::None), std::invalid_argument);
    Skerry::FlowNavigationConfiguration::Builder b;
    b.SetName("Lobby_Ui");
    EXPECT_THROW(nav->PushUi(b.Build()), std::invalid_argument);
    EXPECT_FALSE(nav->IsWorking());
    EXPECT_EQ(nav->GetHistoryCount(), 0);
    // Without a fixture to tidy up, the test itself clears the static state, so that its navigator
    // does not reach the next test.
    engine::Statics::ResetAll();
}

} // namespace
} // namespace screens_test
