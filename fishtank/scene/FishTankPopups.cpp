/*
 * Runs the fish tank's popups: buying a tank or a slot, moving a fish to another tank, and
 * confirming a sale. Each Open fills the widgets and stores what to do on success; Awake has
 * connected the buttons once before. The purchase and move popups send their requests through the
 * shared view model and close when the answer succeeds, whereas the sale popup sends nothing and
 * only hands the choice back to its opener. The move popup lists the tanks, and can open the
 * purchase popups and refill its list afterwards. The templates at the end create the widgets that
 * Awake and Open look up by name.
 */
#include "fishtank/scene/FishTankPopups.h"

#include <algorithm>
#include <string>

#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/TableData.h"
#include "data/TableExtension.h"
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_FishTank.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishtank/FishTankViewModel.h"
#include "fishtank/scene/FishTankMessages.h"
#include "fishtank/scene/FishTankViews.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/ScreenTemplates.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "protocol/HoldUntilAnswered.h"

namespace Rivercast {

using engine::ButtonNode;
using engine::FindChild;
using engine::FindWidget;
using engine::TextNode;
using engine::ViewNode;
using Skerry::SetShown;

namespace {

std::shared_ptr<FishTankViewModel> Model() { return GameIoc::ViewModel().GetInstance<FishTankViewModel>(); }

// The sprite name is set even when there is no atlas manager; the icon then keeps the atlas it
// has.
void SetSprite(AtlasImage* icon, const std::string& sprite) {
    if (!icon) return;
    if (auto* atlases = AtlasManager::Instance()) icon->SetAtlas(atlases->GetAtlas(AtlasManager::AtlasType::Item));
    icon->SetSpriteName(sprite);
}

// Open tanks come first, and each part is sorted by tank index: 1 open, 2 closed and 3 open give
// 1, 3, 2. The vector is a copy, so the model's own order stays, but the records in it are shared
// with the model. A cell's position in this order is thus not a tank index.
std::vector<std::shared_ptr<FishTankInfo>> DisplayOrder(const FishTankViewModel& model) {
    std::vector<std::shared_ptr<FishTankInfo>> order(model.GetFishTankInfoList().begin(), model.GetFishTankInfoList().end());
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        if (a->isOpen != b->isOpen) return a->isOpen;
        return a->index < b->index;
    });
    return order;
}

// A tank without a table row gets an empty name rather than an error.
std::string TankNameOf(int index) {
    const auto row = tb_FishTank::Manager.GetItemByIndex(index);
    return row ? TableExtension::GetName(*row) : std::string();
}

template <class T>
void Bind(engine::GameObject& go, const char* name, T* owner, void (T::*method)()) {
    Skerry::OnClick(FindWidget<engine::Button>(go, name), owner, method);
}

// Both purchase popups share this layout, and its names are those that Popup_FishTankPurchase
// looks up; renaming one here leaves the matching lookup without a widget.
ViewNode PurchaseNode(const char* name) {
    return ViewNode(name).Stretch().Group().Children({
        TextNode("Text_FishTankName"),
        ViewNode("iconCost").Add<AtlasImage>(),
        TextNode("Text_Cost"),
        ButtonNode("Button_Ok", "OK"),
        ButtonNode("Button_Cancel", "Cancel"),
    });
}

} // namespace

// ---------------------------------------------------------------- purchases

void Popup_FishTankPurchase::Awake() {
    PopupViewController::Awake();
    // The widgets are looked up and the buttons connected once, so a second Awake does not add a
    // second click handler.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    iconCost = FindWidget<AtlasImage>(go, "iconCost");
    _okButton = FindWidget<engine::Button>(go, "Button_Ok");
    Bind(go, "Button_Ok", this, &Popup_FishTankPurchase::OnBtnOk);
    Bind(go, "Button_Cancel", this, &Popup_FishTankPurchase::OnBtnCancel);
}

