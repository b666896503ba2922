/*
 * Opens popups in two steps: FlowNavigationHelper pushes one and gives a pointer, then the popup's
 * own Open takes the caller's arguments. Message popups are pushed by template name through
 * PushSystem, the others by ePopupUi member through PushPopup. When the push gives null, Open is
 * skipped and the callbacks are dropped without running. No state is kept here between calls.
 */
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

// Pushes the popup itself instead of calling Open above, which pushes and opens in one go and
// leaves no moment to set the label.
BasePopup* QX_PopupManager::OpenOkText(ePopupType _type, const std::string& _info, const std::string& _title,
                                       const std::string& _textOk, std::function<void()> _didOk,
                                       bool _isLockBackKey) {
    BasePopup* popup = FlowNavigationHelper::PushSystem<BasePopup>("Popup");
    if (!popup) return nullptr;
    // Set before Open, so the label is already in place when Open runs.
    popup->strTextOk = _textOk;
    popup->Open(_type, _info, _title, std::move(_didOk), _isLockBackKey);
    return popup;
}

Popup_2did* QX_PopupManager::Open2did(ePopupType _type, const std::string& _info, const std::string& _title,
                                      std::function<void()> _didCancel, std::function<void()> _didOk,
                                      bool _isLockBackKey) {
    Popup_2did* popup = FlowNavigationHelper::PushSystem<Popup_2did>("Popup_2did");
    // Both callbacks have the same type, so swapping them would still compile: Cancel goes first,
    // then OK.
    if (popup) popup->Open2did(_type, _info, _title, std::move(_didCancel), std::move(_didOk), _isLockBackKey);
    return popup;
}

Rivercast::Popup_Lobby* QX_PopupManager::OpenPopupLobby(ePopupType _type, const std::string& _info,
                                                        const std::string& _title, std::function<void()> _didOk) {
    auto* popup = FlowNavigationHelper::PushPopup<Rivercast::Popup_Lobby>(Rivercast::ePopupUi::Popup_Lobby);
    if (popup) popup->Open(_type, _info, _title, std::move(_didOk));
    return popup;
}

Rivercast::ILandingFishHandleResultPopup* QX_PopupManager::OpenLandingFishHandleResult(
    const std::string& _info, const std::string& _title, Rivercast::eLandingFishHandleType _fishHandleType, int _price,
    int _oldPartnerLevel, int _partnerGiftExp, int _fishBowlRewardCount, int _fishBowlPoint,
    std::function<void()> _didOk) {
    auto* popup = FlowNavigationHelper::PushPopup<Rivercast::ILandingFishHandleResultPopup>(
        Rivercast::ePopupUi::Popup_LandingFishHandleResult);
    // The five numbers after the handle type are all plain ints, so the compiler won't notice two
    // of them changing places; keep the order of the parameter list.
    if (popup)
        popup->Open(_info, _title, _fishHandleType, _price, _oldPartnerLevel, _partnerGiftExp, _fishBowlRewardCount,
                    _fishBowlPoint, std::move(_didOk));
    return popup;
}

Rivercast::IPlayerLevelUpPopup* QX_PopupManager::PopupPlayerLevelUp(int _oldPlayerLevel, int _oldTier,
                                                                    std::function<void()> _did) {
    auto* popup = FlowNavigationHelper::PushPopup<Rivercast::IPlayerLevelUpPopup>(Rivercast::ePopupUi::Popup_LevelUp);
    if (popup) popup->Open(_oldPlayerLevel, _oldTier, std::move(_did));
    return popup;
}

// Returns nothing, so the caller has no popup to wait on and can't tell that the push gave null;
// in that case _did never runs.
void QX_PopupManager::PopupPartnerLevelUp(std::function<void()> _did) {
    auto* popup =
        FlowNavigationHelper::PushPopup<Rivercast::IPartnerLevelUpPopup>(Rivercast::ePopupUi::Popup_PartnerLevelUp);
    if (popup) popup->Open(std::move(_did));
}

} // namespace Skerry
