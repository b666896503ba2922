// The partner fishing model against the loopback server: a load's states,
// stages, end timers and notification; a cast, a finish-now, a collected
// result; the catch kept, sold or given to a bowl; bad records.
#include "tests/partners/PartnerFixture.h"

#include "data/tables/tb_PartnerFishing.h"
#include "data/tables/tb_Stage.h"
#include "fishtank/FishTankViewModel.h"
#include "framework/QX_Time.h"
#include "partners/PartnerFishingViewModel.h"

namespace partners_test {
namespace {

using State = PartnerFishingFightingState;

// The server's date text of a moment `seconds` from now on the model's clock.
std::string EndIn(double seconds) {
    // The text holds whole seconds, so the fraction is lost and an end can lie up to a second
    // earlier than asked. The delay checks therefore use ranges. A negative argument gives an end
    // already past.
    return (QX_Time::GetNowDateTime() + sys::TimeSpan::FromSeconds(seconds)).TryToString("yyyy-MM-dd HH:mm:ss").value();
}

// One fishing record in the server's shape. Tests vary only the id, the stage, the end and the
// finished flag; the rest is fixed, with partner 70001 throughout. endTime is json, so a test can
// also pass text that is not a date.
json Biting(int idx, int stage, const json& endTime, bool timepassing = false) {
    return {{"idx", idx},         {"user_idx", 9},   {"stage_idx", stage}, {"fish_index", 10101},
            {"fish_rarity", 2},   {"fish_length", 30}, {"exp", 10},        {"plus_exp", 2},
            {"partner_idx", 70001}, {"partner_exp", 5}, {"coin", 100},     {"plus_coin", 20},
            {"cost_data", 30},    {"end_time", endTime}, {"timepassing", timepassing}};
}

class PartnerFishingTest : public PartnerTest {
protected:
    void SetUp() override {
        PartnerTest::SetUp();
        for (const char* table : {"Stage", "PartnerFishing"}) {
            const auto report = TableData::Instance().ParseTableText(table, table, ReadTable(table));
            // ReadTable returns empty text for a file it cannot open, so this check is what
            // reports a missing table by name.
            ASSERT_GT(report.loadedRows, 0) << table;
        }
        // The base fixture has already installed its three view models. This installer takes the
        // place of that one, so it lists those three again beside the two that fishing needs, and
        // the install is then run anew.
        Rivercast::GameIoc::SetViewModelInstaller([](engine::InstanceContainer& c) {
            c.Register<InventoryViewModel>();
            c.Register<PartnerViewModel>();
            c.Register<PlayerViewModel>();
            c.Register<FishTankViewModel>();
            c.Register<PartnerFishingViewModel>();
        });
        Rivercast::GameIoc::InstallViewModel();
    }
    std::shared_ptr<PartnerFishingViewModel> Fishing() {
        return Rivercast::GameIoc::ViewModel().GetInstance<PartnerFishingViewModel>();
    }
    // Scripts the reply first, then sends the request and runs it to its end. A failed ASSERT
    // leaves only this helper, so the calling test goes on to its own checks.
    void Load(const json& bitings) {
        Answer("/partner/readfishing", {{"biting_info", bitings}});
        ASSERT_TRUE(Run(Fishing()->RequestFishing()));
    }
    std::vector<State> States() {
        std::vector<State> states;
        // Stage -1 lists the fishings of all stages, in the order they were loaded.
        for (const auto& d : Fishing()->GetFightingList(-1)) states.push_back(d->State);
        return states;
    }
    bool Notice(int stage) {
        const auto s = Fishing()->GetFishingStage(stage);
        // A stage without an entry reads as false, the same as one whose mark is not set.
        return s && s->Notice.Value();
    }
};

TEST_F(PartnerFishingTest, ALoadSetsStatesTimersAndTheNotificationOfTheLastEnd) {
    // Five records cover the ways a state is decided. Only 1 and 5 are running. Record 3 has the
    // latest end, 600 seconds away, but carries the finished flag, so a delay near 600 would mean
    // that finished fishings were counted for the notification.
    Load(json::array({Biting(1, 501, EndIn(90)), Biting(2, 502, EndIn(-30)), Biting(3, 503, EndIn(600), true),
                      Biting(4, 501, "not a date"), Biting(5, 501, EndIn(40))}));
    auto m = Fishing();
    // Running, past its end, the server's flag with a future end, an end
    // that does not parse (ended, not "now" for ever), running.
    EXPECT_EQ(States(), (std::vector<State>{State::Fighting, State::Result, State::Result, State::Result,
                                            State::Fighting}));
    ASSERT_TRUE(m->LastNotificationDelay());
    // The later of the two running ends, 90 and 40, decides the delay. The lower bound leaves room
    // for the dropped fraction and the time the load takes.
    EXPECT_GE(*m->LastNotificationDelay(), 85) << "the fishing that ends last, in whole seconds";
    EXPECT_LE(*m->LastNotificationDelay(), 90);
    EXPECT_EQ(m->TimerCount(), 2u) << "only the running fishings have an end timer";
    // Stage 501 is marked because of record 4 alone; records 1 and 5 on the same stage are still
    // running.
    EXPECT_TRUE(Notice(501));
    EXPECT_TRUE(Notice(502));
    EXPECT_TRUE(Notice(503));
    EXPECT_EQ(m->GetUsedRodAmount(), 5) << "finished, uncollected fishings still hold their rods";
    // Records 1, 4 and 5, so the count covers finished and running fishings alike.
    EXPECT_EQ(m->GetFightingCount(501), 3);
    EXPECT_EQ(m->GetFightingList(502).size(), 1u);
    ASSERT_TRUE(m->GetFightingDesc(3));
    EXPECT_EQ(m->GetFightingDesc(3)->StageIndex, 503);
    EXPECT_FALSE(m->GetFightingDesc(99));

    // A load with nothing running cancels the notification and schedules none.
    Load(json::array({Biting(2, 502, EndIn(-30))}));
    // The earlier load had left a delay and two timers, so an empty optional and a zero count
    // prove that they were cleared, not just never set.
    EXPECT_FALSE(m->LastNotificationDelay());
    EXPECT_EQ(m->TimerCount(), 0u);
    EXPECT_FALSE(Notice(501)) << "recomputed from the new list";
}

TEST_F(PartnerFishingTest, StagesFollowTheTableWithOneEntryPerStage) {
    // Rows 1 and 3 share stage 502 with stage 501 between them. The result has to be 502 then 501,
    // with row 3 replacing the multiple 3 by 7 without moving the entry.
    LoadLines("PartnerFishing", {Line<tb_PartnerFishing>({{"Index", "1"}, {"StageIndex", "502"}, {"MaxHookMultiple", "3"}}),
                                 Line<tb_PartnerFishing>({{"Index", "2"}, {"StageIndex", "501"}, {"MaxHookMultiple", "4"}}),
                                 Line<tb_PartnerFishing>({{"Index", "3"}, {"StageIndex", "502"}, {"MaxHookMultiple", "7"}})});
    Load(json::array());
    const auto stages = Fishing()->GetFishingStages();
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[0]->Stage->Index, 502) << "at the place of its first row";
    EXPECT_EQ(stages[0]->HookMaxMultiple, 7) << "with the largest multiple of its last row";
    // The hook cost comes from the stage table, not from the partner fishing rows, which hold "0"
    // in the cells not named here.
    EXPECT_EQ(stages[0]->CostHook, tb_Stage::Manager.GetItemByIndex(502)->CostHook);
    EXPECT_EQ(stages[1]->Stage->Index, 501);
    EXPECT_EQ(stages[1]->HookMaxMultiple, 4);
    EXPECT_FALSE(stages[0]->Notice.Value());
}

TEST_F(PartnerFishingTest, TheEndTimerMarksTheStageWithoutChangingTheState) {
    Load(json::array({Biting(1, 501, EndIn(90))}));
    auto m = Fishing();
    // The two steps straddle the end at 90 seconds: at 85 the mark must be off, and at 91 the
    // timer has fired.
    pump.Seconds(85);
    EXPECT_FALSE(Notice(501));
    pump.Seconds(6);
    EXPECT_TRUE(Notice(501)) << "it runs while no popup is open";
    EXPECT_EQ(States(), std::vector<State>{State::Fighting}) << "the popup's cell moves it to Result";
    EXPECT_EQ(m->TimerCount(), 0u);
}

TEST_F(PartnerFishingTest, ACastAppendsArmsAndRenewsTheNotification) {
    Load(json::array({Biting(1, 501, EndIn(300))}));
    auto m = Fishing();
    auto answer = json{{"biting_info", Biting(7, 502, EndIn(120))}, {"player", WirePlayer(900)}};
    // WirePlayer sends 30 hooks, so a different number is put in to show that the value comes from
    // this answer.
    answer["player"]["hook"] = 12;
    Answer("/partner/fishing", answer);
    ASSERT_TRUE(Run(m->RequestFishingCasting(502, 70001, 3)));

    EXPECT_EQ(LastBody("/partner/fishing"), (json{{"stage_idx", 502}, {"partner_idx", 70001}, {"hook_multiple", 3}}));
    ASSERT_EQ(m->GetUsedRodAmount(), 2);
    const auto added = m->GetFightingDesc(7);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->StageIndex, 502);
    EXPECT_EQ(added->State, State::Fighting);
    // The new fishing gets its own timer beside the one already running.
    EXPECT_EQ(m->TimerCount(), 2u);
    ASSERT_TRUE(m->LastNotificationDelay());
    // The new fishing ends at 120 and the old one at 300. A delay near 120 would mean that the
    // cast had replaced the notification without looking at the whole list.
    EXPECT_GE(*m->LastNotificationDelay(), 290) << "the running fishing ends later than the new one";
    EXPECT_LE(*m->LastNotificationDelay(), 300);
    EXPECT_EQ(Player()->GetHook(), 12) << "the hooks spent leave the status bar";
    EXPECT_EQ(attribution->events(), std::vector<std::string>{"partner_fishing"});

