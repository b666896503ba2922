// The partner in the fight: its abilities added to the player's at each cast
// (filled through the partner model's own updates), the active skill's
// follow bar and its firing, the runaway brake it starts with its damage and
// statuses, and the automatic skill's cool time, countdown, damage and
// statuses. On the fishing scene's page: the close view of the partner at
// the cast with its cheer menu, the partner's comments on the fight, and the
// skill camera.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/tb_Partner.h"
#include "data/tables/tb_PartnerCheer.h"
#include "data/tables/tb_PartnerSkillActive.h"
#include "data/tables/tb_PartnerSkillAuto.h"
#include "data/tables/tb_PartnerSkillAutoBuff.h"
#include "data/tables/tb_PartnerSkillPassive.h"
#include "data/tables/tb_PartnerStatus.h"
#include "data/tables/tb_StatusEffectDef.h"
#include "engine/Random.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Camera.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishing/QX_Camera.h"
#include "engine/motion/AudioManager.h"
#include "fishing/RC_InGame_PartnerActiveSkillCam.h"
#include "framework/screens/QX_Sound.h"
#include "fishing/hud/RC_InGameNotice_BrakeResult.h"
#include "fishing/hud/RC_InGame_PartnerNotice.h"
#include "fishing/hud/RC_InGame_PartnerViewController.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigation.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PoolManager.h"
#include "player/PlayerData.h"
#include "partners/PartnerMessages.h"
#include "fishing/hud/RC_InGame_PartnerActiveSkill.h"
#include "fishing/hud/RC_InGame_PartnerInfo.h"
#include "framework/QX_Define.h"
#include "framework/screens/GameIoc.h"
#include "partners/PartnerViewModel.h"
#include "testing/TableLines.h"
#include "tests/fishing/FishingFixture.h"
#include "tests/fishing/GaugeFixture.h"

namespace fishing_test {
namespace {

using Rivercast::eFightingEvent;
using Rivercast::eFishStatusType;
using Rivercast::eInGameStatus;
using Rivercast::RC_InGame_PartnerActiveSkill;
using Rivercast::RC_InGame_PartnerInfo;
using testing::TableLine;
using Ability = QX_Enum::eAbilityType;
namespace Param = Rivercast::Service::Param;

// Partner indices run from 70001, and PartnerRecord takes 70000 off them for the record's own idx,
// so 70001 gives 1, 70002 gives 2 and 70009, used further down, gives 9. The text keys checked on
// the page also end in this number.
constexpr int kPartner = 70001;
constexpr int kOther = 70002;

std::shared_ptr<Param::Partner> PartnerRecord(int index, int level, bool selected) {
    auto p = std::make_shared<Param::Partner>();
    p->idx = index - 70000;
    p->partner_idx = index;
    p->level = level;
    p->selected = selected;
    return p;
}
// The partner is fixed to kPartner, so a test that selects kOther has no skill record for the
// selected partner. The missing-records test relies on that. The skill id and level together must
// match a row of the skill tables in SetUp, as 11 at level 1 matches row 102.
std::shared_ptr<Param::UserPartnerSkill> SkillRecord(int skillId, int level) {
    auto s = std::make_shared<Param::UserPartnerSkill>();
    s->partner_idx = kPartner;
    s->skill_id = skillId;
    s->skill_reinforce_lv = level;
    return s;
}
// Level and selection are separate on purpose: a cheer can be selected while still at level 0,
// where its table row gives no attack. The order in which a test lists these records matters too,
// because the first selected one is the one that counts.
std::shared_ptr<Param::UserPartnerCheer> CheerRecord(int cheerId, int level, bool selected) {
    auto c = std::make_shared<Param::UserPartnerCheer>();
    c->partner_idx = kPartner;
    c->cheer_id = cheerId;
    c->cheer_lv = level;
    c->selected_cheer = selected;
    return c;
}
// The ratio is the chance in percent that the status takes hold, so 150 holds on every draw and 0
// on none, which keeps the tests independent of the random numbers. Damage stays 0 so that the
// health checks see the skill's hit alone.
std::string StatusEffectRow(int index, eFishStatusType kind, int ratio) {
    return TableLine<tb_StatusEffectDef>({{"Index", std::to_string(index)},
                                          {"StatusEffectType", std::to_string(static_cast<int>(kind))},
                                          {"Ratio", std::to_string(ratio)},
                                          {"Time", "5"},
                                          {"Damage", "0"}});
}

// Fixture for the fight's rules without the fishing scene: the base fixture brings the page,
// gauge, fish, pump and log, and this class wires a partner panel by hand and fills small tables
// whose numbers can be told apart in a sum. The tests then drive the page directly, first through
// the model's updates, then through the page's cast or fight call that reads the model.
class PartnerFightTest : public GaugeFixture {
protected:
    void SetUp() override {
        GaugeFixture::SetUp();
        // A fixed seed makes the random draws, such as the cool times, repeat from run to run, so
        // a range check that passes once keeps passing until the code or the order of draws
        // changes.
        engine::Random::InitState(11);
        // The installer has to be set before InstallViewModel runs, since that call uses it to put
        // the partner model into the container. Model() below fetches the model from there, as
        // does the code under test.
        Rivercast::GameIoc::SetViewModelInstaller(
            [](engine::InstanceContainer& container) { container.Register<PartnerViewModel>(); });
        Rivercast::GameIoc::InstallViewModel();
        Skerry::QX_DataManager::Instance().fishStatusData->Init(*page);
        Skerry::QX_DataManager::Instance().fishEventData->Init(*page);

        // The partner panel with its active-skill widget.
        auto* infoObject = engine::GameObject::Create("PartnerInfo");
        // The panel and its widget are built from bare objects, so the references a blueprint
        // would supply are assigned here one by one. Init comes last, after the skill widget is
        // hung on the panel and the panel on the page.
        partnerInfo = infoObject->AddComponent<RC_InGame_PartnerInfo>();
        partnerInfo->activeSkillInfoObj = engine::GameObject::Create("activeSkillInfoObj");
        auto* skillObject = engine::GameObject::Create("ActiveSkill");
        skill = skillObject->AddComponent<RC_InGame_PartnerActiveSkill>();
        skill->btnActiveSkill = engine::GameObject::Create("btn")->AddComponent<engine::Button>();
        skill->skillBar = engine::GameObject::Create("bar")->AddComponent<engine::Image>();
        skill->skillBarFollow = engine::GameObject::Create("follow")->AddComponent<engine::Image>();
        skill->skillReadyEffectObj = engine::GameObject::Create("ready");
        skill->lockObj = engine::GameObject::Create("lock");
        skill->skillBarFollowSpeed = 2.5f; // 0.05 of the bar per 0.02 s step: full after 20 frames
        partnerInfo->activeSkillInfo = skill;
        page->partnerInfo = partnerInfo;
        partnerInfo->Init(*page);

        // Partner 70001 (selected) and 70002, their status rows at levels 1 and 2.
        testing::ReplaceTableRows("Partner", {TableLine<tb_Partner>({{"Index", "70001"}}),
                                              TableLine<tb_Partner>({{"Index", "70002"}})});
        // The levels here must match those in the records given to the model at the end of SetUp:
        // 70001 at level 1 finds Atk 5, and 70002 at level 2 finds Atk 7 and Str 3. Together they
        // make the base of Atk 12 and Str 3 that the tests expect.
        testing::ReplaceTableRows(
            "PartnerStatus",
            {TableLine<tb_PartnerStatus>({{"Index", "1"}, {"PartnerIdx", "70001"}, {"PartnerLevel", "1"}, {"Atk", "5"}}),
             TableLine<tb_PartnerStatus>(
                 {{"Index", "2"}, {"PartnerIdx", "70002"}, {"PartnerLevel", "2"}, {"Atk", "7"}, {"Str", "3"}})});
        // Passive skills 11 (levels 0 and 1) and 12 (level 1 only) of 70001.
        testing::ReplaceTableRows(
            "PartnerSkillPassive",
            {TableLine<tb_PartnerSkillPassive>(
                 {{"Index", "101"}, {"SkillId", "11"}, {"SkillLv", "0"}, {"PartnerIdx", "70001"}}),
             TableLine<tb_PartnerSkillPassive>(
                 {{"Index", "102"}, {"SkillId", "11"}, {"SkillLv", "1"}, {"PartnerIdx", "70001"}, {"Atk", "10"}}),
             TableLine<tb_PartnerSkillPassive>(
                 {{"Index", "103"}, {"SkillId", "12"}, {"SkillLv", "1"}, {"PartnerIdx", "70001"}, {"Atk", "100"}})});
        // Active skill 21 (damage 100, Bleeding from row 1) and automatic skill 31 of 70001.
        // (The brake reads the row from the loaded store.)
        ASSERT_EQ(LoadTableText("PartnerSkillActive", TableLine<tb_PartnerSkillActive>({{"Index", "201"},
                                                                                       {"SkillId", "21"},
                                                                                       {"SkillLv", "1"},
                                                                                       {"PartnerIdx", "70001"},
                                                                                       {"Damage", "100"},
                                                                                       {"SkillStatuseffect", "1"}})),
                  1);
        // With no buff rows the active skill keeps its plain damage of 100, which the brake test
        // turns into a health of 900.
        testing::ReplaceTableRows("PartnerSkillActiveBuff", {});
        // Cheers 41 and 42, levels 0 and 1 each.
        std::vector<std::string> cheers;
        // Rows get the indices 410, 411, 420 and 421. At level 1 a cheer's attack equals its id
        // and at level 0 it is 0, so a total shows which cheer was counted: 41 or 42 on top of the
        // passives.
        for (int id : {41, 42})
            for (int level : {0, 1})
                cheers.push_back(TableLine<tb_PartnerCheer>({{"Index", std::to_string(id * 10 + level)},
                                                             {"CheerId", std::to_string(id)},
                                                             {"PartnerIdx", "70001"},
                                                             {"CheerLv", std::to_string(level)},
                                                             {"Atk", level ? std::to_string(id) : "0"}}));
        testing::ReplaceTableRows("PartnerCheer", cheers);
        // Rows 1 and 3 lie above 100 percent and row 2 at 0, so each outcome is certain. The skill
        // rows refer to these indices, with 0 standing for no status.
        testing::ReplaceTableRows("StatusEffectDef", {StatusEffectRow(1, eFishStatusType::Bleeding, 150),
                                                      StatusEffectRow(2, eFishStatusType::Stun, 0),
                                                      StatusEffectRow(3, eFishStatusType::Weak, 150)});
        // Both partners are owned but only 70001 is selected. That split is what separates the
        // base, summed over both, from the buffs, taken from the selected one. A test may call
        // this again to change the selection.
        Model()->UpdatePartnerList({PartnerRecord(kPartner, 1, true), PartnerRecord(kOther, 2, false)});
    }

