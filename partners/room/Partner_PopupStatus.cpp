/*
 * Builds and fills the popup that lists what partners add to the abilities. Awake finds the
 * widgets by name and wires the buttons; each Show then goes through Init into
 * SetPartnerStatusList, which empties the list and copies one template row per line from the
 * partner view model. Two fields, _currentStatus and _isAllStatus, hold what is listed, and the
 * button handlers change one of them before the list is rebuilt. Closing publishes the room's
 * default state and then pops the popup.
 */
#include "partners/room/Partner_PopupStatus.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "items/ItemData.h"
#include "partners/PartnerMessages.h"
#include "partners/PartnerViewModel.h"

namespace Rivercast {

namespace {

using engine::ButtonNode;
using engine::TextNode;
using engine::ViewNode;

std::string PartnerText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::Partner);
}

// The node names are the keys that the two Awake methods search for, so a rename here has to be
// made there too. The row template sits under the inactive _statusPool, so it is not drawn itself;
// its copies are placed under _scrollContent.
void BuildPopup(engine::GameObject& root) {
    ViewNode("Popup_PartnerStatus")
        .Stretch()
        .Group()
        .Add<Partner_PopupStatus>()
        .Children({
            ButtonNode("_blindBtn").Stretch(),
            ViewNode("Panel").Size(800, 640).Children({
                TextNode("_titleStatusText"),
                TextNode("_bonusStatusText"),
                ButtonNode("_currenPartnerBtn", "Partner"),
                ButtonNode("_allPartnerBtn", "All partners"),
                ButtonNode("_allStatusViewBtn", "All abilities"),
                ViewNode("_allStatusObj"),
                ViewNode("_scrollContent"),
                ButtonNode("_closeBtn", "Close"),
            }),
            ViewNode("_statusPool").Inactive().Children({
                ViewNode("_statusPrefeb").Add<PartnerStatusListUnit>().Children({
                    TextNode("_statusName"), TextNode("_statusBasePoint"), TextNode("_statusBonusPoint")}),
            }),
        })
        .BuildRoot(root);
}

} // namespace

// A row is a copy of the template, and the copy constructor does not carry the three text refs
// over. The copy finds the texts among its own children here; with copied refs the rows would
// write into the template's texts.
void PartnerStatusListUnit::Awake() {
    engine::GameObject& go = gameObject();
    _statusName = engine::FindWidget<engine::Text>(go, "_statusName");
    _statusBasePoint = engine::FindWidget<engine::Text>(go, "_statusBasePoint");
    _statusBonusPoint = engine::FindWidget<engine::Text>(go, "_statusBonusPoint");
}

// Both numbers are formatted for the same ability type, so the base and the bonus column read
// alike. A text that Awake has not found is skipped without a message.
void PartnerStatusListUnit::SetInfo(const std::string& name, float value, float extraValue,
                                    Skerry::QX_Enum::eAbilityType type) {
    if (_statusName) _statusName->text = name;
    if (_statusBasePoint) _statusBasePoint->text = ItemData::GetDisplayAbility(type, value);
    if (_statusBonusPoint) _statusBonusPoint->text = ItemData::GetDisplayAbility(type, extraValue);
}

void Partner_PopupStatus::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerStatus", &BuildPopup);
}

void Partner_PopupStatus::Awake() {
    PopupViewController::Awake();
    // A second Awake on the same object stops here, so the click handlers are not attached twice.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    auto button = [&go](const char* name) { return engine::Ref<engine::Button>(engine::FindWidget<engine::Button>(go, name)); };
    _titleStatusText = engine::FindWidget<engine::Text>(go, "_titleStatusText");
    _bonusStatusText = engine::FindWidget<engine::Text>(go, "_bonusStatusText");
    _currenPartnerBtn = button("_currenPartnerBtn");
    _allPartnerBtn = button("_allPartnerBtn");
    _allStatusViewBtn = button("_allStatusViewBtn");
    _blindBtn = button("_blindBtn");
    _closeBtn = button("_closeBtn");
    _allStatusObj = engine::FindChild(go, "_allStatusObj");
    _statusPrefeb = engine::FindChild(go, "_statusPrefeb");
    if (engine::GameObject* content = engine::FindChild(go, "_scrollContent")) _scrollContent = &content->transform();
    using Self = Partner_PopupStatus;
    Skerry::OnClick<Self>(_currenPartnerBtn.get(), this, &Self::ButtonPartnerStatus);
    Skerry::OnClick<Self>(_allPartnerBtn.get(), this, &Self::ButtonAllStatus);
    Skerry::OnClick<Self>(_allStatusViewBtn.get(), this, &Self::ButtonAllStatusView);
    Skerry::OnClick<Self>(_blindBtn.get(), this, &Self::ButtonClose);
    Skerry::OnClick<Self>(_closeBtn.get(), this, &Self::ButtonClose);
}

