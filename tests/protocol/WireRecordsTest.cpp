// The shared wire records: exact keys and order, null for what is not set,
// defaults for missing keys, unknown keys ignored.
#include "protocol/records/ProtocolExtension.h"
#include "protocol/records/WireRecords.h"
#include "protocol/services/NetworkConnectResultBase.h"
#include "protocol/services/RequestContextBase.h"
#include "protocol/services/ResponseContextBase.h"
#include "testing/InputMutator.h"
#include "tests/protocol/WireGolden.h"

#include "engine/Statics.h"
#include "framework/QX_Time.h"

#include <gtest/gtest.h>

using namespace Rivercast::Service;
using namespace Rivercast::Service::Param;

namespace {

// Every shared record: its text with nothing set, and one with every key set.
std::vector<rc_test::GoldenRow> EveryRecord() {
    // Each row gives the unset text first and the fixture second. In a fixture the plain numbers
    // and texts count up through the record, skipping booleans, dates, lists and nested records:
    // Partner has partner_idx 3, name "t4", name_check true, level 5. A value that lands under
    // another key therefore shows up as a wrong number. Nested records are spelled out in their
    // unset form, so one text can occur in several rows: the unset MasterCup text is also the
    // master_cup value in the MasterCupSchedule fixture, and a changed key has to be changed in
    // both places.
    return {
        RC_GOLDEN(AfterLandingInfo, R"({"coin":0,"max_growth_coin":0,"present_partner_exp":0,"partner_fishbowl_point":0})",
                R"({"coin":1,"max_growth_coin":2,"present_partner_exp":3,"partner_fishbowl_point":4})"),
        RC_GOLDEN(Aquarium, R"({"aquarium_idx":0,"slot_count":0,"cur_count":0,"extend":0,"selected":false})",
                R"({"aquarium_idx":1,"slot_count":2,"cur_count":3,"extend":4,"selected":true})"),
        RC_GOLDEN(AquariumEffectsInfo, R"({"max_fish_growth_time_decre":0,"max_fish_growth_coin_incre":0})",
                R"({"max_fish_growth_time_decre":1,"max_fish_growth_coin_incre":2})"),
        RC_GOLDEN(Atdnc, R"({"index":0,"id":null,"count":0,"reward_type":0,"reward_index":0,"reward_count":0})",
                R"({"index":1,"id":"t2","count":3,"reward_type":4,"reward_index":5,"reward_count":6})"),
        RC_GOLDEN(BasicAtdncInfo, R"({"id":null,"count":0,"check":false,"data":null})",
                R"({"id":"t1","count":2,"check":true,"data":[{"index":0,"id":null,"count":0,"reward_type":0,"reward_index":0,"reward_count":0},null]})"),
        RC_GOLDEN(BiteFish, R"({"is_predator":0,"bait_fish_idx":0,"bite_fish":null,"stage_idx":0})",
                R"({"is_predator":1,"bait_fish_idx":2,"bite_fish":{"fish_idx":0,"fish_rarity":0,"fish_length":0,"exp":0,"coin":0},"stage_idx":3})"),
        RC_GOLDEN(BiteFishInfo, R"({"fish_idx":0,"fish_rarity":0,"fish_length":0,"exp":0,"coin":0})",
                R"({"fish_idx":1,"fish_rarity":2,"fish_length":3,"exp":4,"coin":5})"),
        RC_GOLDEN(CaughtFish, R"({"fish_idx":0,"stage_idx":0,"fish_rarity":0,"fish_length":0,"record":null,"caught_count":0})",
                R"({"fish_idx":1,"stage_idx":2,"fish_rarity":3,"fish_length":4,"record":{"fish_idx":0,"lang":null,"nickname":null,"fish_length":0},"caught_count":5})"),
        RC_GOLDEN(Collection, R"({"index":0,"name":null,"type":0,"fishes":null,"complete":false,"rewarded":false,"reward_time":"0001-01-01T00:00:00"})",
                R"({"index":1,"name":"t2","type":3,"fishes":[{"fish_idx":0,"caught":false,"size":0},null],"complete":true,"rewarded":true,"reward_time":"2024-05-06T07:08:09"})"),
        RC_GOLDEN(CollectionFish, R"({"fish_idx":0,"caught":false,"size":0})",
                R"({"fish_idx":1,"caught":true,"size":2})"),
        RC_GOLDEN(CollectionFishInfo, R"({"fish_idx":0,"caught":false,"size":0})",
                R"({"fish_idx":1,"caught":true,"size":2})"),
        RC_GOLDEN(ContentsTutorialType, R"({"contents_type":0,"contents_state":false})",
                R"({"contents_type":1,"contents_state":true})"),
        RC_GOLDEN(Costume, R"({"index":0,"user_idx":0,"partner_idx":0,"item_idx":0,"item_count":0,"item_type":0,"equip":false})",
                R"({"index":1,"user_idx":2,"partner_idx":3,"item_idx":4,"item_count":5,"item_type":6,"equip":true})"),
        RC_GOLDEN(Currency, R"({"coin":0,"coral":0,"pearl":0,"hook":0})",
                R"({"coin":1,"coral":2,"pearl":3,"hook":4})"),
        RC_GOLDEN(DSProductInfo, R"({"daily_supply_idx":0,"supply_begin_date":null,"supply_end_date":null,"remain_day":0})",
                R"({"daily_supply_idx":1,"supply_begin_date":"t2","supply_end_date":"t3","remain_day":4})"),
        RC_GOLDEN(Dress, R"({"partner_idx":0,"dress_idx":0,"equip":false})",
                R"({"partner_idx":1,"dress_idx":2,"equip":true})"),
        RC_GOLDEN(DropItem, R"({"drop_item_idxs":null,"drop_item_typs":null,"drop_item_cnts":null})",
                R"({"drop_item_idxs":[7,-8],"drop_item_typs":[7,-8],"drop_item_cnts":[7,-8]})"),
        RC_GOLDEN(Event, R"({"event_id":null,"event_start_date":null,"event_end_date":null})",
                R"({"event_id":"t1","event_start_date":"t2","event_end_date":"t3"})"),
        RC_GOLDEN(EventAtdncInfo, R"({"id":null,"start_date":null,"end_date":null,"count":0,"check":false,"data":null})",
                R"({"id":"t1","start_date":"t2","end_date":"t3","count":4,"check":true,"data":[{"index":0,"id":null,"count":0,"reward_type":0,"reward_index":0,"reward_count":0},null]})"),
        RC_GOLDEN(Fish, R"({"idx":0,"aquarium_idx":0,"fish_idx":0,"fish_rarity":0,"fish_length":0,"stage_idx":0,"coin":0,"max_growth_coin":0,"is_lock":false,"start_time":null,"max_time":null,"created":null})",
                R"({"idx":1,"aquarium_idx":2,"fish_idx":3,"fish_rarity":4,"fish_length":5,"stage_idx":6,"coin":7,"max_growth_coin":8,"is_lock":true,"start_time":"t9","max_time":"t10","created":"t11"})"),
        RC_GOLDEN(FishCollection, R"({"index":0,"name":null,"type":0,"fishes":null,"complete":false,"complete_time":null,"rewarded":false,"reward_time":null})",
                R"({"index":1,"name":"t2","type":3,"fishes":[{"fish_idx":0,"caught":false,"size":0},null],"complete":true,"complete_time":"t4","rewarded":true,"reward_time":"t5"})"),
        RC_GOLDEN(FishRecord, R"({"fish_idx":0,"lang":null,"nickname":null,"fish_length":0})",
                R"({"fish_idx":1,"lang":"t2","nickname":"t3","fish_length":4})"),
        RC_GOLDEN(FishRecordFull, R"({"fish_idx":0,"fish_rarity":0,"lang":null,"level":0,"grade":0,"nickname":null,"pf_img":null,"fish_length":0})",
                R"({"fish_idx":1,"fish_rarity":2,"lang":"t3","level":4,"grade":5,"nickname":"t6","pf_img":"t7","fish_length":8})"),
        RC_GOLDEN(FishWRPInfo, R"({"fish_idx":0,"world_record":null,"player_max_length":0})",
                R"({"fish_idx":1,"world_record":{"fish_idx":0,"lang":null,"nickname":null,"fish_length":0},"player_max_length":2})"),
        RC_GOLDEN(GameNotify, R"({"type":0,"content":null})",
                R"({"type":1,"content":"t2"})"),
        RC_GOLDEN(Gift, R"({"idx":0,"gb_type":0,"sender_idx":0,"sender_name":null,"sender_img":null,"title_code":0,"item_type":0,"item_idx":0,"item_count":0,"recv_time":null,"exp_time":null})",
                R"({"idx":1,"gb_type":2,"sender_idx":3,"sender_name":"t4","sender_img":"t5","title_code":6,"item_type":7,"item_idx":8,"item_count":9,"recv_time":"t10","exp_time":"t11"})"),
        RC_GOLDEN(Item, R"({"idx":0,"item_type":0,"item_idx":0,"is_equip":false,"reinforce":0,"durability":0,"count":0,"tier":0})",
                R"({"idx":1,"item_type":2,"item_idx":3,"is_equip":true,"reinforce":4,"durability":5,"count":6,"tier":7})"),
        RC_GOLDEN(LvlUpProductInfo, R"({"supply_flags":null})",
                R"({"supply_flags":"t1"})"),
        RC_GOLDEN(MasterCup, R"({"index":0,"mastercup_id":0,"name":null,"mastercup_type":0,"min_level":0,"max_level":0,"fish_index":0,"stage":0,"player_joined":false,"player_rank":null,"player_reward_received":false,"player_reward_index":0})",
                R"({"index":1,"mastercup_id":2,"name":"t3","mastercup_type":4,"min_level":5,"max_level":6,"fish_index":7,"stage":8,"player_joined":true,"player_rank":{"rank":0,"lang":null,"level":0,"grade":0,"nickname":null,"pf_img":null,"score":0},"player_reward_received":true,"player_reward_index":9})"),
        RC_GOLDEN(MasterCupSchedule, R"({"mts_idx":0,"mts_date":null,"mts_seq":0,"status":0,"begin_date":null,"end_date":null,"mastercup_id":0,"master_cup":null})",
                R"({"mts_idx":1,"mts_date":"t2","mts_seq":3,"status":4,"begin_date":"t5","end_date":"t6","mastercup_id":7,"master_cup":{"index":0,"mastercup_id":0,"name":null,"mastercup_type":0,"min_level":0,"max_level":0,"fish_index":0,"stage":0,"player_joined":false,"player_rank":null,"player_reward_received":false,"player_reward_index":0}})"),
        RC_GOLDEN(Material, R"({"idx":0,"item_type":0,"item_idx":0,"count":0})",
                R"({"idx":1,"item_type":2,"item_idx":3,"count":4})"),
        RC_GOLDEN(Mission, R"({"type":0,"group_idx":0,"mission_idx":0,"state":0,"count":0})",
                R"({"type":1,"group_idx":2,"mission_idx":3,"state":4,"count":5})"),
        RC_GOLDEN(Partner, R"({"idx":0,"user_idx":0,"partner_idx":0,"name":null,"name_check":false,"level":0,"exp":0,"selected":false})",
                R"({"idx":1,"user_idx":2,"partner_idx":3,"name":"t4","name_check":true,"level":5,"exp":6,"selected":true})"),
        RC_GOLDEN(PartnerBitingInfo, R"({"idx":0,"user_idx":0,"stage_idx":0,"fish_index":0,"fish_rarity":0,"fish_length":0,"exp":0,"plus_exp":0,"partner_idx":0,"partner_exp":0,"coin":0,"plus_coin":0,"cost_data":0,"end_time":null,"timepassing":false})",
                R"({"idx":1,"user_idx":2,"stage_idx":3,"fish_index":4,"fish_rarity":5,"fish_length":6,"exp":7,"plus_exp":8,"partner_idx":9,"partner_exp":10,"coin":11,"plus_coin":12,"cost_data":13,"end_time":"t14","timepassing":true})"),
        RC_GOLDEN(PartnerInven, R"({"idx":0,"user_idx":0,"item_idx":0,"item_type":0,"count":0,"deleted":false})",
                R"({"idx":1,"user_idx":2,"item_idx":3,"item_type":4,"count":5,"deleted":true})"),
        RC_GOLDEN(Player, R"({"level":0,"exp":0,"grade":0,"grade_exp":0,"bag_size":0,"bag_count":0,"friend_count":0,"coin":0,"pearl":0,"coral":0,"hook":0,"tier":0,"hook_charged_time":null,"hook_charge_remain":0,"nickname":null,"name_check":false})",
                R"({"level":1,"exp":2,"grade":3,"grade_exp":4,"bag_size":5,"bag_count":6,"friend_count":7,"coin":8,"pearl":9,"coral":10,"hook":11,"tier":12,"hook_charged_time":"t13","hook_charge_remain":14,"nickname":"t15","name_check":true})"),
        RC_GOLDEN(PredatorRateInfo, R"({"rate_0":0,"rate_1":0})",
                R"({"rate_0":1,"rate_1":2})"),
        RC_GOLDEN(RankRewardRecord, R"({"index":0,"rank_type":0,"min_rank":0,"max_rank":0,"reward_type":null,"reward_index":null,"reward_count":null})",
                R"({"index":1,"rank_type":2,"min_rank":3,"max_rank":4,"reward_type":[7,-8],"reward_index":[7,-8],"reward_count":[7,-8]})"),
        RC_GOLDEN(Ranking, R"({"rank":0,"lang":null,"level":0,"grade":0,"nickname":null,"pf_img":null,"score":0})",
                R"({"rank":1,"lang":"t2","level":3,"grade":4,"nickname":"t5","pf_img":"t6","score":7})"),
        RC_GOLDEN(RankingSeason, R"({"idx":0,"year":0,"month":0,"seq":0,"title":null,"status":0,"end_date":null})",
                R"({"idx":1,"year":2,"month":3,"seq":4,"title":"t5","status":6,"end_date":"t7"})"),
        RC_GOLDEN(RetryInfo, R"({"count":0,"predator_seen":0,"remain_hp":0})",
                R"({"count":1,"predator_seen":2,"remain_hp":3})"),
        RC_GOLDEN(RewardBoxItem, R"({"type":0,"index":0,"count":0,"reward_type":false})",
                R"({"type":1,"index":2,"count":3,"reward_type":true})"),
        RC_GOLDEN(RewardItem, R"({"type":0,"index":0,"count":0})",
                R"({"type":1,"index":2,"count":3})"),
        RC_GOLDEN(SupplyBox, R"({"idx":0,"item_idx":0,"count":0})",
                R"({"idx":1,"item_idx":2,"count":3})"),
        RC_GOLDEN(Tool, R"({"idx":0,"item_type":0,"item_idx":0,"is_equip":false,"reinforce":0,"durability":0})",
                R"({"idx":1,"item_type":2,"item_idx":3,"is_equip":true,"reinforce":4,"durability":5})"),
        RC_GOLDEN(Tutorial, R"({"idx":0,"current_step":0})",
                R"({"idx":1,"current_step":2})"),
        RC_GOLDEN(UserGradeItem, R"({"gs_purchase_key":0,"grade_shop_idx":0,"allow_min_grade":0,"is_soldout":false})",
                R"({"gs_purchase_key":1,"grade_shop_idx":2,"allow_min_grade":3,"is_soldout":true})"),
        RC_GOLDEN(UserPartnerCheer, R"({"index":0,"user_idx":0,"partner_idx":0,"cheer_id":0,"cheer_lv":0,"selected_cheer":false})",
                R"({"index":1,"user_idx":2,"partner_idx":3,"cheer_id":4,"cheer_lv":5,"selected_cheer":true})"),
        RC_GOLDEN(UserPartnerFishBowl, R"({"idx":0,"user_idx":0,"fish_bowl_id":0,"partner_idx":0,"cur_point":0,"selected":false})",
                R"({"idx":1,"user_idx":2,"fish_bowl_id":3,"partner_idx":4,"cur_point":5,"selected":true})"),
        RC_GOLDEN(UserPartnerSkill, R"({"index":0,"user_idx":0,"partner_idx":0,"skill_type":0,"skill_id":0,"skill_reinforce_lv":0})",
                R"({"index":1,"user_idx":2,"partner_idx":3,"skill_type":4,"skill_id":5,"skill_reinforce_lv":6})"),
        RC_GOLDEN(UserShopProductEx, R"({"index":0,"buy_count":0})",
                R"({"index":1,"buy_count":2})"),
    };
}

} // namespace

