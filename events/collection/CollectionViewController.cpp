/*
 * Shows the fish collection page: three tabs whose sheets list the rarity, region and reward sets
 * in recycled cells. An activated sheet gathers its table rows and calls Fill, the scroll list
 * calls back into the sheet's Bind for each cell, and Bind hands the row to the cell's SetData.
 * Rows must therefore be in place before Fill, since Bind reads them by position. Each cell draws
 * its fish from a pool of its own and works out its own height. A successful reward claim travels
 * back as a RefreshMessage, on which the reward sheet sorts its rows again and refreshes its
 * cells.
 */
#include "events/collection/CollectionViewController.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "data/AtlasImage.h"
#include "data/tables/tb_Collection.h"
#include "data/tables/tb_Fish.h"
#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/ViewNode.h"
#include "events/CollectionViewModel.h"
#include "events/collection/FishButtonViewController.h"
#include "events/collection/RatingViewController.h"
#include "framework/screens/RequestGuard.h"
#include "framework/NetFormat.h"
#include "framework/QX_Enum.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/RC_TopInfo.h"
#include "framework/screens/ScreenNames.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "missions/tutorial/TutorialManager.h"
#include "partners/PartnerViewModel.h"
#include "player/PlayerViewModel.h"
#include "protocol/HoldUntilAnswered.h"

using Rivercast::FlowNavigationHelper;
using Rivercast::GameIoc;
using Skerry::QX_Enum;
using Skerry::SetShown;

