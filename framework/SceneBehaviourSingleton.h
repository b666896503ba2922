#pragma once
// The persistent scene-object singleton of the navigation and the platform
// services (see PersistentSingleton.h). A derived class that overrides Awake
// calls this base's Awake first.
#include "framework/PersistentSingleton.h"

namespace Skerry {

template <class T>
class SceneBehaviourSingleton : public PersistentSingleton<T> {
public:
    // Cleared by the scene configuration for a copy that belongs to its scene.
    bool _isPersistant = true;

    void Awake() override { this->Register(_isPersistant); }
};

} // namespace Skerry
