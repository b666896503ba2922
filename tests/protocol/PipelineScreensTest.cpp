// The pipeline through the real overlay: the loading indicator and the
// system message popups the player sees, and what their buttons do.
#include "tests/protocol/PipelineFixture.h"

#include "engine/LocalizationStore.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "framework/QX_Define.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/ScreenHooks.h"
#include "framework/screens/ScreenTemplates.h"

namespace pipeline_test {
namespace {

using testing::FakeResponse;

// Every answer in this file has the same JSON shape, so only the HTTP status and the code decide
// what the pipeline does with it.
FakeResponse Answer(int status, int code) {
    return FakeResponse::Text(status, R"({"code":)" + std::to_string(code) + R"(,"reason":"r","level":3})");
}

// Runs the pipeline against the framework's own screens. Tests find the popup in the navigator's
// history under the name "Popup", press its buttons directly and pump frames until the effect
// shows.
class PipelineScreensTest : public PipelineTest {
protected:
    void SetUp() override {
        PipelineTest::SetUp();
        NetworkService::SetScreens({}); // the overlay's indicator and popup
        Skerry::ScreenHooks::Install(); // the overlay's no-network popup and update notice
        Skerry::ScreenTemplates::RegisterFrameworkScreens();
        // The pool table is static and outlives a test, so it is emptied here before row 1 goes in
        // and again in TearDown.
        tb_Pool::Manager.Clear();
        AddUiPoolRow(1, "Popup", "Blueprints/0_Pool/Ui/Popup/");
        engine::LocalizationStore::SetCurrentLanguage("English");
        // The key ends in the result code. The entry for code 0 serves an unusable answer, and the
        // no-network popup is expected to show the same text.
        engine::LocalizationStore::SetTranslation("English", "ProtocolResult/ProtocolResult_0", "Try again");
        engine::LocalizationStore::SetTranslation("English", "ProtocolResult/ProtocolResult_1215", "Not enough gold");
        engine::LocalizationStore::SetTranslation("English", "Update/Update_Go_Market", "Update the game");
    }
    void TearDown() override {
        tb_Pool::Manager.Clear();
        PipelineTest::TearDown();
    }
    // Gives null once the popup has left the history. The tests ask again each time instead of
    // keeping the pointer, because a closed popup goes back to its pool and may be reused.
    Skerry::BasePopup* OpenPopup() {
        return Rivercast::FlowNavigationHelper::Navigator()->GetHistoryUiEntity<Skerry::BasePopup>("Popup");
    }
    // The null check has to come first, since there is no popup at all for most of the frames this
    // is polled in.
    bool PopupShown() { return OpenPopup() != nullptr && OpenPopup()->IsVisible; }
    bool Loading() { return Skerry::QX_UiManager::Instance()->IsLoadingShown(); }
};

TEST_F(PipelineScreensTest, FailingCodeShowsTheDefaultPopupAndOkClosesIt) {
    // The status is fine and only the code fails. With no OnError attached to the call, the
    // pipeline falls back to its default popup.
    server.Route("POST", "/fishing/succ", Answer(200, 1215));
    auto handle = EchoService::Spawn()->Request(true);
    EXPECT_TRUE(Loading()); // sent with the indicator on
    ASSERT_TRUE(Finish(handle));
    EXPECT_FALSE(Loading());
    // The request may finish some frames before its popup is visible, so the popup is awaited
    // separately.
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(); }));
    EXPECT_EQ(OpenPopup()->textInfo->text, "Not enough gold");
    EXPECT_EQ(handle->code, 0); // the default popup's path leaves the code
    // IsError is true although the code is 0, so a caller cannot recognise this failure by the
    // code alone.
    EXPECT_TRUE(handle->IsError());
    OpenPopup()->BtnOk();
    Settle(40);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(PipelineScreensTest, InvalidAnswerPopupOkResendsAndBackKeyFails) {
    // The first call uses up two answers: 503 opens the popup, and its OK button resends and gets
    // 200. The second call gets the 500, whose body carries the success code 1000 and is rejected
    // all the same.
    server.RouteSequence("POST", "/fishing/succ", {Answer(503, 1000), Answer(200, 1000), Answer(500, 1000)});
    bool succeeded = false;
    auto first = EchoService::Spawn()->Request(false)->OnSuccess([&](const auto&) { succeeded = true; });
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(); }));
    EXPECT_EQ(OpenPopup()->textInfo->text, "Try again");
    OpenPopup()->BtnOk();
    // The handle stays open while the popup waits for the player, and the resend completes that
    // same handle.
    ASSERT_TRUE(Finish(first));
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(server.requestCount(), 2u);

    Settle(40); // the first popup has gone back to its pool
    // Starts at -1 so that the 0 expected below can only come from the callback having run.
    int errorCode = -1;
    auto second = EchoService::Spawn()->Request(false)->OnError([&](const auto& r) { errorCode = r.code; });
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(); }));
    Rivercast::FlowNavigationHelper::BackKey();
    ASSERT_TRUE(Finish(second));
    EXPECT_EQ(errorCode, 0);
    // The first call left succeeded at true, so what this really checks is that the second call
    // did not succeed.
    EXPECT_FALSE(succeeded && second->IsSuccess());
    // Two sends for the first call and one for the second: the back key gives up without sending
    // again.
    EXPECT_EQ(server.requestCount(), 3u);
}

