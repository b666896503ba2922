#pragma once
// A particle effect, as state: it emits for `duration` seconds after
// `startDelay` (endlessly when it loops) and its particles live
// `startLifetime` seconds more. isPlaying holds from Play until the last
// particle has died (or until Stop); Stop ends the emission at once, and its
// particles die out (or vanish, with StopEmittingAndClear). Time is the
// scaled frame time unless the effect uses unscaled time.
#include "engine/Component.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSize = 1.0f; // a particle's size at its birth
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
    };
    MainModule main;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool isEmitting() const;
    // Particles remain (playing, or dying out after a stop).
    bool IsAlive() const { return playing_ || dyingFor_ > 0; }
    float time() const { return time_; }

    void OnEnable() override;
    void Update() override;
    void Step(float dt);

private:
    template <class F>
    void ForTree(bool withChildren, F&& f);
    bool playing_ = false;
    bool paused_ = false;
    bool started_ = false; // playOnAwake handled
    float time_ = 0.0f;     // since Play, the delay included
    float dyingFor_ = 0.0f; // after a stop, the particles' remaining life
};

} // namespace engine
