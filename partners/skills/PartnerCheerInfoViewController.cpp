/*
 * Builds and runs the popup that explains the selected partner's cheers and levels them up.
 * Showing it fetches the cheer descriptions from the partner view model, spawns one pooled cell
 * per description and fills the detail area for the selected position. A tap on a cell comes back
 * to the popup through the cell's onClick and redraws the details. The enhance button sends a
 * request from a coroutine, and a successful answer rebuilds list and details at the same
 * position. Cells and details share the position in the description array as their key, so that
 * array and the spawned cells are renewed together.
 */
#include "partners/skills/PartnerCheerInfoViewController.h"

#include "data/ResourceHelper.h"
#include "data/tables/tb_PartnerCheer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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

std::string Text(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, eTextCategory::Partner);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}

std::string LevelText(int level) { return "Lv " + std::to_string(level); }

// The node names are the contract with Awake, which finds its widgets by these strings, so a
// renamed node must be renamed there too. The two inactive item nodes are the sources the pools
// copy from; the spawned cells go under the two content nodes.
void BuildPopup(engine::GameObject& root) {
    ViewNode("Popup_PartnerCheerInfo")
        .Stretch()
        .Group()
        .Add<PartnerCheerInfoViewController>()
        .Children({
            ButtonNode("_blindBtn").Stretch(),
            ViewNode("_cheerContent"),
            PartnerCheerInfoItemViewController::Node("_cheerItem").Inactive(),
            ViewNode("explanation").Children({
                ImageNode("_cheerImg"),
                TextNode("_cheerNameText"),
                TextNode("_cheerLevelText"),
                ImageNode("_maxUnlockObj", "lock").Inactive(),
                TextNode("_cheerInfoText"),
            }),
            ViewNode("current").Children({TextNode("_currentLevelText"), TextNode("_currentAblilityText")}),
            ViewNode("next").Children({TextNode("_nextLevelText"), TextNode("_nextAblilityText")}),
            ViewNode("_materialContent"),
            PartnerSkillInfoMaterialItemViewController::Node("_materialItem").Inactive(),
            ViewNode("_priceObj").Children({ImageNode("_priceImg"), TextNode("_priceText")}),
            ViewNode("_unLockObj").Inactive(),
            ButtonNode("_levelpUpBtn").Children({
                ImageNode("_bgUp", "button_on"),
                ImageNode("_bgDown", "button_off").Inactive(),
                TextNode("_levelpUpText"),
            }),
            ViewNode("_maxLevelObj").Inactive().Children({TextNode("maxLevelText", "MAX")}),
            ButtonNode("_closeBtn", "Close"),
        })
        .BuildRoot(root);
}

} // namespace

// ---------------------------------------------------------------- list cell

ViewNode PartnerCheerInfoItemViewController::Node(const std::string& name) {
    // The root is itself the button, which is why the cell's Awake takes the Button from its own
    // object and looks up the rest by name.
    return ButtonNode(name).Add<PartnerCheerInfoItemViewController>().Children({
        TextNode("_nameText"),
        ImageNode("_iconImg"),
        ViewNode("_levelBg").Inactive().Children({TextNode("_levelText")}),
        ViewNode("_selectObj").Inactive().Children({TextNode("selectText", "Selected")}),
        ImageNode("_lockObj", "lock").Inactive(),
        ImageNode("_newMark", "new_mark").Inactive(),
    });
}

// The popup also calls this directly after each spawn, so it can run repeatedly on a reused cell.
// References already set are kept and not searched for again.
void PartnerCheerInfoItemViewController::Awake() {
    engine::GameObject& go = gameObject();
    if (!_selectBtn) _selectBtn = go.GetComponent<engine::Button>();
    if (!_iconImg) _iconImg = engine::FindWidget<engine::Image>(go, "_iconImg");
    if (!_levelText) _levelText = engine::FindWidget<engine::Text>(go, "_levelText");
    if (!_nameText) _nameText = engine::FindWidget<engine::Text>(go, "_nameText");
    if (!_selectObj) _selectObj = engine::FindChild(go, "_selectObj");
    if (!_levelBg) _levelBg = engine::FindChild(go, "_levelBg");
    if (!_lockObj) _lockObj = engine::FindChild(go, "_lockObj");
    if (!_newMark) _newMark = engine::FindChild(go, "_newMark");
}

