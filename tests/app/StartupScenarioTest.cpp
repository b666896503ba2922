// The client in-process on the virtual clock against the loopback game
// server answering from the bundled new-player scenario: from the entry
// scene to the lobby, a returning player, the login's refusals, the title
// without network and the handshakes of the server kinds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ClientSetup.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "data/tables/tb_ProductList.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/screens/FlowNavigation.h"
#include "startup/BootstrapSceneController.h"
#include "engine/ui/ViewTemplates.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/InputField.h"
#include "engine/ui/EventSystem.h"
#include "testing/StubServer.h"
#include "events/mastercup/MasterCupData.h"
#include "events/MailData.h"
#include "fishing/FishData.h"
#include "fishing/FishEventData.h"
#include "fishing/FishStatusData.h"
#include "fishing/scenery/CharacterManager.h"
#include "framework/QX_DataManager.h"
#include "items/ItemData.h"
#include "lobby/OptionViewModel.h"
#include "missions/MissionData.h"
#include "missions/tutorial/ContentsUnlock.h"
#include "missions/tutorial/TutorialManager.h"
#include "platform/QX_Vibration.h"
#include "player/PlayerData.h"
#include "protocol/NetworkService.h"
#include "data/update/Popup_UpdateData.h"
#include "engine/services/HeadlessDeviceServices.h"
#include "engine/services/HeadlessStore.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Slider.h"
#include "framework/QX_AppLanguage.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_UiManager.h"
#include "startup/CertificationViewController.h"
#include "lobby/StatusBarViewController.h"
#include "startup/TitleViewController.h"
#include "shop/ShopViewModel.h"
#include "testing/FakeHttpServer.h"
#include "testing/FramePump.h"
#include "testing/GameScenario.h"
#include "testing/PaymentLedger.h"
#include "tests/app/OpenPopups.h"

namespace {

namespace fs = std::filesystem;

fs::path SourceRoot() {
    const char* root = std::getenv("RC_SOURCE_DIR");
    return root != nullptr ? fs::path(root) : fs::path(RC_SOURCE_DIR_DEFAULT);
}

// Stands in for the shop page (a later screen): what it was opened with.
class ShopPageStandIn : public Skerry::ViewController {
public:
    inline static std::vector<std::pair<int, int>> opened; // shop type, tab
    void Show(const Skerry::ParametersReader& parameters) override {
        if (!IsVisible)
            opened.emplace_back(parameters.GetValueOrDefault<int>("shop_type", -1),
                                parameters.GetValueOrDefault<int>("tab_type", -1));
        ViewController::Show(parameters);
    }
};

class StartupScenarioTest : public ::testing::Test {
protected:
    StartupScenarioTest() {
        std::string error;
        const auto scenario = testing::GameScenario::Load(testing::BundledNewPlayerScenario(SourceRoot()), error);
        EXPECT_TRUE(scenario) << error;
        if (scenario) testing::InstallGameScenario(server, *scenario);
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        prefsFile = fs::temp_directory_path() / ("rc-startup-" + std::to_string(::getpid()) + "-" + name + ".sqlite");
        fs::remove(prefsFile);
        // The data and cache folders of this test's device alone: tests run
        // side by side, and a player's files must not be another's.
        deviceFolder = fs::temp_directory_path() / ("rc-startup-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(deviceFolder);
        settings.serverKind = 2;
        settings.serverUrls[2] = server.url();
        settings.networkMode = Skerry::QX_Enum::eNetworkMode::All_Connect;
        settings.caFile = server.caFile().string();
    }
    ~StartupScenarioTest() override {
        engine::PlayerPrefs::Close();
        engine::Statics::ResetAll();
        fs::remove(prefsFile);
        fs::remove_all(deviceFolder);
    }

    // A process start: a fresh engine, the same preferences file and server.
    void Launch() {
        engine::PlayerPrefs::Close();
        pump = std::make_unique<testing::FramePump>();
        engine::Device::SetPersistentDataPath((deviceFolder / "persistent").string());
        engine::Device::SetTemporaryCachePath((deviceFolder / "cache").string());
        engine::PlayerPrefs::Open(prefsFile);
        engine::Device::SetNetworkCountryCode(country);
        engine::Device::SetInternetReachability(reachability);
        if (store) {
            // The store holds what the previous process left open there.
            const auto open = store->pendingPurchases();
            store = std::make_shared<engine::HeadlessStore>();
            store->AddCatalogueProduct({kPearlProduct, "", engine::StoreProductType::Consumable, "100 Pearls", "",
                                        "$0.99", 990, "USD", true});
            for (const auto& purchase : open) store->AddUnfinishedPurchase(purchase);
            engine::PlatformServices::SetStore(store);
        }
        if (beforeStart) beforeStart();
        rivercast_app::StartClient((SourceRoot() / "content").string(), settings);
        steps.clear();
        watchedTitle = false;
    }

    // Frames until the predicate holds; the title's loading bar is traced.
    // While a request is out the virtual clock stands still (frames of no
    // time) until its real answer is in, so that a loaded machine's slow
    // answers do not run into the virtual time-outs.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 4000) {
        return pump->UntilAnswered(
            [&] {
                WatchTitle();
                return done();
            },
            maxFrames, 60);
    }
    void WatchTitle() {
        if (watchedTitle) return;
        auto* title = engine::FindObjectOfType<Rivercast::TitleViewController>();
        if (!title || !title->loadingBar) return;
        title->loadingBar->onValueChanged.AddListener([this](float v) { steps.push_back(v); });
        watchedTitle = true;
    }
    static bool InScene(const char* name) { return engine::SceneManager::GetActiveScene().name() == name; }
    static bool Relaunched() {
        auto* device = dynamic_cast<engine::HeadlessDeviceServices*>(&engine::PlatformServices::DeviceServices());
        return device && device->relaunches() > 0;
    }
    // The open message popup whose text holds `part`.
    static Skerry::MessagePopupBase* Popup(const std::string& part) { return app_test::OpenMessagePopup(part); }
    // The first run's relaunch notice (no buttons, back key locked) confirmed.
    bool ConfirmRelaunch() {
        if (!RunUntil([] { return RelaunchNotice() != nullptr; })) return false;
        RelaunchNotice()->BtnOk();
        return Relaunched();
    }
    static Skerry::MessagePopupBase* RelaunchNotice() {
        return Popup(Skerry::QX_Localization::Instance().GetText("Title_RestartGame", "Title"));
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& r : server.requests()) paths.push_back(r.path);
        return paths;
    }
    std::string CoinLabel() const {
        auto* ui = Skerry::QX_UiManager::Instance();
        auto* bar = ui->topInfo ? ui->topInfo->StatusBar() : nullptr;
        return bar && bar->_coinLabel ? bar->_coinLabel->text : "";
    }