    // A failed cast changes nothing.
    Answer("/partner/fishing", json::object(), 1143);
    // The reply carries an error code, so the run reports failure and no fishing may be added.
    EXPECT_FALSE(Run(m->RequestFishingCasting(502, 70001, 3)));
    EXPECT_EQ(m->GetUsedRodAmount(), 2);
}

TEST_F(PartnerFishingTest, FinishingNowMarksTheStageAndStopsTheTimerOnlyOnSuccess) {
    Load(json::array({Biting(1, 501, EndIn(300))}));
    auto m = Fishing();
    const auto desc = m->GetFightingDesc(1);

    // The failing call comes first, on a running fishing, so the flag, the mark and the timer can
    // each be seen unchanged before the successful call changes all three.
    Answer("/partner/fishingend", json::object(), 1109);
    EXPECT_FALSE(Run(m->RequestFishingImmediateComplete(desc, 1)));
    EXPECT_FALSE(desc->BitingInfo->timepassing);
    EXPECT_FALSE(Notice(501));
    EXPECT_EQ(m->TimerCount(), 1u);

    Answer("/partner/fishingend", {{"player", WirePlayer(900)}});
    ASSERT_TRUE(Run(m->RequestFishingImmediateComplete(desc, 0)));
    // The second argument goes out as cost_check, and the record is named by its idx alone.
    EXPECT_EQ(LastBody("/partner/fishingend"), (json{{"idx", 1}, {"cost_check", 0}}));
    EXPECT_TRUE(desc->BitingInfo->timepassing);
    EXPECT_TRUE(Notice(501));
    EXPECT_EQ(m->TimerCount(), 0u);
    EXPECT_EQ(desc->State, State::Fighting) << "the calling cell sets Result";
}

