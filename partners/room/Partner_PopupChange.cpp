/*
 * Builds and runs a popup that pages through the partner profiles the view model returns, one at a
 * time, and can make the shown one the selected partner. Awake binds the template's nodes by name,
 * and Show starts at the first profile. Init is the single redraw path: paging and a successful
 * change set _profileIndex and call it again, and it empties the skill cells, reads the profiles
 * anew and fills the popup. _selectedProfile and _skillDesc hold what is on display, and the
 * button handlers work from _selectedProfile.
 */
#include "partners/room/Partner_PopupChange.h"

#include <stdexcept>

#include "data/ResourceHelper.h"
#include "data/tables/tb_PartnerInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/EnumText.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "partners/PartnerMessages.h"
#include "partners/PartnerViewModel.h"
#include "partners/skills/PartnerSkillCells.h"

namespace Rivercast {

namespace {

using engine::ButtonNode;
using engine::ImageNode;
using engine::TextNode;
using engine::ViewNode;

std::string PartnerText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::Partner);
}

// Pairs a text with its lock icon under one node, so "_infoAgeText" gives a parent called
// "_infoAgeTextLine". The lock starts hidden, and SetProfileLine later decides which of the two is
// seen.
ViewNode Line(const std::string& text, const std::string& lock) {
    return ViewNode(text + "Line").Children({TextNode(text), ImageNode(lock, "lock").Inactive()});
}

// Awake finds these nodes by the same strings, so a node renamed here must be renamed there too.
// The two cell prefabs sit under the inactive _skillPool, outside the scroll contents, and serve
// only as sources for SpawnCell.
void BuildPopup(engine::GameObject& root) {
    ViewNode("Popup_PartnerChange")
        .Stretch()
        .Group()
        .Add<Partner_PopupChange>()
        .Children({
            ButtonNode("_blindBtn").Stretch(),
            ViewNode("Panel").Size(900, 640).Children({
                engine::RawImageNode("_infoImg"),
                TextNode("_infoNameText"),
                TextNode("_infoLevelText"),
                Line("_infoNickNameText", "_unLockNickObj"),
                Line("_infoAgeText", "_unLockAgeObj"),
                Line("_infoJopText", "_unLockJopObj"),
                Line("_infoSizeText", "_unLockSizeObj"),
                ImageNode("_activeImg"),
                TextNode("_activeName"),
                TextNode("_activeLevel"),
                ViewNode("_activeScrollContent"),
                ImageNode("_autoImg"),
                TextNode("_autoName"),
                ViewNode("_autoLvObj").Children({TextNode("_autoLvText")}),
                ViewNode("_autoCondLvObj").Inactive().Children({TextNode("_autoCondLvText")}),
                ImageNode("_autoLockObj", "lock").Inactive(),
                ViewNode("_autoScrollContent"),
                ViewNode("_passiveScrollContent"),
                ButtonNode("_previousBtn", "Previous"),
                ButtonNode("_nextBtn", "Next").Children({ImageNode("_newMark", "new_mark").Inactive()}),
                ButtonNode("_selectBtn", "Select"),
                ButtonNode("_closeBtn", "Close"),
            }),
            ViewNode("_skillPool").Inactive().Children({
                PartnerSkillPassiveItemViewController::Node("_passivePrefeb"),
                PartnerSkillItemViewController::Node("_activeOrAutoPrefeb"),
            }),
        })
        .BuildRoot(root);
}

// Gives an empty reference when the child is not found; SpawnCell and DespawnCells both check for
// that.
engine::Ref<engine::Transform> TransformOf(engine::GameObject& go, const char* name) {
    engine::GameObject* child = engine::FindChild(go, name);
    return engine::Ref<engine::Transform>(child ? &child->transform() : nullptr);
}

} // namespace

void Partner_PopupChange::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerChange", &BuildPopup);
}