    // Fetches the model from the container at each call instead of keeping a pointer, so the tests
    // act on the same instance as the page.
    std::shared_ptr<PartnerViewModel> Model() { return Rivercast::GameIoc::PartnerViewModel(); }

    // The automatic skill 31: row 301 with the cool time and statuses given,
    // buffs 51 (1 s / 3 s, +50 %) and 52 (2 s / 4 s) unlocked.
    void AutoSkill(float minTime, float maxTime, int damage, int status1, int status2) {
        // The two buffs together take 1 + 2 = 3 s off the shortest time and 3 + 4 = 7 s off the
        // longest. A skill of 4 to 8 s thus becomes 1 to 1 s, a fixed cool time, while 10 to 20 s
        // becomes 7 to 13 s. Only buff 51 raises the damage, so 100 turns into 150.
        testing::ReplaceTableRows("PartnerSkillAuto",
                                  {TableLine<tb_PartnerSkillAuto>({{"Index", "301"},
                                                                   {"SkillId", "31"},
                                                                   {"SkillLv", "1"},
                                                                   {"PartnerIdx", "70001"},
                                                                   {"SkillTimeMin", std::to_string(minTime)},
                                                                   {"SkillTimeMax", std::to_string(maxTime)},
                                                                   {"Damage", std::to_string(damage)},
                                                                   {"SkillStatusEffect", std::to_string(status1)},
                                                                   {"SkillStatusEffect2", std::to_string(status2)}})});
        testing::ReplaceTableRows(
            "PartnerSkillAutoBuff",
            {TableLine<tb_PartnerSkillAutoBuff>({{"Index", "51"},
                                                 {"SkillId", "51"},
                                                 {"TargerSkillId", "31"},
                                                 {"PartnerIdx", "70001"},
                                                 {"MinTimeDe", "1"},
                                                 {"MaxTimeDe", "3"},
                                                 {"DamageIncPer", "50"}}),
             TableLine<tb_PartnerSkillAutoBuff>({{"Index", "52"},
                                                 {"SkillId", "52"},
                                                 {"TargerSkillId", "31"},
                                                 {"PartnerIdx", "70001"},
                                                 {"MinTimeDe", "2"},
                                                 {"MaxTimeDe", "4"}})});
        // The skill tables are replaced before this update, because the model builds the skill set
        // from the records and the rows together. Record 31 is what unlocks the automatic skill,
        // which the assertion after it confirms.
        Model()->UpdateSkill({SkillRecord(11, 1), SkillRecord(21, 1), SkillRecord(31, 1)});
        auto skills = Model()->GetPartnerSkill();
        ASSERT_TRUE(skills && skills->Auto.Unlocked);
        // The buffs as unlocked by the player's records.
        skills->Auto.Buffs.clear();
        // The buffs are written straight into the set the model handed out. The model keeps that
        // same shared object, so the page finds them after this helper's pointer is gone. The list
        // is emptied first because some tests call the helper once per case, and buffs left from
        // the last call would shorten the time twice.
        for (int id : {51, 52}) {
            PartnerSkillBuffDesc buff;
            buff.SkillId = id;
            buff.Unlocked = true;
            skills->Auto.Buffs.push_back(buff);
        }
    }

