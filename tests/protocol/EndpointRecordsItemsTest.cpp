// The request and answer records of the item and inventory endpoints: what a
// request writes when nothing is set (exact keys, order and nulls), and an
// answer fixture with every key (the base's three first) that reads and
// writes back unchanged. One file per endpoint group, each with its group's
// header only, keeps each compile small.
#include "protocol/services/ItemServices.h"
#include "tests/protocol/WireGolden.h"

#include <gtest/gtest.h>

using namespace Rivercast::Service;

TEST(EndpointRecords, Items) {
    rc_test::ExpectGolden({
        RC_GOLDEN(ChangeItemService::RequestContext, R"({"user_item_idx_1":0,"user_item_idx_2":0,"user_item_idx_3":0,"user_item_idx_4":0})",
                  R"({"user_item_idx_1":1,"user_item_idx_2":2,"user_item_idx_3":3,"user_item_idx_4":4})"),
        RC_GOLDEN(ChangeItemService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null]})"),
        RC_GOLDEN(ClearItemService::RequestContext, R"({"item_type":0})",
                  R"({"item_type":1})"),
        RC_GOLDEN(ClearItemService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null]})"),
        RC_GOLDEN(ReinforceService::RequestContext, R"({"user_item_idx":0,"cost_Type":0,"coupon_Index":0,"cost_Item_Idx":0})",
                  R"({"user_item_idx":1,"cost_Type":2,"coupon_Index":3,"cost_Item_Idx":4})"),
        RC_GOLDEN(ReinforceService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"player":null,"success":false})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false},"success":true})"),
        RC_GOLDEN(RepairService::RequestContext, R"({"user_item_idx":0})",
                  R"({"user_item_idx":1})"),
        RC_GOLDEN(RepairService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"item":null,"player":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"item":{"idx":0,"item_type":0,"item_idx":0,"is_equip":false,"reinforce":0,"durability":0,"count":0,"tier":0},"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false}})"),
        RC_GOLDEN(RepairEquipAllService::RequestContext, R"({"user_item_idx_1":0,"user_item_idx_2":0,"user_item_idx_3":0,"user_item_idx_4":0,"is_ad":0})",
                  R"({"user_item_idx_1":1,"user_item_idx_2":2,"user_item_idx_3":3,"user_item_idx_4":4,"is_ad":5})"),
        RC_GOLDEN(RepairEquipAllService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"item":null,"player":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"item":[{"idx":0,"item_type":0,"item_idx":0,"is_equip":false,"reinforce":0,"durability":0,"count":0,"tier":0},null],"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false}})"),
        RC_GOLDEN(SellItemService::RequestContext, R"({"user_item_idx":0,"item_type":0,"item_count":0})",
                  R"({"user_item_idx":1,"item_type":2,"item_count":3})"),
        RC_GOLDEN(SellItemService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"player":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false}})"),
        RC_GOLDEN(ExchangeItemService::RequestContext, R"({"item_trade_idx":0,"item_trade_count":0,"user_item_idx":0})",
                  R"({"item_trade_idx":1,"item_trade_count":2,"user_item_idx":3})"),
        RC_GOLDEN(ExchangeItemService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"player":null,"exchange_item":null,"exchange_partner_item":null,"succes_type":0})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false},"exchange_item":{"idx":0,"item_type":0,"item_idx":0,"is_equip":false,"reinforce":0,"durability":0,"count":0,"tier":0},"exchange_partner_item":{"idx":0,"user_idx":0,"item_idx":0,"item_type":0,"count":0,"deleted":false},"succes_type":1002})"),
        RC_GOLDEN(ExtendBagService::RequestContext, R"({})",
                  R"({})"),
        RC_GOLDEN(ExtendBagService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"player":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false}})"),
    });
}