namespace {

// The list places a cell every kCellStep; a cell's own height may exceed it
// (the cells have no picture of their own, so they cover nothing).
constexpr float kCellSize = 300.0f;
constexpr float kCellSpacing = 4.4f;
constexpr int kFishPoolCapacity = 3;
// Height adds one of these two below the fish rows; reward cells pass the larger one.
constexpr float kFishRowBottom = 67.3f;
constexpr float kRewardRowBottom = 89.0f;

std::string Text(const std::string& key, Skerry::eTextCategory category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}
// Three caught out of twelve reads "(3/12)".
std::string Count(int caught, std::size_t total) { return sys::Format("({0}/{1})", caught, static_cast<int>(total)); }

// "Cell" and its position; the cells follow their positions among their
// siblings, so a search by name meets the top one first.
void Named(engine::GameObject& cell, int index) {
    cell.SetName("Cell" + std::to_string(index));
    cell.transform().SetAsLastSibling();
}

std::shared_ptr<CollectionViewModel> Model() { return GameIoc::ViewModel().GetInstance<CollectionViewModel>(); }

// A set's claim while it is out: the holds on every receive button that
// showed the set meanwhile. The list rebinds its cells (a refresh, a tab
// left and come back to) and may give the set to a cell other than the one
// tapped; that cell's button is held too, until the claim's own answer.
struct ClaimOut {
    // The holds live exactly as long as this object, so every button held for the claim is let go
    // together when the last owner drops it.
    std::vector<Skerry::RequestGuard::Hold> holds;
};
// Keyed by the set's Index and shared by all reward cells. The entries are weak so that the map
// never prolongs a claim; an expired entry stays until SetData meets it or a new claim for the set
// overwrites it.
std::map<int, std::weak_ptr<ClaimOut>>& ClaimsOut() {
    static std::map<int, std::weak_ptr<ClaimOut>> claims;
    return claims;
}

// Scenes are matched by name, so the scene has to be called exactly what the enum value is called.
bool InFishingScene() {
    return engine::SceneManager::GetActiveScene().name() == engine::EnumName(Rivercast::eScene::InGame);
}

// ---------------------------------------------------------------- layouts

// Laid out on the 1280 x 720 reference screen: the tabs in a strip right
// below the top bar, the sheet's list under them down to the bottom edge, so
// that every tab and cell lies where a finger (and the loading indicator's
// backdrop) reaches.

using engine::ButtonNode;
using engine::ImageNode;
using engine::TextNode;
using engine::ViewNode;

// The fish area, its template and the pool's resting place.
ViewNode FishArea() {
    return ViewNode("_fishContents");
}
// The parent is inactive, so neither the blueprint nor the copies resting beside it are drawn.
ViewNode FishBlueprint() {
    return ViewNode("_pool").Inactive().Children({FishButtonViewController::Node("_fishItemBlueprint")});
}

ViewNode RarityCell() {
    return ViewNode("CollectionRarityCell")
        .Inactive()
        .Add<CollectionRarityScrollItemViewController>()
        .Children({RatingViewController::Node("_ratingVc", 5), TextNode("_captureAmountText"), FishArea(),
                   FishBlueprint()});
}
ViewNode RegionCell() {
    return ViewNode("CollectionRegionCell")
        .Inactive()
        .Add<CollectionRegionScrollItemViewController>()
        .Children({TextNode("_regionNameText"), TextNode("_captureAmountText"), FishArea(), FishBlueprint()});
}
// The names here, spelling included, are the ones the cell's Awake searches for; change both sides
// together.
ViewNode RewardCell() {
    return ViewNode("CollectionRewardCell")
        .Inactive()
        .Add<CollectionRewardScrollItemViewController>()
        .Children({TextNode("_titleText"), TextNode("_catureCountText"), TextNode("_rewardDateText"),
                   ViewNode("_itemThumbnail").Add<AtlasImage>(), TextNode("_itemNameText"), TextNode("_itemCountText"),
                   ButtonNode("_receiveButton", "Receive"), ButtonNode("_rewardedButton", "Received").Inactive(),
                   FishArea(), FishBlueprint()});
}

template <class Sheet>
ViewNode SheetNode(const std::string& name, ViewNode cell) {
    // Copied out before the cell is moved into the tree below; the name is needed later to find
    // the prototype.
    const std::string cellName = cell.name();
    return ViewNode(name).Stretch().Group(0).Add<Sheet>().Children({
        engine::ScrollNode("_scrollRect", false, true)
            .At(0, -65)
            .Size(720, 560)
            .Add<engine::RecyclingScrollList>([](engine::RecyclingScrollList& list) {
                list.cellSize = kCellSize;
                list.spacing = kCellSpacing;
            })
            .Child(std::move(cell))
            .Then([cellName](engine::GameObject& go) {
                // The prototype is the inactive cell built as the list's own child, so it can be
                // looked up only once the object exists.
                if (auto* list = go.GetComponent<engine::RecyclingScrollList>())
                    list->cellPrototype = engine::FindChild(go, cellName);
            }),
    });
}

// The sheet and tab names are repeated in CollectionViewController::Awake, which pairs them by
// position. The reward mark starts hidden and is switched by the reward count that Show subscribes
// to.
void BuildPage(engine::GameObject& root) {
    ViewNode("Collection_Ui")
        .Stretch()
        .Group()
        .Add<CollectionViewController>()
        .Children({
            SheetNode<CollectionRarityViewController>("CollectionRaritySheet", RarityCell()),
            SheetNode<CollectionRegionViewController>("CollectionRegionSheet", RegionCell()),
            SheetNode<CollectionRewardViewController>("CollectionRewardSheet", RewardCell()),
            ViewNode("Tabs").At(0, 265).Size(720, 80).Add<engine::ToggleGroup>().Children({
                engine::ToggleNode("Tab_Rarity", "By rarity").At(-240, 0),
                engine::ToggleNode("Tab_Region", "By region").At(0, 0),
                engine::ToggleNode("Tab_Reward", "Rewards").At(240, 0),
                ImageNode("notiRewardMark", "new_mark").At(320, 30).Size(30, 30).Inactive(),
            }),
        })
        .BuildRoot(root);
}

} // namespace

void CollectionViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Ui/Page/Collection_Ui", &BuildPage);
}

// ---------------------------------------------------------------- cells

void CollectionScrollItemBase::Awake() {
    engine::GameObject& go = gameObject();
    _layoutElement = go.GetComponent<engine::RectTransform>();
    _fishItemBlueprint = engine::FindChild(go, "_fishItemBlueprint");
    engine::GameObject* area = engine::FindChild(go, "_fishContents");
    _fishContents = area ? &area->transform() : nullptr;
    engine::GameObject* rest = engine::FindChild(go, "_pool");
    // The pool needs both the blueprint and its resting place. Without it SetFishes draws nothing
    // and returns 0.
    if (_fishItemBlueprint && rest)
        _pool = std::make_shared<SimpleBlueprintPool>(&rest->transform(), _fishItemBlueprint.get(), kFishPoolCapacity);
}