    static constexpr const char* kPearlProduct = "rivercast.pearl.100";

    testing::FakeHttpServer server;
    std::shared_ptr<engine::HeadlessStore> store; // set: each start gets a store stand-in
    std::function<void()> beforeStart;            // run on the fresh engine before the client starts
    fs::path prefsFile;
    fs::path deviceFolder;
    Skerry::QX_AppSettings settings;
    std::string country = "us";
    engine::NetworkReachability reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    std::unique_ptr<testing::FramePump> pump;
    std::vector<float> steps;
    bool watchedTitle = false;
};

TEST_F(StartupScenarioTest, ANewPlayerFromTheEntryToTheLobby) {
    Launch();
    ASSERT_TRUE(ConfirmRelaunch()) << "the first run ends with the relaunch";
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/status", "/ci", "/gameRun", "/user/at/reg", "/lobby",
                                                 "/partner/partnerinfoAll"}));
    const auto requests = server.requests();
    EXPECT_NE(requests[3].body.find("\"nickname\":\"tempName1\""), std::string::npos) << requests[3].body;
    EXPECT_FALSE(QX_PlayerPrefs::GetBool(Skerry::QX_Define::KEY_AGREE, false)) << "no terms outside Korean";
    EXPECT_TRUE(QX_PlayerPrefs::GetBool("privacypolicy", false)) << "consent skipped outside the list, and stored";
    // The progress trace of the loading bar.
    ASSERT_GE(steps.size(), 8u);
    EXPECT_FLOAT_EQ(steps.front(), 0.1f);
    const std::vector<float> tail{0.82f, 0.84f, 0.88f, 0.92f, 0.96f, 1.0f};
    for (std::size_t i = 0; i < tail.size(); ++i) EXPECT_FLOAT_EQ(steps[steps.size() - 6 + i], tail[i]);
    for (std::size_t i = 1; i + 6 < steps.size(); ++i) {
        EXPECT_GE(steps[i], 0.2f - 1e-6f);
        EXPECT_LE(steps[i], 0.8f + 1e-6f);
    }
    EXPECT_FLOAT_EQ(steps[steps.size() - 7], 0.8f);
    EXPECT_FALSE(InScene("Lobby")) << "the first run relaunches instead of entering the lobby";

    // The relaunched process finds the account.
    Launch();
    ASSERT_TRUE(RunUntil([] { return InScene("Lobby"); }));
    const auto paths = Paths();
    EXPECT_EQ(std::vector<std::string>(paths.begin() + 6, paths.end()),
              (std::vector<std::string>{"/status", "/ci", "/gameRun", "/lobby", "/partner/partnerinfoAll"}));
    pump->Seconds(1.5); // the counters count up
    EXPECT_EQ(CoinLabel(), "1500");
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetHook(), 18);
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->MailCount.Value(), 2);
    EXPECT_FALSE(Relaunched());
}

TEST_F(StartupScenarioTest, TheRelaunchNoticeIgnoresTheBackKey) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return RelaunchNotice() != nullptr; }));
    const std::string sentence = "The game restarts to finish setting up.";
    ASSERT_NE(Popup(sentence), nullptr) << "the notice tells the player why the game restarts";
    EXPECT_EQ(Popup(sentence), RelaunchNotice());
    EXPECT_FALSE(Rivercast::CertificationViewController::LoadFirstPlay());
    engine::Input::QueueBackKey();
    pump->Seconds(0.5);
    ASSERT_NE(RelaunchNotice(), nullptr);
    EXPECT_FALSE(Relaunched());
    RelaunchNotice()->BtnOk();
    EXPECT_TRUE(Relaunched());
}

TEST_F(StartupScenarioTest, AKoreanPlayerAcceptsTheTermsOnce) {
    Launch();
    Skerry::QX_AppLanguage::SaveLanguage(0);
    Launch();
    ASSERT_TRUE(RunUntil([] {
        auto* title = engine::FindObjectOfType<Rivercast::TitleViewController>();
        return title && title->agreeInfoObj && title->agreeInfoObj->gameObject().activeInHierarchy();
    }));
    EXPECT_TRUE(server.requests().empty()) << "the terms come before the network";
    auto* title = engine::FindObjectOfType<Rivercast::TitleViewController>();
    for (auto& page : title->agreeInfoObj->agreeInfos) page->OnConfirm();
    ASSERT_TRUE(ConfirmRelaunch());
    EXPECT_TRUE(QX_PlayerPrefs::GetBool(Skerry::QX_Define::KEY_AGREE, false));

    Launch();
    ASSERT_TRUE(RunUntil([] { return InScene("Lobby"); }));
    bool termsShown = false;
    if (auto* again = engine::FindObjectOfType<Rivercast::TitleViewController>())
        termsShown = again->agreeInfoObj && again->agreeInfoObj->gameObject().activeSelf();
    EXPECT_FALSE(termsShown) << "accepted once";
}

