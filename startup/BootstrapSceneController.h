#pragma once
// The component of the "Bootstrap" scene, which the first scene controller
// initialised in a process adds beside it: at its creation it makes the
// navigation root from its template, which then lives for the process.
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"

#include <memory>

namespace Rivercast {

class BootstrapSceneController : public engine::Component {
public:
    // The resource the scene takes its navigation root from.
    static constexpr const char* kNavigationBlueprintPath = "Blueprints/Scene/FlowNavigation";

    std::shared_ptr<const engine::ObjectTemplate> _navigationBlueprint;
    // The root made from it (empty when the scene has no template).
    engine::Ref<engine::GameObject> navigationRoot;

    void Awake() override;

    // The navigation root's template: the navigator with its layer groups.
    static void RegisterNavigationBlueprint();
};

} // namespace Rivercast
