// Goods change hands once in the mailbox and the fish book, in the whole
// client against the loopback game server answering from the returning
// player's scenario, the answer held back: a second tap in the same or the
// next frame, or the back key and the way back to the button, receives a
// gift or a set's reward once, with one toast or notice.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "events/CollectionViewModel.h"
#include "events/collection/CollectionViewController.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "items/InventoryViewModel.h"
#include "player/PlayerViewModel.h"
#include "tests/app/OpenPopups.h"
#include "tests/app/SlowAnswerFingers.h"

namespace {

using app_test::Finger;
using app_test::NameOf;
using nlohmann::json;

json ScenarioAnswer(const std::string& path) {
    std::ifstream in(app_test::ReturningPlayerScenario());
    json route = json::parse(in)["routes"][path];
    if (route.is_array()) route = route[0];
    json answer = route["answer"];
    answer.erase("code");
    return answer;
}

class MailSlowAnswerTest;

struct MailButton {
    const char* name;
    const char* path;
    std::function<void(MailSlowAnswerTest&)> open;  // from the lobby to the button's screen
    const char* button;                             // the first shown of that name on the top screen
    std::function<void(MailSlowAnswerTest&)> check; // the goods once, one toast or notice
    // After the back key, the way back to the button when it is more than
    // opening its screen again (none: the screen opened again if it closed).
    std::function<void(MailSlowAnswerTest&)> back = nullptr;
};

class MailSlowAnswerTest : public app_test::SlowAnswerFingers,
                               public ::testing::WithParamInterface<std::tuple<int, Finger>> {
public:
    MailSlowAnswerTest() : SlowAnswerFingers(app_test::ReturningPlayerScenario(), "rc-goods-mail") {}
    static std::vector<MailButton> Rows();

    void OpenMail() {
        ASSERT_TRUE(TapOnTop("_mailButton"));
        ASSERT_TRUE(RunUntil([] { return TopName() == "Mail_Ui"; })) << TopName();
        pump->Frames(10); // the sheets' fades
    }
    // The mail page again as a quick finger opens it while the receive is
    // out: the lobby's button, the page's (fast) list answer and its sheets'
    // fades, no more.
    void BackToMail() {
        if (TopName() != "Lobby_Ui") return;
        auto* button = app_test::FindShownFirst(TopRoot(), "_mailButton");
        if (!button || engine::EventSystem::TryTap(*button).kind != TapKind::Tapped) return;
        RunUntil([] { return TopName() == "Mail_Ui"; }, 5);
        pump->Frames(10);
    }
    // The lobby's sub-menu to the fish book, its content tutorial tapped
    // through; the set's claim answers as the scenario does, headers and all.
    void OpenBook() {
        AnswerScenarioSlowly(app_test::ReturningPlayerScenario(), "/clctn/reward");
        ASSERT_TRUE(TapOnTop("_menuButton"));
        ASSERT_TRUE(TapOnTop("_fishBookButton"));
        for (int taps = 0; TopName() == "Popup_ContentsTutorial" && taps < 20; ++taps) TapOnTop("btnNext");
        ASSERT_EQ(TopName(), "Collection_Ui");
        ASSERT_EQ(BookTitles().front(), "First Catches") << "the set that waits for its claim comes first";
    }
    // The reward sheet's rows, and their titles row by row (the list
    // scrolled to each, as a finger would: it shows a screenful of them),
    // then back at its top.
    static int BookRows() {
        auto* sheet = app_test::FindOnScreen("Collection_Ui", "CollectionRewardSheet");
        auto* view = sheet ? sheet->GetComponent<CollectionSheetBase>() : nullptr;
        return view && view->_scrollRect ? view->_scrollRect->totalCount : 0;
    }
    std::vector<std::string> BookTitles() {
        std::vector<std::string> titles;
        for (int i = 0; i < BookRows(); ++i) {
            engine::GameObject* cell = BookCell(i);
            auto* title = cell ? engine::FindWidget<engine::Text>(*cell, "_titleText") : nullptr;
            titles.push_back(title ? title->text : "");
        }
        ScrollBookToTop();
        return titles;
    }
    // The reward sheet's cell of that row, the list scrolled to it.
    engine::GameObject* BookCell(int index) {
        auto* sheet = app_test::FindOnScreen("Collection_Ui", "CollectionRewardSheet");
        auto* view = sheet ? sheet->GetComponent<CollectionSheetBase>() : nullptr;
        auto* list = view ? view->_scrollRect.get() : nullptr;
        if (!list) return nullptr;
        list->ScrollToCell(index);
        pump->Frames(2);
        return list->CellAt(index);
    }
    void ScrollBookToTop() {
        auto* sheet = app_test::FindOnScreen("Collection_Ui", "CollectionRewardSheet");
        auto* view = sheet ? sheet->GetComponent<CollectionSheetBase>() : nullptr;
        if (auto* list = view ? view->_scrollRect.get() : nullptr) list->ScrollToCell(0);
        pump->Frames(2);
    }
    static bool Shown(engine::GameObject& cell, const std::string& name) {
        auto* go = engine::FindChild(cell, name);
        return go && go->activeInHierarchy();
    }
    // The live toasts under the mail page's message root.
    static int Toasts() {
        auto* root = app_test::FindOnScreen("Mail_Ui", "messageRoot");
        int n = 0;
        if (root)
            for (const engine::Transform* child : root->transform().children()) n += child->gameObject().activeSelf();
        return n;
    }
};

std::vector<MailButton> MailSlowAnswerTest::Rows() {
    using T = MailSlowAnswerTest;
    return {
        {"MailReceiveOne", "/gift/recvGift", [](T& t) { t.OpenMail(); }, "btnReceiveItem_0",
         [](T&) {
             EXPECT_EQ(Rivercast::GameIoc::InventoryViewModel()->GetItemCount(5001, 5), 3) << "the capsules, once";
             if (T::IsOpen("Mail_Ui")) { EXPECT_LE(T::Toasts(), 1) << "one toast"; }
         },
         [](T& t) { t.BackToMail(); }},
        {"MailReceiveAll", "/gift/recvAllItems", [](T& t) { t.OpenMail(); }, "btnReceiveAll",
         [](T&) {
             if (T::IsOpen("Mail_Ui")) { EXPECT_LE(T::Toasts(), 1) << "one summary"; }
         },
         [](T& t) { t.BackToMail(); }},
        {"CollectionSetClaim", "/clctn/reward",
         [](T& t) {
             if (T::TopName() == "Lobby_Ui") t.OpenBook();
         },
         "_receiveButton",
         [](T& t) {
             const auto book = Rivercast::GameIoc::ViewModel().GetInstance<CollectionViewModel>();
             EXPECT_TRUE(book->IsReceiveCompleteAchievementReward(7)) << "the set is claimed";
             EXPECT_FALSE(book->IsReceivableCollectionReward(7));
             EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->FishCollectionRewardCount.Value(), 0);
             EXPECT_EQ(T::OpenCount("Popup"), 1) << "one notice";
             EXPECT_NE(app_test::OpenMessagePopup("Your reward is in your mailbox."), nullptr);
             ASSERT_TRUE(T::IsOpen("Collection_Ui"));
             EXPECT_EQ(t.BookTitles(),
                       (std::vector<std::string>{"Whole River", "Gorge Runners", "Delta Dwellers", "First Catches"}))
                 << "the claimed set moves down among the received ones";
             ASSERT_EQ(T::BookRows(), 4);
             for (int i = 0; i < 4; ++i) {
                 SCOPED_TRACE(i);
                 const bool received = i >= 2;
                 engine::GameObject* cell = t.BookCell(i);
                 ASSERT_NE(cell, nullptr);
                 EXPECT_EQ(T::Shown(*cell, "_receiveButton"), !received);
                 EXPECT_EQ(T::Shown(*cell, "_rewardedButton"), received);
                 EXPECT_FALSE(engine::FindWidget<engine::Button>(*cell, "_receiveButton")->interactable())
                     << "no set is left to claim";
             }
             t.ScrollBookToTop();
         },
         // The rarity tab and back: the list binds its cells again, the set
         // to another cell than the one tapped.
         [](T& t) {
             if (T::TopName() == "Lobby_Ui") t.OpenBook();
             t.TryTapOnTop("Tab_Rarity");
             t.TryTapOnTop("Tab_Reward");
         }},
    };
}

TEST_P(MailSlowAnswerTest, SendsOnceAndChangesTheGoodsOnce) {
    const auto& [index, finger] = GetParam();
    const MailButton row = Rows()[static_cast<std::size_t>(index)];
    Slow(row.path, ScenarioAnswer(row.path));
    EnterLobby();
    row.open(*this);
    if (HasFatalFailure()) return;
    Press(app_test::FindShownFirst(TopRoot(), row.button), finger, [&] {
        if (row.back) row.back(*this);
        else if (TopName() == "Lobby_Ui") row.open(*this);
        TryTapOnTop(row.button);
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(Sent(row.path), 1u) << row.path;
    row.check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    MailButtons, MailSlowAnswerTest,
    ::testing::Combine(::testing::Range(0, static_cast<int>(MailSlowAnswerTest::Rows().size())),
                       ::testing::Values(Finger::TwiceInOneFrame, Finger::TwiceInTwoFrames, Finger::BackKeyThenAgain)),
    [](const ::testing::TestParamInfo<std::tuple<int, Finger>>& info) {
        return std::string(MailSlowAnswerTest::Rows()[static_cast<std::size_t>(std::get<0>(info.param))].name) + "_" +
               NameOf(std::get<1>(info.param));
    });

} // namespace
