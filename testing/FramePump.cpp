/*
 * Steps the engine by hand: a frame moves the virtual clock first and then runs the engine, so the
 * frame already sees the new time. The counted, timed and conditional runs all go through that one
 * step. No clock or engine is kept here; both are looked up again for every frame.
 */
#include "testing/FramePump.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/Engine.h"
#include "engine/HttpClient.h"

namespace testing {

FramePump::FramePump(bool renewEngine) {
    // The discarded clock() call below makes construction throw at once when the engine is not on
    // a VirtualClock.
    if (renewEngine) engine::Engine::Reset(std::make_unique<engine::VirtualClock>());
    (void)clock();
}

engine::VirtualClock& FramePump::clock() const {
    auto* virtualClock = dynamic_cast<engine::VirtualClock*>(&engine::Engine::Instance().clock());
    if (!virtualClock) throw std::logic_error("FramePump: the engine does not run on a VirtualClock");
    return *virtualClock;
}

void FramePump::Frame(double delta) const {
    clock().Advance(delta);
    engine::Engine::Instance().Frame();
}

void FramePump::Frames(int count, double delta) const {
    for (int i = 0; i < count; ++i) Frame(delta);
}

void FramePump::Seconds(double seconds, double delta) const {
    if (delta <= 0) throw std::invalid_argument("FramePump::Seconds: delta must be positive");
    // The 1e-9 absorbs rounding in the division: a quotient of 3.0000000001 gives 3 frames, not 4,
    // while 3.2 still gives 4.
    const int count = static_cast<int>(std::ceil(seconds / delta - 1e-9));
    Frames(count, delta);
}

bool FramePump::Until(const std::function<bool()>& predicate, int maxFrames, double delta) const {
    if (predicate()) return true;
    for (int i = 0; i < maxFrames; ++i) {
        Frame(delta);
        if (predicate()) return true;
    }
    return false;
}

bool FramePump::UntilAnswered(const std::function<bool()>& predicate, int maxFrames, double realSeconds,
                              double delta) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    for (int moved = 0;;) {
        if (predicate()) return true;
        if (moved >= maxFrames || std::chrono::steady_clock::now() > deadline) return false;
        // Frames of no time do not count towards maxFrames, so while a request stays out only the
        // real-time deadline ends the wait.
        if (engine::HttpClient::Instance().inFlight() > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame(0.0);
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            Frame(delta);
            ++moved;
        }
    }
}

} // namespace testing
