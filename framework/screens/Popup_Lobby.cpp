/*
 * Runs three message popups: each fills its texts, shows itself or waits to be answered, and
 * reacts to its buttons. In Popup_Lobby and SystemPopup the click handlers ignore clicks while the
 * popup is not visible, run the stored callback if there is one, and then pop the popup from the
 * navigation. Their back keys are routed to the same handlers, so a key press and a tap have the
 * same effect.
 */
#include "framework/screens/Popup_Lobby.h"

#include "framework/screens/QX_Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/FlowNavigationHelper.h"

namespace Rivercast {

using Skerry::ePopupType;

// The type is stored as passed, while the layout gets ButtonType2 in place of ExitPopupType. The
// back key reads the stored type, so on the quit question it cancels.
void Popup_Lobby::Open(ePopupType _type, const std::string& _info, const std::string& _title,
                       std::function<void()> _didOk) {
    popupType = _type;
    m_didOk = std::move(_didOk);
    // No back-key lock here, and the quit question cancels beside the panel.
    Skerry::ArrangeMessageLayout(*this, _type == ePopupType::ExitPopupType ? ePopupType::ButtonType2 : _type, _info,
                                 false);
    const std::string title = _title.empty() ? Skerry::QX_Localization::Instance().GetTextCommon("Common_Notify") : _title;
    if (textTitle) textTitle->text = title;
    Show();
}

void Popup_Lobby::OnBtnOk() {
    if (!IsVisible) return;
    // The copy keeps the function alive while it runs, even if the callback calls Open and so
    // replaces m_didOk.
    std::function<void()> didOk = m_didOk;
    if (didOk) didOk();
    FlowNavigationHelper::Pop(this);
}

void Popup_Lobby::OnBtnCancel() {
    if (!IsVisible) return;
    FlowNavigationHelper::Pop(this);
}

void Popup_Lobby::OnBackKey() {
    if (popupType == ePopupType::ButtonType0) OnBtnOk();
    else OnBtnCancel();
}

void Popup_ScrollInfo::Awake() {
    // The listener holds a reference that it tests on each click, so a click after the popup is
    // gone does nothing.
    engine::Ref<Popup_ScrollInfo> self(this);
    if (_confirmButton) _confirmButton->onClick.AddListener([self] {
        if (self) self->OnClickConfirm();
    });
}

// An empty title leaves the label as it was, so a reused popup keeps the title of its previous
// opening.
void Popup_ScrollInfo::Open(const std::string& title, const std::string& explain) {
    Show();
    if (!title.empty() && _titleLabel) _titleLabel->text = title;
    if (_explainLabel) _explainLabel->text = explain;
}

} // namespace Rivercast

// The flag keeps a repeated Start from adding the listeners twice, which would handle one tap two
// times.
void SystemPopup::Start() {
    if (_wired) return;
    _wired = true;
    engine::Ref<SystemPopup> self(this);
    if (_ok) _ok->onClick.AddListener([self] {
        if (self) self->OnClickOk();
    });
    if (_cancel) _cancel->onClick.AddListener([self] {
        if (self) self->OnClickCancel();
    });
}

SystemPopup* SystemPopup::Spawn() { return Rivercast::FlowNavigationHelper::PushSystem<SystemPopup>("SystemPopup"); }

// The OK-only form. Clearing the cancel callback and hiding the button removes what an earlier
// question left, and the hidden button makes the back key act as OK. The parameter bag returns to
// its pool right after Show.
std::shared_ptr<Skerry::WaitForTask<int>> SystemPopup::Popup(const std::string& title, const std::string& explain,
                                                             std::function<void()> okCallback) {
    if (_title) _title->text = title;
    if (_explain) _explain->text = explain;
    _okCallback = std::move(okCallback);
    _cancelCallback = nullptr;
    Skerry::SetShown(_cancel, false);
    auto bag = Skerry::ParametersPool::Get();
    Show(Skerry::ParametersReader(*bag));
    Skerry::ParametersPool::Release(bag);
    return WaitForRun();
}

// The form with a choice does not call Show, so the popup must already be visible for its buttons
// to act: both click handlers return early otherwise.
std::shared_ptr<Skerry::WaitForTask<int>> SystemPopup::Popup(const std::string& title, const std::string& explain,
                                                             std::function<void()> okCallback,
                                                             std::function<void()> cancelCallback) {
    if (_title) _title->text = title;
    if (_explain) _explain->text = explain;
    _okCallback = std::move(okCallback);
    _cancelCallback = std::move(cancelCallback);
    Skerry::SetShown(_cancel, true);
    return WaitForRun();
}

void SystemPopup::OnClickOk() {
    if (!IsVisible) return;
    std::function<void()> callback = _okCallback;
    if (callback) callback();
    Rivercast::FlowNavigationHelper::Pop(this);
}

void SystemPopup::OnClickCancel() {
    if (!IsVisible) return;
    std::function<void()> callback = _cancelCallback;
    if (callback) callback();
    Rivercast::FlowNavigationHelper::Pop(this);
}

void SystemPopup::OnBackKey() {
    if (_cancel && _cancel->gameObject().activeSelf()) OnClickCancel();
    else OnClickOk();
}