    // One frame of the page's own work with the engine's frame time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) pump->Frame();
    }

    // Plain pointers to components that belong to the game objects made in SetUp. The fixture does
    // not delete them.
    RC_InGame_PartnerInfo* partnerInfo = nullptr;
    RC_InGame_PartnerActiveSkill* skill = nullptr;
};

// Base and buffs follow different rules: the base sums the status lines of both partners whichever
// is selected, while the buffs take the selected partner's passives and a single cheer. Each case
// changes only the cheers, so the base must come out the same each time.
TEST_F(PartnerFightTest, TheCastAddsAllPartnersBaseAndTheSelectedPartnersBuffs) {
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<Param::UserPartnerCheer>> cheers;
        float buffAtk; // passive 11 at level 1 (10) + the first selected cheer
    };
    // The last case shows that selection is settled before the level is looked at. Cheer 41 is
    // selected first and its level 0 row gives 0, and cheer 42 does not step in for it, so the sum
    // stays 10 and not 52.
    const Case cases[] = {
        {"no cheer selected", {CheerRecord(41, 1, false), CheerRecord(42, 1, false)}, 10},
        {"the second selected", {CheerRecord(41, 1, false), CheerRecord(42, 1, true)}, 10 + 42},
        {"two selected: the first only", {CheerRecord(41, 1, true), CheerRecord(42, 1, true)}, 10 + 41},
        {"a selected cheer at level 0", {CheerRecord(41, 0, true), CheerRecord(42, 1, true)}, 10},
    };
    Model()->UpdateSkill({SkillRecord(11, 1), SkillRecord(12, 1), SkillRecord(21, 1)});
    for (const Case& c : cases) {
        Model()->UpdateCheer(c.cheers);
        // The cast is repeated for each case on the same panel, so it must rebuild the sums and
        // not add to them. Case one gives a buff of 110 and case two 152; if the old sum were
        // kept, case two would show 262.
        page->SetPartnerSkillInfo();
        // Base: every partner's line; each type appears once, so it is their sum.
        EXPECT_FLOAT_EQ(partnerInfo->GetBaseAbility(Ability::Atk), 12.0f) << c.what;
        EXPECT_FLOAT_EQ(partnerInfo->GetBaseAbility(Ability::Str), 3.0f) << c.what;
        // Buffs: passive 12's level-1 row (100) also counts.
        EXPECT_FLOAT_EQ(partnerInfo->GetBuffAbility(Ability::Atk), c.buffAtk + 100.0f) << c.what;
        // The page's total is base plus buffs, the player having no attack of its own in this
        // fixture: 12 + 10 + 100 = 122 in the first case.
        EXPECT_FLOAT_EQ(page->GetTotalPlayerAbility(Ability::Atk), 12.0f + c.buffAtk + 100.0f) << c.what;
    }
}

TEST_F(PartnerFightTest, MissingPartnerRecordsAreLoggedAndTheCastGoesOn) {
    // Passive 12 has no level-0 row: without a record of it, it has no current row.
    Model()->UpdateSkill({SkillRecord(11, 1), SkillRecord(21, 1)});
    // One cheer is selected at level 1, so the passives and the cheer can each be recognised in
    // the sum: 10 from passive 11, 41 from the cheer, and nothing from passive 12, whose 100 would
    // stand out.
    Model()->UpdateCheer({CheerRecord(41, 1, true)});
    // Emptied right before the cast so that a match in the log can only come from this call. The
    // same is done before the second cast below.
    logged.clear();
    page->SetPartnerSkillInfo();
    EXPECT_FLOAT_EQ(partnerInfo->GetBuffAbility(Ability::Atk), 10.0f + 41.0f);
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(),
                            [](const std::string& l) { return l.find("passive skill 12") != std::string::npos; }));

    // A selected partner without any skill record has no skill set: only its cheer counts.
    Model()->UpdatePartnerList({PartnerRecord(kPartner, 1, false), PartnerRecord(kOther, 2, true)});
    logged.clear();
    page->SetPartnerSkillInfo();
    // The cheer record belongs to 70001, so with 70002 selected it adds nothing either, and the
    // buffs fall from 51 to 0. The base stays 12 because it does not depend on the selection.
    EXPECT_FLOAT_EQ(partnerInfo->GetBuffAbility(Ability::Atk), 0.0f);
    EXPECT_FLOAT_EQ(partnerInfo->GetBaseAbility(Ability::Atk), 12.0f);
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(),
                            [](const std::string& l) { return l.find("no skill set") != std::string::npos; }));
    // The first cast in this test had skill 21 to set. A cast without a skill set has to leave 0
    // here, or the panel would offer the former partner's active skill.
    EXPECT_EQ(partnerInfo->activeSkill.SkillId, 0);
}

