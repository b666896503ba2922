// One start-up of a returning player: from a fresh engine to the active
// lobby scene, on the virtual clock, against the loopback game server that
// answers from the bundled scenario. The frames run as fast as the answers
// come; CPU time is what the client itself spends (the server runs on its own
// threads and the waits for the network are not counted). The account is
// made once before the measured start-ups.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/ClientSetup.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/services/HeadlessDeviceServices.h"
#include "engine/services/PlatformServices.h"
#include "startup/CertificationViewController.h"
#include "testing/FakeHttpServer.h"
#include "testing/FramePump.h"
#include "testing/GameScenario.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = RC_SOURCE_DIR;

bool InScene(const char* name) { return engine::SceneManager::GetActiveScene().name() == name; }

void StartUp(testing::FakeHttpServer& server, const fs::path& prefs, testing::FramePump*& pump,
             std::unique_ptr<testing::FramePump>& owned) {
    engine::PlayerPrefs::Close();
    owned = std::make_unique<testing::FramePump>();
    pump = owned.get();
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::PlayerPrefs::Open(prefs);
    engine::Device::SetNetworkCountryCode("us");
    Skerry::QX_AppSettings settings;
    settings.serverKind = 2;
    settings.serverUrls[2] = server.url();
    settings.networkMode = Skerry::QX_Enum::eNetworkMode::All_Connect;
    settings.caFile = server.caFile().string();
    rivercast_app::StartClient((kSourceRoot / "content").string(), settings);
}

void BM_StartupToLobby(benchmark::State& state) {
    testing::FakeHttpServer server;
    std::string error;
    const auto scenario = testing::GameScenario::Load(testing::BundledNewPlayerScenario(kSourceRoot), error);
    if (!scenario) {
        state.SkipWithError(error.c_str());
        return;
    }
    testing::InstallGameScenario(server, *scenario);
    server.Route("POST", "/gameRun", testing::FakeResponse::Text(200, R"({"code":1000,"nickname":"tempName1"})"));
    const fs::path prefs = fs::temp_directory_path() / ("rc-bench-startup-" + std::to_string(::getpid()) + ".sqlite");
    fs::remove(prefs);
    std::unique_ptr<testing::FramePump> owned;
    testing::FramePump* pump = nullptr;

    // The first run makes the account and stores it.
    StartUp(server, prefs, pump, owned);
    // The loopback server answers on its own threads: wait on its answers (the
    // clock stands still while a request is out), never a fixed frame count.
    pump->UntilAnswered([] { return !Rivercast::CertificationViewController::LoadFirstPlay(); }, 20000, 60);
    engine::PlayerPrefs::Save();

    int frames = 0;
    for (auto _ : state) {
        StartUp(server, prefs, pump, owned);
        int n = 0;
        const bool reached = pump->UntilAnswered([&] { return ++n, InScene("Lobby"); }, 20000, 60);
        frames += n;
        if (!reached) {
            state.SkipWithError("the lobby was not reached");
            break;
        }
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    engine::PlayerPrefs::Close();
    engine::Statics::ResetAll();
    fs::remove(prefs);
}

BENCHMARK(BM_StartupToLobby)->Unit(benchmark::kMillisecond);

} // namespace
