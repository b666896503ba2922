#include "framework/screens/ScreenHooks.h"

#include "data/TableData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "framework/QX_App.h"
#include "framework/QX_Util.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_UiManager.h"

namespace Skerry {

namespace {

// The one-button notice of "ProtocolResult_0"; its result task completes
// with the answer. Null when the popup cannot be made (logged), which the
// caller takes as OK.
std::shared_ptr<WaitForTask<int>> ShowNetworkError() {
    QX_UiManager::Instance()->SetInnerLoading(false);
    auto* popup = Rivercast::FlowNavigationHelper::PushSystem<BasePopup>("Popup");
    if (!popup) return nullptr;
    popup->Open(ePopupType::ButtonType1, QX_Localization::Instance().GetText("ProtocolResult_0", eTextCategory::ProtocolResult),
                QX_Localization::Instance().GetTextCommon("Common_Notify"), nullptr, false);
    return popup->WaitForRun();
}

// The store-update notice: one button, the back key locked, so the only way
// on is the store page.
void ShowUpdateNotice() {
    QX_PopupManager::Open(ePopupType::ButtonType1,
                          QX_Localization::Instance().GetText("Update_Go_Market", eTextCategory::Update), "",
                          [] { QX_App::Instance()->GoUpdate(); }, true);
}

// A restart of the game flow is the navigator's change to the title scene
// (blind, every screen closed, loading indicator).
void ChangeToTitle() { Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Title); }

// The overlay's brand image of a share position over the screen, or off.
void ShowBrandImage(int position, bool shown) {
    auto* ui = QX_UiManager::Instance();
    if (!ui) return;
    if (position < 0 || position >= static_cast<int>(ui->imageBI.size()) || !ui->imageBI[static_cast<std::size_t>(position)]) {
        if (shown) engine::Log::Warning("The overlay has no brand image for the share position " + std::to_string(position));
        return;
    }
    ui->imageBI[static_cast<std::size_t>(position)]->gameObject().SetActive(shown);
}

} // namespace

void ScreenHooks::Install() {
    QX_App::SetShareScreens({ShowBrandImage, [] { return QX_Localization::Instance().GetText("Title_AppName", eTextCategory::Title); }});
    QX_Util::SetNetworkErrorPopup(ShowNetworkError);
    QX_App::SetUpdateNotice(ShowUpdateNotice);
    QX_App::SetRestartFlow(ChangeToTitle);
    TableData::IsScreenManagerAvailable = [] { return QX_UiManager::Instance() != nullptr; };
}

} // namespace Skerry
