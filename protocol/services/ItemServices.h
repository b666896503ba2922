#pragma once
// Owned items: equipping, reinforcement, repair, sale, trade and inventory slots.
#include "protocol/services/Endpoint.h"
#include "protocol/records/Item.h"
#include "protocol/records/PartnerInven.h"
#include "protocol/records/Player.h"

namespace Rivercast::Service {

// Equips up to four owned items at once.
RC_SERVICE(ChangeItemService, "/item/change")
    RC_SERVICE_REQUEST((int, user_item_idx_1), (int, user_item_idx_2), (int, user_item_idx_3),
                       (int, user_item_idx_4))
    RC_SERVICE_RESPONSE()
RC_SERVICE_END;

// Unequips the item of one equipment kind.
RC_SERVICE(ClearItemService, "/item/clear")
    RC_SERVICE_REQUEST((int, item_type))
    RC_SERVICE_RESPONSE()
RC_SERVICE_END;

// One reinforce attempt, from the reinforce popup's OK button.
RC_SERVICE(ReinforceService, "/item/reinforce")
    RC_SERVICE_REQUEST((int, user_item_idx), (int, cost_Type), (int, coupon_Index), (int, cost_Item_Idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (bool, success))
RC_SERVICE_END;

// Repairs one item, from the repair buttons of the item detail popup (in the fishing scene and in the
// inventory).
RC_SERVICE(RepairService, "/item/repair")
    RC_SERVICE_REQUEST((int, user_item_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Item>, item), (Ptr<Param::Player>, player))
RC_SERVICE_END;

// Repairs every equipped item, from the repair-all popup: paid with its OK button, or free after its rewarded
// ad.
RC_SERVICE(RepairEquipAllService, "/item/repairequipall")
    RC_SERVICE_REQUEST((int, user_item_idx_1), (int, user_item_idx_2), (int, user_item_idx_3),
                       (int, user_item_idx_4), (int, is_ad))
    RC_SERVICE_RESPONSE((List<Ptr<Param::Item>>, item), (Ptr<Param::Player>, player))
RC_SERVICE_END;

// Sells owned items, from the sale popup.
RC_SERVICE(SellItemService, "/item/sell")
    RC_SERVICE_REQUEST((int, user_item_idx), (int, item_type), (int, item_count))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player))
RC_SERVICE_END;

// Trades items by an entry of the item-trade table, from the trade popup.
RC_SERVICE(ExchangeItemService, "/item/exchange")
    RC_SERVICE_REQUEST((int, item_trade_idx), (int, item_trade_count), (int, user_item_idx))
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player), (Ptr<Param::Item>, exchange_item),
                        (Ptr<Param::PartnerInven>, exchange_partner_item), (int, succes_type))
RC_SERVICE_END;

// Buys more inventory slots, from the slot-purchase popup's OK button.
RC_SERVICE(ExtendBagService, "/bag/extend")
    RC_SERVICE_REQUEST()
    RC_SERVICE_RESPONSE((Ptr<Param::Player>, player))
RC_SERVICE_END;

} // namespace Rivercast::Service
