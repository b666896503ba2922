/*
 * Builds and runs a developer popup that sends service requests for a fish bite or for player,
 * partner and item values. Show opens one of two pages and fills its data. List cells announce
 * choices on the message broker, the popup keeps the latest as its selection, and a select button
 * confirms it into the page. The action buttons make a request from the selection and the fields;
 * on success the result is passed on and the popup closes. Wire must run before Show, because the
 * page setup works on the widgets it finds.
 */
#include "fishing/results/Popup_DeviceBiteCheat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "data/TableData.h"
#include "data/TableExtension.h"
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_Item.h"
#include "data/tables/tb_ItemReinforce.h"
#include "data/tables/tb_PartnerItem.h"
#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ViewNode.h"
#include "engine/ui/ViewTemplates.h"
#include "fishing/results/CheatListUnits.h"
#include "framework/NetFormat.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Enum.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/ScreenTemplates.h"
#include "items/InventoryViewModel.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "partners/PartnerViewModel.h"
#include "player/MyProfileViewModel.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "protocol/services/AccountLobbyServices.h"
#include "shop/SupplyBoxViewModel.h"

namespace Rivercast {

namespace {

using engine::ButtonNode;
using engine::GameObject;
using engine::InputNode;
using engine::ScrollNode;
using engine::SliderNode;
using engine::TextNode;
using engine::ToggleNode;
using engine::ViewNode;

constexpr float kListFade = 0.2f;
constexpr float kRowTop = 580.0f;
constexpr float kRowStep = 52.0f;

// Rows from the top down, one widget (or toggle and field pair) a row, so
// that no widget covers another.
std::vector<ViewNode> Column(std::vector<ViewNode> rows) {
    // Rows lie 52 apart: the first at 580, the second at 528, the third at 476. The 21 rows of the
    // player page end at 580 - 20 * 52 = -460. A row higher than the step would reach into its
    // neighbour; the toggle and field rows are 44 high, which leaves 8 between them.
    float y = kRowTop;
    for (ViewNode& row : rows) {
        row.At(0.0f, y);
        y -= kRowStep;
    }
    return rows;
}

// A choice list: its group (transparent until opened), the recycling list
// of cells made from `cell`, and its select and close buttons.
ViewNode ListNode(const std::string& group, const std::string& list, const std::string& cell, const std::string& selected,
                  const std::string& close) {
    // The list starts with alpha 0 and not inactive, because opening and closing it is a fade of
    // this group's alpha. The cell argument must be a name that RegisterCell has registered.
    return ViewNode(group).Stretch().Group(0.0f).Children({
        ScrollNode(list, false, true).Size(500.0f, 600.0f).At(0.0f, 100.0f).Add<engine::RecyclingScrollList>([cell](engine::RecyclingScrollList& l) {
            l.cellTemplate = cell;
            l.cellSize = 60.0f;
        }),
        ButtonNode(selected, "선택").At(-130.0f, -260.0f),
        ButtonNode(close, "닫기").At(130.0f, -260.0f),
    });
}

// The name is both the template's key and the name of its root node. The child names are the ones
// CheatListUnitBase::Wire searches for, so renaming one here leaves that widget unset in the cells
// of all three lists.
template <class Unit>
void RegisterCell(const std::string& name) {
    engine::ViewTemplates::Register(name, ViewNode(name).Size(500.0f, 60.0f).Add<Unit>().Children({
                                              TextNode("_nameLabel"), TextNode("_idLabel"), ToggleNode("_selectToggle"),
                                          }));
}

// The container takes the toggle's name plus "Row", so a search for the toggle's name does not
// meet the container first. For example _tierLvToggleRow holds _tierLvToggle and
// _tierLvInputField.
ViewNode ToggleAndField(const std::string& toggle, const std::string& field, const std::string& label) {
    return ViewNode(toggle + "Row").Size(520.0f, 44.0f).Children({ToggleNode(toggle, label).At(-140.0f, 0.0f), InputNode(field).At(140.0f, 0.0f)});
}

void SetPlaceholder(engine::InputField* field, const std::string& text) {
    if (!field) return;
    if (auto* placeholder = dynamic_cast<engine::Text*>(field->placeholder.get())) placeholder->text = text;
}

// A missing field reads as an empty text, so callers can go straight to parsing without a null
// check.
std::string Text(engine::InputField* field) { return field ? field->text() : std::string(); }

// The result can be null, so callers check it before reading from it.
std::shared_ptr<PlayerData> Player() { return Skerry::QX_DataManager::Instance().playerData; }

} // namespace

// The three cell templates are registered together with the popup, because its lists refer to them
// by name. Both pages are built inactive under one root, and the setup of the chosen page switches
// it on.
void Popup_DeviceBiteCheat::RegisterTemplate() {
    RegisterCell<CheatFishIdListUnit>("CheatFishIdListUnit");
    RegisterCell<CheatItemIdListUnit>("CheatItemIdListUnit");
    RegisterCell<CheatEnhanceItemListUnit>("CheatEnhanceItemListUnit");
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + kName, [](GameObject& root) {
        ViewNode bite = ViewNode("_biteCategoryObject").Stretch().Inactive();
        for (ViewNode& row : Column({
                 TextNode("_biteFishIdLabel"),
                 ButtonNode("_biteFishIdListButton", "물고기 목록"),
                 TextNode("_biteFishSizeLabel"),
                 SliderNode("_biteFishSizeSlider", 0.0f, 0.0f, 1.0f),
                 ButtonNode("_biteButton", "입질"),
             }))
            bite.Child(std::move(row));
        // Added to the page outside Column, so the list keeps its stretched layout over the rows.
        // As a child of the page it is also switched on and off with it.
        bite.Child(ListNode("_fishIdListCanvasGroup", "_fishIdListScrollRect", "CheatFishIdListUnit",
                            "_fishIdListSelectedButton", "_fishIdListCloseButton"));
        ViewNode player = ViewNode("_playerCategoryObject").Stretch().Inactive();
        for (ViewNode& row : Column({
                 ToggleNode("_playerToggle", "플레이어"),
                 ToggleAndField("_playerLvToggle", "_playerLvInputField", "레벨"),
                 ToggleAndField("_gradeLvToggle", "_gradeLvInputField", "등급"),
                 ToggleAndField("_tierLvToggle", "_tierLvInputField", "티어"),
                 ToggleAndField("_hookAmountToggle", "_hookAmountInputField", "바늘"),
                 ToggleAndField("_coinAmountToggle", "_coinAmountInputField", "코인"),
                 ToggleAndField("_coralAmountToggle", "_coralAmountInputField", "산호"),
                 ToggleAndField("_pearlAmountToggle", "_pearlAmountInputField", "진주"),
                 ToggleAndField("_materialAmountToggle", "_materialAmountInputField", "재료"),
                 ButtonNode("_playerSettingButton", "플레이어 설정"),
                 InputNode("_partnerInputField"),
                 ButtonNode("_partnerSettingButton", "파트너 레벨"),
                 TextNode("_itemIdLabel"),
                 ButtonNode("_itemIdListOpenButton", "아이템 목록"),
                 InputNode("_itemAmountInputField"),
                 ButtonNode("_itemIdSettingButton", "아이템 추가"),
                 TextNode("_itemEnhanceIdLabel"),
                 ButtonNode("_itemEnhanceListOpenButton", "강화 목록"),
                 SliderNode("_itemEnhanceLvSlider", 1.0f, 1.0f, 1.0f),
                 TextNode("_itemEnhanceLvLabel"),
                 ButtonNode("_itemEnhanceSettingButton", "강화 설정"),
             }))
            player.Child(std::move(row));
        player.Child(ListNode("_itemIdListCanvasGroup", "_itemIdListScrollRect", "CheatItemIdListUnit",
                              "_itemIdListSelectedButton", "_itemIdListCloseButton"));
        player.Child(ListNode("_itemEnhanceListCanvasGroup", "_itemEnhanceListScrollRect", "CheatEnhanceItemListUnit",
                              "_itemEnhanceListSelectedButton", "_itemEnhanceListCloseButton"));
        ViewNode(kName)
            .Stretch()
            .Group()
            .Add<Popup_DeviceBiteCheat>()
            .Children({ButtonNode("_closeButton", "닫기").At(300.0f, 620.0f), std::move(bite), std::move(player)})
            .Then([](GameObject& go) {
                // The fields' placeholders: a text of their own beside the typed one.
                for (auto* field : go.GetComponentsInChildren<engine::InputField>(true)) {
                    // The placeholder has to be an engine::Text: SetPlaceholder casts to that type
                    // and leaves anything else alone.
                    GameObject* placeholder = GameObject::Create("Placeholder");
                    placeholder->transform().SetParent(&field->transform(), false);
                    field->placeholder = placeholder->AddComponent<engine::Text>();
                }
            })
            .BuildRoot(root);
    });
}