// Fills a cell that may have shown another cheer before, so each part is set again, including the
// selection mark, which starts off. The popup turns the mark on afterwards for the selected
// position.
void PartnerCheerInfoItemViewController::SetInfo(const PartnerCheerDesc& cheerDesc, int selectIndex) {
    _index = cheerDesc.CheerId;
    _selectIndex = selectIndex;
    _level = cheerDesc.CheerLv;
    _isSelected = cheerDesc.Selected;
    _isUnlocked = cheerDesc.Unlocked;
    if (auto* button = _selectBtn.get()) {
        // A pooled cell comes through here again on a rebuild. Without clearing first, the
        // handlers would pile up and one tap would run the selection several times.
        button->onClick.RemoveAllListeners();
        Skerry::OnClick<PartnerCheerInfoItemViewController>(button, this,
                                                            &PartnerCheerInfoItemViewController::ButtonSelectObj);
    }
    SetSelectObj(false);
    Skerry::SetShown(_lockObj, !_isUnlocked);
    if (auto* icon = _iconImg.get()) icon->sprite = sys::Format("Partner_Buff_{0}", _index);
    // Level 0 means there is no level to show: the text is emptied here and its background hidden
    // below. Level 3 reads "Lv 3".
    SetText(_levelText, _level > 0 ? LevelText(_level) : std::string());
    SetText(_nameText, Text(sys::Format("PartnerCheerName_{0}", _index)));
    Skerry::SetShown(_levelBg, _level > 0);
    const auto partners = GameIoc::PartnerViewModel();
    Skerry::SetShown(_newMark, partners && partners->CheckCheerNotifications(cheerDesc));
}

// The popup is told first and takes the mark off the previously selected cell; then this cell
// marks itself. Tapping the cell already selected leaves it marked, as the popup clears nothing
// when the position is unchanged.
void PartnerCheerInfoItemViewController::ButtonSelectObj() {
    if (onClick) onClick(_selectIndex, this);
    SetSelectObj(true);
}

void PartnerCheerInfoItemViewController::SetSelectObj(bool isOn) { Skerry::SetShown(_selectObj, isOn); }

// ---------------------------------------------------------------- popup

void PartnerCheerInfoViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerCheerInfo",
                                        &BuildPopup);
}

PartnerCheerInfoViewController::PartnerCheerInfoViewController() = default;
PartnerCheerInfoViewController::~PartnerCheerInfoViewController() = default;

void PartnerCheerInfoViewController::Awake() {
    Skerry::ViewController::Awake();
    // Running the rest twice would hook the button handlers again and replace the pools.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _closeBtn = engine::FindWidget<engine::Button>(go, "_closeBtn");
    _levelpUpBtn = engine::FindWidget<engine::Button>(go, "_levelpUpBtn");
    _blindBtn = engine::FindWidget<engine::Button>(go, "_blindBtn");
    for (auto [field, name] : {std::pair{&_levelpUpText, "_levelpUpText"}, std::pair{&_priceText, "_priceText"},
                               std::pair{&_cheerNameText, "_cheerNameText"},
                               std::pair{&_cheerLevelText, "_cheerLevelText"},
                               std::pair{&_cheerInfoText, "_cheerInfoText"},
                               std::pair{&_currentAblilityText, "_currentAblilityText"},
                               std::pair{&_currentLevelText, "_currentLevelText"},
                               std::pair{&_nextAblilityText, "_nextAblilityText"},
                               std::pair{&_nextLevelText, "_nextLevelText"}})
        *field = engine::FindWidget<engine::Text>(go, name);
    for (auto [field, name] : {std::pair{&_bgUp, "_bgUp"}, std::pair{&_bgDown, "_bgDown"},
                               std::pair{&_cheerItem, "_cheerItem"}, std::pair{&_materialItem, "_materialItem"},
                               std::pair{&_priceObj, "_priceObj"}, std::pair{&_unLockObj, "_unLockObj"},
                               std::pair{&_maxLevelObj, "_maxLevelObj"}, std::pair{&_maxUnlockObj, "_maxUnlockObj"}})
        *field = engine::FindChild(go, name);
    if (auto* content = engine::FindChild(go, "_cheerContent")) _cheerContent = &content->transform();
    if (auto* content = engine::FindChild(go, "_materialContent")) _materialContent = &content->transform();
    _priceImg = engine::FindWidget<engine::Image>(go, "_priceImg");
    _cheerImg = engine::FindWidget<engine::Image>(go, "_cheerImg");
    // The pool needs the inactive item found above, so this must follow the name lookups. If the
    // item is missing, no pool is made and the code that spawns and despawns skips its work.
    if (auto* source = _cheerItem.get())
        _cheerPool = std::make_unique<SimpleBlueprintPool>(source->transform().parent(), source, 0);
    if (auto* source = _materialItem.get())
        _materialPool = std::make_unique<SimpleBlueprintPool>(source->transform().parent(), source, 0);
    using Self = PartnerCheerInfoViewController;
    Skerry::OnClick<Self>(_levelpUpBtn.get(), this, &Self::ButtonTryLevelup);
    Skerry::OnClick<Self>(_closeBtn.get(), this, &Self::ButtonClose);
    Skerry::OnClick<Self>(_blindBtn.get(), this, &Self::ButtonClose);
}

