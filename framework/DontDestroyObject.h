#pragma once
// A marker that keeps its scene object across scene changes from its creation
// on; singletons under it need no keeping of their own.
#include "engine/Component.h"
#include "engine/GameObject.h"

class DontDestroyObject : public engine::Component {
public:
    void Awake() override { engine::DontDestroyOnLoad(&gameObject()); }
};
