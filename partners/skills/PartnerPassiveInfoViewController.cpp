/*
 * Builds and runs the popup that lists the selected partner's passive skills and explains one of
 * them, with a button that unlocks or raises it. Opening the popup fills the row and then selects
 * a cell by the same call a tap makes; that call leads to SetPassiveInfo, which draws either the
 * level-up view or the unlock view. The skill set and the selected position are shared by these
 * steps, so both must be set before the row is built. Both action buttons end in one coroutine,
 * which after a successful answer refreshes the one cell and, if it is still selected, its
 * explanation.
 */
#include "partners/skills/PartnerPassiveInfoViewController.h"

#include <string>

#include "data/ResourceHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/NetFormat.h"
#include "framework/QX_Util.h"
#include "framework/screens/RequestGuard.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/SimpleBlueprintPool.h"
#include "framework/screens/ViewParts.h"
#include "partners/PartnerViewModel.h"
#include "partners/screens/AllBuffListViewController.h"
#include "partners/skills/PartnerSkillInfoMaterialItemViewController.h"
#include "partners/skills/PartnerSkillTexts.h"
#include "player/PlayerViewModel.h"
#include "protocol/HoldUntilAnswered.h"

namespace Rivercast {

namespace {

using engine::ButtonNode;
using engine::ImageNode;
using engine::TextNode;
using engine::ViewNode;
using Skerry::eTextCategory;

// Height of a cell, of the scroll area and of its content, so the row scrolls sideways only.
constexpr float kCellHeight = 110.0f;

// A label that was not found is passed over, so the callers write their texts without checking
// each one.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}

std::string PartnerText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, eTextCategory::Partner);
}

template <class W>
engine::Ref<W> Widget(engine::GameObject& go, const char* name) {
    return engine::Ref<W>(engine::FindWidget<W>(go, name));
}

engine::Ref<engine::GameObject> ChildObject(engine::GameObject& go, const char* name) {
    return engine::Ref<engine::GameObject>(engine::FindChild(go, name));
}

// The unlock and level-up buttons carry two backgrounds: one while the
// button can be pressed, the other while it cannot.
ViewNode TwoStateButton(const std::string& name, const std::string& label, const std::string& possible,
                        const std::string& impossible) {
    // Both backgrounds fill the whole button, so one of them must be hidden at any time. The
    // layout starts with the possible one, and SetPassiveInfo swaps them together with the
    // button's interactable state.
    return ButtonNode(name).Size(200, 60).Children({
        ImageNode(possible, "button_on").Stretch(),
        ImageNode(impossible, "button_off").Stretch().Inactive(),
        TextNode("Text", label).Stretch(),
    });
}

// Awake binds the widgets by these names, so the two must change together. _skillUpViewObj and
// _unLockViewOjb take turns: one starts shown, the other hidden, and SetPassiveInfo sets them from
// the same flag. The two prefab nodes are templates for the pools and stay inactive. The blind
// button is stretched over the whole popup and closes it like the close button.
void BuildPopup(engine::GameObject& root) {
    ViewNode("Popup_PartnerPassiveInfo")
        .Stretch()
        .Group()
        .Add<PartnerPassiveInfoViewController>()
        .Children({
            ButtonNode("_blindBtn").Stretch(),
            TextNode("title", "Passive skills"),
            engine::ScrollNode("_passiveScrollRect", true, false).Size(180, kCellHeight).At(0, 220),
            PartnerPassiveInfoItemViewController::Node("_passivePrefeb").Inactive(),
            ImageNode("_skillImg"),
            TextNode("_SkillNameText"),
            TextNode("_skillLevelText"),
            TextNode("_SkillDescription"),
            ViewNode("_skillUpViewObj").Children({
                TextNode("currentTitle", "Now"),
                TextNode("_currentLevelText"),
                TextNode("_currentAbillityText"),
                TextNode("nextTitle", "Next"),
                TextNode("_nextLevelText"),
                TextNode("_nextAbillityText"),
                ViewNode("_maxGuideObj").Inactive().Children({TextNode("maxGuide", "Highest level reached")}),
                ViewNode("_materialScrollContent").At(-150, -120),
                PartnerSkillInfoMaterialItemViewController::Node("_objectMaterialPrefeb").Inactive(),
                ViewNode("_priceObj").Children({ImageNode("_costImg"), TextNode("_skillUpNeedCostText")}),
                TwoStateButton("_SkillupBtn", "Level up", "_SkillupBg", "_SkillimpossibleBg").At(0, -220),
            }),
            ViewNode("_unLockViewOjb").Inactive().Children({
                TextNode("_UnlockConditionText"),
                TextNode("_UnlockConditionGuideText"),
                TextNode("unlockNextTitle", "Next"),
                TextNode("_unlockNextLevelText"),
                TextNode("_unlockNextAbillityText"),
                TwoStateButton("_unlockBtn", "Unlock", "_unLockPossibleBg", "_unlockImpossibleBg").At(0, -220),
            }),
            ButtonNode("_closeBtn", "Close").At(320, 280),
        })
        .BuildRoot(root);
}

