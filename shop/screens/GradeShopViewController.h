#pragma once
// The grade shop popup ("Popup_GradeShop"): the grade shop model's offers in
// a list that recycles its cells (ItemShopListUnit, PartnerShopListUnit,
// CoinShopListUnit by the kind of each entry's GradeShop row), the time the
// list has left, the redraw price and the redraws left. A redraw asks first,
// then shows a rewarded video; its reward asks the server for a new list. A
// buy comes from the item detail popup's grade-shop buy button as a broker
// message, heard only while the popup is shown.
//
// It opens only after the navigation's pre-request of "Popup_GradeShop"
// (the model's RequestList) has succeeded. The timer and the two
// subscriptions live from Show to Hide (DisposableManager).
#include <string>

#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"
#include "shop/ShopMessages.h"

namespace engine {
class Button;
class GameObject;
class RecyclingScrollList;
class Text;
} // namespace engine

class AtlasImage;
class GradeShopViewModel;

class GradeShopViewController : public Rivercast::PopupViewController {
public:
    using PurchaseItemMessage = ::GradeShopPurchaseItemMessage;

    static constexpr const char* ITEM_SHOP_LIST_UNIT_NAME = "ItemShopListUnit";
    static constexpr const char* PARTNER_SHOP_LIST_UNIT_NAME = "PartnerShopListUnit";
    static constexpr const char* COIN_SHOP_LIST_UNIT_NAME = "CoinShopListUnit";

    engine::Ref<engine::RecyclingScrollList> _scrollRect;
    engine::Ref<engine::GameObject> _scrollContent;
    engine::Ref<engine::Text> _remainingTimeLabel;
    engine::Ref<AtlasImage> _currencyImage;
    engine::Ref<engine::Text> _currencyAmountLabel;
    engine::Ref<engine::Text> _refreshCountLabel;
    engine::Ref<engine::Button> _refreshButton;
    engine::Ref<engine::Button> _blindCloseButton;
    engine::Ref<engine::Button> _closeButton;
    std::shared_ptr<GradeShopViewModel> _gradeShopVm;

    // The popup's view template and its three cell templates.
    static void RegisterTemplate();

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void Hide() override;
    void OnBackKey() override { Close(); }

    void UpdateRemainingTime();
    // "HH:MM" of the time left, the hours of the day (0 to 23) and the
    // minutes; a time passed reads 00:00.
    static std::string RemainingTimeText(double secondsLeft);
    std::string OnBlueprintName(int position) const;
    void OnInitializeCell(engine::GameObject& cell, int position);

    void OnClickReset();
    void OnConfirmConsumption();
    void ShowAd();
    void ResultShowFail();
    void ResultReward();
    void OnPurchaseItem(const PurchaseItemMessage& message);
    void OnBuyComplete();

private:
    void Close();
    void Refill();
    bool _wired = false;
};
