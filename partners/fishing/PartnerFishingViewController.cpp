/*
 * Runs the partner fishing popup: a grid of stages and, for the focused stage, a grid of slots
 * that hold running casts, finished casts and one slot ready to cast. Both kinds of cell come from
 * pools, so Setup has to replace what a cell held before. Cells do not call the popup; they
 * publish messages for a changed stage, a cast or a refresh, and the result popup publishes one
 * for a finished catch. The proposed hook cost is shared through the model's NeedleCount, which
 * focusing a stage sets, a slot's Setup trims and the plus and minus buttons change.
 */
#include "partners/fishing/PartnerFishingViewController.h"

#include <algorithm>
#include <string>

#include "common/ListUnitTierLocked.h"
#include "data/ResourceHelper.h"
#include "data/TableExtension.h"
#include "data/tables/tb_PartnerStatus.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/reactive/Observables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishtank/FishTankViewModel.h"
#include "framework/NetFormat.h"
#include "framework/QX_Define.h"
#include "framework/QX_Enum.h"
#include "framework/QX_Time.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/RequestGuard.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/SimpleBlueprintPool.h"
#include "framework/screens/ViewParts.h"
#include "items/InventoryViewModel.h"
#include "missions/tutorial/TutorialManager.h"
#include "partners/PartnerViewModel.h"
#include "player/PlayerViewModel.h"
#include "protocol/HoldUntilAnswered.h"
#include "protocol/records/ProtocolExtension.h"
#include "shop/ShopViewModel.h"

using Rivercast::FlowNavigationHelper;
using Rivercast::GameIoc;
using Skerry::OnClick;
using Skerry::SetShown;
using State = PartnerFishingFightingState;

namespace {

constexpr int kCellCopies = 4;
constexpr int kTicketItem = Skerry::QX_Define::PARTNER_FISHING_INSTANT_COMPLETION_ITEM_INDEX;
constexpr int kRodItem = Skerry::QX_Define::PARTNER_ROD_ITEM_INDEX;
constexpr int kTicketKind = static_cast<int>(Skerry::QX_Enum::eItemType::Ticket);
constexpr int kRodKind = static_cast<int>(Skerry::QX_Enum::eItemType::Partner_Rod);
constexpr int kPartnerFishingContents = 8;
// The currency shop's tab of hooks (its row's Index).
constexpr int kHookTab = 5;

std::string Text(const std::string& key, Skerry::eTextCategory category) {
    return Skerry::QX_Localization::Instance().GetText(key, category);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->text = text;
}

// Without an inventory the count is 0, which makes a slot offer coral instead of a ticket.
int Owned(int itemIndex, int kind) {
    const auto inventory = GameIoc::InventoryViewModel();
    return inventory ? inventory->GetItemCount(itemIndex, kind) : 0;
}

std::shared_ptr<PartnerFishingViewModel> Model() {
    return GameIoc::ViewModel().GetInstance<PartnerFishingViewModel>();
}

// ---------------------------------------------------------------- template

using engine::ButtonNode;
using engine::ImageNode;
using engine::TextNode;
using engine::ViewNode;

// The blueprint of the stage pool. It lies inactive in its grid, which is why SetFirstStageList
// activates each cell it spawns. Awake of the stage cell finds the children by these names.
ViewNode StageCell() {
    return ViewNode("stageCell").Inactive().Add<PartnerFishingStageListItem>().Children({
        ButtonNode("_selectButton").Stretch(),
        ImageNode("_thumbnail"),
        TextNode("_nameText"),
        TextNode("_countText"),
        ImageNode("_selectObject", "focus").Inactive(),
        ImageNode("_noticeObject", "!").Inactive(),
        ViewNode("tierLock")
            .Inactive()
            .Add<ListUnitTierLocked>()
            .Children({ImageNode("icon"), TextNode("amount"), TextNode("lv"), TextNode("tier"),
                       ButtonNode("unlock", "Unlock")}),
    });
}

// The blueprint of the slot pool. Its three panels stand for ready to cast, waiting and finished;
// all start inactive, and ChangeState shows at most one of them at a time.
ViewNode FishingCell() {
    return ViewNode("fishingCell").Inactive().Add<PartnerFishingFishingListItem>().Children({
        ViewNode("_partnerThumbnail").Add<engine::RawImage>(),
        ViewNode("_castingPanel").Inactive().Children({
            TextNode("_partnerNameText"),
            TextNode("_partnerEffectText"),
            TextNode("hookCostLabel", "Hooks"),
            TextNode("_hookCostText"),
            ButtonNode("_changePartnerButton", "Partner"),
            ButtonNode("_downButton", "-"),
            ButtonNode("_upButton", "+"),
            ButtonNode("_castButton", "Cast"),
        }),
        ViewNode("_fightingPanel").Inactive().Children({
            TextNode("_stateText"),
            TextNode("_timeText"),
            ImageNode("_ticketIcon", "ticket"),
            ImageNode("_coralIcon", "coral").Children({TextNode("_coralText")}),
            ButtonNode("_finishNowButton", "Finish now"),
        }),
        ViewNode("_resultPanel").Inactive().Children({
            TextNode("_resultText"),
            ButtonNode("_resultButton", "Result"),
        }),
    });
}

// Each grid is built with its blueprint as a child. The controller's Awake finds both the grids
// and the blueprints by name, so the names here and there must agree.
void BuildPopup(engine::GameObject& root) {
    ViewNode("Popup_PartnerFishing")
        .Stretch()
        .Group()
        .Add<PartnerFishingViewController>()
        .Children({
            ButtonNode("_blindButton").Stretch(),
            TextNode("_descriptionText"),
            TextNode("hookLabel", "Hooks"),
            TextNode("_hookText"),
            ButtonNode("_buyHookButton", "+"),
            TextNode("rodLabel", "Rods free"),
            TextNode("_rodText"),
            ButtonNode("_buyRodButton", "+"),
            TextNode("ticketLabel", "Tickets"),
            TextNode("_ticketText"),
            ButtonNode("_buyTicketButton", "+"),
            ViewNode("_stageGrid").Children({StageCell()}),
            ViewNode("_fishingGrid").Children({FishingCell()}),
            ButtonNode("_allCastingButton", "Cast all"),
            ButtonNode("_closeButton", "Close"),
        })
        .BuildRoot(root);
}

} // namespace

void PartnerFishingViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerFishing",
                                        &BuildPopup);
}

// ---------------------------------------------------------------- the popup

PartnerFishingViewController::PartnerFishingViewController() = default;
PartnerFishingViewController::~PartnerFishingViewController() = default;

void PartnerFishingViewController::Awake() {
    PopupViewController::Awake();
    // The rest of the method binds clicks and subscribes to messages. Run twice on one object, it
    // would make each tap and each message act twice.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _descriptionText = engine::FindWidget<engine::Text>(go, "_descriptionText");
    _hookText = engine::FindWidget<engine::Text>(go, "_hookText");
    _ticketText = engine::FindWidget<engine::Text>(go, "_ticketText");
    _rodText = engine::FindWidget<engine::Text>(go, "_rodText");
    _closeButton = engine::FindWidget<engine::Button>(go, "_closeButton");
    _blindButton = engine::FindWidget<engine::Button>(go, "_blindButton");
    _buyHookButton = engine::FindWidget<engine::Button>(go, "_buyHookButton");
    _buyRodButton = engine::FindWidget<engine::Button>(go, "_buyRodButton");
    _buyTicketButton = engine::FindWidget<engine::Button>(go, "_buyTicketButton");
    _allCastingButton = engine::FindWidget<engine::Button>(go, "_allCastingButton");
    if (auto* grid = engine::FindChild(go, "_stageGrid")) _stageGrid = &grid->transform();
    if (auto* grid = engine::FindChild(go, "_fishingGrid")) _fishingGrid = &grid->transform();
    _stageTemplate = engine::FindChild(go, "stageCell");
    _fishingTemplate = engine::FindChild(go, "fishingCell");
    // A pool is made only when its blueprint was found. Otherwise the pointer stays null, and the
    // methods that fill the lists test it and return without adding cells.
    if (auto* source = _stageTemplate.get())
        _stagePool = std::make_unique<SimpleBlueprintPool>(source->transform().parent(), source, kCellCopies);
    if (auto* source = _fishingTemplate.get())
        _fishingPool = std::make_unique<SimpleBlueprintPool>(source->transform().parent(), source, kCellCopies);

    OnClick<PartnerFishingViewController>(_closeButton.get(), this, &PartnerFishingViewController::OnClickClose);
    OnClick<PartnerFishingViewController>(_blindButton.get(), this, &PartnerFishingViewController::OnClickClose);
    // The listeners and message handlers below hold this reference and test it, so one that fires
    // after the popup object is gone does nothing.
    const engine::Ref<PartnerFishingViewController> self(this);
    if (auto* b = _buyHookButton.get())
        b->onClick.AddListener([self] {
            if (self) self->OpenShop(static_cast<int>(ShopType::Currency), kHookTab);
        });
    if (auto* b = _buyRodButton.get())
        b->onClick.AddListener([self] {
            if (self) self->OpenShop(static_cast<int>(ShopType::PartnerItem), 0);
        });
    if (auto* b = _buyTicketButton.get())
        b->onClick.AddListener([self] {
            if (self) self->OpenShop(static_cast<int>(ShopType::Item), 0);
        });
    // Casting them all at once is not offered: `_allCastingButton` has no action.

    // Held for the popup's lifetime.
    auto& broker = engine::MessageBroker::Default();
    // The default broker is shared and outlives this popup, so the four subscriptions are
    // collected in _messages for OnDestroy to end. They are tied to the object and not to its
    // being shown: the result popup's message also arrives while that popup lies on top.
    broker.Receive<ChangeStageMessage>()
        .Subscribe([self](const ChangeStageMessage& m) {
            if (self) self->ChangeStage(m);
        })
        .AddTo(_messages);
    broker.Receive<FinishFishingMessage>()
        .Subscribe([self](const FinishFishingMessage& m) {
            if (self) self->DeleteFishing(m);
        })
        .AddTo(_messages);
    broker.Receive<CastingMessage>()
        .Subscribe([self](const CastingMessage&) {
            if (self) self->MakeTempFishingListItem();
        })
        .AddTo(_messages);
    broker.Receive<RefreshMessage>()
        .Subscribe([self](const RefreshMessage&) {
            if (self) self->UpdateInformation();
        })
        .AddTo(_messages);
}

