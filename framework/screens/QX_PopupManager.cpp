#include "framework/screens/QX_PopupManager.h"

#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/Popup_Lobby.h"

namespace Skerry {

using Rivercast::FlowNavigationHelper;

BasePopup* QX_PopupManager::Open(ePopupType _type, const std::string& _info, const std::string& _title,
                                 std::function<void()> _didOk, bool _isLockBackKey) {
    BasePopup* popup = FlowNavigationHelper::PushSystem<BasePopup>("Popup");
    if (popup) popup->Open(_type, _info, _title, std::move(_didOk), _isLockBackKey);
    return popup;
}

BasePopup* QX_PopupManager::OpenTest(ePopupType _type, const std::string& _info, const std::string& _title,
                                     std::function<void()> _didOk) {
    return Open(_type, _info, _title, std::move(_didOk), false);
}

BasePopup* QX_PopupManager::OpenOkText(ePopupType _type, const std::string& _info, const std::string& _title,
                                       const std::string& _textOk, std::function<void()> _didOk,
                                       bool _isLockBackKey) {
    BasePopup* popup = FlowNavigationHelper::PushSystem<BasePopup>("Popup");
    if (!popup) return nullptr;
    popup->strTextOk = _textOk;
    popup->Open(_type, _info, _title, std::move(_didOk), _isLockBackKey);
    return popup;
}

Popup_2did* QX_PopupManager::Open2did(ePopupType _type, const std::string& _info, const std::string& _title,
                                      std::function<void()> _didCancel, std::function<void()> _didOk,
                                      bool _isLockBackKey) {
    Popup_2did* popup = FlowNavigationHelper::PushSystem<Popup_2did>("Popup_2did");
    if (popup) popup->Open2did(_type, _info, _title, std::move(_didCancel), std::move(_didOk), _isLockBackKey);
    return popup;
}

Rivercast::Popup_Lobby* QX_PopupManager::OpenPopupLobby(ePopupType _type, const std::string& _info,
                                                        const std::string& _title, std::function<void()> _didOk) {
    auto* popup = FlowNavigationHelper::PushPopup<Rivercast::Popup_Lobby>(Rivercast::ePopupUi::Popup_Lobby);
    if (popup) popup->Open(_type, _info, _title, std::move(_didOk));
    return popup;
}

} // namespace Skerry