// The children are gathered in a list before the caller touches them, because handing a cell back
// to its pool can take it out of the content and shift the positions of the rest. Null content
// gives an empty list.
std::vector<engine::GameObject*> ChildrenOf(engine::Transform* content) {
    std::vector<engine::GameObject*> children;
    if (content)
        for (int i = 0; i < content->childCount(); ++i) children.push_back(&content->GetChild(i).gameObject());
    return children;
}

} // namespace

// ---------------------------------------------------------------- cell

ViewNode PartnerPassiveInfoItemViewController::Node(const std::string& name) {
    // The tap target is a child stretched over the cell and not the cell itself, so it has a name
    // of its own, which SetPassiveSkillList makes different for each cell.
    return ViewNode(name).Size(PartnerPassiveInfoViewController::kCellWidth, kCellHeight)
        .Add<PartnerPassiveInfoItemViewController>()
        .Children({
            ButtonNode("buttonSkillInfo").Stretch(),
            ImageNode("imageSkillThumbnail"),
            ViewNode("_lvObj").Children({TextNode("_lvText")}),
            ViewNode("_condlvObj").Inactive().Children({TextNode("_condLvText")}),
            ImageNode("objectLock", "lock").Inactive(),
            ImageNode("objectSelect", "select_frame").Inactive(),
        });
}

// Looks only for references that are still empty. This is needed and not just quicker: the list
// renames the button after the first call, so on a reused cell a new search for "buttonSkillInfo"
// would miss it.
void PartnerPassiveInfoItemViewController::Awake() {
    engine::GameObject& go = gameObject();
    if (!_lvObj) _lvObj = ChildObject(go, "_lvObj");
    if (!_condlvObj) _condlvObj = ChildObject(go, "_condlvObj");
    if (!objectLock) objectLock = ChildObject(go, "objectLock");
    if (!objectSelect) objectSelect = ChildObject(go, "objectSelect");
    if (!_lvText) _lvText = Widget<engine::Text>(go, "_lvText");
    if (!_condLvText) _condLvText = Widget<engine::Text>(go, "_condLvText");
    if (!imageSkillThumbnail) imageSkillThumbnail = Widget<engine::Image>(go, "imageSkillThumbnail");
    if (!buttonSkillInfo) buttonSkillInfo = Widget<engine::Button>(go, "buttonSkillInfo");
}

