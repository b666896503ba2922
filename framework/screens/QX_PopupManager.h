#pragma once
// The static front that opens the framework's message popups with their
// arguments. Each returns the popup it opened (null, with an error in the
// log, when it could not be made), so a caller can wait on its WaitForRun.
// The title argument of "Popup" and "Popup_2did" has no effect.
#include <functional>
#include <string>

#include "framework/screens/BasePopup.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/ResultPopups.h"

namespace Rivercast {
class Popup_Lobby;
}
class Popup_MissionRewardReceiveNotify;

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
    // The partner level-up popup, pushed at once and opened with _did, which
    // runs when the level-up notice after it closes.
    static void PopupPartnerLevelUp(std::function<void()> _did);
    // Does nothing.
    static void OpenPopupNetworkError(int errorCode) { (void)errorCode; }

    // The reward notice, pushed at once with "did_ok" = _did, then handed
    // the rewards to apply and list. When it cannot be made the rewards are
    // applied all the same. A template so that the framework links no
    // feature: the notice is the missions' class.
    template <class Notice = ::Popup_MissionRewardReceiveNotify, class Player, class Currency, class Items,
              class PartnerItems, class Gifts, class Boxes>
    static Notice* PopupMissionRewardReceiveNotify(const Player& recv_player, const Currency& recv_currencies,
                                                   const Items& items, const PartnerItems& partnerInvens,
                                                   const Gifts& gifts, int exp, const Boxes& supplyBoxes,
                                                   std::function<void()> _did) {
        auto bag = Rivercast::FlowNavigationHelper::SpawnParam();
        bag->Set("did_ok", std::move(_did));
        auto* notice =
            Rivercast::FlowNavigationHelper::PushPopup<Notice>(Rivercast::ePopupUi::Popup_MissionRewardReceiveNotify, bag);
        if (!notice) {
            Notice::ApplyRewards({recv_player, items, partnerInvens, supplyBoxes});
            return nullptr;
        }
        notice->SetData(recv_player, recv_currencies, items, partnerInvens, gifts, exp, supplyBoxes);
        return notice;
    }
};

} // namespace Skerry
