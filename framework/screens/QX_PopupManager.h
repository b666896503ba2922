#pragma once
// The static front that opens the framework's message popups with their
// arguments. Each returns the popup it opened (null, with an error in the
// log, when it could not be made), so a caller can wait on its WaitForRun.
// The title argument of "Popup" and "Popup_2did" has no effect.
#include <functional>
#include <string>

#include "framework/screens/BasePopup.h"
#include "framework/screens/ResultPopups.h"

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
    // The fishing results' popups, pushed at once by name and opened through
    // their interfaces (null, with an error in the log, when they could not
    // be made: their library registers the templates).
    static Rivercast::ILandingFishHandleResultPopup* OpenLandingFishHandleResult(
        const std::string& _info, const std::string& _title, Rivercast::eLandingFishHandleType _fishHandleType,
        int _price, int _oldPartnerLevel, int _partnerGiftExp, int _fishBowlRewardCount, int _fishBowlPoint,
        std::function<void()> _didOk);
    static Rivercast::IPlayerLevelUpPopup* PopupPlayerLevelUp(int _oldPlayerLevel, int _oldTier,
                                                              std::function<void()> _did);
    // The partner level-up popup, pushed with "did_ok" = _did (run when it
    // closes).
    static void PopupPartnerLevelUp(std::function<void()> _did);
    // Does nothing.
    static void OpenPopupNetworkError(int errorCode) { (void)errorCode; }
};

} // namespace Skerry
