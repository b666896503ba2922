// Tabbed views: one sheet shown at a time, the toggles in step, the selected
// tab drawn on top; and the highlighted tab button.
#include "ScreenFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ViewTemplates.h"
#include "framework/screens/TabViewController.h"

namespace screens_test {
namespace {

// Counts the calls a sheet receives, so a test can tell once from twice or never.
class CountingSheet : public TabSheetView {
public:
    engine::Routine OnPrepareSheet() override {
        // Counted before the wait, so the number shows that a preparation has begun; the frame
        // after it keeps the next sheet waiting long enough for a test to see the order.
        ++prepared;
        co_await engine::NextFrame();
    }
    void OnFinishSheet() override { ++finished; }
    void OnActiveSheet() override { ++activated; }
    int prepared = 0, finished = 0, activated = 0;
};

class TabViewTest : public ScreenTest {
protected:
    void SetUp() override {
        // The base comes first, because it resets the statics and starts the pump that Settle
        // needs.
        ScreenTest::SetUp();
        engine::ViewTemplates::Register(
            "TabbedTest", engine::ViewNode("TabbedTest")
                              .Add<TabViewController>()
                              .Children({
                                  engine::ViewNode("Tabs").Children({engine::ToggleNode("Tab0"), engine::ToggleNode("Tab1"),
                                                                      engine::ToggleNode("Tab2")}),
                                  engine::ViewNode("Sheet0").Group().Add<CountingSheet>(),
                                  engine::ViewNode("Sheet1").Group().Add<CountingSheet>(),
                                  engine::ViewNode("Sheet2").Group().Add<CountingSheet>(),
                              })
                              .Then([](engine::GameObject& go) {
                                  // Runs on the built tree, since the toggles and sheets can only
                                  // be looked up by name once they exist.
                                  auto* tabs = go.GetComponent<TabViewController>();
                                  for (int i = 0; i < 3; ++i) {
                                      auto desc = std::make_shared<TabViewController::TabViewDesc>();
                                      desc->tab = engine::FindWidget<engine::Toggle>(go, "Tab" + std::to_string(i));
                                      desc->sheetView =
                                          engine::FindWidget<CountingSheet>(go, "Sheet" + std::to_string(i));
                                      // The place in this list is the index SetActiveView takes,
                                      // so Tab0 and Sheet0 must go in first; three entries make 0
                                      // to 2 valid.
                                      tabs->_tabViews.push_back(desc);
                                  }
                              }));
        root = engine::ViewTemplates::Instantiate("TabbedTest");
        tabs = root->GetComponent<TabViewController>();
    }
    void TearDown() override {
        // The template captures nothing of the fixture, but its name is registered again by each
        // test's SetUp, so it is taken out here.
        engine::ViewTemplates::Unregister("TabbedTest");
        ScreenTest::TearDown();
    }
    engine::Toggle& Tab(int i) { return *tabs->_tabViews[i]->tab; }
    // The list holds the sheet by its base type; the cast works because the template makes each
    // one a CountingSheet. The index is not checked and must be 0 to 2.
    CountingSheet& Sheet(int i) { return *dynamic_cast<CountingSheet*>(tabs->_tabViews[i]->sheetView.get()); }
    engine::CanvasGroup& Group(int i) { return *Sheet(i).GetComponent<engine::CanvasGroup>(); }

    engine::GameObject* root = nullptr;
    TabViewController* tabs = nullptr;
};

TEST_F(TabViewTest, OneSheetAtATimeWithItsToggleAndTheSelectedTabOnTop) {
    // Before any Show the tabs are already off and the sheets hidden and closed to touches.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Tab(i).isOn());
        EXPECT_EQ(Group(i).alpha, 0.0f);
        EXPECT_FALSE(Group(i).blocksRaycasts);
    }
    tabs->Show();
    Settle();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Sheet(i).activated, 0) << "no tab is active at -1";

