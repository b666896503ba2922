/*
 * Fills a wardrobe popup with one cell per costume part, previews a tapped part on the partner's
 * figure and asks the view model to make a part permanent. A cell tap runs through
 * PreviousSelectActive and SelectPreviewCostume, while the wear button runs through ChangeCoustume
 * and a coroutine that waits for the reply. The tabs and the all-items button change the room, tab
 * or filter and then rebuild the cells with SetPartenrClothItem. Previews sit in
 * _previousPreviewSavedDic, at most one per part type, and outlive the cells across a rebuild.
 * Awake has to resolve the widgets before Show runs Init.
 */
#include "partners/room/Partner_PopupCloth.h"

#include "common/Popup_CommonItemInfo.h"
#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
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
#include "partners/room/PartnerRoomParts.h"

namespace Rivercast {

using Skerry::OnClick;
using Skerry::QX_Enum;
using Skerry::SetShown;
using T = PartnerItemType;
using Costume = PartnerFigureMessages::ChangeCostumeMessage;

namespace {

std::string PartnerText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::Partner);
}

// The index is the same number the costume messages carry: a resource id from a cell, or the
// equipped index from the view model. Without an atlas manager the image keeps its present atlas
// and only the sprite name changes.
void ShowPartnerItem(const engine::Ref<AtlasImage>& image, int index) {
    if (auto* i = image.get()) {
        if (auto* atlases = AtlasManager::Instance()) i->SetAtlas(atlases->GetAtlas(AtlasManager::AtlasType::PartnerItem));
        i->SetSpriteName(ResourceHelper::PartnerItemSpriteName(index));
    }
}

void SendCostume(T type, int index) { engine::MessageBroker::Default().Publish(Costume{type, index}); }

// The slot icon of a part type: (accessories row?, position).
std::optional<std::pair<bool, int>> IconOf(T type) {
    // The positions must agree with the type lists in SetEquipIcons and with the anchor numbers
    // the tab handlers pass in. Hair is 0 and clothes 1 here, although the combined style tab
    // lists clothes first.
    switch (type) {
    case T::Hair: return std::pair{false, 0};
    case T::Clothes: return std::pair{false, 1};
    case T::AccHead: return std::pair{true, 0};
    case T::AccFace: return std::pair{true, 1};
    case T::AccUpperBody: return std::pair{true, 2};
    case T::AccArm: return std::pair{true, 3};
    default: return std::nullopt;
    }
}

// How far the bottom panel travels down from its resting height, in the panel's local units.
constexpr float kSlideDistance = 300.0f;

} // namespace

// ---- a cell ----

void PartnerClothItemListUnit::Awake() {
    // SetInfo calls this directly and the engine may call it as well, so the flag keeps each
    // button from getting its click handler twice.
    if (wired_) return;
    wired_ = true;
    engine::GameObject& go = gameObject();
    _selectBtn = go.GetComponent<engine::Button>();
    _changeCostumeBtn = engine::FindWidget<engine::Button>(go, "_changeCostumeBtn");
    _descriptionBtn = engine::FindWidget<engine::Button>(go, "_descriptionBtn");
    _image = engine::FindWidget<AtlasImage>(go, "_image");
    _itemInfoText = engine::FindWidget<engine::Text>(go, "_itemInfoText");
    _conditionText = engine::FindWidget<engine::Text>(go, "_conditionText");
    _selectObj = engine::FindChild(go, "_selectObj");
    _wareObj = engine::FindChild(go, "_wareObj");
    _lockObj = engine::FindChild(go, "_lockObj");
    _conditionObj = engine::FindChild(go, "_conditionObj");
    OnClick<PartnerClothItemListUnit>(_selectBtn.get(), this, &PartnerClothItemListUnit::ButtonSelectObj);
    OnClick<PartnerClothItemListUnit>(_changeCostumeBtn.get(), this, &PartnerClothItemListUnit::ButtonChangeCostume);
    OnClick<PartnerClothItemListUnit>(_descriptionBtn.get(), this, &PartnerClothItemListUnit::ButtonDescription);
}

