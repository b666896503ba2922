/*
 * Runs the grade shop popup: it builds the templates, lists the view model's entries in a
 * recycling list, shows a countdown and handles redraws and purchases. Awake wires the widgets
 * once, Show fills the list and subscribes, and Hide ends the subscriptions. The list calls back
 * twice for a position, first for the name of a cell template and then to fill the cell, and both
 * answers depend on the kind of the entry's row. A redraw passes through a confirmation and an ad
 * before the request is sent. Callbacks hold a reference to the popup and test it, as they may run
 * after it is gone.
 */
#include "shop/screens/GradeShopViewController.h"

#include <cmath>

#include "common/ListUnitTierLocked.h"
#include "common/ShopProductPrice.h"
#include "data/AtlasImage.h"
#include "data/AtlasManager.h"
#include "data/ResourceHelper.h"
#include "data/tables/tb_GradeShop.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/reactive/Observables.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "engine/ui/ViewTemplates.h"
#include "framework/DateTime.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_Define.h"
#include "framework/QX_Util.h"
#include "framework/screens/DisposableManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PopupManager.h"
#include "framework/screens/ViewParts.h"
#include "missions/tutorial/TutorialManager.h"
#include "platform/JX_AdsManager.h"
#include "shop/GradeShopViewModel.h"
#include "shop/screens/GradeShopListUnits.h"
#include "shop/screens/ItemShopListUnit.h"
#include "shop/screens/ListUnitGrade.h"

using Rivercast::FlowNavigationHelper;
using Rivercast::ePopupUi;

namespace {

// Used both as the height of the cell templates and as the list's cellSize. The two must agree, or
// cells would overlap or leave gaps.
constexpr float kCellSize = 140.0f;
constexpr float kCellSpacing = 8.0f;

std::string PopupText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::Popup);
}

// The template choice, the filling of a cell and the purchase request all go through this one
// mapping, which keeps them in agreement about a row. The number is cast without a range check, so
// an unknown type reaches the helper as it is.
ShopType KindOf(int itemType) {
    return ResourceHelper::ItemTypeToShopType(static_cast<Skerry::QX_Enum::eItemType>(itemType));
}

// ---------------------------------------------------------------- templates

using engine::ButtonNode;
using engine::ImageNode;
using engine::RawImageNode;
using engine::TextNode;
using engine::ViewNode;

// The child names are the keys by which widgets are found, so renaming one here cuts it off from
// its code. Parts such as teck, expObj and the arrows start inactive, and ItemShopListUnit::Setup
// hides them again on each fill because cells are reused.
ViewNode ItemCell() {
    return ViewNode(GradeShopViewController::ITEM_SHOP_LIST_UNIT_NAME)
        .Size(600, kCellSize)
        .Add<ItemShopListUnit>()
        .Children({
            RawImageNode("iconBg"),
            ViewNode("icon").Add<AtlasImage>(),
            RawImageNode("iconFrame"),
            RawImageNode("gradeImage"),
            ViewNode("teck").Add<AtlasImage>().Inactive(),
            TextNode("textName"),
            ViewNode("bgAblility").Inactive(),
            TextNode("textAbility"),
            ImageNode("iconAbilityArrow0", "arrow_down").Inactive(),
            ImageNode("iconAbilityArrow1", "arrow_up").Inactive(),
            TextNode("textDurability"),
            ViewNode("expObj").Inactive().Children({TextNode("textAddExp")}),
            ImageNode("obtCoralObj", "obt_coral").Inactive(),
            ShopProductPrice::Node("_shopProductPrice"),
            ButtonNode("_infoButton", "Info"),
            ViewNode("descriptionObj"),
            ListUnitGrade::Node(),
        });
}

// These names have to match the strings in PartnerShopListUnit::Wire and, for the price, in
// BaseShopListUnit::Price. A child missing here would leave its reference null, and the set-ups
// would skip it silently.
ViewNode PartnerCell() {
    return ViewNode(GradeShopViewController::PARTNER_SHOP_LIST_UNIT_NAME)
        .Size(600, kCellSize)
        .Add<PartnerShopListUnit>()
        .Children({
            RawImageNode("iconBg"),
            ViewNode("icon").Add<AtlasImage>(),
            RawImageNode("iconFrame"),
            TextNode("textName"),
            TextNode("textAddExp"),
            ShopProductPrice::Node("_shopProductPrice"),
            ButtonNode("_infoButton", "Info"),
            ListUnitGrade::Node(),
        });
}