TEST_F(PartnerFightTest, TheFollowBarFiresTheSkillOnTheFrameItReachesFull) {
    Model()->UpdateSkill({SkillRecord(11, 1), SkillRecord(21, 1)});
    page->SetPartnerSkillInfo();
    ASSERT_EQ(partnerInfo->activeSkill.SkillId, 21);
    page->SetViewPartnerActiveSkill(true, true); // the fight's panel
    // The fever fills the real bar at once, while the skill waits for the follow bar to catch up.
    // That delay is what the loop below measures.
    gauge->AddFeverValue(Skerry::QX_Define::MAX_FEVER);
    EXPECT_FLOAT_EQ(skill->skillBar->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(skill->skillBarFollowValue, 0.0f); // full only through the follow
    Frames(1);                                          // the widget starts
    float last = skill->skillBarFollowValue;
    int frames = 0;
    // The cap of 100 frames only ends the loop if the skill never fires; the check on the frame
    // count afterwards then fails. Inside, the follow value must stay below 1 and rise strictly on
    // each frame that does not fire, so neither a stall nor a late firing gets through.
    while (page->GetFightingEvent() == eFightingEvent::None && frames < 100) {
        EXPECT_LT(skill->skillBarFollowValue, 1.0f);
        Frames(1);
        ++frames;
        if (page->GetFightingEvent() == eFightingEvent::None) {
            EXPECT_GT(skill->skillBarFollowValue, last);
            last = skill->skillBarFollowValue;
        }
    }
    // It fired: the runaway brake, the fever and both bars back to 0.
    EXPECT_NE(page->GetFightingEvent(), eFightingEvent::None);
    // At 0.05 per frame the bar needs 20 steps. The limit of 21 leaves one for rounding, since
    // adding 0.05 as a float twenty times need not give exactly 1.
    EXPECT_LE(frames, 21);
    EXPECT_FLOAT_EQ(gauge->GetFeverValue(), 0.0f);
    EXPECT_FLOAT_EQ(skill->skillBarValue, 0.0f);
    EXPECT_FLOAT_EQ(skill->skillBarFollowValue, 0.0f);
    EXPECT_FALSE(skill->btnActiveSkill->interactable());
}

TEST_F(PartnerFightTest, AFullBarWaitsLitWhileItCannotFire) {
    Model()->UpdateSkill({SkillRecord(11, 1), SkillRecord(21, 1)});
    page->SetPartnerSkillInfo(); // the cast: pressing allowed, panel hidden
    // The second argument is what differs from the firing tests, which pass true. With false the
    // bar still fills and lights up, but neither the full bar nor a press sets off the skill.
    page->SetViewPartnerActiveSkill(true, false);
    gauge->AddFeverValue(Skerry::QX_Define::MAX_FEVER);
    // Thirty frames are well past the 20 the follow bar needs, so the bar has been full for a
    // while when the event is checked.
    Frames(30);
    EXPECT_EQ(page->GetFightingEvent(), eFightingEvent::None);
    EXPECT_TRUE(skill->btnActiveSkill->interactable());
    EXPECT_TRUE(skill->skillReadyEffectObj->activeSelf());
    // A press during a fighting event or on a dead fish does nothing either.
    skill->SetBtnEnablePress(true);
    // Each guard is tried alone: first an event with a living fish, then no event with a dead one.
    // The fever must stay at its maximum after both, since spending it is the first sign that the
    // skill went off.
    page->nowFightingEvent = eFightingEvent::RunAway_end;
    skill->OnBtnActiveSkill();
    EXPECT_FLOAT_EQ(gauge->GetFeverValue(), Skerry::QX_Define::MAX_FEVER);
    page->nowFightingEvent = eFightingEvent::None;
    fish->nowHp = 0.0f;
    skill->OnBtnActiveSkill();
    EXPECT_FLOAT_EQ(gauge->GetFeverValue(), Skerry::QX_Define::MAX_FEVER);
    // With health restored and no event running, both guards are lifted, and the same call that
    // did nothing twice now starts the runaway. This shows the refused presses did not use up or
    // lock the button.
    fish->nowHp = 1000.0f;
    skill->OnBtnActiveSkill(); // the button's press
    EXPECT_EQ(page->GetFightingEvent(), eFightingEvent::RunAway_start);
}

TEST_F(PartnerFightTest, FullFeverRunsTheSkillTheBrakeAndItsStatus) {
    Model()->UpdateSkill({SkillRecord(11, 1), SkillRecord(21, 1)});
    // This test sets the page's skill set itself because the brake needs it for the damage and
    // status. The earlier tests stop before the brake and leave it out.
    page->partnerSkillDesc = Model()->GetPartnerSkill();
    page->SetPartnerSkillInfo();
    page->SetViewPartnerActiveSkill(true, true);
    gauge->AddFeverValue(Skerry::QX_Define::MAX_FEVER);
    // The follow bar fills, the skill starts the runaway, its step sends the
    // arrow (no arrow in this scene: it lands at once) and the brake deals
    // the skill's damage (no brake gauge: Good, factor 1) and its status.
    pump->Until([&] { return page->GetFightingEvent() == eFightingEvent::RunAway_brake; });
    // Health goes from 1000 to 900: damage 100 times factor 1. The Bleeding status comes from the
    // skill row's status 1, whose ratio of 150 makes it certain.
    EXPECT_FLOAT_EQ(fish->nowHp, 900.0f);
    auto& statuses = *Skerry::QX_DataManager::Instance().fishStatusData;
    EXPECT_EQ(statuses.statusList[static_cast<int>(eFishStatusType::Bleeding)], 1);
    EXPECT_FLOAT_EQ(gauge->GetFeverValue(), 0.0f);
}

TEST_F(PartnerFightTest, TheAutomaticSkillsCoolTimeLessItsBuffs) {
    // 10 to 20 s less 1 + 2 s and 3 + 4 s: 7 to 13 s, both ends possible.
    AutoSkill(10.0f, 20.0f, 100, 0, 0);
    page->SetPartnerAutoSkillForFight();
    ASSERT_TRUE(page->tbPartnerSkillAutoEx);
    float low = 100.0f, high = 0.0f;
    // The draws must stay within 7 to 13 s and also come within 0.2 s of both ends. Each of those
    // end bands is a thirtieth of the 6 s range, so 400 even draws practically always reach them,
    // and a buff left out would move the range and fail a bound.
    for (int i = 0; i < 400; ++i) {
        page->InitPartnerAutoSkillTime();
        low = std::min(low, page->partnerAutoSkillCoolTime);
        high = std::max(high, page->partnerAutoSkillCoolTime);
        // Drawing a new cool time also restarts the timer. Otherwise time already run would be
        // counted against the new value.
        EXPECT_EQ(page->partnerAutoSkillFlowTime, 0.0f);
    }
    EXPECT_GE(low, 7.0f);
    EXPECT_LT(low, 7.2f);
    EXPECT_LE(high, 13.0f);
    EXPECT_GT(high, 12.8f);
}

TEST_F(PartnerFightTest, TheAutomaticSkillFiresOnItsTimerWithDamageAndStatuses) {
    struct Case {
        const char* what;
        int status1, status2;
        eFishStatusType kind; // the status that must hold, None for none
    };
    const Case cases[] = {
        {"Ratio over 100 always holds", 1, 0, eFishStatusType::Bleeding},
        {"Ratio 0 never holds", 2, 0, eFishStatusType::None},
        {"the second status", 0, 3, eFishStatusType::Weak},
    };
    // The cases share one fish and one set of statuses, so both are put back before the skill is
    // armed. Without that, Bleeding from the first case would still be set in the second, which
    // expects no status at all.
    for (const Case& c : cases) {
        AutoSkill(4.0f, 8.0f, 100, c.status1, c.status2); // 4 - 3 to 8 - 7: always 1 s
        auto& statuses = *Skerry::QX_DataManager::Instance().fishStatusData;
        statuses.InitFishStatus();
        fish->nowHp = 1000.0f;
        page->SetPartnerAutoSkillForFight();
        ASSERT_FLOAT_EQ(page->partnerAutoSkillCoolTime, 1.0f) << c.what;
        // 0.25 s steps: nothing before the cool time, the hit on reaching it.
        for (int i = 0; i < 3; ++i) page->UpdatePartner(0.25f);
        EXPECT_FLOAT_EQ(fish->nowHp, 1000.0f) << c.what;
        // The fourth step brings the timer to 4 x 0.25 = 1.0 s. A quarter is exact in binary, so
        // the sum equals the cool time without rounding, and reaching it is enough to fire; it
        // need not be passed.
        page->UpdatePartner(0.25f);
        // 100 + 50 % of it, with no fish defence.
        EXPECT_FLOAT_EQ(fish->nowHp, 850.0f) << c.what;
        // After the hit the timer starts again from 0 with a new cool time, so the skill repeats
        // through the fight. The new draw is again 1 s because both ends of the range are equal.
        EXPECT_EQ(page->partnerAutoSkillFlowTime, 0.0f) << c.what;
        EXPECT_FLOAT_EQ(page->partnerAutoSkillCoolTime, 1.0f) << c.what; // drawn anew
        // Kinds 1 to 4 are checked one by one, so the test fails both when the expected status is
        // missing and when another one appears. In the None case none of them may be set.
        for (int k = 1; k < 5; ++k) {
            const bool expected = static_cast<int>(c.kind) == k;
            EXPECT_EQ(statuses.statusList[static_cast<std::size_t>(k)] != 0, expected) << c.what << " kind " << k;
        }
    }
}

// The automatic skill's damage takes the fish row's DpPer: an angry event
// that raises the fish's total DpPer leaves the skill's hit as it is.
TEST_F(PartnerFightTest, TheAutomaticSkillReadsTheRowsDpPerWhateverTheEvent) {
    struct Case {
        const char* what;
        bool angry;
    };
    for (const Case& c : {Case{"no event", false}, Case{"an angry event doubling DpPer", true}}) {
        AutoSkill(4.0f, 8.0f, 100, 0, 0); // always 1 s, 100 + 50 %
        // The row's own value of 0.5 halves the hit: 150 becomes 75 and health 1000 becomes 925.
        // This number must come out with and without the event.
        SetFishAbility(QX_Enum::eFishAbilityType::DpPer, 0.5f);
        auto& events = *Skerry::QX_DataManager::Instance().fishEventData;
        events.InitFishEvent();
        if (c.angry) {
            // One angry stack of 100 percent doubles the total from 0.5 to 1.0, as the assertion
            // confirms. A hit using that total would be (1 - 1.0) x 150 = 0 and leave health at
            // 1000, so the two ways of reading the value cannot be confused.
            events.fishEventType = Rivercast::eFishEventType::Angry;
            events.dicFishEventAngryAbility[QX_Enum::eFishAbilityType::DpPer] = 100.0f;
            events.angryStackCount = 1;
            ASSERT_FLOAT_EQ(Skerry::QX_DataManager::Instance().fishData->GetTotalFishAbility(QX_Enum::eFishAbilityType::DpPer), 1.0f);
        }
        fish->maxHp = 1000.0f;
        fish->nowHp = 1000.0f;
        page->SetPartnerAutoSkillForFight();
        for (int i = 0; i < 4; ++i) page->UpdatePartner(0.25f);
        EXPECT_FLOAT_EQ(fish->nowHp, 925.0f) << c.what; // (1 - 0.5) x 150
        // The event data lives in the shared data manager and outlasts the case, so the event, its
        // ability table and the stack count are all put back here.
        events.InitFishEvent();
        events.dicFishEventAngryAbility.clear();
        events.angryStackCount = 0;
    }
}

TEST_F(PartnerFightTest, TheAutomaticSkillWaitsOutsideTheOpenFight) {
    AutoSkill(4.0f, 8.0f, 100, 0, 0); // 1 s
    struct Case {
        const char* what;
        int stage;
        eInGameStatus status;
        eFightingEvent event;
        float hp;
    };
    // Each case breaks one condition for the skill and keeps the others met, so a failure names
    // the condition that was ignored. Stage 101 serves as the ordinary stage.
    const Case cases[] = {
        {"the tutorial stage", Skerry::QX_Define::TUTORIAL_STAGE_INDEX, eInGameStatus::Fighting, eFightingEvent::None,
         1000},
        {"a runaway", 101, eInGameStatus::Fighting, eFightingEvent::RunAway_brake, 1000},
        {"a fever", 101, eInGameStatus::Fighting, eFightingEvent::Fever_start, 1000},
        {"a dead fish", 101, eInGameStatus::Fighting, eFightingEvent::None, 0},
        {"before the fight", 101, eInGameStatus::Biting, eFightingEvent::None, 1000},
    };
    for (const Case& c : cases) {
        page->tbStage = std::make_shared<tb_Stage>();
        page->tbStage->Index = c.stage;
        page->nowStatus = c.status;
        page->nowFightingEvent = c.event;
        fish->nowHp = c.hp;
        // Armed after the case's state is set, so the skill and its 1 s cool time are prepared in
        // that state. The 40 steps that follow cover 10 s, ten times what the skill would need to
        // fire.
        page->SetPartnerAutoSkillForFight();
        for (int i = 0; i < 40; ++i) page->UpdatePartner(0.25f);
        EXPECT_FLOAT_EQ(fish->nowHp, c.hp) << c.what;
        // The timer must stand still, not just hold back the hit. If it ran on during a runaway or
        // fever, the skill would strike the moment the fight opened again.
        EXPECT_EQ(page->partnerAutoSkillFlowTime, 0.0f) << c.what;
    }
}

// ---------------------------------------------------------------- on the fishing page

class PartnerOnThePageTest : public FishingTest {
protected:
    // Prepares the page tests: pool rows for both sizes of the partner's notice, one selected
    // partner, and a stage game on stage 101. All this is set before a test enters the fishing
    // scene, since the page reads it on the way in.
    void SetUp() override {
        FishingTest::SetUp();
        for (const char* notice : {"PartnerNotice", "PartnerNotice_Small"})
            AddPoolRow(notice, "Blueprints/0_Pool/Ui/Popup/");
        // The pool is marked as loaded by hand, as this fixture adds its rows directly and does
        // not wait for a loading step.
        Skerry::QX_PoolManager::Instance()->bLoaded = true;
        testing::ReplaceTableRows("Partner", {TableLine<tb_Partner>({{"Index", "70001"}})});
        testing::ReplaceTableRows("PartnerStatus", {TableLine<tb_PartnerStatus>(
                                                       {{"Index", "1"}, {"PartnerIdx", "70001"}, {"PartnerLevel", "1"}})});
        Rivercast::GameIoc::PartnerViewModel()->UpdatePartnerList({PartnerRecord(kPartner, 1, true)});
        // The number found here becomes the ending of the partner's text keys, as in
        // InGame_PartnerNotice_Good_70001. Were it another, the comment checks below would fail
        // for a reason hard to see, so SetUp stops here first.
        ASSERT_EQ(Rivercast::PartnerNoticeIndex(), kPartner);
        auto& data = Skerry::QX_DataManager::Instance();
        // Turned off so that the usual tests go to the cast without the handing over of the
        // sunglasses. The last test turns it on again before it enters.
        data.isInGameStartSunglasses = false;
        data.inGameType = QX_Enum::eInGameType::Stage;
        data.playerData = std::make_shared<PlayerData>();
        data.playerData->tbStage = tb_Stage::Manager.GetItemByIndex(101);
    }
    void TearDown() override {
        // The data manager is shared between tests, so the player data is dropped here before the
        // base fixture takes the scene down.
        Skerry::QX_DataManager::Instance().playerData.reset();
        FishingTest::TearDown();
    }

    static std::string InGameText(const std::string& key) {
        return Skerry::QX_Localization::Instance().GetText(key, Skerry::eTextCategory::InGame);
    }
    // The comment of the speech notice open under a parent, empty when none.
    template <class Notice>
    static std::string CommentUnder(engine::Transform* parent) {
        if (!parent) return "";
        // Only active direct children count, and the first one with a notice decides. A closed
        // notice may stay under the parent as an inactive child, so inactive ones are passed over.
        // A missing parent gives the same empty text as one with no notice open.
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::GameObject& child = parent->GetChild(i).gameObject();
            if (!child.activeSelf()) continue;
            if (auto* notice = child.GetComponent<Notice>(); notice && notice->comment) return notice->comment->text;
        }
        return "";
    }
    // A player's tap: once the blind of a change of scene has lifted.
    bool Tap(engine::GameObject& root, const char* name) {
        UntilTheBlindLifts();
        auto* go = engine::FindChild(root, name);
        // False means either that no object of that name was found or that the tap did not land,
        // so a test asserting on it covers both the layout and the button's state.
        return go && engine::EventSystem::Tap(*go);
    }
    Rivercast::RC_InGame_Ui* AtTheCast() {
        auto* page = EnterFishing();
        if (!page) return nullptr;
        // Until may also end without its condition being met, so the status is read once more and
        // a null pointer returned if the cast was not reached. The tests assert on that before
        // using the page.
        pump->Until([&] { return page->nowStatus == eInGameStatus::Cast_ready; });
        return page->nowStatus == eInGameStatus::Cast_ready ? page : nullptr;
    }
};

