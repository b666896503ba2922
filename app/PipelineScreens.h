#pragma once
// What the request pipeline shows through the screens: the overlay's loading
// indicator and the one-button system message popup with a result code's
// text. It lives with the application, which links both layers.
#include <memory>

#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_UiManager.h"
#include "protocol/NetworkService.h"

namespace rivercast_app {

inline void InstallPipelineScreens() {
    Rivercast::NetworkService::SetScreens({
        [](bool visible) { Skerry::QX_UiManager::Instance()->SetInnerLoading(visible); },
        [](int code, std::function<void()> onOk) -> std::shared_ptr<Skerry::WaitForTask<int>> {
            Skerry::BasePopup* popup = Skerry::QX_PopupManager::Open(
                Skerry::ePopupType::ButtonType1, Skerry::QX_Localization::Instance().GetProtocolResult(code), "",
                std::move(onOk), false);
            return popup ? popup->WaitForRun() : nullptr;
        },
    });
}

} // namespace rivercast_app
