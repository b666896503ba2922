// The client in-process on the virtual clock against the loopback game
// server answering from the bundled new-player scenario: from the entry
// scene to the lobby, a returning player, the login's refusals, the title
// without network and the handshakes of the server kinds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ClientSetup.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/services/HeadlessDeviceServices.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Slider.h"
#include "framework/QX_AppLanguage.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_UiManager.h"
#include "lobby/CertificationViewController.h"
#include "lobby/StatusBarViewController.h"
#include "lobby/TitleViewController.h"
#include "testing/FakeHttpServer.h"
#include "testing/FramePump.h"
#include "testing/GameScenario.h"

namespace {

namespace fs = std::filesystem;

fs::path SourceRoot() {
    const char* root = std::getenv("RC_SOURCE_DIR");
    return root != nullptr ? fs::path(root) : fs::path(RC_SOURCE_DIR_DEFAULT);
}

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
        settings.serverKind = 2;
        settings.serverUrls[2] = server.url();
        settings.networkMode = Skerry::QX_Enum::eNetworkMode::All_Connect;
        settings.caFile = server.caFile().string();
    }
    ~StartupScenarioTest() override {
        engine::PlayerPrefs::Close();
        engine::Statics::ResetAll();
        fs::remove(prefsFile);
    }

    // A process start: a fresh engine, the same preferences file and server.
    void Launch() {
        engine::PlayerPrefs::Close();
        pump = std::make_unique<testing::FramePump>();
        engine::PlayerPrefs::Open(prefsFile);
        engine::Device::SetNetworkCountryCode(country);
        engine::Device::SetInternetReachability(reachability);
        rivercast_app::StartClient((SourceRoot() / "content").string(), settings);
        steps.clear();
        watchedTitle = false;
    }

    // Frames until the predicate holds; the title's loading bar is traced.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 4000) {
        return pump->Until(
            [&] {
                WatchTitle();
                return done();
            },
            maxFrames);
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
    static Skerry::MessagePopupBase* Popup(const std::string& part) {
        for (auto* popup : engine::FindObjectsOfType<Skerry::MessagePopupBase>()) {
            if (!popup->gameObject().activeInHierarchy()) continue;
            const std::string a = popup->textInfo ? popup->textInfo->text : "";
            const std::string b = popup->textInfoCenter ? popup->textInfoCenter->text : "";
            if (a.find(part) != std::string::npos || b.find(part) != std::string::npos) return popup;
        }
        return nullptr;
    }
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

    testing::FakeHttpServer server;
    fs::path prefsFile;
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

TEST_F(StartupScenarioTest, StatusAndClientInitAnswersStopOnTheTitle) {
    struct Case {
        const char* path;
        std::string body;
        const char* popupText; // "" for none
        int requestsAfter;
    } cases[] = {
        {"/status", R"({"code":1000,"status":3})", "", 1},
        {"/status", R"({"code":4001})", "", 1},
        {"/ci", R"({"code":4001})", "", 2},
    };
    for (const auto& c : cases) {
        testing::FakeHttpServer local;
        local.Route("POST", "/status", testing::FakeResponse::Text(200, std::string(R"({"code":1000,"status":0,"gs_host":"127.0.0.1","gs_port":)") + std::to_string(local.port()) + "}"));
        local.Route("POST", "/ci", testing::FakeResponse::Text(200, R"({"code":1000})"));
        local.Route("POST", c.path, testing::FakeResponse::Text(200, c.body));
        settings.serverUrls[2] = local.url();
        settings.caFile = local.caFile().string();
        Launch();
        ASSERT_TRUE(RunUntil([&] { return local.requestCount() >= static_cast<std::size_t>(c.requestsAfter); }));
        pump->Seconds(2.0);
        EXPECT_EQ(local.requestCount(), static_cast<std::size_t>(c.requestsAfter)) << c.path << c.body;
        EXPECT_TRUE(InScene("Title"));
    }
}

} // namespace