using Rivercast::eInGamePartnerViewStatus;
using Rivercast::ePopupUi;
using Rivercast::FlowNavigationHelper;

TEST_F(PartnerOnThePageTest, TheCloseViewOpensItsCheerMenuAndReturnsToTheCast) {
    AddTestPopup("Popup_PartnerCheer");
    auto* page = AtTheCast();
    ASSERT_NE(page, nullptr);
    auto& root = page->gameObject();
    auto* view = page->_partnerViewController.get();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->gameObject().activeSelf());

    // The button is tapped through the event system, which tests its place in the layout as well
    // as its handler. Later steps call the handler directly where only the state change matters.
    ASSERT_TRUE(Tap(root, "Button_ViewPartner"));
    EXPECT_EQ(page->partnerViewStatus, eInGamePartnerViewStatus::Moving_View);
    EXPECT_FALSE(page->uiButtons_Ready->activeSelf());
    // During the camera's move: a second press and the back key do nothing.
    pump->Seconds(0.3);
    // Called 0.3 s into the move. If this press were taken, it would turn the view round before it
    // arrived, and the status after the next 0.3 s would show it.
    page->OnBtnReturnAndViewPartner();
    FlowNavigationHelper::BackKey();
    pump->Seconds(0.3);
    EXPECT_EQ(page->partnerViewStatus, eInGamePartnerViewStatus::Moving_View);
    EXPECT_FALSE(view->IsVisible);
    // This brings the time to 0.3 + 0.3 + 0.15 = 0.75 s. The view is still moving at 0.6 s and has
    // arrived now, so the move lasts between the two; the later waits of 0.75 s rest on the same
    // figure.
    pump->Seconds(0.15);
    EXPECT_EQ(page->partnerViewStatus, eInGamePartnerViewStatus::Partner_View);
    EXPECT_TRUE(view->IsVisible);
    EXPECT_TRUE(view->gameObject().activeInHierarchy());
    // The back key pressed during the move must not fall through to the page's pause menu either.
    EXPECT_EQ(FlowNavigationHelper::GetPopupViewController<Skerry::ViewController>(ePopupUi::InGame_PopupMenu), nullptr);

    // The cheer menu: both buttons off while it is open, until a partner
    // screen lets the figure be tapped again.
    ASSERT_TRUE(Tap(root, "Button_PartnerCheer"));
    pump->Frames(2);
    EXPECT_TRUE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_PartnerCheer));
    EXPECT_FALSE(view->_openButton->interactable());
    EXPECT_FALSE(view->_returnButton->gameObject().activeSelf());
    // Stands in for a partner screen's message. The value true gives back both the open button and
    // the return button, without the menu being closed.
    engine::MessageBroker::Default().Publish(Rivercast::ActivePartnerMainInteraction{true});
    EXPECT_TRUE(view->_openButton->interactable());
    EXPECT_TRUE(view->_returnButton->gameObject().activeSelf());

    // Back: the menu closes with the view, the camera returns, then the cast's buttons.
    ASSERT_TRUE(Tap(root, "Button_PartnerReturn"));
    pump->Frames(2);
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_PartnerCheer));
    EXPECT_FALSE(view->IsVisible);
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_EQ(page->partnerViewStatus, eInGamePartnerViewStatus::Moving_View);
    // The way back is a camera move of its own with the same Moving_View status, and the cast's
    // buttons return only at its end. A player therefore cannot cast while the camera is still
    // travelling.
    pump->Seconds(0.75);
    EXPECT_EQ(page->partnerViewStatus, eInGamePartnerViewStatus::Cast_Ready);
    EXPECT_TRUE(page->uiButtons_Ready->activeSelf());
    // A message after the view closed no longer reaches it.
    engine::MessageBroker::Default().Publish(Rivercast::ActivePartnerMainInteraction{false});
    // The message carried false, which would have switched the button off had the view still been
    // listening. Its staying on shows that the subscription ends with the view.
    EXPECT_TRUE(view->_openButton->interactable());

    // The back key in the view returns to the cast as well.
    page->OnBtnReturnAndViewPartner();
    pump->Seconds(0.75);
    // The arrival has to be certain before the back key is pressed, because during the move the
    // key is ignored, as shown above, and the check after it would then pass without meaning
    // anything.
    ASSERT_EQ(page->partnerViewStatus, eInGamePartnerViewStatus::Partner_View);
    FlowNavigationHelper::BackKey();
    EXPECT_EQ(page->partnerViewStatus, eInGamePartnerViewStatus::Moving_View);
    pump->Seconds(0.75);
    EXPECT_EQ(page->partnerViewStatus, eInGamePartnerViewStatus::Cast_Ready);
}