void PartnerFishingViewController::OnDestroy() {
    // Ends the message handlers before the base class tears the popup down.
    _messages.Dispose();
    PopupViewController::OnDestroy();
}

// The order matters. The model has to be set before the counters and lists read it, and the stage
// list comes before the slots: building it focuses the first stage, which gives NeedleCount its
// starting value and gives RefreshFishingCount a focused cell to write to. With no stages the slot
// grid is not filled.
void PartnerFishingViewController::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    _didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", nullptr);
    TutorialManager::Instance()->CheckContentsTutorial(kPartnerFishingContents);
    _viewModel = Model();
    SetText(_descriptionText, Text("PartnerFishing_Description", Skerry::eTextCategory::PartnerFishing));
    UpdateInformation();
    SetFirstStageList();
    if (!_stageItems.empty())
        if (const auto stage = _stageItems.front()->StageRecord()) SetFishingList(stage->Index);
}

void PartnerFishingViewController::Hide() {
    PopupViewController::Hide();
    // The callback is moved out and the member cleared before the call, so a callback that leads
    // back into Hide does not run a second time. The explicit null is needed because a moved-from
    // std::function is not guaranteed to be empty.
    if (_didOk) {
        const auto didOk = std::move(_didOk);
        _didOk = nullptr;
        didOk();
    }
}

void PartnerFishingViewController::OnClickClose() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    FlowNavigationHelper::Pop(this);
}

// Asks for the shop's data and opens the page once that succeeds, while this popup closes without
// waiting. The continuation therefore captures the parameters alone and nothing of the popup. A
// tabType of 0 sends no tab at all.
void PartnerFishingViewController::OpenShop(int shopType, int tabType) {
    Skerry::QX_Sound::Instance().PlayEffect(Skerry::QX_Enum::eSound::FX_BT_Tok);
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("shop_type", shopType);
    if (tabType != 0) parameters->Set("tab_type", tabType);
    if (const auto shop = GameIoc::ViewModel().GetInstance<ShopViewModel>())
        shop->RequestShopInfo()->OnSuccessContinueWith(
            [parameters] { FlowNavigationHelper::PushPage(Rivercast::ePageUi::Shop_Ui, parameters); });
    FlowNavigationHelper::Pop(this);
}

// Writes the three counters from their current sources. Rods are shown as free over owned: 3 rods
// with 1 in use read "2/3". Without a model the rods in use count as 0.
void PartnerFishingViewController::UpdateInformation() {
    const auto player = GameIoc::PlayerViewModel();
    SetText(_hookText, std::to_string(player ? player->GetHook() : 0));
    SetText(_ticketText, std::to_string(Owned(kTicketItem, kTicketKind)));
    const int rods = Owned(kRodItem, kRodKind);
    const int used = _viewModel ? _viewModel->GetUsedRodAmount() : 0;
    SetText(_rodText, sys::Format("{0}/{1}", rods - used, rods));
}

void PartnerFishingViewController::SetFirstStageList() {
    // The old cells go back to the pool before the list is cleared, since the list is what tells
    // which cells are out.
    for (const auto& cell : _stageItems)
        if (cell && _stagePool) _stagePool->Despawn(&cell->gameObject());
    _stageItems.clear();
    if (!_viewModel || !_stagePool) return;
    const auto stages = _viewModel->GetFishingStages();
    if (stages.empty()) {
        engine::Log::Error("Popup_PartnerFishing: no partner fishing stage; the popup stays empty");
        return;
    }
    for (const auto& stage : stages) {
        engine::GameObject* go = _stagePool->Spawn(_stageGrid.get());
        if (!go) return;
        go->SetActive(true);
        auto* cell = go->GetComponent<PartnerFishingStageListItem>();
        if (!cell) continue;
        cell->Awake();
        // Setup gets the stage's running count from the model, because the slots that
        // RefreshFishingCount would count do not exist yet. A description without a stage record
        // shows 0.
        cell->Setup(stage, stage->Stage ? _viewModel->GetFightingCount(stage->Stage->Index) : 0);
        _stageItems.emplace_back(cell);
    }
    // SetFocus also proposes this stage's hook cost, which the slots created next will read.
    if (!_stageItems.empty()) _stageItems.front()->SetFocus(true);
}

// Rebuilds the slot grid for one stage: the former cells are despawned, one cell is added for each
// cast the model lists, and the slot ready to cast comes last. The index is stored first because
// MakeTempFishingListItem reads it.
void PartnerFishingViewController::SetFishingList(int stageIndex) {
    _selectedStageIndex = stageIndex;
    for (const auto& cell : _fishingItems)
        if (cell && _fishingPool) _fishingPool->Despawn(&cell->gameObject());
    _fishingItems.clear();
    if (!_viewModel) return;
    const auto stage = _viewModel->GetFishingStage(stageIndex);
    for (const auto& fishing : _viewModel->GetFightingList(stageIndex)) {
        // A cast without biting info looks up partner 0. When no partner row is found the error is
        // logged and the slot is still added, with its partner texts blank, so the cast can still
        // be followed and collected.
        const int partnerIndex = fishing->BitingInfo ? fishing->BitingInfo->partner_idx : 0;
        auto partner = tb_Partner::Manager.GetItemByIndex(partnerIndex);
        if (!partner) engine::Log::Error("Partner fishing: no partner row " + std::to_string(partnerIndex));
        // The cell's first countdown turns a finished one to Result at once.
        AddFishing(fishing, stage, std::move(partner), State::Fighting);
    }
    MakeTempFishingListItem();
}

