/*
 * Shows the shop as a chain of selections: category, tab, then the products of that tab. Show or a
 * bus message sets the wanted category and tab and calls BuildCategoryRow, which switches one
 * toggle on; that toggle's listener calls ShopCategoryToggleEvent, which builds the tab row, whose
 * selected toggle in turn calls TabCategoryToggleEvent to fill the list. A tap by the player
 * enters the same chain at the toggle. _nowShopIndex and _nowTabIndex arrive as table indexes and
 * become positions in their rows while the rows are built; _isRefresh tells the builders that they
 * are positions already. Init must run before any building, because it fetches the shop model.
 */
#include "shop/screens/ShopViewController.h"

#include <algorithm>
#include <stdexcept>

#include "common/ListUnitTierLocked.h"
#include "common/ShopProductPrice.h"
#include "data/AtlasImage.h"
#include "data/tables/tb_ProductList.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/ViewNode.h"
#include "framework/DateTime.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Time.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/RC_TopInfo.h"
#include "framework/screens/ScreenNames.h"
#include "framework/screens/Shown.h"
#include "framework/screens/ViewParts.h"
#include "partners/PartnerViewModel.h"
#include "player/PlayerData.h"
#include "shop/ShopViewModel.h"
#include "shop/screens/ItemShopListUnit.h"

using Rivercast::FlowNavigationHelper;
using Rivercast::ePageUi;
using Skerry::SetShown;

namespace {

constexpr int kCategoryUnits = 5; // the category toggle acts only on a full row
constexpr int kCashCurrency = 6501;
// With the spacing a new cell starts every 272 units, so the list, 720 wide, shows two whole cells
// and 176 units of a third. The cut cell shows that the row can be scrolled.
constexpr float kCellSize = 260.0f;
constexpr float kCellSpacing = 12.0f;


std::string ShopText(const std::string& key) {
    return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::Shop);
}

// Compares by name, so the enumerator InGame must be spelled like the scene itself. Init and Hide
// both ask this before they touch the music.
bool InFishingScene() {
    return engine::SceneManager::GetActiveScene().name() == engine::EnumName(Rivercast::eScene::InGame);
}

// Runs from the last child to the first, because an immediate destroy shifts the later children
// down. The destroy has to be immediate: ShopCategoryToggleEvent counts the units under the row,
// and five old ones still waiting to go would make ten.
void DestroyUnits(const engine::Ref<engine::Transform>& content, const engine::GameObject* keep) {
    auto* parent = content.get();
    if (!parent) return;
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject& child = parent->GetChild(i).gameObject();
        if (&child != keep) engine::DestroyImmediate(&child);
    }
}

// Returns the units in child order. New units are added under the row in list order, so a unit's
// place in this vector is also its position in the category or tab list.
template <class Unit>
std::vector<Unit*> UnitsUnder(const engine::Ref<engine::Transform>& content, const engine::GameObject* keep) {
    std::vector<Unit*> units;
    if (auto* parent = content.get())
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::GameObject& child = parent->GetChild(i).gameObject();
            if (&child == keep) continue;
            if (auto* unit = child.GetComponent<Unit>()) units.push_back(unit);
        }
    return units;
}

// ---------------------------------------------------------------- template

using engine::ButtonNode;
using engine::ImageNode;
using engine::RawImageNode;
using engine::TextNode;
using engine::ToggleNode;
using engine::ViewNode;

// Inactive because it is only the pattern the list copies its cells from. BuildPage finds it again
// by the name "ItemShopListUnit", so the two strings must stay equal.
ViewNode ProductCell() {
    return ViewNode("ItemShopListUnit")
        .Inactive()
        .Size(kCellSize, 420)
        .Add<ItemShopListUnit>()
        .Children({
            RawImageNode("iconBg"),
            ViewNode("icon").Add<AtlasImage>(),
            RawImageNode("iconFrame"),
            RawImageNode("gradeImage"),
            ViewNode("teck").Add<AtlasImage>().Inactive(),
            TextNode("textName"),
            TextNode("textTier"),
            ViewNode("bgAblility").Inactive(),
            TextNode("textAbility"),
            ImageNode("iconAbilityArrow0", "arrow_down").Inactive(),
            ImageNode("iconAbilityArrow1", "arrow_up").Inactive(),
            TextNode("textDurability"),
            ViewNode("bgLimit").Inactive(),
            TextNode("textLimitCnt"),
            ViewNode("expObj").Inactive().Children({TextNode("textAddExp")}),
            ViewNode("bonusObj").Inactive().Children({TextNode("bonusText")}),
            ImageNode("obtCoralObj", "obt_coral").Inactive(),
            ShopProductPrice::Node("_shopProductPrice"),
            ButtonNode("_infoButton", "Info"),
            ImageNode("soldOutObj", "sold_out").Inactive(),
            ViewNode("partnerLockedObj").Inactive().Children({TextNode("partnerLockedName")}),
            ViewNode("_tierLocked")
                .Inactive()
                .Add<ListUnitTierLocked>()
                .Children({ImageNode("icon"), TextNode("amount"), TextNode("lv"), TextNode("tier"),
                           ButtonNode("unlock", "Unlock")}),
            ViewNode("descriptionObj"),
        });
}

