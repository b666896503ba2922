/*
 * Builds and runs the popup that lists a partner's passive, active and automatic skills and leads
 * to the detail popup for the last two. Awake finds the widgets, creates the cell pools and binds
 * the buttons; Show then calls Init, which fetches the skill set and fills the three lists. The
 * fills share _skillDec, so OnForeground only repeats them to pick up changes made while another
 * popup was on top. Each fill first returns its old cells to their pool and then spawns new ones.
 * Opening and closing also publish messages that switch the figure's animation.
 */
#include "partners/skills/PartnerSkillViewController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_Enum.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/SimpleBlueprintPool.h"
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
using SkillType = Skerry::QX_Enum::ePartnerSkillType;

// Horizontal step between neighbouring cells, in the units of anchoredPosition.
constexpr float kCellSpacing = 100.0f;

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}

// Awake finds the widgets by the names given here, so a node renamed on one side only leaves its
// reference empty. passiveCell and buffCell are inactive templates for the pools; buffCell serves
// both the active and the automatic list.
void BuildPopup(engine::GameObject& root) {
    ViewNode("Popup_PartnerSkill")
        .Stretch()
        .Group()
        .Add<PartnerSkillViewController>()
        .Children({
            ButtonNode("_blindBtn").Stretch(),
            TextNode("_descriptionText"),
            ViewNode("passiveArea").At(0, 200).Children({
                TextNode("passiveTitle", "Passive skills"),
                ViewNode("_passiveScrollContent").At(-100, 0),
                PartnerSkillPassiveItemViewController::Node("passiveCell").Inactive(),
            }),
            ViewNode("activeArea").At(0, 0).Children({
                TextNode("activeTitle", "Active skill"),
                ButtonNode("_activeBtn").Children({ImageNode("_activeImg")}),
                TextNode("_activeNameText"),
                TextNode("_activeSkillLvText"),
                ImageNode("_activeNewMark", "new_mark").Inactive(),
                ViewNode("_activeScrollContent").At(100, 0),
            }),
            ViewNode("autoArea").At(0, -200).Children({
                TextNode("autoTitle", "Automatic skill"),
                ButtonNode("_autoBtn").Children({ImageNode("_autoImg")}),
                TextNode("_autoNameText"),
                ViewNode("_autoLvObj").Children({TextNode("_autoLvText")}),
                ViewNode("_autoCondLvObj").Inactive().Children({TextNode("_autoCondLvText")}),
                ImageNode("_autoLockObj", "lock").Inactive(),
                ImageNode("_autoNewMark", "new_mark").Inactive(),
                ViewNode("_autoScrollContent").At(100, 0),
            }),
            PartnerSkillItemViewController::Node("buffCell").Inactive(),
            ButtonNode("_closeBtn", "Close"),
        })
        .BuildRoot(root);
}

// The cells of a list stand side by side, so that a finger reaches each.
void PlaceInRow(engine::GameObject& cell, std::size_t position) {
    if (auto* rect = cell.GetComponent<engine::RectTransform>()) {
        // Position 0 lands at x 0 and position 3 at x 300.
        rect->anchoredPosition = {kCellSpacing * static_cast<float>(position), 0};
        rect->placed = true;
    }
}

} // namespace

void PartnerSkillViewController::RegisterTemplate() {
    // The path is the popup folder followed by the name that the root node also carries.
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerSkill",
                                        &BuildPopup);
}

// Defined here, where SimpleBlueprintPool is a complete type, which a unique_ptr to it needs when
// it destroys the pool.
PartnerSkillViewController::PartnerSkillViewController() = default;
PartnerSkillViewController::~PartnerSkillViewController() = default;