// Redraws the set's fish and returns how many are caught. A fish without a Fish row gets no button
// but still counts: for fish 1, 2 and 3, with 1 and 3 caught and 3 missing from the table, the
// result is 2 and the buttons drawn are those of 1 and 2.
int CollectionScrollItemBase::SetFishes(const tb_Collection& row, bool activate) {
    if (!_collectionViewModel) _collectionViewModel = Model();
    int caught = 0;
    if (!_pool) return 0;
    // The list reuses cells for other rows, so the fish of the row shown before must go back
    // first.
    _pool->ForceDespawnAll();
    for (int fishIndex : row.FishIndex) {
        const bool has = _collectionViewModel && _collectionViewModel->HasFish(fishIndex);
        caught += has ? 1 : 0;
        const std::shared_ptr<tb_Fish> fish = tb_Fish::Manager.GetItemByIndex(fishIndex);
        if (!fish) {
            engine::Log::Warning(sys::Format("Collection {0}: fish {1} has no Fish row", row.Index, fishIndex));
            continue;
        }
        engine::GameObject* copy = _pool->Spawn(_fishContents.get());
        if (!copy) continue;
        copy->SetName(sys::Format("Item ({0})", fish->Code));
        // Region cells ask for this; rarity and reward cells leave each copy in the state the pool
        // gave it.
        if (activate) copy->SetActive(true);
        if (auto* cell = copy->GetComponent<FishButtonViewController>()) cell->Initialize(fish, has, fish->Rarity);
    }
    return caught;
}

// Rows hold three fish and the division rounds up. Seven fish give (7 + 2) / 3 = 3 rows, so 300
// for the rows, 8.8 for the two gaps and 67.3 at the bottom make 376.1.
float CollectionScrollItemBase::Height(std::size_t fishCount, float bottom) {
    const int rows = static_cast<int>((fishCount + 2) / 3);
    return static_cast<float>(rows) * 100.0f + static_cast<float>(rows - 1) * 4.4f + bottom;
}

// The height is stored as well as applied, so PreferredHeight answers even when the cell has no
// RectTransform.
void CollectionScrollItemBase::SetPreferredHeight(float height) {
    _preferredHeight = height;
    if (auto* rect = _layoutElement.get()) rect->sizeDelta.y = height;
}

float CollectionScrollItemBase::PreferredHeight() const { return _preferredHeight; }

void CollectionRarityScrollItemViewController::Awake() {
    CollectionScrollItemBase::Awake();
    _captureAmountText = engine::FindWidget<engine::Text>(gameObject(), "_captureAmountText");
    _ratingVc = engine::FindWidget<RatingViewController>(gameObject(), "_ratingVc");
}

void CollectionRarityScrollItemViewController::SetData(const tb_Collection& row, int position) {
    // The rating comes from the row's place in the list and not from a field of the row: position
    // 0 passes 1. The table therefore has to list the rarity sets in rising order.
    if (auto* stars = _ratingVc.get()) stars->SetCheck(position + 1);
    const int caught = SetFishes(row, false);
    SetText(_captureAmountText, Count(caught, row.FishIndex.size()));
    SetPreferredHeight(Height(row.FishIndex.size(), kFishRowBottom));
}

void CollectionRegionScrollItemViewController::Awake() {
    CollectionScrollItemBase::Awake();
    _captureAmountText = engine::FindWidget<engine::Text>(gameObject(), "_captureAmountText");
    _regionNameText = engine::FindWidget<engine::Text>(gameObject(), "_regionNameText");
}

