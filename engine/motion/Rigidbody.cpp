/*
 * Moves a falling body by its velocity each fixed step.
 */
#include "engine/motion/Rigidbody.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void Rigidbody::FixedUpdate() {
    if (isKinematic) return;
    const float dt = Time::deltaTime(); // the fixed step during physics
    // Velocity first, so the move below already uses this step's gravity.
    if (useGravity) velocity = velocity + kGravity * dt;
    transform().SetPosition(transform().position() + velocity * dt);
}

} // namespace engine
