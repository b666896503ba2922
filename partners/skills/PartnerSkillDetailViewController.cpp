/*
 * Runs the popup that explains a partner's active or automatic skill, or one of its buffs, and
 * sends the requests that raise or unlock them. Awake binds the widgets and pools once; Show reads
 * the parameters and hands over to Setup, which fills the skill area and then exactly one of two
 * explanations. Both explanations write the same name, level, text and thumbnail widgets, so each
 * shows its own group and hides the other's. The button handlers start coroutines that wait for
 * the answer and, on success, redraw from the description held in _selectedSkillDesc, which points
 * into _skillDesc.
 */
#include "partners/skills/PartnerSkillDetailViewController.h"

#include <string>

#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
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
#include "partners/skills/PartnerSkillInfoItemViewController.h"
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

// Keys are built from ids by the callers, so a skill with id 12 asks for "PartnerSkillName_12" in
// the Partner category.
std::string PartnerText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, eTextCategory::Partner);
}

// An empty reference is skipped without a log, so a label the layout lacks costs only its own text
// and the rest of the popup still fills.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (auto* b = button.get()) b->SetInteractable(interactable);
}

// A button's two backgrounds: the one that says it can be pressed, or the
// other.
void ShowPossible(const engine::Ref<engine::GameObject>& possible, const engine::Ref<engine::GameObject>& impossible,
                  bool can) {
    // The two calls take opposite values, so one background is always asked to show and the other
    // to hide; both lie under the same button and would overlap otherwise.
    Skerry::SetShown(possible, can);
    Skerry::SetShown(impossible, !can);
}

// The two names are passed in because three buttons use this pair and Awake looks each background
// up by its own name in the one popup tree.
ViewNode Backgrounds(const std::string& possible, const std::string& impossible) {
    return ViewNode("backgrounds").Children({ImageNode(possible, "button_on"), ImageNode(impossible, "button_off")});
}

// The node names here are the keys Awake searches by, so a rename must be made in both places; a
// mismatch leaves the reference empty and the helpers then skip it silently. The two cell
// templates stand beside their scroll contents, not inside them, so clearing a content never takes
// its template away.
void BuildPopup(engine::GameObject& root) {
    ViewNode("Popup_PartnerSkillDetail")
        .Stretch()
        .Group()
        .Add<PartnerSkillDetailViewController>()
        .Children({
            ButtonNode("_blindBtn").Stretch(),
            ViewNode("skillGroup").Children({
                TextNode("skillTypeText"),
                ButtonNode("skillIconBtn").Children({
                    ViewNode("skillIconImg").Add<AtlasImage>(),
                    ImageNode("skillLockObj", "lock").Inactive(),
                    ViewNode("skillLevelObj").Children({TextNode("skillLevelText")}),
                    ViewNode("skillCondLevelObj").Inactive().Children({TextNode("skillCondLevelText")}),
                }),
                ImageNode("skillSelectObj", "select_frame").Inactive(),
                ViewNode("buffScrollContent"),
                PartnerSkillInfoItemViewController::Node("buffCell").Inactive(),
            }),
            ViewNode("explainGroup").Children({
                ViewNode("explainThumbnail").Add<AtlasImage>(),
                TextNode("explainNameText"),
                TextNode("explainLevelText"),
                TextNode("explainText"),
                // What only the skill's explanation shows, its buttons too.
                ViewNode("explainSkillGroup").Children({
                    TextNode("unlockTextObj", "Unlock the skill to raise it.").Inactive(),
                    ViewNode("lockExplainObj").Inactive().Children({TextNode("lockExplainText")}),
                    TextNode("currentLevelText"),
                    TextNode("currentAbilityText"),
                    TextNode("nextLevelText"),
                    TextNode("nextAbilityText"),
                    TextNode("maxLevelTextObj", "The skill is at its highest level.").Inactive(),
                    TextNode("skillUpCostObj", "To raise it:").Inactive(),
                    ViewNode("consumeObj").Inactive().Children({
                        ViewNode("consumeIcon").Add<AtlasImage>(),
                        TextNode("consumeAmountText"),
                    }),
                    ViewNode("materialScrollContent"),
                    PartnerSkillInfoMaterialItemViewController::Node("materialCell").Inactive(),
                    ButtonNode("skillEnhanceBtn", "Enhance")
                        .Inactive()
                        .Children({Backgrounds("enhancePossibleBg", "enhanceImpossibleBg")}),
                    ButtonNode("skillUnlockBtn", "Unlock")
                        .Inactive()
                        .Children({Backgrounds("unlockPossibleBg", "unlockImpossibleBg")}),
                }),
                // What only a buff's explanation shows.
                ViewNode("explainBuffGroup").Inactive().Children({
                    TextNode("buffAbilityText"),
                    ButtonNode("buffUnlockBtn", "Unlock").Children({Backgrounds("buffPossibleBg", "buffImpossibleBg")}),
                    TextNode("buffUnlockText"),
                }),
            }),
            ButtonNode("_closeBtn", "Close"),
        })
        .BuildRoot(root);
}

// Searches from the popup's root by name, so each name has to be unique in the whole popup, not
// just within its group.
template <class W>
engine::Ref<W> Widget(engine::GameObject& go, const char* name) {
    return engine::Ref<W>(engine::FindWidget<W>(go, name));
}