void Partner_PopupChange::Awake() {
    PopupViewController::Awake();
    // Lookups and click handlers are set up once, so a repeated Awake does not connect the buttons
    // again.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    auto text = [&go](const char* name) { return engine::Ref<engine::Text>(engine::FindWidget<engine::Text>(go, name)); };
    auto object = [&go](const char* name) { return engine::Ref<engine::GameObject>(engine::FindChild(go, name)); };
    auto button = [&go](const char* name) { return engine::Ref<engine::Button>(engine::FindWidget<engine::Button>(go, name)); };
    _infoImg = engine::FindWidget<engine::RawImage>(go, "_infoImg");
    _infoNameText = text("_infoNameText");
    _infoLevelText = text("_infoLevelText");
    _infoNickNameText = text("_infoNickNameText");
    _infoAgeText = text("_infoAgeText");
    _infoSizeText = text("_infoSizeText");
    _infoJopText = text("_infoJopText");
    _unLockNickObj = object("_unLockNickObj");
    _unLockAgeObj = object("_unLockAgeObj");
    _unLockSizeObj = object("_unLockSizeObj");
    _unLockJopObj = object("_unLockJopObj");
    _activeImg = engine::FindWidget<engine::Image>(go, "_activeImg");
    _autoImg = engine::FindWidget<engine::Image>(go, "_autoImg");
    _activeName = text("_activeName");
    _activeLevel = text("_activeLevel");
    _autoName = text("_autoName");
    _autoLvText = text("_autoLvText");
    _autoCondLvText = text("_autoCondLvText");
    _autoLvObj = object("_autoLvObj");
    _autoCondLvObj = object("_autoCondLvObj");
    _autoLockObj = object("_autoLockObj");
    _newMark = object("_newMark");
    _activeScrollContent = TransformOf(go, "_activeScrollContent");
    _autoScrollContent = TransformOf(go, "_autoScrollContent");
    _passiveScrollContent = TransformOf(go, "_passiveScrollContent");
    _passivePrefeb = object("_passivePrefeb");
    _activeOrAutoPrefeb = object("_activeOrAutoPrefeb");
    _nextBtn = button("_nextBtn");
    _previousBtn = button("_previousBtn");
    _selectBtn = button("_selectBtn");
    _closeBtn = button("_closeBtn");
    _blindBtn = button("_blindBtn");
    using Self = Partner_PopupChange;
    Skerry::OnClick<Self>(_nextBtn.get(), this, &Self::ButtonNext);
    Skerry::OnClick<Self>(_previousBtn.get(), this, &Self::ButtonPrevious);
    Skerry::OnClick<Self>(_selectBtn.get(), this, &Self::ButtonSelectPartner);
    Skerry::OnClick<Self>(_closeBtn.get(), this, &Self::ButtonClose);
    // The full-size button behind the panel closes the popup just as the close button does.
    Skerry::OnClick<Self>(_blindBtn.get(), this, &Self::ButtonClose);
}

void Partner_PopupChange::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    // The index outlives a showing, so it is reset before Init reads it.
    _profileIndex = 0;
    Init();
}

// Clones a prefab into a scroll content and returns null when the prefab, the content or the clone
// is missing, so callers test the result before using it. The clone is switched on explicitly and
// does not depend on the active state of its source.
engine::GameObject* Partner_PopupChange::SpawnCell(const engine::Ref<engine::GameObject>& prefab, engine::Transform* content) {
    if (!prefab || !content) return nullptr;
    engine::GameObject* cell = engine::Instantiate(*prefab, content);
    if (!cell) return nullptr;
    cell->SetActive(true);
    return cell;
}

// Runs at the start of each Init; without it every page turn would add the new partner's cells
// after the previous partner's.
void Partner_PopupChange::DespawnCells() {
    for (auto* content : {_passiveScrollContent.get(), _activeScrollContent.get(), _autoScrollContent.get()})
        if (content) Skerry::ClearChildren(content->gameObject(), nullptr);
}