// The two toggle units are patterns too: they sit inactive beside their rows, not inside them, and
// the row builders activate each copy they make.
void BuildPage(engine::GameObject& root) {
    ViewNode("Shop_Ui")
        .Stretch()
        .Group()
        .Add<ShopViewController>()
        .Children({
            TextNode("_shopName"),
            ImageNode("_shopCateImg"),
            TextNode("_limitTime"),
            ViewNode("_cancelPaymentObj").Inactive().Children({TextNode("textCancelPayment", "결제 취소 안내")}),
            // Below the product list, which would cover them in the middle.
            ButtonNode("_cautionBtn", "Caution").At(-250, -340).Size(200, 60),
            ButtonNode("_inventoryBtn", "Inventory").At(250, -340).Size(200, 60),
            ViewNode("_shopCateContent").At(0, 480).Size(720, 80).Add<engine::ToggleGroup>(),
            ToggleNode("_shopCateUnit", "Category").Inactive().Add<ShopCategoryToggleVc>(),
            engine::ScrollNode("_tabScroll", true, false).At(0, 380).Size(720, 80),
            ToggleNode("_tabCateUnit", "Tab").Inactive().Add<TabCategoryToggleVc>(),
            engine::ScrollNode("_itemScrollRect", true, false)
                .At(0, -60)
                .Size(720, 440)
                .Add<engine::RecyclingScrollList>([](engine::RecyclingScrollList& list) {
                    list.vertical = false;
                    list.cellSize = kCellSize;
                    list.spacing = kCellSpacing;
                })
                .Child(ProductCell())
                .Then([](engine::GameObject& go) {
                    if (auto* list = go.GetComponent<engine::RecyclingScrollList>())
                        list->cellPrototype = engine::FindChild(go, "ItemShopListUnit");
                }),
        })
        .BuildRoot(root);
}

} // namespace

void ShopViewController::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Ui/Page/Shop_Ui", &BuildPage);
}

// ---------------------------------------------------------------- units

void ShopCategoryToggleVc::Awake() { Wire(); }

// Awake, SetInfo and SetToggle all call this, so the unit works whichever comes first. The flag
// keeps it to one listener; a second would make one tap select the category twice.
void ShopCategoryToggleVc::Wire() {
    if (_wired) return;
    _wired = true;
    _toggle = gameObject().GetComponent<engine::Toggle>();
    _text = engine::FindWidget<engine::Text>(gameObject(), "Text");
    const engine::Ref<ShopCategoryToggleVc> self(this);
    if (auto* t = _toggle.get()) t->onValueChanged.AddListener([self](bool value) {
        if (auto* unit = self.get()) unit->OnToggle(value);
    });
}

// index is the unit's position in the row and is what goes back to the page on a tap; cateIndex is
// the table's number and only picks texts. A cateIndex of 3 reads the key "Shop_Category_3".
void ShopCategoryToggleVc::SetInfo(int index, ShopViewController* shopVc, int cateIndex) {
    Wire();
    _index = index;
    _shopVc = shopVc;
    _cateIndex = cateIndex;
    if (auto* t = _text.get()) t->text = ShopText(sys::Format("Shop_Category_{0}", cateIndex));
}

void ShopCategoryToggleVc::SetToggle(bool on) {
    Wire();
    if (auto* t = _toggle.get()) t->SetIsOn(on);
}