    // The checks up to Settle run without a frame in between, so they hold only if the switch is
    // made within the call.
    tabs->SetActiveView(1);
    EXPECT_TRUE(Tab(1).isOn());
    EXPECT_EQ(Group(1).alpha, 1.0f) << "at once";
    EXPECT_TRUE(Group(1).blocksRaycasts);
    // The last sibling is drawn last. Tab1 moves from place 1 to 2, leaving the order Tab0, Tab2,
    // Tab1.
    EXPECT_EQ(Tab(1).transform().GetSiblingIndex(), 2) << "drawn on top";
    Settle();
    EXPECT_EQ(Sheet(1).activated, 2) << "once at once, once when the toggle's fade ends";

    tabs->SetActiveView(1);
    Settle();
    EXPECT_EQ(Sheet(1).activated, 2) << "the active index again does nothing";

    tabs->SetActiveView(2);
    Settle();
    EXPECT_FALSE(Tab(1).isOn());
    EXPECT_TRUE(Tab(2).isOn());
    EXPECT_EQ(Group(1).alpha, 0.0f);
    EXPECT_FALSE(Group(1).blocksRaycasts);
    EXPECT_EQ(Group(2).alpha, 1.0f);
    EXPECT_TRUE(Group(2).blocksRaycasts);
    // The others keep their order below the selected one.
    EXPECT_EQ(Tab(0).transform().GetSiblingIndex(), 0);
    // Moving Tab2 to the end of Tab0, Tab2, Tab1 gives Tab0, Tab1, Tab2, so Tab1 is back at place
    // 1.
    EXPECT_EQ(Tab(1).transform().GetSiblingIndex(), 1);
    EXPECT_EQ(Tab(2).transform().GetSiblingIndex(), 2);
    EXPECT_THROW(tabs->SetActiveView(3), std::out_of_range);

    tabs->Hide();
    // Hide finishes each sheet once, even Sheet0, which was never selected. The exact 1 for Sheet1
    // also shows that switching away from it did not finish it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Sheet(i).finished, 1);
}

TEST_F(TabViewTest, ThePreparationRunsEverySheetInTurn) {
    // The coroutine runs up to its first wait inside this call, so the first sheet is counted
    // before any frame has passed.
    auto prepare = tabs->StartCoroutine(tabs->Prepare());
    EXPECT_EQ(Sheet(0).prepared, 1);
    EXPECT_EQ(Sheet(1).prepared, 0) << "the next sheet waits for the first";
    // Each of the three sheets waits one frame, so three frames bring the preparation through to
    // the last.
    pump->Frames(3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Sheet(i).prepared, 1);
}

TEST_F(TabViewTest, TheEasyTabButtonHighlightsOnePosition) {
    auto* go = engine::GameObject::Create("EasyTabs");
    auto* easy = go->AddComponent<Skerry::EasyTabButton>();
    for (int i = 0; i < 3; ++i) {
        // Each position gets a pair, one normal and one highlighted button, so both lists have
        // three entries and share their indices.
        for (auto* list : {&easy->_normalButtonArray, &easy->_highlightButtonArray}) {
            auto* b = engine::GameObject::Create("b")->AddComponent<engine::Button>();
            b->transform().SetParent(&go->transform(), false);
            list->push_back(b);
        }
    }
    easy->SetActive(1);
    for (int i = 0; i < 3; ++i) {
        // At position 1 the normal button is off and the highlighted one on; at 0 and 2 it is the
        // other way round.
        EXPECT_EQ(easy->_normalButtonArray[i]->gameObject().activeSelf(), i != 1);
        EXPECT_EQ(easy->_highlightButtonArray[i]->gameObject().activeSelf(), i == 1);
    }
    // No position matches 7, so every button shows its normal form; unlike SetActiveView of the
    // tabbed view, an index past the end does not throw.
    easy->SetActive(7);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(easy->_normalButtonArray[i]->gameObject().activeSelf());
        EXPECT_FALSE(easy->_highlightButtonArray[i]->gameObject().activeSelf());
    }
}

} // namespace
} // namespace screens_test