void Popup_DeviceBiteCheat::Awake() {
    PopupViewController::Awake();
    Wire();
}

// Looks the widgets up by the names RegisterTemplate gave them, then adds the listeners and sets
// the starting state. The flag lets this happen once; a second pass would add every listener
// again, and one click would send its request twice. A widget that is not found leaves an empty
// reference, which the code using it checks.
void Popup_DeviceBiteCheat::Wire() {
    if (wired_) return;
    wired_ = true;
    GameObject& root = gameObject();
    // These lookups hold the root by reference and are used within this call. Listeners, which
    // live longer, hold self instead.
    const auto button = [&root](const char* name) { return engine::Ref<engine::Button>(engine::FindWidget<engine::Button>(root, name)); };
    const auto text = [&root](const char* name) { return engine::Ref<engine::Text>(engine::FindWidget<engine::Text>(root, name)); };
    const auto toggle = [&root](const char* name) { return engine::Ref<engine::Toggle>(engine::FindWidget<engine::Toggle>(root, name)); };
    const auto field = [&root](const char* name) {
        return engine::Ref<engine::InputField>(engine::FindWidget<engine::InputField>(root, name));
    };
    const auto group = [&root](const char* name) {
        return engine::Ref<engine::CanvasGroup>(engine::FindWidget<engine::CanvasGroup>(root, name));
    };
    const auto list = [&root](const char* name) {
        return engine::Ref<engine::RecyclingScrollList>(engine::FindWidget<engine::RecyclingScrollList>(root, name));
    };
    const auto slider = [&root](const char* name) { return engine::Ref<engine::Slider>(engine::FindWidget<engine::Slider>(root, name)); };
    _closeButton = button("_closeButton");
    _biteCategoryObject = engine::FindChild(root, "_biteCategoryObject");
    _playerCategoryObject = engine::FindChild(root, "_playerCategoryObject");
    _biteFishIdLabel = text("_biteFishIdLabel");
    _biteFishIdListButton = button("_biteFishIdListButton");
    _biteFishSizeLabel = text("_biteFishSizeLabel");
    _biteFishSizeSlider = slider("_biteFishSizeSlider");
    _biteButton = button("_biteButton");
    _fishIdListCanvasGroup = group("_fishIdListCanvasGroup");
    _fishIdListScrollRect = list("_fishIdListScrollRect");
    _fishIdListSelectedButton = button("_fishIdListSelectedButton");
    _fishIdListCloseButton = button("_fishIdListCloseButton");
    _playerToggle = toggle("_playerToggle");
    _playerLvToggle = toggle("_playerLvToggle");
    _gradeLvToggle = toggle("_gradeLvToggle");
    _tierLvToggle = toggle("_tierLvToggle");
    _hookAmountToggle = toggle("_hookAmountToggle");
    _coinAmountToggle = toggle("_coinAmountToggle");
    _coralAmountToggle = toggle("_coralAmountToggle");
    _pearlAmountToggle = toggle("_pearlAmountToggle");
    _materialAmountToggle = toggle("_materialAmountToggle");
    _playerLvInputField = field("_playerLvInputField");
    _gradeLvInputField = field("_gradeLvInputField");
    _tierLvInputField = field("_tierLvInputField");
    _hookAmountInputField = field("_hookAmountInputField");
    _coinAmountInputField = field("_coinAmountInputField");
    _coralAmountInputField = field("_coralAmountInputField");
    _pearlAmountInputField = field("_pearlAmountInputField");
    _materialAmountInputField = field("_materialAmountInputField");
    _playerSettingButton = button("_playerSettingButton");
    _partnerInputField = field("_partnerInputField");
    _partnerSettingButton = button("_partnerSettingButton");
    _itemIdLabel = text("_itemIdLabel");
    _itemAmountInputField = field("_itemAmountInputField");
    _itemIdSettingButton = button("_itemIdSettingButton");
    _itemIdListOpenButton = button("_itemIdListOpenButton");
    _itemIdListCanvasGroup = group("_itemIdListCanvasGroup");
    _itemIdListScrollRect = list("_itemIdListScrollRect");
    _itemIdListSelectedButton = button("_itemIdListSelectedButton");
    _itemIdListCloseButton = button("_itemIdListCloseButton");
    _itemEnhanceIdLabel = text("_itemEnhanceIdLabel");
    _itemEnhanceLvLabel = text("_itemEnhanceLvLabel");
    _itemEnhanceLvSlider = slider("_itemEnhanceLvSlider");
    _itemEnhanceSettingButton = button("_itemEnhanceSettingButton");
    _itemEnhanceListOpenButton = button("_itemEnhanceListOpenButton");
    _itemEnhanceListCanvasGroup = group("_itemEnhanceListCanvasGroup");
    _itemEnhanceListScrollRect = list("_itemEnhanceListScrollRect");
    _itemEnhanceListSelectedButton = button("_itemEnhanceListSelectedButton");
    _itemEnhanceListCloseButton = button("_itemEnhanceListCloseButton");

    const engine::Ref<Popup_DeviceBiteCheat> self(this);
    // The helper sees self by reference, but the listener it adds copies both self and the
    // handler, because it outlives this call. The check inside drops a click that arrives when the
    // popup is gone.
    const auto bind = [&self](const engine::Ref<engine::Button>& b, void (Popup_DeviceBiteCheat::*handler)()) {
        if (auto* widget = b.get())
            widget->onClick.AddListener([self, handler] {
                if (self) (self.get()->*handler)();
            });
    };
    bind(_closeButton, &Popup_DeviceBiteCheat::Close);
    bind(_biteFishIdListButton, &Popup_DeviceBiteCheat::OnClickFishIdList);
    bind(_fishIdListSelectedButton, &Popup_DeviceBiteCheat::OnClickFishIdListSelected);
    bind(_biteButton, &Popup_DeviceBiteCheat::OnClickBite);
    bind(_playerSettingButton, &Popup_DeviceBiteCheat::OnClickPlayerSetting);
    bind(_partnerSettingButton, &Popup_DeviceBiteCheat::OnClickPartnerSetting);
    bind(_itemIdListOpenButton, &Popup_DeviceBiteCheat::OnClickItemIdList);
    bind(_itemIdListSelectedButton, &Popup_DeviceBiteCheat::OnClickItemIdListSelected);
    bind(_itemIdSettingButton, &Popup_DeviceBiteCheat::OnClickItemSetting);
    bind(_itemEnhanceListOpenButton, &Popup_DeviceBiteCheat::OnClickItemEnhanceList);
    bind(_itemEnhanceListSelectedButton, &Popup_DeviceBiteCheat::OnClickItemEnhanceListSelected);
    bind(_itemEnhanceSettingButton, &Popup_DeviceBiteCheat::OnClickItemEnhanceSetting);
    // Takes a pointer to the member, so the group is read from the popup at the time of the click.
    // Closing a list this way leaves the selection and the page's labels as they are; the select
    // buttons are what carry a choice into the page.
    const auto closeList = [&self](const engine::Ref<engine::Button>& b, engine::Ref<engine::CanvasGroup> Popup_DeviceBiteCheat::*group) {
        if (auto* widget = b.get())
            widget->onClick.AddListener([self, group] {
                if (self) CloseList((self.get()->*group).get());
            });
    };
    closeList(_fishIdListCloseButton, &Popup_DeviceBiteCheat::_fishIdListCanvasGroup);
    closeList(_itemIdListCloseButton, &Popup_DeviceBiteCheat::_itemIdListCanvasGroup);
    closeList(_itemEnhanceListCloseButton, &Popup_DeviceBiteCheat::_itemEnhanceListCanvasGroup);
    if (auto* s = _biteFishSizeSlider.get())
        s->onValueChanged.AddListener([self](float v) {
            if (self) self->OnFishSizeChanged(v);
        });
    if (auto* s = _itemEnhanceLvSlider.get())
        s->onValueChanged.AddListener([self](float v) {
            if (self) self->OnItemEnhanceLevelChanged(v);
        });

    // Cells bind to their entries when their list shows them.
    if (auto* l = _fishIdListScrollRect.get())
        l->onInitializeCell = [self](GameObject& cell, int i) {
            auto* unit = cell.GetComponent<CheatFishIdListUnit>();
            if (self && unit && i >= 0 && i < static_cast<int>(self->_fishes.size())) unit->Setup(self->_fishes[static_cast<std::size_t>(i)]);
        };
    // One list shows two tables in a row, items first and partner items after them. With 3 items
    // and 2 partner items, cells 0 to 2 show items, cell 3 gives 3 - 3 = 0, the first partner
    // item, and cell 4 the second. OnClickItemIdList uses the same sum as its count, so the two
    // must change together.
    if (auto* l = _itemIdListScrollRect.get())
        l->onInitializeCell = [self](GameObject& cell, int i) {
            auto* unit = cell.GetComponent<CheatItemIdListUnit>();
            if (!self || !unit || i < 0) return;
            const auto items = static_cast<int>(self->_items.size());
            if (i < items) unit->Setup(self->_items[static_cast<std::size_t>(i)]);
            else if (i - items < static_cast<int>(self->_partnerItems.size()))
                unit->Setup(self->_partnerItems[static_cast<std::size_t>(i - items)]);
        };
    if (auto* l = _itemEnhanceListScrollRect.get())
        l->onInitializeCell = [self](GameObject& cell, int i) {
            auto* unit = cell.GetComponent<CheatEnhanceItemListUnit>();
            if (self && unit && i >= 0 && i < static_cast<int>(self->_enhanceItems.size()))
                unit->Setup(self->_enhanceItems[static_cast<std::size_t>(i)]);
        };

    // The starting state matches an empty selection: the size slider and the bite button stay off
    // until OnClickFishIdListSelected confirms a fish.
    if (auto* label = _biteFishIdLabel.get()) label->text = kNoFish;
    if (auto* label = _itemIdLabel.get()) label->text = kNoItem;
    if (auto* label = _itemEnhanceIdLabel.get()) label->text = kNoItem;
    if (auto* s = _biteFishSizeSlider.get()) s->SetInteractable(false);
    if (auto* b = _biteButton.get()) b->SetInteractable(false);
}