void ShopCategoryToggleVc::OnToggle(bool value) {
    // Moving the selection within a group reports both the toggle that goes off and the one that
    // goes on. Acting on the second alone builds the page once per change.
    if (!value) return;
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    if (auto* page = _shopVc.get()) page->ShopCategoryToggleEvent(_index);
}

void TabCategoryToggleVc::Awake() { Wire(); }

void TabCategoryToggleVc::Wire() {
    if (_wired) return;
    _wired = true;
    _toggle = gameObject().GetComponent<engine::Toggle>();
    _text = engine::FindWidget<engine::Text>(gameObject(), "Text");
    const engine::Ref<TabCategoryToggleVc> self(this);
    if (auto* t = _toggle.get()) t->onValueChanged.AddListener([self](bool value) {
        if (auto* unit = self.get()) unit->OnToggle(value);
    });
}

// Here the table's number is used for the label only and is not kept; the page turns the position
// back into a tab through the shop model.
void TabCategoryToggleVc::SetInfo(int index, ShopViewController* shopVc, int cateIndex) {
    Wire();
    _index = index;
    _shopVc = shopVc;
    if (auto* t = _text.get()) t->text = ShopText(sys::Format("Tab_Category_{0}", cateIndex));
}

void TabCategoryToggleVc::SetToggle(bool on) {
    Wire();
    if (auto* t = _toggle.get()) t->SetIsOn(on);
}

// Also runs when BuildTabRow switches a tab on, not just on a tap. That is how the product list
// gets filled after a rebuild.
void TabCategoryToggleVc::OnToggle(bool value) {
    if (!value) return;
    Skerry::QX_Sound::Instance().PlayUiButtonSound();
    if (auto* page = _shopVc.get()) page->TabCategoryToggleEvent(_index);
}

// ---------------------------------------------------------------- page

void ShopViewController::Awake() {
    IBaseUi::Awake();
    if (_wired) return;
    _wired = true;
    engine::GameObject& root = gameObject();
    if (auto* go = engine::FindChild(root, "_shopCateContent")) {
        _shopCateContent = &go->transform();
        _shopCateTg = go->GetComponent<engine::ToggleGroup>();
    }
    _shopCateUnit = engine::FindChild(root, "_shopCateUnit");
    _shopName = engine::FindWidget<engine::Text>(root, "_shopName");
    _limitTime = engine::FindWidget<engine::Text>(root, "_limitTime");
    _shopCateImg = engine::FindWidget<engine::Image>(root, "_shopCateImg");
    _tabScroll = engine::FindWidget<engine::ScrollRect>(root, "_tabScroll");
    // Looks for "Content" inside the tab scroll and not from the root, because the item list is
    // made by the same ScrollNode helper and could hold a node of that name.
    if (auto* scroll = engine::FindChild(root, "_tabScroll"))
        if (auto* content = engine::FindChild(*scroll, "Content")) {
            _tabCateContent = &content->transform();
            // The template puts no toggle group on this node, unlike the category row's, so it is
            // added here. BuildTabRow joins the tabs to it, so that one selection replaces
            // another.
            _tabCateTg = content->GetOrAddComponent<engine::ToggleGroup>();
        }
    _tabCateUnit = engine::FindChild(root, "_tabCateUnit");
    _itemScrollRect = engine::FindWidget<engine::RecyclingScrollList>(root, "_itemScrollRect");
    _cautionBtn = engine::FindWidget<engine::Button>(root, "_cautionBtn");
    _inventoryBtn = engine::FindWidget<engine::Button>(root, "_inventoryBtn");
    _cancelPaymentObj = engine::FindChild(root, "_cancelPaymentObj");

    // The callback holds a Ref and checks it on each call, so a cell that is filled after the page
    // is gone does nothing.
    const engine::Ref<ShopViewController> self(this);
    if (auto* list = _itemScrollRect.get())
        list->onInitializeCell = [self](engine::GameObject& cell, int index) {
            if (auto* page = self.get()) page->OnInitializeItemCell(cell, index);
        };
    Skerry::OnClick(_cautionBtn.get(), this, &ShopViewController::Button_OpendetailCaution);
    Skerry::OnClick(_inventoryBtn.get(), this, &ShopViewController::OnBtnInventory);
}

