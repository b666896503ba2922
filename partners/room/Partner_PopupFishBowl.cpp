/*
 * Runs the fish bowl popup, its reward description and the fish shown inside a bowl model. Each
 * recycled list cell subscribes to its bowl's selection and fill, and repaints its gauge and
 * buttons from those two values. Cells never call the popup: they publish messages through the
 * broker, and the popup listens between Show and Hide to open the description or claim a gift.
 * Selecting a bowl is requested by the cell itself, claiming by the popup, and both hold the
 * buttons involved until the answer arrives. The bowl model stands apart from the popup and is
 * driven by a hook that passes the fill to Init.
 */
#include "partners/room/Partner_PopupFishBowl.h"

#include <cmath>
#include <limits>

#include "common/Popup_CommonItemInfo.h"
#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "data/TableExtension.h"
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_Item.h"
#include "data/tables/tb_ItemDrop.h"
#include "data/tables/tb_PartnerItem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishtank/scene/FishTankScene.h"
#include "fishtank/scene/SchoolController.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/screens/DisposableManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/RequestGuard.h"
#include "framework/screens/Shown.h"
#include "protocol/HoldUntilAnswered.h"
#include "framework/screens/ViewParts.h"
#include "partners/PartnerViewModel.h"
#include "partners/model/FishBowlSplit.h"
#include "partners/screens/Partner3DObjectViewController.h"

