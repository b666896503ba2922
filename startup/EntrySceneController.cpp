/*
 * Takes the application from the creation of the first scene to the consent scene: the starter
 * initialises the controller, which polls the application object and, once that is ready, sets the
 * loading display and changes scene.
 */
#include "startup/EntrySceneController.h"

#include "framework/QX_App.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_UiManager.h"

namespace Rivercast {

void InitSceneController::Awake() {
    if (auto* controller = GetComponent<Skerry::SceneController>())
        controller->Initialize(Skerry::ParametersReader::None());
}

void EntrySceneController::Initialize(const Skerry::ParametersReader&) {
    // Both panels end up hidden whatever state they were built in, and one that was never set is
    // skipped.
    for (auto* panel : {&permissionInfoPopObj, &permissionCancelPopObj})
        if (*panel) {
            (*panel)->SetActive(true);
            (*panel)->SetActive(false);
        }
    StartCoroutine(WaitForApp());
}

engine::Routine EntrySceneController::WaitForApp() {
    while (!Skerry::QX_App::Instance()->bInit) co_await engine::WaitForSeconds(0.01f);
    StartCoroutine(Go());
}

engine::Routine EntrySceneController::Go() {
    SceneController::Initialize(Skerry::ParametersReader::None());
    co_await engine::NextFrame();
    // Set before the scene change, so that this first change already has a loading display.
    FlowNavigationHelper::Navigator()->LoadingStepper = Skerry::QX_UiManager::Instance()->AsLoadingStepper();
    FlowNavigationHelper::ChangeScene(eScene::Gdpr);
}

void EntrySceneController::PermissionInfoPop() {
    if (permissionInfoPopObj) permissionInfoPopObj->SetActive(false);
}

void EntrySceneController::PermissionPopClose() { Skerry::QX_App::Instance()->GameQuit(); }

} // namespace Rivercast