void Popup_DeviceBiteCheat::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    // Covers the lists of both pages, including the one that will not be shown. The alpha is reset
    // later, by HideList in the setup of the chosen page.
    for (auto* group : {_fishIdListCanvasGroup.get(), _itemIdListCanvasGroup.get(), _itemEnhanceListCanvasGroup.get()})
        if (group) group->blocksRaycasts = false;
    if (_biteCategoryObject) _biteCategoryObject->SetActive(false);
    if (_playerCategoryObject) _playerCategoryObject->SetActive(false);
    // Must come before the page setup, which subscribes anew. Without it, showing the popup again
    // with no disable in between would handle each message twice.
    subscriptions_.Clear();
    // The category as its value or as its number.
    Category category = Category::Bite;
    // The typed value is asked for first and the int only if that fails; with neither, no cast
    // takes place. Any value other than Category::Player leads to the bite page.
    if (int number = 0; !parameters.TryGetValue<Category>("category", category) && parameters.TryGetValue<int>("category", number))
        category = static_cast<Category>(number);
    if (category == Category::Player) SetupPlayerPage();
    else SetupBitePage();
    // Passed on unchanged in the bite request, as -1 when the caller names no stage.
    _selectedStageIndex = parameters.GetValueOrDefault<int>("stage", -1);
}