TEST_F(StartupScenarioTest, AReturningPlayerGoesStraightToTheLobby) {
    Launch();
    ASSERT_TRUE(ConfirmRelaunch());
    server.Route("POST", "/gameRun", testing::FakeResponse::Text(200, R"({"code":1000,"nickname":"tempName1"})"));
    for (int start = 0; start < 2; ++start) {
        Launch();
        ASSERT_TRUE(RunUntil([] { return InScene("Lobby"); })) << start;
    }
    const auto paths = Paths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/user/at/reg"), 1);
}

TEST_F(StartupScenarioTest, Answer1103ShowsTheReasonAndOkQuits) {
    server.Route("POST", "/gameRun",
                 testing::FakeResponse::Text(200, R"({"code":1103,"reason":"Blocked until 2027-01-01"})"));
    Launch();
    ASSERT_TRUE(RunUntil([] { return Popup("\nBlocked until 2027-01-01") != nullptr; }));
    auto* popup = Popup("\nBlocked until 2027-01-01");
    popup->OnBackKey();
    pump->Seconds(0.5);
    EXPECT_FALSE(engine::Engine::Instance().quitRequested()) << "the back key only closes it";
    EXPECT_EQ(Paths().back(), "/gameRun") << "the login goes no further";
    server.Route("POST", "/gameRun", testing::FakeResponse::Text(200, R"({"code":1104,"reason":""})"));
    Launch();
    ASSERT_TRUE(RunUntil([] { return Popup("\n") != nullptr && !InScene("Entry"); }));
    Popup("\n")->BtnOk();
    EXPECT_TRUE(engine::Engine::Instance().quitRequested());
}

// A name the server refuses at the registration (taken, or banned) shows
// the code's text; its closing asks for another name in the nickname popup,
// which has no cancel and ignores the back key; an empty name sends nothing,
// and the name typed then registers the account.
TEST_F(StartupScenarioTest, ARefusedNameAtTheRegistrationAsksForAnotherWithoutCancel) {
    const struct Row {
        int code;
        const char* text;
    } rows[] = {{1131, "This nickname is taken."}, {1132, "This nickname is not allowed."}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        engine::PlayerPrefs::Close();
        fs::remove(prefsFile);
        server.RouteSequence("POST", "/gameRun",
                             {testing::FakeResponse::Text(200, R"({"code":1101,"reason":""})"),
                              testing::FakeResponse::Text(200, R"({"code":1000,"nickname":"Angler","level":1})",
                                                          {{"rct", "stub-session-2"}})});
        server.RouteSequence("POST", "/user/at/reg",
                             {testing::FakeResponse::Text(200, R"({"code":)" + std::to_string(row.code) + "}"),
                              testing::FakeResponse::Text(200, R"({"code":1000})", {{"rct", "stub-session-1"}})});
        Launch();
        ASSERT_TRUE(RunUntil([&] { return Popup(row.text) != nullptr; }));
        const std::size_t sent = server.requests().size();
        Popup(row.text)->BtnOk();
        ASSERT_TRUE(RunUntil([] { return app_test::ShownOnScreen("Popup_InputNickName", "_okButton"); }));
        EXPECT_FALSE(app_test::ShownOnScreen("Popup_InputNickName", "_closeButton")) << "no cancel";
        engine::Input::QueueBackKey();
        pump->Seconds(0.5);
        EXPECT_TRUE(app_test::ShownOnScreen("Popup_InputNickName", "_okButton")) << "the back key keeps it open";

        // A finger's tap on OK, once nothing lies over it.
        const auto tapOk = [&] {
            engine::GameObject* ok = app_test::FindOnScreen("Popup_InputNickName", "_okButton");
            return ok && RunUntil([ok] { return static_cast<bool>(engine::EventSystem::TryTap(*ok)); }, 200);
        };
        // An empty name: refused on the spot, nothing sent.
        ASSERT_TRUE(tapOk());
        pump->Seconds(0.5);
        EXPECT_EQ(server.requests().size(), sent) << "an empty name sends nothing";
        EXPECT_TRUE(app_test::ShownOnScreen("Popup_InputNickName", "_okButton"));
        // The refusal's message closed as a player would, with its OK.
        for (int i = 0; i < 5 && !engine::ScreenStack::OpenScreens().empty() &&
                        engine::ScreenStack::OpenScreens().back().name != "Popup_InputNickName";
             ++i) {
            for (const char* button : {"btnOk", "btnBlindOk"})
                if (app_test::ShownOnScreen("Popup_Lobby", button)) {
                    engine::GameObject* go = app_test::FindOnScreen("Popup_Lobby", button);
                    RunUntil([go] { return static_cast<bool>(engine::EventSystem::TryTap(*go)); }, 200);
                    break;
                }
            pump->Seconds(0.5);
        }
        ASSERT_FALSE(engine::ScreenStack::OpenScreens().empty());
        ASSERT_EQ(engine::ScreenStack::OpenScreens().back().name, "Popup_InputNickName");

        app_test::FindOnScreen("Popup_InputNickName", "_inputField")->GetComponent<engine::InputField>()->SetText("Angler");
        ASSERT_TRUE(tapOk());
        ASSERT_TRUE(ConfirmRelaunch()) << "the account is made with the new name";
        const auto requests = server.requests();
        std::vector<std::string> registrations;
        for (std::size_t i = sent; i < requests.size(); ++i)
            if (requests[i].path == "/user/at/reg") registrations.push_back(requests[i].body);
        ASSERT_EQ(registrations.size(), 1u);
        EXPECT_NE(registrations[0].find("\"nickname\":\"Angler\""), std::string::npos) << registrations[0];
    }
}