// Has no rarity images, since the currency set-up does not write any, and no label for the amount,
// which is put in front of the name in textName.
ViewNode CoinCell() {
    return ViewNode(GradeShopViewController::COIN_SHOP_LIST_UNIT_NAME)
        .Size(600, kCellSize)
        .Add<CoinShopListUnit>()
        .Children({
            ViewNode("icon").Add<AtlasImage>(),
            TextNode("textName"),
            ShopProductPrice::Node("_shopProductPrice"),
            ButtonNode("_infoButton", "Info"),
            ListUnitGrade::Node(),
        });
}

// Builds the whole popup under root; Awake later finds the parts by the names given here. The
// cells are 600 wide and the scroll area 620, so a cell fits with 20 to spare. The full-size
// _blindCloseButton is listed before Panel and closes the popup just as the button inside the
// panel does.
void BuildPopup(engine::GameObject& root) {
    ViewNode("Popup_GradeShop")
        .Stretch()
        .Canvas()
        .Group()
        .Add<GradeShopViewController>()
        .Children({
            ButtonNode("_blindCloseButton").Stretch(),
            ViewNode("Panel").Size(680, 1100).Children({
                TextNode("textTitle", "Grade Shop").At(0, 500).Size(400, 60),
                TextNode("_remainingTimeLabel").At(-220, 420).Size(160, 50),
                ViewNode("_currencyImage").Add<AtlasImage>().At(20, 420).Size(50, 50),
                TextNode("_currencyAmountLabel").At(80, 420).Size(60, 50),
                TextNode("_refreshCountLabel").At(150, 420).Size(80, 50),
                ButtonNode("_refreshButton", "Redraw").At(250, 420).Size(120, 60),
                engine::ScrollNode("_scrollRect", false, true)
                    .At(0, -60)
                    .Size(620, 780)
                    .Add<engine::RecyclingScrollList>([](engine::RecyclingScrollList& list) {
                        // Only the geometry is set here. The callbacks that choose and fill cells
                        // need the controller, so Awake adds them.
                        list.vertical = true;
                        list.cellSize = kCellSize;
                        list.spacing = kCellSpacing;
                    }),
                ButtonNode("_closeButton", "Close").At(0, -500).Size(240, 70),
            }),
        })
        .BuildRoot(root);
}

} // namespace

// Has to run before the popup is opened, because the list asks for cells by these three names. The
// cell templates are built right away, while the popup is registered as a function that builds it
// on demand.
void GradeShopViewController::RegisterTemplate() {
    engine::ViewTemplates::Register(ITEM_SHOP_LIST_UNIT_NAME, ItemCell());
    engine::ViewTemplates::Register(PARTNER_SHOP_LIST_UNIT_NAME, PartnerCell());
    engine::ViewTemplates::Register(COIN_SHOP_LIST_UNIT_NAME, CoinCell());
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Ui/Popup/Popup_GradeShop", &BuildPopup);
}

void GradeShopViewController::Awake() {
    PopupViewController::Awake();
    // The base class's Awake runs on every call, but the wiring below only once, so that the click
    // handlers are not added twice.
    if (_wired) return;
    _wired = true;
    engine::GameObject& root = gameObject();
    _scrollRect = engine::FindWidget<engine::RecyclingScrollList>(root, "_scrollRect");
    // The content object is looked for inside the scroll object and not from the root, so another
    // child called Content elsewhere cannot be picked up.
    if (auto* scroll = engine::FindChild(root, "_scrollRect")) _scrollContent = engine::FindChild(*scroll, "Content");
    _remainingTimeLabel = engine::FindWidget<engine::Text>(root, "_remainingTimeLabel");
    _currencyImage = engine::FindWidget<AtlasImage>(root, "_currencyImage");
    _currencyAmountLabel = engine::FindWidget<engine::Text>(root, "_currencyAmountLabel");
    _refreshCountLabel = engine::FindWidget<engine::Text>(root, "_refreshCountLabel");
    _refreshButton = engine::FindWidget<engine::Button>(root, "_refreshButton");
    _blindCloseButton = engine::FindWidget<engine::Button>(root, "_blindCloseButton");
    _closeButton = engine::FindWidget<engine::Button>(root, "_closeButton");
    Skerry::OnClick(_blindCloseButton.get(), this, &GradeShopViewController::Close);
    Skerry::OnClick(_closeButton.get(), this, &GradeShopViewController::Close);
    Skerry::OnClick(_refreshButton.get(), this, &GradeShopViewController::OnClickReset);
    // The list keeps the two callbacks below, so they capture a checked reference instead of a
    // bare this.
    const engine::Ref<GradeShopViewController> self(this);
    if (auto* list = _scrollRect.get()) {
        // Must be set before Show calls Refill, which makes the list ask for cells. If the popup
        // is gone, the item template's name is still a valid answer.
        list->templateForIndex = [self](int position) {
            auto* popup = self.get();
            return popup ? popup->OnBlueprintName(position) : std::string(ITEM_SHOP_LIST_UNIT_NAME);
        };
        list->onInitializeCell = [self](engine::GameObject& cell, int position) {
            if (auto* popup = self.get()) popup->OnInitializeCell(cell, position);
        };
    }
}