void Popup_DeviceBiteCheat::OnDisable() {
    PopupViewController::OnDisable();
    // The cells' messages travel on the shared default broker, so a disabled popup stops
    // listening; otherwise a message sent later would still change its selection. The next Show
    // subscribes again.
    subscriptions_.Clear();
}

void Popup_DeviceBiteCheat::Close() { FlowNavigationHelper::Pop(this); }

// ---------------------------------------------------------------- lists

void Popup_DeviceBiteCheat::OpenList(engine::CanvasGroup* group) {
    if (!group) return;
    const engine::Ref<engine::CanvasGroup> target(group);
    // The list begins to take clicks when the 0.2 second fade is complete, not when it starts. The
    // callback holds its own reference and checks it, because the group may be gone by then.
    engine::DOFade(*group, 1.0f, kListFade)->OnComplete([target] {
        if (target) target->blocksRaycasts = true;
    });
}

void Popup_DeviceBiteCheat::CloseList(engine::CanvasGroup* group) {
    if (!group) return;
    const engine::Ref<engine::CanvasGroup> target(group);
    // The reverse of OpenList: the group goes on blocking clicks until it is fully transparent, so
    // a click during the fade does not fall through to the page behind it.
    engine::DOFade(*group, 0.0f, kListFade)->OnComplete([target] {
        if (target) target->blocksRaycasts = false;
    });
}