engine::Ref<engine::GameObject> Child(engine::GameObject& go, const char* name) {
    return engine::Ref<engine::GameObject>(engine::FindChild(go, name));
}

// Gives the transform that pooled cells are parented to. The child is tested first because taking
// the transform of a missing one would dereference null; the reference is then empty instead.
engine::Ref<engine::Transform> Content(engine::GameObject& go, const char* name) {
    auto* child = engine::FindChild(go, name);
    return engine::Ref<engine::Transform>(child ? &child->transform() : nullptr);
}

// The label child of a button made with one.
engine::Ref<engine::Text> LabelOf(const engine::Ref<engine::Button>& button) {
    // "Text" is the name of the label child inside a button. Every button's label shares that
    // name, which is why the search starts at the button and not at the popup's root. A missing
    // button gives an empty reference.
    return engine::Ref<engine::Text>(button ? engine::FindWidget<engine::Text>(button->gameObject(), "Text") : nullptr);
}

} // namespace

// The registered path ends in the same name that BuildPopup gives the root node. Only the
// builder's address is stored here; nothing is built yet.
void PartnerSkillDetailViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerSkillDetail",
                                        &BuildPopup);
}

// Both are defaulted in a place where SimpleBlueprintPool is a complete type, which destroying a
// unique_ptr to it requires.
PartnerSkillDetailViewController::PartnerSkillDetailViewController() = default;
PartnerSkillDetailViewController::~PartnerSkillDetailViewController() = default;

void PartnerSkillDetailViewController::Awake() {
    PopupViewController::Awake();
    // The wiring happens once per popup. A second pass would replace the pools while their cells
    // are still in use and register the click handlers again. The base Awake stands before this
    // test and so runs on each call.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _blindBtn = Widget<engine::Button>(go, "_blindBtn");

    // The skill area: the icon with its lock and two alternative level lines, the frame that marks
    // the skill itself as selected, and the content and template of the buff cells.
    _skillBind.Type = Widget<engine::Text>(go, "skillTypeText");
    _skillBind.Skill.Button = Widget<engine::Button>(go, "skillIconBtn");
    _skillBind.Skill.Image = Widget<AtlasImage>(go, "skillIconImg");
    _skillBind.Skill.LockObject = Child(go, "skillLockObj");
    _skillBind.Skill.LevelObj = Child(go, "skillLevelObj");
    _skillBind.Skill.LevelText = Widget<engine::Text>(go, "skillLevelText");
    _skillBind.Skill.CondLevelObj = Child(go, "skillCondLevelObj");
    _skillBind.Skill.CondLevelText = Widget<engine::Text>(go, "skillCondLevelText");
    _skillBind.SkillSelectObj = Child(go, "skillSelectObj");
    // Spawned buff cells go under this content, while the template is its sibling. BuffCells can
    // therefore take what it finds here as the list on show.
    _skillBind.BuffScrollContent = Content(go, "buffScrollContent");
    _skillBind.BuffPrefeb = Child(go, "buffCell");

    // Thumbnail, name, level and explanation are shared by the skill's and the buff's views. Most
    // of the others belong to one of the two groups, SkillGroup or BuffGroup, which are shown in
    // turn.
    _explainBind.Thumbnail = Widget<AtlasImage>(go, "explainThumbnail");
    _explainBind.Name = Widget<engine::Text>(go, "explainNameText");
    _explainBind.Level = Widget<engine::Text>(go, "explainLevelText");
    _explainBind.Explain = Widget<engine::Text>(go, "explainText");
    _explainBind.SkillGroup = Child(go, "explainSkillGroup");
    _explainBind.CurrentLevel = Widget<engine::Text>(go, "currentLevelText");
    _explainBind.CurrentAbility = Widget<engine::Text>(go, "currentAbilityText");
    _explainBind.NextLevel = Widget<engine::Text>(go, "nextLevelText");
    _explainBind.NextAbility = Widget<engine::Text>(go, "nextAbilityText");
    _explainBind.ConsumeObject = Child(go, "consumeObj");
    _explainBind.ConsumeIcon = Widget<AtlasImage>(go, "consumeIcon");
    _explainBind.ConsumeAmount = Widget<engine::Text>(go, "consumeAmountText");
    _explainBind.MaterialScrollContent = Content(go, "materialScrollContent");
    _explainBind.MaterialPrefeb = Child(go, "materialCell");
    _explainBind.BuffGroup = Child(go, "explainBuffGroup");
    _explainBind.BuffAbility = Widget<engine::Text>(go, "buffAbilityText");
    _explainBind.LockExplainObject = Child(go, "lockExplainObj");
    _explainBind.LockExplain = Widget<engine::Text>(go, "lockExplainText");
    _explainBind.UnLockTextObj = Child(go, "unlockTextObj");
    _explainBind.MaxLevelTextObj = Child(go, "maxLevelTextObj");
    _explainBind.SkillUpkBtbObj = Child(go, "skillUpCostObj");

    // Each of the three command buttons comes with a pair of backgrounds that ShowPossible
    // switches, so a button's look is set apart from whether it accepts a press.
    _commandBind.Close = Widget<engine::Button>(go, "_closeBtn");
    _commandBind.SkillEnhance = Widget<engine::Button>(go, "skillEnhanceBtn");
    _commandBind._EnhancePossibleBg = Child(go, "enhancePossibleBg");
    _commandBind._EnhanceImpossibleBg = Child(go, "enhanceImpossibleBg");
    _commandBind.SkillUnlock.Button = Widget<engine::Button>(go, "skillUnlockBtn");
    _commandBind.SkillUnlock.Label = LabelOf(_commandBind.SkillUnlock.Button);
    _commandBind._unLockPossibleBg = Child(go, "unlockPossibleBg");
    _commandBind._unlockImpossibleBg = Child(go, "unlockImpossibleBg");
    _commandBind.BuffUnlock.Button = Widget<engine::Button>(go, "buffUnlockBtn");
    _commandBind.BuffUnlock.Label = LabelOf(_commandBind.BuffUnlock.Button);
    _commandBind._buffPossibleBg = Child(go, "buffPossibleBg");
    _commandBind._buffImpossibleBg = Child(go, "buffImpossibleBg");
    _commandBind.BuffUnlockText = Widget<engine::Text>(go, "buffUnlockText");

    // The free cells wait, inactive, beside their templates.
    if (auto* source = _skillBind.BuffPrefeb.get())
        _buffPool = std::make_unique<SimpleBlueprintPool>(source->transform().parent(), source, 0);
    // Each pool exists only if its template was found. Later code tests the pool before using it,
    // so a missing template means an empty list, not a crash.
    if (auto* source = _explainBind.MaterialPrefeb.get())
        _materialPool = std::make_unique<SimpleBlueprintPool>(source->transform().parent(), source, 0);

    using Self = PartnerSkillDetailViewController;
    // The close button and the blind behind the popup share one handler, so a tap on either closes
    // it.
    Skerry::OnClick<Self>(_commandBind.Close.get(), this, &Self::ButtonClose);
    Skerry::OnClick<Self>(_blindBtn.get(), this, &Self::ButtonClose);
    // Unlocking and raising share one handler, because unlocking is the step from the level-0 row
    // to the next one: both send the index of NextItem.
    Skerry::OnClick<Self>(_commandBind.SkillUnlock.Button.get(), this, &Self::ButtonSkillEnhance);
    Skerry::OnClick<Self>(_commandBind.SkillEnhance.get(), this, &Self::ButtonSkillEnhance);
    Skerry::OnClick<Self>(_commandBind.BuffUnlock.Button.get(), this, &Self::ButtonBuffEnhance);
    // A tap on the skill's icon leads back from a buff's explanation to the skill's own.
    Skerry::OnClick<Self>(_skillBind.Skill.Button.get(), this, &Self::SetupSkillExplain);
}