void PartnerClothItemListUnit::SetInfo(PartnerItemType type, int index, int resourceId, bool isEquip, bool unLocked) {
    // Resolves the widget references first, because everything after this writes through them. The
    // call costs nothing if the cell is already wired.
    Awake();
    _type = type;
    _index = index;
    _resourceId = resourceId;
    _isEquip = isEquip;
    _isUnlocked = unLocked;
    ShowPartnerItem(_image, resourceId);
    // The text key is built from the resource id, not the item index: id 205 looks up
    // tb_PartnerItem_name_205.
    if (auto* t = _itemInfoText.get())
        t->text = Skerry::QX_Localization::Instance().GetText(sys::Format("tb_PartnerItem_name_{0}", resourceId),
                                                              "tb_PartnerItem");
    SetShown(_lockObj, !unLocked);
    SetPreviewRevert();
}

// Puts the label back to its state without a preview: shown with the wearing text on the equipped
// part, hidden and empty on any other. The selection mark and the wear button are left alone, as
// SetPreviousSelectCancelObj handles those.
void PartnerClothItemListUnit::SetPreviewRevert() {
    SetShown(_conditionObj, _isEquip);
    if (auto* t = _conditionText.get()) t->text = _isEquip ? PartnerText("PartnerCloth_Wearing") : std::string();
}

// Leaves the condition label untouched on purpose of the preview rules: in a tab with several
// types, a previewed hair cell keeps its try-on label when a clothes cell is tapped next, since
// both previews are still on the figure.
void PartnerClothItemListUnit::SetPreviousSelectCancelObj() {
    SetShown(_selectObj, false);
    SetShown(_changeCostumeBtn, false);
}

void PartnerClothItemListUnit::ButtonSelectObj() {
    auto* popup = _clothVc.get();
    if (!popup) return;
    // Has to come before this cell turns on its own mark, so that the earlier selection is cleared
    // and the popup remembers this cell as the current one.
    popup->PreviousSelectActive(this);
    SetShown(_selectObj, true);
    SetShown(_conditionObj, true);
    if (auto* t = _conditionText.get())
        t->text = _isEquip ? PartnerText("PartnerCloth_Wearing") : PartnerText("PartnerCloth_TryItOn");
    // A locked part can still be previewed, but the wear button stays hidden for it. It also stays
    // hidden for the part she already wears, so only an unlocked, unequipped part can go on to
    // ButtonChangeCostume.
    SetShown(_changeCostumeBtn, !_isEquip && _isUnlocked);
    popup->SelectPreviewCostume(_type, _resourceId, this);
}

void PartnerClothItemListUnit::ButtonChangeCostume() {
    auto* popup = _clothVc.get();
    if (!popup) return;
    // Passes the resource id, the number the request and the figure message use. The item index is
    // needed only for the description popup.
    popup->ChangeCoustume(_type, _resourceId);
    if (auto* t = _conditionText.get()) t->text = PartnerText("PartnerCloth_Wearing");
}

void PartnerClothItemListUnit::ButtonDescription() {
    Skerry::QX_Sound::Instance().PlayEffect(QX_Enum::eSound::FX_BT_Tok);
    // The item popup is opened by item index here, unlike the preview and wear calls, which use
    // the resource id. Nothing is opened if the push yields no popup.
    if (auto* info = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo))
        info->OpenPartner(_index, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}

// ---- the popup ----

