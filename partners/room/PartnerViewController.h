#pragma once
// The partner room (page "Partner_Ui", pushed on the custom layer by the
// lobby's partner button and the fishing page's menu): the selected
// partner's figure beside her fish bowl, the info panel (name, level,
// experience, buffs, rename) and the main menu (change, status, bag), with a
// full view that leaves the figure alone. The room's popups say which parts
// show through ActivePartnerMainInteraction (PartnerMessages.h).
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Disposable.h"
#include "framework/screens/ViewController.h"
#include "partners/PartnerMessages.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class PartnerViewModel;

namespace Rivercast {

class AllBuffListViewController;
class Partner3DObjectViewController;

// The info panel: the selected partner's name, level and experience, her
// buffs, and the rename button.
class PartnerInfoViewController : public Skerry::ViewController {
public:
    engine::Ref<engine::Text> _partnerNameText, _partnerLevelText, _partnerExpText;
    engine::Ref<engine::Image> _partnerExpGauge;
    engine::Ref<engine::Button> _partnerRenameBtn;
    engine::Ref<AllBuffListViewController> _allBuffListVc;
    std::shared_ptr<PartnerViewModel> _partnerVm;

    void Awake() override;
    void OnDestroy() override;
    // Shows the panel and reads everything again (also when shown already).
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    void Hide() override;
    void SetPartnerInfo();
    // From the nickname row's partner level on the name popup opens; below
    // it a message names the level.
    void ButtonPopupReName();
    engine::Routine DespawnPopupInputPartnerName(std::string nickname, int partnerIndex);

    // The name shown: the nickname, else the partner's default name.
    static std::string DisplayName(const PartnerViewModel& partners);

private:
    void SetName();
    engine::CompositeDisposable _subscriptions;
    bool _wired = false;
};

// The main menu: partner change, status and bag, with the change and bag
// new marks.
class PartnerMainmenuViewController : public Skerry::ViewController {
public:
    engine::Ref<engine::Button> _changePartnerBtn, _statusBtn, _inventoryBtn;
    engine::Ref<engine::GameObject> _changeNewMark, _invenNewMark;
    std::shared_ptr<PartnerViewModel> _partnerVm;
    engine::Disposable _partnerInvenDispose, _partnerChangeDispose;

    void Awake() override;
    void OnDestroy() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    void Hide() override;
    void Init();
    void ButtonShowPartnerChange();
    void ButtonShowStatus();
    void ButtonShowInventory();

private:
    bool _wired = false;
};

class PartnerViewController : public Skerry::ViewController {
public:
    // The page's template, "Blueprints/0_Pool/Ui/Page/Partner_Ui", with the
    // figure's stand-in models.
    static void RegisterTemplate();

    engine::Ref<Partner3DObjectViewController> _partner3dObjVc;
    engine::Ref<PartnerInfoViewController> _partnerInfoVc;
    engine::Ref<PartnerMainmenuViewController> _partnerMainmenuVc;
    struct FishBownGroup {
        engine::Ref<engine::Button> Open;
    } _fishBowlBind;
    engine::Ref<engine::Button> _partnerFullViewBtn, _partnerShareBtn;
    engine::Ref<engine::GameObject> _partnerFullViewOnImg, _partnerFullViewOffImg, _partnerFreeViewObj, _subTip;

    void Awake() override;
    void OnDestroy() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    void Hide() override;
    void OnBackKey() override;
    void OnForeground(const std::string& closedName) override;

    void SetPartnerRoomView(bool isActive);
    void SetFullViewObj(bool isActive);
    void SetPartnerMainView(bool isMainActive, bool isInfoActive);
    bool IsFullView() const;

    void ButtonPullView();
    void ButtonShare();
    void OnClickFishBowl();
    void ActivePartnerMainInteractionMethod(const ActivePartnerMainInteraction& message);
    void RefreshPartnerInfo();

private:
    void SetTitle(const std::string& title);
    engine::CompositeDisposable _subscriptions;
    bool _wired = false;
};

} // namespace Rivercast
