// While a request is out nothing on screen sends it again: the overlay's
// loading indicator takes every touch above the popups, the back key is
// dropped, and a request's own hold keeps its button until its own answer,
// through the real overlay and navigator, with the loopback server's
// answers delayed.
#include "tests/protocol/PipelineFixture.h"

#include "engine/LocalizationStore.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ViewNode.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/PopupViewController.h"
#include "framework/screens/LoadingIndicator.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/RequestGuard.h"
#include "framework/screens/ScreenHooks.h"
#include "framework/screens/ScreenTemplates.h"
#include "protocol/HoldUntilAnswered.h"

namespace pipeline_test {
namespace {

using testing::FakeResponse;
using Kind = engine::EventSystem::TapResult::Kind;

// A popup whose one button sends a call, held by the call.
class SendingPopup : public Rivercast::PopupViewController {
public:
    // The base Awake runs first, then the button is found by the name the template gives it. The
    // listener holds a Ref and tests it on each click, so a click after the popup is gone does
    // nothing.
    void Awake() override {
        Rivercast::PopupViewController::Awake();
        button = engine::FindWidget<engine::Button>(gameObject(), "btnSend");
        engine::Ref<SendingPopup> self(this);
        if (button) button->onClick.AddListener([self] {
            if (self) self->Send();
        });
    }
    // Sends one call and, if asked, ties a hold on the button to that call's handle. A tap runs
    // this to its end before TryTap returns, so tests can look at the indicator, the hold and last
    // straight after it.
    void Send() {
        auto service = EchoService::Spawn();
        // Numbers the calls from 1. The number travels in the body, where RouteDelays reads it to
        // choose the delay.
        service->Context.fish_deal = ++sent;
        auto handle = service->Request(showIndicator);
        // The hold is handed over together with the handle, so it ends with this call's answer and
        // not with another's.
        if (holdButton) Rivercast::HoldUntilAnswered(handle, Skerry::RequestGuard::Take(button.get()));
        last = handle;
    }

