// Goods change hands once in the mailbox, in the whole client against the
// loopback game server answering from the returning player's scenario, the
// answer held back: a second tap in the same or the next frame, or the back
// key and the way back to the button, receives a gift once, with one toast.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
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

std::filesystem::path ReturningPlayer() { return app_test::SourceRoot() / "testing" / "scenarios" / "returning-player.json"; }

json ScenarioAnswer(const std::string& path) {
    std::ifstream in(ReturningPlayer());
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
    const char* button;
    std::function<void(MailSlowAnswerTest&)> check; // the goods once, one toast or notice
};

class MailSlowAnswerTest : public app_test::SlowAnswerFingers,
                               public ::testing::WithParamInterface<std::tuple<int, Finger>> {
public:
    MailSlowAnswerTest() : SlowAnswerFingers(ReturningPlayer(), "rc-goods-mail") {}
    static std::vector<MailButton> Rows();

    void OpenMail() {
        ASSERT_TRUE(TapOnTop("_mailButton"));
        ASSERT_TRUE(RunUntil([] { return TopName() == "Mail_Ui"; })) << TopName();
        pump->Frames(10); // the sheets' fades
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
        if (TopName() == "Lobby_Ui") row.open(*this);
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