namespace Rivercast {

using Skerry::OnClick;
using Skerry::QX_Enum;
using Skerry::SetShown;

namespace {

std::string BowlName(int index) { return Skerry::QX_Localization::Instance().GetFishbowlName(index); }

// Used both for the cell node and for the list's cell size, so the drawn width and the list's
// layout stay equal.
constexpr int kBowlCellWidth = 260;

} // namespace

// ---- the fill ----

FishBowlFill FishBowlFill::Of(float value) {
    // The split separates the part shown on the gauge from the number of full bowls. Percent and
    // count come from the two halves, so a gauge of 0.425 reads "42.5%" whatever the count beside
    // it is.
    const FishBowlSplit split = FishBowlSplit::Of(value);
    FishBowlFill fill;
    fill.gauge = split.gauge;
    fill.percent = sys::Format("{0:f1}%", split.gauge * 100.0f);
    fill.count = sys::Format("x{0}", split.full);
    // The gift icon is opaque once at least one full bowl waits, and otherwise drawn at alpha
    // 100/255, about 0.39.
    fill.iconAlpha = split.full >= 1 ? 1.0f : 100.0f / 255.0f;
    return fill;
}

// ---- a bowl cell ----

void PartnerFishBowlListUnit::Awake() {
    // ScrollCellIndex calls Awake on each reuse, so this guard keeps the click handlers from being
    // attached again to the same buttons.
    if (wired_) return;
    wired_ = true;
    engine::GameObject& go = gameObject();
    auto& b = _fishBowlBind;
    b.Thumbnail = engine::FindWidget<AtlasImage>(go, "Thumbnail");
    b.Name = engine::FindWidget<engine::Text>(go, "Name");
    b.Percent = engine::FindWidget<engine::Text>(go, "Percent");
    b.RewardCnt = engine::FindWidget<engine::Text>(go, "RewardCnt");
    b.PercentGauge = engine::FindWidget<engine::Image>(go, "PercentGauge");
    b.BowlGiftIcon = engine::FindWidget<engine::Image>(go, "BowlGiftIcon");
    b.HighlightObject = engine::FindChild(go, "HighlightObject");
    b.SelectButton = engine::FindWidget<engine::Button>(go, "SelectButton");
    b.SelectionButton = engine::FindWidget<engine::Button>(go, "SelectionButton");
    b.RewardGetButton = engine::FindWidget<engine::Button>(go, "RewardGetButton");
    b.DescriptionButton = engine::FindWidget<engine::Button>(go, "DescriptionButton");
    // The three state buttons share one handler. ButtonSelect works out from the bowl's current
    // state what a tap means, not from which button was tapped.
    for (auto* button : {b.SelectButton.get(), b.SelectionButton.get(), b.RewardGetButton.get()})
        OnClick<PartnerFishBowlListUnit>(button, this, &PartnerFishBowlListUnit::OnButtonSelect);
    OnClick<PartnerFishBowlListUnit>(b.DescriptionButton.get(), this, &PartnerFishBowlListUnit::ButtonDescription);
}

// Ends the subscriptions held in this cell's name, so the bowl's values stop notifying a cell that
// is gone.
void PartnerFishBowlListUnit::OnDestroy() { Skerry::DisposableManager::Dispose(this); }

// Hides the three state buttons together. SetBtnCondition starts from here and then shows one,
// which keeps them from appearing side by side. DescriptionButton is not part of the set and stays
// available.
void PartnerFishBowlListUnit::InitBtnCondition() {
    SetShown(_fishBowlBind.SelectButton, false);
    SetShown(_fishBowlBind.SelectionButton, false);
    SetShown(_fishBowlBind.RewardGetButton, false);
}

// Binds the cell to the bowl at this index of the view model's list, and may run many times on one
// cell. The gauge, texts of the fill and state buttons are not painted here directly, only by the
// two subscriptions at the end.
void PartnerFishBowlListUnit::ScrollCellIndex(int index) {
    Awake();
    InitBtnCondition();
    const auto partners = GameIoc::PartnerViewModel();
    const auto bowls = partners ? partners->GetFishBowls() : std::vector<std::shared_ptr<PartnerFishBowlDesc>>{};
    // A recycled cell renews its subscriptions for the bowl it shows now.
    Skerry::DisposableManager::Dispose(this);
    // An index outside the list, or a missing view model, leaves the cell without a bowl. The old
    // subscriptions are already gone by then, so the previous bowl can't repaint it.
    _fishBowl = index >= 0 && index < static_cast<int>(bowls.size()) ? bowls[static_cast<std::size_t>(index)] : nullptr;
    // A cell with no bowl, or a bowl with no item row, ends here with its state buttons hidden and
    // nothing subscribed.
    if (!_fishBowl || !_fishBowl->Item) return;
    gameObject().SetName("bowl_" + std::to_string(_fishBowl->FishBowlId));
    if (auto* image = _fishBowlBind.Thumbnail.get())
        image->SetSpriteName(ResourceHelper::GetPartnerFishBowlName(_fishBowl->Item->ResourceId));
    if (auto* text = _fishBowlBind.Name.get()) text->text = BowlName(_fishBowl->Item->Index);
    // The callbacks hold this reference and test it on each call instead of keeping a bare pointer
    // to the cell.
    const engine::Ref<PartnerFishBowlListUnit> self(this);
    // The highlight depends on selection alone, but the visible button depends on selection and
    // fill together, so both subscriptions end in SetBtnCondition.
    Skerry::DisposableManager::Add(this, _fishBowl->Selected.Subscribe([self](bool selected) {
        if (auto* cell = self.get()) {
            SetShown(cell->_fishBowlBind.HighlightObject, selected);
            cell->SetBtnCondition();
        }
    }));
    Skerry::DisposableManager::Add(this, _fishBowl->PointNormalize.Subscribe([self](float value) {
        if (auto* cell = self.get()) {
            cell->ShowFill(value);
            cell->SetBtnCondition();
        }
    }));
}

// Writes one fill value into four widgets. Each is checked on its own, so a layout that lacks one
// still updates the others.
void PartnerFishBowlListUnit::ShowFill(float value) {
    const FishBowlFill fill = FishBowlFill::Of(value);
    if (auto* gauge = _fishBowlBind.PercentGauge.get()) gauge->SetFillAmount(fill.gauge);
    if (auto* text = _fishBowlBind.Percent.get()) text->text = fill.percent;
    if (auto* text = _fishBowlBind.RewardCnt.get()) text->text = fill.count;
    // Only the alpha varies with the fill; the blue tint is constant.
    if (auto* icon = _fishBowlBind.BowlGiftIcon.get()) icon->color = engine::Color(0.0f, 168.0f / 255.0f, 1.0f, fill.iconAlpha);
}

// Shows the one button that fits the bowl's state. An unselected bowl gets SelectButton even when
// it is full; a selected one at 0.4 gets SelectionButton, and at 1.0 or more RewardGetButton. With
// no bowl all three stay hidden.
void PartnerFishBowlListUnit::SetBtnCondition() {
    InitBtnCondition();
    if (!_fishBowl) return;
    if (!_fishBowl->Selected.Value())
        SetShown(_fishBowlBind.SelectButton, true);
    else if (_fishBowl->PointNormalize.Value() >= 1.0f)
        SetShown(_fishBowlBind.RewardGetButton, true);
    else
        SetShown(_fishBowlBind.SelectionButton, true);
}

// Sends only the bowl's id. The popup receives the message and opens the description, so the cell
// needs no pointer to it.
void PartnerFishBowlListUnit::ButtonDescription() {
    if (_fishBowl)
        engine::MessageBroker::Default().Publish(Partner_PopupFishBowl::OpenDescriptionMessage{_fishBowl->FishBowlId});
}

// Handles a tap on any of the state buttons. An unselected bowl is requested as the new choice, a
// selected and full one asks the popup to claim its gift, and a selected one that is not yet full
// does nothing.
engine::Routine PartnerFishBowlListUnit::ButtonSelect() {
    // A local copy keeps this bowl alive and fixed through the wait below. The list may bind the
    // cell to another bowl meanwhile, and _fishBowl would then name the wrong one.
    const auto bowl = _fishBowl;
    if (!bowl) co_return;
    if (bowl->Selected.Value()) {
        // The claim button travels with the message, so the popup can hold it for as long as its
        // own request runs.
        if (bowl->PointNormalize.Value() >= 1.0f)
            engine::MessageBroker::Default().Publish(
                Partner_PopupFishBowl::RewardMessage{bowl->FishBowlId, _fishBowlBind.RewardGetButton});
        co_return;
    }
    const auto partners = GameIoc::PartnerViewModel();
    if (!partners) co_return;
    // The cell's buttons are held by this choice until its own answer, and
    // not a moment longer: a cell reused after it starts clean.
    const auto& b = _fishBowlBind;
    const auto handle =
        Rivercast::HoldUntilAnswered(partners->RequestChangeFishBowl(bowl->FishBowlId),
                                     Skerry::RequestGuard::Take({b.SelectButton.get(), b.SelectionButton.get(),
                                                                 b.RewardGetButton.get()}));
    co_await handle;
    // Whatever the answer: the room's figure shows the selected bowl again.
    engine::MessageBroker::Default().Publish(Partner_PopupFishBowl::ChangeMessage{bowl->FishBowlId});
    Skerry::QX_Sound::Instance().PlayEffect(QX_Enum::eSound::FX_UI_Pop_Open);
}

// ---- a reward cell of the description ----

void PartnerFishBowlRewardListUnit::Awake() {
    // Only looks up widgets. The info button's handler is attached in SetInfo, which clears old
    // listeners first, so running this twice adds no handler.
    engine::GameObject& go = gameObject();
    _thumbnailImage = engine::FindWidget<AtlasImage>(go, "_thumbnailImage");
    _nameLabel = engine::FindWidget<engine::Text>(go, "_nameLabel");
    _amountLabel = engine::FindWidget<engine::Text>(go, "_amountLabel");
    _infoButton = engine::FindWidget<engine::Button>(go, "_infoButton");
    _imgBg = engine::FindWidget<engine::RawImage>(go, "_imgBg");
}

// The range form appears only when the maximum is above the minimum: 2 and 5 give "(2~5)", while 3
// and 3 give "(3)". A maximum below the minimum also falls back to the minimum alone.
std::string PartnerFishBowlRewardListUnit::AmountText(int minCount, int maxCount) {
    return minCount < maxCount ? "(" + sys::Format("{0}~{1}", minCount, maxCount) + ")"
                               : "(" + std::to_string(minCount) + ")";
}

// Picks the name source by type: 0 goes to the consume item names, partner item types to
// tb_PartnerItem, and the rest to tb_Item. An index without a row gives an empty name instead of
// failing.
std::string PartnerFishBowlRewardListUnit::GetItemName(int type, int index) {
    if (type == 0) return Skerry::QX_App::GetConsumeItemName(index);
    if (ResourceHelper::IsPartnerItemFromType(type)) {
        const auto row = tb_PartnerItem::Manager.GetItemByIndex(index);
        return row ? TableExtension::GetName(*row) : std::string();
    }
    const auto row = tb_Item::Manager.GetItemByIndex(index);
    return row ? TableExtension::GetName(*row) : std::string();
}

// Fills the cell from one drop row and keeps its index and type, which ButtonShowItemInfo reads
// later when the info button is tapped.
void PartnerFishBowlRewardListUnit::SetInfo(const tb_ItemDrop& dropItem) {
    // Covers a cell that is filled before its own Awake has found the widgets.
    if (!_nameLabel) Awake();
    if (auto* b = _infoButton.get()) {
        // Clearing first leaves a single handler however often the cell is filled; otherwise one
        // tap could push several info popups.
        b->onClick.RemoveAllListeners();
        OnClick<PartnerFishBowlRewardListUnit>(b, this, &PartnerFishBowlRewardListUnit::ButtonShowItemInfo);
    }
    itemIndex = dropItem.DropItemIndex;
    itemType = dropItem.ItemType;
    const bool partnerItem = ResourceHelper::IsPartnerItemFromType(dropItem.ItemType);
    if (auto* image = _thumbnailImage.get()) {
        // The atlas and the sprite name must come from the same kind of item, so both are chosen
        // by the one partnerItem flag.
        if (auto* atlases = AtlasManager::Instance())
            image->SetAtlas(atlases->GetAtlas(partnerItem ? AtlasManager::AtlasType::PartnerItem : AtlasManager::AtlasType::Item));
        image->SetSpriteName(partnerItem ? ResourceHelper::PartnerItemSpriteName(itemIndex)
                                         : ResourceHelper::ItemSpriteName(dropItem.ItemType, itemIndex));
    }
    if (auto* text = _amountLabel.get()) text->text = AmountText(dropItem.DropItemMinCount, dropItem.DropItemMaxCount);
    if (auto* text = _nameLabel.get()) text->text = GetItemName(dropItem.ItemType, itemIndex);
    // Stays 0 when no row is found, so the background still gets a texture looked up for that
    // rarity.
    int rarity = 0;
    if (dropItem.ItemType > 30) {
        if (const auto row = tb_PartnerItem::Manager.GetItemByIndex(itemIndex)) rarity = row->Rarity;
    } else if (const auto row = tb_Item::Manager.GetItemByIndex(itemIndex)) {
        rarity = row->Rarity;
    }
    if (auto* bg = _imgBg.get()) bg->texture = Skerry::QX_App::GetTextureIcon(QX_Enum::eIconType::ItemRarity_Bg, rarity);
}

// Partner items and other items are opened through different calls, chosen by the type SetInfo
// stored. If the popup can't be pushed, nothing happens.
void PartnerFishBowlRewardListUnit::ButtonShowItemInfo() {
    auto* info = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo);
    if (!info) return;
    if (ResourceHelper::IsPartnerItemFromType(itemType))
        info->OpenPartner(itemIndex, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
    else
        info->Open(itemIndex, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
}

// ---- the description ----

void Partner_PopupFishBowlDescription::Awake() {
    // The base runs on each call, while the lookups and handlers below run once.
    // OpenPopupFishBowlInfo calls this itself, because the description's object starts inactive in
    // the template.
    PopupViewController::Awake();
    if (wired_) return;
    wired_ = true;
    engine::GameObject& go = gameObject();
    auto& b = _baseBind;
    b.Title = engine::FindWidget<engine::Text>(go, "Title");
    b.RewardItemUnit = engine::FindChild(go, "RewardItemUnit");
    b.Grid = engine::FindChild(go, "Grid");
    b.BlindImage = engine::FindChild(go, "BlindImage");
    b.blindClose = engine::FindWidget<engine::Button>(go, "blindClose");
    b.Close = engine::FindWidget<engine::Button>(go, "Close");
    b.ReceiveReward = engine::FindWidget<engine::Button>(go, "ReceiveReward");
    // The close button and the full-size blind button behind the content both end in the same
    // Hide.
    OnClick<Partner_PopupFishBowlDescription>(b.Close.get(), this, &Partner_PopupFishBowlDescription::Hide);
    OnClick<Partner_PopupFishBowlDescription>(b.blindClose.get(), this, &Partner_PopupFishBowlDescription::Hide);
}

// Fills and shows the description of one bowl. isReward only decides whether the ReceiveReward
// button is visible. An id without a bowl or item row is logged, and the popup is then neither
// filled nor activated.
void Partner_PopupFishBowlDescription::OpenPopupFishBowlInfo(bool isReward, int fishbowlId) {
    Awake();
    SetShown(_baseBind.BlindImage, true);
    SetShown(_baseBind.ReceiveReward, isReward);
    const auto partners = GameIoc::PartnerViewModel();
    const auto bowl = partners ? partners->GetFishBowlById(fishbowlId) : nullptr;
    if (!bowl || !bowl->Item) {
        engine::Log::Error(sys::Format("no fish bowl {0} to describe", fishbowlId));
        return;
    }
    if (auto* t = _baseBind.Title.get()) t->text = BowlName(bowl->Item->Index);
    // The previous bowl's cells must go first, or the new rewards would be added after them.
    RemoveList();
    // Walks the whole drop table and keeps the rows whose reward group equals the bowl's
    // DropTypeMatch, so the cells follow the table's order.
    for (const auto& row : tb_ItemDrop::Objects())
        if (row && row->RewardGroupType == bowl->Item->DropTypeMatch) AddRewardList(*row);
    // Puts the grid back at its starting place for each opening, wherever it was left before.
    if (auto* grid = _baseBind.Grid.get()) grid->transform().SetLocalPosition(engine::Vector3(0, 175, 0));
    // The object is off until now, both at first and after Hide, so it has to be activated as well
    // as shown.
    gameObject().SetActive(true);
    PopupViewController::Show(Skerry::ParametersReader::None());
}

// Switching the object off matters beyond its looks: the popup's OnBackKey reads activeSelf to
// tell whether the description is open.
void Partner_PopupFishBowlDescription::Hide() {
    PopupViewController::Hide();
    SetShown(_baseBind.BlindImage, false);
    gameObject().SetActive(false);
}

// Goes through rewardList instead of the grid's children, because the prototype RewardItemUnit is
// itself a child of the grid and must survive for the next opening.
void Partner_PopupFishBowlDescription::RemoveList() {
    for (auto& cell : rewardList)
        if (auto* go = cell.get()) {
            // The cell is switched off and taken out of the grid before it is destroyed, so it
            // takes no place among the new cells even if the destruction itself comes later.
            go->SetActive(false);
            go->transform().SetParent(nullptr, false);
            engine::Destroy(go);
        }
    rewardList.clear();
}

// Clones the prototype into the grid. Without a prototype or a grid no cell is made, and the
// description opens without rewards.
void Partner_PopupFishBowlDescription::AddRewardList(const tb_ItemDrop& dropItem) {
    auto* prototype = _baseBind.RewardItemUnit.get();
    auto* grid = _baseBind.Grid.get();
    if (!prototype || !grid) return;
    engine::GameObject* go = engine::Instantiate(*prototype, &grid->transform());
    go->transform().SetLocalPosition(engine::Vector3(0, 0, 0));
    // The prototype is inactive in the template, so each clone has to be switched on.
    go->SetActive(true);
    go->SetName("reward_" + std::to_string(dropItem.Index));
    if (auto* cell = go->GetComponent<PartnerFishBowlRewardListUnit>()) cell->SetInfo(dropItem);
    // Recorded even when the clone has no reward component, so RemoveList clears it too; Cells
    // leaves such an object out.
    rewardList.emplace_back(go);
}

// Returns plain pointers into the current cells. The next RemoveList, and so the next opening,
// makes them stale, so they shouldn't be kept.
std::vector<PartnerFishBowlRewardListUnit*> Partner_PopupFishBowlDescription::Cells() const {
    std::vector<PartnerFishBowlRewardListUnit*> cells;
    for (const auto& cell : rewardList)
        if (auto* go = cell.get())
            if (auto* unit = go->GetComponent<PartnerFishBowlRewardListUnit>()) cells.push_back(unit);
    return cells;
}

// ---- the popup ----

void Partner_PopupFishBowl::RegisterTemplate() {
    using engine::ButtonNode;
    using engine::ImageNode;
    using engine::RawImageNode;
    using engine::TextNode;
    using engine::ViewNode;
    // Registers a builder under the popup's resource path. Names given to the nodes here are the
    // ones the Awake methods search for, so a rename on one side must be made on the other as
    // well.
    engine::Resources::RegisterTemplate(
        std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerFishBowl", [](engine::GameObject& root) {
            // The bowl cell and the reward cell are described apart and then moved into the tree,
            // each of them once, as the prototype its list is cloned from.
            ViewNode cell("FishBowlCell");
            cell.Size(kBowlCellWidth, 400).Add<PartnerFishBowlListUnit>().Children({
                ViewNode("Thumbnail").Add<AtlasImage>(),
                TextNode("Name"),
                TextNode("Percent"),
                ImageNode("PercentGauge", "gauge"),
                ImageNode("HighlightObject", "highlight").Inactive(),
                ButtonNode("SelectButton", "Select").Inactive(),
                ButtonNode("SelectionButton", "Selected").Inactive(),
                ButtonNode("RewardGetButton", "Claim").Inactive(),
                ButtonNode("DescriptionButton", "Rewards"),
                TextNode("RewardCnt"),
                ImageNode("BowlGiftIcon", "gift"),
            });
            ViewNode reward("RewardItemUnit");
            reward.Inactive().Add<PartnerFishBowlRewardListUnit>().Children({
                RawImageNode("_imgBg"),
                ViewNode("_thumbnailImage").Add<AtlasImage>(),
                TextNode("_nameLabel"),
                TextNode("_amountLabel"),
                ButtonNode("_infoButton", "Info"),
            });
            ViewNode("Popup_PartnerFishBowl")
                .Stretch()
                .Group()
                .Add<Partner_PopupFishBowl>()
                .Children({
                    engine::ScrollNode("ScrollRect", true, false)
                        .Size(800, 420)
                        .Add<engine::RecyclingScrollList>([](engine::RecyclingScrollList& list) {
                            list.vertical = false;
                            // Has to match the width the cell node was given. With the spacing of
                            // 20, one cell takes 280 along the row.
                            list.cellSize = static_cast<float>(kBowlCellWidth);
                            list.spacing = 20;
                        })
                        .Child(std::move(cell))
                        .Then([](engine::GameObject& go) {
                            // The prototype is a child of the scroll node, so it is looked up in
                            // the built object and not in the node description.
                            if (auto* list = go.GetComponent<engine::RecyclingScrollList>())
                                list->cellPrototype = engine::FindChild(go, "FishBowlCell");
                        }),
                    ButtonNode("Close", "Close"),
                    ViewNode("_fishBowlDescriptionPopup")
                        .Stretch()
                        .Inactive()
                        .Add<Partner_PopupFishBowlDescription>()
                        .Children({
                            ImageNode("BlindImage", "blind").Stretch().Inactive(),
                            ButtonNode("blindClose").Stretch(),
                            TextNode("Title"),
                            ViewNode("Grid").Child(std::move(reward)),
                            ButtonNode("ReceiveReward", "Claim").Inactive(),
                            ButtonNode("Close", "Close"),
                        }),
                })
                .BuildRoot(root);
        });
}

void Partner_PopupFishBowl::Awake() {
    PopupViewController::Awake();
    if (wired_) return;
    wired_ = true;
    engine::GameObject& go = gameObject();
    _baseBind.ScrollRect = engine::FindWidget<engine::RecyclingScrollList>(go, "ScrollRect");
    // The popup's own close, not the description's.
    for (int i = 0; i < go.transform().childCount(); ++i) {
        engine::GameObject& child = go.transform().GetChild(i).gameObject();
        if (child.name() == "Close") _baseBind.Close = child.GetComponent<engine::Button>();
    }
    _fishBowlDescriptionPopup = engine::FindWidget<Partner_PopupFishBowlDescription>(go, "_fishBowlDescriptionPopup");
    const engine::Ref<Partner_PopupFishBowl> self(this);
    // Closing goes through the navigation helper's Pop and not straight to Hide.
    OnClick<Partner_PopupFishBowl>(_baseBind.Close.get(), this, [](Partner_PopupFishBowl& p) { FlowNavigationHelper::Pop(&p); });
}

// Subscribes to the cells' messages and then builds the list. Old subscriptions are dropped first,
// so showing the popup again without a Hide between doesn't answer one tap with two claims.
void Partner_PopupFishBowl::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    Skerry::DisposableManager::Dispose(this);
    const engine::Ref<Partner_PopupFishBowl> self(this);
    auto& broker = engine::MessageBroker::Default();
    Skerry::DisposableManager::Add(this, broker.Receive<OpenDescriptionMessage>().Subscribe([self](const OpenDescriptionMessage& m) {
        if (auto* p = self.get()) p->OpenFishBowlDescription(m.FishBowlId);
    }));
    Skerry::DisposableManager::Add(this, broker.Receive<RewardMessage>().Subscribe([self](const RewardMessage& m) {
        // The claim runs as the popup's coroutine, not the cell's, so it doesn't depend on the
        // cell that sent the message.
        if (auto* p = self.get()) p->StartCoroutine(p->OpenFishBowlReward(m.FishBowlId, m.Button));
    }));
    // The popup opens with the description closed, even if it was still open when the popup was
    // last left.
    if (auto* description = _fishBowlDescriptionPopup.get()) description->gameObject().SetActive(false);
    Setup();
}

