// The fish status effects: chance, damage and duration from the row, the
// skill's unlocked buffs and the abilities of player and fish; ticks and
// ends; re-application, failed re-rolls and chained statuses. The rows make
// every roll certain (chances of 0 or less never hold, above 100 always).
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/tb_PartnerSkillActive.h"
#include "data/tables/tb_PartnerSkillActiveBuff.h"
#include "data/tables/tb_PartnerSkillAutoBuff.h"
#include "data/tables/tb_StatusEffectDef.h"
#include "engine/Random.h"
#include "partners/model/PartnerSkillDesc.h"
#include "testing/TableLines.h"
#include "tests/fishing/GaugeFixture.h"

namespace fishing_test {
namespace {

using Rivercast::eFishStatusBuffType;
using Rivercast::eFishStatusType;
using Rivercast::FishStatusData;
using testing::TableLine;
using Ability = QX_Enum::eAbilityType;
using Kind = QX_Enum::eFishAbilityType;

std::string StatusRow(int index, eFishStatusType kind, int ratio, float time, int damage) {
    return TableLine<tb_StatusEffectDef>({{"Index", std::to_string(index)},
                                          {"StatusEffectType", std::to_string(static_cast<int>(kind))},
                                          {"Ratio", std::to_string(ratio)},
                                          {"Time", std::to_string(time)},
                                          {"Damage", std::to_string(damage)}});
}

// The id is how a buff finds its row in the buff table. Tests pair it with a row of the same
// SkillId, or leave the row out to see what a buff without one does.
PartnerSkillBuffDesc Buff(int skillId, bool unlocked) {
    PartnerSkillBuffDesc buff;
    buff.SkillId = skillId;
    buff.Unlocked = unlocked;
    return buff;
}

// Puts the status object on the page of the gauge fixture, with a known tick length and no partner
// buffs. The tests set the rows and abilities they need, reserve a status by its row index, then
// read the per-kind arrays through the small helpers below.
class FishStatusTest : public GaugeFixture {
protected:
    // Half a second. Together with frame steps of 0.25 and 0.125 it is an exact binary fraction,
    // so summed frame times meet the tick and the durations without rounding error.
    static constexpr float kTick = 0.5f;

    void SetUp() override {
        GaugeFixture::SetUp();
        // A fixed seed keeps the draws the same from run to run. The expected results do not
        // depend on it, because the rows leave no roll to luck.
        engine::Random::InitState(7);
        globals[eGlobal::FISH_STATUS_BLEEDING_OR_HPRECOVERY_CHECK_DURING_TIME] = kTick;
        gauge->SetActive(false, false);
        // The kinds run from 1 to 4 and index the icon array directly. Index 0 gets no icon, as 0
        // in a slot stands for no status. IconShown dereferences these pointers, so the four
        // images must exist before a test asks for them.
        for (int k = 1; k < 5; ++k)
            info->fishStatusIcon[k] = engine::GameObject::Create("status")->AddComponent<engine::Image>();
        statuses().Init(*page);
        statuses().InitFishStatus();
        // A fresh description without buffs. A test that names a partner skill as the source but
        // fills in no buffs therefore gets the row's own values.
        page->partnerSkillDesc = std::make_shared<PartnerSkillDesc>();
    }