// Spawns a slot, activates it, wires it and fills it. The cell enters _fishingItems before the
// count is refreshed, so a cast added here is included. A missing pool, spawn or component ends
// the method with no slot in the list.
void PartnerFishingViewController::AddFishing(const PartnerFishingViewModel::FightingPtr& fishing,
                                              const PartnerFishingViewModel::StagePtr& stage,
                                              std::shared_ptr<tb_Partner> partner, PartnerFishingFightingState state) {
    if (!_fishingPool) return;
    engine::GameObject* go = _fishingPool->Spawn(_fishingGrid.get());
    if (!go) return;
    go->SetActive(true);
    auto* cell = go->GetComponent<PartnerFishingFishingListItem>();
    if (!cell) return;
    cell->Awake();
    cell->Setup(fishing, stage, std::move(partner), state);
    _fishingItems.emplace_back(cell);
    RefreshFishingCount();
}

// Adds the slot from which the next cast is made, preset to the selected partner. It has no
// fighting descriptor, so its GetState is Null and the stage's count leaves it out. Without a
// selected partner it is added with no partner record, and Casting then refuses to start.
void PartnerFishingViewController::MakeTempFishingListItem() {
    if (!_viewModel) return;
    const auto partners = GameIoc::PartnerViewModel();
    const auto selected = partners ? partners->GetSelectedPartner() : nullptr;
    AddFishing(nullptr, _viewModel->GetFishingStage(_selectedStageIndex), selected ? selected->Item : nullptr,
               State::Casting);
}

// Counts running and finished casts and writes the number on the focused stage's cell. Two
// running, one finished and the slot ready to cast give 3. Nothing is written while no stage is
// focused.
void PartnerFishingViewController::RefreshFishingCount() {
    const auto focused = std::find_if(_stageItems.begin(), _stageItems.end(),
                                      [](const auto& cell) { return cell && cell->Selected(); });
    if (focused == _stageItems.end()) return;
    const int count = static_cast<int>(std::count_if(_fishingItems.begin(), _fishingItems.end(), [](const auto& c) {
        return c && (c->GetState() == State::Fighting || c->GetState() == State::Result);
    }));
    (*focused)->UpdateFishingCount(count);
}

// Runs when the result popup hides. The cell leaves the list before the count is taken, so the
// stage's number drops by the finished cast. An empty reference changes nothing. The counters are
// refreshed too, since the model's number of rods in use feeds the rod text.
void PartnerFishingViewController::DeleteFishing(const FinishFishingMessage& message) {
    auto* cell = message.ListItem.get();
    if (!cell) return;
    std::erase_if(_fishingItems, [cell](const auto& c) { return c.get() == cell; });
    if (_fishingPool) _fishingPool->Despawn(&cell->gameObject());
    RefreshFishingCount();
    UpdateInformation();
}

// The focus is cleared on every cell and set on the chosen one before the slots are rebuilt.
// SetFocus replaces NeedleCount with the new stage's cost; with the slots built first, they would
// work out their multiple from the former stage's proposal.
void PartnerFishingViewController::ChangeStage(const ChangeStageMessage& message) {
    for (const auto& cell : _stageItems)
        if (cell) cell->SetFocus(false);
    if (auto* cell = message.ListItem.get()) cell->SetFocus(true);
    if (message.Stage) SetFishingList(message.Stage->Index);
}

// ---------------------------------------------------------------- the stage cell

void PartnerFishingStageListItem::Awake() {
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _nameText = engine::FindWidget<engine::Text>(go, "_nameText");
    _countText = engine::FindWidget<engine::Text>(go, "_countText");
    _thumbnail = engine::FindWidget<engine::Image>(go, "_thumbnail");
    _selectObject = engine::FindChild(go, "_selectObject");
    _noticeObject = engine::FindChild(go, "_noticeObject");
    _selectButton = engine::FindWidget<engine::Button>(go, "_selectButton");
    _tierLock = engine::FindWidget<ListUnitTierLocked>(go, "tierLock");
    const engine::Ref<PartnerFishingStageListItem> self(this);
    // The lock's command is read at the tap and not when the listener is bound, because Setup
    // calls Awake before it sets up the lock. Without a lock or a command the tap selects the
    // stage directly.
    if (auto* button = _selectButton.get())
        button->onClick.AddListener([self] {
            auto* cell = self.get();
            if (!cell) return;
            // The overlay's command decides, so a cell of a locked tier does nothing.
            if (auto* lock = cell->_tierLock.get(); lock && lock->UnlockCommand) {
                lock->UnlockCommand->Execute();
                return;
            }
            cell->OnClickSelect();
        });
}