// The common part of both purchases: PriceOf, supplied by the derived popup, names the item and
// the cost, and SendRequest later buys. False means that no price was found and the popup has
// already closed itself, so didOk will not run.
bool Popup_FishTankPurchase::Open(const std::shared_ptr<FishTankInfo>& tank, std::function<void()> didOk) {
    fishTankInfo = tank;
    // Cleared before the price is checked, so a refused opening does not keep the callback of an
    // earlier one.
    m_didOk = nullptr;
    Price price;
    if (!tank || !PriceOf(*tank, price)) {
        engine::Log::Error("[FishTank] there is no price to ask for the tank " + std::to_string(tank ? tank->index : 0) +
                           ": the purchase is refused");
        if (_okButton) _okButton->SetInteractable(false);
        FlowNavigationHelper::Pop(this);
        return false;
    }
    engine::GameObject& go = gameObject();
    if (auto* name = FindWidget<engine::Text>(go, "Text_FishTankName")) name->text = TankNameOf(tank->index);
    costItemIndex = price.itemIndex;
    cost = price.cost;
    SetSprite(iconCost.get(), ResourceHelper::ItemSpriteName(costItemIndex));
    // With a cost of 500 and 499 held, the cost turns red and the OK button is disabled; with
    // exactly 500 the purchase is possible.
    const bool enough = HoldsAtLeast(costItemIndex, cost);
    if (_okButton) _okButton->SetInteractable(enough);
    if (auto* label = FindWidget<engine::Text>(go, "Text_Cost")) {
        label->text = std::to_string(cost);
        label->color = enough ? engine::Color::white() : engine::Color::red();
    }
    m_didOk = std::move(didOk);
    return true;
}

// Takes a hold on the OK button and passes it along with the request. The success step refers to
// the popup through a Ref, because the popup may have been destroyed by the time the answer comes.
void Popup_FishTankPurchase::OnBtnOk() {
    const engine::Ref<Popup_FishTankPurchase> self(this);
    SendRequest([self] {
        // Closed before the answer: the model holds the purchase; what the
        // popup would open next is not for the screen shown now.
        auto* popup = self.get();
        if (!popup || !popup->IsVisible) return;
        // The callback is moved out and the member cleared before the call, so it runs at most
        // once, and a callback that opens this popup again does not lose the new one. The explicit
        // null is needed because a moved-from std::function has no specified content.
        auto done = std::move(popup->m_didOk);
        popup->m_didOk = nullptr;
        if (done) done();
        FlowNavigationHelper::Pop(popup);
    }, Skerry::RequestGuard::Take(_okButton.get()));
}

void Popup_FishTankPurchase::OnBtnCancel() { FlowNavigationHelper::Pop(this); }

// The price of a whole tank is fixed in its table row; a missing row makes Open refuse the
// purchase.
bool Popup_FishTankBuy::PriceOf(const FishTankInfo& tank, Price& price) const {
    const auto row = tb_FishTank::Manager.GetItemByIndex(tank.index);
    if (!row) return false;
    price = {row->BuyItemIndex, row->BuyCost};
    return true;
}

// The handle comes back with the view model's own success handler already attached, and the
// popup's step is added to it. Without a model or a tank nothing is sent, and the hold ends with
// this call's parameter.
void Popup_FishTankBuy::SendRequest(std::function<void()> onSuccess, Skerry::RequestGuard::Hold hold) {
    if (const auto model = Model(); model && fishTankInfo)
        Rivercast::HoldUntilAnswered(model->RequestBuyAquarium(fishTankInfo->index), std::move(hold))
            ->OnSuccessContinueWith(std::move(onSuccess));
}

// The price of a slot depends on the tank's present state, so the model is asked for the next one.
// No model or no next price makes Open refuse.
bool Popup_FishTankSlotBuy::PriceOf(const FishTankInfo& tank, Price& price) const {
    const auto model = Model();
    const auto next = model ? model->GetNextSlotPrice(tank) : std::nullopt;
    if (!next) return false;
    price = {next->itemIndex, next->cost};
    return true;
}

