// The request and answer records of the fishing endpoints: what a request
// writes when nothing is set (exact keys, order and nulls), and an answer
// fixture with every key (the base's three first) that reads and writes back
// unchanged. One file per endpoint group, each with its group's header only,
// keeps each compile small.
#include "protocol/services/FishingServices.h"
#include "tests/protocol/WireGolden.h"

#include <gtest/gtest.h>

using namespace Rivercast::Service;

TEST(EndpointRecords, Fishing) {
    rc_test::ExpectGolden({
        RC_GOLDEN(BitingFishService::RequestContext, R"({"ig_type":0,"stage_idx":0,"casting":0,"radar_use":0,"radar_type":0,"cost_type":0,"mts_idx":0})",
                  R"({"ig_type":1,"stage_idx":2,"casting":3,"radar_use":4,"radar_type":5,"cost_type":6,"mts_idx":7})"),
        RC_GOLDEN(BitingFishService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"biteFish":null,"retry_info":null,"predator_rate":null,"player":null,"coupon_item":null,"equip_items":null,"server_time":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"biteFish":{"is_predator":0,"bait_fish_idx":0,"bite_fish":null,"stage_idx":0},"retry_info":{"count":0,"predator_seen":0,"remain_hp":0},"predator_rate":{"rate_0":0,"rate_1":0},"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false},"coupon_item":{"idx":0,"item_type":0,"item_idx":0,"is_equip":false,"reinforce":0,"durability":0,"count":0,"tier":0},"equip_items":[{"idx":0,"item_type":0,"item_idx":0,"is_equip":false,"reinforce":0,"durability":0,"count":0,"tier":0},null],"server_time":"t1002"})"),
        RC_GOLDEN(FishingSuccService::RequestContext, R"({"fish_deal":0,"fgt_dur":0})",
                  R"({"fish_deal":1,"fgt_dur":2})"),
        RC_GOLDEN(FishingSuccService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"predator_rate":null,"player":null,"partner_status":null,"partner_exp":0,"drop_currencies":null,"drop_items":null,"drop_partner_invens":null,"drop_gifts":null,"drop_supply_boxes":null,"world_record":null,"friend_record":null,"player_max_length":0,"player_biting_is_new":false,"player_biting_is_best":false,"after_landing":null,"sudden_mission_active":false,"sudden_mission":null,"mc_ranking_wr":null,"mc_rankings":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"predator_rate":{"rate_0":0,"rate_1":0},"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false},"partner_status":{"idx":0,"user_idx":0,"partner_idx":0,"name":null,"name_check":false,"level":0,"exp":0,"selected":false},"partner_exp":1002,"drop_currencies":{"coin":0,"coral":0,"pearl":0,"hook":0},"drop_items":[{"idx":0,"item_type":0,"item_idx":0,"is_equip":false,"reinforce":0,"durability":0,"count":0,"tier":0},null],"drop_partner_invens":[{"idx":0,"user_idx":0,"item_idx":0,"item_type":0,"count":0,"deleted":false},null],"drop_gifts":[{"idx":0,"gb_type":0,"sender_idx":0,"sender_name":null,"sender_img":null,"title_code":0,"item_type":0,"item_idx":0,"item_count":0,"recv_time":null,"exp_time":null},null],"drop_supply_boxes":[{"idx":0,"item_idx":0,"count":0},null],"world_record":{"fish_idx":0,"fish_rarity":0,"lang":null,"level":0,"grade":0,"nickname":null,"pf_img":null,"fish_length":0},"friend_record":{"fish_idx":0,"fish_rarity":0,"lang":null,"level":0,"grade":0,"nickname":null,"pf_img":null,"fish_length":0},"player_max_length":1003,"player_biting_is_new":true,"player_biting_is_best":true,"after_landing":{"coin":0,"max_growth_coin":0,"present_partner_exp":0,"partner_fishbowl_point":0},"sudden_mission_active":true,"sudden_mission":{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},"mc_ranking_wr":{"rank":0,"lang":null,"level":0,"grade":0,"nickname":null,"pf_img":null,"score":0},"mc_rankings":[{"rank":0,"lang":null,"level":0,"grade":0,"nickname":null,"pf_img":null,"score":0},null]})"),
        RC_GOLDEN(FishingFailService::RequestContext, R"({"predator_seen":0,"remain_hp":0})",
                  R"({"predator_seen":1,"remain_hp":2})"),
        RC_GOLDEN(FishingFailService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"retry_info":null,"predator_rate":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"retry_info":{"count":0,"predator_seen":0,"remain_hp":0},"predator_rate":{"rate_0":0,"rate_1":0}})"),
        RC_GOLDEN(CaughtFishSellService::RequestContext, R"({})",
                  R"({})"),
        RC_GOLDEN(CaughtFishSellService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"player":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false}})"),
        RC_GOLDEN(CaughtFishPutService::RequestContext, R"({})",
                  R"({})"),
        RC_GOLDEN(CaughtFishPutService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"player":null,"fish":null,"aquarium":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false},"fish":{"idx":0,"aquarium_idx":0,"fish_idx":0,"fish_rarity":0,"fish_length":0,"stage_idx":0,"coin":0,"max_growth_coin":0,"is_lock":false,"start_time":null,"max_time":null,"created":null},"aquarium":{"aquarium_idx":0,"slot_count":0,"cur_count":0,"extend":0,"selected":false}})"),
        RC_GOLDEN(PresentPartnerFishService::RequestContext, R"({"fishbowl_id":0,"partner_idx":0,"fish_idx":0})",
                  R"({"fishbowl_id":1,"partner_idx":2,"fish_idx":3})"),
        RC_GOLDEN(PresentPartnerFishService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"player":null,"partner_status":null,"user_fishbowl":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false},"partner_status":{"idx":0,"user_idx":0,"partner_idx":0,"name":null,"name_check":false,"level":0,"exp":0,"selected":false},"user_fishbowl":{"idx":0,"user_idx":0,"fish_bowl_id":0,"partner_idx":0,"cur_point":0,"selected":false}})"),
        RC_GOLDEN(RetryFishingService::RequestContext, R"({"stage_idx":0})",
                  R"({"stage_idx":1})"),
        RC_GOLDEN(RetryFishingService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"retry_info":null,"player":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"retry_info":{"count":0,"predator_seen":0,"remain_hp":0},"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false}})"),
        RC_GOLDEN(RetryFishingEndService::RequestContext, R"({"stage_idx":0})",
                  R"({"stage_idx":1})"),
        RC_GOLDEN(RetryFishingEndService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null]})"),
        RC_GOLDEN(IngameAdsCouponService::RequestContext, R"({})",
                  R"({})"),
        RC_GOLDEN(IngameAdsCouponService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"item":null,"partner_inven":null,"supply_box":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"item":{"idx":0,"item_type":0,"item_idx":0,"is_equip":false,"reinforce":0,"durability":0,"count":0,"tier":0},"partner_inven":{"idx":0,"user_idx":0,"item_idx":0,"item_type":0,"count":0,"deleted":false},"supply_box":{"idx":0,"item_idx":0,"count":0}})"),
    });
}
