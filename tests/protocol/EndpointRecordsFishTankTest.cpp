// The request and answer records of the fish tank endpoints: what a request
// writes when nothing is set (exact keys, order and nulls), and an answer
// fixture with every key (the base's three first) that reads and writes back
// unchanged. One file per endpoint group, each with its group's header only,
// keeps each compile small.
#include "protocol/services/FishTankServices.h"
#include "tests/protocol/WireGolden.h"

#include <gtest/gtest.h>

using namespace Rivercast::Service;

TEST(EndpointRecords, FishTank) {
    rc_test::ExpectGolden({
        RC_GOLDEN(FishListService::RequestContext, R"({"aquarium_idx":0})",
                  R"({"aquarium_idx":1})"),
        RC_GOLDEN(FishListService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"fishes":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"fishes":[{"idx":0,"aquarium_idx":0,"fish_idx":0,"fish_rarity":0,"fish_length":0,"stage_idx":0,"coin":0,"max_growth_coin":0,"is_lock":false,"start_time":null,"max_time":null,"created":null},null]})"),
        RC_GOLDEN(BuyAquariumService::RequestContext, R"({"aquarium_idx":0})",
                  R"({"aquarium_idx":1})"),
        RC_GOLDEN(BuyAquariumService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"player":null,"nickname":null,"aquarium":null,"fishes":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false},"nickname":"t1002","aquarium":{"aquarium_idx":0,"slot_count":0,"cur_count":0,"extend":0,"selected":false},"fishes":[{"idx":0,"aquarium_idx":0,"fish_idx":0,"fish_rarity":0,"fish_length":0,"stage_idx":0,"coin":0,"max_growth_coin":0,"is_lock":false,"start_time":null,"max_time":null,"created":null},null]})"),
        RC_GOLDEN(BuyAquariumSlotService::RequestContext, R"({"aquarium_idx":0})",
                  R"({"aquarium_idx":1})"),
        RC_GOLDEN(BuyAquariumSlotService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"player":null,"nickname":null,"aquarium":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false},"nickname":"t1002","aquarium":{"aquarium_idx":0,"slot_count":0,"cur_count":0,"extend":0,"selected":false}})"),
        RC_GOLDEN(SwitchingAquariumService::RequestContext, R"({"aquarium_idx":0})",
                  R"({"aquarium_idx":1})"),
        RC_GOLDEN(SwitchingAquariumService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"aquarium":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"aquarium":{"aquarium_idx":0,"slot_count":0,"cur_count":0,"extend":0,"selected":false}})"),
        RC_GOLDEN(LockFishTankService::RequestContext, R"({"user_fish_idx":0})",
                  R"({"user_fish_idx":1})"),
        RC_GOLDEN(LockFishTankService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"fish":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"fish":{"idx":0,"aquarium_idx":0,"fish_idx":0,"fish_rarity":0,"fish_length":0,"stage_idx":0,"coin":0,"max_growth_coin":0,"is_lock":false,"start_time":null,"max_time":null,"created":null}})"),
        RC_GOLDEN(MoveFishService::RequestContext, R"({"user_fish_idx":0,"cur_aquarium_idx":0,"new_aquarium_idx":0})",
                  R"({"user_fish_idx":1,"cur_aquarium_idx":2,"new_aquarium_idx":3})"),
        RC_GOLDEN(MoveFishService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"fish":null,"aquariums":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"fish":{"idx":0,"aquarium_idx":0,"fish_idx":0,"fish_rarity":0,"fish_length":0,"stage_idx":0,"coin":0,"max_growth_coin":0,"is_lock":false,"start_time":null,"max_time":null,"created":null},"aquariums":[{"aquarium_idx":0,"slot_count":0,"cur_count":0,"extend":0,"selected":false},null]})"),
        RC_GOLDEN(SellFishTankService::RequestContext, R"({"user_fish_idx":0})",
                  R"({"user_fish_idx":1})"),
        RC_GOLDEN(SellFishTankService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"player":null,"aquarium":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false},"aquarium":{"aquarium_idx":0,"slot_count":0,"cur_count":0,"extend":0,"selected":false}})"),
        RC_GOLDEN(SellFishTanksService::RequestContext, R"({"user_fish_idxes":null,"is_ad":0})",
                  R"({"user_fish_idxes":[7,-8],"is_ad":1})"),
        RC_GOLDEN(SellFishTanksService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"player":null,"aquarium":null,"fishes":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false},"aquarium":{"aquarium_idx":0,"slot_count":0,"cur_count":0,"extend":0,"selected":false},"fishes":[{"idx":0,"aquarium_idx":0,"fish_idx":0,"fish_rarity":0,"fish_length":0,"stage_idx":0,"coin":0,"max_growth_coin":0,"is_lock":false,"start_time":null,"max_time":null,"created":null},null]})"),
        RC_GOLDEN(SellAllFishTankService::RequestContext, R"({"aquarium_idx":0})",
                  R"({"aquarium_idx":1})"),
        RC_GOLDEN(SellAllFishTankService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"player":null,"aquarium":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false},"aquarium":{"aquarium_idx":0,"slot_count":0,"cur_count":0,"extend":0,"selected":false}})"),
        RC_GOLDEN(SellMaxFishTankService::RequestContext, R"({"aquarium_idx":0})",
                  R"({"aquarium_idx":1})"),
        RC_GOLDEN(SellMaxFishTankService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"player":null,"aquarium":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false},"aquarium":{"aquarium_idx":0,"slot_count":0,"cur_count":0,"extend":0,"selected":false}})"),
        RC_GOLDEN(AquariumListService::RequestContext, R"({})",
                  R"({})"),
        RC_GOLDEN(AquariumListService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"aquariums":null,"aquarium_effects":null,"max_fishes":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"aquariums":[{"aquarium_idx":0,"slot_count":0,"cur_count":0,"extend":0,"selected":false},null],"aquarium_effects":{"max_fish_growth_time_decre":0,"max_fish_growth_coin_incre":0},"max_fishes":{"aquarium_idx":0,"max_count":0}})"),
        RC_GOLDEN(AquariumDetailService::RequestContext, R"({})",
                  R"({})"),
        RC_GOLDEN(AquariumDetailService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"aquarium":null,"fishes":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"aquarium":{"aquarium_idx":0,"slot_count":0,"cur_count":0,"extend":0,"selected":false},"fishes":[{"idx":0,"aquarium_idx":0,"fish_idx":0,"fish_rarity":0,"fish_length":0,"stage_idx":0,"coin":0,"max_growth_coin":0,"is_lock":false,"start_time":null,"max_time":null,"created":null},null]})"),
    });
}
