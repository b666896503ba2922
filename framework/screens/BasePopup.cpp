/*
 * Runs a message popup from opening to answer. Each Open variant stores its extra values and ends
 * in the first one, which lays out the message and shows it. An answer stores its result in
 * _waitForRun, runs the matching handler and then pops the popup; the back key is turned into one
 * of the two answers.
 */
#include "framework/screens/BasePopup.h"

#include "framework/screens/QX_Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/FlowNavigationHelper.h"

namespace Skerry {

void MessagePopupBase::Open(ePopupType type, const std::string& info, const std::string&, std::function<void()> didOk,
                            bool lock) {
    popupType = type;
    isLockBackKey = lock;
    _didOk = std::move(didOk);
    ArrangeMessageLayout(*this, type, info, lock);
    // The default label is used only when none was set beforehand; both answers clear the label,
    // so a custom one does not carry over to the next opening.
    if (strTextOk.empty()) strTextOk = QX_Localization::Instance().GetTextCommon("Common_Ok");
    if (textOk) textOk->text = strTextOk;
    // The push has shown the popup already; this only plays its sound again.
    auto bag = ParametersPool::Get();
    Show(ParametersReader(*bag));
    ParametersPool::Release(bag);
}

void MessagePopupBase::Open(ePopupType type, const std::string& info, const std::string& title,
                            const std::string& textOkLabel, std::function<void()> didOk, bool lock) {
    // Must come before the call below, which fills in the default for an empty label.
    strTextOk = textOkLabel;
    Open(type, info, title, std::move(didOk), lock);
}

void MessagePopupBase::Open2did(ePopupType type, const std::string& info, const std::string& title,
                                std::function<void()> didCancel, std::function<void()> didOk, bool lock) {
    _didCancel = std::move(didCancel);
    Open(type, info, title, std::move(didOk), lock);
}

void MessagePopupBase::BtnOk() {
    if (!IsVisible) return; // already answered; it is hiding
    // Stored before the handler runs, so the handler can already read the result: 0 here, 1 in
    // BtnCancel.
    _waitForRun->SetReturnValue(0);
    // Called through a copy, as the handler may open this popup again and so replace _didOk while
    // it is running.
    std::function<void()> didOk = _didOk;
    if (didOk) didOk();
    _didCancel = nullptr;
    strTextOk.clear();
    Rivercast::FlowNavigationHelper::Pop(this);
}

void MessagePopupBase::BtnCancel() {
    if (!IsVisible) return;
    _waitForRun->SetReturnValue(1);
    std::function<void()> didCancel = _didCancel;
    if (didCancel) didCancel();
    strTextOk.clear();
    Rivercast::FlowNavigationHelper::Pop(this);
}

void MessagePopupBase::OnBackKey() {
    if (isLockBackKey) return;
    // A ButtonType0 popup takes the back key as OK; the other types take it as cancel.
    if (popupType == ePopupType::ButtonType0) BtnOk();
    else BtnCancel();
}

} // namespace Skerry
