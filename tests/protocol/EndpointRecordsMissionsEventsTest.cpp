// The request and answer records of the mission, tutorial, attendance and
// collection endpoints: what a request writes when nothing is set (exact
// keys, order and nulls), and an answer fixture with every key (the base's
// three first) that reads and writes back unchanged. One file per endpoint
// group, each with its group's header only, keeps each compile small.
#include "protocol/services/MissionEventServices.h"
#include "tests/protocol/WireGolden.h"

#include <gtest/gtest.h>

using namespace Rivercast::Service;

TEST(EndpointRecords, MissionsTutorialAttendanceCollection) {
    rc_test::ExpectGolden({
        RC_GOLDEN(MissionInfoListService::RequestContext, R"({"mission_type":0})",
                  R"({"mission_type":1})"),
        RC_GOLDEN(MissionInfoListService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"missions":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null]})"),
        RC_GOLDEN(MissionInfoService::RequestContext, R"({"mission_idx":0})",
                  R"({"mission_idx":1})"),
        RC_GOLDEN(MissionInfoService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"mission":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"mission":{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0}})"),
        RC_GOLDEN(MissionAcceptService::RequestContext, R"({"mission_idx":0})",
                  R"({"mission_idx":1})"),
        RC_GOLDEN(MissionAcceptService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"mission":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"mission":{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0}})"),
        RC_GOLDEN(MissionGiveupService::RequestContext, R"({"mission_idx":0})",
                  R"({"mission_idx":1})"),
        RC_GOLDEN(MissionGiveupService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"mission":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"mission":{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0}})"),
        RC_GOLDEN(MissionRewardService::RequestContext, R"({"mission_idx":0})",
                  R"({"mission_idx":1})"),
        RC_GOLDEN(MissionRewardService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"mission":null,"player":null,"reward_currencies":null,"reward_exp":0,"reward_items":null,"reward_partner_invens":null,"reward_gifts":null,"reward_supply_boxes":null,"next_mission":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"mission":{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false},"reward_currencies":{"coin":0,"coral":0,"pearl":0,"hook":0},"reward_exp":1002,"reward_items":[{"idx":0,"item_type":0,"item_idx":0,"is_equip":false,"reinforce":0,"durability":0,"count":0,"tier":0},null],"reward_partner_invens":[{"idx":0,"user_idx":0,"item_idx":0,"item_type":0,"count":0,"deleted":false},null],"reward_gifts":[{"idx":0,"gb_type":0,"sender_idx":0,"sender_name":null,"sender_img":null,"title_code":0,"item_type":0,"item_idx":0,"item_count":0,"recv_time":null,"exp_time":null},null],"reward_supply_boxes":[{"idx":0,"item_idx":0,"count":0},null],"next_mission":{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0}})"),
        RC_GOLDEN(UserTutorialStepUpService::RequestContext, R"({"step_idx":0})",
                  R"({"step_idx":1})"),
        RC_GOLDEN(UserTutorialStepUpService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"player":null,"reward_currencies":null,"reward_exp":0,"reward_items":null,"reward_partner_invens":null,"reward_gifts":null,"tutorial":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false},"reward_currencies":{"coin":0,"coral":0,"pearl":0,"hook":0},"reward_exp":1002,"reward_items":[{"idx":0,"item_type":0,"item_idx":0,"is_equip":false,"reinforce":0,"durability":0,"count":0,"tier":0},null],"reward_partner_invens":[{"idx":0,"user_idx":0,"item_idx":0,"item_type":0,"count":0,"deleted":false},null],"reward_gifts":[{"idx":0,"gb_type":0,"sender_idx":0,"sender_name":null,"sender_img":null,"title_code":0,"item_type":0,"item_idx":0,"item_count":0,"recv_time":null,"exp_time":null},null],"tutorial":{"idx":0,"current_step":0}})"),
        RC_GOLDEN(UserConstentsTutoralService::RequestContext, R"({"contents_type":0})",
                  R"({"contents_type":1})"),
        RC_GOLDEN(UserConstentsTutoralService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"contentstutorial":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"contentstutorial":{"contents_type":0,"contents_state":false}})"),
        RC_GOLDEN(AttendanceInfoService::RequestContext, R"({})",
                  R"({})"),
        RC_GOLDEN(AttendanceInfoService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"date":null,"next_date":null,"basic":null,"events":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"date":"t1002","next_date":"t1003","basic":{"id":null,"count":0,"check":false,"data":null},"events":[{"id":null,"start_date":null,"end_date":null,"count":0,"check":false,"data":null},null]})"),
        RC_GOLDEN(AttendanceRewardService::RequestContext, R"({})",
                  R"({})"),
        RC_GOLDEN(AttendanceRewardService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"curent_time":null,"end_time":null,"date":null,"next_date":null,"basic":null,"events":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"curent_time":"t1002","end_time":"t1003","date":"t1004","next_date":"t1005","basic":{"index":0,"id":null,"count":0,"reward_type":0,"reward_index":0,"reward_count":0},"events":[{"index":0,"id":null,"count":0,"reward_type":0,"reward_index":0,"reward_count":0},null]})"),
        RC_GOLDEN(AttendanceResetService::RequestContext, R"({})",
                  R"({})"),
        RC_GOLDEN(AttendanceResetService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"atdnc_id":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"atdnc_id":"t1002"})"),
        RC_GOLDEN(CollectionInfoService::RequestContext, R"({})",
                  R"({})"),
        RC_GOLDEN(CollectionInfoService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"caught_fishes":null,"fish_wrps":null,"collections":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"caught_fishes":[{"fish_idx":0,"stage_idx":0,"fish_rarity":0,"fish_length":0,"record":null,"caught_count":0},null],"fish_wrps":[{"fish_idx":0,"world_record":null,"player_max_length":0},null],"collections":[{"index":0,"name":null,"type":0,"fishes":null,"complete":false,"complete_time":null,"rewarded":false,"reward_time":null},null]})"),
        RC_GOLDEN(CollectionRewardService::RequestContext, R"({"collection_idx":0})",
                  R"({"collection_idx":1})"),
        RC_GOLDEN(CollectionRewardService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"collection":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"collection":{"index":0,"name":null,"type":0,"fishes":null,"complete":false,"complete_time":null,"rewarded":false,"reward_time":null}})"),
    });
}