void Partner_PopupChange::Init() {
    DespawnCells();
    _partnerVm = GameIoc::PartnerViewModel();
    // The list is read again on every redraw, so selection, level and nickname reflect the view
    // model's current state. A missing view model counts as an empty list.
    _partnerProfiles = _partnerVm ? _partnerVm->GetPartnerProfile() : std::vector<PartnerProfileDesc>{};
    const int count = static_cast<int>(_partnerProfiles.size());
    // Must return before the clamp below, which would turn a count of 0 into index -1. The paging
    // and select buttons are disabled, while the close buttons are left as they are.
    if (count == 0) {
        engine::Log::Warning("Partner change: no partner is owned");
        for (auto* b : {_nextBtn.get(), _previousBtn.get(), _selectBtn.get()})
            if (b) b->SetInteractable(false);
        return;
    }
    // The new list can be shorter than the one the index was chosen from: index 4 with 3 profiles
    // becomes 2.
    if (_profileIndex >= count) _profileIndex = count - 1;
    _selectedProfile = _partnerProfiles[static_cast<std::size_t>(_profileIndex)];
    // Also sets _skillDesc from the selected profile, so it has to run before the skill sections
    // below.
    SetPartnerInfo();
    // With 3 profiles, index 1 gives 2 != 3 and a next page exists; index 2 gives 3 != 3 and it
    // does not. The new mark tests hasNext first, which keeps the lookup of the following profile
    // inside the list.
    const bool hasNext = _profileIndex + 1 != count;
    if (_nextBtn) _nextBtn->SetInteractable(hasNext);
    Skerry::SetShown(_newMark, hasNext && _partnerVm->CheckNextNewPartner(
                                              _partnerProfiles[static_cast<std::size_t>(_profileIndex + 1)].PartnerIndex));
    if (_previousBtn) _previousBtn->SetInteractable(_profileIndex != 0);
    // The partner already in use can be viewed but not chosen again.
    if (_selectBtn) _selectBtn->SetInteractable(!_selectedProfile.Selected);
    // Paging and selection are set up before this exit, so a profile without a skill description
    // can still be browsed past.
    if (!_skillDesc) return;
    const int level = _selectedProfile.PartnerLevel;
    // Passive cells receive their own entry and the partner level, whereas the active and auto
    // cells below receive the whole skill description and an index into its buffs.
    for (std::size_t i = 0; i < _skillDesc->Passive.size(); ++i)
        if (auto* cell = SpawnCell(_passivePrefeb, _passiveScrollContent.get()))
            if (auto* view = cell->GetComponent<PartnerSkillPassiveItemViewController>())
                view->SetInfo(_skillDesc->Passive[i], static_cast<int>(i), level, false);
    const auto& active = _skillDesc->Active;
    // The skill's own id: before its first raise it has no current row to
    // name it by.
    if (_activeImg) _activeImg->sprite = sys::Format("Partner_Active_{0}", active.SkillId);
    if (_activeName) _activeName->text = PartnerText(sys::Format("PartnerSkillName_{0}", active.SkillId));
    if (_activeLevel) _activeLevel->text = "Lv " + std::to_string(active.Level);
    using T = Skerry::QX_Enum::ePartnerSkillType;
    for (std::size_t i = 0; i < active.Buffs.size(); ++i)
        if (auto* cell = SpawnCell(_activeOrAutoPrefeb, _activeScrollContent.get()))
            if (auto* view = cell->GetComponent<PartnerSkillItemViewController>())
                view->SetInfo(T::ActiveSkill, _skillDesc, static_cast<int>(i), false);
    const auto& automatic = _skillDesc->Auto;
    if (_autoImg) _autoImg->sprite = sys::Format("Partner_Auto_{0}", automatic.SkillId);
    if (_autoName) _autoName->text = PartnerText(sys::Format("PartnerSkillName_{0}", automatic.SkillId));
    // Level 0 means not raised yet. Exactly one of the two labels is then shown: the skill's
    // level, or the partner level it needs, so a next row with PartnerLevel 10 reads "Lv 10".
    const bool levelled = automatic.Level != 0;
    Skerry::SetShown(_autoLvObj, levelled);
    Skerry::SetShown(_autoCondLvObj, !levelled);
    if (levelled && _autoLvText) _autoLvText->text = "Lv " + std::to_string(automatic.Level);
    // A skill not raised yet has no current row to read: the partner level
    // that opens it is its first row's.
    if (!levelled && _autoCondLvText)
        _autoCondLvText->text =
            "Lv " + std::to_string(automatic.NextItem ? automatic.NextItem->PartnerLevel : automatic.Item.PartnerLevel);
    // The lock follows the Unlocked flag, not the level, so it is set separately from the two
    // labels above.
    Skerry::SetShown(_autoLockObj, !automatic.Unlocked);
    for (std::size_t i = 0; i < automatic.Buffs.size(); ++i)
        if (auto* cell = SpawnCell(_activeOrAutoPrefeb, _autoScrollContent.get()))
            if (auto* view = cell->GetComponent<PartnerSkillItemViewController>())
                view->SetInfo(T::AutoSkill, _skillDesc, static_cast<int>(i), false);
}

void Partner_PopupChange::SetPartnerInfo() {
    const int index = _selectedProfile.PartnerIndex;
    _skillDesc = _selectedProfile.Skill;
    if (_infoImg)
        _infoImg->texture = ResourceHelper::GetPartnerTexture(Skerry::QX_Enum::ePartnerTexture::PartnerSmall, index, 0);
    if (_infoNameText) _infoNameText->text = PartnerText(sys::Format("PartnerName_{0}", index));
    if (_infoLevelText) _infoLevelText->text = "Lv " + std::to_string(_selectedProfile.PartnerLevel);
    SetProfileLine(PartnerInfoType::NicnameChange, _infoNickNameText, _unLockNickObj);
    SetProfileLine(PartnerInfoType::Age, _infoAgeText, _unLockAgeObj);
    SetProfileLine(PartnerInfoType::Jop, _infoJopText, _unLockJopObj);
    SetProfileLine(PartnerInfoType::BodySize, _infoSizeText, _unLockSizeObj);
}

