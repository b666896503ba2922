/*
 * Fills the two kinds of partner skill cell, one for a buff of the auto or active skill and one
 * for a passive skill, and opens the matching popup on a tap. Node lays out a cell's children
 * under fixed names, Awake looks the widgets up by those same names, and SetInfo then writes the
 * skill's state into them. Awake has to come before SetInfo unless the references were set by
 * other means, since an empty reference is skipped. SetInfo may be called again on the same cell:
 * it drops the earlier tap listener before adding another. The "new" marks are asked of the shared
 * partner view model.
 */
#include "partners/skills/PartnerSkillCells.h"

#include "data/AtlasManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/NetFormat.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/Shown.h"
#include "partners/PartnerViewModel.h"

namespace Rivercast {

namespace {

using engine::ButtonNode;
using engine::ImageNode;
using engine::TextNode;
using engine::ViewNode;

// The name must match the one given in Node, so a child renamed there has to be renamed in Awake
// too.
template <class W>
engine::Ref<W> Widget(engine::GameObject& go, const char* name) {
    return engine::Ref<W>(engine::FindWidget<W>(go, name));
}

engine::Ref<engine::GameObject> ChildObject(engine::GameObject& go, const char* name) {
    return engine::Ref<engine::GameObject>(engine::FindChild(go, name));
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

} // namespace

// ---------------------------------------------------------------- buff cell

ViewNode PartnerSkillItemViewController::Node(const std::string& name) {
    // Cells of a list have no place of their own, so that none covers another.
    return ViewNode(name).Add<PartnerSkillItemViewController>().Children({
        ButtonNode("_infoBtn").Stretch(),
        ImageNode("_iconImg"),
        TextNode("_levelText"),
        ImageNode("_lockObj", "lock").Inactive(),
        ImageNode("_newMark", "new_mark").Inactive(),
    });
}

// References that are already set are kept; the lookup by name fills just the empty ones.
void PartnerSkillItemViewController::Awake() {
    engine::GameObject& go = gameObject();
    if (!_levelText) _levelText = Widget<engine::Text>(go, "_levelText");
    if (!_iconImg) _iconImg = Widget<engine::Image>(go, "_iconImg");
    if (!_infoBtn) _infoBtn = Widget<engine::Button>(go, "_infoBtn");
    if (!_lockObj) _lockObj = ChildObject(go, "_lockObj");
    if (!_newMark) _newMark = ChildObject(go, "_newMark");
}

// The arguments are stored before they are checked, so the fields hold the last request even when
// it is turned down and nothing is drawn.
void PartnerSkillItemViewController::SetInfo(ePartnerSkillType skillType, std::shared_ptr<PartnerSkillDesc> skillDesc,
                                             int arrayIndex, bool isClick) {
    _skillType = skillType;
    _skillDesc = std::move(skillDesc);
    _arrayIndex = arrayIndex;
    // Comes ahead of the early returns, so a reused cell that gets no usable skill no longer opens
    // the popup of its previous one.
    if (_infoBtn) _infoBtn->onClick.RemoveAllListeners();
    if (!_skillDesc) return;
    const bool isAuto = skillType == ePartnerSkillType::AutoSkill;
    if (!isAuto && skillType != ePartnerSkillType::ActiveSkill) return;
    const auto& buffs = isAuto ? _skillDesc->Auto.Buffs : _skillDesc->Active.Buffs;
    // With three buffs, indices 0 to 2 pass. The negative test also keeps the cast to size_t below
    // from turning -1 into a huge index.
    if (arrayIndex < 0 || arrayIndex >= static_cast<int>(buffs.size())) {
        engine::Log::Warning("Partner skill cell: buff " + std::to_string(arrayIndex) + " is not among the skill's " +
                             std::to_string(buffs.size()));
        return;
    }
    const PartnerSkillBuffDesc& buff = buffs[static_cast<std::size_t>(arrayIndex)];
    // A locked buff with ConditionLevel 5 reads "S. Lv 5"; an unlocked one shows no text.
    SetText(_levelText, buff.Unlocked ? std::string() : "S. Lv " + std::to_string(buff.ConditionLevel));
    if (_iconImg)
        _iconImg->sprite = sys::Format(isAuto ? "Partner_AutoBuff_{0}" : "Partner_ActiveBuff_{0}", buff.SkillId);
    if (_infoBtn) _infoBtn->SetInteractable(isClick);
    Skerry::SetShown(_lockObj, !buff.Unlocked);
    // Without a view model the mark stays hidden.
    const auto partners = GameIoc::PartnerViewModel();
    const bool isNew = partners && (isAuto ? partners->IsAutoSkillBuffNotifications(_skillDesc->PartnerIndex, buff)
                                           : partners->IsActiveSkillBuffNotifications(_skillDesc->PartnerIndex, buff));
    Skerry::SetShown(_newMark, isNew);
    if (!isClick || !_infoBtn) return;
    const int type = static_cast<int>(skillType);
    // Captures plain values rather than the cell, so the listener depends on neither the cell's
    // later state nor its description. The parameters are built afresh at each tap.
    _infoBtn->onClick.AddListener([type, arrayIndex] {
        auto parameters = FlowNavigationHelper::SpawnParam();
        parameters->Set("skill_type", type);
        parameters->Set("select_index", arrayIndex);
        parameters->Set("buff", true);
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerSkillDetail, parameters);
    });
}

// ---------------------------------------------------------------- passive cell

ViewNode PartnerSkillPassiveItemViewController::Node(const std::string& name) {
    // As the buff cell, no place of its own.
    return ViewNode(name).Add<PartnerSkillPassiveItemViewController>().Children({
        ButtonNode("_infoBtn").Stretch(),
        ImageNode("_iconImg"),
        ViewNode("_lvObj").Children({TextNode("_lvText")}),
        ViewNode("_condLvObj").Inactive().Children({TextNode("_condLvText")}),
        ImageNode("_lockObj", "lock").Inactive(),
        ImageNode("_newMark", "new_mark").Inactive(),
    });
}

void PartnerSkillPassiveItemViewController::Awake() {
    engine::GameObject& go = gameObject();
    if (!_lvObj) _lvObj = ChildObject(go, "_lvObj");
    if (!_condLvObj) _condLvObj = ChildObject(go, "_condLvObj");
    if (!_lvText) _lvText = Widget<engine::Text>(go, "_lvText");
    if (!_condLvText) _condLvText = Widget<engine::Text>(go, "_condLvText");
    if (!_iconImg) _iconImg = Widget<engine::Image>(go, "_iconImg");
    if (!_infoBtn) _infoBtn = Widget<engine::Button>(go, "_infoBtn");
    if (!_lockObj) _lockObj = ChildObject(go, "_lockObj");
    if (!_newMark) _newMark = ChildObject(go, "_newMark");
}

// `level` serves just the notification check at the end; the level shown is the skill's own,
// passiveDec.Level.
void PartnerSkillPassiveItemViewController::SetInfo(const PartnerPassiveSkillDesc& passiveDec, int arrayIndex, int level,
                                                    bool isClick) {
    // The cell keeps its own copy, so the caller's description need not outlive this call.
    _passiveDec = std::make_shared<const PartnerPassiveSkillDesc>(passiveDec);
    _arrayIndex = arrayIndex;
    // The level decides which label is shown, while the lock follows Unlocked separately. Level 3
    // shows "Lv 3"; level 0 shows the required level instead, such as "Lv 10" for a SkillCondLvl
    // of 10.
    const bool levelled = passiveDec.Level > 0;
    Skerry::SetShown(_lvObj, levelled);
    Skerry::SetShown(_condLvObj, !levelled);
    if (levelled) {
        SetText(_lvText, "Lv " + std::to_string(passiveDec.Level));
    } else if (passiveDec.Item) {
        SetText(_condLvText, "Lv " + std::to_string(passiveDec.Item->SkillCondLvl));
    } else {
        // A locked skill without its level-0 row has no level to name.
        engine::Log::Warning("Partner passive cell: skill " + std::to_string(passiveDec.SkillId) +
                             " has no row to read its required level from");
        SetText(_condLvText, "");
    }
    if (_iconImg) _iconImg->sprite = sys::Format("Partner_Passive_{0}", passiveDec.SkillId);
    Skerry::SetShown(_lockObj, !passiveDec.Unlocked);
    if (_infoBtn) {
        // Without this, each further SetInfo on the cell would add one more popup per tap.
        _infoBtn->onClick.RemoveAllListeners();
        _infoBtn->SetInteractable(isClick);
        if (isClick)
            _infoBtn->onClick.AddListener([arrayIndex] {
                auto parameters = FlowNavigationHelper::SpawnParam();
                parameters->Set("index", arrayIndex);
                FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerPassiveInfo, parameters);
            });
    }
    const auto partners = GameIoc::PartnerViewModel();
    Skerry::SetShown(_newMark, partners && partners->IsPassiveSkillNotifications(level, passiveDec));
}

} // namespace Rivercast