std::vector<PartnerItemType> Partner_PopupCloth::TypesOf(ClothRoomType room, PartnerClothType tab) {
    // The room matters only for the All tab; each other tab names a single type whatever the room
    // is. The order of the returned types is handed on to GetCostumes.
    switch (tab) {
    case PartnerClothType::All:
        return room == ClothRoomType::Style ? std::vector<T>{T::Clothes, T::Hair}
                                            : std::vector<T>{T::AccHead, T::AccFace, T::AccUpperBody, T::AccArm};
    case PartnerClothType::Cloth: return {T::Clothes};
    case PartnerClothType::Hair: return {T::Hair};
    case PartnerClothType::accHead: return {T::AccHead};
    case PartnerClothType::accFace: return {T::AccFace};
    case PartnerClothType::accUpperBody: return {T::AccUpperBody};
    case PartnerClothType::accArm: return {T::AccArm};
    }
    // Reached only by a value outside the enum, which then lists no types.
    return {};
}

void Partner_PopupCloth::RegisterTemplate() {
    using engine::ButtonNode;
    using engine::ImageNode;
    using engine::TextNode;
    using engine::ToggleNode;
    using engine::ViewNode;
    // The node names are the keys that the two Awake methods search for, odd spellings included.
    // Renaming a node here without changing the lookup leaves that widget reference null, and its
    // feature silently does nothing.
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerCloth", [](engine::GameObject& root) {
            // The prototype starts inactive and lives inside _clothContent beside its copies. That
            // is why the rebuild spares it when clearing, activates each copy, and Cells skips it.
            ViewNode cell = ButtonNode("_clothPrefeb");
            cell.Inactive().Add<PartnerClothItemListUnit>().Children({
                ViewNode("_image").Add<AtlasImage>(),
                TextNode("_itemInfoText"),
                ImageNode("_selectObj", "select_mark").Inactive(),
                ImageNode("_wareObj", "ware_mark").Inactive(),
                ImageNode("_lockObj", "lock").Inactive(),
                ViewNode("_conditionObj").Inactive().Child(TextNode("_conditionText")),
                ButtonNode("_changeCostumeBtn", "Wear").Inactive(),
                ButtonNode("_descriptionBtn", "Info"),
            });
            // Awake finds these icons by their position under the row, not by name, so the order
            // of the children decides which slot each one shows. Their inner nodes share the same
            // names in every icon and are searched for within one icon at a time.
            auto icon = [](const std::string& name) {
                return ViewNode(name).Children({ImageNode("_CheckIconImg", "check").Inactive(),
                                                ViewNode("_ItemIconImg").Add<AtlasImage>()});
            };
            ViewNode("Popup_PartnerCloth")
                .Stretch()
                .Group()
                .Add<Partner_PopupCloth>()
                .Children({
                    ViewNode("_styleLeftAnchor").Children({icon("style_0"), icon("style_1")}),
                    ViewNode("_accessoryLeftAnchor")
                        .Children({icon("accessory_0"), icon("accessory_1"), icon("accessory_2"), icon("accessory_3")}),
                    ViewNode("_preViewObj").Inactive().Child(ButtonNode("_preViewBtn", "Revert")),
                    ButtonNode("_clothRoomAllviewBnt", "All items")
                        .Child(ImageNode("_clothRoomAllviewImg", "check").Inactive()),
                    ViewNode("_bottomGroupObj").Children({
                        ButtonNode("_slideBtn").Child(ImageNode("_slideIcon", "arrow")),
                        ViewNode("tabs").Add<engine::ToggleGroup>().Children({
                            ToggleNode("_styleAllViewToggle", "Style"),
                            ToggleNode("_clothToggle", "Clothes"),
                            ToggleNode("_hairTabToggle", "Hair"),
                            ToggleNode("_accessoryAllViewTabToggle", "Accessories"),
                            ToggleNode("_headTabToggle", "Head"),
                            ToggleNode("_faceTabToggle", "Face"),
                            ToggleNode("_uppperBodyTabToggle", "Upper body"),
                            ToggleNode("_armToggle", "Arm"),
                        }),
                        ViewNode("_clothContent").Child(std::move(cell)),
                    }),
                    ButtonNode("_closeBtn", "Close"),
                })
                .BuildRoot(root);
        });
}