// Puts a list into its closed state at once, without a tween, for a page that is just being set
// up.
void Popup_DeviceBiteCheat::HideList(engine::CanvasGroup* group) {
    if (!group) return;
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
}

// ---------------------------------------------------------------- bite page

void Popup_DeviceBiteCheat::SetupBitePage() {
    // Null rows are left out, so a cell's index is a position in _fishes and not in the table. The
    // cell count and the cell initializer both go by this copy.
    _fishes.clear();
    for (const auto& row : TableData::Instance().Fish)
        if (row) _fishes.push_back(row);
    HideList(_fishIdListCanvasGroup.get());
    const engine::Ref<Popup_DeviceBiteCheat> self(this);
    // A message only records the fish. The label, the slider and the size follow when the select
    // button is clicked.
    subscriptions_.Add(engine::MessageBroker::Default().Receive<CheatFishIdListUnit::SelectedMessage>().Subscribe(
        [self](const CheatFishIdListUnit::SelectedMessage& message) {
            if (self) self->_selectedFishRecord = message.FishRecord;
        }));
    if (_biteCategoryObject) _biteCategoryObject->SetActive(true);
}

void Popup_DeviceBiteCheat::OnClickFishIdList() {
    OpenList(_fishIdListCanvasGroup.get());
    if (auto* list = _fishIdListScrollRect.get()) {
        // The count has to be set before the refill, which lays out the cells by it.
        list->totalCount = static_cast<int>(_fishes.size());
        list->RefillCells();
    }
}

void Popup_DeviceBiteCheat::OnClickFishIdListSelected() {
    if (_selectedFishRecord) {
        if (auto* label = _biteFishIdLabel.get()) label->text = TableExtension::GetName(*_selectedFishRecord);
        if (auto* s = _biteFishSizeSlider.get()) s->SetInteractable(true);
        if (auto* b = _biteButton.get()) b->SetInteractable(true);
        // Works out the size for position 0, the fish's MinLength, so the label and
        // _selectedFishSize belong to the new fish before the slider is touched. It relies on the
        // selection being set, since OnFishSizeChanged returns early without one.
        OnFishSizeChanged(0.0f);
        CloseList(_fishIdListCanvasGroup.get());
    } else {
        // With nothing chosen the page returns to its starting state, and the list stays open so
        // that a fish can still be picked.
        if (auto* label = _biteFishIdLabel.get()) label->text = kNoFish;
        if (auto* s = _biteFishSizeSlider.get()) s->SetInteractable(false);
        if (auto* b = _biteButton.get()) b->SetInteractable(false);
    }
}