void PartnerSkillViewController::Awake() {
    PopupViewController::Awake();
    // The base class wakes on each call, but the rest runs once: a second pass would replace the
    // pools while their cells are in use and bind the buttons again.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _closeBtn = engine::FindWidget<engine::Button>(go, "_closeBtn");
    _blindBtn = engine::FindWidget<engine::Button>(go, "_blindBtn");
    _activeBtn = engine::FindWidget<engine::Button>(go, "_activeBtn");
    _autoBtn = engine::FindWidget<engine::Button>(go, "_autoBtn");
    _descriptionText = engine::FindWidget<engine::Text>(go, "_descriptionText");
    _activeNameText = engine::FindWidget<engine::Text>(go, "_activeNameText");
    _activeSkillLvText = engine::FindWidget<engine::Text>(go, "_activeSkillLvText");
    _autoNameText = engine::FindWidget<engine::Text>(go, "_autoNameText");
    _autoLvText = engine::FindWidget<engine::Text>(go, "_autoLvText");
    _autoCondLvText = engine::FindWidget<engine::Text>(go, "_autoCondLvText");
    _activeImg = engine::FindWidget<engine::Image>(go, "_activeImg");
    _autoImg = engine::FindWidget<engine::Image>(go, "_autoImg");
    _activeNewMark = engine::FindChild(go, "_activeNewMark");
    _autoNewMark = engine::FindChild(go, "_autoNewMark");
    _autoLvObj = engine::FindChild(go, "_autoLvObj");
    _autoCondLvObj = engine::FindChild(go, "_autoCondLvObj");
    _autoLockObj = engine::FindChild(go, "_autoLockObj");
    // These fields hold transforms, so the child found by name is converted; a child that is
    // absent leaves its field as it was.
    for (auto [field, name] : {std::pair{&_passiveScrollContent, "_passiveScrollContent"},
                               std::pair{&_activeScrollContent, "_activeScrollContent"},
                               std::pair{&_autoScrollContent, "_autoScrollContent"}})
        if (auto* child = engine::FindChild(go, name)) *field = &child->transform();
    // Remembers where the layout puts the passive list, so that Init can move it back there on
    // each opening.
    if (auto* content = engine::FindWidget<engine::RectTransform>(go, "_passiveScrollContent"))
        _passiveDefaultContent = content->anchoredPosition;
    // The free cells wait, inactive, under their templates' parents.
    if (auto* source = engine::FindChild(go, "passiveCell"))
        _passivePool = std::make_unique<SimpleBlueprintPool>(source->transform().parent(), source, 0);
    // One pool feeds both buff lists, so a cell freed by the active list can turn up in the
    // automatic one.
    if (auto* source = engine::FindChild(go, "buffCell"))
        _buffPool = std::make_unique<SimpleBlueprintPool>(source->transform().parent(), source, 0);

    using Self = PartnerSkillViewController;
    Skerry::OnClick<Self>(_closeBtn.get(), this, &Self::ButtonClose);
    Skerry::OnClick<Self>(_blindBtn.get(), this, &Self::ButtonClose);
    Skerry::OnClick<Self>(_activeBtn.get(), this, &Self::ButtonActive);
    Skerry::OnClick<Self>(_autoBtn.get(), this, &Self::ButtonAuto);
}

// No parameter is read here; the partner to show comes from the view model.
void PartnerSkillViewController::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    Init();
}

void PartnerSkillViewController::Init() {
    // The figure plays its looking loop while the popup is open; ButtonClose sends it back to the
    // standing loop.
    engine::MessageBroker::Default().Publish(
        PartnerFigureMessages::ChangeAnimationMessage{Skerry::QX_Enum::eNpcAniValue::look_loop});
    _partnerVm = GameIoc::PartnerViewModel();
    if (auto* content = engine::FindWidget<engine::RectTransform>(gameObject(), "_passiveScrollContent"))
        content->anchoredPosition = _passiveDefaultContent;
    // A null skill set is logged and the opening goes on: the fills below then clear their cells
    // and return, while the other texts and icons keep what they showed.
    _skillDec = _partnerVm ? _partnerVm->GetPartnerSkill() : nullptr;
    if (!_skillDec) engine::Log::Error("Popup_PartnerSkill: the selected partner has no skill set");
    SetPassiveSkillList();
    SetActiveSkillList();
    SetAutoSkillList();
}