void PartnerFishingStageListItem::OnDestroy() { _subscriptions.Dispose(); }

// Fills a new or reused cell. The count is written and the focus mark removed before the stage
// record is tested, so a cell without a record does not keep those from its former use.
void PartnerFishingStageListItem::Setup(PartnerFishingViewModel::StagePtr stageDesc, int fightingCount) {
    Awake();
    _desc = std::move(stageDesc);
    // Drops the bindings to the former stage; otherwise a reused cell would go on answering to
    // that stage's notice and to earlier command subscriptions.
    _subscriptions.Clear();
    UpdateFishingCount(fightingCount);
    SetShown(_selectObject, false);
    const auto stage = StageRecord();
    if (!stage) return;
    SetText(_nameText, TableExtension::GetName(*stage));
    if (auto* image = _thumbnail.get()) image->sprite = "MapSmall_" + std::to_string(stage->Index);
    if (auto* lock = _tierLock.get()) {
        lock->Setup(stage->TierMatch, ListUnitTierLocked::OwnerType::Stage);
        // Two bindings: whether the command can run decides whether the select button can be
        // pressed, and running it selects the stage. Since the button's listener runs the command
        // and then returns, a tap reaches OnClickSelect by one path and not by two.
        if (lock->UnlockCommand) {
            const engine::Ref<PartnerFishingStageListItem> self(this);
            lock->UnlockCommand->CanExecute()
                .Subscribe([self](const bool& executable) {
                    if (auto* cell = self.get())
                        if (auto* button = cell->_selectButton.get()) button->SetInteractable(executable);
                })
                .AddTo(_subscriptions);
            lock->UnlockCommand->Subscribe([self](const engine::Unit&) {
                    if (auto* cell = self.get()) cell->OnClickSelect();
                })
                .AddTo(_subscriptions);
        }
    }
    const engine::Ref<PartnerFishingStageListItem> self(this);
    // Keeps the mark in step with the model while this stage is bound; the next Setup or OnDestroy
    // ends the subscription.
    _desc->Notice
        .Subscribe([self](const bool& on) {
            if (auto* cell = self.get()) cell->UpdateNotice(on);
        })
        .AddTo(_subscriptions);
}

void PartnerFishingStageListItem::OnClickSelect() {
    // The mark goes until the list is built again; the model keeps its notice.
    UpdateNotice(false);
    // The cell does not move the focus itself. The popup's ChangeStage does, as it alone knows the
    // other cells whose focus has to go.
    engine::MessageBroker::Default().Publish(
        PartnerFishingViewController::ChangeStageMessage{StageRecord(), engine::Ref<PartnerFishingStageListItem>(this)});
}

// Besides showing the mark, gaining the focus resets the shared proposal to one multiple of this
// stage's cost. Losing it leaves NeedleCount alone, so clearing the other cells does not disturb
// the value.
void PartnerFishingStageListItem::SetFocus(bool on) {
    SetShown(_selectObject, on);
    if (on && _desc)
        if (const auto model = Model()) model->NeedleCount().SetValue(_desc->CostHook);
}

// The mark's own active flag is the record of the focus; no second flag has to be kept in step. A
// cell whose mark was not found counts as not selected.
bool PartnerFishingStageListItem::Selected() const {
    const auto* mark = _selectObject.get();
    return mark && mark->activeSelf();
}

void PartnerFishingStageListItem::UpdateFishingCount(int count) { SetText(_countText, std::to_string(count)); }

void PartnerFishingStageListItem::UpdateNotice(bool on) { SetShown(_noticeObject, on); }

// ---------------------------------------------------------------- the slot cell

void PartnerFishingFishingListItem::Awake() {
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _partnerThumbnail = engine::FindWidget<engine::RawImage>(go, "_partnerThumbnail");
    _castingPanel = engine::FindChild(go, "_castingPanel");
    _fightingPanel = engine::FindChild(go, "_fightingPanel");
    _resultPanel = engine::FindChild(go, "_resultPanel");
    _partnerNameText = engine::FindWidget<engine::Text>(go, "_partnerNameText");
    _partnerEffectText = engine::FindWidget<engine::Text>(go, "_partnerEffectText");
    _hookCostText = engine::FindWidget<engine::Text>(go, "_hookCostText");
    _changePartnerButton = engine::FindWidget<engine::Button>(go, "_changePartnerButton");
    _upButton = engine::FindWidget<engine::Button>(go, "_upButton");
    _downButton = engine::FindWidget<engine::Button>(go, "_downButton");
    _castButton = engine::FindWidget<engine::Button>(go, "_castButton");
    _stateText = engine::FindWidget<engine::Text>(go, "_stateText");
    _timeText = engine::FindWidget<engine::Text>(go, "_timeText");
    _coralText = engine::FindWidget<engine::Text>(go, "_coralText");
    _ticketIcon = engine::FindChild(go, "_ticketIcon");
    _coralIcon = engine::FindChild(go, "_coralIcon");
    _finishNowButton = engine::FindWidget<engine::Button>(go, "_finishNowButton");
    _resultText = engine::FindWidget<engine::Text>(go, "_resultText");
    _resultButton = engine::FindWidget<engine::Button>(go, "_resultButton");

    using Self = PartnerFishingFishingListItem;
    OnClick<Self>(_upButton.get(), this, &Self::OnClickUp);
    OnClick<Self>(_downButton.get(), this, &Self::OnClickDown);
    OnClick<Self>(_changePartnerButton.get(), this, &Self::OnClickChangePartner);
    OnClick<Self>(_castButton.get(), this, &Self::OnClickCasting);
    OnClick<Self>(_finishNowButton.get(), this, &Self::OnClickFinishNow);
    OnClick<Self>(_resultButton.get(), this, &Self::OnClickResult);

    // Every cell shows the same proposed cost.
    _viewModel = Model();
    // Bound once per cell and kept until OnDestroy, so it carries on when the pool hands the cell
    // out again. A change made in one slot reaches the others through this value.
    if (_viewModel) {
        const engine::Ref<Self> self(this);
        _needleText = _viewModel->NeedleCount().Subscribe([self](const int& count) {
            if (auto* cell = self.get()) SetText(cell->_hookCostText, std::to_string(count));
        });
    }
}

