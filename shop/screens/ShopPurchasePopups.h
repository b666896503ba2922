#pragma once
// Two small purchase popups of the shop:
//
// - Popup_CoinShopBuy confirms the buy of an amount of a currency: the
//   amount and the currency's name, its icon, the price; OK only while the
//   player can pay. OK runs the shop model's real-money sequence; once it has
//   gone through, the caller's "did_ok" runs and the popup closes.
//   Parameters: "product" (the product row), "did_ok" (optional).
// - Popup_PartnerItemShopInfo shows a partner item on offer (picture, name,
//   description, price) and buys it; once bought the shop page rebuilds, the
//   thanks show and the popup closes. Accept is never disabled: the server
//   decides what the player can pay. Parameters: "product" (the product
//   row), "item_record" (the partner item row).
//
// A failed purchase gets the request pipeline's own handling; the popup stays
// open as it was. A popup opened without its rows says so in the log and
// closes. A product whose price the widget cannot show (more costs than it
// shows) hides the price and is not offered by the coin popup.
#include <functional>
#include <memory>

#include "data/tables/tb_PartnerItem.h"
#include "data/tables/tb_ProductList.h"
#include "engine/Ref.h"
#include "framework/screens/PopupViewController.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class AtlasImage;
class ShopProductPrice;

class Popup_CoinShopBuy : public Rivercast::PopupViewController {
public:
    // Its view template, "Blueprints/0_Pool/Ui/Popup/Popup_CoinShopBuy".
    static void RegisterTemplate();

    engine::Ref<ShopProductPrice> _productPrice;
    engine::Ref<AtlasImage> iconItem;
    std::shared_ptr<tb_ProductList> _productRecord;
    std::function<void()> m_didOk;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;

    void OnBtnOk();
    void OnBtnCancel();
};

class Popup_PartnerItemShopInfo : public Rivercast::PopupViewController {
public:
    // Its view template, "Blueprints/0_Pool/Ui/Popup/Popup_PartnerItemShopInfo".
    static void RegisterTemplate();

    struct BaseUiBind {
        engine::Ref<AtlasImage> Icon;
        engine::Ref<engine::Text> Name;
        engine::Ref<engine::Text> Explain;
        engine::Ref<ShopProductPrice> Price;
        engine::Ref<engine::Button> BlindClose, Close, Accept, Cancel;
    };
    BaseUiBind _baseBind;
    std::shared_ptr<tb_ProductList> _productRecord;

    void Awake() override;
    void Show(const Skerry::ParametersReader& parameters) override;
    using Rivercast::PopupViewController::Show;

    void OnClickAccept();
    void OnClickClose();

private:
    bool _wired = false;
};