// Fills the cell for the passive at position id. Level "3" shows the level part with "Lv 3". Level
// "0" shows the condition part instead, with the level given in condLv, or with an empty text when
// there is none.
void PartnerPassiveInfoItemViewController::Set(int id, const std::string& level, int skillId, bool unlocked,
                                               std::optional<int> condLv) {
    _selectIndex = id;
    int parsed = 0;
    // stoi throws for text that does not start with a number and for one too large for an int;
    // both are taken as level 0.
    try {
        parsed = std::stoi(level);
    } catch (const std::exception&) {
        parsed = 0;
    }
    const bool levelled = parsed != 0;
    // Both parts are set each time, as opposites, because a reused cell can come back with either
    // of them on.
    Skerry::SetShown(_lvObj, levelled);
    Skerry::SetShown(_condlvObj, !levelled);
    if (levelled) SetText(_lvText, "Lv " + level);
    else SetText(_condLvText, condLv ? "Lv " + std::to_string(*condLv) : std::string());
    if (auto* icon = imageSkillThumbnail.get()) icon->sprite = sys::Format("Partner_Passive_{0}", skillId);
    Skerry::SetShown(objectLock, !unlocked);
    if (auto* button = buttonSkillInfo.get()) {
        // Set also runs again on a cell already in the row after a raise; without the removal each
        // run would add a listener and one tap would select several times.
        button->onClick.RemoveAllListeners();
        Skerry::OnClick<PartnerPassiveInfoItemViewController>(button, this,
                                                              &PartnerPassiveInfoItemViewController::ButtonSelectObj);
    }
}

// Taps, the first selection on opening and the refresh after a raise all come through here. The
// popup is told first, which takes the frame off the cell selected before, and then this cell's
// own frame goes on.
void PartnerPassiveInfoItemViewController::ButtonSelectObj() {
    if (auto* info = infoVc.get()) info->SetPassiveInfo(_selectIndex, this);
    SetSelectObj(true);
}

void PartnerPassiveInfoItemViewController::SetSelectObj(bool selected) { Skerry::SetShown(objectSelect, selected); }

// ---------------------------------------------------------------- popup

void PartnerPassiveInfoViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerPassiveInfo", &BuildPopup);
}

// Defined here, where SimpleBlueprintPool is a complete type, as the unique_ptr members require.
PartnerPassiveInfoViewController::PartnerPassiveInfoViewController() = default;
PartnerPassiveInfoViewController::~PartnerPassiveInfoViewController() = default;

void PartnerPassiveInfoViewController::Awake() {
    PopupViewController::Awake();
    // A second run would add the listeners again and replace pools that have cells out.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _skillImg = Widget<engine::Image>(go, "_skillImg");
    _costImg = Widget<engine::Image>(go, "_costImg");
    // Each pair ties a field to its node name in BuildPopup. A new text needs a field, a node and
    // one more pair here; a name that matches no node leaves the field empty, and SetText then
    // passes over it.
    for (auto [field, name] : {std::pair{&_SkillNameText, "_SkillNameText"},
                               std::pair{&_SkillDescription, "_SkillDescription"},
                               std::pair{&_skillLevelText, "_skillLevelText"},
                               std::pair{&_currentLevelText, "_currentLevelText"},
                               std::pair{&_currentAbillityText, "_currentAbillityText"},
                               std::pair{&_nextLevelText, "_nextLevelText"},
                               std::pair{&_nextAbillityText, "_nextAbillityText"},
                               std::pair{&_skillUpNeedCostText, "_skillUpNeedCostText"},
                               std::pair{&_UnlockConditionText, "_UnlockConditionText"},
                               std::pair{&_UnlockConditionGuideText, "_UnlockConditionGuideText"},
                               std::pair{&_unlockNextLevelText, "_unlockNextLevelText"},
                               std::pair{&_unlockNextAbillityText, "_unlockNextAbillityText"}})
        *field = Widget<engine::Text>(go, name);
    for (auto [field, name] : {std::pair{&_skillUpViewObj, "_skillUpViewObj"}, std::pair{&_maxGuideObj, "_maxGuideObj"},
                               std::pair{&_priceObj, "_priceObj"}, std::pair{&_SkillupBg, "_SkillupBg"},
                               std::pair{&_SkillimpossibleBg, "_SkillimpossibleBg"},
                               std::pair{&_unLockViewOjb, "_unLockViewOjb"},
                               std::pair{&_unLockPossibleBg, "_unLockPossibleBg"},
                               std::pair{&_unlockImpossibleBg, "_unlockImpossibleBg"}})
        *field = ChildObject(go, name);
    _SkillupBtn = Widget<engine::Button>(go, "_SkillupBtn");
    _unlockBtn = Widget<engine::Button>(go, "_unlockBtn");
    _closeBtn = Widget<engine::Button>(go, "_closeBtn");
    _blindBtn = Widget<engine::Button>(go, "_blindBtn");
    _passiveScrollRect = Widget<engine::ScrollRect>(go, "_passiveScrollRect");
    if (auto* scroll = _passiveScrollRect.get())
        if (auto* content = engine::FindChild(scroll->gameObject(), "Content")) {
            // The scroll area's content is found under the name "Content" and renamed afterwards,
            // so the search works once only; a later search for "Content" would miss it.
            content->SetName("_passiveScrollContent");
            _passiveScrollContent = &content->transform();
        }
    if (auto* materials = engine::FindChild(go, "_materialScrollContent")) _materialScrollContent = &materials->transform();
    // The free cells wait, inactive, under their templates' parents.
    if (auto* source = engine::FindChild(go, "_passivePrefeb"))
        _pool = std::make_unique<SimpleBlueprintPool>(source->transform().parent(), source, 0);
    if (auto* source = engine::FindChild(go, "_objectMaterialPrefeb"))
        _materialPool = std::make_unique<SimpleBlueprintPool>(source->transform().parent(), source, 0);

    using Self = PartnerPassiveInfoViewController;
    Skerry::OnClick<Self>(_closeBtn.get(), this, &Self::ButtonClose);
    Skerry::OnClick<Self>(_blindBtn.get(), this, &Self::ButtonClose);
    Skerry::OnClick<Self>(_unlockBtn.get(), this, &Self::ButtonUnLock);
    Skerry::OnClick<Self>(_SkillupBtn.get(), this, &Self::ButtonSkillUp);
}