// The wanted category, tab and callback are stored before the branch, because LoadAndBuild reads
// them only after the server has answered. A value of 0 means no wish and leads to the first
// entry, unless a tab matches the player's tier.
void ShopViewController::Show(const Skerry::ParametersReader& parameters) {
    IBaseUi::Show(parameters);
    _nowShopIndex = parameters.GetValueOrDefault<int>("shop_type", 0);
    _nowTabIndex = parameters.GetValueOrDefault<int>("tab_type", 0);
    _didOk = parameters.GetValueOrDefault<std::function<void()>>("did_ok", nullptr);
    if (parameters.GetValueOrDefault<bool>("IsPopup", false)) {
        StartCoroutine(LoadAndBuild());
        return;
    }
    Init();
    _isRefresh = false;
    BuildCategoryRow();
}

// Used when the page is opened as a popup: it asks for the shop state first, where the plain path
// builds at once from what the model already holds.
engine::Routine ShopViewController::LoadAndBuild() {
    const auto shop = Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>();
    if (!shop) co_return;
    const auto handle = shop->RequestShopInfo();
    co_await handle;
    // A failed read leaves the page unbuilt; the pipeline has said why.
    if (!handle->IsSuccess()) co_return;
    Init();
    _isRefresh = false;
    BuildCategoryRow();
}

void ShopViewController::Init() {
    if (auto* top = Skerry::QX_UiManager::Instance()->topInfo.get())
        top->SetTopMenuTitle(Skerry::QX_Localization::Instance().GetTextCommon("Common_Shop"));
    if (InFishingScene()) {
        auto& sound = Skerry::QX_Sound::Instance();
        sound.JustStopNowBgm();
        const auto partners = Rivercast::GameIoc::ViewModel().GetInstance<PartnerViewModel>();
        // Without a selected partner the number is 0 and the theme is "BGM_Theme_0".
        const std::string theme = "BGM_Theme_" + std::to_string(partners && partners->GetSelectedPartner() ? partners->GetSelectedPartner()->PartnerIndex : 0);
        // A theme that cannot be played is only logged, so missing music does not keep the shop
        // from opening.
        try {
            sound.PlayBgm(theme);
        } catch (const std::invalid_argument&) {
            engine::Log::Warning("the shop has no music " + theme);
        }
    }
    // Both rows are emptied here, since BuildCategoryRow can return early, with no model or no
    // categories, before it ever reaches the tab row. Tabs from an earlier opening would then stay
    // on the page.
    DestroyUnits(_shopCateContent, _shopCateUnit.get());
    DestroyUnits(_tabCateContent, _tabCateUnit.get());
    _shopViewModel = Rivercast::GameIoc::ViewModel().GetInstance<ShopViewModel>();
    // Init runs on each opening, but the page may listen only once, or one message would rebuild
    // it several times. Hide clears the flag together with the registration, so the next opening
    // registers again.
    if (!_registered) {
        _registered = true;
        const engine::Ref<ShopViewController> self(this);
        auto& bus = Rivercast::GameMessenger::Instance();
        bus.Register<RefreshShopMessage>(self, [self](const RefreshShopMessage&) {
            if (auto* page = self.get()) page->RefreshShopList();
        });
        bus.Register<ShopSwitchTabMessage>(self, [self](const ShopSwitchTabMessage& m) {
            if (auto* page = self.get()) page->SetShopTypeFromTopInfo(m.shopType, m.tabType);
        });
    }
    transform().SetLocalScale({1, 1, 1});
    transform().SetLocalPosition({0, 0, 0});
}

void ShopViewController::Hide() {
    if (auto* top = Skerry::QX_UiManager::Instance()->topInfo.get()) top->SetTopMenuTitle("");
    if (InFishingScene()) Skerry::QX_Sound::Instance().JustStopNowBgm();
    if (_registered) {
        _registered = false;
        Rivercast::GameMessenger::Instance().Unregister(this);
    }
    // The callback is moved out and the field set to null before the call, as a moved-from
    // std::function has no guaranteed state. A callback that leads back into Hide therefore finds
    // nothing to run a second time.
    if (auto didOk = std::move(_didOk)) {
        _didOk = nullptr;
        didOk();
    }
    _nowShopIndex = 0;
    _nowTabIndex = 0;
    IBaseUi::Hide();
}