// The lobby answer's tutorial step 0 or 1 sends the stage list back to its
// first stage; from step 2 on the saved position stays.
TEST_F(StartupScenarioTest, AnEarlyTutorialStepResetsTheStageListPosition) {
    std::ifstream in(testing::BundledNewPlayerScenario(SourceRoot()), std::ios::binary);
    const auto scenario = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    const auto& lobby = scenario.at("routes").at("/lobby");
    testing::HeaderList headers;
    for (const auto& [name, value] : lobby.at("headers").items()) headers.emplace_back(name, value.get<std::string>());
    const struct Row {
        int step;
        int position;
    } rows[] = {{0, 0}, {1, 0}, {2, 3}, {7, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        auto answer = lobby.at("answer");
        answer["tutorial"]["current_step"] = row.step;
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, answer.dump(), headers));
        beforeStart = [] { PlayerData::SaveLastPlayStageListIndex(3); };
        Launch();
        ASSERT_TRUE(RunUntil([] { return InScene("Lobby") || RelaunchNotice() != nullptr; }));
        EXPECT_EQ(PlayerData::LoadLastPlayStageListIndex(), row.position);
    }
}

TEST_F(StartupScenarioTest, Answer1105ShowsTheWithdrawnAccount) {
    server.Route("POST", "/gameRun", testing::FakeResponse::Text(200, R"({"code":1105,"nickname":"OldFisher"})"));
    Launch();
    ASSERT_TRUE(RunUntil([] {
        auto* title = engine::FindObjectOfType<Rivercast::TitleViewController>();
        return title && title->gdprPopObj && title->gdprPopObj->activeSelf();
    }));
    auto* title = engine::FindObjectOfType<Rivercast::TitleViewController>();
    EXPECT_EQ(title->gdprWithDrawIdText->text, "Your Account : OldFisher");
    pump->Seconds(2.0);
    EXPECT_EQ(Paths().back(), "/gameRun");
    EXPECT_TRUE(InScene("Title"));
}

TEST_F(StartupScenarioTest, NoNetworkAtTheTitleAsksAgainUntilItIsBack) {
    reachability = engine::NetworkReachability::NotReachable;
    Launch();
    ASSERT_TRUE(RunUntil([] {
        auto* ui = Skerry::QX_UiManager::Instance();
        return ui->popupNetworkConnectError && ui->popupNetworkConnectError->gameObject().activeSelf();
    }));
    auto* error = Skerry::QX_UiManager::Instance()->popupNetworkConnectError.get();
    pump->Seconds(1.0);
    EXPECT_TRUE(server.requests().empty());
    error->BtnOk();
    pump->Frame();
    EXPECT_TRUE(error->gameObject().activeSelf()) << "still offline: asked again";
    engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    error->BtnOk();
    ASSERT_TRUE(ConfirmRelaunch());
    EXPECT_EQ(Paths().front(), "/status");
}

TEST_F(StartupScenarioTest, OnlyTheLiveKindAsksForTheStatus) {
    settings.serverKind = 0;
    settings.serverUrls[0] = server.url();
    Launch();
    const std::string learnt = server.url(); // as an earlier "/status" would have left it
    Skerry::QX_App::Instance()->serverUrl = learnt;
    ASSERT_TRUE(ConfirmRelaunch());
    EXPECT_EQ(Paths().front(), "/ci");
    EXPECT_EQ(Skerry::QX_App::Instance()->serverUrl, learnt);
}

