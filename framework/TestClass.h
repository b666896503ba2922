#pragma once
// A record the developers used to try out scene settings; the game never uses it.
#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class TestClass {
public:
    std::string myString;
    engine::Ref<engine::GameObject> go;
    std::string go_id;
    engine::Vector3 somePosition;
    engine::Color color;
    std::array<int, 3> myArray{1, 2, 3};
};