// The row's name is put on the trace, so a mismatch tells which record it belongs to. Mismatches
// are collected and the loop goes on, but an unset text that is not valid JSON ends ExpectGolden
// at that row, and the rows after it are then not checked.
TEST(WireRecords, EveryRecordWritesItsKeysInOrderAndReadsThemBack) { rc_test::ExpectGolden(EveryRecord()); }

// Random and damaged record texts: each reads or fails with the place named,
// and what reads writes a text that reads back to itself.
TEST(WireRecords, ARandomlyDamagedRecordReadsOrFailsNamingThePlace) {
    // Counts the inputs that were read successfully, across all rows, for the check after the
    // loop.
    std::size_t read = 0;
    for (const rc_test::GoldenRow& row : EveryRecord()) {
        SCOPED_TRACE(row.name);
        // Both texts of a row are used as starting points because they exercise different values:
        // the fixture holds filled texts, lists and nested records, the unset text mostly zeros
        // and nulls.
        testing::ForEachMutatedInput({row.fixture, row.empty}, 50, [&](std::string_view input, std::size_t number) {
            std::string written;
            // The row builds a new record for each call, so nothing from an earlier damaged input
            // can leak into this one. It writes the record even when the read failed, which is why
            // r has to be looked at before written means anything.
            const auto r = row.readAndWrite(std::string(input), written);
            // Being rejected is a valid outcome for a damaged text, as long as the error says
            // something. The return leaves just the lambda, so the next input still runs.
            if (!r) {
                EXPECT_FALSE(r.error.empty()) << "input " << number;
                return;
            }
            // Reached by accepted inputs alone, whether the damage was harmless or merely removed
            // or renamed a key.
            ++read;
            std::string again;
            // The written text is compared with its own second round, not with the input, because
            // an accepted input may lack keys or carry unknown ones. For Currency, {"coin":5} is
            // written as {"coin":5,"coral":0,"pearl":0,"hook":0}, and that text must come back
            // unchanged. A fatal failure here also leaves just the lambda.
            ASSERT_TRUE(row.readAndWrite(written, again)) << "input " << number << ": " << written;
            EXPECT_EQ(again, written) << "input " << number;
        }, "\"{}[]");
    }
    // Keeps the test from passing emptily: if the reader refused everything, the round trip above
    // would never run and the loop alone would report no failure.
    EXPECT_GT(read, 300u);
}