void PartnerPassiveInfoViewController::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    // The position in the partner's passive list, 0 when the caller gives none. It is only stored
    // here; SetPassiveSkillList checks it against the list.
    _selectArrayIndex = parameters.GetValueOrDefault<int>("index", 0);
    Init();
}

void PartnerPassiveInfoViewController::Hide() {
    PopupViewController::Hide();
    // The sound belongs to hiding, so ButtonClose plays none of its own.
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
}

void PartnerPassiveInfoViewController::OnBackKey() { ButtonClose(); }

// Takes the model and the partner's skill set afresh and forgets the cell selected last time,
// since that cell goes back to the pool. The scroll position is set last because it uses the
// selected position, which SetPassiveSkillList may have put back to 0. Without a skill set the row
// is emptied and nothing is selected.
void PartnerPassiveInfoViewController::Init() {
    _partnerVm = GameIoc::PartnerViewModel();
    _preSelectVc = nullptr;
    _skillDesc = _partnerVm ? _partnerVm->GetPartnerSkill() : nullptr;
    if (!_skillDesc) engine::Log::Error("Popup_PartnerPassiveInfo: the selected partner has no skill set");
    SetPassiveSkillList();
    SetPassiveSkillScrollRectPos();
}

// Gives null without a skill set or for a position outside the list, so callers must check. The
// pointer leads into the skill set's own vector and holds only while that vector stays; after a
// wait the passive has to be looked up again.
const PartnerPassiveSkillDesc* PartnerPassiveInfoViewController::Selected() const {
    if (!_skillDesc || _selectArrayIndex < 0 || _selectArrayIndex >= static_cast<int>(_skillDesc->Passive.size()))
        return nullptr;
    return &_skillDesc->Passive[static_cast<std::size_t>(_selectArrayIndex)];
}

void PartnerPassiveInfoViewController::PassiveSkillDeSpawnPool() {
    if (_pool) _pool->DespawnChildren(_passiveScrollContent.get());
}

