#pragma once
// A light, as state: its kind, colour, strength and the cookie it projects
// (a texture that masks its light, such as moving caustics on a sea floor).
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Texture2D.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    std::shared_ptr<const Texture2D> cookie;
};

} // namespace engine
