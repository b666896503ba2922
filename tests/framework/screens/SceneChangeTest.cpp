// A scene change behind the blind, step by step on the virtual clock, and
// screens opened after a data pre-request.
#include "ScreenFixture.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/ui/CanvasGroup.h"

namespace screens_test {
namespace {

using Rivercast::ePageUi;
using Rivercast::ePopupUi;
using Rivercast::FlowNavigationHelper;

double Now() { return engine::Engine::Instance().time(); }

// Notes what the navigator asks of a loading display, with the time.
class RecordingStepper : public engine::Component, public Skerry::ILoadingStepper {
public:
    void StartLoading() override { started.push_back(Now()); }
    void SetLoadingStep(float value) override { steps.push_back(value); }
    void FinishLoading() override { finished.push_back(Now()); }
    std::vector<double> started, finished;
    std::vector<float> steps;
};

class LobbyController : public Skerry::SceneController {
public:
    void Initialize(const Skerry::ParametersReader& parameters) override {
        SceneController::Initialize(parameters);
        initializedAt.push_back(Now());
        subPage = parameters.GetValueOrDefault<std::string>("sub_page", "");
        // The lobby opens its page at once, as the game's does.
        FlowNavigationHelper::PushPage(ePageUi::Lobby_Ui);
    }
    void Finalized() override { ++finalized; }
    inline static std::vector<double> initializedAt;
    inline static int finalized = 0;
    std::string subPage;
};

class SceneChangeTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        LobbyController::initializedAt.clear();
        LobbyController::finalized = 0;
        AddScreen("Lobby_Ui");
        AddScreen("Popup_Option", true);
        engine::SceneManager::Register("Bootstrap", 6, [](engine::Scene) {});
        engine::SceneManager::Register("Lobby", 3, [](engine::Scene) {
            engine::GameObject::Create("Scenery");
            engine::GameObject::Create("LobbySceneController")->AddComponent<LobbyController>();
        });
        engine::SceneManager::Register("Title", 2, [](engine::Scene) {});
        stepper = engine::GameObject::Create("Stepper")->AddComponent<RecordingStepper>();
        engine::DontDestroyOnLoad(&stepper->gameObject());
        Navigator().LoadingStepper = engine::Ref<Skerry::ILoadingStepper>(stepper, *stepper);
    }
    float Blind() { return Navigator()._blindCanvasGroup->alpha; }

    RecordingStepper* stepper = nullptr;
};

// Within one frame of the expected time.
::testing::AssertionResult Near(double actual, double expected) {
    if (std::abs(actual - expected) <= testing::FramePump::kFrame + 1e-6) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within a frame of " << expected;
}

