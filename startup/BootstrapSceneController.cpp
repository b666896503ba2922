/*
 * Makes the Bootstrap scene's navigation root on Awake and registers the template it comes from,
 * whose builder adds the navigator component.
 */
#include "startup/BootstrapSceneController.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "framework/screens/FlowNavigation.h"

namespace Rivercast {

void BootstrapSceneController::Awake() {
    // Without a template, or when instantiating gives nothing, navigationRoot stays empty and the
    // scene carries on.
    if (!_navigationBlueprint) {
        engine::Log::Error("The Bootstrap scene has no navigation blueprint; the navigator is made on first use");
        return;
    }
    engine::GameObject* root = engine::Instantiate(*_navigationBlueprint);
    if (!root) return;
    root->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    navigationRoot = root;
}

void BootstrapSceneController::RegisterNavigationBlueprint() {
    engine::Resources::RegisterTemplate(kNavigationBlueprintPath, [](engine::GameObject& root) {
        root.AddComponent<Skerry::FlowNavigation>();
    });
}

} // namespace Rivercast