void PartnerCheerInfoViewController::Show(const Skerry::ParametersReader& parameters) {
    Skerry::ViewController::Show(parameters);
    Init();
}

// Takes the same way out as the close button, so the cheer popup is opened again here as well.
void PartnerCheerInfoViewController::OnBackKey() { ButtonClose(); }

// Runs on each Show, so a reopened popup forgets the position and cell chosen last time. Position
// 0 is the fallback when no description is flagged as selected.
void PartnerCheerInfoViewController::Init() {
    _partnerVm = GameIoc::PartnerViewModel();
    _selectIndex = 0;
    _preSelectVc = nullptr;
    SetCheerInfoItems(true);
}

void PartnerCheerInfoViewController::CheerOjectDeSpawnPool() {
    if (_cheerPool) _cheerPool->DespawnChildren(_cheerContent.get());
}
void PartnerCheerInfoViewController::MaterialDeSpawnPool() {
    if (_materialPool) _materialPool->DespawnChildren(_materialContent.get());
}

// Rebuilds the list from fresh data. On first opening, the position comes from the description
// flagged Selected; on a later refresh the current position is kept. After enhancing the cheer at
// position 2, for example, the popup stays on 2 even if the flag is on position 0.
void PartnerCheerInfoViewController::SetCheerInfoItems(bool isFistOpen) {
    CheerOjectDeSpawnPool();
    _cheerDescArray = _partnerVm ? _partnerVm->GetPartnerCheerData() : decltype(_cheerDescArray){};
    if (_cheerPool && _cheerContent) {
        // The cells keep the tap handler beyond this call, so it captures a Ref that is checked at
        // the tap instead of a bare pointer to the popup.
        const engine::Ref<PartnerCheerInfoViewController> self(this);
        for (std::size_t i = 0; i < _cheerDescArray.size(); ++i) {
            const auto& cheer = _cheerDescArray[i];
            // A null entry gets no cell but still uses up its position, so cell positions can have
            // gaps.
            if (!cheer) continue;
            engine::GameObject* go = _cheerPool->Spawn(_cheerContent.get());
            if (!go) break;
            go->SetName("cheerInfo_" + std::to_string(cheer->CheerId));
            // The source item is inactive, so the spawned cell is switched on explicitly.
            go->SetActive(true);
            auto* cell = go->GetComponent<PartnerCheerInfoItemViewController>();
            if (!cell) continue;
            const int position = static_cast<int>(i);
            cell->_cheerVc = this;
            // SetInfo writes through the widget references, so they have to be found before it
            // runs.
            cell->Awake();
            cell->SetInfo(*cheer, position);
            // This must come after SetInfo, which turns the selection mark off.
            if (isFistOpen ? cheer->Selected : position == _selectIndex) {
                if (isFistOpen) _selectIndex = position;
                cell->SetSelectObj(true);
            }
            cell->onClick = [self](int at, PartnerCheerInfoItemViewController* tapped) {
                if (auto* popup = self.get()) popup->SelectRefreshCheerInfo(at, tapped);
            };
        }
    }
    // Also runs when the list is empty: CellAt then gives null and SetCheerInfo takes its branch
    // for having nothing to explain.
    SelectRefreshCheerInfo(_selectIndex, CellAt(_selectIndex));
}

// Despite its name, the second argument is the newly chosen cell; it is stored as the one to
// unmark at the next change. Going from position 0 to 2 unmarks cell 0 here, while cell 2 marks
// itself in ButtonSelectObj.
void PartnerCheerInfoViewController::SelectRefreshCheerInfo(int selectArrayIndex,
                                                            PartnerCheerInfoItemViewController* preSelectVc) {
    // The comparison needs the old _selectIndex, so it comes before the assignment below. A list
    // rebuild passes the unchanged position, which keeps it from touching the earlier cell,
    // already returned to the pool.
    if (auto* previous = _preSelectVc.get(); previous && selectArrayIndex != _selectIndex) previous->SetSelectObj(false);
    _preSelectVc = preSelectVc;
    _selectIndex = selectArrayIndex;
    SetCheerInfo();
}