void CollectionRegionScrollItemViewController::SetData(const tb_Collection& row) {
    // The set's Index picks its name: Index 12 looks up "Collection_Name_12".
    SetText(_regionNameText, Text(sys::Format("Collection_Name_{0}", row.Index), Skerry::eTextCategory::Collection));
    const int caught = SetFishes(row, true);
    SetText(_captureAmountText, Count(caught, row.FishIndex.size()));
    SetPreferredHeight(Height(row.FishIndex.size(), kFishRowBottom));
}

void CollectionRewardScrollItemViewController::Awake() {
    CollectionScrollItemBase::Awake();
    engine::GameObject& go = gameObject();
    _titleText = engine::FindWidget<engine::Text>(go, "_titleText");
    _catureCountText = engine::FindWidget<engine::Text>(go, "_catureCountText");
    _rewardDateText = engine::FindWidget<engine::Text>(go, "_rewardDateText");
    _itemThumbnail = engine::FindWidget<AtlasImage>(go, "_itemThumbnail");
    _itemNameText = engine::FindWidget<engine::Text>(go, "_itemNameText");
    _itemCountText = engine::FindWidget<engine::Text>(go, "_itemCountText");
    _receiveButton = engine::FindWidget<engine::Button>(go, "_receiveButton");
    _rewardedButton = engine::FindWidget<engine::Button>(go, "_rewardedButton");
    // Bound once for the life of the cell. The handler reads _record when tapped, so a recycled
    // cell claims the set it shows at that moment.
    Skerry::OnClick(_receiveButton.get(), this, &CollectionRewardScrollItemViewController::OnClickReceive);
}

void CollectionRewardScrollItemViewController::SetData(const std::shared_ptr<tb_Collection>& row) {
    // Stored even when null, so that a tap on a cell without a row claims nothing instead of the
    // set shown before.
    _record = row;
    if (!row) return;
    if (!_collectionViewModel) _collectionViewModel = Model();
    SetText(_titleText, Text(sys::Format("Collection_Name_{0}", row->Index), Skerry::eTextCategory::Collection));
    if (auto* picture = _itemThumbnail.get()) picture->SetSpriteName(sys::Format("Item_{0}", row->RewardId));
    SetText(_itemNameText,
            Text(sys::Format("Common_ConsumeItemName_{0}", row->RewardId), Skerry::eTextCategory::Common));
    SetText(_itemCountText, sys::Format("x{0}", row->RewardCnt));

    const int caught = SetFishes(*row, false);
    SetText(_catureCountText, Count(caught, row->FishIndex.size()));

    // The two flags drive different things: rewarded chooses which of the two buttons is visible,
    // while receivable only decides whether the receive button reacts. An unfinished set thus
    // shows a receive button that cannot be pressed.
    const bool rewarded = _collectionViewModel && _collectionViewModel->IsReceiveCompleteAchievementReward(row->Index);
    const bool receivable = _collectionViewModel && _collectionViewModel->IsReceivableCollectionReward(row->Index);
    SetShown(_receiveButton, !rewarded);
    if (auto* button = _receiveButton.get()) button->SetInteractable(receivable);
    SetShown(_rewardedButton, rewarded);
    // If this set has a claim waiting for its answer, the button now showing it joins that claim's
    // holds. This comes after the button's normal state is set above, as that state alone says
    // nothing of a claim on its way.
    const auto out = ClaimsOut().find(row->Index);
    if (out != ClaimsOut().end()) {
        // The lock fails once the claim has been answered and dropped, and the leftover entry is
        // then removed.
        if (const auto claim = out->second.lock()) claim->holds.push_back(Skerry::RequestGuard::Take(_receiveButton.get()));
        else ClaimsOut().erase(out);
    }

    // Dashes stand in for the date when there is no view model to ask.
    SetText(_rewardDateText, _collectionViewModel ? _collectionViewModel->GetCollectionCompletedTime(row->Index)
                                                  : std::string("----/--/--"));
    SetPreferredHeight(Height(row->FishIndex.size(), kRewardRowBottom));
}

