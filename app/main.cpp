// Headless run of the client: registers the scenes, loads the entry scene and
// runs frames, printing each frame's number and time.
//
//   rivercast                 90 frames paced by the steady clock at the
//                             target frame rate
//   rivercast --frames N      N frames on a virtual clock, one target-rate
//                             step each, without waiting
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

namespace {

struct Options {
    int frames = 90;
    bool virtualClock = false;
};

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
    std::cerr << "usage: rivercast [--frames N]\n";
    return 2;
}

void RegisterScenes() {
    // The scenes in build order; their contents come with the game's code.
    const std::pair<const char*, int> scenes[] = {{"Entry", 0},   {"Gdpr", 1},     {"Title", 2},    {"Lobby", 3},
                                                  {"InGame", 4},  {"FishTank", 5}, {"Bootstrap", 6}};
    for (const auto& [name, index] : scenes) engine::SceneManager::Register(name, index, [](engine::Scene) {});
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            if (!ParseFrames(argv[++i], options.frames)) return Usage();
            options.virtualClock = true;
        } else {
            return Usage();
        }
    }

    engine::VirtualClock* virtualClock = nullptr;
    if (options.virtualClock) {
        auto clock = std::make_unique<engine::VirtualClock>();
        virtualClock = clock.get();
        engine::Engine::Reset(std::move(clock));
    } else {
        engine::Engine::Reset(std::make_unique<engine::SteadyClock>());
    }
    engine::Engine& engine = engine::Engine::Instance();
    engine::Resources::SetContentFolder(std::string(RC_SOURCE_DIR) + "/content");
    RegisterScenes();
    engine::SceneManager::LoadScene("Entry");

    using Seconds = std::chrono::duration<double>;
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; frame < options.frames && !engine.quitRequested(); ++frame) {
        const int rate = engine.targetFrameRate() > 0 ? engine.targetFrameRate() : 45;
        const Seconds step(1.0 / rate);
        if (virtualClock) {
            virtualClock->Advance(step.count());
        } else {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(step);
            std::this_thread::sleep_until(next);
        }
        engine.Frame();
        std::printf("frame %d time %.4f\n", engine.frameCount(), engine.time());
    }
    std::fflush(stdout);
    return 0;
}
