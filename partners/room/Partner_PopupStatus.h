#pragma once
// The partner status popup ("Popup_PartnerStatus"): the abilities partners
// add, for the selected partner (with her costumes' share) or all owned
// partners (with the selected one's share), the ten main ones or all. The
// all-abilities choice is kept between openings; the filter starts at the
// selected partner each time.
#include <string>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"
#include "partners/model/PartnerStatusInfo.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace Rivercast {

class PartnerStatusListUnit : public engine::Component {
public:
    engine::Ref<engine::Text> _statusName, _statusBasePoint, _statusBonusPoint;

    PartnerStatusListUnit() = default;
    PartnerStatusListUnit(const PartnerStatusListUnit& other) : engine::Component(other) {}
    void Awake() override;
    void SetInfo(const std::string& name, float value, float extraValue, Skerry::QX_Enum::eAbilityType type);
};

class Partner_PopupStatus : public PopupViewController {
public:
    static void RegisterTemplate();

    PartnerStatusFilter _currentStatus = PartnerStatusFilter::SelectedPartner;
    bool _isAllStatus = false;
    engine::Ref<engine::Text> _titleStatusText, _bonusStatusText;
    engine::Ref<engine::Button> _currenPartnerBtn, _allPartnerBtn, _allStatusViewBtn, _blindBtn, _closeBtn;
    engine::Ref<engine::GameObject> _allStatusObj, _statusPrefeb;
    engine::Ref<engine::Transform> _scrollContent;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::ViewController::Show;
    void OnBackKey() override { ButtonClose(); }
    void Init();
    void SetPartnerStatusList(PartnerStatusFilter statusType, bool isAllStatus);
    void ButtonPartnerStatus();
    void ButtonAllStatus();
    void ButtonAllStatusView();
    void ButtonClose();

private:
    bool _wired = false;
};

} // namespace Rivercast
