/*
 * Forwards to the engine's single instance and stores nothing, so each read gives the engine's
 * current value.
 */
#pragma once
// Static reads of the engine's time values, as game code writes them.
#include "engine/Engine.h"

namespace engine {

class Time {
public:
    static float deltaTime() { return Engine::Instance().deltaTime(); }
    static float unscaledDeltaTime() { return Engine::Instance().unscaledDeltaTime(); }
    // A growing total needs double: near 100000 seconds a float moves in steps of about 0.008.
    static double time() { return Engine::Instance().time(); }
    static double unscaledTime() { return Engine::Instance().unscaledTime(); }
    static double realtimeSinceStartup() { return Engine::Instance().realtimeSinceStartup(); }
    static double fixedTime() { return Engine::Instance().fixedTime(); }
    static float timeScale() { return Engine::Instance().timeScale(); }
    static void SetTimeScale(float scale) { Engine::Instance().SetTimeScale(scale); }
    static int frameCount() { return Engine::Instance().frameCount(); }
    // Goes through a static engine function, so it needs no instance and can be used in constant
    // expressions.
    static constexpr float fixedDeltaTime() { return Engine::fixedDeltaTime(); }
    static constexpr float maximumDeltaTime() { return Engine::maximumDeltaTime(); }
};

} // namespace engine
