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
    // The reward sheet's shown sets, top down: their titles, and whether
    // each shows its "received" mark.
    static std::vector<engine::GameObject*> BookCells() {
        std::vector<engine::GameObject*> cells;
        auto* sheet = app_test::FindOnScreen("Collection_Ui", "CollectionRewardSheet");
        if (auto* list = sheet ? sheet->GetComponent<CollectionSheetBase>() : nullptr)
            for (auto [index, cell] : list->VisibleCells()) cells.push_back(cell);
        return cells;
    }
    static std::vector<std::string> BookTitles() {
        std::vector<std::string> titles;
        for (auto* cell : BookCells()) {
            auto* title = engine::FindWidget<engine::Text>(*cell, "_titleText");
            titles.push_back(title ? title->text : "");
        }
        return titles;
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
         }},
        {"MailReceiveAll", "/gift/recvAllItems", [](T& t) { t.OpenMail(); }, "btnReceiveAll",
         [](T&) {
             if (T::IsOpen("Mail_Ui")) { EXPECT_LE(T::Toasts(), 1) << "one summary"; }
         }},
        {"CollectionSetClaim", "/clctn/reward",
         [](T& t) {
             if (T::TopName() == "Lobby_Ui") t.OpenBook();
         },
         "_receiveButton",
         [](T&) {
             const auto book = Rivercast::GameIoc::ViewModel().GetInstance<CollectionViewModel>();
             EXPECT_TRUE(book->IsReceiveCompleteAchievementReward(7)) << "the set is claimed";
             EXPECT_FALSE(book->IsReceivableCollectionReward(7));
             EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->FishCollectionRewardCount.Value(), 0);
             EXPECT_EQ(T::OpenCount("Popup"), 1) << "one notice";
             EXPECT_NE(app_test::OpenMessagePopup("Your reward is in your mailbox."), nullptr);
             ASSERT_TRUE(T::IsOpen("Collection_Ui"));
             EXPECT_EQ(T::BookTitles(),
                       (std::vector<std::string>{"Whole River", "Gorge Runners", "Delta Dwellers", "First Catches"}))
                 << "the claimed set moves down among the received ones";
             const auto cells = T::BookCells();
             ASSERT_EQ(cells.size(), 4u);
             for (std::size_t i = 0; i < 4; ++i) {
                 SCOPED_TRACE(i);
                 const bool received = i >= 2;
                 EXPECT_EQ(T::Shown(*cells[i], "_receiveButton"), !received);
                 EXPECT_EQ(T::Shown(*cells[i], "_rewardedButton"), received);
                 EXPECT_FALSE(engine::FindWidget<engine::Button>(*cells[i], "_receiveButton")->interactable())
                     << "no set is left to claim";
             }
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