// Stops the timer and the cost subscription, the two things that would otherwise go on calling
// into this cell.
void PartnerFishingFishingListItem::OnDestroy() {
    _countdown.Dispose();
    _needleText.Dispose();
}

// Binds the slot to a cast, or to none for the slot ready to cast, and replaces the former use's
// records. ChangeState comes last because it reads the new descriptor for the countdown and the
// coral price.
void PartnerFishingFishingListItem::Setup(PartnerFishingViewModel::FightingPtr fightingDesc,
                                          PartnerFishingViewModel::StagePtr stageDesc,
                                          std::shared_ptr<tb_Partner> partnerRecord, PartnerFishingFightingState state) {
    Awake();
    const auto partners = GameIoc::PartnerViewModel();
    _partnerArray = partners ? partners->GetPartners() : std::vector<std::shared_ptr<PartnerDesc>>{};
    // Finds where the given partner stands in the array, so that the change button goes on from
    // her and not from the start. Partners are matched by their record's Index; entries without a
    // record are passed over.
    for (std::size_t i = 0; i < _partnerArray.size(); ++i)
        if (partnerRecord && _partnerArray[i]->Item && _partnerArray[i]->Item->Index == partnerRecord->Index) {
            _selectedPartnerArrayIndex = static_cast<int>(i);
            break;
        }
    _fightingDesc = std::move(fightingDesc);
    _partnerRecord = std::move(partnerRecord);
    _desc = std::move(stageDesc);
    _hookMultiple = 1;

    if (_viewModel && _desc) {
        const int costHook = _desc->CostHook;
        // The shared proposal is kept when it is above zero, else the stage's cost is used. With a
        // cost of 5, a proposal of 20 and 13 hooks held, 13 - 13 % 5 gives 10, which is a multiple
        // of 2. The test on costHook also keeps a cost of zero out of the remainder and the
        // division.
        int proposed = _viewModel->NeedleCount().Value() > 0 ? _viewModel->NeedleCount().Value() : costHook;
        const auto player = GameIoc::PlayerViewModel();
        const int hooks = player ? player->GetHook() : 0;
        // Cut to what the hooks pay for, in whole multiples.
        if (hooks < proposed) proposed = costHook > 0 ? hooks - hooks % costHook : hooks;
        _viewModel->NeedleCount().SetValue(proposed);
        // A stage that costs nothing casts at one multiple.
        _hookMultiple = costHook > 0 ? proposed / costHook : 1;
    }
    RefreshPartner();
    ChangeState(state);
}

// Runs at Setup and after each change of partner. Without a record both texts are blanked, so a
// reused cell does not go on naming its former partner.
void PartnerFishingFishingListItem::RefreshPartner() {
    if (!_partnerRecord) {
        SetText(_partnerNameText, "");
        SetText(_partnerEffectText, "");
        return;
    }
    const int index = _partnerRecord->Index;
    if (auto* picture = _partnerThumbnail.get())
        picture->texture = ResourceHelper::GetPartnerTexture(Skerry::QX_Enum::ePartnerTexture::PartnerSmall, index, 0);
    SetText(_partnerNameText, Text(sys::Format("PartnerName_{0}", index), Skerry::eTextCategory::Partner));
    std::string effect;
    const auto partners = GameIoc::PartnerViewModel();
    // The effects depend on the partner's level, taken as 1 when there is no partner view model.
    // If the table has no row for that level the effect text becomes empty.
    const int level = partners ? partners->GetPartnerLevel(index) : 1;
    if (const auto status = tb_PartnerStatus::Manager.GetItem(index, level)) {
        auto& texts = Skerry::QX_Localization::Instance();
        // A type of zero or less means there is no effect in that place. When both are present
        // their texts are joined in this order with nothing put between them.
        if (status->PartnerFishingEffect1Type > 0)
            effect += sys::Format(texts.GetPartnerFishingEffectName(status->PartnerFishingEffect1Type),
                                  status->PartnerFishingEffect1Per);
        if (status->PartnerFishingEffect2Type > 0)
            effect += sys::Format(texts.GetPartnerFishingEffectName(status->PartnerFishingEffect2Type),
                                  status->PartnerFishingEffect2Per);
    }
    SetText(_partnerEffectText, effect);
}