// Every answer of the two handshakes that keeps the player on the title:
// the requests made, the message popup's text and what its OK does.
TEST_F(StartupScenarioTest, HandshakeAnswersOnTheTitle) {
    enum class Ok { None, Store, Quit, Restart };
    struct Case {
        const char* name;
        const char* path;
        std::string body;
        int status = 200;
        std::vector<std::string> requests;
        std::string popup = {}; // the localization key of the popup's text; "" for none
        Ok ok = Ok::None;
    } cases[] = {
        {"status out of service", "/status", R"({"code":1000,"status":3})", 200, {"/status"}},
        {"status other failure", "/status", R"({"code":4001})", 200, {"/status"}},
        {"status update", "/status", R"({"code":1091})", 200, {"/status"}, "Update/Update_Go_Market", Ok::Store},
        {"status maintenance", "/status", R"({"code":9999})", 200, {"/status"}, "ProtocolResult/ProtocolResult_9999",
         Ok::Quit},
        {"ci update", "/ci", R"({"code":1091})", 200, {"/status", "/ci"}, "Update/Update_Go_Market", Ok::Store},
        {"ci maintenance", "/ci", R"({"code":9999})", 200, {"/status", "/ci"}, "ProtocolResult/ProtocolResult_9999",
         Ok::Quit},
        {"ci server error", "/ci", R"({"code":500})", 200, {"/status", "/ci"}, "ProtocolResult/ProtocolResult_500",
         Ok::Restart},
        {"ci other failure", "/ci", R"({"code":1002})", 200, {"/status", "/ci"}, "ProtocolResult/ProtocolResult_1002"},
    };
    settings.storeUrl = "https://store.example/rivercast";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::FakeHttpServer local;
        local.Route("POST", "/status",
                    testing::FakeResponse::Text(200, std::string(R"({"code":1000,"status":0,"gs_host":"127.0.0.1","gs_port":)") +
                                                         std::to_string(local.port()) + "}"));
        local.Route("POST", "/ci", testing::FakeResponse::Text(200, R"({"code":1000})"));
        local.Route("POST", c.path, testing::FakeResponse::Text(c.status, c.body));
        settings.serverUrls[2] = local.url();
        settings.caFile = local.caFile().string();
        Launch();
        engine::Device::SetPlatform(engine::RuntimePlatform::Android);
        // The address an earlier "/status" left is dropped before asking again.
        Skerry::QX_App::Instance()->serverUrl = "https://stale.example:1";
        ASSERT_TRUE(RunUntil([&] {
            return local.requestCount() >= c.requests.size() && engine::HttpClient::Instance().inFlight() == 0;
        }));
        pump->Seconds(2.0);
        std::vector<std::string> paths;
        for (const auto& r : local.requests()) paths.push_back(r.path);
        EXPECT_EQ(paths, c.requests);
        EXPECT_TRUE(InScene("Title"));
        EXPECT_EQ(local.requests().front().path, "/status");

        auto* title = engine::FindObjectOfType<Rivercast::TitleViewController>();
        ASSERT_NE(title, nullptr);
        auto* popup = title->popupUpdateData.get();
        ASSERT_NE(popup, nullptr);
        const bool shown = popup->gameObject().activeInHierarchy();
        if (c.popup.empty()) {
            EXPECT_FALSE(shown) << "nothing beyond staying on the title";
            continue;
        }
        ASSERT_TRUE(shown);
        const auto slash = c.popup.find('/');
        const std::string expected =
            Skerry::QX_Localization::Instance().GetText(c.popup.substr(slash + 1), c.popup.substr(0, slash));
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(popup->txtInfo->text, expected);
        popup->OnBtnOk();
        pump->Seconds(1.0);
        const auto& urls = engine::Device::openedUrls();
        EXPECT_EQ(!urls.empty() && urls.back() == settings.storeUrl, c.ok == Ok::Store);
        EXPECT_EQ(engine::Engine::Instance().quitRequested(), c.ok == Ok::Quit);
        if (c.ok == Ok::Restart) {
            // The game flow starts again on the title: the handshakes repeat.
            ASSERT_TRUE(RunUntil([&] { return local.requestCount() >= 3; }));
            EXPECT_EQ(local.requests()[2].path, "/status");
        } else {
            EXPECT_EQ(local.requestCount(), c.requests.size());
        }
    }
}

// The content base the "/ci" answer names is taken only over https; any
// other scheme is refused with a logged error and the configured base stays.
TEST_F(StartupScenarioTest, TheContentBaseOfTheClientInitIsTakenOnlyOverHttps) {
    const struct Case {
        const char* base;
        const char* taken;
    } cases[] = {
        {"https://cdn.example/android/", "https://cdn.example/android/"},
        {"HTTPS://CDN.example/android/", "HTTPS://CDN.example/android/"},
        {"file:///etc/rivercast/", ""},
        {"http://cdn.example/android/", ""},
        {"ftp://cdn.example/android/", ""},
        {"https:/cdn.example/", ""},
    };
    settings.keepEngineLog = true;
    std::vector<std::string> errors;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        server.Route("POST", "/ci",
                     testing::FakeResponse::Text(200, std::string(R"({"code":1000,"gd_ver_name":"1.0.0","gd_ver_code":1,"gd_cdn_url":")") +
                                                          c.base + R"("})"));
        const std::size_t before = server.requestCount();
        Launch();
        errors.clear();
        engine::Log::SetSink([&errors](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
        ASSERT_TRUE(RunUntil([&] {
            const auto requests = server.requests();
            return std::any_of(requests.begin() + static_cast<std::ptrdiff_t>(before), requests.end(),
                               [](const auto& r) { return r.path == "/gameRun"; });
        }));
        EXPECT_EQ(Skerry::QX_App::Instance()->serverCdnUrl, c.taken);
        const bool refused = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find("refused") != std::string::npos && e.find(c.base) != std::string::npos;
        });
        EXPECT_EQ(refused, std::string(c.taken).empty());
    }
}

// The Bootstrap scene, added by the first scene controller of the process,
// makes the navigation root from its template; the root is the navigator
// and outlives the scene changes.
TEST_F(StartupScenarioTest, TheBootstrapSceneMakesTheNavigationRootForTheProcess) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<Rivercast::BootstrapSceneController>() != nullptr; }));
    auto* bootstrap = engine::FindObjectOfType<Rivercast::BootstrapSceneController>();
    EXPECT_EQ(bootstrap->gameObject().scene().name(), "Bootstrap");
    EXPECT_TRUE(InScene("Entry")) << "added beside the first scene";
    ASSERT_TRUE(bootstrap->_navigationBlueprint);
    const engine::Ref<engine::GameObject> root = bootstrap->navigationRoot;
    ASSERT_TRUE(root);
    ASSERT_TRUE(Skerry::FlowNavigation::HasInstance());
    EXPECT_EQ(&Skerry::FlowNavigation::Instance()->gameObject(), root.get()) << "the navigator is the root it made";
    EXPECT_EQ(root->transform().localPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));

    // The title and the login run; the root stays the one navigator.
    ASSERT_TRUE(ConfirmRelaunch());
    EXPECT_TRUE(root) << "it lives for the process";
    EXPECT_EQ(&Skerry::FlowNavigation::Instance()->gameObject(), root.get());
    EXPECT_EQ(engine::FindObjectsOfType<Skerry::FlowNavigation>().size(), 1u);
}

