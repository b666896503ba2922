#pragma once
// The process-wide engine: it owns the world (scenes and their objects), the
// clock and the schedulers. One Frame() runs, in this order:
//   1. clock      delta = clock step clamped to maximumDeltaTime (1/3 s);
//                 unscaledDeltaTime = delta, deltaTime = delta * timeScale;
//                 time and unscaledTime accumulate; frameCount + 1.
//   2. input      frame pollers (HTTP client, platform services), then the
//                 asynchronous scene loads/unloads and resource reads advance.
//   3. fixed      each fixed step of fixedDeltaTime that fits into the scaled
//                 time: FixedUpdate of every live component, then routines
//                 waiting for the fixed step (deltaTime reads fixedDeltaTime
//                 and time reads fixedTime meanwhile).
//   4. update     Start of components added before this frame, then Update,
//                 in creation order.
//   5. routines   routines whose wait is over, in start order.
//   6. timed      timed calls that are due, by due time, then scheduling order.
//   7. late       LateUpdate.
//   8. end        routines waiting for the end of the frame.
//   9. destroy    deferred Destroy calls whose time has come; memory of
//                 removed objects is released.
// Components and routines added during a stage take part from their next
// stage of the same kind (a component added in Update gets Start next frame).
// Exceptions escaping a component callback, timed call, routine or wait test
// (predicate, keepWaiting, isDone) are logged as errors and the frame goes on.
#include <exception>
#include <functional>
#include <memory>

#include "engine/Clock.h"
#include "engine/Event.h"

namespace engine {

namespace detail {
class World;
}

class Engine {
public:
    static Engine& Instance();
    // Renews the world (every object, scene, routine, timed call, poller,
    // registration and time value; no callbacks run), on `clock` (null keeps
    // the current clock), then runs Statics::ResetAll.
    static void Reset(std::unique_ptr<Clock> clock = nullptr);

    // One frame; calling it from inside a frame throws std::logic_error.
    void Frame();
    Clock& clock();
    bool inFrame() const;

    float deltaTime() const;
    float unscaledDeltaTime() const;
    double time() const;          // scaled, since the world began
    double unscaledTime() const;  // unscaled, since the world began
    double realtimeSinceStartup() const; // the clock's own, unclamped
    double fixedTime() const;
    float timeScale() const;
    void SetTimeScale(float scale); // negative: std::invalid_argument
    int frameCount() const;         // 0 before the first frame
    int targetFrameRate() const;    // default 45
    void SetTargetFrameRate(int framesPerSecond);
    static constexpr float fixedDeltaTime() { return 0.02f; }
    static constexpr float maximumDeltaTime() { return 1.0f / 3.0f; }

    // Called at the input stage of every frame, in the order added.
    EventToken AddFramePoller(std::function<void()> poll);
    void RemoveFramePoller(EventToken token);

    // An exception ended a routine (after the error line in the log).
    Event<std::exception_ptr> OnRoutineException;

    // Delivers OnApplicationPause(paused) to the awake components of active
    // objects, in creation order, when the state changes.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const;

    // Records the request; the executable's loop ends on it.
    void Quit();
    bool quitRequested() const;

    detail::World& world() { return *world_; }

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

private:
    Engine();
    static void RenewWorld();
    std::unique_ptr<detail::World> world_;
};

} // namespace engine