// Unlike Init, this keeps the skill set already held and leaves the animation and the passive
// list's position alone.
void PartnerSkillViewController::OnForeground(const std::string& closedEntityName) {
    PopupViewController::OnForeground(closedEntityName);
    // The detail and passive popups change the same skill set in place.
    SetPassiveSkillList();
    SetActiveSkillList();
    SetAutoSkillList();
}

// Goes through the button's handler, so the back key gives the same sound and messages as a tap.
void PartnerSkillViewController::OnBackKey() { ButtonClose(); }

void PartnerSkillViewController::DeSpawn(engine::Transform* content) {
    if (!content) return;
    // The children are collected before any is returned, because a freed cell moves under its
    // template's parent and would shift the indexes of a loop running over the content.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < content->childCount(); ++i) children.push_back(&content->GetChild(i).gameObject());
    for (auto* child : children) {
        // The component on the cell decides its pool: passive cells go to the passive pool, other
        // children to the buff pool. The contents must therefore hold nothing but pooled cells.
        if (child->GetComponent<PartnerSkillPassiveItemViewController>() && _passivePool) _passivePool->Despawn(child);
        else if (_buffPool) _buffPool->Despawn(child);
    }
}

void PartnerSkillViewController::SetPassiveSkillList() {
    DeSpawn(_passiveScrollContent.get());
    // The old cells are already gone at this point, so a partner without passive skills shows an
    // empty list and not the previous one.
    if (!_skillDec || _skillDec->Passive.empty() || !_passivePool) return;
    // Each cell is given the partner's level; without a view model it counts as 1.
    const int level = _partnerVm ? _partnerVm->SelectedPartnerLevel().Value() : 1;
    for (std::size_t i = 0; i < _skillDec->Passive.size(); ++i) {
        engine::GameObject* go = _passivePool->Spawn(_passiveScrollContent.get());
        // A failed spawn ends the fill and keeps the cells placed so far.
        if (!go) return;
        // A reused cell may carry the name and place of its last use, so both are set again from
        // its new position.
        go->SetName("passiveCell_" + std::to_string(i));
        go->SetActive(true);
        PlaceInRow(*go, i);
        if (auto* cell = go->GetComponent<PartnerSkillPassiveItemViewController>()) {
            cell->Awake();
            cell->SetInfo(_skillDec->Passive[i], static_cast<int>(i), level, true);
        }
    }
}

void PartnerSkillViewController::SetActiveSkillList() {
    DeSpawn(_activeScrollContent.get());
    if (!_skillDec) return;
    const auto& active = _skillDec->Active;
    // The skill's own id: before its first raise it has no current row to
    // name it by.
    if (auto* icon = _activeImg.get()) icon->sprite = sys::Format("Partner_Active_{0}", active.SkillId);
    SetText(_activeSkillLvText, "Lv " + std::to_string(active.Level));
    // Without a view model the mark is hidden, which also clears one left from an earlier fill.
    Skerry::SetShown(_activeNewMark, _partnerVm && _partnerVm->IsActiveSkillNotifications());
    // The icon, level and mark are set by now, so a missing pool costs only the buff cells.
    if (!_buffPool) return;
    for (std::size_t i = 0; i < active.Buffs.size(); ++i) {
        engine::GameObject* go = _buffPool->Spawn(_activeScrollContent.get());
        if (!go) return;
        go->SetName("activeBuffCell_" + std::to_string(i));
        go->SetActive(true);
        PlaceInRow(*go, i);
        if (auto* cell = go->GetComponent<PartnerSkillItemViewController>()) {
            cell->Awake();
            // The cell receives the whole skill set and a position in it, so the position must
            // follow the order of the skill's own buffs.
            cell->SetInfo(SkillType::ActiveSkill, _skillDec, static_cast<int>(i), true);
        }
    }
}