// Reads what to explain and redraws everything, so a popup shown a second time keeps no selection
// from the first. With no parameters at all, it explains the automatic skill, shows no buff and
// sends no request.
void PartnerSkillDetailViewController::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    const int type = parameters.GetValueOrDefault<int>("skill_type", static_cast<int>(ePartnerSkillType::None));
    // Every kind but the active skill explains the automatic skill; only the
    // two skills asked for by name are raised.
    _skillType = type == static_cast<int>(ePartnerSkillType::ActiveSkill) ? ePartnerSkillType::ActiveSkill
                                                                          : ePartnerSkillType::AutoSkill;
    // This is kept apart from _skillType because that one has already folded the other kinds into
    // AutoSkill. A passive kind, for example, gives AutoSkill there and false here, and both
    // command handlers then stop before sending.
    _raisable = type == static_cast<int>(ePartnerSkillType::ActiveSkill) ||
                type == static_cast<int>(ePartnerSkillType::AutoSkill);
    // The index counts within the chosen skill's buffs, from 0, and Setup uses it only when "buff"
    // is true. Setup checks its range, since the value comes straight from the caller.
    _isBuff = parameters.GetValueOrDefault<bool>("buff", false);
    _selectArrayIndex = parameters.GetValueOrDefault<int>("select_index", 0);
    Setup();
}

// Fetches the selected partner's skills anew and rebuilds both halves of the popup. The order
// matters: the description first, then the skill with its buff cells, and last the explanation,
// which needs those cells to exist.
void PartnerSkillDetailViewController::Setup() {
    _partnerVm = GameIoc::PartnerViewModel();
    // The old selection has to go before any cell is marked. The pool can hand the same cell out
    // again, and SetupBuffExplain, taking it for the previous selection, would clear the mark
    // Setup had just put on it.
    _preSelectVc = {};
    _skillDesc = _partnerVm ? _partnerVm->GetPartnerSkill() : nullptr;
    _selectedSkillDesc = nullptr;
    // Without a skill set both lists are emptied and _selectedSkillDesc stays null. The command
    // handlers test these pointers, so a press sends nothing.
    if (!_skillDesc) {
        engine::Log::Error("Popup_PartnerSkillDetail: the selected partner has no skill set");
        BuffSkillDeSpawnPool();
        MaterialDeSpawnPool();
        return;
    }
    // This is a plain pointer into _skillDesc and owns nothing, so it is valid only as long as
    // that object is. Whoever replaces _skillDesc must set this again, as Setup does.
    _selectedSkillDesc = IsActive() ? &_skillDesc->Active : &_skillDesc->Auto;
    SetupSkill();
    if (!_isBuff) {
        SetupSkillExplain();
        return;
    }
    // The index is checked against the cells really spawned, not the buffs in the description,
    // because a cell is needed to mark. With three cells, indexes 0 to 2 pass; 3 or -1 is logged
    // and the skill is explained instead, which also sets _isBuff back to false.
    const auto cells = BuffCells();
    if (_selectArrayIndex < 0 || _selectArrayIndex >= static_cast<int>(cells.size())) {
        engine::Log::Warning(sys::Format("Popup_PartnerSkillDetail: buff {0} is not among the skill's {1}; the skill "
                                         "is explained",
                                         _selectArrayIndex, static_cast<int>(cells.size())));
        SetupSkillExplain();
        return;
    }
    PartnerSkillInfoItemViewController* cell = cells[static_cast<std::size_t>(_selectArrayIndex)];
    // SetupBuffExplain clears the previous cell's mark and remembers the new cell but does not
    // mark it, so the mark is set here.
    cell->SetSelectObj(true);
    SetupBuffExplain(_selectArrayIndex, cell);
}

