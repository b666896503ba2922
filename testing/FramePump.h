#pragma once
// Drives the engine frame by frame on a virtual clock, for tests.
#include <functional>

#include "engine/Clock.h"

namespace testing {

class FramePump {
public:
    static constexpr double kFrame = 1.0 / 45.0;

    // With renewEngine the engine is reset on a fresh VirtualClock (every
    // engine static renewed); otherwise the engine must already run on one.
    explicit FramePump(bool renewEngine = true);

    // The engine's clock (std::logic_error when it is not a VirtualClock).
    engine::VirtualClock& clock() const;

    // Advances the clock by delta, then runs one frame.
    void Frame(double delta = kFrame) const;
    void Frames(int count, double delta = kFrame) const;
    // Frames of `delta` until at least `seconds` of clock time have passed.
    void Seconds(double seconds, double delta = kFrame) const;
    // Tests the predicate, then runs frames one by one until it holds, at most
    // maxFrames; returns whether it held.
    bool Until(const std::function<bool()>& predicate, int maxFrames = 1000, double delta = kFrame) const;
    // The same against a real peer (a loopback server): real time passes
    // between frames, and while an HTTP request is out the clock stands still
    // (frames of no time) until its answer is in, so that a loaded machine's
    // slow answers never run into virtual time-outs. At most maxFrames frames
    // that move the clock, and at most realSeconds of real time.
    bool UntilAnswered(const std::function<bool()>& predicate, int maxFrames = 4000, double realSeconds = 20,
                       double delta = kFrame) const;
};

} // namespace testing