void Popup_FishTankSlotBuy::SendRequest(std::function<void()> onSuccess, Skerry::RequestGuard::Hold hold) {
    if (const auto model = Model(); model && fishTankInfo)
        Rivercast::HoldUntilAnswered(model->RequestBuyAquariumSlot(fishTankInfo->index), std::move(hold))
            ->OnSuccessContinueWith(std::move(onSuccess));
}

// ---------------------------------------------------------------- move

void FishTankChangeListUnit::Awake() {
    // List cells are reused for other tanks, but the buttons must be connected only once.
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    iconFishTank = FindWidget<AtlasImage>(go, "iconFishTank");
    iconBuyItem = FindWidget<AtlasImage>(go, "iconBuyItem");
    textFishTankName = FindWidget<engine::Text>(go, "textFishTankName");
    textFishCount = FindWidget<engine::Text>(go, "textFishCount");
    textBuyCost = FindWidget<engine::Text>(go, "textBuyCost");
    BtnAddSlot = FindWidget<engine::Button>(go, "BtnAddSlot");
    BtnChange = FindWidget<engine::Button>(go, "BtnChange");
    BtnBuy = FindWidget<engine::Button>(go, "BtnBuy");
    // The handlers read _index at the time of the press, not when they are connected. This matters
    // in a recycling list, where Setup gives the same cell another position; before the first
    // Setup there is no data source and a press does nothing.
    Skerry::OnClick<FishTankChangeListUnit>(BtnAddSlot.get(), this, [](FishTankChangeListUnit& u) {
        if (u._dataSource) u._dataSource->AddSlot(u._index);
    });
    Skerry::OnClick<FishTankChangeListUnit>(BtnChange.get(), this, [](FishTankChangeListUnit& u) {
        // Only the move takes a hold on its button, because it sends a request straight away; the
        // other two buttons open a popup that asks first.
        if (u._dataSource) u._dataSource->ChangeFishTank(u._index, Skerry::RequestGuard::Take(u.BtnChange.get()));
    });
    Skerry::OnClick<FishTankChangeListUnit>(BtnBuy.get(), this, [](FishTankChangeListUnit& u) {
        if (u._dataSource) u._dataSource->BuyFishTank(u._index);
    });
}

// Fills the cell for the tank at a display position. An open tank offers the move, a closed one
// its price and the buy button. If the fish is in tank 1, the cell of tank 1 shows a disabled move
// button, a full open tank 2 does too, and a closed tank 3 shows what it costs.
void FishTankChangeListUnit::Setup(IFishTankChangeDataSource* dataSource, int index) {
    _dataSource = dataSource;
    _index = index;
    const auto model = Model();
    if (!dataSource || !model) return;
    const auto now = dataSource->GetNowFishTankInfo();
    const auto tank = dataSource->GetFishTankInfo(index);
    if (!tank) return;
    const auto row = tb_FishTank::Manager.GetItemByIndex(tank->index);
    if (auto* icon = iconFishTank.get())
        icon->SetSpriteName(Skerry::QX_App::GetAtlasSpriteName(Skerry::QX_Enum::eIconType::FishTankList, tank->index));
    if (auto* name = textFishTankName.get()) name->text = TankNameOf(tank->index);
    if (auto* count = textFishCount.get())
        count->text = sys::Format("[{0}/{1}]", model->GetFishCountForFishTank(tank->index), model->GetFishTankSlotCount(*tank));
    // The tank the fish is already in is no target for a move, and its slots are not extended from
    // this popup either.
    const bool own = now && now->index == tank->index;
    SetShown(BtnAddSlot, model->CanAddFishTankSlot(*tank) && !own);
    SetShown(BtnBuy, !tank->isOpen);
    SetShown(BtnChange, tank->isOpen);
    // A full tank keeps its button visible but disabled; adding a slot, where that is possible,
    // makes room, and the refill that follows the purchase enables it.
    if (auto* change = BtnChange.get()) change->SetInteractable(model->CheckExistEmptySlotFishTank(*tank) && !own);
    SetShown(iconBuyItem, !tank->isOpen);
    SetShown(textBuyCost, !tank->isOpen);
    // The price is read only for a closed tank; an open one has these widgets hidden.
    if (!tank->isOpen && row) {
        _buyItemIndex = row->BuyItemIndex;
        _cost = row->BuyCost;
        SetSprite(iconBuyItem.get(), ResourceHelper::ItemSpriteName(_buyItemIndex));
        const bool enough = HoldsAtLeast(_buyItemIndex, _cost);
        if (auto* buy = BtnBuy.get()) buy->SetInteractable(enough);
        if (auto* cost = textBuyCost.get()) {
            cost->text = std::to_string(_cost);
            cost->color = enough ? engine::Color::white() : engine::Color::red();
        }
    }
}