// The list only needs a count, since each cell fetches its own bowl by index in ScrollCellIndex.
// The count is set between clearing and refilling, so the refill works with the new number;
// without a view model it is 0.
void Partner_PopupFishBowl::Setup() {
    auto* list = _baseBind.ScrollRect.get();
    if (!list) return;
    const auto partners = GameIoc::PartnerViewModel();
    list->ClearCells();
    list->totalCount = partners ? static_cast<int>(partners->GetFishBowls().size()) : 0;
    list->RefillCells();
}

void Partner_PopupFishBowl::Hide() {
    PopupViewController::Hide();
    // Tells the room to return to its default interaction now that the popup is leaving.
    ActivePartnerMainInteraction::RoomDefault().Publish();
    // From here on, description and reward messages no longer reach the popup, until Show
    // subscribes again.
    Skerry::DisposableManager::Dispose(this);
}

// Goes back one layer at a time: the first press closes an open description, and only the next one
// reaches the popup itself.
void Partner_PopupFishBowl::OnBackKey() {
    auto* description = _fishBowlDescriptionPopup.get();
    if (description && description->gameObject().activeSelf()) {
        description->Hide();
        return;
    }
    PopupViewController::OnBackKey();
}

void Partner_PopupFishBowl::OpenFishBowlDescription(int fishbowlId) {
    if (auto* description = _fishBowlDescriptionPopup.get()) description->OpenPopupFishBowlInfo(false, fishbowlId);
}

