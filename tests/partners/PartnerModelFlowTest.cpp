// The partner model end to end against the loopback server: the login load
// and the calls a player makes in the partner room, with the reactive values
// seen by subscribers attached before, and every request's body.
#include "tests/partners/PartnerFixture.h"

#include "framework/NetFormat.h"

namespace partners_test {
namespace {

// Neither partner is flagged as selected, so the model has to choose one itself. Partner 70001
// gets passive 301 and active 501 but neither passive 302 nor an automatic skill, which leaves
// both locked for the unlock steps. The bowls start at 50 and 30 points, so a change of partner
// shows in the ratio.
json LoginAnswer() {
    return {{"partner_status", {WirePartner(70001, 2, 75, false), WirePartner(70002, 2, 100, false)}},
            {"partenr_bag_filled", 0},
            {"partner_inven",
             {WireInven(1, 7101, 38, 3), WireInven(2, 7003, 32, 1), WireInven(3, 7202, 36, 1)}},
            {"user_skill",
             {WireSkill(70001, 301, 1), WireSkill(70001, 501, 1), WireSkill(70002, 311, 1), WireSkill(70002, 502, 1)}},
            {"user_costume", {WireCostume(7001, 70001, true)}},
            {"user_fishbowl",
             {WireBowl(1, 70001, 50, true), WireBowl(2, 70002, 30, true)}},
            {"user_cheer", json::array()}};
}

class PartnerFlowTest : public PartnerTest {
protected:
    // Scripts the login reply, then loads the partner room. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void Login() {
        Answer("/partner/partnerinfoAll", LoginAnswer());
        ASSERT_TRUE(Run(Model()->RequestPartnerRoom()));
    }
    // One line per value seen, in the order seen.
    void Trace() {
        // Subscribing delivers the current value at once, so the trace opens with one entry per
        // subscription, before any request. The fixed order of the three makes the expected lists
        // predictable, and two decimals keep float noise out of the comparison.
        auto m = Model();
        m->SelectedPartnerExp().Subscribe([this](float v) { trace.push_back("exp " + sys::Format("{0:F2}", v)); });
        m->SelectedPartnerLevel().Subscribe([this](int v) { trace.push_back("level " + std::to_string(v)); });
        m->SelectedFishbowlPointNormalize().Subscribe(
            [this](float v) { trace.push_back("ratio " + sys::Format("{0:F2}", v)); });
    }
    std::vector<std::string> trace;
};

TEST_F(PartnerFlowTest, PartnerModelFlow) {
    GiveMaterials(10, 10);
    GiveCoins(100000);
    // Attached before the login, so the trace holds the three starting values followed by the
    // three that the login sets.
    Trace();
    Login();
    auto m = Model();

    // Nobody flagged: the first record. 75 - 50 of the level's 100.
    EXPECT_EQ(trace, (std::vector<std::string>{"exp 0.00", "level 1", "ratio 0.00", "exp 25.00", "level 2",
                                               "ratio 0.50"}));
    ASSERT_TRUE(m->GetSelectedPartner());
    EXPECT_EQ(m->GetSelectedPartner()->PartnerIndex, 70001);
    EXPECT_EQ(m->GetSelectedPartner()->MaxExp, 100);
    // What the first load brings counts as already seen, so neither the icon nor any entry is
    // marked as new.
    EXPECT_FALSE(m->InventoryNewIcon().Value());
    for (const auto& e : m->Inventory()) EXPECT_FALSE(e->IsNew) << e->Item->idx;
    EXPECT_TRUE(m->IsUnlockedPartnerItem(7001));
    EXPECT_EQ(m->GetEquipCostumeIndex(PartnerItemType::Clothes), 7001);
    ASSERT_TRUE(m->GetPartnerSkill());
    // The login listed no automatic skill for this partner, so it starts locked.
    EXPECT_FALSE(m->GetPartnerSkill()->Auto.Unlocked);
    // The login sent no cheer at all, so the entries come from the table and not from the player's
    // records.
    EXPECT_EQ(m->Cheers().size(), 5u) << "one per cheer id of the table";

    // Gifts: two of the stackable gift; the partner reaches level 3 and a
    // new uid comes with the bag.
    trace.clear();
    // Of the three bag entries only the one with index 7101 is a gift; the other two have item
    // types outside that category.
    auto gifts = m->GetPartnerItems(PartnerInventoryCategory::Gift);
    ASSERT_EQ(gifts.size(), 1u);
    // The amount to give is set on the entry itself, and the request reads it from there.
    gifts[0]->GiftAmount.SetValue(2);
    Answer("/partner/levelup",
           {{"partner_status", WirePartner(70001, 3, 160, true)},
            {"partner_inven",
             {WireInven(1, 7101, 38, 1), WireInven(2, 7003, 32, 1), WireInven(3, 7202, 36, 1),
              WireInven(5, 7102, 38, 1)}}});
    ASSERT_TRUE(Run(m->RequestGiveToGift(gifts)));
    // Level 2 starts at 50 and needs 100, so level 3 starts at 150. Of the 160 points 10 count
    // towards it, and 6.67 percent means that the level needs 150. The bowl did not change, so no
    // ratio entry appears.
    EXPECT_EQ(trace, (std::vector<std::string>{"exp 6.67", "level 3"}));
    std::vector<int> fresh;
    for (const auto& e : m->Inventory())
        if (e->IsNew) fresh.push_back(e->Item->idx);
    // Uid 1 came back with a different count but was known before, so only uid 5 is new.
    EXPECT_EQ(fresh, std::vector<int>{5});
    EXPECT_EQ(attribution->events(), std::vector<std::string>{"partner_gift"});

    // A new partner from the unlock item.
    Answer("/partner/add", {{"partner_status", WirePartner(70003, 1, 0, false)},
                            {"cur_costum", json::array()},
                            {"user_skill", {WireSkill(70003, 321, 1)}},
                            {"user_fishbowl", json::array()},
                            {"user_cheer", {WireCheer(70001, 1, 0, false)}}});
    // The arguments are the bag record's uid 3, its item index 7202 and the partner to unlock. The
    // reply carries no bag, so the model has to remove the used item itself, which the lookup of
    // 7202 below confirms.
    ASSERT_TRUE(Run(m->RequestUnlockPartner(3, 7202, 70003)));
    EXPECT_FALSE(m->PartnerChangeNewIcon().Value()) << "only a check sets the flag";
    m->CheckNewPartner();
    EXPECT_TRUE(m->PartnerChangeNewIcon().Value());
    EXPECT_TRUE(m->CheckNextNewPartner(70003));
    EXPECT_EQ(m->GetPartnerItems(7202).size(), 0u);
    ASSERT_TRUE(m->GetSkillDesc(70003));
    m->SetPartnerDisableNewIcon(70003);
    // 70003 was the only new partner, so clearing its mark also turns the shared icon off.
    EXPECT_FALSE(m->PartnerChangeNewIcon().Value());
    EXPECT_EQ(m->GetSelectedPartner()->PartnerIndex, 70001);

    // Passive unlock (no attribution at level 1) and raise (attribution),
    // active (always), automatic unlock (none at level 1).
    attribution = std::make_shared<engine::HeadlessAttribution>();
    // A fresh recorder, so the gift event from above does not count in the checks that follow.
    engine::PlatformServices::SetAttribution(attribution);
    // This pointer is held over all the skill calls below, and the last check of the group proves
    // that it is still the model's own set.
    auto skills = m->GetPartnerSkill();
    ASSERT_EQ(skills->Passive.size(), 2u);
    // A reference into the vector, used only until the first reply arrives; the later checks index
    // the vector again.
    const auto& locked = skills->Passive[1];
    ASSERT_EQ(locked.SkillId, 302);
    EXPECT_FALSE(locked.Unlocked);
    ASSERT_TRUE(locked.NextItem);
    Answer("/partner/skillUpPassive", {{"user_skill", WireSkill(70001, 302, 1)}, {"player", WirePlayer(99000)}});
    // The request names the row to be reached, not the one held, so it passes NextItem. For a
    // locked skill that is its level 1 row.
    ASSERT_TRUE(Run(m->RequestPassiveSkillEnhance(locked.NextItem->Index)));
    EXPECT_TRUE(skills->Passive[1].Unlocked);
    EXPECT_EQ(skills->Passive[1].Level, 1);
    EXPECT_EQ(Held(9002), 10) << "an unlock lists no material and takes none";
    EXPECT_EQ(Player()->GetCoin(), 99000);
    EXPECT_TRUE(attribution->events().empty());

    Answer("/partner/skillUpPassive", {{"user_skill", WireSkill(70001, 301, 2)}});
    ASSERT_TRUE(Run(m->RequestPassiveSkillEnhance(skills->Passive[0].NextItem->Index)));
    EXPECT_EQ(skills->Passive[0].Level, 2);
    EXPECT_EQ(skills->Passive[0].Item->Index, 3012);
    // After the raise both rows have moved on by one: 3012 is held and 3013 comes next.
    EXPECT_EQ(skills->Passive[0].NextItem->Index, 3013);
    EXPECT_EQ(Held(9002), 8) << "the second level's two shells";
    EXPECT_EQ(attribution->events(), std::vector<std::string>{"partner_skill_reinforce"});

    Answer("/partner/skillUpActive", {{"user_skill", WireSkill(70001, 501, 2)}});
    ASSERT_TRUE(Run(m->RequestActiveSkillEnhance(skills->Active.NextItem->SkillIndex)));
    EXPECT_EQ(skills->Active.Level, 2);
    EXPECT_EQ(skills->Active.SkillIndex, 5012);
    // Raising the active skill to level 2 takes four of the ten stones.
    EXPECT_EQ(Held(9001), 6);
    // The passive raise was the first event and this is the second. The automatic unlock below
    // must leave the count at two.
    EXPECT_EQ(attribution->events().size(), 2u);

    Answer("/partner/skillUpAuto", {{"user_skill", WireSkill(70001, 601, 1)}});
    ASSERT_TRUE(Run(m->RequestAutoSkillEnhance(skills->Auto.NextItem->SkillIndex)));
    EXPECT_TRUE(skills->Auto.Unlocked);
    EXPECT_EQ(skills->Auto.Level, 1);
    EXPECT_EQ(skills->Auto.Item.SkillIndex, 6011);
    EXPECT_EQ(Held(9001), 6) << "an unlock lists no material and takes none";
    EXPECT_EQ(attribution->events().size(), 2u);
    EXPECT_EQ(m->GetPartnerSkill(), skills) << "the set is patched in place";

    // The cheer in use.
    Answer("/partner/cheerUse", {{"user_cheer", WireCheer(70001, 1, 0, true)}});
    ASSERT_TRUE(Run(m->RequestChangeCheer(1)));
    const auto cheers = m->GetPartnerCheerData();
    ASSERT_EQ(cheers.size(), 3u) << "Quenna's three cheers";
    // The reply names only cheer 1, yet the check covers the partner's other cheers too: they must
    // read as not selected.
    for (const auto& cheer : cheers) EXPECT_EQ(cheer->Selected, cheer->CheerId == 1) << cheer->CheerId;

    // The partner change: level, experience and the bowl ratio follow.
    trace.clear();
    // The reply lists all three partners, and the flag alone decides which one is selected.
    Answer("/partner/partnerChange",
           {{"parner_info",
             {WirePartner(70001, 3, 160, false), WirePartner(70002, 2, 100, true), WirePartner(70003, 1, 0, false)}}});
    ASSERT_TRUE(Run(m->RequestPartnerChange(70002)));
    // Partner 70002 has 100 points, of which 50 lie above the start of level 2, and the level
    // needs 100, hence 50.00. The ratio now comes from that partner's bowl, with 30 points.
    EXPECT_EQ(trace, (std::vector<std::string>{"exp 50.00", "level 2", "ratio 0.30"}));
    EXPECT_EQ(m->GetSelectedPartner()->PartnerIndex, 70002);

    // An error answer changes nothing.
    const std::string before = Snapshot(*m);
    // The body is well formed and would select 70001 if it were applied. Only the error code tells
    // the model to ignore it, so the equal snapshots prove that the code is checked first.
    Answer("/partner/partnerChange",
           {{"parner_info", {WirePartner(70001, 3, 160, true)}}}, 1006);
    int code = 0;
    auto handle = m->RequestPartnerChange(70001)->OnError([&](const auto& r) { code = r.code; });
    EXPECT_FALSE(Run(handle));
    EXPECT_EQ(code, 1006);
    EXPECT_EQ(Snapshot(*m), before);
    // The message is evaluated only when the check fails, and then the list has a first entry.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each request of the model with the body the server receives.
struct BodyCase {
    std::string path;
    std::function<void(PartnerViewModel&)> call;
    // Compared as parsed JSON, so the order of the keys does not matter but an extra or missing
    // key fails.
    json body;
};

TEST_F(PartnerFlowTest, RequestBodies) {
    Login();
    auto m = Model();
    // A pooled partner change record keeps the "item_idx" its last use left.
    {
        auto pooled = Rivercast::Service::ChangePartnerService::Spawn();
        // The value is left in the record before it goes back to the pool. The partner change case
        // below takes that record out again without setting the field, so its expected body
        // contains item_idx 77.
        pooled->Context->item_idx = 77;
        Rivercast::ProtocolServicePool::Despawn(pooled.get());
    }
    // Several cases read NextItem from this set when they are called. The empty replies raise
    // nothing, so those rows stay at 3012, 5012 and 6011 throughout.
    const auto skills = m->GetPartnerSkill();
    const std::vector<BodyCase> cases{
        {"/partner/nameChange", [](auto& v) { v.RequestChangeName("Kiri", 70001); },
         {{"partner_idx", 70001}, {"change_name", "Kiri"}}},
        {"/partner/partnerChange", [](auto& v) { v.RequestPartnerChange(70002); },
         {{"partner_idx", 70002}, {"item_idx", 77}}},
        {"/partner/dressinput", [](auto& v) { v.RequestUnlockCostume(2); }, {{"partner_idx", 70001}, {"item_idx", 2}}},
        {"/partner/dresschange", [](auto& v) { v.RequestChnageCostume(7003, PartnerItemType::AccHead); },
         {{"partner_idx", 70001}, {"item_type", 32}, {"item_idx", 7003}}},
        {"/partner/sellitem", [](auto& v) { v.RequestSellPartnerItem(1); },
         {{"item_type", 38}, {"partner_item_idx", 1}}},
        {"/partner/add", [](auto& v) { v.RequestUnlockPartner(3, 7202, 70003); },
         {{"partner_idx", 70003}, {"item_idx", 7202}}},
        {"/partner/levelup",
         [](auto& v) {
             auto gifts = v.GetPartnerItems(PartnerInventoryCategory::Gift);
             // Two of the three held are offered. The body lists the gift by its item index 7101,
             // not by its uid 1.
             gifts[0]->GiftAmount.SetValue(2);
             v.RequestGiveToGift(gifts);
         },
         {{"partner_idx", 70001}, {"gift_items", {{{"item_idx", 7101}, {"count", 2}}}}}},
        {"/partner/skillUpPassive", [&](auto& v) { v.RequestPassiveSkillEnhance(skills->Passive[0].NextItem->Index); },
         {{"skill_idx", 3012}, {"partner_idx", 70001}}},
        {"/partner/skillUpActive", [&](auto& v) { v.RequestActiveSkillEnhance(skills->Active.NextItem->SkillIndex); },
         {{"skill_idx", 5012}}},
        {"/partner/skillUpAuto", [&](auto& v) { v.RequestAutoSkillEnhance(skills->Auto.NextItem->SkillIndex); },
         {{"skill_idx", 6011}, {"partner_idx", 70001}}},
        {"/partner/skillUpActiveBuff", [](auto& v) { v.RequestActiveSkillBuffEnhance(501, 701); },
         {{"skill_id", 501}, {"skill_buff_id", 701}}},
        {"/partner/skillUpAutoBuff", [](auto& v) { v.RequestAutoSkillBuffEnhance(601, 801); },
         {{"skill_id", 601}, {"skill_buff_id", 801}}},
        {"/partner/cheerUp", [](auto& v) { v.RequestCheerEnhance(v.GetPartnerCheerData()[0]); },
         {{"cheer_idx", 101}, {"partner_idx", 70001}}},
        {"/partner/cheerUse", [](auto& v) { v.RequestChangeCheer(1); }, {{"cheer_id", 1}, {"partner_idx", 70001}}},
        {"/partner/changeFishBowl", [](auto& v) { v.RequestChangeFishBowl(2); },
         {{"fishbowl_id", 2}, {"partner_idx", 70001}}},
        {"/partner/fishbowlreward", [](auto& v) { v.RequestFishBowlGift(1); },
         {{"fishbowl_id", 1}, {"partner_idx", 70001}}},
        // Last: its empty answer empties the model.
        {"/partner/partnerinfoAll", [](auto& v) { v.RequestPartnerRoom(); }, json::object()},
    };
    // Guards the list itself: a case lost in an edit would otherwise go unnoticed, because the
    // loop checks only what is there.
    ASSERT_EQ(cases.size(), 17u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // An answer with nothing in it: the model stays on partner 70001.
        Answer(c.path);
        // Taken before the call, so waiting for the count to grow proves that this request has
        // arrived and LastBody does not read an older one.
        const std::size_t sent = server.requestCount();
        c.call(*m);
        EXPECT_TRUE(PumpUntil([&] { return server.requestCount() > sent; }));
        // Lets the reply be handled before the next case starts, so no two requests overlap.
        Settle();
        EXPECT_EQ(LastBody(c.path), c.body);
    }
    // The entries have to come in pairs over the whole run, and the next check makes sure that
    // there were some at all.
    EXPECT_EQ(screens.indicator.size() % 2, 0u);
    EXPECT_FALSE(screens.indicator.empty());
}

TEST_F(PartnerFlowTest, GiftsWithNothingPutInSendAnEmptyList) {
    Login();
    auto m = Model();
    Answer("/partner/levelup");
    // The gift entry is passed in with its amount untouched. It is left out of the body, the
    // request is still sent, and no gift event is recorded although the call succeeds.
    ASSERT_TRUE(Run(m->RequestGiveToGift(m->GetPartnerItems(PartnerInventoryCategory::Gift))));
    EXPECT_EQ(LastBody("/partner/levelup"), (json{{"partner_idx", 70001}, {"gift_items", json::array()}}));
    EXPECT_TRUE(attribution->events().empty());
}

TEST_F(PartnerFlowTest, RenameAppliesThePlayerBeforeThePartner) {
    Login();
    auto m = Model();
    std::vector<std::string> seen;
    // What a screen reads once the call is over: both values are new.
    Answer("/partner/nameChange", {{"player", WirePlayer(10)}, {"partner_status", WirePartner(70001, 2, 75, false, "Kiri")}});
    // The callback joins the returned handle before Run drives it. It reads the coins and the name
    // at the moment of success, so "10 Kiri" shows that both records were applied before the
    // caller was told.
    auto handle = m->RequestChangeName("Kiri", 70001)->OnSuccess([&](const auto&) {
        seen.push_back(std::to_string(Player()->GetCoin()) + " " + m->GetPartnerName());
    });
    ASSERT_TRUE(Run(handle));
    EXPECT_EQ(seen, std::vector<std::string>{"10 Kiri"});
    // WirePartner sets name_check because a name was given, and the model takes the flag over.
    EXPECT_TRUE(m->GetSelectedPartner()->NameCheck);
}

TEST_F(PartnerFlowTest, FishBowlRewardAndChange) {
    Login();
    auto m = Model();
    Answer("/partner/fishbowlreward",
           {{"player", WirePlayer(5)},
            {"drop_items", {{{"idx", 950}, {"item_idx", 9001}, {"item_type", 9}, {"count", 2}}}},
            {"drop_partner_invens", {WireInven(8, 7103, 38, 1)}},
            {"user_fishbowl", WireBowl(1, 70001, 0, true)}});
    ASSERT_TRUE(Run(m->RequestFishBowlGift(1)));
    // The reply sends the bowl back with 0 points, and the selected partner's ratio has to follow.
    EXPECT_EQ(m->SelectedFishbowlPointNormalize().Value(), 0.0f);
    // Nothing was given to this player before, so both pieces come from the reward.
    EXPECT_EQ(Held(9001), 2);
    ASSERT_EQ(m->GetPartnerItems(7103).size(), 1u);
    // Uid 8 was not in the login bag, so the entry counts as new.
    EXPECT_TRUE(m->GetPartnerItems(7103)[0]->IsNew);
    EXPECT_EQ(attribution->events(), std::vector<std::string>{"partner_fishbowl_reward"});

    // The bowl change applies every bowl record of the answer.
    Answer("/partner/changeFishBowl", {{"user_fishbowl", {WireBowl(1, 70001, 120, true)}}});
    ASSERT_TRUE(Run(m->RequestChangeFishBowl(1)));
    // 120 points give 1.2, so the ratio is not capped at 1. That fraction has no exact float form,
    // hence the tolerant comparison, while the zero above can be compared exactly.
    EXPECT_FLOAT_EQ(m->SelectedFishbowlPointNormalize().Value(), 1.2f);
    // The bowl is past full, so its gift can be collected.
    EXPECT_TRUE(m->IsReceiveFishBowlGift());
}

TEST_F(PartnerFlowTest, SkillsTakeThePartnerSelectedWhenAsked) {
    Login();
    auto m = Model();
    GiveMaterials(10, 10);
    // The set of 70001, kept so that it can still be examined after the selection has moved away.
    const auto before = m->GetPartnerSkill();
    // The passive answer arrives after the selection moved to 70002.
    Answer("/partner/skillUpPassive", {{"user_skill", WireSkill(70001, 301, 2)}});
    // Only started here. The handle is run after the selection has changed, which puts the reply
    // on the far side of that change.
    auto passive = m->RequestPassiveSkillEnhance(3012);
    Rivercast::Service::Param::Partner other;
    other.partner_idx = 70002;
    other.level = 2;
    other.exp = 100;
    other.selected = true;
    // Moves the selection locally, without a request, so that nothing else drives the pending call
    // forward.
    m->UpdatePartnerInfo(other);
    ASSERT_EQ(m->GetSelectedPartner()->PartnerIndex, 70002);
    ASSERT_TRUE(Run(passive));
    // The raise lands in the set of the partner who was selected when the call was made, and the
    // new partner's first passive stays at level 1.
    EXPECT_EQ(before->Passive[0].Level, 2);
    EXPECT_EQ(m->GetPartnerSkill()->Passive[0].Level, 1);

    // A buff answer patches the partner selected when it arrives.
    Answer("/partner/skillUpActiveBuff", {{"user_skill", WireSkill(70002, 711, 1)}});
    ASSERT_TRUE(Run(m->RequestActiveSkillBuffEnhance(502, 711)));
    EXPECT_TRUE(m->GetPartnerSkill()->Active.Buffs[0].Unlocked);
    // Buffs go the other way: the set of 70001 must not be touched by this reply.
    EXPECT_FALSE(before->Active.Buffs[0].Unlocked);

    // A buff answer naming no buff row is reported and skipped.
    Answer("/partner/skillUpAutoBuff", {{"user_skill", WireSkill(70002, 999, 1)}});
    // The call still succeeds, because the server accepted it. The unknown id 999 leads to one
    // logged error that names it, and no buff is unlocked.
    ASSERT_TRUE(Run(m->RequestAutoSkillBuffEnhance(602, 811)));
    EXPECT_FALSE(m->GetPartnerSkill()->Auto.Buffs[0].Unlocked);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("999"), std::string::npos);
}

TEST_F(PartnerFlowTest, CheerRaiseConsumesTheRecordPassedIn) {
    Login();
    auto m = Model();
    GiveMaterials(10, 10);
    // The partner's first cheer, still locked at level 0; the row it would reach next is 101.
    auto cheer = m->GetPartnerCheerData()[0];
    Answer("/partner/cheerUp", {{"user_cheer", WireCheer(70001, 1, 1, false)}});
    ASSERT_TRUE(Run(m->RequestCheerEnhance(cheer)));
    // The same record that was passed in is updated, so a caller holding it sees the new level
    // without asking again.
    EXPECT_EQ(cheer->CheerLv, 1);
    EXPECT_TRUE(cheer->Unlocked);
    EXPECT_EQ(cheer->NextItem->Index, 102);
    // Unlike a skill unlock, the first cheer level has a material price: one shell, so 10 becomes
    // 9. As with the skills, reaching level 1 records no event.
    EXPECT_EQ(Held(9002), 9);
    EXPECT_TRUE(attribution->events().empty());
    Answer("/partner/cheerUp", {{"user_cheer", WireCheer(70001, 1, 2, false)}});
    ASSERT_TRUE(Run(m->RequestCheerEnhance(cheer)));
    // The second level costs two shells, 9 to 7, and this raise is the one that is reported.
    EXPECT_EQ(Held(9002), 7);
    EXPECT_EQ(attribution->events(), std::vector<std::string>{"partner_cheer_reinforce"});
}

} // namespace
} // namespace partners_test