void Popup_FishTankChange::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    if (auto* list = FindChild(go, "_scrollRect")) _scrollRect = list->GetComponent<engine::RecyclingScrollList>();
    Bind(go, "_blindCloseButton", this, &Popup_FishTankChange::OnBtnCancel);
    Bind(go, "_closeButton", this, &Popup_FishTankChange::OnBtnCancel);
}

void Popup_FishTankChange::Hide() {
    auto& held = Skerry::QX_DataManager::Instance().popupFishTankChange;
    // The shared reference is cleared only if it still points to this popup: by the time this one
    // hides, another may have been registered, and that entry must stay.
    if (held.get() == this) held.reset();
    PopupViewController::Hide();
}

void Popup_FishTankChange::Open(const std::shared_ptr<FishTankInfo>& tank, const std::shared_ptr<HaveFishInfo>& fish,
                                std::function<void()> didOk) {
    // Tank and fish are stored before SetData, because the cells compare each tank with the
    // current one while they are filled.
    nowFishTankInfo = tank;
    fishInfo = fish;
    SetData();
    m_didOk = std::move(didOk);
}

// Takes a fresh order from the model and refills the cells from the top. It also runs after a
// purchase, since a tank just bought moves up among the open ones and a new slot changes the
// counts and buttons. Without a model the list is empty.
void Popup_FishTankChange::SetData() {
    const auto model = Model();
    listItem = model ? DisplayOrder(*model) : std::vector<std::shared_ptr<FishTankInfo>>{};
    auto* list = _scrollRect.get();
    if (!list) return;
    const engine::Ref<Popup_FishTankChange> self(this);
    // The list keeps this function, so it holds only a Ref and does nothing once the popup is
    // gone. It is set before RefillCells, which needs it to fill the cells.
    list->onInitializeCell = [self](engine::GameObject& cell, int index) {
        if (auto* popup = self.get()) popup->OnInitializeCell(cell, index);
    };
    list->totalCount = static_cast<int>(listItem.size());
    list->RefillCells(0);
}

void Popup_FishTankChange::OnInitializeCell(engine::GameObject& cell, int index) {
    // The cell template carries no unit component; it is added the first time a cell is filled and
    // reused afterwards.
    cell.GetOrAddComponent<FishTankChangeListUnit>()->Setup(this, index);
}

void Popup_FishTankChange::OnBtnCancel() { FlowNavigationHelper::Pop(this); }

std::shared_ptr<FishTankInfo> Popup_FishTankChange::GetFishTankInfo(int index) {
    // Returns null for a position outside the list, and the three button actions rely on that to
    // stop. The negative test comes first, since -1 would turn into a huge value in the cast.
    if (index < 0 || static_cast<std::size_t>(index) >= listItem.size()) return nullptr;
    return listItem[index];
}

