// The client with its console front: it registers the scenes, loads the entry
// scene and shows the open screens as text, taking commands one per line.
//
//   rivercast                  at a terminal: frames run on the real clock at
//                              the target frame rate while commands are typed
//   rivercast < commands       from a pipe: commands run in order on a
//                              virtual clock (time passes only by commands,
//                              as fast as frames run; while an answer of the
//                              server is awaited, at the real clock's pace, so
//                              that it arrives in the game time it takes)
//   rivercast --script FILE    the same from a file, each command echoed
//                              after a prompt, as a transcript
//   rivercast --settings FILE  the application's settings file (docs/settings.md);
//                              without it the client starts offline
//   rivercast --frames N       no front: N frames on a virtual clock, printing
//                              each frame's number and time
//
// When the game asks to relaunch itself (its first run does), the process
// starts its own executable again with the same arguments.
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "app/ClientSetup.h"
#include "data/TableData.h"
#include "data/tables/tb_ProductList.h"
#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/services/HeadlessDeviceServices.h"
#include "engine/services/DeviceClock.h"
#include "engine/services/HeadlessStore.h"
#include "engine/services/SteadyDateTimeClock.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/ConsoleFront.h"
#include "framework/QX_AppSettings.h"
#include "framework/screens/QX_Localization.h"

namespace {

struct Options {
    int frames = -1; // --frames N
    std::string script;
    std::string settingsFile;
};

// The settings of this run (offline defaults without a settings file).
Skerry::QX_AppSettings g_settings = [] {
    Skerry::QX_AppSettings offline;
    offline.serverUrls[0] = "http://127.0.0.1:1";
    return offline;
}();

bool ParseFrames(std::string_view text, int& out) {
    if (text.empty() || text.size() > 9) return false;
    int value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return false;
        value = value * 10 + (ch - '0');
    }
    out = value;
    return true;
}

int Usage() {
    std::cerr << "usage: rivercast [--settings FILE] [--script FILE] | rivercast [--settings FILE] --frames N\n";
    return 2;
}

// The run's store stand-in lists every product of the bundled content that
// sells for real money, under its store id, so that its price shows and a
// purchase goes through to the server's payment routes: the title is the
// product's name, the price that of its cost in dollars less a cent (a cost
// of 5 reads "$4.99"). The content is loaded after the store is made; the
// store asks when the client connects to it.
void InstallRunStore() {
    auto store = std::make_shared<engine::HeadlessStore>();
    store->SetCatalogueSource([](const std::string& storeId) -> std::optional<engine::StoreProduct> {
        for (const auto& row : TableData::Instance().GetProductListRaw().Objects()) {
            if (!row || row->InappId != storeId) continue;
            const int dollars = row->CostCount > 0 ? row->CostCount : 1;
            const std::string price = "$" + std::to_string(dollars - 1) + ".99";
            const std::string title = Skerry::QX_Localization::Instance().GetText(
                "tb_Shop_name_" + std::to_string(row->Index), Skerry::eTextCategory::tb_Shop);
            return engine::StoreProduct{storeId, storeId, engine::StoreProductType::Consumable, title, "", price,
                                        dollars - 0.01, "USD", true};
        }
        return std::nullopt;
    });
    engine::PlatformServices::SetStore(store);
}

void Start(std::unique_ptr<engine::Clock> clock) {
    engine::Engine::Reset(std::move(clock));
    InstallRunStore();
    rivercast_app::StartClient(std::string(RC_SOURCE_DIR) + "/content", g_settings);
}

// The game asked to start anew (its device service relaunches it).
bool RelaunchRequested() {
    auto* device = dynamic_cast<engine::HeadlessDeviceServices*>(&engine::PlatformServices::DeviceServices());
    return device && device->relaunches() > 0;
}

int RunFrames(int frames) {
    auto clock = std::make_unique<engine::VirtualClock>();
    engine::VirtualClock* virtualClock = clock.get();
    Start(std::move(clock));
    engine::Engine& engine = engine::Engine::Instance();
    for (int frame = 0; frame < frames && !engine.quitRequested(); ++frame) {
        const int rate = engine.targetFrameRate() > 0 ? engine.targetFrameRate() : 45;
        virtualClock->Advance(1.0 / rate);
        engine.Frame();
        std::printf("frame %d time %.4f\n", engine.frameCount(), engine.time());
    }
    std::fflush(stdout);
    return 0;
}

// The pace of a scripted run: real time while a request is on the wire,
// virtual time otherwise. The game's date clocks (the device's and the
// steady one the game counts down on: a partner's fishing, a timed offer)
// run with the virtual time, so that a countdown ends with the script's
// waits; they are set to the machine's time at the start and again each
// time the answers are in, since the answers hold times of the server's
// clock, which kept real time meanwhile.
class ScriptPace {
public:
    bool operator()() {
        const bool awaiting = engine::HttpClient::Instance().inFlight() > 0;
        if (awaiting_ && !awaiting) SetDeviceClock();
        awaiting_ = awaiting;
        return awaiting;
    }
    static void SetDeviceClock() {
        engine::DeviceClock::Set(std::chrono::system_clock::now());
        engine::SteadyDateTimeClock::Resync();
    }

private:
    bool awaiting_ = false;
};

