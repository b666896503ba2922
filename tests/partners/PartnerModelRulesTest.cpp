// The partner model's rules on records given directly: the experience
// percentage, the bowl rows and ratios, the bag's stacking and new marks,
// materials, upgrade hints, ability lines, costume queries and bad data.
#include "tests/partners/PartnerFixture.h"

#include "engine/Json.h"
#include "framework/QX_Define.h"
#include "framework/screens/QX_Localization.h"

#include <array>
#include <functional>
#include <limits>

namespace partners_test {
namespace {

using Rivercast::Service::Param::Costume;
using Rivercast::Service::Param::Partner;
using Rivercast::Service::Param::PartnerInven;
using Rivercast::Service::Param::UserPartnerCheer;
using Rivercast::Service::Param::UserPartnerFishBowl;
using Rivercast::Service::Param::UserPartnerSkill;
using AbilityType = Skerry::QX_Enum::eAbilityType;

// Builds a record from JSON text, so the test's fields pass through the same FromJson reading as
// any other JSON input. T appears only in the return type and must therefore be named at the call,
// as in From<Partner>(..).
template <class T>
std::shared_ptr<T> From(const json& j) {
    auto record = std::make_shared<T>();
    // EXPECT, not ASSERT: a fatal assertion needs a void function, and this one returns the
    // record. After a failed parse the test goes on with whatever the record holds, so read this
    // failure first.
    EXPECT_TRUE(engine::json::FromJson(j.dump(), *record));
    return record;
}
// Keeps the order of the items given. That matters to the tests: the model falls back to the first
// record of a list for its selection, and bag entries are compared by position.
template <class T>
std::vector<std::shared_ptr<T>> ListOf(std::initializer_list<json> items) {
    std::vector<std::shared_ptr<T>> list;
    for (const auto& j : items) list.push_back(From<T>(j));
    return list;
}

// Adds the model under test to the common partner fixture. googletest makes a new fixture object
// for each test, so m is set again by SetUp before every test body.
class PartnerRulesTest : public PartnerTest {
protected:
    // An override replaces the base set-up, so that one has to be called by hand, and before
    // Model() is asked for the view model.
    void SetUp() override {
        PartnerTest::SetUp();
        m = Model();
    }
    std::shared_ptr<PartnerViewModel> m;
};

// ---- selection and the experience percentage

TEST_F(PartnerRulesTest, ExperiencePercentage) {
    // Partner 70001's status rows: level 2 spans 100 from 50; 3 levels only.
    LoadLines("PartnerStatus",
              {Line<tb_PartnerStatus>({{"Index", "1"}, {"PartnerIdx", "70001"}, {"PartnerLevel", "1"}, {"Exp", "50"}}),
               Line<tb_PartnerStatus>(
                   {{"Index", "2"}, {"PartnerIdx", "70001"}, {"PartnerLevel", "2"}, {"Exp", "100"}, {"TotalExp", "50"}}),
               Line<tb_PartnerStatus>({{"Index", "3"},
                                       {"PartnerIdx", "70001"},
                                       {"PartnerLevel", "3"},
                                       {"Exp", "100"},
                                       {"TotalExp", "150"}})});
    // The percentage is the experience beyond the level's TotalExp, divided by the level's Exp.
    // For level 2 with 75 points: (75 - 50) / 100 = 25 percent.
    struct Case {
        int level, exp;
        float percent;
    };
    // The cap belongs to the top level alone. At level 2, 180 points give (180 - 50) / 100 = 130
    // percent; at level 3, 400 points would give 250 percent and are held at 100.
    const Case cases[]{
        {2, 75, 25.0f},   // below the top level
        {2, 180, 130.0f}, // below the top level there is no cap
        {3, 249, 99.0f},  // at the top, one point below its span
        {3, 250, 100.0f}, // at the top, exactly its span
        {3, 400, 100.0f}, // at the top, above it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.exp));
        // Each round replaces the whole list with one selected partner, so the two observable
        // values read below can only come from this case.
        m->UpdatePartnerList(ListOf<Partner>({WirePartner(70001, c.level, c.exp, true)}));
        EXPECT_FLOAT_EQ(m->SelectedPartnerExp().Value(), c.percent);
        EXPECT_EQ(m->SelectedPartnerLevel().Value(), c.level);
    }
}

// The records go in unsorted on purpose: GetPartners answers by ascending index, while the
// selection follows the flag or, without one, the order of the records.
TEST_F(PartnerRulesTest, SelectionAndQueries) {
    m->UpdatePartnerList(ListOf<Partner>({WirePartner(70003, 4, 300, false), WirePartner(70001, 2, 75, false),
                                          WirePartner(70002, 5, 700, true)}));
    EXPECT_EQ(m->GetSelectedPartner()->PartnerIndex, 70002);
    EXPECT_EQ(m->GetPartnerLevel(), 5);
    EXPECT_EQ(m->GetPartnerLevel(70003), 4);
    // A partner that is not held has level 0, which no held partner in this test has; the call
    // without an index answers for the selected partner.
    EXPECT_EQ(m->GetPartnerLevel(70009), 0);
    std::vector<int> order;
    for (const auto& p : m->GetPartners()) order.push_back(p->PartnerIndex);
    EXPECT_EQ(order, (std::vector<int>{70001, 70002, 70003}));
    EXPECT_TRUE(m->IshavePartnerCheck(70003));
    EXPECT_FALSE(m->IshavePartnerCheck(70004));

    // No flag at all: the first record of the list.
    m->UpdatePartnerList(ListOf<Partner>({WirePartner(70003, 4, 300, false), WirePartner(70001, 2, 75, false)}));
    // The fallback looks at the list as it was given. The smallest index, 70001, would be chosen
    // if the model sorted first and then took the front.
    EXPECT_EQ(m->GetSelectedPartner()->PartnerIndex, 70003);

    // A new mark comes with ReplacePartner(.., true) and goes with a rebuild.
    m->ReplacePartner(*From<Partner>(WirePartner(70002, 1, 0, false)), true);
    // 70002 was not in the last list, so ReplacePartner also adds a partner that is not yet held.
    // That is why three profiles are expected further down.
    EXPECT_TRUE(m->CheckNextNewPartner(70002));
    // The update carries the same partner with 10 more experience points. Rebuilding its entry
    // drops the mark, so code that still needs the mark has to read it before the update.
    m->UpdatePartnerInfo(*From<Partner>(WirePartner(70002, 1, 10, false)));
    EXPECT_FALSE(m->CheckNextNewPartner(70002));

    // Profiles: the selected partner first even with the largest index.
    const auto profiles = m->GetPartnerProfile();
    // Fatal, because the lines below index into the vector. After the selected 70003 the others
    // follow by ascending index.
    ASSERT_EQ(profiles.size(), 3u);
    EXPECT_EQ(profiles[0].PartnerIndex, 70003);
    EXPECT_TRUE(profiles[0].Selected);
    EXPECT_EQ(profiles[1].PartnerIndex, 70001);
    EXPECT_EQ(profiles[2].PartnerIndex, 70002);
}

// Each part checks two things: the model keeps working without the bad record, and it reports one
// error per record that names the offending number. The errors are cleared between parts so that
// their count belongs to one part only.
TEST_F(PartnerRulesTest, BadDataIsReportedAndSkipped) {
    // No partner at all: nothing selected, queries answer with nothing.
    m->UpdatePartnerList({});
    EXPECT_EQ(m->GetSelectedPartner(), nullptr);
    EXPECT_EQ(m->GetPartnerLevel(), 0);
    EXPECT_EQ(m->GetPartnerSkill(), nullptr);
    // The ability lines exist even without a partner, so the first one can be read; only their
    // values are zero.
    EXPECT_TRUE(m->GetStatus(PartnerStatusFilter::SelectedPartner, false)[0].Value == 0);
    EXPECT_EQ(m->GetFishBowlByPartnerIndex(), nullptr);
    EXPECT_EQ(m->GetFishBowlName(), "");
    EXPECT_FALSE(m->CheckPartnerAllNewMark());
    // The observable level rests at 1 with no partner, whereas GetPartnerLevel() answers 0. Code
    // that must tell whether a partner is selected cannot use the observable for it.
    EXPECT_EQ(m->SelectedPartnerLevel().Value(), 1);
    // The empty partner list is itself reported, once; none of the queries above adds an error of
    // its own.
    ASSERT_EQ(errors.size(), 1u);

    // A partner without a partner row, one without a status row at its level.
    errors.clear();
    m->UpdatePartnerList(ListOf<Partner>(
        {WirePartner(70009, 1, 0, true), WirePartner(70002, 99, 0, true), WirePartner(70001, 1, 0, false)}));
    ASSERT_EQ(m->GetPartners().size(), 1u);
    // Both records that carry the selected flag are dropped, so the selection falls to the one
    // that is left, although its own flag is false.
    EXPECT_EQ(m->GetSelectedPartner()->PartnerIndex, 70001);
    ASSERT_EQ(errors.size(), 2u);
    // Errors come in the order of the records, which is why each position can be tied to its
    // partner.
    EXPECT_NE(errors[0].find("70009"), std::string::npos);
    EXPECT_NE(errors[1].find("70002"), std::string::npos);

    // A bag record of no partner item row, a bowl of no bowl row.
    errors.clear();
    m->AddItem(*From<PartnerInven>(WireInven(1, 12345, 38, 1)), true);
    m->AddFishbowles(ListOf<UserPartnerFishBowl>({WireBowl(77, 70001, 5, true)}));
    EXPECT_TRUE(m->Inventory().empty());
    EXPECT_TRUE(m->FishBowls().empty());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("12345"), std::string::npos);
    EXPECT_NE(errors[1].find("77"), std::string::npos);
}

// ---- fish bowls

TEST_F(PartnerRulesTest, BowlRowsAndRatios) {
    // Two rows of the same bowl id, told apart only by the range of player levels. The row chosen
    // sets how many points fill the bowl: 10 for levels 1 to 10, 20 for levels 11 to 20.
    LoadLines("PartnerFishBowl",
              {Line<tb_PartnerFishBowl>(
                   {{"Index", "1"}, {"FishBowlId", "1"}, {"CondFishPoint", "10"}, {"LvMin", "1"}, {"LvMax", "10"}}),
               Line<tb_PartnerFishBowl>(
                   {{"Index", "2"}, {"FishBowlId", "1"}, {"CondFishPoint", "20"}, {"LvMin", "11"}, {"LvMax", "20"}})});
    m->UpdatePartnerList(ListOf<Partner>({WirePartner(70001, 1, 0, true)}));
    struct Case {
        int playerLevel, point, row;
        float ratio;
        bool gift;
    };
    // The ratio is the bowl's points over CondFishPoint and is not capped: 30 / 20 = 1.5 and 19 /
    // 10 = 1.9. The same 19 points are short of a gift at level 20 or 35 but enough at level 5, as
    // the row differs.
    const Case cases[]{
        {15, 30, 2, 1.5f, true},   // the range that holds the level
        {20, 19, 2, 0.95f, false}, // the last range's top: the last row
        {35, 19, 2, 0.95f, false}, // above every range: the last row
        {5, 19, 1, 1.9f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playerLevel);
        // The level has to be set before the bowl is added, since the row is picked from the level
        // while the bowl is built. A later change needs CheckLevelUpFishbowles, as the next test
        // shows.
        player->SetPlayerLevel(c.playerLevel);
        m->AddFishbowles(ListOf<UserPartnerFishBowl>({WireBowl(1, 70001, c.point, true)}));
        const auto bowl = m->GetFishBowlById(1);
        ASSERT_TRUE(bowl);
        EXPECT_EQ(bowl->Item->Index, c.row);
        EXPECT_FLOAT_EQ(bowl->PointNormalize.Value(), c.ratio);
        EXPECT_FLOAT_EQ(m->SelectedFishbowlPointNormalize().Value(), c.ratio);
        EXPECT_EQ(m->IsReceiveFishBowlGift(), c.gift);
        // Appended, never merged.
        m->ReplaceFishbowl(*From<UserPartnerFishBowl>(WireBowl(1, 70001, c.point, false)));
        // The lookup by partner finds a selected bowl only. Once the replacing record says
        // unselected, the partner has no bowl to answer with, even though bowl 1 is still listed.
        EXPECT_EQ(m->GetFishBowlByPartnerIndex(), nullptr);
        // The rounds share one model. Without emptying the list, the lookup of bowl 1 in the next
        // round could meet the bowl built for the previous player level.
        const_cast<std::vector<std::shared_ptr<PartnerFishBowlDesc>>&>(m->FishBowls()).clear();
    }
}

// Follows one bowl across a range limit: its capacity changes with the player level while its
// points and its selection are carried over.
TEST_F(PartnerRulesTest, LevelUpRenewsTheBowls) {
    m->UpdatePartnerList(ListOf<Partner>({WirePartner(70001, 1, 0, true), WirePartner(70002, 1, 0, false)}));
    player->SetPlayerLevel(5);
    m->AddFishbowles(ListOf<UserPartnerFishBowl>({WireBowl(1, 70001, 50, true), WireBowl(2, 70002, 80, true)}));
    // Holding the old bowl keeps its memory in use, so the comparison with the renewed bowl cannot
    // be misled by a reused address. It also means that holders of a bowl must fetch it again
    // after a level-up.
    const auto old = m->GetFishBowlById(1);
    EXPECT_EQ(old->MaxPoint, 100);
    player->SetPlayerLevel(12);
    m->CheckLevelUpFishbowles();
    const auto renewed = m->GetFishBowlById(1);
    EXPECT_NE(renewed, old) << "a new object";
    EXPECT_EQ(renewed->MaxPoint, 200);
    EXPECT_EQ(renewed->Point, 50);
    EXPECT_TRUE(renewed->Selected.Value());
    // The renewal also refreshes the observable ratio: 50 of 100 points before, 50 of 200 now,
    // hence 0.25.
    EXPECT_FLOAT_EQ(m->SelectedFishbowlPointNormalize().Value(), 0.25f);
    EXPECT_EQ(m->GetFishBowlName(), "PartnerFishBowl_2");
    // A partner without a selected bowl leaves the ratio where it was.
    m->ReplaceFishbowl(*From<UserPartnerFishBowl>(WireBowl(2, 70002, 80, false)));
    m->UpdatePartnerList(ListOf<Partner>({WirePartner(70001, 1, 0, false), WirePartner(70002, 1, 0, true)}));
    // 70002 is selected now, and its bowl 2 was just unselected. Had the model fallen back to that
    // bowl's 80 points, the ratio would differ from the 0.25 left by 70001's bowl.
    m->RefreshFishbowlPointNormalize();
    EXPECT_FLOAT_EQ(m->SelectedFishbowlPointNormalize().Value(), 0.25f);
}

// ---- bag

TEST_F(PartnerRulesTest, Stacking) {
    // 7001 is a costume (ItemStack 1), 7101 a gift (ItemStack 99).
    struct Case {
        // One case is two additions of the same item index under different uids. The expected
        // values describe the first entry afterwards, and entries tells whether the second
        // addition merged into it.
        int index;
        int entries;
        int firstCount;
        bool firstNew;
        int counts[2] = {1, 4}; // of the two entries added
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    // A stack near the int limit grows to the limit, never around it.
    const Case cases[]{{7001, 2, 1, false}, {7101, 1, 5, true}, {7101, 1, kMax, true, {kMax - 3, 4}}};
    // With counts 1 and 4, the gift becomes one entry of 5 and the costume stays two entries of
    // its own. In the last case kMax - 3 + 4 would be one above the int range, so the sum has to
    // be limited before it overflows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Empties the bag, so that a stack from the previous case cannot take in this case's
        // items.
        m->UpdateItems({});
        m->AddItem(*From<PartnerInven>(WireInven(1, c.index, 0, c.counts[0])), false);
        m->AddItem(*From<PartnerInven>(WireInven(2, c.index, 0, c.counts[1])), false);
        ASSERT_EQ(m->Inventory().size(), static_cast<std::size_t>(c.entries));
        EXPECT_EQ(m->Inventory()[0]->Item->count, c.firstCount);
        EXPECT_EQ(m->Inventory()[0]->IsNew, c.firstNew) << "a grown stack is new whatever the caller says";
    }
    // Removing: a stack of 5 loses one piece, then the rest; a single entry goes.
    m->UpdateItems({});
    m->AddItem(*From<PartnerInven>(WireInven(1, 7101, 0, 5)), false);
    // RemoveItem goes by the entry's uid and takes one piece, 5 to 4. RemoveStackItem goes by the
    // item index and takes a number of pieces; the entry disappears when its count reaches zero.
    m->RemoveItem(1);
    EXPECT_EQ(m->Inventory()[0]->Item->count, 4);
    m->RemoveStackItem(7101, 4);
    EXPECT_TRUE(m->Inventory().empty());
    m->AddItem(*From<PartnerInven>(WireInven(3, 7001, 0, 1)), false);
    m->RemoveItem(99); // not held: nothing
    m->RemoveItem(3);
    EXPECT_TRUE(m->Inventory().empty());
}

// New marks come from comparing uids between one refresh and the next. The first fill has nothing
// to compare with, so a player's whole bag does not light up at the start.
TEST_F(PartnerRulesTest, NewFlagsOverTwoRefreshes) {
    m->UpdateItems(ListOf<PartnerInven>({WireInven(1, 7001, 31, 1), WireInven(2, 7101, 38, 2)}));
    m->CheckNewItemInBag();
    EXPECT_FALSE(m->InventoryNewIcon().Value()) << "the first fill marks nothing";
    m->UpdateItems(
        ListOf<PartnerInven>({WireInven(1, 7001, 31, 1), WireInven(2, 7101, 38, 2), WireInven(4, 7003, 32, 1)}));
    std::vector<bool> flags;
    for (const auto& e : m->Inventory()) flags.push_back(e->IsNew);
    // Only uid 4 was missing from the previous list. Items 1 and 2 were known and stay unmarked.
    EXPECT_EQ(flags, (std::vector<bool>{false, false, true}));
    // A third refresh keeps the mark by uid.
    m->UpdateItems(
        ListOf<PartnerInven>({WireInven(4, 7003, 32, 1), WireInven(1, 7001, 31, 1), WireInven(2, 7101, 38, 2)}));
    // Uid 4 is known by now and would count as old by comparison alone, so the mark must be copied
    // from the old entry. Its place moved from last to first, which shows that the copy does not
    // go by position.
    EXPECT_TRUE(m->Inventory()[0]->IsNew);

    // Clearing one tab leaves the others' marks; the flag stays while any is new.
    m->AddItem(*From<PartnerInven>(WireInven(5, 7102, 38, 1)), true);
    // Brings the overall icon up to date after the added item. Clearing a tab's marks updates the
    // icon without this call.
    m->CheckNewItemInBag();
    EXPECT_TRUE(m->IsNewItemInBag(PartnerInventoryCategory::Gift));
    m->SetPartenrInvenDisableNewIcon(PartnerInventoryCategory::Gift);
    EXPECT_FALSE(m->IsNewItemInBag(PartnerInventoryCategory::Gift));
    // The mark here is that of 7003, a head accessory: the Clothes tab of the bag covers more item
    // types than PartnerItemType::Clothes.
    EXPECT_TRUE(m->IsNewItemInBag(PartnerInventoryCategory::Clothes));
    EXPECT_TRUE(m->InventoryNewIcon().Value());
    m->SetPartenrInvenDisableNewIcon(PartnerInventoryCategory::Clothes);
    m->SetPartenrInvenDisableNewIcon(PartnerInventoryCategory::Etc);
    EXPECT_FALSE(m->InventoryNewIcon().Value());
}

// ---- costumes

TEST_F(PartnerRulesTest, CostumeQueries) {
    // The rows cover each reason to leave a costume out: 7003 is hidden, 7011 belongs to another
    // partner, and 7101 is a gift and no costume at all.
    LoadLines("PartnerItem",
              {Line<tb_PartnerItem>({{"Index", "7001"}, {"ItemType", "31"}, {"PartnerMatch", "70001"}, {"ViewOnOff", "1"}}),
               Line<tb_PartnerItem>({{"Index", "7002"}, {"ItemType", "41"}, {"PartnerMatch", "70001"}, {"ViewOnOff", "1"}}),
               Line<tb_PartnerItem>({{"Index", "7003"}, {"ItemType", "32"}, {"PartnerMatch", "70001"}, {"ViewOnOff", "0"}}),
               Line<tb_PartnerItem>({{"Index", "7004"}, {"ItemType", "32"}, {"PartnerMatch", "70001"}, {"ViewOnOff", "1"}}),
               Line<tb_PartnerItem>({{"Index", "7011"}, {"ItemType", "31"}, {"PartnerMatch", "70002"}, {"ViewOnOff", "1"}}),
               Line<tb_PartnerItem>({{"Index", "7101"}, {"ItemType", "38"}, {"PartnerMatch", "70001"}, {"ViewOnOff", "1"}})});
    m->UpdatePartnerList(ListOf<Partner>({WirePartner(70001, 1, 0, true)}));
    // Records match by row only: 7011 is registered though the record names 70001.
    m->UpdateCostume(ListOf<Costume>({WireCostume(7001, 70001, true), WireCostume(7003, 70001, true),
                                      WireCostume(7011, 70001, false)}));
    // Every costume row gets an entry, registered or not: 7001 to 7004 and 7011. What the player
    // holds is a state of the entry, not its presence in the list.
    ASSERT_EQ(m->Costumes().size(), 5u) << "every costume row, the gift not";
    EXPECT_TRUE(m->IsUnlockedPartnerItem(7011));

    auto indexes = [](const auto& list) {
        std::vector<int> out;
        for (const auto& c : list) out.push_back(c->Item->Index);
        return out;
    };
    const std::vector<PartnerItemType> all{PartnerItemType::Clothes, PartnerItemType::Hair, PartnerItemType::AccHead};
    EXPECT_EQ(indexes(m->GetCostumes(all, false)), std::vector<int>{7001}) << "7003 is hidden (ViewOnOff 0)";
    // With true the costumes not yet registered join, so 7002 and 7004 appear. Hidden rows and
    // those of other partners stay out in both forms.
    EXPECT_EQ(indexes(m->GetCostumes(all, true)), (std::vector<int>{7001, 7002, 7004}));
    // What is worn is listed without regard to ViewOnOff, so the hidden 7003 is here although
    // GetCostumes leaves it out.
    EXPECT_EQ(indexes(m->GetEquipCostumes()), (std::vector<int>{7001, 7003}));
    EXPECT_EQ(m->GetEquipCostumeIndex(PartnerItemType::Clothes), 7001);
    EXPECT_EQ(m->GetEquipCostumeIndex(PartnerItemType::Hair), 0);
    // 7011 is registered for 70002 but not worn, and 0 stands for nothing worn of that type.
    EXPECT_EQ(m->GetEquipCostumeIndex(PartnerItemType::Clothes, 70002), 0);
    const std::vector<PartnerItemType> body{PartnerItemType::Clothes};
    // The types given are the ones to leave out: asking with Clothes drops 7001 and answers with
    // the other worn costume, 7003.
    EXPECT_EQ(m->GetEquipsCostumeIndex(body), std::vector<int>{7003});

    m->ReplaceCostumes(ListOf<Costume>({WireCostume(7002, 70001, true)}));
    EXPECT_EQ(m->GetEquipCostumeIndex(PartnerItemType::Hair), 7002);
    EXPECT_EQ(m->GetEquipCostumeIndex(PartnerItemType::Clothes), 7001) << "others untouched";
}

// ---- abilities

TEST_F(PartnerRulesTest, StatusLines) {
    // The attack values 10, 20, 5 and 7 are chosen so that each sum below can be traced back to
    // the rows that went into it.
    LoadLines("PartnerStatus",
              {Line<tb_PartnerStatus>({{"Index", "1"}, {"PartnerIdx", "70001"}, {"PartnerLevel", "1"}, {"Atk", "10"},
                                       {"FishDragLength", "2"}}),
               Line<tb_PartnerStatus>({{"Index", "2"}, {"PartnerIdx", "70002"}, {"PartnerLevel", "1"}, {"Atk", "20"},
                                       {"Str", "3"}})});
    LoadLines("PartnerItem",
              {Line<tb_PartnerItem>({{"Index", "7001"}, {"ItemType", "31"}, {"PartnerMatch", "70001"}, {"Atk", "5"}}),
               Line<tb_PartnerItem>({{"Index", "7002"}, {"ItemType", "41"}, {"PartnerMatch", "70001"}, {"Atk", "7"}}),
               Line<tb_PartnerItem>({{"Index", "7011"}, {"ItemType", "31"}, {"PartnerMatch", "70002"}, {"Str", "1"}})});
    m->UpdatePartnerList(ListOf<Partner>({WirePartner(70001, 1, 0, true)}));
    m->UpdateCostume({});

    // Type order of both lists.
    std::vector<AbilityType> types;
    // The order of the lines is part of the contract: the cases below read attack at position 0
    // and strength at position 1.
    for (const auto& line : m->GetStatus(PartnerStatusFilter::SelectedPartner, false)) types.push_back(line.Type);
    EXPECT_EQ(types, (std::vector<AbilityType>{AbilityType::Atk, AbilityType::Str, AbilityType::CriRate,
                                               AbilityType::AddDamage, AbilityType::RareRate, AbilityType::BigFishRate,
                                               AbilityType::LineLength, AbilityType::Elasticity,
                                               AbilityType::AccuracyRate, AbilityType::DragLength}));
    const auto all = m->GetStatus(PartnerStatusFilter::AllPartner, true);
    ASSERT_EQ(all.size(), 32u);
    EXPECT_EQ(all.front().Type, AbilityType::Atk);
    EXPECT_EQ(all.back().Type, AbilityType::FinalPinDamageInc);

    // ExtraValue changes its meaning with the filter. For the selected partner it is the share of
    // the costumes; for all partners it is what the selected partner contributes, costumes
    // included.
    struct Case {
        const char* what;
        std::function<void()> setup;
        PartnerStatusFilter filter;
        float atk, atkExtra, str, strExtra;
    };
    // Attack and strength are whole numbers in the rows, read as they stand.
    auto scaled = [](float v) { return v; };
    // The cases run in order on one model and build on each other. Third: 10 + 5 + 7 = 22, of
    // which 12 from costumes. Last: 10 + 20 + 5 = 35, of which the selected partner gives 10 + 5 =
    // 15; strength 3 + 1 = 4 is all 70002's, so its extra is 0.
    const std::vector<Case> cases{
        {"no costume: no extra", [] {}, PartnerStatusFilter::SelectedPartner, scaled(10), 0, 0, 0},
        {"one partner: value equals extra", [] {}, PartnerStatusFilter::AllPartner, scaled(10), scaled(10), 0, 0},
        {"a registered costume counts worn or not",
         [&] { m->UpdateCostume(ListOf<Costume>({WireCostume(7001, 70001, false), WireCostume(7002, 70001, true)})); },
         PartnerStatusFilter::SelectedPartner, scaled(22), scaled(12), 0, 0},
        {"all partners: the selected one's share",
         [&] {
             m->UpdatePartnerList(ListOf<Partner>({WirePartner(70001, 1, 0, true), WirePartner(70002, 1, 0, false)}));
             m->UpdateCostume(ListOf<Costume>({WireCostume(7001, 70001, false), WireCostume(7011, 70002, true)}));
         },
         PartnerStatusFilter::AllPartner, scaled(35), scaled(15), scaled(4), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Must run before GetStatus. A set-up replaces the costume records, so 7002's 7 points
        // from the third case no longer count in the last.
        c.setup();
        const auto lines = m->GetStatus(c.filter, false);
        EXPECT_FLOAT_EQ(lines[0].Value, c.atk);
        EXPECT_FLOAT_EQ(lines[0].ExtraValue, c.atkExtra);
        EXPECT_FLOAT_EQ(lines[1].Value, c.str);
        EXPECT_FLOAT_EQ(lines[1].ExtraValue, c.strExtra);
        EXPECT_EQ(lines[0].Name, Skerry::QX_Localization::Instance().GetAbilityName(AbilityType::Atk));
    }
}

// ---- skills: materials and hints

TEST_F(PartnerRulesTest, MaterialsKeepTheFirstFilledCount) {
    // GetMaterials counts the filled types and then takes that many slots from the front. For
    // types 9, 0, 9 the count is 2, so slots 0 and 1 are read and 9002 in slot 2 is never reached.
    struct Case {
        std::array<int, 5> types;
        std::vector<int> indexes;
    };
    const Case cases[]{
        {{9, 9, 0, 0, 0}, {9001, 9002}},
        {{9, 0, 9, 0, 0}, {9001, 0}}, // a gap before a filled slot drops the last material
        {{38, 0, 0, 0, 0}, {7101}},
        {{0, 0, 0, 0, 0}, {}},
    };
    const std::array<int, 5> indexes{9001, 0, 9002, 0, 0};
    for (const auto& c : cases) {
        // The ids have to fit the types: packed at the front for the first case, with a gap for
        // the second. The all-zero case uses the gapped ids too, which shows that ids without a
        // type yield nothing.
        std::array<int, 5> ids = c.types[1] == 9 ? std::array<int, 5>{9001, 9002, 0, 0, 0} : indexes;
        if (c.types[0] == 38) ids = {7101, 0, 0, 0, 0};
        const std::array<int, 5> counts{1, 2, 3, 4, 5};
        std::vector<int> got;
        // The loop's m hides the fixture's model; GetMaterials is static and needs no model state.
        for (const auto& m : PartnerViewModel::GetMaterials(c.types, ids, counts)) got.push_back(m.ItemIndex);
        EXPECT_EQ(got, c.indexes);
    }
    const std::array<int, 5> partnerItem{38, 0, 0, 0, 0}, ids{7101, 0, 0, 0, 0}, counts{2, 0, 0, 0, 0};
    const auto materials = PartnerViewModel::GetMaterials(partnerItem, ids, counts);
    ASSERT_EQ(materials.size(), 1u);
    // Type 38 refers to a row of the partner items. The flag says so, and Item stays empty, so
    // callers must look at PartnerItem before they use Item.
    EXPECT_TRUE(materials[0].PartnerItem);
    EXPECT_FALSE(materials[0].Item);
}

// A hint means that an upgrade could be made right now. What that takes differs by skill:
// materials and coins for a raised passive, only the partner's level for a locked one.
TEST_F(PartnerRulesTest, UpgradeHints) {
    m->UpdatePartnerList(ListOf<Partner>({WirePartner(70001, 3, 160, true)}));
    m->UpdateSkill(ListOf<UserPartnerSkill>({WireSkill(70001, 301, 1), WireSkill(70001, 501, 5)}));
    m->UpdateCheer({});
    const auto skills = m->GetPartnerSkill();
    ASSERT_TRUE(skills);
    // Both references point into the set that skills holds, so UpdateSkill must not be called
    // while they are in use: it refills a partner's set.
    const auto& raised = skills->Passive[0]; // level 1: next 3012 needs 2 shells, current price 300 coins
    const auto& locked = skills->Passive[1]; // level 0 row: unlock from partner level 4

    struct Case {
        const char* what;
        int stones, shells, coins;
        int partnerLevel;
        bool passiveRaised, passiveLocked, active, automatic, cheer;
    };
    // Holdings near the limits separate the two prices. 2 shells and 300 coins satisfy the
    // passive; 1 shell and 100 coins satisfy the cheer but not the passive, and 99 coins satisfy
    // neither.
    const Case cases[]{
        {"nothing held", 0, 0, 0, 3, false, false, false, true, false},
        {"materials without coins", 10, 10, 0, 3, false, false, false, true, false},
        {"materials and the current price", 10, 2, 300, 3, true, false, false, true, true},
        {"one shell short", 10, 1, 300, 3, false, false, false, true, true},
        {"a locked passive needs only the level", 0, 0, 0, 4, false, true, false, true, false},
        {"the cheer prices its next row", 0, 1, 100, 3, false, false, false, true, true},
        {"one short of the next row's price", 0, 1, 99, 3, false, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GiveMaterials(c.stones, c.shells);
        GiveCoins(c.coins);
        // The partner level is an argument, so level 4 can be tried without changing the partner,
        // who stays at level 3.
        EXPECT_EQ(m->IsPassiveSkillNotifications(c.partnerLevel, raised), c.passiveRaised);
        EXPECT_EQ(m->IsPassiveSkillNotifications(c.partnerLevel, locked), c.passiveLocked);
        EXPECT_EQ(m->IsActiveSkillNotifications(), c.active) << "the active skill is at its top level";
        // A locked automatic skill has no current row: level 0 is enough.
        EXPECT_EQ(m->IsAutoSkillNotifications(), c.automatic);
        EXPECT_EQ(m->CheckCheerNotifications(*m->GetPartnerCheerData()[0]), c.cheer);
    }

    // A material of amount 0 never suffices.
    PartnerPassiveSkillDesc zero = raised;
    // Changes a copy, so the model's own skill keeps its real amount and serves as the
    // counter-check with the same holdings two lines further on.
    zero.Materials[0].NeedAmount = 0;
    GiveMaterials(10, 10);
    GiveCoins(100000);
    EXPECT_FALSE(m->IsPassiveSkillNotifications(3, zero));
    EXPECT_TRUE(m->IsPassiveSkillNotifications(3, raised));

    // Buffs: unlockable from their condition level until unlocked.
    const auto& buffs = skills->Active.Buffs; // conditions 2 and 4, skill level 5
    ASSERT_EQ(buffs.size(), 2u);
    EXPECT_TRUE(m->IsActiveSkillBuffNotifications(70001, buffs[0]));
    PartnerSkillBuffDesc unlocked = buffs[1];
    unlocked.Unlocked = true;
    EXPECT_FALSE(m->IsActiveSkillBuffNotifications(70001, unlocked));
    PartnerSkillBuffDesc equal = buffs[1];
    equal.ConditionLevel = 5;
    // The condition level is inclusive: skill level 5 meets condition 5.
    EXPECT_TRUE(m->IsActiveSkillBuffNotifications(70001, equal));
    EXPECT_FALSE(m->IsAutoSkillBuffNotifications(70001, skills->Auto.Buffs[0]));
}

// Puts everything at its top so that only the bag and the new partner can raise a mark. The skill
// records must be complete: with just 301 and 501 given, UpgradeHints has the automatic skill hint
// with nothing held, and the last check would stay true.
TEST_F(PartnerRulesTest, AllMarksEvaluateEveryCheck) {
    m->UpdatePartnerList(ListOf<Partner>({WirePartner(70001, 1, 0, true)}));
    m->UpdateSkill(ListOf<UserPartnerSkill>({WireSkill(70001, 301, 3), WireSkill(70001, 302, 3),
                                             WireSkill(70001, 501, 5), WireSkill(70001, 601, 5),
                                             WireSkill(70001, 701, 1), WireSkill(70001, 702, 1),
                                             WireSkill(70001, 801, 1), WireSkill(70001, 802, 1)}));
    m->UpdateCheer(ListOf<UserPartnerCheer>({WireCheer(70001, 1, 3, true)}));
    m->AddItem(*From<PartnerInven>(WireInven(1, 7101, 38, 1)), true);
    m->ReplacePartner(*From<Partner>(WirePartner(70002, 1, 0, false)), true);
    // One call has to bring both icons up to date. If the checks were joined by a short-circuiting
    // ||, the first true one would keep the later ones from running and could leave an icon stale.
    EXPECT_TRUE(m->CheckPartnerAllNewMark());
    EXPECT_TRUE(m->InventoryNewIcon().Value());
    EXPECT_TRUE(m->PartnerChangeNewIcon().Value());
    m->SetPartenrInvenDisableNewIcon(PartnerInventoryCategory::Gift);
    m->SetPartnerDisableNewIcon(70002);
    EXPECT_FALSE(m->CheckPartnerAllNewMark()) << "everything at its top level, nothing new";
    EXPECT_FALSE(m->InventoryNewIcon().Value());
    EXPECT_FALSE(m->PartnerChangeNewIcon().Value());
}

TEST_F(PartnerRulesTest, SkillSetsAndCheers) {
    m->UpdatePartnerList(ListOf<Partner>({WirePartner(70001, 1, 0, true), WirePartner(70002, 1, 0, false)}));
    m->UpdateSkill(ListOf<UserPartnerSkill>({WireSkill(70001, 301, 3), WireSkill(70002, 311, 1)}));
    // Kept to compare identity later: an update without records for 70002 must not touch its set.
    const auto first = m->GetSkillDesc(70002);
    // Only 70001's records: 70002 keeps its set, the same object.
    m->UpdateSkill(ListOf<UserPartnerSkill>({WireSkill(70001, 302, 1)}));
    EXPECT_EQ(m->GetSkillDesc(70002), first);
    EXPECT_EQ(first->Passive[0].Level, 1);
    const auto skills = m->GetPartnerSkill();
    // 301 was at level 3 before, but the last update named only 302. A partner's records must
    // therefore be sent in full, since a skill left out falls back to its level 0 row.
    EXPECT_EQ(skills->Passive[0].Level, 0) << "rebuilt from the records given";
    EXPECT_EQ(skills->Passive[0].SkillIndex, 3010);
    EXPECT_TRUE(skills->Active.Unlocked);
    EXPECT_EQ(skills->Active.Level, 0);
    EXPECT_EQ(skills->Active.SkillIndex, 5011);
    EXPECT_FALSE(skills->Auto.Unlocked);

    // At the top level: no next row, no materials.
    m->UpdateSkill(ListOf<UserPartnerSkill>({WireSkill(70001, 301, 3)}));
    // Reads through the pointer fetched before the update, so the set is refilled in place and
    // holders see the new state. Bowls behave the other way: a level-up gives them a new object.
    EXPECT_FALSE(skills->Passive[0].NextItem);
    EXPECT_TRUE(skills->Passive[0].Materials.empty());

    // Cheers: an empty list gives every cheer locked at level 0.
    m->UpdateCheer({});
    // The entries come from the cheer rows, not from the records, so there are five even when none
    // was received.
    ASSERT_EQ(m->Cheers().size(), 5u);
    for (const auto& c : m->Cheers()) {
        EXPECT_EQ(c->CheerLv, 0);
        EXPECT_FALSE(c->Unlocked);
        EXPECT_FALSE(c->Selected);
    }
    m->UpdateSkill(ListOf<UserPartnerSkill>({WireSkill(70001, 501, 1)}));
    EXPECT_TRUE(m->GetBuffSpriteIdList().empty()) << "no cheer chosen, no passive unlocked";
    m->UpdateSkill(ListOf<UserPartnerSkill>({WireSkill(70001, 301, 3)}));
    m->UpdateCheer(ListOf<UserPartnerCheer>({WireCheer(70001, 1, 2, true)}));
    const auto icons = m->GetBuffSpriteIdList();
    // The chosen cheer comes first, then the unlocked passives. 302 has no record, is locked and
    // adds no icon.
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].second, "Partner_Buff_1");
    EXPECT_EQ(icons[1].second, "Partner_Passive_301");
}

} // namespace
} // namespace partners_test