// Translates the display position into a tank: with the order 1, 3, 2, position 1 sends tank 3 as
// the target. The source is the tank recorded in the fish itself, not the tank given to Open.
void Popup_FishTankChange::ChangeFishTank(int index, Skerry::RequestGuard::Hold hold) {
    const auto model = Model();
    const auto target = GetFishTankInfo(index);
    if (!model || !target || !fishInfo) return;
    // The record is held apart from the popup, which may be opened for another fish before the
    // answer comes; the success step must deal with the fish that was sent.
    const auto fish = fishInfo;
    const engine::Ref<Popup_FishTankChange> self(this);
    Rivercast::HoldUntilAnswered(model->RequestMoveFish(fish->id, fish->fishTankIndex, target->index), std::move(hold))
        ->OnSuccessContinueWith([self, fish] {
        // The selection mark goes even if the popup has been closed meanwhile, as it belongs to
        // the fish and the move has succeeded. Only the steps after the check need the popup on
        // screen.
        fish->isSelectedFishTankSlot = false;
        auto* popup = self.get();
        if (!popup || !popup->IsVisible) return;
        auto done = std::move(popup->m_didOk);
        popup->m_didOk = nullptr;
        if (done) done();
        FlowNavigationHelper::Pop(popup);
    });
}

void Popup_FishTankChange::AddSlot(int index) {
    const auto target = GetFishTankInfo(index);
    // The popup is pushed only for a valid position; a null result covers both a bad position and
    // a push that gave no popup.
    auto* popup = target ? FlowNavigationHelper::PushPopup<Popup_FishTankSlotBuy>(ePopupUi::Popup_FishTankSlotBuy) : nullptr;
    if (!popup) return;
    const engine::Ref<Popup_FishTankChange> self(this);
    // This popup stays open under the purchase. On success its list is refilled first, and then
    // the result message is opened on top.
    popup->Open(target, [self] {
        if (auto* p = self.get()) p->SetData();
        Skerry::QX_PopupManager::OpenPopupLobby(Skerry::ePopupType::ButtonType1, CommonText("Common_Result_Buy_Slot"), "", nullptr);
    });
}

// Works as AddSlot does, but for a closed tank, and also tells the rest of the scene about the new
// tank.
void Popup_FishTankChange::BuyFishTank(int index) {
    const auto target = GetFishTankInfo(index);
    auto* popup = target ? FlowNavigationHelper::PushPopup<Popup_FishTankBuy>(ePopupUi::Popup_FishTankBuy) : nullptr;
    if (!popup) return;
    const engine::Ref<Popup_FishTankChange> self(this);
    popup->Open(target, [self] {
        if (auto* p = self.get()) p->SetData();
        // ChangedMessage is not published here but handed to the result message as its callback,
        // while this popup's own list has been refilled already.
        Skerry::QX_PopupManager::OpenPopupLobby(Skerry::ePopupType::ButtonType1, FishTankText("FishTank_Complete_Buy_FishTank"), "",
                                                [] { engine::MessageBroker::Default().Publish(FishTankMessages::ChangedMessage{}); });
    });
}

// ---------------------------------------------------------------- sale

void Popup_FishTankSellFish::Awake() {
    PopupViewController::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& go = gameObject();
    _titleLabel = FindWidget<engine::Text>(go, "_titleLabel");
    _nameLabel = FindWidget<engine::Text>(go, "_nameLabel");
    _sellInfoLabel = FindWidget<engine::Text>(go, "_sellInfoLabel");
    _okButton = FindWidget<engine::Button>(go, "_okButton");
    _adsButton = FindWidget<engine::Button>(go, "_adsButton");
    _cancelButton = FindWidget<engine::Button>(go, "_cancelButton");
    _blindCloseButton = FindWidget<engine::Button>(go, "_blindCloseButton");
    _closeButton = FindWidget<engine::Button>(go, "_closeButton");
    // Row k of the list must be the widget price_k, because Open matches proceeds to rows by
    // position. The loop therefore stops at the first missing row; skipping it would shift the
    // later ones.
    for (int k = 0; k < kPriceRows; ++k) {
        engine::GameObject* row = FindChild(go, "price_" + std::to_string(k));
        if (!row) break;
        _priceList.push_back({FindWidget<AtlasImage>(*row, "Icon"), FindWidget<engine::Text>(*row, "Amount"), nullptr, row});
    }
    Skerry::OnClick(_okButton.get(), this, &Popup_FishTankSellFish::OnBtnOk);
    Skerry::OnClick(_adsButton.get(), this, &Popup_FishTankSellFish::OnBtnAd);
    for (auto* close : {_cancelButton.get(), _blindCloseButton.get(), _closeButton.get()})
        Skerry::OnClick(close, this, &Popup_FishTankSellFish::OnBtnCancel);
}