void PartnerPassiveInfoViewController::MaterialDeSpawnPool() {
    // With or without a pool, the cells are no longer reported by MaterialCells, which lists
    // active children of the content only.
    for (auto* child : ChildrenOf(_materialScrollContent.get())) {
        if (_materialPool) _materialPool->Despawn(child);
        else child->SetActive(false);
    }
}

namespace {

// The condition level is read from the row of the passive's present level. Without such row the
// gap is logged and no value is returned, and a cell at level 0 then shows an empty condition
// text.
std::optional<int> CondLevelOf(const PartnerPassiveSkillDesc& passive) {
    if (passive.Item) return passive.Item->SkillCondLvl;
    engine::Log::Error("Popup_PartnerPassiveInfo: passive skill " + std::to_string(passive.SkillId) + " at level " +
                         std::to_string(passive.Level) + " has no row of its level");
    return std::nullopt;
}

} // namespace

void PartnerPassiveInfoViewController::SetPassiveSkillList() {
    // Runs before the checks below, so a partner without passives gets an empty row and not the
    // cells of the one shown before.
    PassiveSkillDeSpawnPool();
    if (!_skillDesc || _skillDesc->Passive.empty() || !_pool) return;
    const auto& passives = _skillDesc->Passive;
    // With 3 passives, positions 0 to 2 are valid, and -1 or 5 falls back to 0. The list is known
    // not to be empty here, so position 0 exists.
    if (_selectArrayIndex < 0 || _selectArrayIndex >= static_cast<int>(passives.size())) {
        engine::Log::Warning("Popup_PartnerPassiveInfo: index " + std::to_string(_selectArrayIndex) +
                             " is not among the partner's " + std::to_string(passives.size()) + " passive skills");
        _selectArrayIndex = 0;
    }
    // The content is made as wide as the whole row: 4 passives give 4 times kCellWidth, and that
    // width sets how far the row can scroll.
    if (auto* content = _passiveScrollContent.get())
        if (auto* rect = content->gameObject().GetComponent<engine::RectTransform>())
            rect->sizeDelta = {kCellWidth * static_cast<float>(passives.size()), kCellHeight};
    PartnerPassiveInfoItemViewController* selected = nullptr;
    for (std::size_t i = 0; i < passives.size(); ++i) {
        engine::GameObject* go = _pool->Spawn(_passiveScrollContent.get());
        if (!go) return;
        go->SetName("passiveInfoCell_" + std::to_string(i));
        go->SetActive(true);
        if (auto* rect = go->GetComponent<engine::RectTransform>()) {
            // Anchors and pivot lie in the upper left corner, so the offset counts from the left
            // edge of the content: the first cell stands at 0, the third at 2 times kCellWidth.
            rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
            rect->anchoredPosition = {kCellWidth * static_cast<float>(i), 0};
            rect->placed = true;
        }
        auto* cell = go->GetComponent<PartnerPassiveInfoItemViewController>();
        if (!cell) continue;
        // Must come before the button is renamed below, because a new cell finds the button by its
        // name in the layout. Set also needs the widgets found here.
        cell->Awake();
        // Each cell's button by its own name, for a tap by name.
        if (auto* button = cell->buttonSkillInfo.get()) button->gameObject().SetName("buttonSkillInfo_" + std::to_string(i));
        cell->infoVc = this;
        const auto& passive = passives[i];
        const int id = static_cast<int>(i);
        cell->Set(id, std::to_string(passive.Level), passive.SkillId, passive.Unlocked, CondLevelOf(passive));
        // The cell to select is only remembered here. The others have their frame switched off,
        // since a reused cell may come back with it on.
        if (id == _selectArrayIndex) selected = cell;
        else cell->SetSelectObj(false);
    }
    // Selected once the whole row stands, and by the same call as a tap, so the frame and the
    // explanation are set together.
    if (selected) selected->ButtonSelectObj();
}