TEST(WireRecords, MissingKeysKeepTheirDefaultsAndUnknownKeysAreIgnored) {
    // The record starts unset, so the zeros, the null text and the false below are the member
    // defaults, left in place by the read.
    Player player;
    // The keys are deliberately not in the record's order: nickname comes before coin here but
    // after it in the written text, so reading goes by name and not by position. The unknown key
    // holds an object with a list inside, which has to be skipped as a whole for the hook key
    // after it to be reached.
    const auto r = engine::json::FromJson(R"({"nickname":"Kim","coin":12,"surprise":{"a":[1]},"hook":null})", player);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(player.nickname, "Kim");
    EXPECT_EQ(player.coin, 12);
    EXPECT_EQ(player.hook, 0);            // null leaves a number at its default
    EXPECT_EQ(player.level, 0);           // missing
    EXPECT_FALSE(player.hook_charged_time); // missing text stays null
    EXPECT_FALSE(player.name_check);
}

TEST(WireRecords, NullRecordsListsAndElementsStayNull) {
    FishCollection set;
    // The null stands in front of the real element, so dropping it would be noticed: the list
    // would have size 1 and fish 9 would move to index 0.
    ASSERT_TRUE(engine::json::FromJson(R"({"index":4,"fishes":[null,{"fish_idx":9,"size":31}],"name":null})", set).ok);
    // The list itself can be null, so it is checked with a fatal assertion before it is
    // dereferenced, and its size before it is indexed.
    ASSERT_TRUE(set.fishes);
    ASSERT_EQ(set.fishes->size(), 2u);
    // A null element keeps its place as a null pointer and is not replaced by an unset record.
    // Code that walks such a list must test each element before using it.
    EXPECT_EQ((*set.fishes)[0], nullptr);
    EXPECT_EQ((*set.fishes)[1]->fish_idx, 9);
    EXPECT_EQ((*set.fishes)[1]->size, 31);
    // Missing keys fall back to their defaults inside nested records too: this element names
    // fish_idx and size but not caught.
    EXPECT_FALSE((*set.fishes)[1]->caught);
    EXPECT_FALSE(set.name);

    MasterCupSchedule schedule;
    // A nested record given as null stays a null pointer, which is different from a record whose
    // keys are all unset.
    ASSERT_TRUE(engine::json::FromJson(R"({"mts_idx":3,"master_cup":null})", schedule).ok);
    EXPECT_EQ(schedule.mts_idx, 3);
    EXPECT_EQ(schedule.master_cup, nullptr);
    // Two keys were read but all eight are written, in the record's order, so the output does not
    // show which keys the input had. The null master_cup is written as null, not left out and not
    // expanded into an unset record.
    EXPECT_EQ(engine::json::ToJson(schedule),
              R"({"mts_idx":3,"mts_date":null,"mts_seq":0,"status":0,"begin_date":null,"end_date":null,"mastercup_id":0,"master_cup":null})");
}

