#pragma once
// The first scene. Its starter (InitSceneController) initialises the
// controller beside it at creation, since the first scene is not entered
// through a scene change; the controller waits until the application object
// is ready, makes the screen manager the navigator's loading display and
// changes to the consent scene.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "framework/SceneController.h"

#include <string>

namespace Rivercast {

class InitSceneController : public engine::Component {
public:
    void Awake() override;
};

class EntrySceneController : public Skerry::SceneController {
public:
    engine::Ref<engine::GameObject> permissionCancelPopObj;
    engine::Ref<engine::Text> permissionCancleText;
    engine::Ref<engine::GameObject> permissionInfoPopObj;
    engine::Ref<engine::Text> permissionInfoText;
    std::string expPath;
    std::string logtxt;

    void Initialize(const Skerry::ParametersReader& parameters) override;
    void PermissionInfoPop();
    void PermissionPopClose();
    void CheckPermission() {}
    void CheckRationale() {}
    void RequestPermissions() {}

private:
    engine::Routine WaitForApp();
    engine::Routine Go();
};

} // namespace Rivercast