void PartnerPassiveInfoViewController::SetPassiveSkillScrollRectPos() {
    auto* scroll = _passiveScrollRect.get();
    if (!scroll || !_skillDesc || _skillDesc->Passive.empty()) return;
    // Position 0 is the left end and 1 the right end. Of 4 passives the first gives 1/4 = 0.25 and
    // the last 4/4 = 1, so the last one brings the row fully to its end.
    scroll->SetHorizontalNormalizedPosition(static_cast<float>(_selectArrayIndex + 1) /
                                            static_cast<float>(_skillDesc->Passive.size()));
}

// Makes the passive at this position the explained one and redraws everything outside the row. It
// also serves as the refresh after a raise, with the position unchanged; the frame then stays
// where it is.
void PartnerPassiveInfoViewController::SetPassiveInfo(int selectArrayIndex, PartnerPassiveInfoItemViewController* preSelectVc) {
    // Compares with the position selected until now, so it has to stand before the two assignments
    // below.
    if (auto* previous = _preSelectVc.get(); previous && selectArrayIndex != _selectArrayIndex)
        previous->SetSelectObj(false);
    _preSelectVc = preSelectVc;
    _selectArrayIndex = selectArrayIndex;
    // The materials are cleared before any early return, so a locked passive or one at its highest
    // level does not keep those of the passive explained before.
    MaterialDeSpawnPool();
    const PartnerPassiveSkillDesc* passive = Selected();
    if (!passive) return;

    if (auto* icon = _skillImg.get()) icon->sprite = sys::Format("Partner_Passive_{0}", passive->SkillId);
    SetText(_SkillNameText, PartnerText(sys::Format("PartnerSkillName_{0}", passive->SkillId)));
    SetText(_SkillDescription, PartnerText(sys::Format("PartnerSkilldesc_{0}", passive->SkillId)));
    Skerry::SetShown(_unLockViewOjb, !passive->Unlocked);
    Skerry::SetShown(_skillUpViewObj, passive->Unlocked);

    if (passive->Unlocked) {
        SetText(_skillLevelText, "Lv " + std::to_string(passive->Level));
        // The answer is false only when a next row exists, so every use of NextItem in this branch
        // stands behind a check of isMax.
        const bool isMax = SetSkillStatusInfo();
        Skerry::SetShown(_maxGuideObj, isMax);
        if (auto* button = _SkillupBtn.get()) button->gameObject().SetActive(!isMax);
        bool held = false;
        bool affordable = false;
        if (!isMax) {
            // This call also lays out the material cells. It therefore stands on its own and not
            // behind another condition, where it could be skipped and the materials would be
            // missing whenever the cost cannot be paid.
            held = SetMaterialList();
            // Without a player model the cost counts as not affordable.
            const auto player = GameIoc::PlayerViewModel();
            affordable = player && player->CompareConsumeItemCount(passive->NextItem->SkillCostType,
                                                                   passive->NextItem->SkillCostCount);
        }
        Skerry::SetShown(_priceObj, !isMax);
        // All three must hold. With the materials held but the cost out of reach, the button takes
        // no tap and shows its impossible background; the price stays visible, as it depends on
        // isMax alone.
        const bool possible = !isMax && held && affordable;
        if (auto* button = _SkillupBtn.get()) button->SetInteractable(possible);
        Skerry::SetShown(_SkillupBg, possible);
        Skerry::SetShown(_SkillimpossibleBg, !possible);
        if (!isMax) {
            SetText(_skillUpNeedCostText, QX_Util::GetThousandCommaText(passive->NextItem->SkillCostCount));
            if (auto* cost = _costImg.get()) cost->sprite = ResourceHelper::ItemSpriteName(passive->NextItem->SkillCostType);
            SetText(_UnlockConditionGuideText, "");
        }
        return;
    }

    SetText(_skillLevelText, Skerry::QX_Localization::Instance().GetText("Partner_Skill_Lv_Locked", eTextCategory::Partner));
    // The price is switched off here because the branch for unlocked passives may have left it on.
    Skerry::SetShown(_priceObj, false);
    bool possible = false;
    if (const auto& next = passive->NextItem) {
        SetText(_unlockNextAbillityText, PartnerSkillTexts::AbilityLines(next->Ability));
        SetText(_unlockNextLevelText, "Lv " + std::to_string(next->SkillLv));
        // The line is put together from the condition text, a colon, the partner's name and the
        // level needed, so a condition level of 10 ends it with "Lv 10".
        SetText(_UnlockConditionText,
                Skerry::QX_Localization::Instance().GetText("PartnerDescription_BuffUnlockCondition",
                                                            eTextCategory::Partner) +
                    ": " + PartnerText(sys::Format("PartnerName_{0}", _skillDesc->PartnerIndex)) + " Lv " +
                    std::to_string(next->SkillCondLvl));
        SetText(_UnlockConditionGuideText, Skerry::QX_Localization::Instance().GetText(
                                               "Partner_Skill_Unlock_Effect_Explain", eTextCategory::Partner));
        // Reaching the level is enough: with a condition level of 10, partner level 9 leaves the
        // button off and level 10 turns it on. Materials and cost play no part in this check.
        possible = _partnerVm && _partnerVm->GetPartnerLevel() >= next->SkillCondLvl;
    } else {
        // A locked skill without a first level cannot be unlocked.
        engine::Log::Error("Popup_PartnerPassiveInfo: locked passive skill " + std::to_string(passive->SkillId) +
                             " has no next level");
        // The texts are emptied because the labels would otherwise go on showing those of the
        // locked passive explained before.
        SetText(_unlockNextAbillityText, "");
        SetText(_unlockNextLevelText, "");
        SetText(_UnlockConditionText, "");
        SetText(_UnlockConditionGuideText, "");
    }
    if (auto* button = _unlockBtn.get()) button->SetInteractable(possible);
    Skerry::SetShown(_unLockPossibleBg, possible);
    Skerry::SetShown(_unlockImpossibleBg, !possible);
}