TEST_F(PartnerFishingTest, ACollectedResultFreesTheRodAndReArmsTheOthers) {
    // The second fishing is past its end but still running on the popup's
    // side: its re-armed timer fires at once and marks the stage again.
    Load(json::array({Biting(1, 501, EndIn(-5)), Biting(2, 501, EndIn(2))}));
    auto m = Fishing();
    // Three seconds take record 2 past its end. Its timer fires and marks the stage, but the state
    // stays Fighting, which the re-arming below depends on.
    pump.Seconds(3);
    ASSERT_EQ(m->GetFightingDesc(2)->State, State::Fighting);

    Answer("/partner/fishingrewardresult",
           {{"biting_info", Biting(1, 501, EndIn(-5))}, {"reward_info", json::array({{{"type", 9}, {"index", 9001}, {"count", 2}}})}});
    const auto collect = m->RequestFishingResult(m->GetFightingDesc(1));
    ASSERT_TRUE(Run(collect));
    EXPECT_EQ(LastBody("/partner/fishingrewardresult"), (json{{"idx", 1}}));
    EXPECT_EQ(m->GetUsedRodAmount(), 1);
    // Removing record 1 recomputes the mark from the states left, and record 2 is still Fighting,
    // so the mark goes off. It is checked before more frames are pumped, because the re-armed
    // timer turns it on again in the next ones.
    EXPECT_FALSE(Notice(501)) << "no fishing of the stage is in Result any more";
    ASSERT_EQ(m->TimerCount(), 1u);
    pump.Frames(2);
    EXPECT_TRUE(Notice(501));
    EXPECT_EQ(m->TimerCount(), 0u);
}