// Fills the icon, lock, kind and level line, then spawns the buff cells again. Cell pointers taken
// before this call are out of date after it, so callers fetch them afresh through BuffCells. The
// explanation half is left alone.
void PartnerSkillDetailViewController::SetupSkill() {
    if (!_selectedSkillDesc) return;
    const PartnerCommonSkillDesc& skill = *_selectedSkillDesc;
    const bool active = IsActive();
    // The atlas and the sprite name both depend on the kind of skill and have to agree: an active
    // skill with id 12 takes "Partner_Active_12" from the active atlas.
    if (auto* icon = _skillBind.Skill.Image.get()) {
        icon->SetAtlas(AtlasManager::Instance()->GetPartnerSkillAtlas(_skillType));
        icon->SetSpriteName(sys::Format(active ? "Partner_Active_{0}" : "Partner_Auto_{0}", skill.SkillId));
    }
    Skerry::SetShown(_skillBind.Skill.LockObject, !skill.Unlocked);
    SetText(_skillBind.Type,
            Skerry::QX_Localization::Instance().GetText(active ? "PartnerSkill_Active" : "PartnerSkill_Auto",
                                                        eTextCategory::Partner));
    // The lock follows Unlocked, but the level line follows Level. At level 3 it reads "Lv 3"; at
    // level 0 the other line shows the partner level required, so a next row that asks for partner
    // level 10 gives "Lv 10". Without a next row the current row's partner level stands in.
    const bool levelled = skill.Level > 0;
    Skerry::SetShown(_skillBind.Skill.LevelObj, levelled);
    Skerry::SetShown(_skillBind.Skill.CondLevelObj, !levelled);
    if (levelled) SetText(_skillBind.Skill.LevelText, "Lv " + std::to_string(skill.Level));
    // A locked skill's current row is its level-0 row; the partner level that
    // unlocks it is the next row's.
    else SetText(_skillBind.Skill.CondLevelText,
                 "Lv " + std::to_string(skill.NextItem ? skill.NextItem->PartnerLevel : skill.Item.PartnerLevel));
    SetupBuffList(skill.Buffs);
}

// The cell and the large thumbnail both take their sprite from here, so the two pictures of a buff
// cannot differ in name.
std::string PartnerSkillDetailViewController::BuffSpriteName(const PartnerSkillBuffDesc& buff) const {
    return sys::Format(IsActive() ? "Partner_ActiveBuff_{0}" : "Partner_AutoBuff_{0}", buff.SkillId);
}

// Gives back the old cells before spawning, so that the cells under the content match the buffs
// index by index. Setup and the tap callback both rely on that match.
void PartnerSkillDetailViewController::SetupBuffList(const std::vector<PartnerSkillBuffDesc>& buffs) {
    BuffSkillDeSpawnPool();
    if (!_buffPool) return;
    // The cells are pooled and keep their callback, so it holds a Ref and tests it on every tap
    // instead of relying on a bare this pointer.
    const engine::Ref<PartnerSkillDetailViewController> self(this);
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        engine::GameObject* go = _buffPool->Spawn(_skillBind.BuffScrollContent.get());
        // A failed spawn ends the list instead of skipping one buff, so the cells already made
        // still stand for the first buffs in order.
        if (!go) return;
        go->SetName("buffCell_" + std::to_string(i));
        go->SetActive(true);
        // Only the depth is reset; x and y stay as the spawn left them.
        auto position = go->transform().localPosition();
        position.z = 0;
        go->transform().SetLocalPosition(position);
        auto* cell = go->GetComponent<PartnerSkillInfoItemViewController>();
        if (!cell) continue;
        const PartnerSkillBuffDesc& buff = buffs[i];
        // ConditionLevel is a level of the skill, not of the partner: SetupBuffExplain compares it
        // with skill.Level.
        cell->Set(_skillType, static_cast<int>(i), std::to_string(buff.ConditionLevel), BuffSpriteName(buff),
                  buff.Unlocked);
        // The callback is assigned on every spawn, so a reused cell loses the one from its earlier
        // use.
        cell->onClick = [self](int index, PartnerSkillInfoItemViewController* tapped) {
            if (auto* popup = self.get()) popup->SetupBuffExplain(index, tapped);
        };
    }
}