// Fills the present and the next level side by side and tells whether the passive is at its
// highest. That is judged by the missing next row alone, not by comparing level numbers. With
// nothing selected the answer is true, so no level-up is offered.
bool PartnerPassiveInfoViewController::SetSkillStatusInfo() {
    const PartnerPassiveSkillDesc* passive = Selected();
    if (!passive) return true;
    SetText(_currentLevelText, "Lv " + std::to_string(passive->Level));
    if (passive->Item) {
        SetText(_currentAbillityText, PartnerSkillTexts::AbilityLines(passive->Item->Ability));
    } else {
        // A missing row of the present level only empties its ability text; the next level is
        // still shown and can still be bought.
        engine::Log::Error("Popup_PartnerPassiveInfo: passive skill " + std::to_string(passive->SkillId) +
                             " has no row of its level " + std::to_string(passive->Level));
        SetText(_currentAbillityText, "");
    }
    if (const auto& next = passive->NextItem) {
        SetText(_nextLevelText, "Lv " + std::to_string(next->SkillLv));
        SetText(_nextAbillityText, PartnerSkillTexts::AbilityLines(next->Ability));
        return false;
    }
    SetText(_nextAbillityText,
            Skerry::QX_Localization::Instance().GetText("PartnerSkill_Reinforce_Max", eTextCategory::Partner));
    // At the top the next level repeats the present one: at level 5 both sides read "Lv 5", and
    // the ability text says that the maximum is reached.
    SetText(_nextLevelText, "Lv " + std::to_string(passive->Level));
    return true;
}