// Redraws the details for _selectIndex. Two facts steer it: whether the cheer is unlocked picks
// the texts, and whether a next item exists decides if the button, price and materials appear at
// all. No next item means the top level is reached, and the max sign takes the button's place.
void PartnerCheerInfoViewController::SetCheerInfo() {
    if (_selectIndex < 0 || _selectIndex >= static_cast<int>(_cheerDescArray.size()) ||
        !_cheerDescArray[static_cast<std::size_t>(_selectIndex)]) {
        engine::Log::Warning("Popup_PartnerCheerInfo: the selected partner has no cheer to explain");
        // Clears material cells left by an earlier selection, along with the button and price, so
        // nothing can be bought without a valid description.
        MaterialDeSpawnPool();
        if (auto* button = _levelpUpBtn.get()) button->gameObject().SetActive(false);
        Skerry::SetShown(_priceObj, false);
        return;
    }
    const PartnerCheerDesc& cheer = *_cheerDescArray[static_cast<std::size_t>(_selectIndex)];
    if (auto* icon = _cheerImg.get()) icon->sprite = sys::Format("Partner_Buff_{0}", cheer.CheerId);
    SetText(_cheerLevelText, cheer.CheerLv > 0 ? LevelText(cheer.CheerLv) : Text("Partner_Skill_Lv_Locked"));
    SetText(_cheerNameText, Text(sys::Format("PartnerCheerName_{0}", cheer.CheerId)));
    SetText(_cheerInfoText, Text(sys::Format("PartnerCheerdesc_{0}", cheer.CheerId)));
    Skerry::SetShown(_maxUnlockObj, !cheer.Unlocked);

    const auto& next = cheer.NextItem;
    if (cheer.Unlocked) {
        SetCheerStatusInfo();
        SetText(_levelpUpText, Text("PartnerCheer_Reinforce"));
    } else {
        Skerry::SetShown(_priceObj, false);
        SetText(_currentAblilityText, "");
        SetText(_currentLevelText, Text("Partner_Skill_Lv_Locked"));
        // A locked cheer has no current ability to show, so the next item supplies what unlocking
        // would bring.
        SetText(_nextAblilityText, next ? CheerAbilitiesToString(*next) : std::string());
        SetText(_nextLevelText, next ? LevelText(next->CheerLv) : std::string());
        // The button's own word: the shared "unlocked" state text would
        // name a locked cheer's unlock button "Unlocked".
        SetText(_levelpUpText, Text("PartnerCheer_Unlock"));
    }

    if (auto* button = _levelpUpBtn.get()) button->gameObject().SetActive(next != nullptr);
    Skerry::SetShown(_maxLevelObj, next == nullptr);

    // Both stay false without a next item, so the button is also left not interactable at the top
    // level.
    bool materialsHeld = false;
    bool currencyHeld = false;
    if (next) {
        // This call draws the material cells as well as checking them, so it runs whatever the
        // currency check says. Joining the two with a short-circuit that tests currency first
        // would leave the list undrawn when money is short.
        materialsHeld = SetMaterialList();
        const auto player = GameIoc::PlayerViewModel();
        currencyHeld = player && player->CompareConsumeItemCount(next->CheerCostType, next->CheerCostCount);
    } else {
        // SetMaterialList, which normally clears the old cells, isn't called here, so the previous
        // cheer's materials must be removed separately.
        MaterialDeSpawnPool();
    }
    // Both conditions are required: with 3 of 5 needed pieces, the button stays disabled and shows
    // its off background however much currency the player has.
    const bool possible = materialsHeld && currencyHeld;
    if (auto* button = _levelpUpBtn.get()) button->SetInteractable(possible);
    Skerry::SetShown(_bgUp, possible);
    Skerry::SetShown(_bgDown, !possible);

    // A locked cheer shows its price too: the unlock costs the first level's.
    Skerry::SetShown(_priceObj, next != nullptr);
    if (next) {
        SetText(_priceText, QX_Util::GetThousandCommaText(next->CheerCostCount));
        if (auto* image = _priceImg.get()) image->sprite = ResourceHelper::ItemSpriteName(next->CheerCostType);
    }
}