void Partner_PopupCloth::Awake() {
    PopupViewController::Awake();
    // The base Awake runs on each call, but the wiring below happens once. A second pass would add
    // a second listener to each toggle and rebuild the list twice per tab change.
    if (wired_) return;
    wired_ = true;
    engine::GameObject& go = gameObject();
    _preViewObj = engine::FindChild(go, "_preViewObj");
    _preViewBtn = engine::FindWidget<engine::Button>(go, "_preViewBtn");
    _clothRoomAllviewBnt = engine::FindWidget<engine::Button>(go, "_clothRoomAllviewBnt");
    _clothRoomAllviewImg = engine::FindChild(go, "_clothRoomAllviewImg");
    _bottomGroupObj = engine::FindChild(go, "_bottomGroupObj");
    _slideBtn = engine::FindWidget<engine::Button>(go, "_slideBtn");
    _slideIcon = engine::FindChild(go, "_slideIcon");
    _clothContent = engine::FindChild(go, "_clothContent");
    _clothPrefeb = engine::FindChild(go, "_clothPrefeb");
    _closeBtn = engine::FindWidget<engine::Button>(go, "_closeBtn");
    // Collects one row of slot icons. A missing row gives an empty vector, and a missing child
    // gives an entry with null references, so the positions of the others do not shift. Code that
    // indexes a row therefore checks its size first.
    auto icons = [&](const char* row, int count) {
        std::vector<LeftCategotyIcon> out;
        engine::GameObject* parent = engine::FindChild(go, row);
        for (int i = 0; i < count && parent; ++i) {
            engine::GameObject* icon = parent->transform().childCount() > i ? &parent->transform().GetChild(i).gameObject() : nullptr;
            out.push_back({icon ? engine::FindChild(*icon, "_CheckIconImg") : nullptr,
                           icon ? engine::FindWidget<AtlasImage>(*icon, "_ItemIconImg") : nullptr});
        }
        return out;
    };
    _styleLeftAnchor = icons("_styleLeftAnchor", 2);
    _accessoryLeftAnchor = icons("_accessoryLeftAnchor", 4);
    OnClick<Partner_PopupCloth>(_closeBtn.get(), this, &Partner_PopupCloth::ButtonClose);
    OnClick<Partner_PopupCloth>(_preViewBtn.get(), this, &Partner_PopupCloth::ButtonSelectItemPreViewRevert);
    OnClick<Partner_PopupCloth>(_clothRoomAllviewBnt.get(), this, &Partner_PopupCloth::ButtonClothRoomTypeAllItemView);
    OnClick<Partner_PopupCloth>(_slideBtn.get(), this, &Partner_PopupCloth::ButtonBottomSlider);
    auto* group = engine::FindWidget<engine::ToggleGroup>(go, "tabs");
    const engine::Ref<Partner_PopupCloth> self(this);
    // Looks up one toggle, joins it to the tab group and forwards its changes to a member handler.
    // The listener holds a Ref rather than a bare this, and checks it before calling. A toggle
    // that is not found leaves its field null and is skipped.
    auto bind = [&](engine::Ref<engine::Toggle>& field, const char* name, void (Partner_PopupCloth::*handler)(bool)) {
        field = engine::FindWidget<engine::Toggle>(go, name);
        auto* t = field.get();
        if (!t) return;
        if (group) t->SetGroup(group);
        t->onValueChanged.AddListener([self, handler](bool on) {
            if (auto* p = self.get()) (p->*handler)(on);
        });
    };
    bind(_styleAllViewToggle, "_styleAllViewToggle", &Partner_PopupCloth::ButtonStyleAllItemView);
    bind(_clothToggle, "_clothToggle", &Partner_PopupCloth::ButtonBottomCloth);
    bind(_hairTabToggle, "_hairTabToggle", &Partner_PopupCloth::ButtonBottomHair);
    bind(_accessoryAllViewTabToggle, "_accessoryAllViewTabToggle", &Partner_PopupCloth::ButtonAccessoryAllItemView);
    bind(_headTabToggle, "_headTabToggle", &Partner_PopupCloth::ButtonBottomAccHead);
    bind(_faceTabToggle, "_faceTabToggle", &Partner_PopupCloth::ButtonBottomAccFace);
    bind(_uppperBodyTabToggle, "_uppperBodyTabToggle", &Partner_PopupCloth::ButtonBottomAccUpperBody);
    bind(_armToggle, "_armToggle", &Partner_PopupCloth::ButtonBottomAccArm);
    // Records the resting positions before anything has moved. Init restores them, and the slider
    // measures its travel from the panel's value, so reading them later could capture a lowered
    // panel.
    if (auto* panel = _bottomGroupObj.get()) _defaultBottomPos = panel->transform().localPosition();
    if (auto* content = _clothContent.get())
        if (auto* rect = content->GetComponent<engine::RectTransform>()) _defaultContentPos = rect->anchoredPosition;
}