// Only asks the navigation to pop the popup; the subscriptions are ended in Hide.
void GradeShopViewController::Close() { FlowNavigationHelper::Pop(this); }

void GradeShopViewController::Show(const Skerry::ParametersReader& parameters) {
    PopupViewController::Show(parameters);
    if (auto* tutorial = TutorialManager::Instance()) tutorial->CheckContentsTutorial(eContentsTutorialType::GradeShop);
    _gradeShopVm = Rivercast::GameIoc::ViewModel().GetInstance<GradeShopViewModel>();
    // Without a view model the popup stays unfilled and subscribes to nothing. The other methods
    // test the pointer too, so later calls do nothing.
    if (!_gradeShopVm) return;
    Refill();
    if (auto* image = _currencyImage.get()) {
        // The atlas goes in before the sprite name, which is meant for the coin shop atlas.
        if (auto* atlases = AtlasManager::Instance()) image->SetAtlas(atlases->GetAtlas(AtlasManager::AtlasType::CoinShop));
        image->SetSpriteName(ResourceHelper::CoinShopSpriteName(_gradeShopVm->CurrencyIndex()));
    }
    if (auto* label = _currencyAmountLabel.get()) label->text = std::to_string(_gradeShopVm->CurrencyAmount());

    const engine::Ref<GradeShopViewController> self(this);
    // Called once directly because the interval first fires after a second, and the label would
    // show its old text until then.
    UpdateRemainingTime();
    // Registered under this popup, so that the single Dispose call in Hide ends it together with
    // the two subscriptions below.
    Skerry::DisposableManager::Add(this, engine::Observables::Interval(1.0).Subscribe([self](const std::int64_t&) {
        if (auto* popup = self.get()) popup->UpdateRemainingTime();
    }));
    // The label follows the value by itself, so the redraw code need not write it. With 2 redraws
    // left it reads "(2/" followed by the maximum and a closing bracket.
    Skerry::DisposableManager::Add(this, _gradeShopVm->RefreshRemainingCount().Subscribe([self](const int& left) {
        if (auto* popup = self.get(); popup && popup->_refreshCountLabel)
            popup->_refreshCountLabel->text = sys::Format("({0}/{1})", left, Skerry::QX_Define::GRADE_SHOP_REFRESH_MAX);
    }));
    // Purchases are carried out here and not in the popup that sends the message, so they are
    // handled only while this subscription lives.
    Skerry::DisposableManager::Add(
        this, engine::MessageBroker::Default().Receive<PurchaseItemMessage>().Subscribe([self](const PurchaseItemMessage& m) {
            if (auto* popup = self.get()) popup->OnPurchaseItem(m);
        }));
}

void GradeShopViewController::Hide() {
    PopupViewController::Hide();
    // Needed to stop the timer and, above all, the purchase message: a popup that stayed
    // subscribed would send requests while hidden, and showing it again would subscribe a second
    // time.
    Skerry::DisposableManager::Dispose(this);
}

void GradeShopViewController::Refill() {
    auto* list = _scrollRect.get();
    if (!list || !_gradeShopVm) return;
    // The count must be set before RefillCells, which works from it. An empty shop gives 0 and
    // thus no cells. Starting at position 0 also brings the list back to its top.
    list->totalCount = static_cast<int>(_gradeShopVm->GradeItems().size());
    list->RefillCells(0);
}

// Shows hours and minutes and drops the seconds: 3725 seconds are 1 h 2 min 5 s and give "01:02",
// while 59 seconds give "00:00". Zero and negative input is caught first, so no minus sign can
// appear.
std::string GradeShopViewController::RemainingTimeText(double secondsLeft) {
    if (secondsLeft <= 0) return "00:00";
    const sys::TimeSpan span = sys::TimeSpan::FromSeconds(secondsLeft);
    return sys::Format("{0:00}:{1:00}", span.Hours(), span.Minutes());
}