// Sends the claim for the set shown. The steps keep their order: hold the button, record the claim
// so that rebound cells can join it, and only then send the request.
void CollectionRewardScrollItemViewController::OnClickReceive() {
    if (!_record) return;
    if (!_collectionViewModel) _collectionViewModel = Model();
    if (!_collectionViewModel) return;
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    auto claim = std::make_shared<ClaimOut>();
    claim->holds.push_back(Skerry::RequestGuard::Take(_receiveButton.get()));
    ClaimsOut()[_record->Index] = claim;
    // The request takes over the only strong reference to the claim, so the holds end with it. The
    // success handler captures nothing of this cell, which may show another set or be gone by the
    // time the answer arrives.
    Rivercast::HoldUntilAnswered(_collectionViewModel->RequestAchievementReward(_record->Index), std::move(claim))
        ->OnSuccess([](const auto&) {
        using Refresh = CollectionRewardViewController::RefreshMessage;
        // Refreshes at once, so the list behind the notice already shows the new state; the
        // notice's own callback sends the message a second time.
        Rivercast::GameMessenger::Instance().Send(Refresh{});
        const std::string notice =
            Skerry::QX_Localization::Instance().GetText("Common_Check_MailBox", Skerry::eTextCategory::Common);
        Skerry::QX_PopupManager::Open(
            Skerry::ePopupType::ButtonType0, notice, "",
            [] { Rivercast::GameMessenger::Instance().Send(Refresh{}); }, false);
    });
}

// ---------------------------------------------------------------- sheets

void CollectionSheetBase::Awake() {
    TabSheetView::Awake();
    _scrollRect = engine::FindWidget<engine::RecyclingScrollList>(gameObject(), "_scrollRect");
    if (auto* list = _scrollRect.get()) {
        // The list keeps this callback, so it holds a testable reference to the sheet and does
        // nothing once the sheet is gone.
        const engine::Ref<CollectionSheetBase> self(this);
        list->onInitializeCell = [self](engine::GameObject& cell, int index) {
            if (auto* sheet = self.get()) sheet->Bind(cell, index);
        };
    }
}

// Leaving a tab empties its list; OnActiveSheet gathers the rows and fills it again on return.
void CollectionSheetBase::OnFinishSheet() {
    if (auto* list = _scrollRect.get()) {
        list->ClearCells();
        list->totalCount = 0;
    }
}

std::vector<std::pair<int, engine::GameObject*>> CollectionSheetBase::VisibleCells() const {
    if (auto* list = _scrollRect.get()) return list->VisibleCells();
    return {};
}

// Keeps the table's order, skips null entries and shares the row objects with the table instead of
// copying them, so callers must not change them.
std::vector<std::shared_ptr<tb_Collection>> CollectionSheetBase::RowsOf(int type) {
    std::vector<std::shared_ptr<tb_Collection>> rows;
    for (const auto& row : tb_Collection::Objects())
        if (row && row->CollectionType == type) rows.push_back(row);
    return rows;
}

// Expects the caller to have set its rows already. The total goes in before the refill, which
// starts at the first row and calls Bind for the cells it needs.
void CollectionSheetBase::Fill(std::size_t count) {
    _collectionViewModel = Model();
    auto* list = _scrollRect.get();
    if (!list) return;
    list->totalCount = static_cast<int>(count);
    list->RefillCells(0);
}

void CollectionRarityViewController::OnActiveSheet() {
    _rows = RowsOf(static_cast<int>(QX_Enum::CollectionType::Rarity));
    Fill(_rows.size());
}

void CollectionRarityViewController::Bind(engine::GameObject& cell, int index) {
    // An index outside the rows, or a null row, leaves the cell as it was.
    if (index < 0 || index >= static_cast<int>(_rows.size()) || !_rows[static_cast<std::size_t>(index)]) return;
    Named(cell, index);
    if (auto* item = cell.GetComponent<CollectionRarityScrollItemViewController>()) {
        // The cell works with the sheet's model; it looks one up itself only if this is null.
        item->_collectionViewModel = _collectionViewModel;
        // The index goes along because the rarity cell turns it into its rating.
        item->SetData(*_rows[static_cast<std::size_t>(index)], index);
    }
}

void CollectionRegionViewController::OnActiveSheet() {
    _rows = RowsOf(static_cast<int>(QX_Enum::CollectionType::Region));
    Fill(_rows.size());
}