// The title is shared by the pages, and a page that closes may have cleared it, as Hide does here,
// so it is set again when this one returns to the front.
void ShopViewController::OnForeground(const std::string& closedName) {
    IBaseUi::OnForeground(closedName);
    if (auto* top = Skerry::QX_UiManager::Instance()->topInfo.get())
        top->SetTopMenuTitle(Skerry::QX_Localization::Instance().GetTextCommon("Common_Shop"));
}

// Keeps the current selection: both indexes are positions by now, and the flag stops the builders
// from looking them up as table numbers. A tab that matches the player's tier still takes
// precedence in BuildTabRow.
void ShopViewController::RefreshShopList() {
    _isRefresh = true;
    BuildCategoryRow();
}

// The values come in as table numbers, so the flag is cleared to have them looked up.
void ShopViewController::SetShopTypeFromTopInfo(int shopType, int listType) {
    _nowShopIndex = shopType;
    _nowTabIndex = listType;
    _isRefresh = false;
    BuildCategoryRow();
}

// Turns the wanted table number into a position. If the categories are numbered 10, 20 and 30, a
// request for 20 becomes 1. On a refresh the 1 is kept as it is; looked up again it would match no
// category and fall back to the first.
void ShopViewController::BuildCategoryRow() {
    DestroyUnits(_shopCateContent, _shopCateUnit.get());
    if (!_shopViewModel) return;
    const auto& categories = _shopViewModel->GetShopCategoryList();
    if (_nowShopIndex != 0 && !_isRefresh) {
        const auto found = std::find_if(categories.begin(), categories.end(),
                                        [this](const auto& c) { return c->Index == _nowShopIndex; });
        // A category that is not open selects the first.
        _nowShopIndex = found == categories.end() ? 0 : static_cast<int>(found - categories.begin());
    }
    if (categories.empty()) return;
    // Catches a refresh after the list has become shorter: position 4 in a list of three goes back
    // to 0.
    if (_nowShopIndex < 0 || _nowShopIndex >= static_cast<int>(categories.size())) _nowShopIndex = 0;
    auto* unitTemplate = _shopCateUnit.get();
    auto* content = _shopCateContent.get();
    if (!unitTemplate || !content) return;
    std::vector<ShopCategoryToggleVc*> units;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        engine::GameObject* go = engine::Instantiate(*unitTemplate, content);
        go->SetName("shopCategory_" + std::to_string(categories[i]->Index));
        go->transform().SetLocalPosition({0, 0, 0});
        go->transform().SetLocalScale({1, 1, 1});
        go->SetActive(true);
        auto* unit = go->GetComponent<ShopCategoryToggleVc>();
        if (auto* toggle = go->GetComponent<engine::Toggle>()) toggle->SetGroup(_shopCateTg.get());
        unit->SetInfo(static_cast<int>(i), this, categories[i]->Index);
        unit->SetToggle(false);
        units.push_back(unit);
    }
    // Switched on only after the loop, because the listener runs ShopCategoryToggleEvent at once
    // and that needs the whole row in place. Nothing else here starts the tab row.
    units[static_cast<std::size_t>(_nowShopIndex)]->SetToggle(true);
}

void ShopViewController::ShopCategoryToggleEvent(int index) {
    const auto units = CategoryUnits();
    // With any other number of units the event stops before the tabs are built, so name, banner
    // and products stay as they were.
    if (units.size() != kCategoryUnits) {
        _nowShopIndex = 0;
        return;
    }
    // When a build selects the category that was asked for, index equals _nowShopIndex and the
    // wanted tab survives. Another category starts at its first tab, and so does a -1 left behind
    // by a lookup that found nothing.
    if (index != _nowShopIndex || _nowTabIndex < 0) _nowTabIndex = 0;
    _nowShopIndex = index;
    if (auto* name = _shopName.get())
        name->text = ShopText(sys::Format("Shop_Category_{0}", units[static_cast<std::size_t>(index)]->CateIndex()));
    // Turns the position into the table's number, which names the banner file: 2 gives
    // "Texture/shop/img_banner_2".
    const int categoryIndex = _shopViewModel->GetShopCategoryIndex(index);
    if (auto* banner = _shopCateImg.get()) {
        banner->gameObject().SetActive(true);
        banner->sprite = sys::Format("Texture/shop/img_banner_{0}", categoryIndex);
    }
    if (auto* scroll = _tabScroll.get()) scroll->SetHorizontalNormalizedPosition(0);
    BuildTabRow();
}

