#pragma once
// Everything the client installs into a fresh engine before its first scene,
// shared by the executable and the tests that run the client in-process:
// the content folder, the content update's file-access mode, the CA the
// HTTP client trusts, the scenes, the view models, the request pipeline's
// hooks, the screens' data requests and the application's services; then
// the entry scene is loaded and the application object takes the settings.
#include <string>

#include "app/GameViewModels.h"
#include "app/DataRequests.h"
#include "app/StartupHooks.h"
#include "app/ProtocolHooks.h"
#include "data/update/XUpdateSettings.h"
#include "engine/HttpClient.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "fishing/InGameScene.h"
#include "fishtank/scene/FishTankScene.h"
#include "framework/QX_App.h"
#include "framework/QX_AppSettings.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/ScreenHooks.h"
#include "framework/screens/ScreenTemplates.h"
#include "fishing/FishData.h"
#include "fishing/results/FishingResultScreens.h"
#include "startup/AppServices.h"
#include "startup/StartupScenes.h"

namespace rivercast_app {

inline void RegisterScenes() {
    // The start-up scenes (with Bootstrap), the lobby and the fishing scene
    // come with their controllers, and so does the fish tank scene.
    Rivercast::StartupScenes::Register();
    Rivercast::InGameScene::Register();
    Rivercast::FishingResultScreens::Register();
    Rivercast::FishTankScene::Register();
}

// Call right after Engine::Reset.
inline void StartClient(const std::string& contentFolder, const Skerry::QX_AppSettings& settings) {
    engine::Resources::SetContentFolder(contentFolder);
    XUpdateSettings update = XUpdateSettings::Current();
    update.eFileAccess = settings.fileAccessMode;
    if (!settings.contentServerUrl.empty()) update.buildBundlePath = settings.contentServerUrl;
    XUpdateSettings::SetCurrent(update);
    engine::HttpClient::Instance().SetDefaultCaFile(settings.caFile);
    RegisterScenes();
    InstallGameViewModels();
    InstallProtocolHooks();
    InstallStartupHooks();
    Skerry::ScreenTemplates::RegisterFrameworkScreens();
    Skerry::ScreenHooks::Install();
    InstallDataRequests();
    Rivercast::AppServices::Install();
    Rivercast::FishData::InstallDataObjects();
    engine::SceneManager::LoadScene("Entry");
    Skerry::QX_App::Instance()->ApplySettings(settings);
}

} // namespace rivercast_app
