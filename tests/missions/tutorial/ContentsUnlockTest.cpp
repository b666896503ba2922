// Content tutorials (once per type, recorded on the server, resent after a
// failure), the lock covers around the unlock level, the unlock guide's OK
// and Cancel, and the lobby overlay for
// every code.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/HttpClient.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "missions/tutorial/ContentsUnlock.h"
#include "tests/missions/tutorial/TutorialFixture.h"

namespace {

using Rivercast::FlowNavigationHelper;
using Rivercast::ePopupUi;
using Param = Rivercast::Service::Param::ContentsTutorialType;

// Builds an entry as the login list carries it: the tutorial's type and whether it was already
// seen.
std::shared_ptr<Param> Entry(int type, bool seen) {
    auto entry = std::make_shared<Param>();
    entry->contents_type = type;
    entry->contents_state = seen;
    return entry;
}

class ContentsTest : public tutorial_test::TutorialTest {
protected:
    // The scene builders are empty: a scene change can complete and be observed by name without
    // building a real lobby or game.
    ContentsTest() {
        engine::SceneManager::Register("Lobby", 3, [](engine::Scene) {});
        engine::SceneManager::Register("InGame", 4, [](engine::Scene) {});
        // The level is read through the fixture at each question, so a test changes it by
        // assigning to the member. The hook captures this, which is why the destructor must reset
        // the hooks.
        TutorialManager::SetPlayerHooks({nullptr, nullptr, [] { return std::string("Ann"); }, [this] { return level; }});
        // Stand-ins for the feature popups the overlay opens.
        for (const char* name : {"Popup_PartnerFishing", "Popup_GradeShop", "Popup_ItemTrade"})
            engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + name,
                                                [name](engine::GameObject& root) {
                                                    // The captured name points to a string literal, so
                                                    // it is still valid when the template is built long
                                                    // after the loop has ended.
                                                    engine::ViewNode(name).Add<Rivercast::PopupViewController>().BuildRoot(root);
                                                });
    }
    ~ContentsTest() override { TutorialManager::SetPlayerHooks({}); }

    // Pages through an open content tutorial, up to the tap after its last page.
    void PageThrough() {
        // The fatal check leaves this helper, not the calling test, which goes on with its own
        // checks.
        auto* popup = FlowNavigationHelper::GetPopupViewController<Popup_ContentsTutorial>(ePopupUi::Popup_ContentsTutorial);
        ASSERT_NE(popup, nullptr);
        // The limit of 20 taps keeps a popup that does not advance from hanging the test.
        for (int i = 0; i < 20 && popup->IsVisible; ++i) {
            pump.Frames(120);
            // Read before the tap, because the tap may move the index. After the tap on the last
            // page the helper returns at once, possibly with the popup still open while the
            // server's answer is awaited.
            const bool last = popup->storyProgressIndex >= popup->maxStoryCount;
            popup->OnBtnNext();
            pump.Frame();
            if (last) return;
        }
    }
    bool TutorialShown() const { return FlowNavigationHelper::HasPopup(ePopupUi::Popup_ContentsTutorial); }

    int level = 1;
};

TEST_F(ContentsTest, ASeenContentTutorialNeverReturnsAlsoAfterANewLogin) {
    server.Route("POST", "/contentstutoriastate",
                 testing::FakeResponse::Text(200, R"({"code":1000,"contentstutorial":{"contents_type":1,"contents_state":true}})"));
    // Type 1 is unseen and type 2 seen, so one list covers both outcomes: PartnerRoom stays silent
    // and MyBag opens.
    Manager().contentsTutorialList = {Entry(1, false), Entry(2, true)};
    Manager().CheckContentsTutorial(eContentsTutorialType::PartnerRoom);
    pump.Frame();
    EXPECT_FALSE(TutorialShown()) << "the room's tutorial was seen";

    Manager().CheckContentsTutorial(eContentsTutorialType::MyBag);
    pump.Frame();
    ASSERT_TRUE(TutorialShown());
    auto* popup = FlowNavigationHelper::GetPopupViewController<Popup_ContentsTutorial>(ePopupUi::Popup_ContentsTutorial);
    pump.Frames(120);
    EXPECT_EQ(popup->textStory->text, "This is your bag: rods, reels, lures and lines wait here.") << "no nickname token in content tutorials";
    PageThrough();
    // The popup closes once the answer has been handled, not at the tap itself, so the test pumps
    // until it is gone.
    ASSERT_TRUE(pump.UntilAnswered([this] { return !TutorialShown(); }));
    // One request in total: the seen tutorial sent none, and paging through the open one sent
    // nothing before its end.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_NE(server.requests()[0].body.find(R"("contents_type":1)"), std::string::npos);
    // The entry in the local list is now marked as seen, and this is what keeps the repeated check
    // below silent.
    EXPECT_TRUE(Manager().FindContentsTutorial(1)->contents_state);

    Manager().CheckContentsTutorial(eContentsTutorialType::MyBag);
    pump.Frame();
    EXPECT_FALSE(TutorialShown());
    // A new login brings the server's list again.
    Manager().contentsTutorialList = {Entry(1, true)};
    Manager().CheckContentsTutorial(eContentsTutorialType::MyBag);
    pump.Frame();
    EXPECT_FALSE(TutorialShown());
}