void Partner_PopupCloth::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    // Wiring is done once in Awake, but the popup's state is reset on each Show, so it opens on
    // the combined style tab with no previews left over.
    Init();
}

void Partner_PopupCloth::Init() {
    _isAllItemView = false;
    SetShown(_clothRoomAllviewImg, false);
    SetShown(_preViewObj, false);
    // Cleared before the list is built further down; otherwise SetPartenrClothItem would tie old
    // previews to the new cells.
    _previousPreviewSavedDic.clear();
    _previousSelectObj = nullptr;
    _currentClothRommT = ClothRoomType::Style;
    _currentClothType = PartnerClothType::All;
    _isSliderPosDown = false;
    _isBottomSlideActive = false;
    // Panel, arrow and content are put back directly, without a tween, to match _isSliderPosDown
    // being false.
    if (auto* panel = _bottomGroupObj.get()) panel->transform().SetLocalPosition(_defaultBottomPos);
    if (auto* arrow = _slideIcon.get()) arrow->transform().SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    if (auto* content = _clothContent.get())
        if (auto* rect = content->GetComponent<engine::RectTransform>()) rect->anchoredPosition = _defaultContentPos;
    // The toggles are set without notifying, because each change would otherwise reach OnTab. The
    // list is then built once, by the direct call below, after room and tab have been set.
    for (auto* toggle : {_accessoryAllViewTabToggle.get(), _clothToggle.get(), _hairTabToggle.get(), _headTabToggle.get(),
                         _faceTabToggle.get(), _uppperBodyTabToggle.get(), _armToggle.get()})
        if (toggle) toggle->SetIsOnWithoutNotify(false);
    if (auto* toggle = _styleAllViewToggle.get()) toggle->SetIsOnWithoutNotify(true);
    SetPartenrClothItem();
    // The index has no effect here: with the All tab selected, both style marks are lit.
    SetLeftAnchorCheckObjOnOff(0);
    SetEquipIcons();
}

void Partner_PopupCloth::SetEquipIcons() {
    const auto partners = GameIoc::PartnerViewModel();
    const int partner = SelectedPartnerIndex();
    // Walks the types in slot order and asks the view model for the equipped part of each. Without
    // a view model index 0 is used, and types beyond the end of a short row are skipped.
    auto fill = [&](std::vector<LeftCategotyIcon>& row, std::initializer_list<T> types) {
        int i = 0;
        for (const T type : types) {
            if (i < static_cast<int>(row.size()))
                ShowPartnerItem(row[static_cast<std::size_t>(i)]._ItemIconImg,
                                partners ? partners->GetEquipCostumeIndex(type, partner) : 0);
            ++i;
        }
    };
    fill(_styleLeftAnchor, {T::Hair, T::Clothes});
    fill(_accessoryLeftAnchor, {T::AccHead, T::AccFace, T::AccUpperBody, T::AccArm});
}