void GradeShopViewController::UpdateRemainingTime() {
    if (!_gradeShopVm) return;
    // GetRemainingTime yields a point in time and not a duration; the time left is its difference
    // from now. Once that moment has passed the difference is negative and the label stays at
    // "00:00".
    const sys::TimeSpan span = _gradeShopVm->GetRemainingTime() - QX_Util::GetNowDateTime(true);
    if (auto* label = _remainingTimeLabel.get()) label->text = RemainingTimeText(span.TotalSeconds());
}

// Answers with a usable template name in every case, since the list needs a cell even for a
// position or a row that does not exist.
std::string GradeShopViewController::OnBlueprintName(int position) const {
    if (position < 0 || !_gradeShopVm || position >= static_cast<int>(_gradeShopVm->GradeItems().size()))
        return ITEM_SHOP_LIST_UNIT_NAME;
    const auto& entry = _gradeShopVm->GradeItems()[static_cast<std::size_t>(position)];
    // Looks the row up directly instead of through RowOf, which leaves the error about a missing
    // row to the filling of the cell.
    const auto row = entry ? tb_GradeShop::Manager.GetItemByIndex(entry->grade_shop_idx) : nullptr;
    if (!row) return ITEM_SHOP_LIST_UNIT_NAME;
    switch (KindOf(row->ItemType)) {
    case ShopType::Currency:
        return COIN_SHOP_LIST_UNIT_NAME;
    case ShopType::PartnerItem:
        return PARTNER_SHOP_LIST_UNIT_NAME;
    // Covers items and also kinds without a cell of their own; OnInitializeCell logs the latter.
    default:
        return ITEM_SHOP_LIST_UNIT_NAME;
    }
}

void GradeShopViewController::OnInitializeCell(engine::GameObject& cell, int position) {
    if (position < 0 || !_gradeShopVm || position >= static_cast<int>(_gradeShopVm->GradeItems().size())) return;
    // Named by position, so that a tap by name finds the entry's cell.
    cell.SetName("gradeShopCell_" + std::to_string(position));
    // In list order among its siblings, as the screen lists them.
    cell.transform().SetAsLastSibling();
    // Works through the stored reference and not by name, because a reused cell's button already
    // bears the number of an earlier position. A partner or currency cell that is not wired yet
    // has a null reference here; it is skipped and keeps the name that Wire looks for.
    const auto name = [position](const engine::Ref<engine::Button>& button) {
        if (auto* b = button.get()) b->gameObject().SetName("_infoButton_" + std::to_string(position));
    };
    // A cell carries one of the three units, depending on its template, so one of these tests
    // applies and the others find nothing.
    if (auto* unit = cell.GetComponent<ItemShopListUnit>()) name(unit->_infoButton);
    if (auto* unit = cell.GetComponent<PartnerShopListUnit>()) name(unit->_infoButton);
    if (auto* unit = cell.GetComponent<CoinShopListUnit>()) name(unit->_infoButton);
    const auto& entry = _gradeShopVm->GradeItems()[static_cast<std::size_t>(position)];
    const auto row = grade_cells::RowOf(*entry);
    // OnBlueprintName gave such an entry the item template, so the item unit is the one to empty.
    if (!row) {
        // The cell still shows the entry as nothing rather than a previous one.
        if (auto* unit = cell.GetComponent<ItemShopListUnit>()) unit->Setup(entry);
        return;
    }
    // The same mapping chose the template, so the unit asked for in each case is the one the cell
    // was built with.
    switch (KindOf(row->ItemType)) {
    case ShopType::Currency:
        if (auto* unit = cell.GetComponent<CoinShopListUnit>()) unit->Setup(entry);
        break;
    case ShopType::PartnerItem:
        if (auto* unit = cell.GetComponent<PartnerShopListUnit>()) unit->Setup(entry);
        break;
    case ShopType::Item:
        if (auto* unit = cell.GetComponent<ItemShopListUnit>()) unit->Setup(entry);
        break;
    default:
        engine::Log::Error(sys::Format("grade shop row {0} sells kind {1}, which no cell shows", row->Index, row->ItemType));
        break;
    }
}

// ---------------------------------------------------------------- redraw