TEST(WireRecords, AValueOfTheWrongKindFailsTheReadAndLeavesTheRecordAlone) {
    Item item;
    // A value other than the default is set beforehand, so that a record left alone (5) can be
    // told from one reset to its defaults (0).
    item.count = 5;
    // The idx value is valid and stands before the bad count. That idx is still 0 afterwards shows
    // that a read takes effect as a whole or not at all: values read before the failure do not
    // reach the caller's record.
    const auto r = engine::json::FromJson(R"({"idx":1,"count":"many"})", item);
    EXPECT_FALSE(r.ok);
    // The key is searched for inside the message, so the wording around it may change as long as
    // the offending key is still named.
    EXPECT_NE(r.error.find("count"), std::string::npos) << r.error;
    EXPECT_EQ(item.idx, 0);
    EXPECT_EQ(item.count, 5);

    Collection old;
    // This reward_time is a real date, unlike the one in FishCollection, which is kept as text. A
    // bad date therefore already fails here, during the read, whereas FishCollection would take
    // the same string and leave the parsing to later.
    EXPECT_FALSE(engine::json::FromJson(R"({"reward_time":"not a date"})", old).ok);
    // The same record is used again after the failed read. A space between date and time is
    // accepted here, while the Collection fixture has a T in that place, so both forms must remain
    // readable.
    ASSERT_TRUE(engine::json::FromJson(R"({"reward_time":"2023-11-02 10:20:30"})", old).ok);
    EXPECT_EQ(old.reward_time, sys::DateTime(2023, 11, 2, 10, 20, 30));
}