// Gathers the live cells from the content's children, leaving out the prototype and inactive
// objects. The result holds plain pointers, valid only until the next rebuild, so callers should
// use it at once and not store it.
std::vector<PartnerClothItemListUnit*> Partner_PopupCloth::Cells() const {
    std::vector<PartnerClothItemListUnit*> cells;
    if (auto* content = _clothContent.get())
        for (int i = 0; i < content->transform().childCount(); ++i) {
            engine::GameObject& child = content->transform().GetChild(i).gameObject();
            if (&child == _clothPrefeb.get() || !child.activeSelf()) continue;
            if (auto* cell = child.GetComponent<PartnerClothItemListUnit>()) cells.push_back(cell);
        }
    return cells;
}

void Partner_PopupCloth::SetPartenrClothItem() {
    // Forgotten first, because the cells are about to be cleared and the selection belonged to one
    // of them.
    _previousSelectObj = nullptr;
    auto* content = _clothContent.get();
    auto* prototype = _clothPrefeb.get();
    if (content) Skerry::ClearChildren(*content, prototype);
    const auto partners = GameIoc::PartnerViewModel();
    const auto types = TypesOf(_currentClothRommT, _currentClothType);
    // The description list is refreshed even if the content or the prototype is missing; only the
    // building of cells is skipped in that case. No view model gives an empty list.
    _costumeDescList = partners ? partners->GetCostumes(types, _isAllItemView) : decltype(_costumeDescList){};
    if (!content || !prototype) return;
    for (const auto& costume : _costumeDescList) {
        // An entry without a description or an item gets no cell, so the number of cells can be
        // smaller than the list.
        if (!costume || !costume->Item) continue;
        engine::GameObject* go = engine::Instantiate(*prototype, &content->transform());
        go->SetActive(true);
        go->SetName("cloth_" + std::to_string(costume->Item->ResourceId));
        if (auto* cell = go->GetComponent<PartnerClothItemListUnit>()) {
            // The back reference must be set for the cell to work: its select and wear handlers
            // return at once without it.
            cell->_clothVc = this;
            cell->SetInfo(costume->ItemType, costume->Item->Index, costume->Item->ResourceId, costume->IsEquip,
                          costume->Unlocked);
            cell->SetPreviousSelectCancelObj();
        }
    }
    // The previews survived the rebuild but their cells did not, so the saved references are
    // pointed at the new ones.
    if (!_previousPreviewSavedDic.empty()) SetPreviewRevertCosutumeList();
}

void Partner_PopupCloth::SetPreviewRevertCosutumeList() {
    for (auto* cell : Cells()) {
        // A cell matches on both type and resource id. With hair 12 saved, switching to the
        // clothes tab finds no match and leaves the entry alone; returning to the hair tab stores
        // the new cell for 12, so a later hair preview can reset that cell's label.
        const auto it = _previousPreviewSavedDic.find(cell->Type());
        if (it == _previousPreviewSavedDic.end() || it->second.first != cell->ItemIndex()) continue;
        it->second.second = cell;
        cell->SetPreviewRevert();
    }
}

void Partner_PopupCloth::SetLeftAnchorCheckObjOnOff(int leftAnchorIndex) {
    const bool style = _currentClothRommT == ClothRoomType::Style;
    const bool all = _currentClothType == PartnerClothType::All;
    auto set = [](std::vector<LeftCategotyIcon>& row, std::function<bool(int)> on) {
        for (std::size_t i = 0; i < row.size(); ++i) SetShown(row[i]._CheckIconImg, on(static_cast<int>(i)));
    };
    // The combined tab lights the whole row of its room and darkens the other, ignoring the index.
    // A single tab lights one icon: the face tab passes 1, so only the second accessory icon is
    // marked.
    if (all) {
        set(_styleLeftAnchor, [style](int) { return style; });
        set(_accessoryLeftAnchor, [style](int) { return !style; });
        return;
    }
    set(_styleLeftAnchor, [&](int i) { return style && i == leftAnchorIndex; });
    set(_accessoryLeftAnchor, [&](int i) { return !style && i == leftAnchorIndex; });
}

