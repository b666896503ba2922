#pragma once
// The shop page: the open shop categories as a row of toggles, the tabs of
// the selected category as a second row, and the products of the selected
// tab in a horizontal list that recycles its cells (ItemShopListUnit). Above
// them the category's name and banner, the time left of the tab's sale
// events and, for Korean-language players on a tab selling for cash, the
// notice about cancelling payments.
//
// One chain of events from every build: the category row switches on one
// category unit, whose toggle selects the category and builds the tab row,
// whose toggle selects a tab and fills the product list. Units of a row are
// destroyed at once before the row is built again, so a rebuild never counts
// the old units with the new.
//
// Before a row is built the selection may hold what the opener asked for, a
// table `Index`; it becomes a position while the page is not refreshing.
// A refresh (after a purchase, RefreshShopMessage) keeps the positions. A
// requested category that is not open selects the first one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "framework/screens/PopupViewController.h"
#include "shop/ShopMessages.h"

namespace engine {
class GameObject;
class Image;
class RecyclingScrollList;
class ScrollRect;
class Text;
class Toggle;
class ToggleGroup;
class Transform;
class Button;
} // namespace engine

class ShopViewModel;
class ShopViewController;

// One unit of the category row.
class ShopCategoryToggleVc : public engine::Component {
public:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Toggle> _toggle;
    int _index = 0;
    engine::Ref<ShopViewController> _shopVc;
    int _cateIndex = 0;

    ShopCategoryToggleVc() = default;
    // A copy finds its own widgets when it wakes.
    ShopCategoryToggleVc(const ShopCategoryToggleVc& other) : engine::Component(other) {}

    void Awake() override;
    int CateIndex() const { return _cateIndex; }
    void SetInfo(int index, ShopViewController* shopVc, int cateIndex);
    void SetToggle(bool on);
    void OnToggle(bool value);

private:
    void Wire();
    bool _wired = false;
};

// One unit of the tab row.
class TabCategoryToggleVc : public engine::Component {
public:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Toggle> _toggle;
    int _index = 0;
    engine::Ref<ShopViewController> _shopVc;

    TabCategoryToggleVc() = default;
    TabCategoryToggleVc(const TabCategoryToggleVc& other) : engine::Component(other) {}

    void Awake() override;
    void SetInfo(int index, ShopViewController* shopVc, int cateIndex);
    void SetToggle(bool on);
    void OnToggle(bool value);

private:
    void Wire();
    bool _wired = false;
};

class ShopViewController : public Skerry::IBaseUi {
public:
    // The message records the page hears, by the names its senders use.
    using RefreshShopMessage = ::RefreshShopMessage;

    engine::Ref<engine::Transform> _shopCateContent;
    engine::Ref<engine::GameObject> _shopCateUnit;
    engine::Ref<engine::ToggleGroup> _shopCateTg;
    engine::Ref<engine::Text> _shopName;
    engine::Ref<engine::Text> _limitTime;
    engine::Ref<engine::Image> _shopCateImg;
    engine::Ref<engine::ToggleGroup> _tabCateTg;
    engine::Ref<engine::Transform> _tabCateContent;
    engine::Ref<engine::GameObject> _tabCateUnit;
    engine::Ref<engine::ScrollRect> _tabScroll;
    engine::Ref<engine::RecyclingScrollList> _itemScrollRect;
    engine::Ref<engine::Button> _cautionBtn;
    engine::Ref<engine::Button> _inventoryBtn;
    engine::Ref<engine::GameObject> _cancelPaymentObj;
    std::function<void()> _didOk;
    std::shared_ptr<ShopViewModel> _shopViewModel;
    int _nowShopIndex = 0;
    int _nowTabIndex = 0;
    bool _isRefresh = false;

    // The page's view template ("Blueprints/0_Pool/Ui/Page/Shop_Ui").
    static void RegisterTemplate();

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Skerry::IBaseUi::Show;
    void Hide() override;
    void OnForeground(const std::string& closedName) override;

    void RefreshShopList();
    void SetShopTypeFromTopInfo(int shopType, int listType);
    void ShopCategoryToggleEvent(int index);
    void TabCategoryToggleEvent(int index);
    void OnInitializeItemCell(engine::GameObject& go, int idx);
    void OnBtnInventory();
    void Button_OpendetailCaution();
    // Opens the purchase caution page of the settings in the browser; the
    // package offers' caution buttons open it too.
    static void OpenPurchaseCaution();

    // The units of each row now shown, in order.
    std::vector<ShopCategoryToggleVc*> CategoryUnits() const;
    std::vector<TabCategoryToggleVc*> TabUnits() const;
    // The tab row's scroll end the last build went to: true for the right end.
    bool TabRowAtRightEnd() const { return _tabRowRight; }

private:
    void Init();
    void BuildCategoryRow();
    void BuildTabRow();
    void ShowTimeLeft();
    void ShowCancelPaymentNotice();
    void ClearProducts();
    engine::Routine LoadAndBuild();
    engine::Routine ScrollTabRowLater(bool right);

    bool _wired = false;
    bool _registered = false;
    bool _tabRowRight = false;
    engine::RoutineHandle _tabScrollLater;
};