void ShopViewController::BuildTabRow() {
    DestroyUnits(_tabCateContent, _tabCateUnit.get());
    const auto& tabs = _shopViewModel->GetTabCategoryList(_nowShopIndex);
    if (_nowTabIndex != 0 && !_isRefresh) {
        const auto found =
            std::find_if(tabs.begin(), tabs.end(), [this](const auto& t) { return t->Index == _nowTabIndex; });
        // -1 marks a wanted tab that is not in this category. If the row has tabs, the selection
        // below raises it to 0.
        _nowTabIndex = found == tabs.end() ? -1 : static_cast<int>(found - tabs.begin());
    }
    const auto player = Skerry::QX_DataManager::Instance().playerData;
    const int playerTier = player ? player->GetPlayerTier() : 0;
    int anchorTier = 0;
    // The first tab made for the player's tier wins over the requested tab and over the current
    // one. anchorTier stays 0 when no tab matches, which later keeps the row at its left end.
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]->TapTierMatch == playerTier) {
            _nowTabIndex = static_cast<int>(i);
            anchorTier = playerTier;
            break;
        }
    // Without tabs no toggle is switched on, so TabCategoryToggleEvent never runs to replace the
    // old content; it has to be cleared here.
    if (tabs.empty()) {
        // Nothing of the previous tab stays on the page.
        ClearProducts();
        if (auto* limit = _limitTime.get()) limit->text.clear();
        SetShown(_cancelPaymentObj, false);
        return;
    }
    auto* unitTemplate = _tabCateUnit.get();
    auto* content = _tabCateContent.get();
    if (!unitTemplate || !content) return;
    std::vector<TabCategoryToggleVc*> units;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        engine::GameObject* go = engine::Instantiate(*unitTemplate, content);
        go->SetName("tabCategory_" + std::to_string(tabs[i]->Index));
        go->transform().SetLocalPosition({0, 0, 0});
        go->transform().SetLocalScale({1, 1, 1});
        go->SetActive(true);
        auto* unit = go->GetComponent<TabCategoryToggleVc>();
        if (auto* toggle = go->GetComponent<engine::Toggle>()) toggle->SetGroup(_tabCateTg.get());
        unit->SetInfo(static_cast<int>(i), this, tabs[i]->Index);
        unit->SetToggle(false);
        units.push_back(unit);
    }
    // The upper bound is checked here and the lower one by max in the next line, so the index is
    // valid whether the lookup gave -1 or the row has shrunk.
    if (_nowTabIndex >= static_cast<int>(units.size())) _nowTabIndex = 0;
    units[static_cast<std::size_t>(std::max(_nowTabIndex, 0))]->SetToggle(true);
    // A scroll still waiting from an earlier build is stopped first, or it could move the new row
    // to the old row's side. A match at tier 5 or higher goes to the right end, a lower one or
    // none to the left.
    if (_tabScrollLater.IsRunning()) StopCoroutine(_tabScrollLater);
    _tabScrollLater = StartCoroutine(ScrollTabRowLater(anchorTier >= 5));
}

// Waits a moment so that the position is set after the build has finished and not in the middle of
// it.
engine::Routine ShopViewController::ScrollTabRowLater(bool right) {
    co_await engine::WaitForSeconds(0.01f);
    _tabRowRight = right;
    if (auto* scroll = _tabScroll.get()) scroll->SetHorizontalNormalizedPosition(right ? 1.0f : 0.0f);
}

// ListUpShopProduct must run before RefillCells: it prepares the products of this tab and returns
// their number, and the refill then asks OnInitializeItemCell for them one by one. The time left
// and the notice read _nowTabIndex, so it is stored first.
void ShopViewController::TabCategoryToggleEvent(int index) {
    _nowTabIndex = index;
    ClearProducts();
    if (auto* list = _itemScrollRect.get()) {
        list->totalCount = _shopViewModel->ListUpShopProduct(_nowShopIndex, _nowTabIndex);
        list->RefillCells(0);
    }
    ShowTimeLeft();
    ShowCancelPaymentNotice();
}