// Shows the skill's own explanation, reached from Setup, from a tap on the icon and after a
// successful raise. It first undoes everything a buff selection left behind, then takes one of two
// paths: an unlocked skill shows current and next level with the cost, a locked one shows the
// condition that opens it.
void PartnerSkillDetailViewController::SetupSkillExplain() {
    if (auto* previous = _preSelectVc.get()) previous->SetSelectObj(false);
    Skerry::SetShown(_skillBind.SkillSelectObj, true);
    _isBuff = false;
    // The old material rows go before the two paths part. SetMaterialList only adds rows, so
    // without this they would pile up on each redraw, and a locked or highest-level skill would
    // keep rows that no longer apply.
    MaterialDeSpawnPool();
    // The remembered cell alone is not enough: after a raise SetupSkill has spawned the cells
    // again, and a reused one may still carry its mark.
    for (auto* cell : BuffCells()) cell->SetSelectObj(false);
    if (!_selectedSkillDesc) return;
    const PartnerCommonSkillDesc& skill = *_selectedSkillDesc;

    // Level 0 is written as the localized locked text, never as "Lv 0".
    const std::string level = skill.Level > 0
                                  ? "Lv " + std::to_string(skill.Level)
                                  : Skerry::QX_Localization::Instance().GetText("Partner_Skill_Lv_Locked",
                                                                                eTextCategory::Partner);
    SetupSkillCommonExplain(PartnerText(sys::Format("PartnerSkillName_{0}", skill.SkillId)), level,
                            PartnerText(sys::Format("PartnerSkilldesc_{0}", skill.SkillId)),
                            AtlasManager::Instance()->GetPartnerSkillAtlas(_skillType),
                            sys::Format(IsActive() ? "Partner_Active_{0}" : "Partner_Auto_{0}", skill.SkillId),
                            skill.Unlocked);
    Skerry::SetShown(_explainBind.SkillGroup, true);
    Skerry::SetShown(_explainBind.BuffGroup, false);
    Skerry::SetShown(_explainBind.UnLockTextObj, !skill.Unlocked);

    // A missing next row means the highest level. The two held flags start as false and are filled
    // only when there is a next level, so a finished skill lists no material and shows no price.
    if (skill.Unlocked) {
        SetSkillStatusInfo();
        const bool highest = !skill.NextItem;
        bool materialsHeld = false;
        bool currencyHeld = false;
        if (!highest) {
            // This call does two jobs: it spawns the material rows and tells whether all of them
            // are covered. It must therefore not be put behind a check that could skip it, such as
            // a currency test.
            materialsHeld = SetMaterialList();
            const auto player = GameIoc::PlayerViewModel();
            // Without a player model the currency counts as not held, which keeps the button off.
            currencyHeld = player && player->CompareConsumeItemCount(skill.NextItem->CostType, skill.NextItem->CostAmount);
            SetText(_explainBind.ConsumeAmount, QX_Util::GetThousandCommaText(skill.NextItem->CostAmount));
            if (auto* icon = _explainBind.ConsumeIcon.get()) {
                icon->SetAtlas(AtlasManager::Instance()->GetAtlas(AtlasManager::AtlasType::Item));
                icon->SetSpriteName(ResourceHelper::ItemSpriteName(skill.NextItem->CostType));
            }
        }
        Skerry::SetShown(_explainBind.MaxLevelTextObj, highest);
        Skerry::SetShown(_explainBind.ConsumeObject, !highest);
        Skerry::SetShown(_explainBind.SkillUpkBtbObj, !highest);
        // All three conditions are needed. If the currency suffices but one material stands at 1
        // of 2, the result is false: the button takes no press and shows its other background.
        const bool can = !highest && materialsHeld && currencyHeld;
        SetInteractable(_commandBind.SkillEnhance, can);
        ShowPossible(_commandBind._EnhancePossibleBg, _commandBind._EnhanceImpossibleBg, can);
        return;
    }

    // A locked skill opens at a partner level; its unlock asks no material
    // and no price.
    SetText(_explainBind.CurrentAbility, "");
    // The locked path has to clear or hide what the unlocked path may have written earlier,
    // because the same widgets serve both.
    SetText(_explainBind.CurrentLevel, "");
    Skerry::SetShown(_explainBind.MaxLevelTextObj, false);
    Skerry::SetShown(_explainBind.ConsumeObject, false);
    Skerry::SetShown(_explainBind.SkillUpkBtbObj, false);
    if (!skill.NextItem)
        engine::Log::Error(sys::Format("Popup_PartnerSkillDetail: locked skill {0} has no level to unlock to",
                                       skill.SkillId));
    // The 0 is only for display when there is no next row. The test below asks for NextItem as
    // well, so that 0 cannot turn the button on.
    const int needed = skill.NextItem ? skill.NextItem->PartnerLevel : 0;
    const int partnerLevel = _partnerVm ? _partnerVm->GetPartnerLevel() : 0;
    SetText(_explainBind.LockExplain,
            Skerry::QX_Localization::Instance().GetText("PartnerDescription_BuffUnlockCondition",
                                                        eTextCategory::Partner) +
                ": " + PartnerText(sys::Format("PartnerName_{0}", _skillDesc->PartnerIndex)) + " Lv " +
                std::to_string(needed));
    // The required level itself is enough: with 10 needed, partner level 9 keeps the button off
    // and 10 turns it on.
    const bool can = skill.NextItem && partnerLevel >= needed;
    SetInteractable(_commandBind.SkillUnlock.Button, can);
    ShowPossible(_commandBind._unLockPossibleBg, _commandBind._unlockImpossibleBg, can);
    // The ability and level shown as next are those the unlock itself would bring, since a locked
    // skill's next row is the one it opens to.
    SetText(_explainBind.NextAbility, skill.NextItem ? SkillAbilitiesToString(*skill.NextItem) : std::string());
    SetText(_explainBind.NextLevel, "Lv " + std::to_string(skill.NextItem ? skill.NextItem->SkillLevel : 0));
}