// The data manager as the start-up leaves it: every data object made once,
// the answers' mission lists connected once (also after a restart of the game
// flow in the same process), and the stored vibration switch in force from
// the first fight of a new process on.
TEST_F(StartupScenarioTest, TheStartUpMakesEveryDataObjectOnceAndLoadsTheVibrationSwitch) {
    Launch();
    ASSERT_TRUE(ConfirmRelaunch());
    Launch();
    ASSERT_TRUE(RunUntil([] { return InScene("Lobby"); }));
    auto& data = Skerry::QX_DataManager::Instance();
    EXPECT_TRUE(data.bInit);
    EXPECT_TRUE(data.playerData);
    EXPECT_TRUE(data.itemData) << "the cast's equipment check and the item-set bonus need the item rules";
    EXPECT_TRUE(data.fishData);
    EXPECT_TRUE(data.fishEventData);
    EXPECT_TRUE(data.fishStatusData);
    EXPECT_TRUE(data.missionData);
    EXPECT_TRUE(data.mailData);
    ASSERT_TRUE(data.masterCupData);
    EXPECT_EQ(data.masterCupData->nowRankingType, -1);
    EXPECT_TRUE(data.masterCupData->masterCupList.empty());
    EXPECT_TRUE(data.masterCupData->rankingList.empty());
    EXPECT_FALSE(data.popupFishTankChange) << "no fish-tank change popup is open";
    auto& answers = Rivercast::NetworkService::Instance()->OnPreSuccess;
    EXPECT_EQ(answers.size(), 1u) << "one listener hands every answer's missions on";

    // A restart of the game flow logs in again; the data objects stay.
    const auto player = data.playerData;
    const auto items = data.itemData;
    const std::size_t before = server.requestCount();
    Skerry::QX_App::Instance()->RestartApp();
    ASSERT_TRUE(RunUntil([&] { return server.requestCount() > before && InScene("Lobby"); }));
    EXPECT_EQ(data.playerData, player);
    EXPECT_EQ(data.itemData, items);
    EXPECT_EQ(answers.size(), 1u) << "a second start-up loading adds no second listener";

    // The player switches vibration off in the options; the next process
    // keeps it off before any option screen has been opened.
    Rivercast::GameIoc::ViewModel().GetInstance<OptionViewModel>()->TapButtonEvent("SetVibration", 0);
    Launch();
    ASSERT_TRUE(RunUntil([] { return InScene("Lobby"); }));
    auto* device = dynamic_cast<engine::HeadlessDeviceServices*>(&engine::PlatformServices::DeviceServices());
    ASSERT_NE(device, nullptr);
    const std::size_t buzzes = device->vibrations().size();
    Skerry::QX_Vibration::Struggle(); // a hooked fish struggles
    Skerry::QX_Vibration::Biting();
    EXPECT_EQ(device->vibrations().size(), buzzes) << "vibration stays off after the restart";
    EXPECT_FALSE(Skerry::QX_Vibration::isActiveVibration);
}

// The login keeps the server's list of the content tutorials: a tutorial
// the server has recorded as seen never shows again; one it lists as not
// seen shows once, and the scenario's server records it as seen.
TEST_F(StartupScenarioTest, TheLoginKeepsTheContentTutorialsTheServerRecorded) {
    Launch();
    ASSERT_TRUE(ConfirmRelaunch());
    std::ifstream file(testing::BundledNewPlayerScenario(SourceRoot()));
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    engine::json::Json scenario, seen;
    std::string error;
    ASSERT_TRUE(engine::json::Parse(text, scenario, error)) << error;
    ASSERT_TRUE(engine::json::Parse(
        R"([{"contents_type":1,"contents_state":true},{"contents_type":2,"contents_state":false}])", seen, error));
    auto lobby = scenario["routes"]["/lobby"]["answer"];
    lobby["contentstutorial"] = seen;
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, engine::json::Dump(lobby)));
    Launch();
    ASSERT_TRUE(RunUntil([] { return InScene("Lobby"); }));
    pump->Seconds(1.0);
    using Rivercast::FlowNavigationHelper;
    using Rivercast::ePopupUi;
    const auto shown = [] { return FlowNavigationHelper::HasPopup(ePopupUi::Popup_ContentsTutorial); };
    auto* tutorial = TutorialManager::Instance();
    tutorial->CheckContentsTutorial(1);
    pump->Frames(2);
    EXPECT_FALSE(shown()) << "seen, as the login's answer says";

    tutorial->CheckContentsTutorial(2);
    pump->Frames(2);
    ASSERT_TRUE(shown()) << "not seen yet";
    auto* popup = FlowNavigationHelper::GetPopupViewController<Popup_ContentsTutorial>(ePopupUi::Popup_ContentsTutorial);
    ASSERT_NE(popup, nullptr);
    for (int page = 0; page < 20 && shown(); ++page) {
        pump->Seconds(2.0);
        popup->OnBtnNext();
        ASSERT_TRUE(RunUntil([] { return engine::HttpClient::Instance().inFlight() == 0; }));
        pump->Frame();
    }
    EXPECT_FALSE(shown()) << "the last page records it and closes";
    const auto paths = Paths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/contentstutoriastate"), 1);
    tutorial->CheckContentsTutorial(2);
    pump->Frames(2);
    EXPECT_FALSE(shown()) << "the server recorded it as seen";
}

