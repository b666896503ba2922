// The request and answer records of the ranking, master cup and mail
// endpoints: what a request writes when nothing is set (exact keys, order and
// nulls), and an answer fixture with every key (the base's three first) that
// reads and writes back unchanged. One file per endpoint group, each with its
// group's header only, keeps each compile small.
#include "protocol/services/RankingMailServices.h"
#include "tests/protocol/WireGolden.h"

#include <gtest/gtest.h>

using namespace Rivercast::Service;

// Checks the JSON form of the wire records in one test by handing a single table to ExpectGolden.
// A row names a record type, then the text a freshly made record writes, then a fixture that is
// read into the record and written out again. Because keys, order and nulls must match exactly,
// renaming, adding, removing or moving a field in a service record calls for the same change in
// both texts of its row. Rows come in pairs, the request before the answer, and share no state, so
// a pair can be added without touching the others. Nothing is sent over the network here.
TEST(EndpointRecords, RankingMasterCupMail) {
    // Fixture values count upward, so a value that lands under the wrong key shows up in the text.
    // Requests start at 1. Answers start at 1000 with code, then "t1001" for message, and further
    // numbers and strings carry on from there, while flags, nested records and lists use up no
    // number: in the season info answer season_idx is 1002, player_rank_index 1003 and next_rank
    // 1004. Lists hold one record at its defaults and then a null, which must come back as a null
    // element. Requests without fields still write {}, and unset text and lists write null, not ""
    // or [].
    rc_test::ExpectGolden({
        RC_GOLDEN(RankingSeasonInfoService::RequestContext, R"({"season_idx":0,"first_rank":0,"count":0})",
                  R"({"season_idx":1,"first_rank":2,"count":3})"),
        RC_GOLDEN(RankingSeasonInfoService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"seasons":null,"season_idx":0,"rankings":null,"player_rank":null,"player_reward_received":false,"player_rank_index":0,"next_rank":0})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"seasons":[{"idx":0,"year":0,"month":0,"seq":0,"title":null,"status":0,"end_date":null},null],"season_idx":1002,"rankings":[{"rank":0,"lang":null,"level":0,"grade":0,"nickname":null,"pf_img":null,"score":0},null],"player_rank":{"rank":0,"lang":null,"level":0,"grade":0,"nickname":null,"pf_img":null,"score":0},"player_reward_received":true,"player_rank_index":1003,"next_rank":1004})"),
        RC_GOLDEN(RankingSeasonRewardInfoService::RequestContext, R"({})",
                  R"({})"),
        RC_GOLDEN(RankingSeasonRewardInfoService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"rank_rewards":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"rank_rewards":[{"index":0,"rank_type":0,"min_rank":0,"max_rank":0,"reward_type":null,"reward_index":null,"reward_count":null},null]})"),
        RC_GOLDEN(RankingSeasonRewardService::RequestContext, R"({"season_idx":0})",
                  R"({"season_idx":1})"),
        RC_GOLDEN(RankingSeasonRewardService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"rank_reward":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"rank_reward":{"index":0,"rank_type":0,"min_rank":0,"max_rank":0,"reward_type":null,"reward_index":null,"reward_count":null}})"),
        RC_GOLDEN(RankingFishInfoService::RequestContext, R"({"fish_idx":0})",
                  R"({"fish_idx":1})"),
        RC_GOLDEN(RankingFishInfoService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"fish_idx":0,"record":null,"player_max_length":0})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"fish_idx":1002,"record":{"fish_idx":0,"fish_rarity":0,"lang":null,"level":0,"grade":0,"nickname":null,"pf_img":null,"fish_length":0},"player_max_length":1003})"),
        RC_GOLDEN(MastercupInfoService::RequestContext, R"({})",
                  R"({})"),
        RC_GOLDEN(MastercupInfoService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"server_time":null,"mastercup_schedules":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"server_time":"t1002","mastercup_schedules":[{"mts_idx":0,"mts_date":null,"mts_seq":0,"status":0,"begin_date":null,"end_date":null,"mastercup_id":0,"master_cup":null},null]})"),
        RC_GOLDEN(MastercupJoinService::RequestContext, R"({"mts_idx":0})",
                  R"({"mts_idx":1})"),
        RC_GOLDEN(MastercupJoinService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null]})"),
        RC_GOLDEN(MastercupRankingInfoService::RequestContext, R"({"mts_idx":0,"first_rank":0,"count":0})",
                  R"({"mts_idx":1,"first_rank":2,"count":3})"),
        RC_GOLDEN(MastercupRankingInfoService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"mts_status":0,"rankings":null,"player_rank":null,"last_renew_time":null,"next_renew_time":null,"player_reward_received":false,"player_reward_index":0,"next_rank":0})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"mts_status":1002,"rankings":[{"rank":0,"lang":null,"level":0,"grade":0,"nickname":null,"pf_img":null,"score":0},null],"player_rank":{"rank":0,"lang":null,"level":0,"grade":0,"nickname":null,"pf_img":null,"score":0},"last_renew_time":"t1003","next_renew_time":"t1004","player_reward_received":true,"player_reward_index":1005,"next_rank":1006})"),
        RC_GOLDEN(MastercupRankingInGameInfoService::RequestContext, R"({"mts_idx":0})",
                  R"({"mts_idx":1})"),
        RC_GOLDEN(MastercupRankingInGameInfoService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"ranking_wr":null,"rankings":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"ranking_wr":{"rank":0,"lang":null,"level":0,"grade":0,"nickname":null,"pf_img":null,"score":0},"rankings":[{"rank":0,"lang":null,"level":0,"grade":0,"nickname":null,"pf_img":null,"score":0},null]})"),
        RC_GOLDEN(MastercupRewardInfoService::RequestContext, R"({"mts_idx":0})",
                  R"({"mts_idx":1})"),
        RC_GOLDEN(MastercupRewardInfoService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"mastercup_rewards":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"mastercup_rewards":[{"index":0,"rank_type":0,"min_rank":0,"max_rank":0,"reward_type":null,"reward_index":null,"reward_count":null},null]})"),
        RC_GOLDEN(MastercupRewardService::RequestContext, R"({"mts_idx":0})",
                  R"({"mts_idx":1})"),
        RC_GOLDEN(MastercupRewardService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null]})"),
        RC_GOLDEN(GiftListService::RequestContext, R"({})",
                  R"({})"),
        RC_GOLDEN(GiftListService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"gifts":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"gifts":[{"idx":0,"gb_type":0,"sender_idx":0,"sender_name":null,"sender_img":null,"title_code":0,"item_type":0,"item_idx":0,"item_count":0,"recv_time":null,"exp_time":null},null]})"),
        RC_GOLDEN(GiftReceiveService::RequestContext, R"({"gift_idx":0})",
                  R"({"gift_idx":1})"),
        RC_GOLDEN(GiftReceiveService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"player":null,"recv_currencies":null,"recv_exp":0,"recv_items":null,"recv_partner_invens":null,"recv_supply_box":null,"gifts":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false},"recv_currencies":{"coin":0,"coral":0,"pearl":0,"hook":0},"recv_exp":1002,"recv_items":[{"idx":0,"item_type":0,"item_idx":0,"is_equip":false,"reinforce":0,"durability":0,"count":0,"tier":0},null],"recv_partner_invens":[{"idx":0,"user_idx":0,"item_idx":0,"item_type":0,"count":0,"deleted":false},null],"recv_supply_box":[{"idx":0,"item_idx":0,"count":0},null],"gifts":[{"idx":0,"gb_type":0,"sender_idx":0,"sender_name":null,"sender_img":null,"title_code":0,"item_type":0,"item_idx":0,"item_count":0,"recv_time":null,"exp_time":null},null]})"),
        RC_GOLDEN(GiftReceiveAllItemsService::RequestContext, R"({})",
                  R"({})"),
        RC_GOLDEN(GiftReceiveAllItemsService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"player":null,"recv_currencies":null,"recv_exp":0,"recv_items":null,"recv_partner_invens":null,"recv_supply_box":null,"gifts":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false},"recv_currencies":{"coin":0,"coral":0,"pearl":0,"hook":0},"recv_exp":1002,"recv_items":[{"idx":0,"item_type":0,"item_idx":0,"is_equip":false,"reinforce":0,"durability":0,"count":0,"tier":0},null],"recv_partner_invens":[{"idx":0,"user_idx":0,"item_idx":0,"item_type":0,"count":0,"deleted":false},null],"recv_supply_box":[{"idx":0,"item_idx":0,"count":0},null],"gifts":[{"idx":0,"gb_type":0,"sender_idx":0,"sender_name":null,"sender_img":null,"title_code":0,"item_type":0,"item_idx":0,"item_count":0,"recv_time":null,"exp_time":null},null]})"),
        RC_GOLDEN(GiftReceiveAllHooksService::RequestContext, R"({})",
                  R"({})"),
        RC_GOLDEN(GiftReceiveAllHooksService::ResponseContext, R"({"code":0,"message":null,"perform_missions":null,"player":null,"recv_currencies":null,"recv_exp":0,"recv_items":null,"recv_partner_invens":null,"gifts":null})",
                  R"({"code":1000,"message":"t1001","perform_missions":[{"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0},null],"player":{"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false},"recv_currencies":{"coin":0,"coral":0,"pearl":0,"hook":0},"recv_exp":1002,"recv_items":[{"idx":0,"item_type":0,"item_idx":0,"is_equip":false,"reinforce":0,"durability":0,"count":0,"tier":0},null],"recv_partner_invens":[{"idx":0,"user_idx":0,"item_idx":0,"item_type":0,"count":0,"deleted":false},null],"gifts":[{"idx":0,"gb_type":0,"sender_idx":0,"sender_name":null,"sender_img":null,"title_code":0,"item_type":0,"item_idx":0,"item_count":0,"recv_time":null,"exp_time":null},null]})"),
    });
}