// Maps a slider position from 0 to 1 onto whole lengths, rounding up. For lengths 20 to 50, 0
// gives 20, 0.5 gives 20 + 15 = 35, 1 gives 50, and 0.01 gives 20 + ceil(0.3) = 21. So any step
// off zero already adds one, and equal bounds give that one length.
int Popup_DeviceBiteCheat::FishSizeAt(int minLength, int maxLength, float v) {
    return minLength + static_cast<int>(std::ceil(static_cast<double>(maxLength - minLength) * static_cast<double>(v)));
}

void Popup_DeviceBiteCheat::OnFishSizeChanged(float value) {
    if (!_selectedFishRecord) return;
    // The label shows the size converted to the player's unit with two decimals, while
    // _selectedFishSize keeps the unconverted whole number. The request sends the latter, so
    // display rounding does not reach it.
    const int size = FishSizeAt(_selectedFishRecord->MinLength, _selectedFishRecord->MaxLength, value);
    if (auto* label = _biteFishSizeLabel.get())
        label->text = sys::Format("{0:F2} {1}", QX_Util::ConvertUnitFishSize(static_cast<float>(size)),
                                  engine::EnumName(QX_Util::DistanceUnit()));
    _selectedFishSize = size;
}

void Popup_DeviceBiteCheat::OnClickBite() {
    if (!_selectedFishRecord) return;
    auto service = Service::CheatBitingFishService::Spawn();
    service->Context->fish_index = _selectedFishRecord->Index;
    service->Context->fish_size = _selectedFishSize;
    service->Context->stage_idx = _selectedStageIndex;
    const engine::Ref<Popup_DeviceBiteCheat> self(this);
    // The answer is published before the popup closes and outside the check on self, so listeners
    // receive the bite even if the popup has gone while the request was under way.
    service->Request(true)->OnSuccess([self](const Service::CheatBitingFishService::ResponseContext& answer) {
        engine::MessageBroker::Default().Publish(BiteCheatMessage{answer});
        if (self) self->Close();
    });
}

// ---------------------------------------------------------------- player page

void Popup_DeviceBiteCheat::SetupPlayerPage() {
    // The lists are rebuilt on each opening of this page, so the enhance list shows the rods and
    // reels held at that moment. Without an inventory view model it stays empty. Null table rows
    // are skipped, as on the bite page.
    _items.clear();
    for (const auto& row : TableData::Instance().Item)
        if (row) _items.push_back(row);
    _partnerItems.clear();
    for (const auto& row : TableData::Instance().PartnerItem)
        if (row) _partnerItems.push_back(row);
    _enhanceItems.clear();
    if (const auto inventory = GameIoc::InventoryViewModel()) {
        const std::array<int, 2> kinds{static_cast<int>(Skerry::QX_Enum::eItemType::Rod),
                                       static_cast<int>(Skerry::QX_Enum::eItemType::Reel)};
        // The filter drops default rods and reels, so they cannot be picked for a reinforce level
        // here.
        _enhanceItems = inventory->GetHaveItemList(kinds, [](const ItemInfo& item) {
            return !ItemData::IsDefaultItem(item.itemType, item.itemIndex);
        });
    }
    HideList(_itemIdListCanvasGroup.get());
    HideList(_itemEnhanceListCanvasGroup.get());
    const engine::Ref<Popup_DeviceBiteCheat> self(this);
    subscriptions_.Add(engine::MessageBroker::Default().Receive<CheatItemIdListUnit::SelectedMessage>().Subscribe(
        [self](const CheatItemIdListUnit::SelectedMessage& message) {
            if (!self) return;
            // Both members are written together. A cell's message has at most one of them set, so
            // choosing a partner item also clears an item chosen before, and the other way round.
            self->_selectedItem = message.ItemRecord;
            self->_selectedPartnerItem = message.PartnerItemExRecord;
        }));
    subscriptions_.Add(engine::MessageBroker::Default().Receive<CheatEnhanceItemListUnit::SelectedMessage>().Subscribe(
        [self](const CheatEnhanceItemListUnit::SelectedMessage& message) {
            if (self) self->_selectedEnhanceItem = message.Item;
        }));
    if (_playerCategoryObject) _playerCategoryObject->SetActive(true);

    const auto player = Player();
    const int level = player ? player->PlayerLevel().Value() : 0;
    const auto profile = GameIoc::ViewModel().GetInstance<MyProfileViewModel>();
    // The current levels go into the placeholders and not into the text, so they are not read back
    // as typed input. A missing player, profile or partner model shows as 0.
    SetPlaceholder(_playerLvInputField.get(), kCurrent + std::to_string(level));
    SetPlaceholder(_gradeLvInputField.get(), kCurrent + std::to_string(profile ? profile->GetGradeLevel() : 0));
    SetPlaceholder(_tierLvInputField.get(), kCurrent + std::to_string(player ? player->GetPlayerTier() : 0));
    // The amounts, unlike the levels, start as real text. A ticked amount whose field is left
    // alone therefore sends 0.
    for (auto* field : {_hookAmountInputField.get(), _coinAmountInputField.get(), _coralAmountInputField.get(),
                        _pearlAmountInputField.get(), _materialAmountInputField.get()})
        if (field) field->SetText("0");
    const auto partners = GameIoc::PartnerViewModel();
    SetPlaceholder(_partnerInputField.get(), kCurrent + std::to_string(partners ? partners->GetPartnerLevel() : 0));
    if (auto* t = _playerToggle.get()) t->SetIsOn(true);
    // The enhance list was just rebuilt, so an item picked in an earlier opening is dropped. The
    // slider stays off until an item is confirmed, because its upper end depends on that item;
    // whole steps from 1 are set up here.
    _selectedEnhanceItem.reset();
    if (auto* s = _itemEnhanceLvSlider.get()) {
        s->SetWholeNumbers(true);
        s->SetMinValue(1.0f);
        s->SetInteractable(false);
    }
}