TEST(WireRecords, TheBaseRecordsCarryTheirFieldsFirst) {
    // The request base has no keys of its own, so it writes an empty object. It is written through
    // its own ToJson member, while the two bases below go through the free function.
    EXPECT_EQ(RequestContextBase{}.ToJson(), "{}");
    EXPECT_EQ(engine::json::ToJson(ResponseContextBase{}), R"({"code":0,"message":null,"perform_missions":null})");
    EXPECT_EQ(engine::json::ToJson(NetworkConnectResultBase{}), R"({"result":0})");

    ResponseContextBase answer;
    // The list comes before the message and code is absent, so this also covers keys out of order.
    // The mission leaves out group_idx, which a partial nested record may do without failing the
    // read.
    ASSERT_TRUE(engine::json::FromJson(
                    R"({"perform_missions":[{"type":1,"mission_idx":77,"state":2,"count":3}],"message":"ok"})", answer)
                    .ok);
    EXPECT_EQ(answer.code, 0); // an answer without a code has code 0
    ASSERT_TRUE(answer.perform_missions);
    // The size is checked with a fatal assertion because front() on an empty list is undefined
    // behaviour.
    ASSERT_EQ(answer.perform_missions->size(), 1u);
    EXPECT_EQ(answer.perform_missions->front()->mission_idx, 77);
    EXPECT_EQ(answer.perform_missions->front()->state, 2);
}