// Claims the gift of a full bowl and shows what dropped. The button that was tapped is held until
// the answer, so the same claim isn't sent twice by quick taps.
engine::Routine Partner_PopupFishBowl::OpenFishBowlReward(int fishbowlId, engine::Ref<engine::Button> button) {
    const auto partners = GameIoc::PartnerViewModel();
    if (!partners) co_return;
    const auto handle =
        Rivercast::HoldUntilAnswered(partners->RequestFishBowlGift(fishbowlId), Skerry::RequestGuard::Take(button.get()));
    co_await handle;
    // Both checks are needed before the dereference below: a failed claim, or one without a
    // response body, opens no reward popup.
    if (!handle->IsSuccess() || !handle->GetResponseContext()) co_return;
    ShowPartnerBowlRewardPopup(*handle->GetResponseContext());
}

void Partner_PopupFishBowl::ShowPartnerBowlRewardPopup(const Service::PartnerFishBowlRewardService::ResponseContext& items) {
    using namespace Service::Param;
    auto bag = FlowNavigationHelper::SpawnParam();
    bag->Set("PartnerItems", items.drop_partner_invens.value_or(std::vector<std::shared_ptr<PartnerInven>>{}));
    bag->Set("Items", items.drop_items.value_or(std::vector<std::shared_ptr<Item>>{}));
    bag->Set("Gifts", items.drop_gifts.value_or(std::vector<std::shared_ptr<Gift>>{}));
    // The lists are optionals and unwrap to an empty vector, while the currencies are a shared
    // pointer, so a missing one is replaced by a fresh Currency and the bag never carries null.
    bag->Set("Currencies", items.drop_currencies ? items.drop_currencies : std::make_shared<Currency>());
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerlReward, bag);
}