TEST_F(PartnerOnThePageTest, ACheerMenuThatDoesNotOpenGivesTheButtonsBack) {
    // A partner without a touch voice, and no cheer popup in this build of the screens.
    testing::ReplaceTableRows("Partner", {TableLine<tb_Partner>({{"Index", "70009"}})});
    // The new partner needs a status row at its own index and level too, just as 70001 has one in
    // SetUp.
    testing::ReplaceTableRows("PartnerStatus", {TableLine<tb_PartnerStatus>(
                                                   {{"Index", "1"}, {"PartnerIdx", "70009"}, {"PartnerLevel", "1"}})});
    Rivercast::GameIoc::PartnerViewModel()->UpdatePartnerList({PartnerRecord(70009, 1, true)});
    auto* page = AtTheCast();
    ASSERT_NE(page, nullptr);
    page->OnBtnReturnAndViewPartner();
    pump->Seconds(0.75);
    auto* view = page->_partnerViewController.get();
    ASSERT_TRUE(view && view->IsVisible);
    // No popup is registered in this test, unlike the one before, so opening fails. The handler
    // switches both buttons off for an open menu and must undo that here, or the player could
    // neither try again nor leave the close view.
    view->OnClickOpenPartnerMenu();
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_PartnerCheer));
    EXPECT_TRUE(view->_openButton->interactable());
    EXPECT_TRUE(view->_returnButton->gameObject().activeSelf());
}

