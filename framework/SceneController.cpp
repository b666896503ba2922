/*
 * Adds the bootstrap scene beside the open ones when the first controller is initialised; one
 * static flag, shared by every controller, tells whether that is still due.
 */
#include "framework/SceneController.h"

#include "engine/SceneManager.h"
#include "engine/Statics.h"

namespace Skerry {

void SceneController::RegisterReset() {
    static const bool registered = (engine::Statics::Register([] { _isLoadedBootstrap = false; }), true);
    (void)registered;
}

void SceneController::Initialize(const ParametersReader&) {
    if (!_isLoadedBootstrap) LoadBootstrap();
    IsInited = true;
}

void SceneController::LoadBootstrap() {
    if (_isLoadedBootstrap) return;
    RegisterReset();
    // Set before the load, so a controller initialised while it runs does not start a second one.
    _isLoadedBootstrap = true;
    engine::SceneManager::LoadScene("Bootstrap", engine::LoadSceneMode::Additive);
}

} // namespace Skerry