// Fills the part both explanations share and picks between the unlock and enhance buttons. Those
// buttons and the lock line are laid out inside explainSkillGroup, which SetupBuffExplain hides
// afterwards, so their state here matters for the skill's view.
void PartnerSkillDetailViewController::SetupSkillCommonExplain(const std::string& skillName,
                                                               const std::string& skillLevel,
                                                               const std::string& skillExplain,
                                                               std::shared_ptr<const SpriteAtlas> atlas,
                                                               const std::string& spriteName, bool isUnlock) {
    SetText(_explainBind.Name, skillName);
    SetText(_explainBind.Level, skillLevel);
    SetText(_explainBind.Explain, skillExplain);
    if (auto* thumbnail = _explainBind.Thumbnail.get()) {
        thumbnail->SetAtlas(std::move(atlas));
        thumbnail->SetSpriteName(spriteName);
    }
    // The two buttons get opposite values: a locked entry offers the unlock, an unlocked one the
    // raise.
    Skerry::SetShown(_commandBind.SkillUnlock.Button, !isUnlock);
    Skerry::SetShown(_commandBind.SkillEnhance, isUnlock);
    Skerry::SetShown(_explainBind.LockExplainObject, !isUnlock);
}

// Shows one buff's explanation, called by Setup for the index asked for and by a cell's callback
// on a tap. A null cell would only leave nothing remembered as selected; the text comes from the
// index.
void PartnerSkillDetailViewController::SetupBuffExplain(int selectArrayIndex,
                                                        PartnerSkillInfoItemViewController* preSelectVc) {
    // The old mark is cleared before the new cell is remembered, since the only reference to the
    // old one is lost on assignment.
    if (auto* previous = _preSelectVc.get()) previous->SetSelectObj(false);
    Skerry::SetShown(_skillBind.SkillSelectObj, false);
    _preSelectVc = engine::Ref<PartnerSkillInfoItemViewController>(preSelectVc);
    // ButtonBuffEnhance takes the buff to unlock from this index, so it has to follow every
    // selection. It is stored before the range check, which is why the later users check the range
    // again.
    _selectArrayIndex = selectArrayIndex;
    if (!_selectedSkillDesc) return;
    const PartnerCommonSkillDesc& skill = *_selectedSkillDesc;
    // For an index out of range nothing of the explanation is rewritten, and the text already
    // there stays.
    if (selectArrayIndex < 0 || selectArrayIndex >= static_cast<int>(skill.Buffs.size())) {
        engine::Log::Warning(sys::Format("Popup_PartnerSkillDetail: buff {0} is not among the skill's {1}",
                                         selectArrayIndex, static_cast<int>(skill.Buffs.size())));
        return;
    }
    _isBuff = true;
    const PartnerSkillBuffDesc& buff = skill.Buffs[static_cast<std::size_t>(selectArrayIndex)];
    // A buff has no levels: its level line reads the same locked or not.
    SetupSkillCommonExplain(
        PartnerText(sys::Format("PartnerSkillName_{0}", buff.SkillId)),
        Skerry::QX_Localization::Instance().GetText("Partner_Skill_Lv_Locked", eTextCategory::Partner),
        PartnerText(sys::Format("PartnerSkilldesc_{0}", buff.SkillId)),
        AtlasManager::Instance()->GetPartnerSkillBuffAtlas(_skillType), BuffSpriteName(buff), buff.Unlocked);
    Skerry::SetShown(_commandBind.BuffUnlock.Button, !buff.Unlocked);
    // A buff's unlock lists no materials, so the skill's rows are given back. SetupSkillExplain
    // spawns them again on the way back.
    MaterialDeSpawnPool();
    Skerry::SetShown(_explainBind.SkillGroup, false);
    Skerry::SetShown(_explainBind.BuffGroup, true);
    Skerry::SetShown(_explainBind.ConsumeObject, false);
    Skerry::SetShown(_explainBind.LockExplainObject, !buff.Unlocked);
    SetText(_explainBind.BuffAbility, BuffAbilitiesToString(buff));
    // The skill's level decides, not the partner's. With a condition of 5, level 4 keeps the
    // button off and level 5 turns it on; once the buff is unlocked it is off at any level.
    const bool can = skill.Level >= buff.ConditionLevel && !buff.Unlocked;
    SetInteractable(_commandBind.BuffUnlock.Button, can);
    ShowPossible(_commandBind._buffPossibleBg, _commandBind._buffImpossibleBg, can);
    if (buff.Unlocked) {
        SetText(_commandBind.BuffUnlock.Label,
                Skerry::QX_Localization::Instance().GetText("PartnerSkill_Reinforce_UnlockComplete",
                                                            eTextCategory::Partner));
        SetText(_commandBind.BuffUnlockText, "");
    } else {
        // The condition names the parent skill, not the buff, because ConditionLevel counts that
        // skill's levels; a condition of 5 ends the line in "Lv 5".
        SetText(_commandBind.BuffUnlock.Label,
                Skerry::QX_Localization::Instance().GetText("PartnerDescription_BuffUnlockCondition",
                                                            eTextCategory::Partner) +
                    ": " + PartnerText(sys::Format("PartnerSkillName_{0}", skill.SkillId)) + " Lv " +
                    std::to_string(buff.ConditionLevel));
        SetText(_commandBind.BuffUnlockText,
                Skerry::QX_Localization::Instance().GetText("Partner_Skill_Unlock_Effect_Explain",
                                                            eTextCategory::Partner));
    }
}

