#pragma once
// A 2D box of an object, in its local coordinates: the centre's offset from
// the object's origin and the size. Screen widgets use it to shape where
// they can be touched.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class BoxCollider2D : public Component {
public:
    Vector2 offset;
    Vector2 size{1.0f, 1.0f};
};

} // namespace engine