TEST_F(ContentsTest, AFailedRecordKeepsThePopupAndIsResent) {
    // Both answers have HTTP status 200; the code in the body, 1050 or 1000, is what separates
    // failure from success. They are given out in this order, one for each request.
    server.RouteSequence("POST", "/contentstutoriastate",
                         {testing::FakeResponse::Text(200, R"({"code":1050})"),
                          testing::FakeResponse::Text(200, R"({"code":1000,"contentstutorial":{"contents_type":7,"contents_state":true}})")});
    Manager().contentsTutorialList = {Entry(7, false)};
    Manager().CheckContentsTutorial(eContentsTutorialType::ItemTrade);
    pump.Frame();
    PageThrough();
    // The server holding the request is not the answer handled: wait for both.
    ASSERT_TRUE(pump.UntilAnswered(
        [this] { return server.requests().size() == 1 && engine::HttpClient::Instance().inFlight() == 0; }));
    // Extra frames after the handled answer, so that a popup about to close would have done so
    // before the check.
    pump.Frames(30);
    EXPECT_TRUE(TutorialShown());
    // Still unseen after the failure, so the state follows the server's confirmation and not the
    // player's paging.
    EXPECT_FALSE(Manager().FindContentsTutorial(7)->contents_state);
    auto* popup = FlowNavigationHelper::GetPopupViewController<Popup_ContentsTutorial>(ePopupUi::Popup_ContentsTutorial);
    // A single tap sends the record again; the pages do not have to be gone through a second time.
    popup->OnBtnNext();
    ASSERT_TRUE(pump.UntilAnswered([this] { return !TutorialShown(); }));
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_TRUE(Manager().FindContentsTutorial(7)->contents_state);
}

TEST_F(ContentsTest, ATypeMissingFromTheLoginListIsShownOnceAndKept) {
    server.Route("POST", "/contentstutoriastate",
                 testing::FakeResponse::Text(200, R"({"code":1000,"contentstutorial":{"contents_type":4,"contents_state":true}})"));
    // With no entry for the type there is no seen state to read, and the tutorial is treated as
    // unseen.
    Manager().contentsTutorialList.clear();
    Manager().CheckContentsTutorial(eContentsTutorialType::AquaRoom);
    pump.Frame();
    ASSERT_TRUE(TutorialShown());
    PageThrough();
    ASSERT_TRUE(pump.UntilAnswered([this] { return !TutorialShown(); }));
    // The confirmed type was added to the list, which held nothing before. Without that entry the
    // next check would show the tutorial again.
    ASSERT_NE(Manager().FindContentsTutorial(4), nullptr);
    Manager().CheckContentsTutorial(eContentsTutorialType::AquaRoom);
    pump.Frame();
    EXPECT_FALSE(TutorialShown());
}

// ---------------------------------------------------------------- covers

TEST_F(ContentsTest, ACoverShowsBelowTheLevelLabelledAndHidesAtIt) {
    // The label is a child named like the cover's textLimitInfo field and is in place before the
    // component is added; the test assigns that field nowhere itself.
    auto* go = engine::GameObject::Create("cover");
    auto* label = engine::GameObject::Create("textLimitInfo");
    label->transform().SetParent(&go->transform(), false);
    label->AddComponent<engine::Text>();
    auto* cover = go->AddComponent<ContentsUnLockInfo>();
    cover->contentsCode = Skerry::QX_Enum::eContentsUnlockCode::ItemTrade; // level 5 in the sample rows
    // 4 and 5 pin the boundary: the cover is shown while the level is below 5 and hidden from
    // exactly 5 on. The label reads "Lv. 5" in both states, so it names the unlock level and not
    // the player's.
    for (const auto& [playerLevel, shown] : std::vector<std::pair<int, bool>>{{4, true}, {5, false}, {9, false}}) {
        level = playerLevel;
        cover->SetData();
        EXPECT_EQ(go->activeSelf(), shown) << playerLevel;
        EXPECT_EQ(cover->textLimitInfo->text, "Lv. 5") << playerLevel;
    }
    Skerry::QX_App::Instance()->isLockContentsOpen = true;
    // Back below the unlock level, where the cover would be shown if the switch did not count.
    level = 1;
    cover->SetData();
    EXPECT_FALSE(go->activeSelf()) << "every feature open under the developer switch";
}

