/*
 * Keeps the list of profiles, the current position and the profile on display next to the widget
 * references that present them. The back key takes the same path as the close button.
 */
#pragma once
// The partner change popup ("Popup_PartnerChange"): one owned partner's
// profile at a time (the selected one first), her profile lines revealed by
// partner level, her skills read-only, and the choice of her as the
// selected partner.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/screens/PopupViewController.h"
#include "partners/model/PartnerStatusInfo.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
class Transform;
} // namespace engine

// Only named here, since a shared_ptr member can be declared on an incomplete type. Code that
// looks inside either type needs its full header.
class PartnerViewModel;
struct PartnerSkillDesc;

namespace Rivercast {

class Partner_PopupChange : public PopupViewController {
public:
    // Numbering starts at 1, so a value of 0 matches no profile line.
    enum class PartnerInfoType { NicnameChange = 1, Age = 2, Jop = 3, BodySize = 4 };

    static void RegisterTemplate();

    std::shared_ptr<PartnerViewModel> _partnerVm;
    std::vector<PartnerProfileDesc> _partnerProfiles;
    int _profileIndex = 0;
    // Held by value, so it is a separate object from the entries of _partnerProfiles and does not
    // follow later changes to them.
    PartnerProfileDesc _selectedProfile;
    std::shared_ptr<PartnerSkillDesc> _skillDesc;

    engine::Ref<engine::RawImage> _infoImg;
    engine::Ref<engine::Text> _infoNameText, _infoLevelText, _infoNickNameText, _infoAgeText, _infoSizeText, _infoJopText;
    engine::Ref<engine::GameObject> _unLockNickObj, _unLockAgeObj, _unLockSizeObj, _unLockJopObj;
    engine::Ref<engine::Image> _activeImg, _autoImg;
    engine::Ref<engine::Text> _activeName, _activeLevel, _autoName, _autoLvText, _autoCondLvText;
    engine::Ref<engine::GameObject> _autoLvObj, _autoCondLvObj, _autoLockObj, _newMark;
    engine::Ref<engine::Transform> _activeScrollContent, _autoScrollContent, _passiveScrollContent;
    engine::Ref<engine::GameObject> _passivePrefeb, _activeOrAutoPrefeb;
    engine::Ref<engine::Button> _nextBtn, _previousBtn, _selectBtn, _closeBtn, _blindBtn;

    void Awake() override;
    // Declaring this override hides the base class's other Show overloads, which is why the using
    // declaration next to it brings them back.
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    void OnBackKey() override { ButtonClose(); }
    void Init();
    void ButtonNext();
    void ButtonPrevious();
    void ButtonSelectPartner();
    void ButtonClose();
    engine::Routine RecieveResultChangePartner();

private:
    void SetPartnerInfo();
    // Takes the text and the lock object of the same line together, so one method can serve all
    // four values of PartnerInfoType.
    void SetProfileLine(PartnerInfoType type, const engine::Ref<engine::Text>& text, const engine::Ref<engine::GameObject>& lock);
    engine::GameObject* SpawnCell(const engine::Ref<engine::GameObject>& prefab, engine::Transform* content);
    void DespawnCells();
    bool _wired = false;
};

} // namespace Rivercast