// Writes current and next side by side for an unlocked skill: with level 4 and a next row of 5,
// the lines read "Lv 4" and "Lv 5". With no next row the ability line says that the maximum is
// reached, and the level line repeats the current row's own level.
void PartnerSkillDetailViewController::SetSkillStatusInfo() {
    if (!_selectedSkillDesc) return;
    const PartnerCommonSkillDesc& skill = *_selectedSkillDesc;
    SetText(_explainBind.CurrentLevel, "Lv " + std::to_string(skill.Level));
    SetText(_explainBind.CurrentAbility, SkillAbilitiesToString(skill.Item));
    if (skill.NextItem) {
        SetText(_explainBind.NextAbility, SkillAbilitiesToString(*skill.NextItem));
        SetText(_explainBind.NextLevel, "Lv " + std::to_string(skill.NextItem->SkillLevel));
    } else {
        SetText(_explainBind.NextAbility,
                Skerry::QX_Localization::Instance().GetText("PartnerSkill_Reinforce_Max", eTextCategory::Partner));
        SetText(_explainBind.NextLevel, "Lv " + std::to_string(skill.Item.SkillLevel));
    }
}

// Adds one row per material and returns whether every one is held in the needed amount. An empty
// list returns true, so a level without materials depends on currency alone. The caller must have
// given the old rows back first.
bool PartnerSkillDetailViewController::SetMaterialList() {
    bool allHeld = true;
    if (!_selectedSkillDesc) return allHeld;
    const auto& materials = _selectedSkillDesc->Materials;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const PartnerMaterialDesc& material = materials[i];
        const int have = _partnerVm ? _partnerVm->GetCurrentNumnberOfMaterials(material.ItemIndex, material.ItemType) : 0;
        // The result is settled before the row is spawned, so a row that cannot be shown still
        // counts. With needs of 3 and 2 and holdings of 3 and 1 the answer is false, yet both rows
        // are spawned, as the loop never stops early.
        allHeld = allHeld && have >= material.NeedAmount;
        engine::GameObject* go = _materialPool ? _materialPool->Spawn(_explainBind.MaterialScrollContent.get()) : nullptr;
        if (!go) continue;
        go->SetName("materialCell_" + std::to_string(i));
        go->SetActive(true);
        auto position = go->transform().localPosition();
        position.z = 0;
        go->transform().SetLocalPosition(position);
        if (auto* cell = go->GetComponent<PartnerSkillInfoMaterialItemViewController>())
            cell->Set(material.ItemType, material.PartnerItem != nullptr, material.ItemIndex, have, material.NeedAmount);
    }
    return allHeld;
}

// The row does not travel alone: the kind of skill is passed with it, here and for buffs, as
// PartnerSkillTexts has no popup state to read it from.
std::string PartnerSkillDetailViewController::SkillAbilitiesToString(const PartnerSkillDetailDesc& skillDetail) const {
    return PartnerSkillTexts::SkillAbilitiesToString(skillDetail, IsActive());
}

std::string PartnerSkillDetailViewController::BuffAbilitiesToString(const PartnerSkillBuffDesc& partnerBuffDesc) const {
    return PartnerSkillTexts::BuffAbilitiesToString(partnerBuffDesc, IsActive());
}

// Gives back only what lies under the content. It does nothing when there is no pool, so Setup can
// call it on its error path too.
void PartnerSkillDetailViewController::BuffSkillDeSpawnPool() { if (_buffPool) _buffPool->DespawnChildren(_skillBind.BuffScrollContent.get()); }

void PartnerSkillDetailViewController::MaterialDeSpawnPool() {
    if (_materialPool) _materialPool->DespawnChildren(_explainBind.MaterialScrollContent.get());
}

// Handles the press of both the unlock and the enhance button. Level, material and currency
// conditions were applied by SetupSkillExplain when it set the buttons; here only the presence of
// a skill, of permission to raise it and of a next level is tested.
void PartnerSkillDetailViewController::ButtonSkillEnhance() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    if (!_skillDesc || !_partnerVm || !_selectedSkillDesc) return;
    if (!_raisable) return;
    const auto& next = _selectedSkillDesc->NextItem;
    if (!next) {
        engine::Log::Warning("Popup_PartnerSkillDetail: the skill has no next level to raise to");
        return;
    }
    // The index sent is that of the row to reach, not of the current one. It is passed by value,
    // so the coroutine does not depend on the description staying unchanged while it waits.
    StartCoroutine(SkillEnhance(next->SkillIndex));
}