void Partner_PopupStatus::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    Init();
}

// Runs on each Show. It sets the filter back but leaves _isAllStatus as the player last had it.
// _allStatusObj shows the opposite of that flag: it is visible while the short list is on.
void Partner_PopupStatus::Init() {
    Skerry::SetShown(_allStatusObj, !_isAllStatus);
    _currentStatus = PartnerStatusFilter::SelectedPartner;
    SetPartnerStatusList(PartnerStatusFilter::SelectedPartner, _isAllStatus);
}

// The argument picks the lines, but the labels and button states come from _currentStatus, so a
// caller sets the field first and passes the same value. The old rows go before the view model is
// checked: without one the list is empty rather than stale.
void Partner_PopupStatus::SetPartnerStatusList(PartnerStatusFilter statusType, bool isAllStatus) {
    if (auto* content = _scrollContent.get()) Skerry::ClearChildren(content->gameObject(), nullptr);
    const bool selected = _currentStatus == PartnerStatusFilter::SelectedPartner;
    // The button of the filter in use is shut and the other one open: under SelectedPartner only
    // _allPartnerBtn can be pressed.
    if (_currenPartnerBtn) _currenPartnerBtn->SetInteractable(!selected);
    if (_allPartnerBtn) _allPartnerBtn->SetInteractable(selected);
    if (_titleStatusText)
        _titleStatusText->text = PartnerText(selected ? "PartnerStatus_BonusStatus" : "PartnerStatus_AllPartner_Status");
    if (_bonusStatusText)
        _bonusStatusText->text = PartnerText(selected ? "PartnerStatus_ClothStatus" : "PartnerStatus_CurPartner_Status");
    const auto partners = GameIoc::PartnerViewModel();
    if (!partners || !_statusPrefeb || !_scrollContent) return;
    for (const auto& line : partners->GetStatus(statusType, isAllStatus)) {
        engine::GameObject* row = engine::Instantiate(*_statusPrefeb, _scrollContent.get());
        row->SetActive(true);
        // SetInfo fills only the texts that Awake has found, so the row has to be awake by now or
        // it would stay blank.
        if (auto* unit = row->GetComponent<PartnerStatusListUnit>()) unit->SetInfo(line.Name, line.Value, line.ExtraValue, line.Type);
    }
}

void Partner_PopupStatus::ButtonPartnerStatus() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    _currentStatus = PartnerStatusFilter::SelectedPartner;
    SetPartnerStatusList(_currentStatus, _isAllStatus);
}

void Partner_PopupStatus::ButtonAllStatus() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    _currentStatus = PartnerStatusFilter::AllPartner;
    SetPartnerStatusList(_currentStatus, _isAllStatus);
}

// Keeps the partner filter and turns only the range over. From false the flag becomes true,
// _allStatusObj is hidden and the same filter is listed again with all abilities.
void Partner_PopupStatus::ButtonAllStatusView() {
    _isAllStatus = !_isAllStatus;
    Skerry::SetShown(_allStatusObj, !_isAllStatus);
    SetPartnerStatusList(_currentStatus, _isAllStatus);
}

// The close button, the blind and the back key all end here, so each of them gives the room its
// default parts back before the popup is popped.
void Partner_PopupStatus::ButtonClose() {
    ActivePartnerMainInteraction::RoomDefault().Publish();
    FlowNavigationHelper::Pop(this);
}

} // namespace Rivercast