void CollectionRegionViewController::Bind(engine::GameObject& cell, int index) {
    if (index < 0 || index >= static_cast<int>(_rows.size()) || !_rows[static_cast<std::size_t>(index)]) return;
    Named(cell, index);
    if (auto* item = cell.GetComponent<CollectionRegionScrollItemViewController>()) {
        item->_collectionViewModel = _collectionViewModel;
        item->SetData(*_rows[static_cast<std::size_t>(index)]);
    }
}

void CollectionRewardViewController::Awake() {
    CollectionSheetBase::Awake();
    const engine::Ref<CollectionRewardViewController> self(this);
    // The cells that send claims hold no reference to this sheet, so this message is how a
    // successful claim reaches it.
    Rivercast::GameMessenger::Instance().Register<RefreshMessage>(self, [self](const RefreshMessage&) {
        if (auto* sheet = self.get()) sheet->OnRefresh();
    });
}

// Puts receivable sets first, unfinished ones next and already received ones last, each group by
// rising Index. With set 1 received, 2 unfinished, and 3 and 4 receivable, the order is 3, 4, 2,
// 1.
void CollectionRewardViewController::Sort(std::vector<std::shared_ptr<tb_Collection>>& rows,
                                          const CollectionViewModel& model) {
    auto group = [&model](const tb_Collection& row) {
        if (model.IsReceivableCollectionReward(row.Index)) return 0;
        return model.IsReceiveCompleteAchievementReward(row.Index) ? 2 : 1;
    };
    // Null rows must go before the sort, because the comparison dereferences both of its
    // arguments.
    rows.erase(std::remove(rows.begin(), rows.end(), nullptr), rows.end());
    std::stable_sort(rows.begin(), rows.end(), [&group](const auto& a, const auto& b) {
        const int ga = group(*a), gb = group(*b);
        return ga != gb ? ga < gb : a->Index < b->Index;
    });
}

// Gathers the rows afresh each time, since a claim moves a set to another group. Without a model
// they stay in table order.
void CollectionRewardViewController::SortRows() {
    _collectionViewModel = Model();
    _rows = RowsOf(static_cast<int>(QX_Enum::CollectionType::Reward));
    if (_collectionViewModel) Sort(_rows, *_collectionViewModel);
}

void CollectionRewardViewController::OnActiveSheet() {
    SortRows();
    Fill(_rows.size());
}

void CollectionRewardViewController::OnRefresh() {
    SortRows();
    auto* list = _scrollRect.get();
    if (!list) return;
    // Updates the cells through RefreshCells and not through Fill, whose refill would start again
    // from the first row.
    list->totalCount = static_cast<int>(_rows.size());
    list->RefreshCells();
}

void CollectionRewardViewController::Bind(engine::GameObject& cell, int index) {
    if (index < 0 || index >= static_cast<int>(_rows.size())) return;
    Named(cell, index);
    if (auto* item = cell.GetComponent<CollectionRewardScrollItemViewController>()) {
        item->_collectionViewModel = _collectionViewModel;
        // No null check is needed here: the cell's SetData accepts an empty row and stops after
        // storing it.
        item->SetData(_rows[static_cast<std::size_t>(index)]);
    }
}

// ---------------------------------------------------------------- page

void CollectionViewController::Awake() {
    engine::GameObject& root = gameObject();
    // Found on this object: a copied page holds its original's references.
    _tabViews.clear();
    {
        // The two arrays run in parallel, and their position is the page index that Show passes to
        // SetActiveView. A new tab needs an entry in both and a higher loop bound.
        const char* tabs[] = {"Tab_Rarity", "Tab_Region", "Tab_Reward"};
        const char* sheets[] = {"CollectionRaritySheet", "CollectionRegionSheet", "CollectionRewardSheet"};
        auto* group = engine::FindWidget<engine::ToggleGroup>(root, "Tabs");
        for (int i = 0; i < 3; ++i) {
            auto desc = std::make_shared<TabViewDesc>();
            desc->tab = engine::FindWidget<engine::Toggle>(root, tabs[i]);
            desc->sheetView = engine::FindWidget<TabSheetView>(root, sheets[i]);
            if (auto* toggle = desc->tab.get()) {
                if (group) toggle->SetGroup(group);
                const engine::Ref<CollectionViewController> self(this);
                toggle->onValueChanged.AddListener([self, i](bool on) {
                    // A toggle also reports being switched off. Only the one switched on may set
                    // the index, or the tab being left could overwrite the new choice.
                    if (on && self) self->_activePageIndex = i;
                });
            }
            _tabViews.push_back(std::move(desc));
        }
    }
    // Runs after the loop so that the base class wakes with the complete list of tabs.
    TabViewController::Awake();
    notiRewardMark = engine::FindChild(root, "notiRewardMark");
}