// Lays out one cell for each material the next level needs and tells whether all of them are held.
// An empty list counts as held; a missing selection or model does not. The cells are added to what
// the content already has, so it must be cleared first, as SetPassiveInfo does.
bool PartnerPassiveInfoViewController::SetMaterialList() {
    const PartnerPassiveSkillDesc* passive = Selected();
    if (!passive || !_partnerVm) return false;
    bool all = true;
    for (std::size_t i = 0; i < passive->Materials.size(); ++i) {
        const auto& material = passive->Materials[i];
        const int have = _partnerVm->GetCurrentNumnberOfMaterials(material.ItemIndex, material.ItemType);
        // Holding exactly the amount needed is enough. One short material makes the result false
        // for good, but the loop goes on so that the others get their cells too. The count comes
        // before the spawn, so a material without a cell still decides.
        all = all && have >= material.NeedAmount;
        engine::GameObject* go = _materialPool ? _materialPool->Spawn(_materialScrollContent.get()) : nullptr;
        if (!go) continue;
        go->SetName("materialCell_" + std::to_string(i));
        go->SetActive(true);
        if (auto* rect = go->GetComponent<engine::RectTransform>()) {
            // The materials stand side by side at the same step as the passive cells: the second
            // is one kCellWidth to the right of the first.
            rect->anchoredPosition = {kCellWidth * static_cast<float>(i), 0};
            rect->placed = true;
        }
        if (auto* cell = go->GetComponent<PartnerSkillInfoMaterialItemViewController>())
            cell->Set(material.ItemType, material.PartnerItem != nullptr, material.ItemIndex, have, material.NeedAmount);
    }
    return all;
}

void PartnerPassiveInfoViewController::ButtonClose() { FlowNavigationHelper::Pop(this); }

void PartnerPassiveInfoViewController::ButtonUnLock() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    StartCoroutine(RequestEnhance(true));
}

void PartnerPassiveInfoViewController::ButtonSkillUp() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    StartCoroutine(RequestEnhance(false));
}

// Serves both buttons with the same request, which names the passive's next row: the first level
// of a locked passive, the following level of an unlocked one. The flag only decides whether the
// buff list is told at the end. Without a model, a selection or a next row nothing is sent.
engine::Routine PartnerPassiveInfoViewController::RequestEnhance(bool unlock) {
    const PartnerPassiveSkillDesc* passive = Selected();
    if (!_partnerVm || !passive || !passive->NextItem) co_return;
    // Another cell may be selected while the request is out, so the position it was sent for is
    // kept; the answer belongs to that passive.
    const int index = _selectArrayIndex;
    // Both buttons held by this call until its own answer, also across a
    // close and a reopening of the popup.
    const auto handle = Rivercast::HoldUntilAnswered(_partnerVm->RequestPassiveSkillEnhance(passive->NextItem->Index),
                                                     Skerry::RequestGuard::Take({_unlockBtn.get(), _SkillupBtn.get()}));
    co_await handle;
    // After a failure nothing is redrawn, and the popup goes on showing the state before the
    // request.
    if (!handle->IsSuccess()) co_return;
    // The model changed the passive in place: its cell and explanation anew.
    if (_skillDesc && index < static_cast<int>(_skillDesc->Passive.size())) {
        // Looked up anew by position, because the pointer taken before the wait may no longer lead
        // into the present skill set.
        const auto& raised = _skillDesc->Passive[static_cast<std::size_t>(index)];
        for (auto* cell : PassiveCells())
            if (cell->SelectIndex() == index) {
                cell->Set(index, std::to_string(raised.Level), raised.SkillId, raised.Unlocked, CondLevelOf(raised));
                // The explanation is redrawn only while this passive is still the selected one;
                // otherwise the selection would jump back to it. The redraw also renews the
                // materials, the price and the button states for the level that follows.
                if (index == _selectArrayIndex) cell->ButtonSelectObj();
            }
    }
    if (unlock) engine::MessageBroker::Default().Publish(AllBuffListViewController::ChangePartnerBuff{});
}

std::vector<PartnerPassiveInfoItemViewController*> PartnerPassiveInfoViewController::PassiveCells() const {
    return Skerry::CellsUnder<PartnerPassiveInfoItemViewController>(_passiveScrollContent.get());
}

// Hidden children are left out, so the result holds just the material cells now in use.
std::vector<engine::GameObject*> PartnerPassiveInfoViewController::MaterialCells() const {
    std::vector<engine::GameObject*> cells;
    for (auto* child : ChildrenOf(_materialScrollContent.get()))
        if (child->activeSelf()) cells.push_back(child);
    return cells;
}

} // namespace Rivercast