TEST_F(PartnerOnThePageTest, ThePartnerCommentsOnTheFight) {
    auto* page = AtTheCast();
    ASSERT_NE(page, nullptr);
    // Only the partner's index is filled in; the comments need to know who speaks, not which
    // skills it has.
    page->partnerSkillDesc = std::make_shared<PartnerSkillDesc>(); // the strike's partner
    page->partnerSkillDesc->PartnerIndex = kPartner;
    using Speech = Rivercast::RC_InGame_PartnerNotice;
    struct Case {
        const char* what;
        std::function<void()> moment;
        std::string comment;
    };
    // The two failure comments have a text for each partner, while the fever comment's key carries
    // no partner number and is shared. The cases run without closing the notice in between, so
    // each one must also replace the comment before it.
    const Case cases[] = {
        {"tension failure", [&] { page->SetFishEscapePartnerNotice(true); }, "InGame_PartnerNotice_FailTension_70001"},
        {"line too short", [&] { page->SetFishEscapePartnerNotice(false); }, "InGame_PartnerNotice_FailDistance_70001"},
        {"fever", [&] { page->SetFightingEvent(eFightingEvent::Fever_notice); }, "InGame_PartnerNotice_FeverTouchScreen"},
    };
    for (const Case& c : cases) {
        c.moment();
        EXPECT_EQ(CommentUnder<Speech>(page->partnerNoticeParent.get()), InGameText(c.comment)) << c.what;
        // Without a time limit: still there much later, one notice at a time.
        pump->Seconds(10.0);
        EXPECT_EQ(CommentUnder<Speech>(page->partnerNoticeParent.get()), InGameText(c.comment)) << c.what;
    }
    // The fever notice has no time limit, so the start of the fever is what takes it away. The
    // event is then set back to None so the page is not left in a fever.
    page->SetFightingEvent(eFightingEvent::Fever_start);
    EXPECT_EQ(CommentUnder<Speech>(page->partnerNoticeParent.get()), "");
    page->SetFightingEvent(eFightingEvent::None);
}

TEST_F(PartnerOnThePageTest, TheBrakeResultShowsItsLabelAndThePartnersShortComment) {
    auto* page = AtTheCast();
    ASSERT_NE(page, nullptr);
    auto* notice = page->noticeBrakeResult.get();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->gameObject().activeSelf());
    using Speech = Rivercast::RC_InGame_PartnerNotice;
    struct Case {
        Rivercast::eBrakeResult result;
        const char* label;
        const char* comment;
    };
    const Case cases[] = {
        {Rivercast::eBrakeResult::Perfect, "OnlyEn_COOL", "InGame_PartnerNotice_Perfect_70001"},
        {Rivercast::eBrakeResult::Good, "OnlyEn_NICE", "InGame_PartnerNotice_Good_70001"},
        {Rivercast::eBrakeResult::Miss, "OnlyEn_OOPS", "InGame_PartnerNotice_Oops_70001"},
    };
    auto& texts = Skerry::QX_Localization::Instance();
    // The three results run through the same banner one after another. Each pass waits until both
    // the banner and the comment are gone, so the next starts from an empty page.
    for (const Case& c : cases) {
        notice->SetActive(true, c.result);
        EXPECT_TRUE(notice->gameObject().activeSelf()) << c.label;
        EXPECT_EQ(notice->textResult->text, texts.GetText(c.label, Skerry::eTextCategory::OnlyEn));
        EXPECT_EQ(CommentUnder<Speech>(page->partnerNoticeParent.get()), InGameText(c.comment)) << c.label;
        // At 1.1 s the check falls between the two limits of 1 s and 1.5 s. The further 0.5 s
        // makes 1.6 s, past the comment's limit as well, which shows that the two close by
        // separate timers.
        pump->Seconds(1.1); // the banner goes after 1 s, the comment after 1.5 s
        EXPECT_FALSE(notice->gameObject().activeSelf()) << c.label;
        EXPECT_EQ(CommentUnder<Speech>(page->partnerNoticeParent.get()), InGameText(c.comment)) << c.label;
        pump->Seconds(0.5);
        EXPECT_EQ(CommentUnder<Speech>(page->partnerNoticeParent.get()), "") << c.label;
    }
}