// For bulk sales, which may also be paid out after an ad. A sale type other than the two tested
// leaves the name empty. The ad callback is stored here because the common Open below does not
// touch it.
void Popup_FishTankSellFish::Open(eFishTankSellType sellType, int sellFishCount, const std::vector<FishSaleProceeds>& proceeds,
                                  std::function<void()> didOk, std::function<void()> didAd) {
    std::string name;
    if (sellType == eFishTankSellType::AllFish) name = sys::Format(FishTankText("FishTank_Fish_X_Count"), sellFishCount);
    if (sellType == eFishTankSellType::AllMaxFish) name = sys::Format(FishTankText("FishTank_Max_Fish_X_Count"), sellFishCount);
    SetShown(_adsButton, true);
    _didAd = std::move(didAd);
    Open(name, proceeds, std::move(didOk));
}

// For a single fish, which has no ad option: the button is hidden and the callback of an earlier
// bulk sale is cleared, since the same popup can serve both.
void Popup_FishTankSellFish::Open(int fishIndex, const std::vector<FishSaleProceeds>& proceeds, std::function<void()> didOk) {
    SetShown(_adsButton, false);
    _didAd = nullptr;
    const auto row = TableData::Instance().GetFish(fishIndex);
    Open(row ? TableExtension::GetName(*row) : std::string(), proceeds, std::move(didOk));
}

// The part both other overloads share. They must set _didAd and the ad button themselves before
// calling it.
void Popup_FishTankSellFish::Open(const std::string& name, const std::vector<FishSaleProceeds>& proceeds,
                                  std::function<void()> didOk) {
    if (auto* t = _titleLabel.get()) t->text = FishTankText("FishTank_FishSell");
    if (auto* t = _nameLabel.get()) t->text = name;
    if (auto* t = _sellInfoLabel.get()) t->text = CommonText("Common_Question_Sell");
    // All rows are hidden first, or a sale with fewer currencies would still show amounts from the
    // last one.
    for (auto& row : _priceList) SetShown(row.Object, false);
    for (std::size_t k = 0; k < proceeds.size(); ++k) {
        // An entry with index 0 pays nothing and leaves its row hidden, without moving the others
        // up: entries with the indexes 5, 0 and 7 fill rows 0 and 2.
        if (proceeds[k].CurrencyIndex == 0) continue;
        // Further currencies than the popup has rows are only logged; the sale itself is not
        // affected, as the proceeds here are just for display.
        if (k >= _priceList.size()) {
            engine::Log::Warning("[FishTank] the sale popup has no price row " + std::to_string(k) + " for the currency " +
                                 std::to_string(proceeds[k].CurrencyIndex));
            continue;
        }
        auto& row = _priceList[k];
        SetShown(row.Object, true);
        SetSprite(row.Icon.get(), ResourceHelper::ItemSpriteName(proceeds[k].CurrencyIndex));
        if (auto* amount = row.Amount.get()) amount->text = QX_Util::GetThousandCommaText(proceeds[k].CurrencyAmount);
    }
    _didOk = std::move(didOk);
}

// Both callbacks are cleared before the chosen one runs, so one opening leads to one sale at most.
// The popup closes first and the callback runs last, from a local copy: it may open this popup
// again, and clearing the members afterwards would wipe what that opening stored.
void Popup_FishTankSellFish::OnBtnOk() {
    auto done = std::move(_didOk);
    _didOk = nullptr;
    _didAd = nullptr;
    FlowNavigationHelper::Pop(this);
    if (done) done();
}

// The same order as OnBtnOk, but with the ad callback; showing the ad and sending the sale are
// left to the opener.
void Popup_FishTankSellFish::OnBtnAd() {
    auto done = std::move(_didAd);
    _didOk = nullptr;
    _didAd = nullptr;
    FlowNavigationHelper::Pop(this);
    if (done) done();
}