// The state lives in the cast's descriptor and not in the cell, so a slot without a cast reports
// Null even while its casting panel is shown.
PartnerFishingFightingState PartnerFishingFishingListItem::GetState() const {
    return _fightingDesc ? _fightingDesc->State : State::Null;
}

// Stops the running countdown and hides the three panels before it shows one, so no timer or panel
// of the former state remains. The new state is written to the descriptor, if there is one, where
// GetState reads it.
void PartnerFishingFishingListItem::ChangeState(PartnerFishingFightingState state) {
    _countdown.Dispose();
    SetShown(_castingPanel, false);
    SetShown(_fightingPanel, false);
    SetShown(_resultPanel, false);
    if (_fightingDesc) _fightingDesc->State = state;
    switch (state) {
    case State::Result: SetShown(_resultPanel, true); return;
    case State::Casting: SetShown(_castingPanel, true); return;
    case State::Null: return;
    case State::Fighting: break;
    }
    // The first check is made at once, before the panel appears. For a cast that is already over
    // it calls ChangeState again with Result and returns false; going on from here would lay the
    // waiting panel over the result and start a timer.
    if (!CountdownRemainingTime()) return;
    // Shows the means of payment: the ticket icon when a ticket is held, otherwise coral with the
    // cast's cost. FinishNow counts the tickets again at the tap, so this display does not decide
    // what is paid.
    const bool ticket = Owned(kTicketItem, kTicketKind) > 0;
    SetShown(_ticketIcon, ticket);
    SetShown(_coralIcon, !ticket);
    if (!ticket && _fightingDesc && _fightingDesc->BitingInfo)
        SetText(_coralText, std::to_string(_fightingDesc->BitingInfo->cost_data));
    SetShown(_fightingPanel, true);
    const engine::Ref<PartnerFishingFishingListItem> self(this);
    // Checks again each second. The remaining time is worked out from the clock on each tick and
    // not counted down, so a late tick does not make the display drift.
    _countdown = engine::Observables::Interval(1.0, engine::TimerTime::Unscaled).Subscribe([self](const std::int64_t&) {
        if (auto* cell = self.get()) cell->CountdownRemainingTime();
    });
}

// Two digits for each part: 1 hour, 5 minutes and 9 seconds read "01:05:09".
std::string PartnerFishingFishingListItem::RemainingText(const sys::TimeSpan& remaining) {
    return sys::Format("{0:00}:{1:00}:{2:00}", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
}

// Writes the remaining time and returns true while the cast is running. Once it is over, the
// method itself switches the slot to Result and returns false; false also comes back, with no
// change of state, when there is no cast or no biting info.
bool PartnerFishingFishingListItem::CountdownRemainingTime() {
    if (!_fightingDesc || !_fightingDesc->BitingInfo) return false;
    const auto& info = *_fightingDesc->BitingInfo;
    // An end time that does not parse has passed (the model reads it so too).
    const bool parses = info.end_time && sys::DateTime::TryParse(*info.end_time);
    const sys::TimeSpan remaining =
        parses ? Rivercast::Service::ProtocolExtension::GetEndTime(info) - QX_Time::GetNowDateTime() : sys::TimeSpan();
    // Exactly zero time left still counts as running and shows "00:00:00"; the change comes at the
    // first check after it. A set `timepassing` ends the wait whatever the end time says.
    if (!parses || remaining.Ticks() < 0 || info.timepassing) {
        ChangeState(State::Result);
        return false;
    }
    SetText(_timeText, RemainingText(remaining));
    return true;
}

void PartnerFishingFishingListItem::OnClickUp() {
    Skerry::QX_Sound::Instance().PlayEffect(Skerry::QX_Enum::eSound::FX_BT_Tok);
    if (!_desc) return;
    // The upper bound is raised to at least 1 because std::clamp is undefined when its upper bound
    // lies below the lower one. With a maximum of 3, a tap at 3 stays at 3, and a cost of 5 then
    // proposes 15 hooks.
    _hookMultiple = std::clamp(_hookMultiple + 1, 1, std::max(1, _desc->HookMaxMultiple));
    if (_viewModel) _viewModel->NeedleCount().SetValue(_hookMultiple * _desc->CostHook);
}

void PartnerFishingFishingListItem::OnClickDown() {
    Skerry::QX_Sound::Instance().PlayEffect(Skerry::QX_Enum::eSound::FX_BT_Tok);
    if (!_desc) return;
    _hookMultiple = std::clamp(_hookMultiple - 1, 1, std::max(1, _desc->HookMaxMultiple));
    // The label is not written here: NeedleCount's subscribers do that. At a multiple of 1 a
    // further tap leaves the cost at one multiple.
    if (_viewModel) _viewModel->NeedleCount().SetValue(_hookMultiple * _desc->CostHook);
}

// Steps to the next partner and wraps at the end: with 3 partners, index 2 goes back to 0. The
// empty test has to come first, as the remainder by a size of zero is undefined. This changes the
// slot alone, not the partner selected in the partner view model.
void PartnerFishingFishingListItem::OnClickChangePartner() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    if (_partnerArray.empty()) return;
    _selectedPartnerArrayIndex = (_selectedPartnerArrayIndex + 1) % static_cast<int>(_partnerArray.size());
    _partnerRecord = _partnerArray[static_cast<std::size_t>(_selectedPartnerArrayIndex)]->Item;
    RefreshPartner();
}