// Sends the raise for the current kind of skill and sleeps until the answer. On failure the popup
// stays as it was. On success nothing is fetched anew: the redraw reads through
// _selectedSkillDesc, so the new level shows because the description it points to has changed.
engine::Routine PartnerSkillDetailViewController::SkillEnhance(int skillIndex) {
    bool success = false;
    if (IsActive()) {
        const auto handle = Rivercast::HoldUntilAnswered(_partnerVm->RequestActiveSkillEnhance(skillIndex), CommandHold());
        co_await handle;
        success = handle->IsSuccess();
    } else {
        const auto handle = Rivercast::HoldUntilAnswered(_partnerVm->RequestAutoSkillEnhance(skillIndex), CommandHold());
        co_await handle;
        success = handle->IsSuccess();
    }
    if (!success) co_return;
    // SetupSkill goes first because it spawns the buff cells again; SetupSkillExplain then clears
    // the marks on the new cells and works out the cost of the following level.
    SetupSkill();
    SetupSkillExplain();
}

// All three buttons are taken together, though only one is on show at a time: a tap on a buff cell
// during a raise brings up the buff button, which must not send a request of its own.
Skerry::RequestGuard::Hold PartnerSkillDetailViewController::CommandHold() const {
    // The raise, unlock and buff buttons, held by the request until its own
    // answer, whatever becomes of the popup meanwhile: a popup closed and
    // shown again while a raise is out cannot send a second one.
    return Skerry::RequestGuard::Take({_commandBind.SkillEnhance.get(), _commandBind.SkillUnlock.Button.get(),
                                       _commandBind.BuffUnlock.Button.get()});
}

// Unlocks the buff selected last. Nothing is sent unless the skill was asked for by name and the
// stored index lies within the buffs, since SetupBuffExplain may have stored one that does not.
void PartnerSkillDetailViewController::ButtonBuffEnhance() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    if (!_skillDesc || !_partnerVm || !_selectedSkillDesc || !_raisable) return;
    const auto& buffs = _selectedSkillDesc->Buffs;
    if (_selectArrayIndex < 0 || _selectArrayIndex >= static_cast<int>(buffs.size())) return;
    const PartnerSkillBuffDesc& buff = buffs[static_cast<std::size_t>(_selectArrayIndex)];
    // The active skill is named by its current row, the automatic one by
    // its own id.
    const int skillId = IsActive() ? _skillDesc->Active.Item.SkillId : _skillDesc->Auto.SkillId;
    // Both ids are copied into the coroutine, so the reference to the buff is not needed once the
    // request is under way.
    StartCoroutine(BuffEnhance(skillId, buff.SkillId));
}

// Sends the unlock with the skill's and the buff's id. On success only the selected cell and its
// explanation are brought up to date, without spawning the list again, because the skill's own
// level has not moved.
engine::Routine PartnerSkillDetailViewController::BuffEnhance(int skillId, int buffId) {
    bool success = false;
    if (IsActive()) {
        const auto handle = Rivercast::HoldUntilAnswered(_partnerVm->RequestActiveSkillBuffEnhance(skillId, buffId), CommandHold());
        co_await handle;
        success = handle->IsSuccess();
    } else {
        const auto handle = Rivercast::HoldUntilAnswered(_partnerVm->RequestAutoSkillBuffEnhance(skillId, buffId), CommandHold());
        co_await handle;
        success = handle->IsSuccess();
    }
    // The popup's state may have changed during the wait, for instance through another Show, so
    // the description, index and buff are looked up again instead of being carried over from
    // before the request.
    if (!success || !_selectedSkillDesc) co_return;
    const auto& buffs = _selectedSkillDesc->Buffs;
    if (_selectArrayIndex < 0 || _selectArrayIndex >= static_cast<int>(buffs.size())) co_return;
    const PartnerSkillBuffDesc& buff = buffs[static_cast<std::size_t>(_selectArrayIndex)];
    // SetupBuffExplain sets the cell and the index together, so the buff read above belongs to
    // this cell. The reference is empty if no buff has been selected since the last Setup, and
    // there is then nothing to refresh.
    if (auto* cell = _preSelectVc.get()) {
        cell->Set(_skillType, _selectArrayIndex, std::to_string(buff.ConditionLevel), BuffSpriteName(buff),
                  buff.Unlocked);
        cell->ButtonSelectObj();
    }
}

// Closing only takes the popup off the flow; a request already sent is not cancelled here and
// keeps its hold on the buttons until answered.
void PartnerSkillDetailViewController::ButtonClose() { FlowNavigationHelper::Pop(this); }

// Reads the cells from the content each time instead of keeping a list, so the result always
// follows the pool's latest spawns. The free cells wait beside the template and are not among
// them. The pointers are good only until the next SetupBuffList.
std::vector<PartnerSkillInfoItemViewController*> PartnerSkillDetailViewController::BuffCells() const {
    return Skerry::CellsUnder<PartnerSkillInfoItemViewController>(_skillBind.BuffScrollContent.get());
}

// Works like BuffCells for the material rows, whose pointers go out of date whenever
// MaterialDeSpawnPool runs.
std::vector<PartnerSkillInfoMaterialItemViewController*> PartnerSkillDetailViewController::MaterialCells() const {
    return Skerry::CellsUnder<PartnerSkillInfoMaterialItemViewController>(_explainBind.MaterialScrollContent.get());
}

} // namespace Rivercast
