/*
 * Starts the lobby scene: the top bar is put in its lobby mode first, then the pages and the popup
 * are pushed onto the navigator.
 */
#include "lobby/LobbySceneController.h"

#include "engine/GameObject.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/RC_TopInfo.h"
#include "lobby/StatusBarViewController.h"

void Lobby_Boat::SetActive(bool isActive) { gameObject().SetActive(isActive); }

namespace Rivercast {

void LobbySceneController::Initialize(const Skerry::ParametersReader& parameters) {
    SceneController::Initialize(parameters);
    auto* ui = Skerry::QX_UiManager::Instance();
    if (ui->topInfo) {
        StatusBarViewController::Of(*ui->topInfo);
        ui->topInfo->SetActive(true);
        ui->topInfo->SetMode(eTopInfoMode::Lobby);
    }
    const auto subPage = parameters.GetValueOrDefault<ePageUi>("sub_page", ePageUi::Null);
    const auto subPopup = parameters.GetValueOrDefault<ePopupUi>("sub_popup", ePopupUi::Null);
    // The lobby page goes in first, so closing a requested page or popup leads back to it; a
    // missing parameter reads as Null and pushes nothing.
    FlowNavigationHelper::PushPage(ePageUi::Lobby_Ui);
    if (subPage != ePageUi::Null) FlowNavigationHelper::PushPage(subPage);
    if (subPopup != ePopupUi::Null) FlowNavigationHelper::PushPopup(subPopup);
}

} // namespace Rivercast