void PartnerFishingFishingListItem::OnClickCasting() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    StartCoroutine(Casting());
}

// Sends the stage, the partner and the multiple, not the number of hooks. The local `model` keeps
// the view model at hand across the wait. A failed request, or an answer without biting info,
// leaves the slot on its casting panel, ready for another try.
engine::Routine PartnerFishingFishingListItem::Casting() {
    const auto model = _viewModel;
    if (!model || !_desc || !_desc->Stage || !_partnerRecord) co_return;
    // The cell's buttons are held until this cast's own answer: a second tap
    // would begin a second fishing with the same partner and pay again.
    const auto cast = Rivercast::HoldUntilAnswered(
        model->RequestFishingCasting(_desc->Stage->Index, _partnerRecord->Index, _hookMultiple),
        Skerry::RequestGuard::Take({_castButton.get(), _changePartnerButton.get(), _upButton.get(), _downButton.get()}));
    co_await cast;
    if (!cast->IsSuccess()) co_return;
    const auto& answer = cast->GetResponseContext();
    if (!answer || !answer->biting_info) co_return;
    // Takes the descriptor from the model by the answer's idx, so the slot and the model's list
    // speak of the same cast.
    _fightingDesc = model->GetFightingDesc(answer->biting_info->idx);
    ChangeState(State::Fighting);
    // Sent after the slot has turned to Fighting: the handler adds the next slot ready to cast and
    // recounts the stage, and this cast then counts as running. The second message renews the hook
    // and rod counters.
    engine::MessageBroker::Default().Publish(PartnerFishingViewController::CastingMessage{});
    engine::MessageBroker::Default().Publish(PartnerFishingViewController::RefreshMessage{});
}

void PartnerFishingFishingListItem::OnClickFinishNow() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    StartCoroutine(FinishNow());
}

engine::Routine PartnerFishingFishingListItem::FinishNow() {
    const auto model = _viewModel;
    if (!model || !_fightingDesc) co_return;
    // Paid with a ticket when one is held at the tap, else with coral. The
    // ticket leaves the local bag only once the server took it, so a failed
    // call does not leave the count one short.
    const bool ticket = Owned(kTicketItem, kTicketKind) > 0;
    const auto finish = Rivercast::HoldUntilAnswered(model->RequestFishingImmediateComplete(_fightingDesc, ticket ? 1 : 0),
                                                     Skerry::RequestGuard::Take(_finishNowButton.get()));
    co_await finish;
    if (!finish->IsSuccess()) co_return;
    if (ticket)
        if (const auto inventory = GameIoc::InventoryViewModel()) inventory->RemoveStackItemCount(kTicketItem, 1);
    // Shows the result panel and stops the countdown. The refresh is published after the ticket
    // has left the bag, so the popup's ticket counter reads the lowered number.
    ChangeState(State::Result);
    engine::MessageBroker::Default().Publish(PartnerFishingViewController::RefreshMessage{});
}

void PartnerFishingFishingListItem::OnClickResult() {
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    const auto tank = GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    // Checked before the result is requested, so with a full tank the catch stays uncollected in
    // its slot. The prompt offers a way to the fish tank scene instead. Without a tank view model
    // the check is passed over.
    if (tank && !tank->CheckExistEmptyFishTank()) {
        Skerry::QX_PopupManager::OpenOkText(
            Skerry::ePopupType::ButtonType2, Text("InGame_Warning_FullFishTank", Skerry::eTextCategory::InGame), "",
            Text("Common_ShortCut", Skerry::eTextCategory::Common),
            [] { FlowNavigationHelper::ChangeScene(Rivercast::eScene::FishTank); });
        return;
    }
    StartCoroutine(CollectResult());
}

// Collects the catch and hands it to the result popup. The descriptor is held in a local, so the
// biting info passed on belongs to the cast that was requested, even if the cell is bound to
// another one during the wait.
engine::Routine PartnerFishingFishingListItem::CollectResult() {
    const auto model = _viewModel;
    const auto desc = _fightingDesc;
    if (!model || !desc) co_return;
    const auto result =
        Rivercast::HoldUntilAnswered(model->RequestFishingResult(desc), Skerry::RequestGuard::Take(_resultButton.get()));
    co_await result;
    if (!result->IsSuccess()) co_return;
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("biting", desc->BitingInfo);
    // An answer without rewards passes an empty list, which the result popup shows as no reward
    // cells.
    parameters->Set("reward", result->GetResponseContext()->reward_info.value_or(
                                  std::vector<std::shared_ptr<Rivercast::Service::Param::RewardItem>>{}));
    // The slot travels with the catch, because the result popup names it in the message it
    // publishes on hiding. Until then the slot keeps its place and goes on counting for the stage.
    parameters->Set("list_item", engine::Ref<PartnerFishingFishingListItem>(this));
    FlowNavigationHelper::PushPopup(Rivercast::ePopupUi::Popup_PartnerFishingResult, parameters);
}