TEST_F(PartnerOnThePageTest, TheGroggyFishGetsASmallCommentUntilItRevives) {
    auto* page = AtTheCast();
    ASSERT_NE(page, nullptr);
    using Small = Rivercast::RC_InGame_PartnerNotice_Small;
    auto* parent = page->partnerNoticeSmallParent.get();
    page->SetFishDieNoti(true);
    // The text is one of three chosen at random, so the test accepts any of them and keeps the one
    // shown. The later check compares with this copy and so also proves that the text does not
    // change while the notice stays open.
    const std::string groggy = CommentUnder<Small>(parent);
    EXPECT_TRUE(groggy == InGameText("InGame_PartnerNotice_Groggy_1_70001") ||
                groggy == InGameText("InGame_PartnerNotice_Groggy_2_70001") ||
                groggy == InGameText("InGame_PartnerNotice_Groggy_3_70001"))
        << groggy;
    pump->Seconds(10.0);
    EXPECT_EQ(CommentUnder<Small>(parent), groggy); // stays until closed
    // A second groggy moment replaces it: one small notice.
    page->SetFishDieNoti(true);
    // Counts active children only, because a notice that was replaced may still hang under the
    // parent switched off.
    int open = 0;
    for (int i = 0; i < parent->childCount(); ++i) open += parent->GetChild(i).gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(open, 1);
    page->SetFishDieNoti(false);
    // A few frames are allowed for the notice to close. The page must also let go of its pointer,
    // checked last, so that it does not hold on to a closed notice.
    pump->Frames(10);
    EXPECT_EQ(CommentUnder<Small>(parent), "");
    EXPECT_EQ(page->partnerNoticeSmall.get(), nullptr);
}

// A retried stage fish takes no radar: the button is hidden and the partner
// says why.
TEST_F(PartnerOnThePageTest, AStageFishRetriedIsAnnouncedAtTheCastInPlaceOfTheRadar) {
    struct Case {
        int retryCount;
        bool says;
    };
    // The retry count is stored before the scene is entered, and each pass enters it anew, so the
    // second case does not depend on what the first one left on the page.
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        Skerry::QX_DataManager::Instance().playerData->SetRetryCount(101, c.retryCount);
        auto* page = AtTheCast();
        ASSERT_NE(page, nullptr);
        // Setting the same status again runs the work of entering the cast once more. The notice
        // and the radar button must be right after that too.
        page->SetStatus(eInGameStatus::Cast_ready);
        EXPECT_EQ(CommentUnder<Rivercast::RC_InGame_PartnerNotice>(page->partnerRadarNoticeParent.get()),
                  c.says ? InGameText("InGame_PartnerNotice_Retry_Check_70001") : "")
            << c.retryCount;
        auto* radar = engine::FindChild(page->gameObject(), "Button_radarSetting");
        ASSERT_NE(radar, nullptr);
        // The button and the notice are opposites: with 0 retries the radar is shown and nothing
        // is said, with 1 retry the radar is hidden and the partner explains.
        EXPECT_EQ(radar->activeSelf(), !c.says) << c.retryCount;
    }
}

TEST_F(PartnerOnThePageTest, TheSkillCameraRaisesItsFlagForOneFrameAndEnds) {
    auto* page = AtTheCast();
    ASSERT_NE(page, nullptr);
    auto* camera = Skerry::QX_Camera::Instance();
    ASSERT_NE(camera, nullptr);
    auto* skillCam = camera->PartnerActiveSkillCam.get();
    ASSERT_NE(skillCam, nullptr);
    ASSERT_TRUE(skillCam->camera && skillCam->animator);
    EXPECT_FALSE(skillCam->camera->enabled());
    // One call switches the camera on and raises the animator's flag. The flag drops by itself
    // after a frame, so the animation is set off once, while the camera stays on until it is ended
    // explicitly.
    camera->SetPartnerActiveSkillCam();
    EXPECT_TRUE(skillCam->camera->enabled());
    EXPECT_TRUE(skillCam->animator->GetBool("ActiveSkill"));
    pump->Frame();
    EXPECT_FALSE(skillCam->animator->GetBool("ActiveSkill"));
    EXPECT_TRUE(skillCam->camera->enabled());
    // Nothing in the frame before switched the camera off, so this call is what hands the picture
    // back.
    skillCam->EndPartnerActiveSkillCam();
    EXPECT_FALSE(skillCam->camera->enabled());
}

// At a new stage the partner hands the sunglasses over with its own voice,
// when it has one recorded, and not before the intro reaches that moment.
TEST_F(PartnerOnThePageTest, ThePartnerSpeaksAsItGivesTheSunglasses) {
    auto* deskObject = engine::GameObject::Create("QX_SoundDesk");
    // Entering the fishing page loads another scene, which would destroy the sound desk and its
    // record of calls. Marking it to survive keeps both for the checks at the end.
    engine::DontDestroyOnLoad(deskObject);
    auto* desk = deskObject->AddComponent<engine::AudioManager>();
    // The bus is added before the group that names it. The group's name must match the eSound
    // entry checked below, since that is how the partner's voice is found.
    desk->AddBus("BusEffect");
    desk->AddGroup({"VC_Give_70001", "BusEffect", {}, 2.0, false});
    // Overrides the false from SetUp and has to come before EnterFishing, as the page chooses its
    // intro while it starts.
    Skerry::QX_DataManager::Instance().isInGameStartSunglasses = true;
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    const auto voice = Skerry::QX_Enum::eSound::VC_Give_70001;
    auto& sound = Skerry::QX_Sound::Instance();
    // Collected inside the wait, so the voice is looked for at each check during the delay and not
    // just once. A single early sound stays recorded even if it has ended by the time the
    // sunglasses are given.
    bool heardEarly = false;
    pump->Until([&] {
        if (page->nowStatus == eInGameStatus::Fishing_Prepare_Delay) heardEarly |= sound.IsPlaying(voice);
        return page->nowStatus == eInGameStatus::Fishing_Sunglasses_Give;
    });
    ASSERT_EQ(page->nowStatus, eInGameStatus::Fishing_Sunglasses_Give);
    EXPECT_FALSE(heardEarly);
    EXPECT_TRUE(sound.IsPlaying(voice));
    // IsPlaying alone would not notice a voice started twice, so the desk's recorded calls are
    // counted and must show exactly one.
    int plays = 0;
    for (const auto& call : desk->calls()) plays += call.operation == "PlaySoundAndForget" && call.target == "VC_Give_70001";
    EXPECT_EQ(plays, 1);
}

} // namespace
} // namespace fishing_test
