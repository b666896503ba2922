#include "lobby/LobbySceneController.h"

#include "framework/screens/QX_UiManager.h"
#include "lobby/RC_TopInfo.h"
#include "lobby/StatusBarViewController.h"

namespace Rivercast {

void LobbySceneController::Initialize(const Skerry::ParametersReader& parameters) {
    SceneController::Initialize(parameters);
    auto* ui = Skerry::QX_UiManager::Instance();
    if (!ui->topInfo) return;
    StatusBarViewController::Of(*ui->topInfo);
    ui->topInfo->SetActive(true);
    ui->topInfo->SetMode(eTopInfoMode::Lobby);
}

} // namespace Rivercast