void Popup_DeviceBiteCheat::OnClickPlayerSetting() {
    auto service = Service::CheatService::Spawn();
    auto& request = *service->Context;
    // Ties each toggle to its field and to the request member it fills. The pointers lead into the
    // service's Context, so the table is good only while the service is held, here to the end of
    // the function. _playerToggle is not in the table and has no effect on the request.
    const std::pair<engine::Toggle*, std::pair<engine::InputField*, int*>> keys[] = {
        {_playerLvToggle.get(), {_playerLvInputField.get(), &request.level}},
        {_gradeLvToggle.get(), {_gradeLvInputField.get(), &request.grade}},
        {_tierLvToggle.get(), {_tierLvInputField.get(), &request.tier}},
        {_hookAmountToggle.get(), {_hookAmountInputField.get(), &request.hook}},
        {_coinAmountToggle.get(), {_coinAmountInputField.get(), &request.coin}},
        {_coralAmountToggle.get(), {_coralAmountInputField.get(), &request.coral}},
        {_pearlAmountToggle.get(), {_pearlAmountInputField.get(), &request.pearl}},
        {_materialAmountToggle.get(), {_materialAmountInputField.get(), &request.material}},
    };
    for (const auto& [toggle, target] : keys) {
        if (!toggle || !toggle->isOn()) continue;
        // A text that does not parse leaves the member at its default, just as an unticked toggle
        // does. With the level ticked and 30 typed, and coin unticked, request.level becomes 30
        // and request.coin is not touched.
        if (const auto value = sys::TryParseInt32(Text(target.first))) *target.second = *value;
    }
    const engine::Ref<Popup_DeviceBiteCheat> self(this);
    service->Request(true)->OnSuccess([self](const Service::CheatService::ResponseContext& answer) {
        // The view model takes the new player data whether or not the popup still exists; only
        // closing needs self.
        if (const auto player = GameIoc::PlayerViewModel()) player->UpdatePlayer(answer.player);
        if (self) self->Close();
    });
}

void Popup_DeviceBiteCheat::OnClickPartnerSetting() {
    const auto level = sys::TryParseInt32(Text(_partnerInputField.get()));
    // Without a number nothing is sent and the popup stays open.
    if (!level) return;
    auto service = Service::CheatPartnerLevelService::Spawn();
    service->Context->change_lv = *level;
    const engine::Ref<Popup_DeviceBiteCheat> self(this);
    service->Request(true)->OnSuccess([self](const Service::CheatPartnerLevelService::ResponseContext& answer) {
        // The partner in the answer is optional, so it is checked before it is dereferenced. The
        // popup closes either way.
        if (const auto partners = GameIoc::PartnerViewModel(); partners && answer.partner)
            partners->UpdatePartnerInfo(*answer.partner);
        if (self) self->Close();
    });
}

void Popup_DeviceBiteCheat::OnClickItemIdList() {
    OpenList(_itemIdListCanvasGroup.get());
    if (auto* list = _itemIdListScrollRect.get()) {
        // Counts both tables, in line with the cell initializer, which places the partner items
        // after the items.
        list->totalCount = static_cast<int>(_items.size() + _partnerItems.size());
        list->RefillCells();
    }
}

void Popup_DeviceBiteCheat::OnClickItemIdListSelected() {
    auto* label = _itemIdLabel.get();
    // Either kind of choice is enough. The name is taken from the item if there is one, in the
    // same order OnClickItemSetting uses for the index, so the label and the request agree.
    if (_selectedItem || _selectedPartnerItem) {
        if (label)
            label->text = _selectedItem ? TableExtension::GetName(*_selectedItem) : TableExtension::GetName(*_selectedPartnerItem);
        if (auto* b = _itemIdSettingButton.get()) b->SetInteractable(true);
        CloseList(_itemIdListCanvasGroup.get());
    } else {
        // Nothing chosen: the add button goes off and the list stays open.
        if (label) label->text = kNoItem;
        if (auto* b = _itemIdSettingButton.get()) b->SetInteractable(false);
    }
}