class ProtocolExtensionTest : public ::testing::Test {
protected:
    // Runs after each test of this fixture, also when a fatal assertion ended the test early, so
    // static state set up during one test is not carried into the next.
    void TearDown() override { engine::Statics::ResetAll(); }
};

TEST_F(ProtocolExtensionTest, DatesOfTheRecordsReadAsDates) {
    FishCollection set;
    // The two dates lie a day apart, so a getter that used the wrong field would give a different
    // day.
    set.reward_time = "2024-03-05 16:00:00";
    set.complete_time = "2024-03-04 09:30:00";
    // The expected text is built with the same "d" format instead of being written out, so the
    // test does not depend on how a date is spelled. It is made from the date alone: the 16:00 of
    // the stored text must leave no mark on the result.
    EXPECT_EQ(ProtocolExtension::GetRewardDate(set), sys::DateTime(2024, 3, 5).TryToString("d"));
    EXPECT_EQ(ProtocolExtension::GetCompletedDate(set), sys::DateTime(2024, 3, 4).TryToString("d"));

    PartnerBitingInfo fishing;
    fishing.end_time = "2024-03-05 16:45:10";
    // Here the result is a date value and not a text, and it keeps the time down to the second.
    EXPECT_EQ(ProtocolExtension::GetEndTime(fishing), sys::DateTime(2024, 3, 5, 16, 45, 10));
}

// GetEndTime reports no failure for a text it cannot use. The caller gets the present moment, so a
// missing or broken end_time looks just like one that is due right now, and code that has to tell
// them apart must look at the text itself.
TEST_F(ProtocolExtensionTest, ADateThatDoesNotParseOrIsNullIsNow) {
    PartnerBitingInfo fishing;
    // Covers the two ways of having no usable date: a text that is not a date, and a null text.
    for (const Text& text : {Text("soon"), Text()}) {
        fishing.end_time = text;
        // The exact moment cannot be predicted, so it is enclosed between two clock readings. This
        // one has to be taken before the call and the other after it, or the bounds would not
        // hold.
        const auto before = QX_Time::GetNowDateTime();
        const auto end = ProtocolExtension::GetEndTime(fishing);
        // Equality is allowed at both ends, because the clock may give the same value for calls
        // that follow each other closely.
        EXPECT_LE(before, end);
        EXPECT_LE(end, QX_Time::GetNowDateTime());
    }
}
