#pragma once
// Picks a random animation state: each time the animator enters the state
// machine that holds it, the animator's integer parameter becomes one of the
// state ids, chosen uniformly (0 when there are none).
#include <string>
#include <vector>

#include "engine/motion/Animator.h"

class RandomAnimBehaviour {
public:
    std::string parameterName = "ActiveSkillAnimID";
    std::vector<int> stateIDArray{0, 1, 2};

    void OnStateMachineEnter(engine::Animator& animator) const;
};