// Fills one profile line, or locks it until the partner reaches the level in its table row. With
// PartnerLvCond 5, level 4 shows the lock and level 5 the text. The nickname comes from the
// profile itself; the other lines use the row's Index in a text key, so Index 12 reads
// "Partner_Info_Contents_12".
void Partner_PopupChange::SetProfileLine(PartnerInfoType type, const engine::Ref<engine::Text>& text,
                                         const engine::Ref<engine::GameObject>& lock) {
    std::shared_ptr<tb_PartnerInfo> row;
    try {
        row = tb_PartnerInfo::Manager.GetPartnerInfoTypeData(_selectedProfile.PartnerIndex, static_cast<int>(type));
    } catch (const std::out_of_range&) {
        // A partner the profile table does not cover keeps the line shut.
        engine::Log::Error("Partner change: tb_PartnerInfo has no row " + std::to_string(static_cast<int>(type)) +
                           " for partner " + std::to_string(_selectedProfile.PartnerIndex));
    }
    // A null row, including one left by the caught exception, counts as not revealed and is never
    // dereferenced.
    const bool revealed = row && _selectedProfile.PartnerLevel >= row->PartnerLvCond;
    Skerry::SetShown(lock, !revealed);
    if (!text) return;
    // Clearing matters because the same text object served the partner shown before.
    if (!revealed)
        text->text.clear();
    else if (type == PartnerInfoType::NicnameChange)
        text->text = _selectedProfile.PartnerNickName;
    else
        text->text = PartnerText(sys::Format("Partner_Info_Contents_{0}", row->Index));
}

void Partner_PopupChange::ButtonNext() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    const int count = static_cast<int>(_partnerProfiles.size());
    if (count <= 1 || _profileIndex + 1 >= count) return;
    // Clears the new icon of the partner being left, so it must come before Init replaces
    // _selectedProfile.
    if (_partnerVm) _partnerVm->SetPartnerDisableNewIcon(_selectedProfile.PartnerIndex);
    _profileIndex += 1;
    Init();
}

// Unlike ButtonNext, going back leaves the new icons untouched.
void Partner_PopupChange::ButtonPrevious() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    if (_profileIndex <= 0) return;
    _profileIndex -= 1;
    Init();
}

void Partner_PopupChange::ButtonSelectPartner() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    StartCoroutine(RecieveResultChangePartner());
}

// Requests the change, waits for the answer, then updates the button, the figure, the music and
// the popup in turn. A failed request ends the routine before any of these, so the popup stays as
// it was.
engine::Routine Partner_PopupChange::RecieveResultChangePartner() {
    if (!_partnerVm) co_return;
    // Kept in a local because paging during the wait can replace _selectedProfile.
    const int partnerIndex = _selectedProfile.PartnerIndex;
    const auto handle = _partnerVm->RequestPartnerChange(partnerIndex);
    co_await handle;
    if (!handle->IsSuccess()) co_return;
    if (_selectBtn) _selectBtn->SetInteractable(false);
    engine::MessageBroker::Default().Publish(PartnerFigureMessages::ChangePartnerMessage{});
    auto& desk = Skerry::QX_Sound::Instance();
    desk.JustStopNowBgm();
    // The theme follows the partner the view model now reports, with the requested index as
    // fallback; index 3 looks for the sound named "BGM_Theme_3". The old music has already been
    // stopped, so an unknown name leaves only the warning and starts nothing.
    const auto selected = _partnerVm->GetSelectedPartner();
    const std::string theme = "BGM_Theme_" + std::to_string(selected ? selected->PartnerIndex : partnerIndex);
    if (const auto sound = engine::ParseEnum<Skerry::QX_Enum::eSound>(theme))
        desk.PlayBgm(*sound);
    else
        engine::Log::Warning("Partner change: no music is named " + theme);
    // Returns to the first profile of the newly read list, and Init then sets the select button
    // again from that profile's Selected flag.
    _profileIndex = 0;
    Init();
}

void Partner_PopupChange::ButtonClose() {
    // Tells the room to go back to its default parts before this popup is popped.
    ActivePartnerMainInteraction::RoomDefault().Publish();
    _profileIndex = 0;
    FlowNavigationHelper::Pop(this);
}

} // namespace Rivercast