// ---- the bowl model ----

Partner_FishBowl::Step Partner_FishBowl::StepOf(float normalizePoint) {
    // The limit is the smallest normal float, so in practice only zero counts as empty. A fill of
    // 0.001 is already Low and can show fish.
    if (std::fabs(normalizePoint) < std::numeric_limits<float>::min()) return Step::Zero;
    if (normalizePoint <= 0.33f) return Step::Low;
    if (normalizePoint <= 0.66f) return Step::Middle;
    return Step::High;
}

// The enum's numbers are part of the formula, as quarters of the list: four fish give 2, 3 and 4
// for Low, Middle and High. The result is rounded down, so five fish at Low give 2, and a single
// fish appears only at High.
int Partner_FishBowl::FishCount(int listCount, Step step) {
    // Zero has the value 1 and would otherwise show a quarter of the list.
    if (step == Step::Null || step == Step::Zero) return 0;
    return static_cast<int>(std::floor(listCount * 0.25 * static_cast<int>(step)));
}

// Rebuilds the bowl's fish for a fill value and may be called again when it changes. The school is
// looked up once and then reused; without one the error is logged and _step keeps its old value.
void Partner_FishBowl::Init(float normalizePoint) {
    if (!schoolController) {
        // The bowl's own school first, then the scene's.
        engine::GameObject* school = engine::FindChild(gameObject(), kSchoolObject);
        if (!school) school = engine::GameObject::Find(kSchoolObject);
        if (school) schoolController = school->GetComponent<SchoolController>();
    }
    auto* school = schoolController.get();
    if (!school) {
        engine::Log::Error(std::string("no ") + kSchoolObject + " school: the fish bowl shows no fish");
        return;
    }
    _step = StepOf(normalizePoint);
    // Comes before the Zero check, so a bowl that has been emptied loses the fish of its earlier
    // fill.
    school->XJAllRemoveFish();
    if (_step == Step::Zero) return;
    // The bowl may be the first to show fish since the login (no tank or
    // fishing scene built yet): it registers the Fish pool's models itself.
    FishTankScene::RegisterFishModels();
    const int count = std::min(FishCount(static_cast<int>(FishList.size()), _step), static_cast<int>(FishList.size()));
    for (int i = 0; i < count; ++i) {
        const int fish = FishList[static_cast<std::size_t>(i)];
        // A fish without a row, or whose model the content lacks, is left out.
        const auto row = TableData::Instance().GetFish(fish);
        if (!row || !Skerry::QX_PoolManager::LoadTemplate("Blueprints/0_Pool/Fish/" + row->Code)) {
            engine::Log::Warning(sys::Format("the fish {0} of the bowl has no model yet: it is left out", fish));
            continue;
        }
        // The slot number is the position in FishList, so a fish left out leaves a gap and isn't
        // replaced by a later one. With three fish wanted and the second missing, slots 0 and 2
        // are filled.
        school->XJAddFish(i, fish, FishScale, false);
    }
}

void Partner_FishBowl::RegisterTemplates() {
    using engine::ViewNode;
    // The bowls of the sample rows, each with its school and four fish kinds.
    static const std::vector<int> kFish{10101, 10102, 10103, 10104};
    for (int bowl : {1, 2, 3}) {
        const std::string name = "FishBowl_" + std::to_string(bowl);
        // The name is captured by value, because the builder is stored and outlives this pass of
        // the loop.
        engine::Resources::RegisterTemplate("Blueprints/0_Pool/Object/" + name, [name](engine::GameObject& root) {
            ViewNode(name)
                .Add<Partner_FishBowl>([](Partner_FishBowl& b) { b.FishList = kFish; })
                .Child(ViewNode(kSchoolObject).Add<SchoolController>().Child(ViewNode(SchoolController::kFishParentName)))
                .BuildRoot(root);
        });
    }
    // Connects the room's figure to the bowl model: the hook passes a bowl's fill to Init, and
    // does nothing for an object without a Partner_FishBowl.
    Partner3DObjectViewController::FishBowlSpawned() = [](engine::GameObject& bowl, float fill) {
        if (auto* model = bowl.GetComponent<Partner_FishBowl>()) model->Init(fill);
    };
}

} // namespace Rivercast