void Partner_PopupCloth::OnTab(bool value, ClothRoomType room, PartnerClothType tab, int anchor) {
    // Changing tabs also notifies the toggle that was switched off. Ignoring that call keeps the
    // tab being left from overwriting the new choice and rebuilding the list a second time.
    if (!value) return;
    _currentClothRommT = room;
    _currentClothType = tab;
    SetPartenrClothItem();
    SetLeftAnchorCheckObjOnOff(anchor);
}

void Partner_PopupCloth::ButtonClothRoomTypeAllItemView() {
    // Only the filter handed to GetCostumes changes. Room, tab and previews are kept, and the
    // rebuild connects the previews to the new cells.
    _isAllItemView = !_isAllItemView;
    SetShown(_clothRoomAllviewImg, _isAllItemView);
    SetPartenrClothItem();
}

void Partner_PopupCloth::ButtonBottomSlider() {
    // Taps are ignored while the panel is moving; ResultSlider clears the flag once the move is
    // complete.
    if (_isBottomSlideActive) return;
    auto* panel = _bottomGroupObj.get();
    auto* arrow = _slideIcon.get();
    _isBottomSlideActive = true;
    const bool down = !_isSliderPosDown;
    _isSliderPosDown = down;
    const engine::Ref<Partner_PopupCloth> self(this);
    if (panel) {
        // The target is counted from the resting height, not the current one, so repeated taps
        // cannot drift. With a resting y of 100 the panel goes to -200, and the next tap brings it
        // back to exactly 100.
        const float y = _defaultBottomPos.y - (down ? kSlideDistance : 0.0f);
        engine::DOLocalMoveY(panel->transform(), y, 0.2f)->OnComplete([self] {
            if (auto* p = self.get()) p->ResultSlider();
        });
    } else {
        // With no panel there is no tween to report completion, so the flag is cleared here;
        // otherwise the button would stay blocked until the next Init.
        ResultSlider();
    }
    if (arrow) engine::DOLocalRotate(arrow->transform(), engine::Vector3(0, 0, down ? -180.0f : 0.0f), 0.1f);
}

void Partner_PopupCloth::PreviousSelectActive(PartnerClothItemListUnit* previousSelectObj) {
    // Tapping the same cell again must not cancel it, hence the comparison. Only the mark and wear
    // button of the earlier cell are cleared; SelectPreviewCostume decides whether its label
    // changes too.
    if (auto* previous = _previousSelectObj.get(); previous && previous != previousSelectObj)
        previous->SetPreviousSelectCancelObj();
    _previousSelectObj = previousSelectObj;
}

