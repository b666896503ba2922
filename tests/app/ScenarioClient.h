#pragma once
// The whole client started as the program starts it, against a loopback
// server answering from a scenario file: the set-up the road tests share.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/ClientSetup.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Statics.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_AppSettings.h"
#include "framework/QX_Enum.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/PopupViewController.h"
#include "framework/screens/ScreenTemplates.h"
#include "startup/CertificationViewController.h"
#include "testing/FakeHttpServer.h"
#include "testing/FramePump.h"
#include "testing/GameScenario.h"

namespace app_test {

inline std::filesystem::path SourceRoot() {
    const char* root = std::getenv("RC_SOURCE_DIR");
    return root != nullptr ? std::filesystem::path(root) : std::filesystem::path(RC_SOURCE_DIR_DEFAULT);
}

// The bundled scenarios the tests start from (testing/scenarios/).
inline std::filesystem::path NewPlayerScenario() { return SourceRoot() / "testing" / "scenarios" / "new-player.json"; }
inline std::filesystem::path ReturningPlayerScenario() {
    return SourceRoot() / "testing" / "scenarios" / "returning-player.json";
}
inline std::filesystem::path LevelTenScenario() { return SourceRoot() / "testing" / "scenarios" / "level-ten-player.json"; }

// The entry's popups whose own layouts are not part of the road tests.
inline constexpr const char* kEntryStandInPopups[] = {
    "Popup_Attendance", "Popup_LobbyContentsOpen", "Popup_PartnerlReward"};

class ScenarioClientTest : public ::testing::Test {
protected:
    // `scenario` answers the game endpoints; the preferences file is the
    // test's own ("<prefsPrefix>-<pid>-<test>.sqlite" in the temporary folder).
    ScenarioClientTest(const std::filesystem::path& scenario, const std::string& prefsPrefix) {
        std::string error;
        const auto answers = testing::GameScenario::Load(scenario, error);
        EXPECT_TRUE(answers) << error;
        if (answers) testing::InstallGameScenario(server, *answers);
        server.Route("POST", "/gameRun", testing::FakeResponse::Text(200, R"({"code":1000,"nickname":"Fisher"})"));
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        prefsFile = std::filesystem::temp_directory_path() /
                    (prefsPrefix + "-" + std::to_string(::getpid()) + "-" + name + ".sqlite");
        std::filesystem::remove(prefsFile);
        settings.serverKind = 2;
        settings.serverUrls[2] = server.url();
        settings.networkMode = Skerry::QX_Enum::eNetworkMode::All_Connect;
        settings.caFile = server.caFile().string();
        settings.keepEngineLog = true;
    }
    ~ScenarioClientTest() override {
        engine::PlayerPrefs::Close();
        engine::Statics::ResetAll();
        std::filesystem::remove(prefsFile);
    }

