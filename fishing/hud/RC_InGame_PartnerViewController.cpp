/*
 * Runs the view in which the player looks at the partner while fishing is on hold at the ready
 * stage. Show binds the buttons, subscribes to ActivePartnerMainInteraction and fills the buff
 * list; Hide undoes the subscription and the list. Opening the cheer menu takes the view's buttons
 * away, and a message with isPartnerClick set brings them back. Returning closes the menu and this
 * view, then tells the parent.
 */
#include "fishing/hud/RC_InGame_PartnerViewController.h"

#include <string>

#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/RC_InGame_PartnerNotice.h"
#include "framework/QX_Enum.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenNames.h"
#include "partners/screens/AllBuffListViewController.h"
#include "partners/PartnerMessages.h"

namespace Rivercast {

RC_InGame_PartnerViewController::RC_InGame_PartnerViewController(const RC_InGame_PartnerViewController& other)
    : Skerry::ViewController(other) {}

void RC_InGame_PartnerViewController::Awake() { BindButtons(); }

void RC_InGame_PartnerViewController::BindButtons() {
    // Both Awake and Show come through here. Without the flag a second pass would add the
    // listeners again and one click would act twice.
    if (bound_) return;
    bound_ = true;
    const engine::Ref<RC_InGame_PartnerViewController> self(this);
    if (_openButton)
        _openButton->onClick.AddListener([self] {
            if (self) self->OnClickOpenPartnerMenu();
        });
    if (_returnButton)
        _returnButton->onClick.AddListener([self] {
            if (self) self->OnClickReturnToReadyView();
        });
}

void RC_InGame_PartnerViewController::Show(const Skerry::ParametersReader& parameters) {
    Skerry::ViewController::Show(parameters);
    gameObject().SetActive(true);
    BindButtons();
    SetPartnerClick(true);
    // Drops the subscription of an earlier Show that was not followed by Hide, so a message is not
    // handled twice.
    interaction_.Dispose();
    const engine::Ref<RC_InGame_PartnerViewController> self(this);
    interaction_ = engine::MessageBroker::Default().Receive<ActivePartnerMainInteraction>().Subscribe(
        [self](const ActivePartnerMainInteraction& message) {
            if (self) self->SetPartnerClick(message.isPartnerClick);
        });
    if (_allBuffListVc) _allBuffListVc->Setup();
}

void RC_InGame_PartnerViewController::Hide() {
    Skerry::ViewController::Hide();
    // Counterpart of the Setup call in Show; the two have to stay paired.
    if (_allBuffListVc) _allBuffListVc->Release();
    interaction_.Dispose();
    gameObject().SetActive(false);
}

// Ends the subscription when the view is destroyed without a Hide before it.
void RC_InGame_PartnerViewController::OnDestroy() { interaction_.Dispose(); }

// The two buttons react differently: the open button stays visible but cannot be pressed, while
// the return button disappears.
void RC_InGame_PartnerViewController::SetPartnerClick(bool isPartnerClick) {
    if (_openButton) _openButton->SetInteractable(isPartnerClick);
    if (_returnButton) _returnButton->gameObject().SetActive(isPartnerClick);
}

void RC_InGame_PartnerViewController::OnClickOpenPartnerMenu() {
    // A partner without a recorded touch voice stays silent.
    const std::string voice = "VC_Touch_" + std::to_string(PartnerNoticeIndex());
    // The voice is looked up by name: partner 3 needs an eSound entry called "VC_Touch_3". If the
    // name is unknown the menu still opens.
    if (const auto sound = engine::ParseEnum<Skerry::QX_Enum::eSound>(voice))
        Skerry::QX_Sound::Instance().PlayEffect(*sound);
    else
        engine::Log::Warning("RC_InGame_PartnerViewController: no voice " + voice);
    SetPartnerClick(false);
    // Without the popup nothing would give the buttons back: the view would
    // keep the player at the partner with no way back but the back key.
    if (!FlowNavigationHelper::PushPopup<Skerry::ViewController>(ePopupUi::Popup_PartnerCheer)) {
        engine::Log::Warning("RC_InGame_PartnerViewController: the cheer menu did not open");
        // Undoes the switch made before the push, so the player can try again or return.
        SetPartnerClick(true);
    }
}

void RC_InGame_PartnerViewController::ClosePartnerCheer() {
    // With no cheer menu open there is nothing to pop, so this can be called at any time.
    if (auto* cheer = FlowNavigationHelper::GetPopupViewController<Skerry::ViewController>(ePopupUi::Popup_PartnerCheer))
        FlowNavigationHelper::Pop(cheer);
}

void RC_InGame_PartnerViewController::OnClickReturnToReadyView() {
    // The menu lies on top of this view, so it is closed first, then the view, and the parent
    // hears of it once both have been popped.
    ClosePartnerCheer();
    FlowNavigationHelper::Pop(this);
    if (_parent) _parent->OnBtnReturnAndViewPartner();
}

} // namespace Rivercast
