#pragma once
// The static front that opens the framework's message popups with their
// arguments. Each returns the popup it opened (null, with an error in the
// log, when it could not be made), so a caller can wait on its WaitForRun.
// The title argument of "Popup" and "Popup_2did" has no effect.
#include <functional>
#include <string>

#include "framework/screens/BasePopup.h"

namespace Rivercast {
class Popup_Lobby;
}

namespace Skerry {

class QX_PopupManager {
public:
    // "Popup" on the system layer at once.
    static BasePopup* Open(ePopupType _type, const std::string& _info, const std::string& _title,
                           std::function<void()> _didOk, bool _isLockBackKey = false);
    // Open with the back key not locked.
    static BasePopup* OpenTest(ePopupType _type, const std::string& _info, const std::string& _title,
                               std::function<void()> _didOk);
    // Open with the OK button's label for this opening.
    static BasePopup* OpenOkText(ePopupType _type, const std::string& _info, const std::string& _title,
                                 const std::string& _textOk, std::function<void()> _didOk, bool _isLockBackKey = false);
    // "Popup_2did" on the system layer at once, with a Cancel callback.
    static Popup_2did* Open2did(ePopupType _type, const std::string& _info, const std::string& _title,
                                std::function<void()> _didCancel, std::function<void()> _didOk,
                                bool _isLockBackKey = false);
    // The popup Popup_Lobby at once.
    static Rivercast::Popup_Lobby* OpenPopupLobby(ePopupType _type, const std::string& _info,
                                                  const std::string& _title, std::function<void()> _didOk);
    // Does nothing.
    static void OpenPopupNetworkError(int errorCode) { (void)errorCode; }
};

} // namespace Skerry