void PartnerSkillViewController::SetAutoSkillList() {
    DeSpawn(_autoScrollContent.get());
    if (!_skillDec) return;
    const auto& automatic = _skillDec->Auto;
    if (auto* icon = _autoImg.get()) icon->sprite = sys::Format("Partner_Auto_{0}", automatic.SkillId);
    // Decides which of two labels shows. At level 3 the first reads "Lv 3". At level 0 the second
    // shows a partner level: if the next row asks for partner level 20, it reads "Lv 20". With no
    // next row, the current row's partner level is used.
    const bool leveled = automatic.Level > 0;
    Skerry::SetShown(_autoLvObj, leveled);
    Skerry::SetShown(_autoCondLvObj, !leveled);
    if (leveled) SetText(_autoLvText, "Lv " + std::to_string(automatic.Level));
    // A locked skill's current row is its level-0 row; the partner level that
    // unlocks it is the next row's.
    else SetText(_autoCondLvText, "Lv " + std::to_string(automatic.NextItem ? automatic.NextItem->PartnerLevel
                                                                              : automatic.Item.PartnerLevel));
    // The lock follows the Unlocked flag and not the level that chose the label above.
    Skerry::SetShown(_autoLockObj, !automatic.Unlocked);
    Skerry::SetShown(_autoNewMark, _partnerVm && _partnerVm->IsAutoSkillNotifications());
    if (!_buffPool) return;
    for (std::size_t i = 0; i < automatic.Buffs.size(); ++i) {
        engine::GameObject* go = _buffPool->Spawn(_autoScrollContent.get());
        if (!go) return;
        go->SetName("autoBuffCell_" + std::to_string(i));
        go->SetActive(true);
        PlaceInRow(*go, i);
        if (auto* cell = go->GetComponent<PartnerSkillItemViewController>()) {
            cell->Awake();
            cell->SetInfo(SkillType::AutoSkill, _skillDec, static_cast<int>(i), true);
        }
    }
}

// The skill type travels as an int under "skill_type". This popup stays below the detail popup and
// redraws through OnForeground when it comes back to the front.
void PartnerSkillViewController::ButtonActive() {
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("skill_type", static_cast<int>(SkillType::ActiveSkill));
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerSkillDetail, parameters);
}

// A locked automatic skill opens its detail as well, since that is where it can be unlocked.
void PartnerSkillViewController::ButtonAuto() {
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("skill_type", static_cast<int>(SkillType::AutoSkill));
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerSkillDetail, parameters);
}

void PartnerSkillViewController::ButtonClose() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    engine::MessageBroker::Default().Publish(
        PartnerFigureMessages::ChangeAnimationMessage{Skerry::QX_Enum::eNpcAniValue::stand_basic_loop});
    ActivePartnerMainInteraction::RoomDefault().Publish();
    // Comes last because it takes this popup off the screen stack; the sound and both messages
    // have gone out by then, and no member is touched afterwards.
    FlowNavigationHelper::Pop(this);
}

// The cells are read from the list's children at the time of the call. The next fill returns them
// to the pool and may reuse them for other skills, so the pointers should not be kept across a
// refresh.
std::vector<PartnerSkillPassiveItemViewController*> PartnerSkillViewController::PassiveCells() const {
    return Skerry::CellsUnder<PartnerSkillPassiveItemViewController>(_passiveScrollContent.get());
}
std::vector<PartnerSkillItemViewController*> PartnerSkillViewController::ActiveBuffCells() const {
    return Skerry::CellsUnder<PartnerSkillItemViewController>(_activeScrollContent.get());
}
std::vector<PartnerSkillItemViewController*> PartnerSkillViewController::AutoBuffCells() const {
    return Skerry::CellsUnder<PartnerSkillItemViewController>(_autoScrollContent.get());
}

} // namespace Rivercast