// ---------------------------------------------------------------- guide

TEST_F(ContentsTest, TheGuidesCancelClearsTheCodeAndRunsTheContinuationOkGoesToTheLobby) {
    // A reference to the shared field, so the checks below see what the popups write to it.
    auto& waiting = Skerry::QX_DataManager::Instance().unlockContentsType;
    waiting = 2;
    int continued = 0;
    auto bag = FlowNavigationHelper::SpawnParam();
    // Despite its key, this action runs on Cancel as well: the count is 1 after OnBtnCancel. It is
    // wrapped as a std::function before it goes into the bag.
    bag->Set("did_ok", std::function<void()>([&continued] { ++continued; }));
    auto* guide = FlowNavigationHelper::PushPopup<Popup_ContentsOpenGuide>(ePopupUi::Popup_ContentsOpenGuide, bag);
    ASSERT_NE(guide, nullptr);
    pump.Frame();
    EXPECT_EQ(guide->txtGuide->text, "Item trade opened at level 5. Go to the lobby now?");
    guide->OnBtnCancel();
    pump.Frame();
    EXPECT_EQ(waiting, 0);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_ContentsOpenGuide));

    // The guide reads the waiting code when it is shown, so the code is set before the push. No
    // bag is passed this time, so OK has to work without a continuation.
    waiting = 1;
    guide = FlowNavigationHelper::PushPopup<Popup_ContentsOpenGuide>(ePopupUi::Popup_ContentsOpenGuide);
    pump.Frame();
    guide->OnBtnOk();
    // The scene change takes several frames, so it is waited for, with a limit of 200.
    ASSERT_TRUE(pump.Until([] { return engine::SceneManager::GetActiveScene().name() == "Lobby"; }, 200));
    EXPECT_EQ(waiting, 1) << "the lobby shows its overlay for it";
}

// ---------------------------------------------------------------- overlay

struct OverlayCase {
    int code;
    int taps;              // taps until it closes
    const char* opened;    // the feature popup opened, or null
};

// Joins the fixture with the parameter interface, so the table's test can use the pump and the
// feature popup templates.
class OverlayTable : public ContentsTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(OverlayTable, TapsLeadToTheFeature) {
    const OverlayCase& c = GetParam();
    auto& waiting = Skerry::QX_DataManager::Instance().unlockContentsType;
    waiting = c.code;
    auto* overlay = FlowNavigationHelper::PushPopup<Popup_LobbyContentsOpen>(ePopupUi::Popup_LobbyContentsOpen);
    ASSERT_NE(overlay, nullptr);
    pump.Frame();
    EXPECT_FALSE(overlay->IsCloseableAsBackKey());
    // Visibility is checked before each tap and absence after the last, which makes the number
    // exact. For code 2 the overlay must still be there before taps 1, 2 and 3 and be gone after
    // the third.
    for (int tap = 1; tap <= c.taps; ++tap) {
        EXPECT_TRUE(overlay->IsVisible) << "before tap " << tap;
        overlay->OnBtnNext();
        pump.Frame();
    }
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_LobbyContentsOpen));
    // The code is cleared for known and unknown values alike; left in place, it would still be
    // waiting the next time the lobby looks.
    EXPECT_EQ(waiting, 0);
    // Each of the three names is checked, so opening a wrong popup fails as much as opening none.
    // With a null opened the && stops first, and no string is built from a null pointer.
    for (const char* name : {"Popup_PartnerFishing", "Popup_GradeShop", "Popup_ItemTrade"})
        EXPECT_EQ(FlowNavigationHelper::Navigator()->HasHistory(name), c.opened && std::string(c.opened) == name) << name;
}

INSTANTIATE_TEST_SUITE_P(Codes, OverlayTable,
                         ::testing::Values(OverlayCase{1, 2, "Popup_PartnerFishing"}, OverlayCase{2, 3, "Popup_ItemTrade"},
                                           OverlayCase{3, 2, "Popup_GradeShop"},
                                           // outside 1 to 3 (never stored, but a row may carry it): logged, cleared,
                                           // gone at the first tap
                                           OverlayCase{4, 1, nullptr}, OverlayCase{9, 1, nullptr}));

} // namespace