TEST_F(PartnerFishingTest, TheCatchIsKeptSoldOrGivenToABowl) {
    // The partner room is loaded first because the replies below update records that must already
    // exist: partner 70001 at level 2 and bowl 1 with 10 points.
    Answer("/partner/partnerinfoAll", {{"partner_status", {WirePartner(70001, 2, 75, true)}},
                                       {"partenr_bag_filled", 0},
                                       {"partner_inven", json::array()},
                                       {"user_skill", json::array()},
                                       {"user_costume", json::array()},
                                       {"user_fishbowl", {WireBowl(1, 70001, 10, true)}},
                                       {"user_cheer", json::array()}});
    ASSERT_TRUE(Run(Model()->RequestPartnerRoom()));
    auto m = Fishing();
    auto tank = Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    const json fish{{"idx", 55}, {"aquarium_idx", 1}, {"fish_idx", 10101}, {"fish_rarity", 2}, {"fish_length", 30},
                    {"stage_idx", 501}, {"coin", 100}, {"max_growth_coin", 200}, {"is_lock", false},
                    {"start_time", EndIn(0)}, {"max_time", EndIn(3600)}};
    const json gifts = json::array({{{"idx", 1}, {"item_idx", 9001}, {"item_type", 9}, {"item_count", 5}}});

    Answer("/partner/put", {{"fish", fish}, {"player", WirePlayer(700)}, {"partner_status", WirePartner(70001, 3, 10, true)},
                            {"drop_items", json::array()}, {"drop_partner_invens", json::array()}, {"drop_gifts", gifts}});
    // The three calls take a bare fishing id. Ids 11, 12 and 13 belong to no loaded fishing, so
    // the model sends them without looking them up in its list.
    ASSERT_TRUE(Run(m->RequestFishingPut(11)));
    EXPECT_EQ(LastBody("/partner/put"), (json{{"idx", 11}}));
    EXPECT_EQ(Player()->GetCoin(), 700);
    EXPECT_EQ(Model()->GetSelectedPartner()->Level, 3);
    EXPECT_EQ(tank->GetHaveFishList().size(), 1u) << "the catch goes to the tank";

    Answer("/partner/sell", {{"player", WirePlayer(950)}, {"drop_partner_invens", {WireInven(8, 7101, 38, 1)}}});
    ASSERT_TRUE(Run(m->RequestFishingSell(12)));
    EXPECT_EQ(LastBody("/partner/sell"), (json{{"idx", 12}}));
    EXPECT_EQ(Player()->GetCoin(), 950);
    // The room load and the put reply both brought an empty bag, so the one entry comes from this
    // sale.
    EXPECT_EQ(Model()->Inventory().size(), 1u);

    Answer("/partner/bowlinput", {{"user_fishbowl", WireBowl(1, 70001, 40, true)}, {"player", WirePlayer(950)}});
    ASSERT_TRUE(Run(m->RequestFishingAddBowl(13, 70001, 1)));
    EXPECT_EQ(LastBody("/partner/bowlinput"), (json{{"fishbowl_id", 1}, {"partner_idx", 70001}, {"idx", 13}}));
    ASSERT_TRUE(Model()->GetFishBowlByPartnerIndex());
    // The bowl's points are replaced by the 40 in the reply, not added to the 10 it had.
    EXPECT_EQ(Model()->GetFishBowlByPartnerIndex()->Point, 40);
    // This test never loads a fishing list, so 0 also shows that none of the three calls adds to
    // it.
    EXPECT_EQ(m->GetUsedRodAmount(), 0) << "the fishings left the list when their results were collected";
}

TEST_F(PartnerFishingTest, AFishingOnAStageWithoutEntryHasNoTimer) {
    // No stage entry exists for 777. The fishing is still listed and runs, but there is no mark
    // for a timer to set, so none is armed and an error is logged.
    Load(json::array({Biting(1, 777, EndIn(60))}));
    auto m = Fishing();
    EXPECT_EQ(States(), std::vector<State>{State::Fighting});
    EXPECT_EQ(m->TimerCount(), 0u);
    EXPECT_FALSE(errors.empty()) << "logged";

    Answer("/partner/fishingend", {{"player", WirePlayer(900)}});
    // Finishing now must also work without the stage entry, and still sets the record's flag.
    ASSERT_TRUE(Run(m->RequestFishingImmediateComplete(m->GetFightingDesc(1), 1)));
    EXPECT_TRUE(m->GetFightingDesc(1)->BitingInfo->timepassing);
}

} // namespace
} // namespace partners_test