TEST_F(SceneChangeTest, TheBlindTheLoadingIndicatorAndTheControllerInTheirOrder) {
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_Option);
    Settle();
    auto* oldPopup = View("Popup_Option");
    ASSERT_NE(oldPopup, nullptr);

    auto bag = FlowNavigationHelper::SpawnParam();
    bag->Set("sub_page", std::string("stage_list"));
    const double start = Now();
    FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby, bag);
    EXPECT_TRUE(Navigator().IsWorking());
    EXPECT_TRUE(Navigator()._blindCanvasGroup->blocksRaycasts) << "the blind takes the touches at once";

    // Frame by frame until the change has ended; the back key goes down in
    // every other frame and must change nothing until then.
    double blindUp = -1, blindDown = -1, end = -1;
    for (int frame = 0; frame < 400 && end < 0; ++frame) {
        if (frame % 2 == 0) engine::Input::QueueKeyDown(engine::KeyCode::Escape);
        else engine::Input::QueueKeyUp(engine::KeyCode::Escape);
        pump->Frame();
        if (blindUp < 0 && Blind() >= 1.0f) blindUp = Now();
        if (blindUp >= 0 && blindDown < 0 && Blind() <= 0.0f) blindDown = Now();
        if (!Navigator().IsWorking()) end = Now();
        if (!LobbyController::initializedAt.empty() && end < 0) {
            ASSERT_TRUE(FlowNavigationHelper::HasPage(ePageUi::Lobby_Ui) || Navigator().GetHistoryCount() == 1)
                << "the back key closed something behind the blind";
        }
    }
    ASSERT_GT(end, 0) << "the change never ended";
    ASSERT_EQ(stepper->started.size(), 1u);
    ASSERT_EQ(LobbyController::initializedAt.size(), 1u);
    ASSERT_EQ(stepper->finished.size(), 1u);

    // Blind in over 0.1 s, then 0.1 s of waiting: the old screens close and
    // the indicator comes on.
    EXPECT_TRUE(Near(blindUp, start + 0.1));
    EXPECT_TRUE(Near(stepper->started[0], start + 0.1));
    EXPECT_FALSE(oldPopup->IsVisible);
    // One frame later the load starts; it is let through once above 0.8.
    EXPECT_EQ(stepper->steps, (std::vector<float>{0.3f, 0.6f, 0.9f, 1.0f}));
    const double initialized = LobbyController::initializedAt[0];
    EXPECT_TRUE(Near(initialized, stepper->started[0] + 5 * testing::FramePump::kFrame));
    // 0.1 s, indicator off, 0.1 s, blind out over 0.1 s with 0.1 s of waiting.
    EXPECT_TRUE(Near(stepper->finished[0], initialized + 0.1));
    EXPECT_TRUE(Near(blindDown, stepper->finished[0] + 0.2));
    EXPECT_TRUE(Near(end, stepper->finished[0] + 0.2));
    EXPECT_FALSE(Navigator()._blindCanvasGroup->blocksRaycasts);

    // The controller read the bag, which is back in the pool.
    auto* controller = engine::FindObjectOfType<LobbyController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->subPage, "stage_list");
    EXPECT_TRUE(bag->empty());
    EXPECT_EQ(Navigator().History().front()->sceneController.get(), controller);
    EXPECT_EQ(History(), (std::vector<std::string>{"Lobby", "Lobby_Ui"}));

    engine::Input::QueueKeyUp(engine::KeyCode::Escape);
    pump->Frame();
    // Now the back key works again; with only the scene entry it does nothing.
    PressBack();
    EXPECT_EQ(History(), (std::vector<std::string>{"Lobby"}));
    PressBack();
    EXPECT_EQ(History(), (std::vector<std::string>{"Lobby"}));

    // The next change closes the scene's entry (Finalized) and loads the title.
    FlowNavigationHelper::ChangeScene(Rivercast::eScene::Title);
    pump->Seconds(1.0);
    EXPECT_EQ(LobbyController::finalized, 1);
    EXPECT_EQ(History(), (std::vector<std::string>{"Title"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Title");
}

TEST_F(SceneChangeTest, AnUnknownSceneLeavesNoEntryAndEndsTheChange) {
    FlowNavigationHelper::PushPage(ePageUi::Lobby_Ui);
    Settle();
    Skerry::FlowNavigationConfiguration::Builder b;
    b.SetName("Nowhere");
    Navigator().ChangeScene(b.Build());
    pump->Seconds(1.0);
    EXPECT_FALSE(Navigator().IsWorking());
    EXPECT_EQ(Navigator().GetHistoryCount(), 0);
    EXPECT_EQ(Blind(), 0.0f);
    EXPECT_EQ(stepper->started.size(), stepper->finished.size());
}

// ---- data pre-requests ----

class PreRequestTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        AddScreen("Popup_PartnerFishing");
        AddScreen("Collection_Ui");
        FlowNavigationHelper::SetDataRequest("Popup_PartnerFishing", [this] {
            ++fetches;
            pending = engine::Promise<>();
            return std::optional<engine::Promise<>>(pending);
        });
    }
    engine::Promise<> pending;
    int fetches = 0;
};

TEST_F(PreRequestTest, TheScreenOpensOnlyOnceItsDataHasArrived) {
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerFishing);
    Settle();
    EXPECT_EQ(fetches, 1);
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_PartnerFishing)) << "not before the answer";
    pending.Resolve();
    EXPECT_TRUE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_PartnerFishing)) << "pushed within the answer's call";
    Settle();
    EXPECT_TRUE(View("Popup_PartnerFishing")->IsVisible);
}

TEST_F(PreRequestTest, AFailedFetchKeepsTheScreenShutForGood) {
    auto bag = FlowNavigationHelper::SpawnParam();
    bag->Set("title", std::string("kept out"));
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerFishing, bag);
    pending.Reject(std::runtime_error("no answer"));
    Settle(2.0);
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_PartnerFishing));
    EXPECT_EQ(Navigator().GetHistoryCount(), 0);
    EXPECT_EQ(bag->size(), 1u) << "the bag was never handed to a view";

    // A result code the pipeline shows itself leaves the fetch pending: the
    // screen never opens either.
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerFishing);
    Settle(2.0);
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_PartnerFishing));
    EXPECT_EQ(FlowNavigationHelper::PrepareRequest("Popup_PartnerFishing").State(), engine::PromiseState::Pending);
}

TEST_F(PreRequestTest, OtherScreensAndScreensWithoutAFetchOpenAtOnce) {
    EXPECT_EQ(FlowNavigationHelper::PrepareRequest("Popup_Option").State(), engine::PromiseState::Resolved);
    FlowNavigationHelper::PushPage(ePageUi::Collection_Ui); // no fetch installed
    EXPECT_TRUE(FlowNavigationHelper::HasPage(ePageUi::Collection_Ui));
    EXPECT_THROW(FlowNavigationHelper::SetDataRequest("Popup_Option", nullptr), std::invalid_argument);
}

} // namespace
} // namespace screens_test
