#pragma once
// The shop, real-money payment, the grade shop and supply boxes.
#include "protocol/services/Endpoint.h"
#include "protocol/records/Currency.h"
#include "protocol/records/DSProductInfo.h"
#include "protocol/records/Event.h"
#include "protocol/records/Item.h"
#include "protocol/records/LvlUpProductInfo.h"
#include "protocol/records/PartnerInven.h"
#include "protocol/records/Player.h"
#include "protocol/records/RewardBoxItem.h"
#include "protocol/records/SupplyBox.h"
#include "protocol/records/UserGradeItem.h"
#include "protocol/records/UserShopProductEx.h"

namespace Rivercast::Service {

// The shop's state for the player, requested by the shop view model.
RC_SERVICE(ShopInfomaitionService, "/shop/v2/info")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((List<Ptr<Param::Event>>, events), (List<int>, shop_idxes),
                        (List<int>, shop_tab_idxes), (List<Ptr<Param::UserShopProductEx>>, products))
RC_SERVICE_END;

// Buys a shop product.
RC_SERVICE(ShopBuyService, "/shop/v2/buy")
    RC_SERVICE_REQUEST((int, shop_product_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (int, payment_flag), (int, user_payment_idx),
                        (int, buy_count), (Ptr<Param::Item>, item), (Ptr<Param::PartnerInven>, partner_inven),
                        (Ptr<Param::SupplyBox>, supply_box))
RC_SERVICE_END;

// Hands a store receipt to the server.
RC_SERVICE(PaymentValidateService, "/payment/validate")
    RC_SERVICE_REQUEST((int, user_payment_idx), (Text, store), (Text, receipt))
    RC_SERVICE_RESPONSE()
RC_SERVICE_END;

// Completes a real-money purchase and delivers the goods.
RC_SERVICE(PaymentPaidService, "/payment/paid")
    RC_SERVICE_REQUEST((int, user_payment_idx), (int, shop_item_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (int, payment_flag), (int, buy_count),
                        (Ptr<Param::Item>, item), (Ptr<Param::PartnerInven>, partner_inven),
                        (Ptr<Param::SupplyBox>, supply_box))
RC_SERVICE_END;

// The active daily packages, when the shop view model refreshes them.
RC_SERVICE(ShopDailySupplyInfoService, "/shop/v2/dsp")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((List<Ptr<Param::DSProductInfo>>, active_ds_prdcts))
RC_SERVICE_END;

// The active level-up packages, when the shop view model refreshes them.
RC_SERVICE(ShopGrowInfoService, "/shop/v2/lvlup")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((List<Ptr<Param::LvlUpProductInfo>>, active_items))
RC_SERVICE_END;

// No caller.
RC_SERVICE(ShopDailySupplyBuyService, "/shop/v2/buyDSP")
    RC_SERVICE_REQUEST((int, daily_supply_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (int, payment_flag), (int, user_payment_idx),
                        (int, buy_count), (Ptr<Param::Item>, item), (Ptr<Param::PartnerInven>, partner_inven),
                        (Ptr<Param::SupplyBox>, supply_box))
RC_SERVICE_END;

// No caller.
RC_SERVICE(BuyCurrencyService, "/shop/buy")
    RC_SERVICE_REQUEST((int, shop_item_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (int, payment_flag), (int, user_payment_idx))
RC_SERVICE_END;

// No caller.
RC_SERVICE(BuyItemService, "/shop/buyItem")
    RC_SERVICE_REQUEST((int, shop_item_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (int, payment_flag), (int, user_payment_idx),
                        (Ptr<Param::Item>, item))
RC_SERVICE_END;

// No caller.
RC_SERVICE(BuyboxItemService, "/shop/buyBox")
    RC_SERVICE_REQUEST((int, box_index))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (int, payment_flag), (int, user_payment_idx),
                        (Ptr<Param::SupplyBox>, supply_box))
RC_SERVICE_END;

// The grade shop's entries, fetched before the grade shop popup opens.
RC_SERVICE(ReadGradeItemService, "/shop/readGradeItem")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((List<Ptr<Param::UserGradeItem>>, user_grade_item_list), (int, reset_count),
                        (Text, time))
RC_SERVICE_END;

// Draws a new list, from the grade shop's refresh button.
RC_SERVICE(GradeShopRefreshService, "/shop/refreshGradeShop")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((List<Ptr<Param::UserGradeItem>>, user_grade_item_list), (int, reset_count),
                        (Ptr<Param::Player>, player), (Text, time))
RC_SERVICE_END;

// Buy one grade shop entry of the kind currency, item or partner item.
RC_SERVICE(BuyGradeCurrencyItemService, "/shop/buyGradeCurrencyItem")
    RC_SERVICE_REQUEST((int, gs_purchase_key), (int, grade_shop_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (int, payment_flag), (int, user_payment_idx))
RC_SERVICE_END;

// Buy one grade shop entry of the kind currency, item or partner item.
RC_SERVICE(BuyGradeItemService, "/shop/buyGradeItem")
    RC_SERVICE_REQUEST((int, gs_purchase_key), (int, grade_shop_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (int, payment_flag), (int, user_payment_idx),
                        (Ptr<Param::Item>, item))
RC_SERVICE_END;

// Buy one grade shop entry of the kind currency, item or partner item.
RC_SERVICE(BuyGradePartnerItemService, "/shop/buyGradePartnerItem")
    RC_SERVICE_REQUEST((int, gs_purchase_key), (int, grade_shop_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (int, payment_flag), (int, user_payment_idx),
                        (Ptr<Param::PartnerInven>, partner_inven))
RC_SERVICE_END;

// The owned supply boxes, requested by the supply box view model.
RC_SERVICE(ReadBoxService, "/shop/buyRead")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((List<Ptr<Param::SupplyBox>>, supply_box))
RC_SERVICE_END_INDICATED;

// A second answer form of "/shop/buyRead"; no caller.
RC_SERVICE(ReadboxesService, "/shop/buyRead")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((int, supply_box_filled_size), (List<Ptr<Param::SupplyBox>>, supply_box))
RC_SERVICE_END;

// Opens one owned supply box.
RC_SERVICE(BuyboxRealeaseService, "/shop/buyRealease")
    RC_SERVICE_REQUEST((int, idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Ptr<Param::Currency>, currencies),
                        (List<Ptr<Param::SupplyBox>>, supply_box), (List<Ptr<Param::Item>>, item),
                        (List<Ptr<Param::PartnerInven>>, partner_inven),
                        (List<Ptr<Param::RewardBoxItem>>, reward_view_items))
RC_SERVICE_END;

} // namespace Rivercast::Service