engine::Routine CollectionViewController::OnPrepareShow() {
    auto* overlay = Skerry::QX_UiManager::Instance();
    // The loading indicator covers the whole of the base class's preparation and goes off only
    // when that has finished.
    overlay->SetLoading(true);
    co_await TabViewController::OnPrepareShow();
    overlay->SetLoading(false);
}

void CollectionViewController::Show(const Skerry::ParametersReader& parameters) {
    TabViewController::Show(parameters);
    // Optional: a caller that passes no "did_ok" leaves an empty function, which Hide then skips.
    m_didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", {});
    TutorialManager::Instance()->CheckContentsTutorial(eContentsTutorialType::Achive);
    SetUiTitle();
    if (InFishingScene()) {
        auto& sound = Skerry::QX_Sound::Instance();
        sound.StopNowBgm();
        const auto partners = GameIoc::PartnerViewModel();
        const auto selected = partners ? partners->GetSelectedPartner() : nullptr;
        // The selected partner chooses the theme: PartnerIndex 3 asks for "BGM_Theme_3". If no
        // sound has that name, the current music has already been stopped and only a warning is
        // logged.
        const std::string music = selected ? "BGM_Theme_" + std::to_string(selected->PartnerIndex) : std::string();
        if (const auto theme = engine::ParseEnum<QX_Enum::eSound>(music)) sound.PlayBgm(*theme);
        else if (selected) engine::Log::Warning("Collection: no music " + music);
    }
    // Drops the subscription of an earlier Show, so that showing the page twice without a Hide
    // leaves one listener and not two.
    notiRewardDispose.Dispose();
    const auto player = GameIoc::PlayerViewModel();
    const engine::Ref<CollectionViewController> self(this);
    if (player)
        notiRewardDispose = player->FishCollectionRewardCount.Subscribe([self](int count) {
            if (self) SetShown(self->notiRewardMark, count > 0);
        });
    // Opens on the rewards tab, index 2, when at least one reward is waiting, and otherwise on the
    // rarity tab.
    SetActiveView(player && player->FishCollectionRewardCount.Value() > 0 ? 2 : 0);
}

void CollectionViewController::Hide() {
    // Ends the partner theme that Show may have started; outside the fishing scene Show leaves the
    // music alone, and so does this.
    if (InFishingScene()) Skerry::QX_Sound::Instance().StopNowBgm();
    // The callback is taken out and cleared before it runs, so it fires at most once per Show even
    // if it leads back into Hide.
    auto action = std::move(m_didOk);
    m_didOk = nullptr;
    if (action) action();
    notiRewardDispose.Dispose();
    // The title bar is shared with other screens, so the page's title is cleared on the way out.
    if (auto* top = Skerry::QX_UiManager::Instance()->topInfo.get()) top->SetTopMenuTitle("");
    TabViewController::Hide();
}

void CollectionViewController::OnForeground(const std::string& closedName) {
    TabViewController::OnForeground(closedName);
    // Whatever just closed on top may have changed or cleared the shared title, so it is set
    // again.
    SetUiTitle();
}

void CollectionViewController::OnBackKey() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    FlowNavigationHelper::Pop(this);
}

void CollectionViewController::SetUiTitle() {
    if (auto* top = Skerry::QX_UiManager::Instance()->topInfo.get())
        top->SetTopMenuTitle(
            Skerry::QX_Localization::Instance().GetText("Common_FishBook", Skerry::eTextCategory::Common));
}
