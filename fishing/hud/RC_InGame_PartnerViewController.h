#pragma once
// The controls of the close view of the partner at the cast: the button that
// opens the partner's cheer menu, the button back to the cast and the
// partner's buff list. The page shows it when the camera has arrived at the
// partner and hides it when it leaves. While a partner screen above it
// publishes ActivePartnerMainInteraction, the two buttons follow its
// isPartnerClick: the menu can be opened again and the way back shows.
#include "engine/Ref.h"
#include "engine/reactive/Disposable.h"
#include "framework/screens/ViewController.h"

namespace engine {
class Button;
}

namespace Rivercast {

class AllBuffListViewController;
class RC_InGame_Ui;

class RC_InGame_PartnerViewController : public Skerry::ViewController {
public:
    engine::Ref<RC_InGame_Ui> _parent;
    engine::Ref<engine::Button> _openButton;
    engine::Ref<engine::Button> _returnButton;
    engine::Ref<AllBuffListViewController> _allBuffListVc;

    RC_InGame_PartnerViewController() = default;
    RC_InGame_PartnerViewController(const RC_InGame_PartnerViewController& other);

    // Binds the open button to OnClickOpenPartnerMenu and the return button
    // to OnClickReturnToReadyView (once).
    void Awake() override;
    // Shown with the menu open button interactable and the way back shown,
    // listening to the partner screens, the buff list set up.
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    // Hidden, the buff list released, no longer listening.
    void Hide() override;
    void OnDestroy() override;

    // The partner's touch voice, both buttons off, the cheer popup pushed.
    void OnClickOpenPartnerMenu();
    // Pops the cheer popup when it is open.
    void ClosePartnerCheer();
    // The cheer popup closed, this view closed, the camera back to the cast.
    void OnClickReturnToReadyView();

private:
    void BindButtons();
    void SetPartnerClick(bool isPartnerClick);

    engine::Disposable interaction_;
    bool bound_ = false;
};

} // namespace Rivercast
