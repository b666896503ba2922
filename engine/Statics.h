#pragma once
// Process-wide state that tests renew. Each owner of such state registers a
// function that puts it back to its start value; ResetAll renews the engine's
// world first (when the engine exists) and then runs every registered reset in
// registration order. Engine::Reset calls ResetAll.
#include <functional>

namespace engine {

class Statics {
public:
    static void Register(std::function<void()> reset);
    static void ResetAll();

    // Used by the engine itself: renews the world before the other resets.
    static void SetWorldReset(void (*renewWorld)());
};

} // namespace engine