void Popup_DeviceBiteCheat::OnClickItemSetting() {
    const auto amount = sys::TryParseInt32(Text(_itemAmountInputField.get()));
    if (!amount) return;
    int index = 0;
    // The request has one index for both kinds, so the row's Index is sent without saying which
    // table it came from.
    if (_selectedItem) index = _selectedItem->Index;
    else if (_selectedPartnerItem) index = _selectedPartnerItem->Index;
    else return; // nothing chosen: nothing to add
    auto service = Service::CheatItemInsertService::Spawn();
    service->Context->item_idx = index;
    service->Context->item_count = *amount;
    const engine::Ref<Popup_DeviceBiteCheat> self(this);
    service->Request(true)->OnSuccess([self](const Service::CheatItemInsertService::ResponseContext& answer) {
        // The first filled member of the answer decides which view model receives the addition:
        // inventory, partners or supply boxes. If none is filled, no model changes and the popup
        // still closes.
        if (answer.item) {
            if (const auto inventory = GameIoc::InventoryViewModel()) inventory->AddItem(*answer.item, 1);
        } else if (answer.partner_inven) {
            if (const auto partners = GameIoc::PartnerViewModel()) partners->AddItem(*answer.partner_inven, true);
        } else if (answer.supply_box) {
            if (const auto boxes = GameIoc::SupplyBoxViewModel()) boxes->AddSupplyBox(*answer.supply_box, true);
        }
        if (self) self->Close();
    });
}

void Popup_DeviceBiteCheat::OnClickItemEnhanceList() {
    OpenList(_itemEnhanceListCanvasGroup.get());
    if (auto* list = _itemEnhanceListScrollRect.get()) {
        list->totalCount = static_cast<int>(_enhanceItems.size());
        list->RefillCells();
    }
}

void Popup_DeviceBiteCheat::OnClickItemEnhanceListSelected() {
    auto* label = _itemEnhanceIdLabel.get();
    auto* slider = _itemEnhanceLvSlider.get();
    auto* button = _itemEnhanceSettingButton.get();
    // Without a choice the button and the slider go off together, and the early return leaves the
    // list open.
    if (!_selectedEnhanceItem) {
        if (label) label->text = kNoItem;
        if (button) button->SetInteractable(false);
        if (slider) slider->SetInteractable(false);
        return;
    }
    const auto row = TableData::Instance().GetItem(_selectedEnhanceItem->itemIndex);
    // An item missing from the table gets an empty label but can still be set, because the request
    // uses the item's own id and not the table row.
    if (label) label->text = row ? TableExtension::GetName(*row) : std::string();
    if (button) button->SetInteractable(true);
    if (slider) {
        slider->SetInteractable(true);
        // Finds the highest level among the reinforce rows of this item's type: rows with levels
        // 5, 10 and 8 give 10. Starting from 1 keeps the slider's maximum from falling below its
        // minimum when no row matches.
        int highest = 1;
        for (const auto& reinforce : TableData::Instance().ItemReinforce)
            if (reinforce && reinforce->ReinforceType == _selectedEnhanceItem->reinforceType)
                highest = std::max(highest, reinforce->ReinforceLv);
        slider->SetMaxValue(static_cast<float>(highest));
    }
    CloseList(_itemEnhanceListCanvasGroup.get());
}

void Popup_DeviceBiteCheat::OnItemEnhanceLevelChanged(float value) {
    // Rounds to the nearest whole number, so 6.9999 shows as 7 where a plain cast would give 6.
    // The label also carries the level onward: OnClickItemEnhanceSetting reads it back from this
    // text.
    if (auto* label = _itemEnhanceLvLabel.get()) label->text = std::to_string(static_cast<int>(std::lround(value)));
}

void Popup_DeviceBiteCheat::OnClickItemEnhanceSetting() {
    // The level comes from the label, not from the slider, so what is sent is the number on
    // screen. If it does not parse, or no item is chosen, no request goes out.
    const auto level = sys::TryParseInt32(_itemEnhanceLvLabel ? _itemEnhanceLvLabel->text : std::string());
    if (!level || !_selectedEnhanceItem) return;
    auto service = Service::CheatItemReinForceService::Spawn();
    service->Context->user_item_idx = _selectedEnhanceItem->itemUId;
    service->Context->reinforce_count = *level;
    const engine::Ref<Popup_DeviceBiteCheat> self(this);
    // The item and the level are copied for the callback, so a new choice made while the request
    // is under way does not change which item receives the level.
    const std::shared_ptr<ItemInfo> item = _selectedEnhanceItem;
    const int chosen = *level;
    service->Request(true)->OnSuccess([self, item, chosen](const Service::CheatItemReinForceService::ResponseContext&) {
        // The answer's content is not used: on success the level that was asked for is written to
        // the shared item record, even if the popup has gone.
        item->reinforceCount = chosen;
        if (self) self->Close();
    });
}

} // namespace Rivercast