// Fills the current and next columns for an unlocked cheer. At the top level the next ability text
// becomes the max message and the next level is emptied, so no value from an earlier selection
// remains.
void PartnerCheerInfoViewController::SetCheerStatusInfo() {
    if (_selectIndex < 0 || _selectIndex >= static_cast<int>(_cheerDescArray.size())) return;
    const auto& cheer = _cheerDescArray[static_cast<std::size_t>(_selectIndex)];
    if (!cheer) return;
    SetText(_currentAblilityText, cheer->Item ? CheerAbilitiesToString(*cheer->Item) : std::string());
    SetText(_currentLevelText, LevelText(cheer->CheerLv));
    if (cheer->NextItem) {
        SetText(_nextAblilityText, CheerAbilitiesToString(*cheer->NextItem));
        SetText(_nextLevelText, LevelText(cheer->NextItem->CheerLv));
    } else {
        SetText(_nextAblilityText, Text("PartnerSkill_Reinforce_Max"));
        SetText(_nextLevelText, "");
    }
}

std::string PartnerCheerInfoViewController::CheerAbilitiesToString(const tb_PartnerCheerEx& cheerTbl) {
    return PartnerSkillTexts::AbilityLines(cheerTbl.Ability);
}

// Draws a cell per material and returns whether all are held in the needed amount. A cheer without
// materials returns true, leaving the decision to the currency check.
bool PartnerCheerInfoViewController::SetMaterialList() {
    MaterialDeSpawnPool();
    if (_selectIndex < 0 || _selectIndex >= static_cast<int>(_cheerDescArray.size())) return true;
    const auto& cheer = _cheerDescArray[static_cast<std::size_t>(_selectIndex)];
    if (!cheer) return true;
    bool held = true;
    for (const auto& material : cheer->Materials) {
        // Without a view model the held amount counts as 0, so any positive need fails.
        const int have = _partnerVm ? _partnerVm->GetCurrentNumnberOfMaterials(material.ItemIndex, material.ItemType) : 0;
        // One shortage settles the result but the loop goes on, so the remaining materials are
        // still drawn. Holding 3 of 5 and then 9 of 2 gives false, with both cells shown.
        held = held && have >= material.NeedAmount;
        engine::GameObject* go = _materialPool && _materialContent ? _materialPool->Spawn(_materialContent.get()) : nullptr;
        // The amount has already been counted, so a cell that can't be spawned doesn't change the
        // result.
        if (!go) continue;
        go->SetName("material_" + std::to_string(material.ItemIndex));
        go->SetActive(true);
        if (auto* cell = go->GetComponent<PartnerSkillInfoMaterialItemViewController>())
            cell->Set(material.ItemType, material.PartnerItem != nullptr, material.ItemIndex, have, material.NeedAmount);
    }
    return held;
}

// Serves locked and unlocked cheers alike, since the request carries the selected description and
// only the button's label differs between unlocking and enhancing.
void PartnerCheerInfoViewController::ButtonTryLevelup() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    StartCoroutine(Enhance());
}

void PartnerCheerInfoViewController::ButtonTryUnLock() { ButtonTryLevelup(); }

engine::Routine PartnerCheerInfoViewController::Enhance() {
    // The local copy keeps this view model alive while the coroutine waits, even if a reopening
    // assigns _partnerVm again through Init.
    const auto partners = _partnerVm;
    if (!partners || _selectIndex < 0 || _selectIndex >= static_cast<int>(_cheerDescArray.size())) co_return;
    // The button held by this call until its own answer, also across a close
    // and a reopening of the popup.
    const auto handle = Rivercast::HoldUntilAnswered(
        partners->RequestCheerEnhance(_cheerDescArray[static_cast<std::size_t>(_selectIndex)]),
        Skerry::RequestGuard::Take(_levelpUpBtn.get()));
    co_await handle;
    // A failed request leaves the list, the position and the details as they were.
    if (!handle->IsSuccess()) co_return;
    // The descriptions held here predate the answer, so all of them are fetched again; passing
    // false keeps the enhanced cheer on display.
    SetCheerInfoItems(false);
}

void PartnerCheerInfoViewController::ButtonCancel() { ButtonClose(); }

// Shared by the close button, the full-size button behind the content and the back key. This popup
// is popped before the cheer popup is pushed, so the new one doesn't end up stacked on top of it.
void PartnerCheerInfoViewController::ButtonClose() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    FlowNavigationHelper::Pop(this);
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerCheer);
}

// Compares the position stored in the cell, not its place among the children, because null
// descriptions leave gaps. With entries at 0 and 2 and a null at 1, position 2 finds the second
// cell and position 1 gives null.
PartnerCheerInfoItemViewController* PartnerCheerInfoViewController::CellAt(int position) const {
    for (auto* cell : Cells())
        if (cell->_selectIndex == position) return cell;
    return nullptr;
}

std::vector<PartnerCheerInfoItemViewController*> PartnerCheerInfoViewController::Cells() const {
    return Skerry::CellsUnder<PartnerCheerInfoItemViewController>(_cheerContent.get());
}

} // namespace Rivercast
