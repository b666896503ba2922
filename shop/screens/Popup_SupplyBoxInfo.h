#pragma once
// The contents of a box item ("Popup_SupplyBoxInfo"): its name, tier and
// picture, how many items are guaranteed and drawn, one row per item with
// its amount or, with the rate toggle on, its chance; opened from the shop
// with a product it also shows the price and buys the box. The rows are
// cells of a list that recycles them (SupplyBoxInfoListUnit); each hears the
// toggle through the broker (RateToggleMessage) for its whole life and the
// popup's IsRateText from each set-up on.
//
// Parameters: "item_record" (the box's Item row) and "list" (its preview
// lines), both required; "shop_record" (the product row), optional.
#include <memory>
#include <string>
#include <vector>

#include "data/tables/tb_Item.h"
#include "data/tables/tb_ProductList.h"
#include "engine/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/screens/PopupViewController.h"
#include "shop/SupplyBoxViewModel.h"

namespace engine {
class Button;
class GameObject;
class RawImage;
class RecyclingScrollList;
class Text;
class Toggle;
} // namespace engine

class AtlasImage;
class ShopProductPrice;

class Popup_SupplyBoxInfo : public Rivercast::PopupViewController {
public:
    engine::Ref<engine::Text> _titleLabel;
    engine::Ref<engine::Text> _tierLabel;
    engine::Ref<engine::Text> _explainLabel;
    engine::Ref<engine::RawImage> _gradeImage;
    engine::Ref<AtlasImage> _itemImage;
    engine::Ref<engine::Button> _blindButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _cancelButton;
    engine::Ref<engine::Button> _purchaseButton;
    engine::Ref<engine::RecyclingScrollList> _scrollRect;
    engine::Ref<engine::GameObject> _shopCommandObject;
    engine::Ref<ShopProductPrice> _productPrice;
    engine::Ref<engine::Toggle> _rateToggle;
    std::vector<SupplyBoxPreviewItemDesc> _itemList;
    std::shared_ptr<tb_ProductList> _shopRecord;
    // Rates (true) or amounts; made with the popup, kept across showings.
    std::shared_ptr<engine::ReactiveProperty<bool>> IsRateText = std::make_shared<engine::ReactiveProperty<bool>>(false);

    Popup_SupplyBoxInfo() = default;
    Popup_SupplyBoxInfo(const Popup_SupplyBoxInfo& other) : Rivercast::PopupViewController(other) {}

    // The popup's view template and its row's.
    static void RegisterTemplate();

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;
    void Hide() override;

    // "SupplyBox_Popup_Text_1/2/3" by the box's guaranteed and drawn groups.
    static std::string GetExplainText(const tb_ItemEx& row);
    void SetRateToggle(bool toggleActive);
    void OnInitializeCell(engine::GameObject& cell, int position);
    void OnClickPurchase();
    void OnClickClose();

private:
    void PurchaseDone();
    bool _wired = false;
};

class SupplyBoxInfoListUnit : public engine::Component {
public:
    engine::Ref<AtlasImage> _itemImage;
    engine::Ref<engine::Text> _nameLabel;
    engine::Ref<engine::Text> _countLabel;
    engine::Ref<engine::GameObject> _confirmationMarkImage;
    engine::Ref<engine::RawImage> _itemBg;
    engine::Ref<engine::Button> _detailInfoBtn;
    int index = 0; // Index of the row's ItemDrop row; 0 until set up
    int itemIndex = 0;
    int itemType = 0;
    bool isActive = false;
    engine::Disposable rateDispose;

    SupplyBoxInfoListUnit() = default;
    SupplyBoxInfoListUnit(const SupplyBoxInfoListUnit& other) : engine::Component(other) {}

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Setup(const SupplyBoxPreviewItemDesc& itemDesc, Popup_SupplyBoxInfo& vc);
    void SetRateToggleActive(const RateToggleMessage& message);
    void SetRateActiveText(const SupplyBoxPreviewItemDesc& itemDesc);
    void ButtonDetailInfo();

    // What the count label shows for a line: its rate ("{0:0.###}%") or
    // its amount. A drawn line outside rate group 1 whose drop group has no
    // row of rate group 1 reads m as 0 (and says so in the log).
    static std::string RateText(const SupplyBoxPreviewItemDesc& line);
    static std::string AmountText(const SupplyBoxPreviewItemDesc& line);

private:
    void Wire();
    bool _wired = false;
    engine::Disposable _messages;
};
