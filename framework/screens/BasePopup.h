#pragma once
// The framework's message popups: the system message popup (BasePopup,
// template "Popup") and its twin with a Cancel callback (Popup_2did, template
// "Popup_2did"). The result task gives 0 for OK and 1 for Cancel once the
// popup has finished hiding. The templates wire btnOk and btnBlindOk to
// BtnOk, btnCancel and btnBlindCancel to BtnCancel.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"
#include "framework/screens/Shown.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Skerry {

enum class ePopupType {
    ButtonType0 = 0,   // no buttons; a tap anywhere is OK
    ButtonType1 = 1,   // OK
    ButtonType2 = 2,   // OK and Cancel
    ExitPopupType = 3, // OK and Cancel, the quit question of the lobby
};

// The buttons and texts of a message layout for its type (the blind buttons
// stand for OK and Cancel beside the panel; a locked back key also keeps the
// blind Cancel of two buttons and the blind OK of one button hidden).
template <class P>
void ArrangeMessageLayout(P& popup, ePopupType type, const std::string& info, bool lock) {
    SetShown(popup.btnBlindCancel, false);
    SetShown(popup.btnBlindOk, false);
    SetShown(popup.btnCancel, true);
    SetShown(popup.btnOk, true);
    SetShown(popup.textInfo, type != ePopupType::ButtonType0);
    SetShown(popup.textInfoCenter, type == ePopupType::ButtonType0);
    switch (type) {
    case ePopupType::ButtonType2: SetShown(popup.btnBlindCancel, !lock); break;
    case ePopupType::ButtonType1:
        SetShown(popup.btnCancel, false);
        SetShown(popup.btnBlindOk, !lock);
        break;
    case ePopupType::ButtonType0:
        SetShown(popup.btnCancel, false);
        SetShown(popup.btnOk, false);
        SetShown(popup.btnBlindOk, true);
        break;
    case ePopupType::ExitPopupType: break;
    }
    if (popup.textInfo) popup.textInfo->text = info;
    if (popup.textInfoCenter) popup.textInfoCenter->text = info;
}

// What BasePopup and Popup_2did share.
class MessagePopupBase : public Rivercast::PopupViewController {
public:
    // The title is not shown: the system message popup shows no caller's title.
    void Open(ePopupType type, const std::string& info, const std::string& title, std::function<void()> didOk,
              bool isLockBackKey = false);
    void Open(ePopupType type, const std::string& info, const std::string& title, const std::string& textOk,
              std::function<void()> didOk, bool isLockBackKey = false);
    void Open2did(ePopupType type, const std::string& info, const std::string& title, std::function<void()> didCancel,
                  std::function<void()> didOk, bool isLockBackKey = false);
    // Result 0; the OK callback; closes the popup.
    void BtnOk();
    // Result 1; the Cancel callback; closes the popup.
    void BtnCancel();
    // Nothing while locked; OK for ButtonType0, Cancel for the others.
    void OnBackKey() override;

    engine::Ref<engine::Button> btnBlindCancel;
    engine::Ref<engine::Button> btnBlindOk;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textInfo;
    engine::Ref<engine::Text> textInfoCenter;
    engine::Ref<engine::Text> textOk;
    engine::Ref<engine::Button> btnCancel;
    engine::Ref<engine::Button> btnOk;
    ePopupType popupType = ePopupType::ButtonType1;
    std::function<void()> _didOk;
    std::function<void()> _didCancel;
    // The OK label for the next opening; empty for the common "OK" text.
    std::string strTextOk;
    bool isLockBackKey = false;
};

class BasePopup : public MessagePopupBase {};
class Popup_2did : public MessagePopupBase {};

} // namespace Skerry