void Partner_PopupCloth::SelectPreviewCostume(PartnerItemType type, int index, PartnerClothItemListUnit* previewRevertObj) {
    // A new part replaces the earlier preview of the same type only. Going from hair 12 to hair 15
    // resets the label of cell 12 and saves 15, while a clothes preview stays. If 12 is tapped
    // again, its label is left alone, because ButtonSelectObj has just set it.
    if (const auto it = _previousPreviewSavedDic.find(type); it != _previousPreviewSavedDic.end()) {
        if (it->second.first != index)
            if (auto* cell = it->second.second.get()) cell->SetPreviewRevert();
        _previousPreviewSavedDic.erase(it);
    }
    _previousPreviewSavedDic[type] = {index, engine::Ref<PartnerClothItemListUnit>(previewRevertObj)};
    SendCostume(type, index);
    const char* voice = nullptr;
    QX_Enum::eNpcAniValue animation = QX_Enum::eNpcAniValue::None;
    if (type == T::Clothes) {
        animation = QX_Enum::eNpcAniValue::style_change;
        voice = "VC_Cloth_{0}";
    } else if (type == T::Hair) {
        // The hair piece plays the accessory line, the accessories the hair line.
        animation = QX_Enum::eNpcAniValue::hair_change;
        voice = "VC_Accessory_{0}";
    } else if (type == T::AccHead || type == T::AccFace || type == T::AccUpperBody || type == T::AccArm) {
        animation = QX_Enum::eNpcAniValue::accessory_change;
        voice = "VC_Hair_{0}";
    }
    // A type outside the six slots has no voice line, and then the animation and slot icon are
    // skipped as well. Its costume message has already been sent.
    if (voice) {
        RequestPartnerAnimation(animation);
        PlayPartnerVoice(voice);
        // The slot icon follows the preview, not what she wears; SetEquipIcons shows the worn part
        // again on a revert.
        if (const auto icon = IconOf(type)) {
            auto& row = icon->first ? _accessoryLeftAnchor : _styleLeftAnchor;
            if (icon->second < static_cast<int>(row.size()))
                ShowPartnerItem(row[static_cast<std::size_t>(icon->second)]._ItemIconImg, index);
        }
    }
    SetShown(_preViewObj, true);
}

void Partner_PopupCloth::SetRevertCustomeCoustume() {
    const auto partners = GameIoc::PartnerViewModel();
    const int partner = SelectedPartnerIndex();
    // Sends all six types, not just the previewed ones, so the result does not depend on what
    // _previousPreviewSavedDic holds. Callers clear that map themselves.
    for (const T type : {T::Clothes, T::Hair, T::AccHead, T::AccFace, T::AccUpperBody, T::AccArm})
        SendCostume(type, partners ? partners->GetEquipCostumeIndex(type, partner) : 0);
    SetEquipIcons();
}

void Partner_PopupCloth::ButtonSelectItemPreViewRevert() {
    SetRevertCustomeCoustume();
    SetShown(_preViewObj, false);
    // Must happen before the rebuild, which would otherwise attach the cancelled previews to the
    // new cells.
    _previousPreviewSavedDic.clear();
    SetPartenrClothItem();
}

void Partner_PopupCloth::ChangeCoustume(PartnerItemType type, int index) {
    // The choice is passed to the coroutine through these two fields, so they must be set before
    // it starts.
    _selectClothType = type;
    _selectIndex = index;
    StartCoroutine(RecieveResultChangeCostume());
}

engine::Routine Partner_PopupCloth::RecieveResultChangeCostume() {
    const auto partners = GameIoc::PartnerViewModel();
    if (!partners) co_return;
    // Copied before the wait, since another ChangeCoustume call could overwrite the fields while
    // this request is pending. The figure then gets the part this request was for.
    const T type = _selectClothType;
    const int index = _selectIndex;
    const auto handle = partners->RequestChnageCostume(index, type);
    co_await handle;
    // A failed request changes nothing further here. A reply that arrives after the popup has
    // closed is dropped too, so it sends no costume message after the revert done by ButtonClose.
    if (!handle->IsSuccess() || !IsVisible) co_return;
    SendCostume(type, index);
    // Rebuilds the cells from fresh descriptions, so the equipped flags and wearing labels come
    // from the view model again.
    SetPartenrClothItem();
}

void Partner_PopupCloth::ButtonClose() {
    // The close button and the back key both end here, and a popup that is no longer visible must
    // not publish the messages or pop a second time.
    if (!IsVisible) return;
    RequestPartnerAnimation(QX_Enum::eNpcAniValue::stand_basic_loop);
    ActivePartnerMainInteraction::RoomDefault().Publish();
    // Done before the pop, so the figure leaves the popup in what she really wears. Parts that
    // were accepted by the server count as worn as far as the view model reports them; mere
    // previews are dropped.
    SetRevertCustomeCoustume();
    _previousPreviewSavedDic.clear();
    FlowNavigationHelper::Pop(this);
}

} // namespace Rivercast
