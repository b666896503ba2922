/*
 * Feeds the animator's integer parameter from a list of state ids.
 */
#include "framework/screens/RandomAnimBehaviour.h"

#include "engine/Random.h"

void RandomAnimBehaviour::OnStateMachineEnter(engine::Animator& animator) const {
    const int count = static_cast<int>(stateIDArray.size());
    // The upper bound is exclusive: three ids give an index from 0 to 2. The test for 0 avoids
    // indexing an empty list.
    animator.SetInteger(parameterName, count == 0 ? 0 : stateIDArray[engine::Random::Range(0, count)]);
}