    engine::Ref<engine::Button> button;
    // Passed to Request; when false the call leaves the loading indicator alone.
    bool showIndicator = true;
    // Turned off by the test that wants the overlay to be the only thing refusing a tap.
    bool holdButton = true;
    // A test may preset it to choose the number of the next call: 1 here makes the next one 2.
    int sent = 0;
    // Overwritten by each send, so a test that needs an earlier handle has to copy it first.
    std::shared_ptr<WaitForResponse<>> last;
};

// Opens a SendingPopup on a chosen layer and taps it through the event system, so that whatever
// covers or holds the button has its say. The server's delays keep requests out long enough to
// test in between.
class RequestGuardTest : public PipelineTest {
protected:
    void SetUp() override {
        PipelineTest::SetUp();
        NetworkService::SetScreens({}); // the overlay's indicator and popup
        Skerry::ScreenHooks::Install();
        Skerry::ScreenTemplates::RegisterFrameworkScreens();
        tb_Pool::Manager.Clear();
        AddUiPoolRow(1, "Popup", Skerry::ScreenTemplates::kPopupFolder);
        AddUiPoolRow(2, "Popup_Sending", Skerry::ScreenTemplates::kPopupFolder);
        // The name after the folder has to match both the pool row above and the name given to the
        // navigator in Open, or the popup is not found. The node name "btnSend" likewise has to
        // match the lookup in Awake.
        engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_Sending",
                                            [](engine::GameObject& root) {
                                                engine::ViewNode("Popup_Sending")
                                                    .Stretch()
                                                    .Group()
                                                    .Children({engine::ButtonNode("btnSend", "Send").Size(200, 80)})
                                                    .Add<SendingPopup>()
                                                    .BuildRoot(root);
                                            });
        engine::LocalizationStore::SetCurrentLanguage("English");
        engine::LocalizationStore::SetTranslation("English", "ProtocolResult/ProtocolResult_1215", "Not enough gold");
        Skerry::QX_PoolManager::Instance()->bLoaded = true;
    }
    void TearDown() override {
        tb_Pool::Manager.Clear();
        PipelineTest::TearDown();
    }
    // Delays by the "fish_deal" the request carries: `slow` for the one
    // numbered `slowOne`, `fast` for the others.
    void RouteDelays(int slowOne, int slowMs, int fastMs, int code = 1000) {
        // The handler runs after this method has returned, so it captures the numbers by value.
        server.Route("POST", "/fishing/succ", [=](const testing::RecordedRequest& r) {
            FakeResponse answer = FakeResponse::Text(200, R"({"code":)" + std::to_string(code) + R"(,"reason":"r","level":3})");
            // The closing comma makes the match exact: with slowOne 1, the text "fish_deal":1, is
            // not found in a body numbered 12. It relies on another field following fish_deal in
            // the body.
            const bool slow = r.body.find("\"fish_deal\":" + std::to_string(slowOne) + ",") != std::string::npos;
            answer.delay = std::chrono::milliseconds(slow ? slowMs : fastMs);
            return answer;
        });
    }
    // The layer decides what guards the popup: on Popup it lies under the loading indicator, on
    // System above it. The frames pumped after the push let the popup finish opening before it is
    // tapped.
    SendingPopup* Open(Rivercast::FlowNavigationHelper::UiLayer layer) {
        Skerry::FlowNavigationConfiguration::Builder builder;
        builder.SetName("Popup_Sending").SetLayer(layer);
        auto* popup = Rivercast::FlowNavigationHelper::Navigator()->PushUi<SendingPopup>(builder.Build());
        Settle(40);
        return popup;
    }
    // Goes through the event system instead of calling Send, and tells apart a tap that landed,
    // one that something else covered, and one the button refused.
    static Kind Tap(SendingPopup& popup) { return engine::EventSystem::TryTap(popup.button->gameObject()).kind; }
    static bool Loading() { return Skerry::QX_UiManager::Instance()->IsLoadingShown(); }
    static bool StillOpen() {
        return Rivercast::FlowNavigationHelper::Navigator()->GetHistoryUiEntity<SendingPopup>("Popup_Sending") != nullptr;
    }
};

TEST_F(RequestGuardTest, TheIndicatorTakesEveryTouchOfAPopupUntilTheAnswer) {
    // Call 1 is out for 400 ms. Call 2, sent by the tap near the end, is answered without delay.
    RouteDelays(1, 400, 0);
    SendingPopup* popup = Open(Rivercast::FlowNavigationHelper::UiLayer::Popup);
    ASSERT_NE(popup, nullptr);
    popup->holdButton = false; // the overlay alone
    ASSERT_EQ(Tap(*popup), Kind::Tapped);
    EXPECT_TRUE(Loading());
    const auto covered = engine::EventSystem::TryTap(popup->button->gameObject());
    // Covered means that something else took the touch. A held button with nothing over it gives
    // NotNow instead, as the system popup test shows.
    EXPECT_EQ(covered.kind, Kind::Covered) << "a second tap in the same frame";
    const engine::Rect area = popup->button->GetComponent<engine::RectTransform>()->ScreenRect();
    // Asks what lies at the middle of the button, to find out which object took the touch.
    const engine::GameObject* hit = engine::EventSystem::Raycast({area.x + area.width / 2, area.y + area.height / 2});
    bool underIndicator = false;
    // The hit may be a child of the indicator, so the walk goes up through the parents looking for
    // the indicator's root. No hit at all leaves the flag false and fails the check.
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        underIndicator = underIndicator || &t->gameObject() == Skerry::QX_UiManager::Instance()->innerLoading.get();
    EXPECT_TRUE(underIndicator) << "covered by " << covered.coveredBy;
    pump.Frame();
    EXPECT_NE(Tap(*popup), Kind::Tapped) << "a second tap a frame later";
    ASSERT_TRUE(Finish(popup->last));
    // One request for three taps: the two refused ones sent nothing.
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(Tap(*popup), Kind::Tapped) << "free again after its answer";
    ASSERT_TRUE(Finish(popup->last));
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(RequestGuardTest, TheBackKeyIsDroppedWhileTheIndicatorShows) {
    RouteDelays(1, 400, 0);
    SendingPopup* popup = Open(Rivercast::FlowNavigationHelper::UiLayer::Popup);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Tap(*popup), Kind::Tapped);
    Rivercast::FlowNavigationHelper::BackKey();
    // Several frames pass so that a close started by the key would have had time to show.
    pump.Frames(5);
    EXPECT_TRUE(StillOpen()) << "the back key closed the screen the answer is for";
    ASSERT_TRUE(Finish(popup->last));
    Rivercast::FlowNavigationHelper::BackKey();
    Settle(40);
    EXPECT_FALSE(StillOpen()) << "the key works again once the answer is in";
}

TEST_F(RequestGuardTest, TheFirstOfTwoOverlappingAnswersLeavesTheOtherCovered) {
    // Call 1 takes 900 ms and the rest 100 ms, so call 2 is answered while call 1 is still out.
    RouteDelays(1, 900, 100);
    SendingPopup* popup = Open(Rivercast::FlowNavigationHelper::UiLayer::Popup);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Tap(*popup), Kind::Tapped); // number 1, the slow one
    // Copied because the next send from the popup would replace it.
    auto slow = popup->last;
    // Another screen's call, sent after it and answered first.
    auto other = EchoService::Spawn();
    other->Context.fish_deal = 2;
    ASSERT_TRUE(Finish(other->Request(true)));
    // The checks that follow mean something only while the slow call is still out, so that is
    // confirmed first.
    EXPECT_TRUE(slow->keepWaiting());
    EXPECT_TRUE(Loading()) << "the first answer uncovered the second call's screen";
    // Both calls showed the indicator and took one hold each. The first answer dropped one,
    // leaving 1, and the indicator stays until the count is 0.
    EXPECT_EQ(Skerry::LoadingIndicator::Holds(), 1);
    EXPECT_TRUE(Skerry::RequestGuard::IsHeld(popup->button.get()));
    EXPECT_NE(Tap(*popup), Kind::Tapped);
    ASSERT_TRUE(Finish(slow));
    EXPECT_FALSE(Loading());
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(RequestGuardTest, ACallWithoutTheIndicatorLeavesAnotherCallsIndicatorAlone) {
    RouteDelays(1, 600, 0);
    auto slow = EchoService::Spawn();
    slow->Context.fish_deal = 1;
    auto shown = slow->Request(true);
    auto quiet = EchoService::Spawn();
    quiet->Context.fish_deal = 2;
    // Sent without the indicator, so it takes no hold and its answer has none to drop.
    auto unseen = quiet->Request(false);
    EXPECT_TRUE(Loading());
    ASSERT_TRUE(Finish(unseen));
    // The call numbered 1 is still out for its 600 ms, so the indicator has to be there still.
    EXPECT_TRUE(Loading());
    ASSERT_TRUE(Finish(shown));
    EXPECT_FALSE(Loading());
}

// A system popup lies above the indicator (the pipeline's own notices stay
// answerable there): its button is kept by its request's hold alone, and
// another call's answer does not free it.
TEST_F(RequestGuardTest, ASystemPopupsButtonIsHeldByItsOwnRequestOnly) {
    // The slow number is 2 this time, because sent is preset to 1 and Send counts up before
    // sending. The other call carries 7 and so gets the 100 ms delay.
    RouteDelays(2, 900, 100);
    SendingPopup* popup = Open(Rivercast::FlowNavigationHelper::UiLayer::System);
    ASSERT_NE(popup, nullptr);
    popup->sent = 1;
    ASSERT_EQ(Tap(*popup), Kind::Tapped); // number 2, the slow one
    auto slow = popup->last;
    // The indicator is showing but lies below this layer, so the refusal comes from the button's
    // own hold: NotNow, not Covered.
    EXPECT_EQ(Tap(*popup), Kind::NotNow) << "held in the same frame";
    auto other = EchoService::Spawn();
    other->Context.fish_deal = 7;
    // This call's answer drops only its own hold on the indicator; it never had one on the popup's
    // button.
    ASSERT_TRUE(Finish(other->Request(true)));
    EXPECT_TRUE(slow->keepWaiting());
    EXPECT_EQ(Tap(*popup), Kind::NotNow) << "another call's answer freed it";
    ASSERT_TRUE(Finish(slow));
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(Tap(*popup), Kind::Tapped);
}

// Holds count: a widget held twice is free only when both are dropped, and
// a hold on a widget that is gone releases nothing else.
TEST(RequestGuard, HoldsCountAndOutliveTheirWidget) {
    // A plain TEST has no fixture, so it brings its own frame pump.
    testing::FramePump pump;
    auto* go = engine::GameObject::Create("button");
    go->AddComponent<engine::Button>();
    auto a = Skerry::RequestGuard::Take(go);
    auto b = Skerry::RequestGuard::Take(go);
    EXPECT_TRUE(Skerry::RequestGuard::IsHeld(*go));
    // IsInteractable takes the holds into account, while interactable is the switch the screen
    // sets itself. Keeping them apart means that dropping a hold cannot enable a button its screen
    // had turned off.
    EXPECT_FALSE(go->GetComponent<engine::Button>()->IsInteractable());
    EXPECT_TRUE(go->GetComponent<engine::Button>()->interactable()) << "the screen's own switch is left alone";
    // Two holds were taken, so dropping one leaves the button held; the second drop frees it.
    a.reset();
    EXPECT_TRUE(Skerry::RequestGuard::IsHeld(*go));
    b.reset();
    EXPECT_FALSE(Skerry::RequestGuard::IsHeld(*go));
    EXPECT_TRUE(go->GetComponent<engine::Button>()->IsInteractable());
    auto c = Skerry::RequestGuard::Take(go);
    // Destroys the object at once, so the hold is certain to outlive it when it is dropped on the
    // next line.
    engine::DestroyImmediate(go);
    c.reset(); // nothing to release, nothing breaks
    // The cast gives the null pointer a type to choose the overload by. A null component counts as
    // not held.
    EXPECT_FALSE(Skerry::RequestGuard::IsHeld(static_cast<engine::Component*>(nullptr)));
}

} // namespace
} // namespace pipeline_test