void GradeShopViewController::OnClickReset() {
    // No confirmation is offered when no redraws are left, which also covers taps while the label
    // shows 0.
    if (!_gradeShopVm || _gradeShopVm->RefreshRemainingCount().Value() <= 0) return;
    const engine::Ref<GradeShopViewController> self(this);
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("desc", PopupText("Popup_GradeShop_Reset"));
    parameters->Set("title", PopupText("Popup_GradeShop_Title"));
    parameters->Set("ok", Skerry::QX_Localization::Instance().GetTextCommon("Common_Ok"));
    parameters->Set("cancel", Skerry::QX_Localization::Instance().GetTextCommon("Common_Cancel"));
    parameters->Set("currency_index", _gradeShopVm->CurrencyIndex());
    parameters->Set("currency_amount", _gradeShopVm->CurrencyAmount());
    // Wrapped in std::function because a bare lambda has no type that the receiver could name when
    // reading the parameter. The confirmation may outlast this popup, hence the checked reference.
    parameters->Set("did_ok", std::function<void()>([self] {
                        if (auto* popup = self.get()) popup->OnConfirmConsumption();
                    }));
    parameters->Set("currecy", false);
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_ConfirmConsumption, parameters);
}

// Confirming does not redraw yet. It starts an ad if one is loaded, and otherwise goes straight to
// the failure message.
void GradeShopViewController::OnConfirmConsumption() {
    auto* ads = Skerry::JX_AdsManager::Instance();
    if (ads && ads->IsRoadAdmob()) ShowAd();
    else ResultShowFail();
}

void GradeShopViewController::ShowAd() {
    auto* ads = Skerry::JX_AdsManager::Instance();
    // Tested again because this method fetches the manager for itself and does not rely on its
    // caller's check.
    if (!ads) {
        ResultShowFail();
        return;
    }
    const engine::Ref<GradeShopViewController> self(this);
    // The first callback is the reward and the only way to the redraw request; the second reports
    // failure.
    ads->Show(
        [self] {
            if (auto* popup = self.get()) popup->ResultReward();
        },
        [self] {
            if (auto* popup = self.get()) popup->ResultShowFail();
        },
        true);
}

// The common end for a missing ads manager, an ad that is not loaded and an ad that fails. It only
// shows a message, so no redraw request is sent.
void GradeShopViewController::ResultShowFail() {
    Skerry::QX_PopupManager::Open(Skerry::ePopupType::ButtonType1, PopupText("Popup_Free_Error"), "", nullptr);
}

void GradeShopViewController::ResultReward() {
    if (!_gradeShopVm) return;
    const engine::Ref<GradeShopViewController> self(this);
    // The list is refilled only after the request succeeds, when the view model is expected to
    // hold the new entries. If the popup has gone by then, both the refill and the analytics event
    // are skipped.
    _gradeShopVm->RequestRefresh()->OnSuccessContinueWith([self] {
        auto* popup = self.get();
        if (!popup) return;
        popup->Refill();
        Skerry::QX_App::AnalyseTracklet("add_gradeshop");
    });
}

// ---------------------------------------------------------------- purchase

void GradeShopViewController::OnPurchaseItem(const PurchaseItemMessage& message) {
    if (!_gradeShopVm) return;
    const engine::Ref<GradeShopViewController> self(this);
    // Shared by the three requests below, so each kind of purchase ends in the same way; it runs
    // on success only.
    const auto done = [self] {
        if (auto* popup = self.get()) popup->OnBuyComplete();
    };
    switch (KindOf(message.ItemType)) {
    case ShopType::Item:
        _gradeShopVm->RequestBuyItem(message.ItemKey, message.ItemIndex)->OnSuccessContinueWith(done);
        break;
    case ShopType::PartnerItem:
        _gradeShopVm->RequestBuyPartnerItem(message.ItemKey, message.ItemIndex)->OnSuccessContinueWith(done);
        break;
    case ShopType::Currency:
        _gradeShopVm->RequestBuyCurrencyItem(message.ItemKey, message.ItemIndex)->OnSuccessContinueWith(done);
        break;
    // Other kinds send no request, so no success message follows either.
    default:
        break;
    }
}

void GradeShopViewController::OnBuyComplete() {
    Skerry::QX_PopupManager::OpenPopupLobby(
        Skerry::ePopupType::ButtonType0, Skerry::QX_Localization::Instance().GetTextCommon("Common_Success_Buy"), "",
        nullptr);
    // Refreshes the cells instead of calling Refill, which would jump back to the top. The entries
    // keep their positions after a purchase; what changes is their state, such as is_soldout,
    // which SetGrade reads when a cell is filled again.
    if (auto* list = _scrollRect.get()) list->RefreshCells();
}