// Partner models loaded for one login are forgotten by the next one before
// the lobby opens (a restart in the same process, an account link).
TEST_F(StartupScenarioTest, TheLoginForgetsThePartnerModelsOfTheLastOne) {
    Launch();
    ASSERT_TRUE(ConfirmRelaunch());
    Launch();
    ASSERT_TRUE(RunUntil([] { return InScene("Lobby"); }));
    auto& manager = Rivercast::CharacterManager::Instance();
    const engine::Ref<Rivercast::CharacterSystem> model(manager.GetCharacter(70001));
    ASSERT_TRUE(model);
    manager.ReleaseCharacter(model.get());
    pump->Frame();
    ASSERT_TRUE(model) << "kept across frames while the manager lives";

    Skerry::QX_App::Instance()->RestartApp();
    ASSERT_TRUE(RunUntil([] { return InScene("Title"); }));
    ASSERT_TRUE(model) << "the manager and its models outlive the scene change";
    ASSERT_TRUE(RunUntil([] { return InScene("Lobby"); }));
    EXPECT_FALSE(model) << "the new login forgot the model";
    auto* fresh = Rivercast::CharacterManager::Instance().GetCharacter(70001);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, model.get());
}

// A title that has content files to download but no download bar (its view
// template is missing) says so in the log and offers the update popup's try
// again, which starts the title over, and quit; it never waits for good.
TEST_F(StartupScenarioTest, ADownloadWithoutItsBarOffersToTryAgainOrQuit) {
    server.RoutePrefix("GET", "/cdn/", testing::FolderHandler(RC_CONTENT_SERVER, "/cdn/"));
    settings.fileAccessMode = 3;
    settings.contentServerUrl = server.url() + "/cdn/";
    settings.keepEngineLog = true;
    std::vector<std::string> errors;
    Launch();
    engine::ViewTemplates::Unregister("Popup_UpdateDataLoadingBar");
    engine::Log::SetSink([&errors](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    const auto offered = [] {
        auto* title = engine::FindObjectOfType<Rivercast::TitleViewController>();
        auto* popup = title ? title->popupUpdateData.get() : nullptr;
        return popup && popup->gameObject().activeInHierarchy() && popup->btnOk &&
               popup->btnOk->gameObject().activeSelf() && popup->btnCancel && popup->btnCancel->gameObject().activeSelf();
    };
    ASSERT_TRUE(RunUntil(offered)) << ::testing::PrintToString(errors) << ::testing::PrintToString(Paths());
    const auto named = std::count_if(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("no download bar") != std::string::npos && e.find("Popup_UpdateDataLoadingBar") != std::string::npos;
    });
    EXPECT_EQ(named, 1) << ::testing::PrintToString(errors);
    auto* title = engine::FindObjectOfType<Rivercast::TitleViewController>();
    EXPECT_EQ(title->popupUpdateData->txtInfo->text, "The download bar cannot be shown. Update Data");
    EXPECT_FALSE(InScene("Lobby"));
    EXPECT_FALSE(Skerry::QX_App::Instance()->isStartUpdateData) << "nothing is downloaded without the bar";

    // Try again: the title starts over and asks the servers again.
    const auto statusCalls = [this] {
        const auto paths = Paths();
        return std::count(paths.begin(), paths.end(), "/status");
    };
    ASSERT_EQ(statusCalls(), 1);
    engine::FindObjectOfType<Rivercast::TitleViewController>()->popupUpdateData->OnBtnOk();
    ASSERT_TRUE(RunUntil([&] { return statusCalls() == 2 && offered(); }));
    EXPECT_FALSE(engine::Engine::Instance().quitRequested());
    // Quit ends the game.
    engine::FindObjectOfType<Rivercast::TitleViewController>()->popupUpdateData->OnBtnCancel();
    EXPECT_TRUE(engine::Engine::Instance().quitRequested());
    UpdateWidgets::RegisterTemplates();
}

// A purchase paid at the store in one run but not settled by the server (its
// validation failed) is taken up after the next run's login: validated and
// delivered once, after "/lobby", and then gone from the store and the record.
TEST_F(StartupScenarioTest, APurchaseLeftPendingIsSettledAfterTheNextLogin) {
    store = std::make_shared<engine::HeadlessStore>();
    testing::PaymentLedger ledger;
    ledger.deliveryFields = [](int) { return std::string(R"("player":{"level":1,"grade":1,"pearl":130,"coin":1500,"hook":18})"); };
    Launch();
    ASSERT_TRUE(ConfirmRelaunch());

    // The second run buys 100 pearls; the server cannot validate the receipt.
    Launch();
    ASSERT_TRUE(RunUntil([] { return InScene("Lobby"); }));
    server.Route("POST", "/shop/v2/buy",
                 testing::FakeResponse::Text(200, R"({"code":1000,"payment_flag":1,"user_payment_idx":77})"));
    server.Route("POST", "/payment/validate", testing::FakeResponse::Text(200, R"({"code":1004})"));
    const auto product = tb_ProductList::Manager.GetItemByIndex(15101);
    ASSERT_TRUE(product);
    ASSERT_EQ(product->InappId, kPearlProduct);
    int callbacks = 0;
    Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>()->PurchaseCurrencyShop(*product, [&] { ++callbacks; });
    ASSERT_TRUE(RunUntil([&] {
        const auto paths = Paths();
        return std::count(paths.begin(), paths.end(), "/payment/validate") == 1;
    }));
    pump->Seconds(1.0);
    ASSERT_EQ(store->pendingPurchases().size(), 1u);
    ASSERT_EQ(ShopViewModel::PaymentRecords().size(), 1u);
    EXPECT_EQ(callbacks, 0);

    // The third run: the server validates now.
    ledger.Install(server);
    const std::size_t before = server.requestCount();
    Launch();
    ASSERT_TRUE(RunUntil([] { return InScene("Lobby"); }));
    ASSERT_TRUE(RunUntil([&] { return ledger.TotalDeliveries() == 1 && store->pendingPurchases().empty(); }, 40000))
        << ::testing::PrintToString(Paths()) << " pending " << store->pendingPurchases().size() << " records "
        << ShopViewModel::PaymentRecords().size() << " deliveries " << ledger.TotalDeliveries() << " receipts "
        << ledger.Receipts().size();
    pump->Seconds(1.0);
    const auto all = Paths();
    const std::vector<std::string> run(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    const auto at = [&](const char* path) { return std::find(run.begin(), run.end(), path) - run.begin(); };
    EXPECT_LT(at("/lobby"), at("/payment/validate")) << "taken up after the login's player state";
    EXPECT_LT(at("/payment/validate"), at("/payment/paid"));
    EXPECT_EQ(std::count(run.begin(), run.end(), "/payment/paid"), 1);
    EXPECT_EQ(ledger.Deliveries(77), 1);
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetPearl(), 130);
    EXPECT_EQ(store->record().consumed.size(), 1u);
    EXPECT_TRUE(ShopViewModel::PaymentRecords().empty());
    EXPECT_EQ(callbacks, 0);

    // Nothing is left for a further run.
    const std::size_t settled = server.requestCount();
    Launch();
    ASSERT_TRUE(RunUntil([] { return InScene("Lobby"); }));
    pump->Seconds(1.0);
    const auto later = Paths();
    EXPECT_EQ(std::count(later.begin() + static_cast<std::ptrdiff_t>(settled), later.end(), "/payment/validate"), 0);
    EXPECT_EQ(ledger.TotalDeliveries(), 1);
}

// Each currency button of the status bar fetches the shop state and then
// opens the currency shop on that currency's tab; a refused fetch opens
// nothing.
TEST_F(StartupScenarioTest, TheCurrencyButtonsOpenTheCurrencyShopOnTheirTab) {
    Launch();
    ASSERT_TRUE(ConfirmRelaunch());
    Launch();
    ASSERT_TRUE(RunUntil([] { return InScene("Lobby"); }));
    // In place of the real page, registered by the start-up: what the page is asked for.
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Ui/Page/Shop_Ui", [](engine::GameObject& root) {
        engine::ViewNode("Shop_Ui").Add<ShopPageStandIn>().BuildRoot(root);
    });
    server.Route("POST", "/shop/v2/info", testing::FakeResponse::Text(200, R"({"code":1000,"products":[]})"));
    auto* ui = Skerry::QX_UiManager::Instance();
    auto* bar = ui->topInfo ? ui->topInfo->StatusBar() : nullptr;
    ASSERT_NE(bar, nullptr);
    using Bar = Rivercast::StatusBarViewController;
    const std::pair<engine::Ref<engine::Button> Bar::*, int> buttons[] = {
        {&Bar::_coralButtn, 2}, {&Bar::_pearlButtn, 4}, {&Bar::_coinButtn, 3}, {&Bar::_hookButtn, 5}};
    // The lobby page's own requests (it asks for the shop state too) are done first.
    pump->Seconds(3.0);
    ASSERT_TRUE(RunUntil([] { return engine::HttpClient::Instance().inFlight() == 0; }));
    const auto shopInfoCalls = [this] {
        const auto paths = Paths();
        return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), "/shop/v2/info"));
    };
    for (const auto& [button, tab] : buttons) {
        SCOPED_TRACE(tab);
        ShopPageStandIn::opened.clear();
        ASSERT_TRUE(bar->*button);
        const std::size_t before = shopInfoCalls(); // the lobby page asks for it too
        (bar->*button)->onClick.Invoke();
        ASSERT_TRUE(RunUntil([] { return !ShopPageStandIn::opened.empty(); }));
        EXPECT_EQ(shopInfoCalls(), before + 1);
        EXPECT_EQ(ShopPageStandIn::opened, (std::vector<std::pair<int, int>>{{2, tab}}));
        using Rivercast::FlowNavigationHelper;
        FlowNavigationHelper::Pop(FlowNavigationHelper::GetPageViewController<ShopPageStandIn>(Rivercast::ePageUi::Shop_Ui));
        ASSERT_TRUE(RunUntil([] { return !Rivercast::FlowNavigationHelper::HasPage(Rivercast::ePageUi::Shop_Ui); }));
    }
    server.Route("POST", "/shop/v2/info", testing::FakeResponse::Text(200, R"({"code":1002})"));
    ShopPageStandIn::opened.clear();
    bar->_coinButtn->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return server.requestCount() > 0 && Paths().back() == "/shop/v2/info" &&
                                      Popup(Skerry::QX_Localization::Instance().GetProtocolResult(1002)) != nullptr; }));
    pump->Seconds(1.0);
    EXPECT_TRUE(ShopPageStandIn::opened.empty());
    EXPECT_FALSE(Rivercast::FlowNavigationHelper::HasPage(Rivercast::ePageUi::Shop_Ui));
}

} // namespace
