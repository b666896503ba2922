#pragma once
// A body that falls: on every fixed step its velocity takes the world's
// gravity (while useGravity) and its object moves by it. No collisions: what
// it falls onto is the game's own test.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Rigidbody : public Component {
public:
    // The world's gravity, units per second squared.
    static constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};

    bool useGravity = true;
    bool isKinematic = false; // moved only by its owner
    Vector3 velocity;

    void FixedUpdate() override;
};

} // namespace engine
