/*
 * Runs a particle effect as a clock with playing and paused flags; no particle is simulated. Play,
 * Stop, Pause and Clear reach the whole subtree through ForTree, while Step advances one system,
 * so each system needs its own Update.
 */
#include "engine/motion/ParticleSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // A paused system resumes where it was; otherwise playing starts the clock again, even on
        // one already playing.
        if (!p.paused_) p.time_ = 0.0f;
        p.playing_ = true;
        p.paused_ = false;
        p.dyingFor_ = 0.0f;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& p) {
        if (p.playing_ && behavior == ParticleSystemStopBehavior::StopEmitting) p.dyingFor_ = p.main.startLifetime;
        else p.dyingFor_ = 0.0f;
        p.playing_ = false;
        p.paused_ = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        if (!p.playing_) return;
        p.playing_ = false;
        p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.dyingFor_ = 0.0f; });
}

bool ParticleSystem::isEmitting() const {
    if (!playing_ || time_ < main.startDelay) return false;
    return main.loop || time_ < main.startDelay + main.duration;
}

void ParticleSystem::OnEnable() {
    if (!started_ && main.playOnAwake) Play(false);
    // Set even when playOnAwake is off, so a later enable never starts the effect by itself.
    started_ = true;
}

void ParticleSystem::Update() { Step(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Step(float dt) {
    dt *= main.simulationSpeed;
    // Counted down before the playing test, because a stopped system still has particles dying
    // out.
    if (dyingFor_ > 0) dyingFor_ = std::max(0.0f, dyingFor_ - dt);
    if (!playing_) return;
    time_ += dt;
    // With loop off and the other defaults, emission ends at 5 s and playing at 5 + 5 = 10 s.
    if (!main.loop && time_ >= main.startDelay + main.duration + main.startLifetime) playing_ = false;
}

} // namespace engine
