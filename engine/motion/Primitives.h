#pragma once
// Simple shapes made in code: an object with the shape's mesh and a renderer
// with a material of its own (white until coloured).
#include <string>

namespace engine {

class GameObject;

class Primitives {
public:
    // A sphere of diameter 1 at the origin of the active scene.
    static GameObject* CreateSphere(std::string name = "Sphere");
};

} // namespace engine
