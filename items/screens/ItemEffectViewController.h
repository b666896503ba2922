#pragma once
// The sparkle on item pictures: while its object is shown, its particle
// systems play together now and then, after a random pause of 5 to 14 whole
// seconds each time, so that a page of items does not glitter all at once.
// Hidden, it stops them and the pause.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class ParticleSystem;
}

class ItemEffectViewController : public engine::Component {
public:
    static constexpr float START_SIZE = 0.35f;
    // The pause before each play: RandomRange(5, 15), whole seconds.
    static constexpr int SHORTEST_DELAY = 5;
    static constexpr int LONGEST_DELAY_EXCLUSIVE = 15;

    // The effect's particle systems: those on the object and below it, taken
    // when it wakes when the template names none.
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSys;
    engine::RoutineHandle coRandomEffectDelay;

    ItemEffectViewController() = default;
    // A copy finds its own particle systems when it wakes.
    ItemEffectViewController(const ItemEffectViewController& other) : engine::Component(other) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RandomStartDelay();
};
