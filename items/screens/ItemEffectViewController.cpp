/*
 * Runs one looping routine for as long as the object is enabled. OnEnable sets the particle size
 * and starts the loop, which waits and then plays the listed systems together; OnDisable ends the
 * loop and stops them. Awake fills the list first, and a system that has since gone is skipped.
 */
#include "items/screens/ItemEffectViewController.h"

#include "engine/GameObject.h"
#include "engine/motion/ParticleSystem.h"
#include "framework/QX_Util.h"

namespace {

void Collect(engine::GameObject& go, std::vector<engine::Ref<engine::ParticleSystem>>& into) {
    if (auto* particles = go.GetComponent<engine::ParticleSystem>()) into.emplace_back(particles);
    for (auto* child : go.transform().children()) Collect(child->gameObject(), into);
}

} // namespace

void ItemEffectViewController::Awake() {
    if (_particleSys.empty()) Collect(gameObject(), _particleSys);
}

void ItemEffectViewController::OnEnable() {
    for (const auto& particles : _particleSys)
        if (auto* p = particles.get()) p->main.startSize = START_SIZE;
    // Without this stop a second loop would play the same systems, and the handle would reach only
    // the newer one.
    if (coRandomEffectDelay.IsRunning()) StopCoroutine(coRandomEffectDelay);
    coRandomEffectDelay = StartCoroutine(RandomStartDelay());
}

void ItemEffectViewController::OnDisable() {
    // The loop ends first, so it cannot play the systems again.
    if (coRandomEffectDelay.IsRunning()) StopCoroutine(coRandomEffectDelay);
    for (const auto& particles : _particleSys)
        if (auto* p = particles.get()) p->Stop();
}

engine::Routine ItemEffectViewController::RandomStartDelay() {
    // One routine loops rather than each play starting the next: the
    // handle stays the one to stop.
    while (true) {
        co_await engine::WaitForSeconds(
            static_cast<float>(QX_Util::RandomRange(SHORTEST_DELAY, LONGEST_DELAY_EXCLUSIVE)));
        for (const auto& particles : _particleSys)
            if (auto* p = particles.get()) p->Play();
    }
}
