#pragma once
// The controller of a scene: the navigator finds it after the scene has
// loaded and initialises it with the scene's parameters. The first controller
// initialised in a process adds the "Bootstrap" scene (the process-wide
// objects). Overrides of Initialize call this base's Initialize first.
#include "engine/Component.h"
#include "framework/Parameters.h"

#include <memory>

namespace Skerry {

class SceneController : public engine::Component {
public:
    // Adds the bootstrap scene when it is not loaded yet and sets IsInited;
    // it does not read the bag. The bag is returned to the pool right after
    // this call: an override copies what it needs.
    virtual void Initialize(const ParametersReader& parameters);
    // Called when the scene's entry is closed; nothing in the base.
    virtual void Finalized() {}

    // Once per process: adds the scene "Bootstrap" to the open scenes.
    static void LoadBootstrap();
    static bool IsLoadedBootstrap() { return _isLoadedBootstrap; }

    bool IsInited = false;

private:
    inline static bool _isLoadedBootstrap = false;
    static void RegisterReset();
};

// The main object of a scene as the older scene manager sees it.
class IBaseSceneMain : public engine::Component {
public:
    virtual void Init() = 0;
    // Returns every pooled object of the scene.
    virtual void AllDespawn() = 0;
    virtual void SetActivePartnerContainer(bool _isActive) = 0;
    virtual void SetActiveRodContainer(bool _isActive) = 0;

    bool isInit = false;
};

} // namespace Skerry