void ShopViewController::ShowTimeLeft() {
    const auto events = _shopViewModel->GetLimitSaleTime();
    const auto matches = _shopViewModel->GetEventProduct(_nowTabIndex);
    // Stands in when no event matches. It lies in the past, so the time left is negative and the
    // text is cleared below.
    sys::DateTime end(2000, 1, 1);
    bool any = false;
    for (const auto& event : events) {
        if (!event || !event->event_id) continue;
        if (std::find(matches.begin(), matches.end(), *event->event_id) == matches.end()) continue;
        const sys::DateTime date = QX_Util::GetDateTimeCheck(event->event_end_date.value_or(""));
        // Keeps the latest end among the matching events: with one ending in 3 hours and one in
        // 26, the text shows 1 day and 2 hours. The any flag lets the first match replace the
        // starting date whatever its own date is.
        if (!any || date > end) end = date;
        any = true;
    }
    const sys::TimeSpan left = end - QX_Time::GetNowDateTime();
    auto* text = _limitTime.get();
    if (!text) return;
    if (left.TotalSeconds() <= 0) {
        text->text.clear();
        return;
    }
    auto& texts = Skerry::QX_Localization::Instance();
    // From one day on the text gives days and hours, below that hours and minutes. In the last
    // minute it reads 0 and 0 until the time is up.
    if (left.Days() >= 1)
        text->text = sys::Format(texts.GetText("Ranking_End_DayTime", Skerry::eTextCategory::Ranking), left.Days(),
                                 left.Hours());
    else
        text->text = sys::Format(texts.GetText("Ranking_End_Time", Skerry::eTextCategory::Ranking), left.Hours(),
                                 left.Minutes());
}

// Shown only in Korean, and only if some product of the tab is priced in kCashCurrency. The
// position is first turned into the tab's table number, since that is what the product rows carry
// in TapIndex.
void ShopViewController::ShowCancelPaymentNotice() {
    bool show = false;
    if (Skerry::QX_Localization::Instance().GetCurrentLanguage() == "Korean") {
        const int tab = _shopViewModel->GetTabIndex(_nowTabIndex);
        for (const auto& row : tb_ProductList::Objects())
            if (row->TapIndex == tab && row->CostIndex == kCashCurrency) {
                show = true;
                break;
            }
    }
    SetShown(_cancelPaymentObj, show);
}

void ShopViewController::ClearProducts() {
    if (auto* list = _itemScrollRect.get()) {
        list->ClearCells();
        list->totalCount = 0;
    }
}

// idx counts within the products listed for the current tab, so the model's list and the list's
// totalCount must come from the same ListUpShopProduct call.
void ShopViewController::OnInitializeItemCell(engine::GameObject& go, int idx) {
    auto* cell = go.GetComponent<ItemShopListUnit>();
    if (!cell || !_shopViewModel) return;
    const ItemUIDesc& desc = _shopViewModel->GetItemProductByIndex(idx);
    cell->Setup(desc.ProductList, desc.ItemList, desc.PartnerItemList);
}

// Looks for the inventory before leaving. If it lies below, closing the shop is enough to show it,
// and a push would stack a second one; otherwise it is opened fresh with its list type set to 0.
void ShopViewController::OnBtnInventory() {
    const bool inventoryBelow = FlowNavigationHelper::HasPage(ePageUi::Inventory_Ui);
    FlowNavigationHelper::Pop(this);
    if (inventoryBelow) return;
    Skerry::QX_DataManager::Instance().selectInventoryListType = 0;
    FlowNavigationHelper::PushPage(ePageUi::Inventory_Ui);
}

void ShopViewController::Button_OpendetailCaution() { OpenPurchaseCaution(); }

void ShopViewController::OpenPurchaseCaution() {
    const std::string& url = Skerry::QX_App::Instance()->Settings().purchaseCautionUrl;
    // The address comes from the app settings and may be unset; then the button only leaves a
    // warning in the log.
    if (url.empty()) {
        engine::Log::Warning("No address is configured for the purchase caution page");
        return;
    }
    QX_Util::OpenUrl(url);
}

// Reads the row anew on each call. The pointers are good only until the row is next rebuilt, as
// that destroys the units.
std::vector<ShopCategoryToggleVc*> ShopViewController::CategoryUnits() const {
    return UnitsUnder<ShopCategoryToggleVc>(_shopCateContent, _shopCateUnit.get());
}

std::vector<TabCategoryToggleVc*> ShopViewController::TabUnits() const {
    return UnitsUnder<TabCategoryToggleVc>(_tabCateContent, _tabCateUnit.get());
}
