#pragma once
// Marks a water surface of the keyboard fishing prototype: a horizontal
// surface at its object's height, its object's x and z scale wide, centred on
// the object. Only one that can be fished takes a cast.
#include "engine/Component.h"

class VQ_WaterProps : public engine::Component {
public:
    bool canBeFished = false;
};
