/*
 * Puts a process-wide front over one detail::World: the time, pause and quit accessors read or
 * write the current world, so exchanging that object renews them together. A reset takes two
 * steps. Reset parks the clock and calls Statics::ResetAll, and RenewWorld, registered as the
 * world hook when the instance is made, takes the clock and swaps the world. References to the
 * world must not be kept across a reset.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/World.h"

namespace engine {

namespace {
// The clock handed to Reset, taken by the world renewal that follows.
std::unique_ptr<Clock>& PendingClock() {
    static std::unique_ptr<Clock> clock;
    return clock;
}
} // namespace

Engine::Engine() : world_(std::make_unique<detail::World>(std::make_unique<SteadyClock>())) {}

Engine& Engine::Instance() {
    // Never destroyed: objects of the world may outlive other statics' order
    // of destruction at exit.
    static Engine* instance = [] {
        auto* e = new Engine();
        Statics::SetWorldReset(&Engine::RenewWorld);
        return e;
    }();
    return *instance;
}

void Engine::Reset(std::unique_ptr<Clock> clock) {
    // Creates the engine if needed, so the renewal hook is registered before ResetAll runs.
    Instance();
    PendingClock() = std::move(clock);
    Statics::ResetAll();
}

void Engine::RenewWorld() {
    Engine& e = Instance();
    // Checked before anything changes: a running frame is still executing inside the world that
    // would be replaced.
    if (e.world_->inFrame) throw std::logic_error("Engine::Reset called from inside a frame");
    std::unique_ptr<Clock> clock = std::move(PendingClock());
    // Without a new clock the current one moves over, which leaves the old world without a clock.
    if (!clock) clock = std::move(e.world_->clock);
    // The old world goes after the new one is in place, so that anything its
    // destructors reach finds a working engine.
    std::unique_ptr<detail::World> old = std::exchange(e.world_, std::make_unique<detail::World>(std::move(clock)));
    // These events live outside the world, so the exchange does not drop their subscribers. They
    // are cleared before the old world's destructors run.
    e.OnRoutineException.Clear();
    SceneManager::sceneLoaded.Clear();
    SceneManager::sceneUnloaded.Clear();
    old.reset();
}

void Engine::Frame() { world_->Frame(); }
Clock& Engine::clock() { return *world_->clock; }
bool Engine::inFrame() const { return world_->inFrame; }

// During the fixed stage both deltas read 0.02, whatever the time scale.
float Engine::deltaTime() const { return world_->inFixed ? fixedDeltaTime() : world_->delta; }
float Engine::unscaledDeltaTime() const { return world_->inFixed ? fixedDeltaTime() : world_->unscaledDelta; }
double Engine::time() const { return world_->Now(); }
double Engine::unscaledTime() const { return world_->unscaledTime; }
double Engine::realtimeSinceStartup() const { return world_->Realtime(); }
double Engine::fixedTime() const { return world_->fixedTime; }
float Engine::timeScale() const { return world_->timeScale; }
void Engine::SetTimeScale(float scale) {
    // The negated test also rejects NaN, which a plain "scale < 0" would let through. Zero is
    // accepted.
    if (!(scale >= 0)) throw std::invalid_argument("time scale must not be negative");
    world_->timeScale = scale;
}
int Engine::frameCount() const { return world_->frameCount; }
int Engine::targetFrameRate() const { return world_->targetFrameRate; }
void Engine::SetTargetFrameRate(int framesPerSecond) { world_->targetFrameRate = framesPerSecond; }

EventToken Engine::AddFramePoller(std::function<void()> poll) {
    if (!poll) return 0;
    // Event::Invoke lets exceptions pass, so each poller is wrapped to keep one failure from
    // skipping those after it.
    return world_->pollers.Add([poll = std::move(poll)] {
        try {
            poll();
        } catch (...) {
            Log::Error("Frame poller failed: " + detail::WhatOf(std::current_exception()));
        }
    });
}

void Engine::RemoveFramePoller(EventToken token) { world_->pollers.Remove(token); }

void Engine::SetApplicationPaused(bool paused) {
    detail::World& w = *world_;
    if (w.paused == paused) return;
    w.paused = paused;
    // The count is fixed up front, so components appended by a callback are not told of this
    // change.
    const std::size_t count = w.components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = w.components[i];
        if (!c || !c->alive() || !c->gameObject().activeInHierarchy()) continue;
        try {
            c->OnApplicationPause(paused);
        } catch (...) {
            Log::Error("OnApplicationPause of " + detail::DescribeComponent(*c) +
                       " failed: " + detail::WhatOf(std::current_exception()));
        }
    }
}

bool Engine::applicationPaused() const { return world_->paused; }
void Engine::Quit() { world_->quit = true; }
bool Engine::quitRequested() const { return world_->quit; }

} // namespace engine