    // The one status object held by the data manager. The page's brake works on it too, which is
    // why the last test can act through the page and look for the outcome here.
    FishStatusData& statuses() { return *Skerry::QX_DataManager::Instance().fishStatusData; }
    // The slot holds the row index of the running status, or 0 when none of that kind runs. Two
    // rows of the same kind therefore share one slot, and the later one that takes hold is the one
    // seen.
    int Slot(eFishStatusType kind) { return statuses().statusList[static_cast<int>(kind)]; }
    float MaxTime(eFishStatusType kind) { return statuses().maxStatusTime[static_cast<int>(kind)]; }
    int Damage(eFishStatusType kind) { return statuses().statusDamage[static_cast<int>(kind)]; }
    bool IconShown(eFishStatusType kind) { return info->fishStatusIcon[static_cast<int>(kind)]->gameObject().activeSelf(); }
    // Calls the update once per step while t is below the given time: Run(1.5f) makes 6 calls of
    // 0.25 s, which add up to exactly 1.5 s. Keep dt a binary fraction; with steps such as 0.1 the
    // sum can fall just short and add a call.
    void Run(float seconds, float dt = 0.25f) {
        for (float t = 0.0f; t < seconds; t += dt) statuses().UpdateFishStatus(dt);
    }
    // Buff rows of the active skill (index = skill id): damage %, chance %, seconds, chained status.
    void ActiveBuffs(const std::vector<std::vector<std::string>>& rows) {
        // The first entry of a row fills both Index and SkillId, so Buff(2, ...) refers to the row
        // that begins with "2". The whole table is replaced, so rows from an earlier call do not
        // linger.
        std::vector<std::string> lines;
        for (const auto& r : rows)
            lines.push_back(TableLine<tb_PartnerSkillActiveBuff>({{"Index", r[0]},
                                                                  {"SkillId", r[0]},
                                                                  {"StatuseffectDamageInc", r[1]},
                                                                  {"StatuseffectDamageRatioInc", r[2]},
                                                                  {"StatuseffectDamageTimeInc", r[3]},
                                                                  {"StatuseffectAddId", r[4]}}));
        testing::ReplaceTableRows("PartnerSkillActiveBuff", lines);
    }
};

TEST_F(FishStatusTest, ChanceDamageAndDurationFollowTheRowTheBuffsAndTheAbilities) {
    // Buff 1 and 3 unlocked, buff 2 locked (its huge values must not count).
    ActiveBuffs({{"1", "50", "10", "1.5", "0"}, {"2", "1000", "1000", "100", "0"}, {"3", "-65", "0", "0.5", "0"}});
    // The unlocked buffs add up to 50 - 65 = -15 % damage, 10 + 0 = 10 % chance and 1.5 + 0.5 = 2
    // s. For the stun case this gives a chance above 100 from a ratio of 95, and a duration of 2 +
    // 2 = 4 s.
    page->partnerSkillDesc->Active.Buffs = {Buff(1, true), Buff(2, false), Buff(3, true)};
    struct Case {
        const char* name;
        eFishStatusType kind;
        int ratio;
        int damage;
        eFishStatusBuffType source;
        float playerRate, fishRate, playerTime, fishTime;
        bool taken;
        int statusDamage;
        float maxTime;
        float hpAfter;
    } cases[] = {
        // Damage 10 raised by -15 % (50 − 65): 10 + trunc(−1.5) = 9, toward zero.
        {"stun with buffs", eFishStatusType::Stun, 95, 10, eFishStatusBuffType::Partner_Skill_Active, 0, 0, 0, 0, true,
         9, 4.0f, 991.0f},
        // No source, no buffs: the row as it is; 95 % is below 100 so this one needs the player's share.
        {"slow, resisted chance raised", eFishStatusType::Slow, 95, 7, eFishStatusBuffType::None, 0.1f, 0.0f, 0.5f, 0.25f,
         true, 7, 2.5f, 993.0f},
        {"ratio 0 never holds", eFishStatusType::Weak, 0, 7, eFishStatusBuffType::Partner_Skill_Active, 5, 0, 0, 0, false,
         0, 0.0f, 1000.0f},
        {"ratio over 100 always holds", eFishStatusType::Weak, 101, 7, eFishStatusBuffType::None, 0, 0, 0, 0, true, 7,
         2.0f, 993.0f},
        // The fish's reduction beats the player's resistance by 1: the chance is 0.
        {"fish reduction wins", eFishStatusType::Stun, 300, 5, eFishStatusBuffType::None, 0.25f, 1.25f, 0, 0, false, 0,
         0.0f, 1000.0f},
        // Bleeding deals nothing at once; its damage comes in ticks.
        {"bleeding waits for its ticks", eFishStatusType::Bleeding, 200, 33, eFishStatusBuffType::Partner_Skill_Active, 0,
         0, 0, 0, true, 29, 4.0f, 1000.0f},
    };
    // Raised before its first use, so the cases get rows 1 to 6. Index 0 would look like an empty
    // slot, and a new number per case keeps an older status from passing for the current one.
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++index;
        testing::ReplaceTableRows("StatusEffectDef", {StatusRow(index, c.kind, c.ratio, 2.0f, c.damage)});
        statuses().InitFishStatus();
        fish->nowHp = 1000.0f;
        // The ability arrays outlive a case, so both are cleared before the case's own rates go
        // in. Otherwise the stun rates of one case would still be there for a later stun case.
        page->totalPlayerAbility.fill(0.0f);
        fishRow->Ability.fill(0.0f);
        // Generic because the player's abilities and the fish's are two different enums, and both
        // have to become array indices.
        const auto at = [](auto kind) { return static_cast<std::size_t>(kind); };
        const bool stun = c.kind == eFishStatusType::Stun, slow = c.kind == eFishStatusType::Slow;
        // Whatever is neither stun nor slow falls to the weak columns, bleeding included; the
        // bleeding case has zeros there, so it makes no difference. The chance is scaled by 1 +
        // player - fish: slow gets 95 * 1.1 = 104.5 and is certain, while the stun of 300 gets 300
        // * (1 + 0.25 - 1.25) = 0.
        page->totalPlayerAbility[at(stun ? Ability::StunRateDecResit : slow ? Ability::SlowRateDecResit : Ability::WeakRateDecResit)] = c.playerRate;
        page->totalPlayerAbility[at(stun ? Ability::StunTimeDecResit : slow ? Ability::SlowTimeDecResit : Ability::WeakTimeDecResit)] = c.playerTime;
        fishRow->Ability[at(stun ? Kind::StunRateDec : slow ? Kind::SlowRateDec : Kind::WeakRateDec)] = c.fishRate;
        // Durations follow the same pattern as chances: slow lasts 2 * (1 + 0.5 - 0.25) = 2.5 s.
        fishRow->Ability[at(stun ? Kind::StunTimeDec : slow ? Kind::SlowTimeDec : Kind::WeakTimeDec)] = c.fishTime;

        // Every case is certain: the same outcome on any of the draws.
        for (int draw = 0; draw < 3; ++draw) {
            // Every draw has to start from empty slots and full health. A status left from the
            // previous draw would count as a re-application, and the damage would pile up, 991
            // becoming 982 on the second stun.
            statuses().InitFishStatus();
            fish->nowHp = 1000.0f;
            // The roll, the slot and the immediate damage are all settled inside this call; no
            // update runs before the checks. For bleeding the stored damage is 33 + trunc(-4.95) =
            // 29, yet health stays at 1000.
            statuses().SetReserveFishStatus(index, c.source);
            EXPECT_EQ(Slot(c.kind) == index, c.taken);
            EXPECT_EQ(IconShown(c.kind), c.taken);
            EXPECT_EQ(Damage(c.kind), c.statusDamage);
            EXPECT_FLOAT_EQ(MaxTime(c.kind), c.maxTime);
            EXPECT_FLOAT_EQ(fish->nowHp, c.hpAfter);
        }
    }
}

TEST_F(FishStatusTest, TheAutomaticSkillsBuffsCountForItsStatusesAndABuffWithoutARowAddsNothing) {
    testing::ReplaceTableRows("PartnerSkillAutoBuff",
                              {TableLine<tb_PartnerSkillAutoBuff>({{"Index", "1"},
                                                                   {"SkillId", "41"},
                                                                   {"StatuseffectDamageInc", "100"},
                                                                   {"StatuseffectDamageTimeInc", "2"}})});
    // Buffs are matched by SkillId and not by Index: the row has Index 1 but SkillId 41. Damage
    // becomes 12 + 100 % = 24 and the duration 1 + 2 = 3 s. Buff 99 is unlocked too, so its
    // missing row is really looked up.
    page->partnerSkillDesc->Auto.Buffs = {Buff(41, true), Buff(99, true)};
    testing::ReplaceTableRows("StatusEffectDef", {StatusRow(1, eFishStatusType::Bleeding, 200, 1.0f, 12)});
    // Drops lines logged during the set-up, so that a non-empty log afterwards can be put down to
    // the missing row.
    logged.clear();
    statuses().SetReserveFishStatus(1, eFishStatusBuffType::Partner_Skill_Auto);
    EXPECT_EQ(Damage(eFishStatusType::Bleeding), 24);
    EXPECT_FLOAT_EQ(MaxTime(eFishStatusType::Bleeding), 3.0f);
    EXPECT_FALSE(logged.empty()) << "buff 99 has no row";
    // The active skill's buffs are not the automatic skill's.
    statuses().InitFishStatus();
    // Active.Buffs is empty in this test, so with the active skill as the source the row's damage
    // of 12 stays as it is, although the automatic skill's buffs are still unlocked.
    statuses().SetReserveFishStatus(1, eFishStatusBuffType::Partner_Skill_Active);
    EXPECT_EQ(Damage(eFishStatusType::Bleeding), 12);
}

// Pins the order inside one update: in the frame where elapsed time reaches both a tick and the
// duration, the tick is dealt before the status ends. Four steps of 0.25 s give ticks on the
// second and fourth, 1000 - 2 * 20 = 960. Ending first would leave 980.
TEST_F(FishStatusTest, BleedingTicksWhenItsTimeReachesTheTickAndEndsWhenItsDurationIsReached) {
    struct Case {
        float time;
        float dt;
        float hpAfter;
    } cases[] = {
        {1.0f, 0.25f, 960.0f},  // ticks at 0.5 and 1.0 s; the second one in its last frame
        {0.375f, 0.125f, 1000.0f}, // shorter than the tick: no damage
    };
    for (const Case& c : cases) {
        testing::ReplaceTableRows("StatusEffectDef", {StatusRow(1, eFishStatusType::Bleeding, 200, c.time, 20)});
        statuses().InitFishStatus();
        fish->nowHp = 1000.0f;
        statuses().SetReserveFishStatus(1, eFishStatusBuffType::None);
        ASSERT_TRUE(statuses().IsPlayFishStatusType(eFishStatusType::Bleeding));
        // Runs for exactly the duration, so the status must end when the elapsed time equals it,
        // not one frame later. In the second case three steps of 0.125 s stop at 0.375 s, short of
        // the 0.5 s tick.
        Run(c.time, c.dt);
        EXPECT_FALSE(statuses().IsPlayFishStatusType(eFishStatusType::Bleeding)) << c.time;
        EXPECT_FALSE(IconShown(eFishStatusType::Bleeding));
        EXPECT_FLOAT_EQ(fish->nowHp, c.hpAfter) << c.time;
        EXPECT_FLOAT_EQ(page->totalFishDamage, 1000.0f - c.hpAfter);
        // The page sums damage over the whole fight and restoring the fish's health does not lower
        // that sum, so it is cleared by hand for the next case.
        page->totalFishDamage = 0.0f;
    }
}

// Row 2 takes over the slot, damage and duration of row 1, but the clock runs on from 1.5 s. A new
// stun can thus end sooner than its own duration suggests: row 2 lasts 2 s, of which just 0.5 s
// are left here.
TEST_F(FishStatusTest, AReApplicationKeepsTheElapsedTimeAndAFailedOneChangesNothing) {
    testing::ReplaceTableRows("StatusEffectDef", {StatusRow(1, eFishStatusType::Stun, 200, 4.0f, 10),
                                                  StatusRow(2, eFishStatusType::Stun, 200, 2.0f, 30),
                                                  StatusRow(3, eFishStatusType::Stun, 0, 9.0f, 50)});
    statuses().SetReserveFishStatus(1, eFishStatusBuffType::None);
    Run(1.5f);
    statuses().SetReserveFishStatus(2, eFishStatusBuffType::None);
    EXPECT_EQ(Slot(eFishStatusType::Stun), 2);
    EXPECT_EQ(Damage(eFishStatusType::Stun), 30);
    EXPECT_FLOAT_EQ(statuses().flowStatusTime[static_cast<int>(eFishStatusType::Stun)], 1.5f);
    // Both stuns strike as they take hold: 1000 - 10 - 30 = 960.
    EXPECT_FLOAT_EQ(fish->nowHp, 960.0f);

    // A lost roll leaves the running stun as it was: row, damage, time, icon.
    statuses().SetReserveFishStatus(3, eFishStatusBuffType::None);
    EXPECT_EQ(Slot(eFishStatusType::Stun), 2);
    EXPECT_EQ(Damage(eFishStatusType::Stun), 30);
    EXPECT_FLOAT_EQ(MaxTime(eFishStatusType::Stun), 2.0f);
    EXPECT_TRUE(IconShown(eFishStatusType::Stun));
    EXPECT_FLOAT_EQ(fish->nowHp, 960.0f);
    // Elapsed time is now 1.75 s of 2 s, so the stun still runs; the next step brings it to the
    // limit.
    Run(0.25f);
    EXPECT_TRUE(statuses().IsPlayFishStatusType(eFishStatusType::Stun));
    Run(0.25f); // 2 s since the first stun: the second one's duration is reached
    EXPECT_FALSE(statuses().IsPlayFishStatusType(eFishStatusType::Stun));
    EXPECT_FALSE(IconShown(eFishStatusType::Stun));
}

TEST_F(FishStatusTest, UnlockedBuffsChainTheirStatusesWhichGetNoSumsAndChainNothing) {
    // Buff 1 chains the slow row 2; the slow row's own source is none, so it chains no further.
    ActiveBuffs({{"1", "100", "0", "5", "2"}, {"2", "0", "0", "0", "3"}});
    // Both buffs have a chained status, but only buff 1 is unlocked. Its sums apply to the stun it
    // was rolled for: damage 10 + 100 % = 20 and 1 + 5 = 6 s.
    page->partnerSkillDesc->Active.Buffs = {Buff(1, true), Buff(2, false)};
    testing::ReplaceTableRows("StatusEffectDef", {StatusRow(1, eFishStatusType::Stun, 200, 1.0f, 10),
                                                  StatusRow(2, eFishStatusType::Slow, 200, 1.0f, 10),
                                                  StatusRow(3, eFishStatusType::Weak, 200, 1.0f, 10)});
    statuses().SetReserveFishStatus(1, eFishStatusBuffType::Partner_Skill_Active);
    EXPECT_EQ(Damage(eFishStatusType::Stun), 20);
    EXPECT_FLOAT_EQ(MaxTime(eFishStatusType::Stun), 6.0f);
    EXPECT_EQ(Slot(eFishStatusType::Slow), 2);
    EXPECT_EQ(Damage(eFishStatusType::Slow), 10) << "a chained status gets no buff sums";
    EXPECT_FLOAT_EQ(MaxTime(eFishStatusType::Slow), 1.0f);
    EXPECT_FALSE(statuses().IsPlayFishStatusType(eFishStatusType::Weak)) << "the locked buff chains nothing";
    // The stun's 20 and the chained slow's 10 are both dealt at once, 1000 - 20 - 10 = 970. The
    // weak status would have taken another 10.
    EXPECT_FLOAT_EQ(fish->nowHp, 970.0f);

    // A chained status of a running kind replaces its row, damage and duration.
    testing::ReplaceTableRows("StatusEffectDef", {StatusRow(1, eFishStatusType::Stun, 200, 1.0f, 10),
                                                  StatusRow(2, eFishStatusType::Stun, 200, 3.0f, 40)});
    // Empties the slots so that the stun of the first half does not count as already running.
    statuses().InitFishStatus();
    // Row 2 now has the same kind as row 1. The chained status is applied after the one that
    // brought it, so row 2 ends up in the shared slot with its plain 40 damage and 3 s; the other
    // order would leave row 1 with 20 and 6 s.
    statuses().SetReserveFishStatus(1, eFishStatusBuffType::Partner_Skill_Active);
    EXPECT_EQ(Slot(eFishStatusType::Stun), 2);
    EXPECT_EQ(Damage(eFishStatusType::Stun), 40);
    EXPECT_FLOAT_EQ(MaxTime(eFishStatusType::Stun), 3.0f);
}

TEST_F(FishStatusTest, ADeadFishOrAMissingRowTakesNoStatus) {
    testing::ReplaceTableRows("StatusEffectDef", {StatusRow(1, eFishStatusType::Stun, 200, 1.0f, 10),
                                                  StatusRow(2, static_cast<eFishStatusType>(9), 200, 1.0f, 10)});
    // The row's ratio of 200 would hold for certain, so the empty slot can be put down to the fish
    // having no health left.
    fish->nowHp = 0.0f;
    statuses().SetReserveFishStatus(1, eFishStatusBuffType::None);
    EXPECT_FALSE(statuses().IsPlayFishStatusType(eFishStatusType::Stun));
    fish->nowHp = 1000.0f;
    logged.clear();
    // Row 77 does not exist, and row 2 has kind 9, outside the slots 1 to 4. Each call must log
    // one line and leave the slots alone; using 9 as an index would reach beyond the kinds checked
    // here.
    statuses().SetReserveFishStatus(77, eFishStatusBuffType::None);
    statuses().SetReserveFishStatus(2, eFishStatusBuffType::None);
    EXPECT_EQ(logged.size(), 2u);
    for (int k = 1; k < 5; ++k) EXPECT_EQ(statuses().statusList[k], 0);
}

TEST_F(FishStatusTest, AStatusDamageThatKillsTheFishEndsItsStatuses) {
    testing::ReplaceTableRows("StatusEffectDef", {StatusRow(1, eFishStatusType::Bleeding, 200, 9.0f, 800),
                                                  StatusRow(2, eFishStatusType::Slow, 200, 9.0f, 1)});
    // Bleeding takes nothing when applied and the slow takes 1, so 299 health is left when the
    // first tick falls. The tick is capped at 500, which is still enough.
    fish->nowHp = 300.0f;
    statuses().SetReserveFishStatus(1, eFishStatusBuffType::None);
    statuses().SetReserveFishStatus(2, eFishStatusBuffType::None);
    // Two steps of 0.25 s reach a single tick. Both statuses last 9 s, so the empty slots
    // afterwards come from the fish's death and not from time running out.
    Run(0.5f);
    EXPECT_TRUE(fish->IsDie()) << "800 capped at half of 1000 still kills 299";
    for (int k = 1; k < 5; ++k) EXPECT_EQ(statuses().statusList[k], 0);
}

// The brake of the partner's active skill: Good and Perfect put the skill's statuses on the fish.
TEST_F(FishStatusTest, AGoodOrPerfectBrakeReservesTheSkillsStatusesAndAMissNone) {
    // Zero damage and a ratio of 200: the statuses take hold for certain and take no health of
    // their own.
    testing::ReplaceTableRows("StatusEffectDef", {StatusRow(1, eFishStatusType::Stun, 200, 1.0f, 0),
                                                  StatusRow(2, eFishStatusType::Weak, 200, 1.0f, 0)});
    testing::ReplaceTableRows("PartnerSkillActive", {TableLine<tb_PartnerSkillActive>({{"Index", "61"},
                                                                                       {"SkillStatuseffect", "1"},
                                                                                       {"SkillStatuseffect2", "2"},
                                                                                       {"Damage", "10"}})});
    // The page's skill lookup has a table of its own beside the row manager, so replacing the
    // manager's rows is not enough. It is emptied first and then given row 61, leaving no skill
    // row from elsewhere.
    TableData::Instance().PartnerSkillActive = TableRows<tb_PartnerSkillActiveEx>{};
    TableData::Instance().PartnerSkillActive.TryAdd(tb_PartnerSkillActive::Manager.GetItemByIndex(61));
    page->partnerSkillDesc->Active.SkillIndex = 61;
    for (const auto result : {Rivercast::eBrakeResult::Miss, Rivercast::eBrakeResult::Good, Rivercast::eBrakeResult::Perfect}) {
        // Clears the statuses that the previous result left behind; without it a Perfect brake
        // that reserved nothing would still pass on what Good had set.
        statuses().InitFishStatus();
        fish->nowHp = 1000.0f;
        page->SetBrakeResult(result);
        const bool reserved = result != Rivercast::eBrakeResult::Miss;
        EXPECT_EQ(statuses().IsPlayFishStatusType(eFishStatusType::Stun), reserved) << static_cast<int>(result);
        EXPECT_EQ(statuses().IsPlayFishStatusType(eFishStatusType::Weak), reserved) << static_cast<int>(result);
    }
}

} // namespace
} // namespace fishing_test
