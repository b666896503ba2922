#pragma once
// Spring bones (hair, ribbons, skirts that swing with the figure): a
// component per swinging bone, and a manager on the figure that simulates
// the list it is given. The simulation itself is the renderer's; headless,
// the list is the state.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class SpringBone : public Component {
public:
    float stiffnessForce = 0.01f;
    float dragForce = 0.4f;
};

class SpringManager : public Component {
public:
    std::vector<Ref<SpringBone>> springBones;
};

} // namespace engine