// Commands in order on a virtual clock (ScriptPace).
int RunCommands(std::istream& in, bool echo) {
    auto clock = std::make_unique<engine::VirtualClock>();
    clock->PaceWhile(ScriptPace());
    Start(std::move(clock));
    ScriptPace::SetDeviceClock();
    engine::ConsoleFront front(std::cout);
    engine::ConsoleFront::Advance(engine::ConsoleFront::kFrameSeconds);
    front.Show(true);
    front.Run(in, echo);
    std::cout << std::flush;
    return 0;
}

// Complete lines typed at the terminal, read without waiting.
class TypedLines {
public:
    // False once the input has ended.
    bool Poll() {
        for (;;) {
            pollfd in{STDIN_FILENO, POLLIN, 0};
            if (poll(&in, 1, 0) <= 0 || !(in.revents & (POLLIN | POLLHUP))) return true;
            char buffer[512];
            const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) return false;
            pending_.append(buffer, static_cast<std::size_t>(n));
        }
    }
    std::optional<std::string> Next() {
        const std::size_t end = pending_.find('\n');
        if (end == std::string::npos) return std::nullopt;
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return line;
    }

private:
    std::string pending_;
};

// At a terminal: frames keep running while the person types.
int RunInteractive() {
    Start(std::make_unique<engine::SteadyClock>());
    engine::Engine& engine = engine::Engine::Instance();
    engine::ConsoleFront front(std::cout);
    front.SetColours(isatty(STDOUT_FILENO) != 0);
    TypedLines typed;
    bool ended = false;
    // A line typed while a wait or a hold runs can end it (the front decides).
    front.SetInput([&typed, &ended]() -> std::optional<std::string> {
        if (!typed.Poll()) ended = true;
        return typed.Next();
    });
    engine.Frame();
    std::cout << "Rivercast console. Type help for the commands.\n\n";
    front.Show(true);
    std::cout << "> " << std::flush;

    using Clock = std::chrono::steady_clock;
    const auto frameStep = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / (engine.targetFrameRate() > 0 ? engine.targetFrameRate() : 45)));
    auto nextFrame = Clock::now() + frameStep;
    int framesSinceLook = 0;
    while (!engine.quitRequested() && !ended) {
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextFrame - Clock::now()).count();
        pollfd in{STDIN_FILENO, POLLIN, 0};
        poll(&in, 1, wait > 0 ? static_cast<int>(wait) : 0);
        if (!typed.Poll()) break;
        bool quit = false;
        bool ran = false;
        std::string line;
        while (!quit) {
            if (auto next = typed.Next()) line = std::move(*next);
            else if (!front.TakeQueued(line)) break;
            ran = true;
            quit = !front.Execute(line);
        }
        if (quit) break;
        if (ran) {
            std::cout << "> " << std::flush;
            nextFrame = Clock::now() + frameStep;
            continue;
        }
        if (Clock::now() < nextFrame) continue;
        nextFrame += frameStep;
        engine.Frame();
        // Screens that change on their own (answers, timers): looked at
        // about three times a second; the front prints what changed.
        if (++framesSinceLook >= 15) {
            framesSinceLook = 0;
            const std::string before = front.lastShownText();
            front.Watch();
            if (front.lastShownText() != before) std::cout << "> " << std::flush;
        }
    }
    std::cout << "\n" << std::flush;
    return 0;
}

} // namespace

int Run(const Options& options) {
    if (options.frames >= 0) return RunFrames(options.frames);
    if (!options.script.empty()) {
        std::ifstream file(options.script);
        if (!file) {
            std::cerr << "rivercast: cannot read the script " << options.script << "\n";
            return 1;
        }
        return RunCommands(file, true);
    }
    if (!isatty(STDIN_FILENO)) return RunCommands(std::cin, false);
    return RunInteractive();
}

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            if (!ParseFrames(argv[++i], options.frames)) return Usage();
        } else if (arg == "--script" && i + 1 < argc) {
            options.script = argv[++i];
        } else if (arg == "--settings" && i + 1 < argc) {
            options.settingsFile = argv[++i];
        } else {
            return Usage();
        }
    }
    if (!options.settingsFile.empty()) {
        std::string error;
        const auto settings = Skerry::QX_AppSettings::Load(options.settingsFile, error);
        if (!settings) {
            std::cerr << "rivercast: " << error << "\n";
            return 2;
        }
        g_settings = *settings;
    }
    const int status = Run(options);
    if (status == 0 && RelaunchRequested()) {
        std::cout << "\n(the game starts anew)\n" << std::flush;
        execv("/proc/self/exe", argv);
        std::cerr << "rivercast: the relaunch failed\n";
        return 1;
    }
    return status;
}