// Dropping the callbacks makes sure that a closed popup keeps nothing its opener captured.
void Popup_FishTankSellFish::OnBtnCancel() {
    _didOk = nullptr;
    _didAd = nullptr;
    FlowNavigationHelper::Pop(this);
}

// ---------------------------------------------------------------- templates

void RegisterFishTankPopupTemplates() {
    const std::string folder = Skerry::ScreenTemplates::kPopupFolder;
    engine::Resources::RegisterTemplate(folder + "Popup_FishTankBuy", [](engine::GameObject& root) {
        // The two purchase popups differ only in the component added to the root, which decides
        // the price and the request.
        PurchaseNode("Popup_FishTankBuy").Add<Popup_FishTankBuy>().BuildRoot(root);
    });
    engine::Resources::RegisterTemplate(folder + "Popup_FishTankSlotBuy", [](engine::GameObject& root) {
        PurchaseNode("Popup_FishTankSlotBuy").Add<Popup_FishTankSlotBuy>().BuildRoot(root);
    });
    engine::Resources::RegisterTemplate(folder + "Popup_FishTankChange", [](engine::GameObject& root) {
        // The list's only child is an inactive cell that serves as the pattern for the visible
        // ones. Its names must match those that FishTankChangeListUnit looks up in Awake.
        ViewNode("Popup_FishTankChange")
            .Stretch()
            .Group()
            .Add<Popup_FishTankChange>()
            .Children({
                ButtonNode("_blindCloseButton").Stretch(),
                engine::ScrollNode("_scrollRect", false, true)
                    .Size(600, 700)
                    .Add<engine::RecyclingScrollList>([](engine::RecyclingScrollList& list) { list.cellSize = 140.0f; })
                    .Child(ViewNode("FishTankChangeListUnit").Inactive().Size(580, 130).Children({
                        ViewNode("iconFishTank").Add<AtlasImage>(),
                        TextNode("textFishTankName"),
                        TextNode("textFishCount"),
                        ButtonNode("BtnAddSlot", "Add slots"),
                        ButtonNode("BtnChange", "Move here"),
                        ButtonNode("BtnBuy", "Buy").Children({ViewNode("iconBuyItem").Add<AtlasImage>(), TextNode("textBuyCost")}),
                    }))
                    .Then([](engine::GameObject& go) {
                        // The pattern is a child of the list, so it can be found by name only
                        // after the children exist.
                        if (auto* list = go.GetComponent<engine::RecyclingScrollList>())
                            list->cellPrototype = FindChild(go, "FishTankChangeListUnit");
                    }),
                ButtonNode("_closeButton", "Close").At(260, 420).Size(100, 80),
            })
            .BuildRoot(root);
    });
    engine::Resources::RegisterTemplate(folder + "Popup_FishTankSellFish", [](engine::GameObject& root) {
        ViewNode node("Popup_FishTankSellFish");
        node.Stretch().Group().Add<Popup_FishTankSellFish>();
        node.Child(ButtonNode("_blindCloseButton").Stretch());
        node.Child(TextNode("_titleLabel"));
        node.Child(TextNode("_nameLabel"));
        node.Child(TextNode("_sellInfoLabel"));
        // The count is the constant that Awake loops over, so layout and lookup agree. The rows
        // start inactive and appear when Open has an amount for them.
        for (int k = 0; k < Popup_FishTankSellFish::kPriceRows; ++k)
            node.Child(ViewNode("price_" + std::to_string(k)).Inactive().Children({
                ViewNode("Icon").Add<AtlasImage>(),
                TextNode("Amount"),
            }));
        node.Child(ButtonNode("_okButton", "Sell").At(-200, -250).Size(160, 80));
        node.Child(ButtonNode("_adsButton", "Sell after an ad").At(0, -250).Size(200, 80));
        node.Child(ButtonNode("_cancelButton", "Cancel").At(200, -250).Size(160, 80));
        node.Child(ButtonNode("_closeButton", "Close").At(260, 300).Size(100, 80));
        node.BuildRoot(root);
    });
}

} // namespace Rivercast