TEST_F(PipelineScreensTest, NoNetworkPopupBackKeySendsAtOnce) {
    // Only the reported reachability changes. The loopback server can still be reached, which is
    // why the send after the back key succeeds.
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    server.Route("POST", "/fishing/succ", Answer(200, 1000));
    auto handle = EchoService::Spawn()->Request(true);
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(); }));
    EXPECT_EQ(OpenPopup()->textInfo->text, "Try again");
    // Nothing goes out before the player has answered the popup.
    EXPECT_EQ(server.requestCount(), 0u);
    Rivercast::FlowNavigationHelper::BackKey(); // still offline: sent without a check
    ASSERT_TRUE(Finish(handle));
    EXPECT_TRUE(handle->IsSuccess());
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(PipelineScreensTest, UpdateDemandOpensTheLockedStoreNotice) {
    // The store address is a static that outlives the test, so its old value is kept and put back
    // at the end.
    const std::string storePage = Skerry::QX_Define::ANDROID_REVIEW;
    Skerry::QX_Define::ANDROID_REVIEW = "market://details?id=rivercast";
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    server.Route("POST", "/fishing/succ", Answer(200, 1091));
    bool ran = false;
    // Both callbacks set the same flag, because an update demand must end the call without running
    // either of them.
    auto handle = EchoService::Spawn()
                      ->Request(true)
                      ->OnSuccess([&](const auto&) { ran = true; })
                      ->OnError([&](const auto&) { ran = true; });
    ASSERT_TRUE(Finish(handle));
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(); }));
    EXPECT_EQ(OpenPopup()->textInfo->text, "Update the game");
    EXPECT_FALSE(ran);
    EXPECT_EQ(handle->code, 0);
    EXPECT_EQ(Rivercast::FlowNavigationHelper::GetHistoryCount(), 1) << "the notice only, no result-code popup";

    // The back key neither closes this notice nor opens the store, so OK is the one way on that
    // the test takes.
    Rivercast::FlowNavigationHelper::BackKey(); // locked
    Settle(40);
    ASSERT_TRUE(PopupShown());
    EXPECT_TRUE(engine::Device::openedUrls().empty());

    OpenPopup()->BtnOk();
    Settle(40);
    // Comparing the whole list shows that the store page was opened exactly once, and with the
    // address set above.
    EXPECT_EQ(engine::Device::openedUrls(), std::vector<std::string>{"market://details?id=rivercast"});
    EXPECT_FALSE(ran);
    Skerry::QX_Define::ANDROID_REVIEW = storePage;
}

TEST_F(PipelineScreensTest, RestartCodeOkChangesToTheTitleThroughTheNavigator) {
    // The scene needs no content, since only its name is checked once it becomes active.
    engine::SceneManager::Register("Title", 2, [](engine::Scene) {});
    engine::LocalizationStore::SetTranslation("English", "ProtocolResult/ProtocolResult_401", "Signed out");
    server.Route("POST", "/fishing/succ", Answer(200, 401));
    auto handle = EchoService::Spawn()->Request(true);
    ASSERT_TRUE(Finish(handle));
    ASSERT_TRUE(PumpUntil([&] { return PopupShown(); }));
    EXPECT_EQ(OpenPopup()->textInfo->text, "Signed out");
    EXPECT_TRUE(Skerry::QX_App::Instance()->isAppRestart);
    engine::Time::SetTimeScale(0.0f); // paused when the player answers

    // OK clears the restart flag, sets the time scale back to 1 and starts the scene change within
    // this call. The three checks below run before another frame is pumped.
    OpenPopup()->BtnOk();
    EXPECT_FALSE(Skerry::QX_App::Instance()->isAppRestart);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Rivercast::FlowNavigationHelper::Navigator()->IsWorking()) << "the navigator's scene change";
    ASSERT_TRUE(PumpUntil([&] { return engine::SceneManager::GetActiveScene().name() == "Title"; }));
    // The new scene can be active while the navigator is still working, so the popup is looked up
    // only after the navigator has finished too.
    ASSERT_TRUE(PumpUntil([&] { return !Rivercast::FlowNavigationHelper::Navigator()->IsWorking(); }));
    EXPECT_EQ(OpenPopup(), nullptr) << "the scene change closed the popup";
}

} // namespace
} // namespace pipeline_test
