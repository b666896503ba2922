#pragma once
// The framework's persistent scene-object singleton (see PersistentSingleton.h).
// A derived class that overrides Awake calls this base's Awake first.
#include "framework/PersistentSingleton.h"

template <class T>
class QX_Singleton_SceneBehaviour : public PersistentSingleton<T> {
public:
    // Cleared by the scene configuration for a copy that belongs to its scene.
    bool isPersistant = true;

    void Awake() override { this->Register(isPersistant); }
};