    // A second start of an installed client: the preferences opened, the
    // device online in the United States, `signIn` as the sign-in service
    // (with the player signed in to it first when `signedIn`);
    // the popups in `standIns` whose own layouts have not landed open as
    // plain views; logged errors are kept in `errors`.
    void StartClient(std::shared_ptr<engine::HeadlessGameSignIn> signIn,
                     std::span<const char* const> standIns, bool signedIn = false) {
        engine::PlayerPrefs::Close();
        pump = std::make_unique<testing::FramePump>();
        engine::PlayerPrefs::Open(prefsFile);
        Rivercast::CertificationViewController::SaveFirstPlay(); // not the first run: no relaunch
        engine::Device::SetNetworkCountryCode("us");
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::PlatformServices::SetGameSignIn(signIn);
        if (signedIn) signIn->Authenticate(nullptr);
        if (beforeStart) beforeStart();
        rivercast_app::StartClient((SourceRoot() / "content").string(), settings);
        for (const char* name : standIns) RegisterStandIn(name);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    // Frames, real time passing for the loopback server, until done (the
    // clock stands still while a request is out).
    bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
        return pump->UntilAnswered(done, std::numeric_limits<int>::max(), seconds);
    }
    // Until the client has been quiet for `quiet` seconds of clock time (no
    // request out and none newly sent; real time does not count, so a loaded
    // machine's slower answers change nothing), then `frames` more frames.
    void Settle(double quiet = 5.0, int frames = 10) {
        std::size_t count = server.requests().size();
        double quietSince = pump->clock().Now();
        RunUntil([&] {
            if (server.requests().size() != count || engine::HttpClient::Instance().inFlight() > 0) {
                count = server.requests().size();
                quietSince = pump->clock().Now();
            }
            return pump->clock().Now() - quietSince >= quiet;
        });
        pump->Frames(frames);
    }
    // The screen on top of the stack, and its root object.
    static std::string TopName() {
        const auto screens = engine::ScreenStack::OpenScreens();
        return screens.empty() ? std::string() : screens.back().name;
    }
    static engine::GameObject* TopRoot() {
        const auto screens = engine::ScreenStack::OpenScreens();
        return screens.empty() ? nullptr : screens.back().root.get();
    }
    // `name` on the top screen; null, with a failure naming the top screen,
    // when it is not there.
    static engine::GameObject* OnTop(const std::string& name) {
        engine::GameObject* root = TopRoot();
        engine::GameObject* go = root ? engine::FindChild(*root, name) : nullptr;
        if (!go) ADD_FAILURE() << name << " is not on the top screen (" << TopName() << ")";
        return go;
    }
    // A finger's tap on `name` of the top screen, through the raycast, then
    // `quiet` seconds without requests: false, with a failure, when it is not
    // there or does not take the tap.
    bool TapOnTop(const std::string& name, double quiet = 1.0) {
        engine::GameObject* go = OnTop(name);
        if (!go) return false;
        const auto result = engine::EventSystem::TryTap(*go);
        const bool tapped = result.kind == engine::EventSystem::TapResult::Kind::Tapped;
        if (!tapped)
            ADD_FAILURE() << name << " did not take the tap (" << static_cast<int>(result.kind) << ", covered by "
                          << result.coveredBy << ")";
        Settle(quiet, 3);
        return tapped;
    }
    // Closes the open popups of these names, each as its own close button
    // would, until none is left; the client settles after each.
    void ClosePopups(std::initializer_list<std::string_view> names, double quiet = 1.0, int frames = 3) {
        for (bool closed = true; closed;) {
            closed = false;
            for (const auto& entry : engine::ScreenStack::OpenScreens()) {
                bool named = false;
                for (std::string_view n : names) named = named || entry.name == n;
                auto* view = named && entry.root ? entry.root->GetComponent<Skerry::ViewController>() : nullptr;
                if (!view) continue;
                Rivercast::FlowNavigationHelper::Pop(view);
                Settle(quiet, frames);
                closed = true;
                break;
            }
        }
    }
    // A start of the client up to its lobby page, with the offers and the
    // attendance popup the lobby's entry opens closed.
    void EnterLobby(std::shared_ptr<engine::HeadlessGameSignIn> signIn = nullptr) {
        StartClient(signIn ? std::move(signIn) : std::make_shared<engine::HeadlessGameSignIn>(), kEntryStandInPopups);
        ASSERT_TRUE(RunUntil([] {
            auto* lobby =
                Rivercast::FlowNavigationHelper::GetPageViewController<Skerry::ViewController>(Rivercast::ePageUi::Lobby_Ui);
            return lobby && lobby->IsVisible;
        }));
        Settle(1.0, 3);
        ClosePopups({"Popup_Shop_Special", "Popup_Shop_AD", "Popup_Attendance"});
    }

    static void RegisterStandIn(const std::string& name) {
        const std::string path = std::string(Skerry::ScreenTemplates::kPopupFolder) + name;
        if (engine::Resources::Load<engine::ObjectTemplate>(path)) return; // the real one has landed
        engine::Resources::RegisterTemplate(path, [name](engine::GameObject& root) {
            engine::ViewNode(name).Stretch().Group().Add<Rivercast::PopupViewController>().BuildRoot(root);
        });
    }

    testing::FakeHttpServer server;
    std::filesystem::path prefsFile;
    Skerry::QX_AppSettings settings;
    std::unique_ptr<testing::FramePump> pump;
    std::vector<std::string> errors;
    // Run on the fresh engine right before the client starts (platform stand-ins).
    std::function<void()> beforeStart;
};


} // namespace app_test
