// The item rules and the inventory model over a small item catalogue: the
// kind predicates, abilities compounding over reinforcement rows in single
// precision, ability texts in both distance units, set bonuses, the check
// before a cast, stacks, equipment, wear by bites, the bag's cells per tab
// and the quick-equipment pick.
#include "tests/items/ItemsFixture.h"

#include "data/tables/tb_CharacterInfo.h"
#include "data/tables/tb_ItemReinforce.h"
#include "data/tables/tb_ItemSetOption.h"
#include "framework/QX_Util.h"

#include <cstdint>
#include <limits>
#include <span>

namespace items_test {
namespace {

using Skerry::QX_Enum;
using Ability = QX_Enum::eAbilityType;
using MainSub = QX_Enum::eItemAbilityMainSubType;

// Runs the item rules and the inventory over tables small enough to work out by hand. SetUp loads
// the catalogue, the reinforcement curve and the set options, tests put pieces into the bag with
// Own or AddItem, and the rules then read what is worn from that same bag. Abilities and the check
// before a cast follow the bag directly, but the set bonus is a stored result that changes only
// when SetItemSetAbility is called. Several tests also change process-wide limits or sources, so
// they set the values they rely on themselves.
class ItemRulesTest : public ItemsTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, because the tables below are loaded on top of it.
        ItemsTest::SetUp();
        // The thousands of an index repeat the kind, and the rows ending in 001 of kinds 1 to 4
        // are the default pieces. Set 3 has one piece in each of these kinds, set 5 only a rod and
        // a reel. Rates are stored in thousandths, so a CriRate of 50 means 0.05.
        LoadTable("Item", {
            ItemRow(1001, 1, {{"Durability", "100"}, {"Atk", "10"}}),
            ItemRow(1002, 1, {{"Durability", "100"}, {"Atk", "20"}, {"CriRate", "50"}, {"ReinforceType", "1"},
                              {"ItemSetType", "3"}, {"MeshType", "7"}, {"PartsType", "8"}}),
            ItemRow(1003, 1, {{"Durability", "100"}, {"Atk", "30"}, {"ItemSetType", "5"}}),
            ItemRow(1004, 1, {{"Durability", "100"}, {"Atk", "30"}}),
            ItemRow(2001, 2, {{"Durability", "100"}, {"AddDmg", "5"}}),
            ItemRow(2002, 2, {{"Durability", "100"}, {"AddDmg", "8"}, {"ItemSetType", "3"}}),
            ItemRow(2003, 2, {{"Durability", "100"}, {"AddDmg", "9"}, {"ItemSetType", "5"}}),
            ItemRow(3001, 3, {{"Durability", "20"}}),
            ItemRow(3002, 3, {{"Durability", "20"}, {"RareRate", "100"}, {"ItemSetType", "3"}}),
            ItemRow(4001, 4, {{"Durability", "20"}, {"LineLength", "50"}}),
            ItemRow(4002, 4, {{"Durability", "20"}, {"LineLength", "60"}, {"ItemSetType", "3"}}),
            ItemRow(5001, 5, {{"Durability", "3"}, {"AddCoinIncrease", "200"}}),
            ItemRow(9001, 9, {{"ItemStack", "10"}}),
            ItemRow(9002, 9, {{"ItemStack", "10"}}),
            ItemRow(10001, 10, {{"ItemStack", "0"}}),
            ItemRow(10002, 10, {{"ItemStack", "5"}}),
            ItemRow(21001, 21, {{"ItemStack", "1"}}),
        });
        // One curve with two levels: 100 adds 10 percent at level 1, and 200 adds 20 percent of
        // the result at level 2.
        LoadTable("ItemReinforce", {
            Line<tb_ItemReinforce>({{"Index", "1"}, {"ReinforceType", "1"}, {"ReinforceLv", "1"}, {"Atk", "100"}}),
            Line<tb_ItemReinforce>({{"Index", "2"}, {"ReinforceType", "1"}, {"ReinforceLv", "2"}, {"Atk", "200"}}),
        });
        // Builds a row with a single option. In the rows below, type 3 is CriRate in thousandths
        // and type 1 is Atk in whole points.
        const auto option = [](int index, int set, int count, int type, int value) {
            return Line<tb_ItemSetOption>({{"Index", std::to_string(index)}, {"SetType", std::to_string(set)},
                                           {"SetCount", std::to_string(count)}, {"OptionAbilityCount", "1"},
                                           {"OptionAbilityType1", std::to_string(type)},
                                           {"OptionAbilityValue1", std::to_string(value)}});
        };
        LoadTable("ItemSetOption", {option(1, 3, 1, 3, 10), option(2, 3, 2, 3, 20), option(3, 3, 3, 3, 30),
                                    option(4, 3, 4, 3, 40), option(5, 5, 1, 1, 5), option(6, 5, 2, 1, 6),
                                    option(7, 5, 3, 1, 7), option(8, 5, 4, 1, 8)});
    }

    // Adds owned pieces; an index given as equipped is worn.
    void Own(std::initializer_list<Rivercast::Service::Param::Item> items, int mark = 0) {
        // A mark of 0 records the piece as already weighed for quick equipment, while 1 makes it
        // new and still to be weighed. Tests that need new pieces therefore call AddItem
        // themselves.
        for (const auto& item : items) Inventory()->AddItem(item, mark);
    }
    // Keeps the set bonus between calls, so within one test the result of the last recomputation
    // stays in effect.
    ItemData rules;
};

TEST_F(ItemRulesTest, KindPredicates) {
    struct Case {
        int kind, index;
        bool capsule, equipable, repairable, repairableItem, reinforceableItem, justSell, isDefault;
    };
    // A default piece is recognised by kind and index together: 1001 is one as kind 1 but not as
    // kind 5. Capsules can be equipped but not repaired, and default pieces are of a repairable
    // kind without being repairable themselves. Only the rod with a reinforcement curve can be
    // reinforced.
    const Case cases[] = {
        {0, 6101, false, false, false, false, false, true, false},
        {1, 1001, false, true, true, false, false, false, true},
        {1, 1002, false, true, true, true, true, false, false},
        {2, 2001, false, true, true, false, false, false, true},
        {3, 3002, false, true, true, true, false, false, false},
        {4, 4001, false, true, true, false, false, false, true},
        {5, 1001, true, true, false, false, false, true, false},
        {8, 8001, true, true, false, false, false, true, false},
        {9, 9001, false, false, false, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.index);
        EXPECT_EQ(ItemData::IsCapsuleItem(c.kind), c.capsule);
        EXPECT_EQ(ItemData::IsEquipableItemType(c.kind), c.equipable);
        EXPECT_EQ(ItemData::IsRepairableItemType(c.kind), c.repairable);
        EXPECT_EQ(ItemData::IsRepairableItem(c.kind, c.index), c.repairableItem);
        EXPECT_EQ(ItemData::IsReinforceableItem(c.kind, c.index), c.reinforceableItem);
        EXPECT_EQ(ItemData::IsJustSellEquipItem(c.kind), c.justSell);
        EXPECT_EQ(ItemData::IsDefaultItem(c.kind, c.index), c.isDefault);
    }
    for (int index : {6001, 6101, 6201, 6301, 6601}) EXPECT_TRUE(ItemData::IsPlayerConsumeItem(index)) << index;
    for (int index : {6401, 6501, 6000}) EXPECT_FALSE(ItemData::IsPlayerConsumeItem(index)) << index;
    // The kind's first row decides; a kind without rows does not stack.
    EXPECT_TRUE(rules.IsStackItem(9));
    // The first row of kind 10 has a stack of 0, so the kind does not stack, although its second
    // row allows 5.
    EXPECT_FALSE(rules.IsStackItem(10));
    EXPECT_FALSE(rules.IsStackItem(1));
    EXPECT_FALSE(rules.IsStackItem(11));
}

TEST_F(ItemRulesTest, AbilitiesCompoundPerLevelInSinglePrecision) {
    const auto inventory = Inventory();
    // The steps are 20, then 22, then 26.4. They are repeated in float exactly as written because
    // the comparison below is exact, and multiplying by 1.1 and 1.2 in one go could round
    // differently.
    float expected = 20.0f;
    expected = expected + expected * 0.1f;
    expected = expected + expected * 0.2f;
    EXPECT_EQ(inventory->GetItemAbility(1, 1002, 2, Ability::Atk, 0), expected);
    // The last argument is added to the level, so level 1 with a preview of 1 equals level 2.
    EXPECT_EQ(inventory->GetItemAbility(1, 1002, 1, Ability::Atk, 1), expected); // the preview of the next level
    // Level 9 takes the two rows that exist and stops there; it is neither an error nor a further
    // rise.
    EXPECT_EQ(inventory->GetItemAbility(1, 1002, 9, Ability::Atk, 0), expected); // past the curve's rows
    EXPECT_EQ(inventory->GetItemAbility(1, 1003, 5, Ability::Atk, 0), 30.0f);    // no curve
    EXPECT_FLOAT_EQ(inventory->GetItemAbility(1, 1002, 0, Ability::CriRate, 0), 0.05f);
    EXPECT_EQ(inventory->GetItemAbility(1, 777, 0, Ability::Atk, 0), 0.0f);     // no row
    // Main and sub abilities of the kinds.
    EXPECT_EQ(ItemData::GetItemAbilityType(MainSub::Main, 2), Ability::AddDamage);
    EXPECT_EQ(ItemData::GetItemAbilityType(MainSub::Sub, 2), Ability::Str);
    EXPECT_EQ(ItemData::GetItemAbilityType(MainSub::Sub, 4), Ability::Elasticity);
    EXPECT_EQ(ItemData::GetItemAbilityType(MainSub::Sub, 6), Ability::AddExpRate);
    EXPECT_EQ(ItemData::GetItemAbilityType(MainSub::Main, 9), Ability::None);
    // Kind 9 has no main ability, and None counts as a percentage. The text test relies on the
    // same rule when it expects 25% for None.
    EXPECT_TRUE(ItemData::CheckPercentMainSubAbility(MainSub::Main, 9));
    EXPECT_FALSE(ItemData::CheckPercentMainSubAbility(MainSub::Main, 4));
    // Against the equipped rod (1001 at 10).
    Own({WireItem(1, 1001, 1, 1, true), WireItem(2, 1002, 1, 1, false, 10, 2)});
    EXPECT_EQ(rules.GetCompareEquipItemMainSubAbility(MainSub::Main, *Inventory()->GetHaveItemListFromType(1)->at(1)),
              expected - 10.0f);
    EXPECT_EQ(rules.GetCompareEquipItemMainSubAbility(MainSub::Main, *tb_Item::Manager.GetItemByIndex(1003)), 20.0f);
    EXPECT_EQ(rules.GetEquipItemMainSubAbility(MainSub::Main, 3), 0.0f); // no lure worn
}

TEST_F(ItemRulesTest, AbilityTexts) {
    struct Case {
        Ability type;
        float value;
        QX_Enum::eUnitType unit;
        const char* text;
    };
    // Whole-number abilities are cut toward zero, so 12.9 becomes 12 and -3.7 becomes -3. Lengths
    // keep one decimal only when they need it: 50 metres are 54.68 yards and show as 54.7yd, while
    // 50m has no decimal.
    const Case cases[] = {
        {Ability::CriRate, 0.055f, QX_Enum::eUnitType::cm, "5.5%"},
        {Ability::CriRate, 0.1f, QX_Enum::eUnitType::cm, "10%"},
        {Ability::Atk, 12.9f, QX_Enum::eUnitType::cm, "12"},
        {Ability::AddDamage, -3.7f, QX_Enum::eUnitType::cm, "-3"},
        {Ability::LineLength, 50.0f, QX_Enum::eUnitType::ft, "54.7yd"},
        {Ability::LineLength, 50.0f, QX_Enum::eUnitType::cm, "50m"},
        {Ability::LineLength, 12.5f, QX_Enum::eUnitType::cm, "12.5m"},
        {Ability::None, 0.25f, QX_Enum::eUnitType::cm, "25%"},
    };
    for (const auto& c : cases) {
        // The source stored next captures this value by copy, so it does not depend on the loop's
        // variable.
        const auto unit = c.unit;
        QX_Util::SetDistanceUnitSource([unit] { return unit; });
        EXPECT_EQ(ItemData::GetDisplayAbility(c.type, c.value), c.text) << c.text;
    }
    // The unit source is shared by the process, so it is cleared again. The length in the
    // comparisons below is then shown in metres.
    QX_Util::SetDistanceUnitSource(nullptr);
    // An ability's text beside its difference from the equipped value.
    struct Compare {
        Ability type;
        float ability, equipped;
        const char* text;
    };
    // A gain is green and a loss red, each with its sign, and equal values get no bracket.
    // Differences below one whole point stay hidden for these plain abilities: 40.9 against 40.2
    // shows just 40, and 50 against 50.5 just 50m.
    const Compare compares[] = {
        {Ability::CriRate, 0.08f, 0.05f, "8% <color=#47DB90FF>(+3%)</color>"},
        {Ability::CriRate, 0.05f, 0.08f, "5% <color=red>(-3%)</color>"},
        {Ability::CriRate, 0.05f, 0.05f, "5%"},
        {Ability::Atk, 40.0f, 45.0f, "40 <color=red>(-5)</color>"},
        {Ability::Atk, 45.5f, 40.0f, "45 <color=#47DB90FF>(+5)</color>"},
        {Ability::Atk, 40.9f, 40.2f, "40"},
        {Ability::LineLength, 50.0f, 50.5f, "50m"},
    };
    for (const auto& c : compares)
        EXPECT_EQ(InventoryViewModel::GetEquipItemAbilityCompareString(c.type, c.ability, c.equipped), c.text) << c.text;
}

TEST_F(ItemRulesTest, SetBonusSumsRowsUpToThePiecesWornOnlyWhenRecomputed) {
    struct Case {
        const char* name;
        std::vector<int> worn; // rod, reel, lure, line indexes
        float criRate, atk;
        bool rodSetMark;
    };
    // Each set adds its rows up to the number of pieces worn. Two of set 5 give 5 + 6 = 11 Atk,
    // and four of set 3 give 0.01 + 0.02 + 0.03 + 0.04 = 0.1 CriRate. A single piece gives
    // nothing, although the table has a row for a count of 1.
    const Case cases[] = {
        {"two of set 5 and two of set 3", {1003, 2003, 3002, 4002}, 0.01f + 0.02f, 5.0f + 6.0f, true},
        {"four of set 3", {1002, 2002, 3002, 4002}, 0.01f + 0.02f + 0.03f + 0.04f, 0.0f, true},
        {"one of set 3", {1002, 2001, 3001, 4001}, 0.0f, 0.0f, false},
        {"set 0 everywhere", {1001, 2001, 3001, 4001}, 0.0f, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bag is emptied between cases, since pieces left from the previous one would count
        // toward the sets.
        Inventory()->ClearItem();
        int uid = 1;
        // The worn list is ordered rod, reel, lure, line, so the position plus one is the kind.
        for (std::size_t k = 0; k < c.worn.size(); ++k)
            Own({WireItem(uid++, c.worn[k], static_cast<int>(k) + 1, 1, true)});
        rules.SetItemSetAbility();
        EXPECT_FLOAT_EQ(rules.GetItemSetAbility(Ability::CriRate), c.criRate);
        EXPECT_FLOAT_EQ(rules.GetItemSetAbility(Ability::Atk), c.atk);
        EXPECT_EQ(rules.CheckEquipItemSet(1), c.rodSetMark);
    }
    // The bonus is kept until the next recomputation.
    Inventory()->ClearItem();
    // The last case wore no set, so the stored bonus is 0 at this point.
    EXPECT_EQ(rules.GetItemSetAbility(Ability::Atk), 0.0f);
    Own({WireItem(1, 1003, 1, 1, true), WireItem(2, 2003, 2, 1, true)});
    // Two pieces of set 5 are worn now and would give 11, but nothing has been recomputed. The
    // piece count on the next line does read the bag as it is and gives 2.
    EXPECT_EQ(rules.GetItemSetAbility(Ability::Atk), 0.0f);
    EXPECT_EQ(rules.GetEquipItemSetTypeCount(5), 2);
    // No lure is worn, and the set type of an empty slot is -1, which differs from 0 for a piece
    // without a set.
    EXPECT_EQ(rules.GetEquipItemSetType(3), -1);
}

TEST_F(ItemRulesTest, TheCheckBeforeACastNamesTheHighestBlockingKind) {
    struct Piece {
        int index, kind, durability;
    };
    struct Case {
        const char* name;
        std::vector<Piece> worn;
        int result;
    };
    // A piece that is not a default blocks at a durability of exactly 0, while a default piece and
    // a value below 0 pass. An empty lure or line slot blocks too, an empty rod or reel slot does
    // not. Where several kinds block, the highest is named: a spent rod with no line gives 4 and
    // not 1. The result -1 means that nothing blocks.
    const Case cases[] = {
        {"worn-out default rod, spent lure", {{1001, 1, -5}, {2001, 2, 3}, {3002, 3, 0}, {4001, 4, 3}}, 3},
        {"spent rod and no line", {{1002, 1, 0}, {2001, 2, 3}, {3001, 3, 3}}, 4},
        {"no rod and no reel", {{3002, 3, 5}, {4002, 4, 5}}, -1},
        {"every default at 0", {{1001, 1, 0}, {2001, 2, 0}, {3001, 3, 0}, {4001, 4, 0}}, -1},
        {"spent rod", {{1002, 1, 0}, {2001, 2, 0}, {3001, 3, 0}, {4001, 4, 0}}, 1},
        {"spent rod and reel", {{1002, 1, 0}, {2002, 2, 0}, {3001, 3, 0}, {4001, 4, 0}}, 2},
        {"a rod below 0 passes", {{1002, 1, -1}, {2001, 2, 0}, {3001, 3, 0}, {4001, 4, 0}}, -1},
        {"no lure", {{1001, 1, 5}, {2001, 2, 5}, {4001, 4, 5}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Inventory()->ClearItem();
        int uid = 1;
        for (const auto& p : c.worn) Own({WireItem(uid++, p.index, p.kind, 1, true, p.durability)});
        EXPECT_EQ(static_cast<int>(rules.CheckEquipItemForFishing()), c.result);
    }
}

TEST_F(ItemRulesTest, StacksKeepOneRecordAndOneSummaryPerIndex) {
    auto inventory = Inventory();
    // Neither of these two pieces is kept: kind 21 is not held in the bag even though it has a
    // row, and 12345 has no row at all.
    inventory->AddItem(WireItem(70, 21001, 21, 1), 1);
    inventory->AddItem(WireItem(71, 12345, 1, 1), 1);
    // A kind that never held anything has no list. After its last piece is removed it has an empty
    // list instead, so callers must expect both.
    EXPECT_EQ(inventory->GetHaveItemListFromType(21), nullptr);
    EXPECT_EQ(inventory->GetHaveItemListFromType(1), nullptr);

    inventory->AddItem(WireItem(11, 9001, 9, 3), 0);
    // The second arrival joins the first record: 3 + 4 = 7. The first id, 11, is kept, but the new
    // mark comes from the later arrival.
    inventory->AddItem(WireItem(12, 9001, 9, 4), 1);
    // The pointer is used again after the update and the removal below, which works only because
    // both change this list in place.
    const auto* materials = inventory->GetHaveItemListFromType(9);
    ASSERT_NE(materials, nullptr);
    ASSERT_EQ(materials->size(), 1u);
    ASSERT_EQ(inventory->GetStackItemList().size(), 1u);
    // A stack is recorded twice, once in its kind's list and once in the summary list. Any change
    // has to reach both, or the two counts drift apart.
    for (const auto& record : {materials->at(0), inventory->GetStackItemList()[0]}) {
        EXPECT_EQ(record->haveCount, 7);
        EXPECT_EQ(record->itemUId, 11);
        EXPECT_EQ(record->newMarkCount, 1);
        EXPECT_FALSE(record->isCheckQuickEquipment);
        EXPECT_EQ(record->inventorySlotType, eInventorySlotType::StackItem);
        EXPECT_EQ(record->stack, 10);
    }
    // The first call counts records and takes the kind first; the second counts pieces and takes
    // the index first. Here they give 1 and 7.
    EXPECT_EQ(inventory->GetHaveItemCount(9, 9001), 1);
    EXPECT_EQ(inventory->GetItemCount(9001, 9), 7);

    // An answer's count replaces the held count.
    inventory->UpdateItem(WireItem(11, 9001, 9, 2), 0);
    EXPECT_EQ(inventory->GetStackItemCount(9001), 2);
    EXPECT_EQ(materials->at(0)->haveCount, 2);
    // Spending all of it removes both records.
    inventory->RemoveStackItemCount(9001, 2);
    EXPECT_TRUE(materials->empty());
    EXPECT_TRUE(inventory->GetStackItemList().empty());
    EXPECT_EQ(inventory->GetStackItemCount(9001), 0);
    // The result is negative when fewer are held than asked for, here 0 against 1.
    EXPECT_EQ(inventory->CompareStackItemCount(9001, 1), -1);

    // An ordinary item is replaced by its answer record.
    inventory->AddItem(WireItem(30, 1002, 1, 1, false, 40), 0);
    // The shared id 30 makes this a replacement, so one record remains, with durability 90 and the
    // new mark set.
    inventory->UpdateItem(WireItem(30, 1002, 1, 1, false, 90, 1), 1);
    ASSERT_EQ(inventory->GetHaveItemListFromType(1)->size(), 1u);
    EXPECT_EQ(inventory->GetHaveItemListFromType(1)->at(0)->durability, 90);
    EXPECT_EQ(inventory->GetHaveItemListFromType(1)->at(0)->newMarkCount, 1);
    EXPECT_TRUE(inventory->IsExistNewHaveItem());
    inventory->SetHaveStackItemNewMarkOff(1, 1002);
    EXPECT_FALSE(inventory->IsExistNewHaveItem());
}

TEST_F(ItemRulesTest, UnequippingRewearsTheDefaultAndCapsulesLeaveTheirSlotEmpty) {
    auto inventory = Inventory();
    // The bag holds the default rod but no default lure. That difference decides the two outcomes
    // below.
    Own({WireItem(1, 1001, 1), WireItem(2, 1002, 1, 1, true), WireItem(3, 5001, 5, 1, true), WireItem(4, 3002, 3, 1, true)});
    inventory->SetUnEquipItem(1, 2);
    ASSERT_NE(inventory->GetEquipItemByType(1), nullptr);
    EXPECT_EQ(inventory->GetEquipItemByType(1)->itemIndex, 1001);
    EXPECT_FALSE(inventory->GetHaveItemListFromType(1)->at(1)->isEquipment);
    // A capsule has no default to fall back on, so its slot empties while the piece itself stays
    // in the bag.
    inventory->SetUnEquipItem(5, 3);
    EXPECT_EQ(inventory->GetEquipItemByType(5), nullptr);
    EXPECT_FALSE(inventory->GetHaveItemListFromType(5)->at(0)->isEquipment);
    // No default lure held: the lure stays worn, and the log says why.
    inventory->SetUnEquipItem(3, 4);
    ASSERT_NE(inventory->GetEquipItemByType(3), nullptr);
    EXPECT_EQ(inventory->GetEquipItemByType(3)->itemUId, 4);
    EXPECT_FALSE(warnings.empty());
    // Wearing what is worn changes nothing.
    const auto before = inventory->GetEquipItemList();
    // The default rod with id 1 has been worn since the first unequip, so this repeats the current
    // state.
    inventory->SetEquipItem(1, 1);
    EXPECT_EQ(inventory->GetEquipItemList(), before);
    // Wearing another rod takes the first one off. The list still has two entries, the rod and the
    // lure.
    inventory->SetEquipItem(1, 2);
    EXPECT_EQ(inventory->GetEquipItemByType(1)->itemUId, 2);
    EXPECT_EQ(inventory->GetEquipItemList().size(), 2u);
    // A reinforce level 0 of a curve without rows is the maximum.
    ItemInfo plain;
    // Type 9 has no rows, so its highest level is 0 and an unreinforced item is already there.
    // Type 1 has two levels, so level 0 is not its maximum.
    plain.reinforceType = 9;
    EXPECT_TRUE(inventory->IsMaxReinforce(plain));
    plain.reinforceType = 1;
    EXPECT_FALSE(inventory->IsMaxReinforce(plain));
}

TEST_F(ItemRulesTest, ALoginListWornByBites) {
    auto inventory = Inventory();
    using Rivercast::Service::Param::Item;
    std::vector<std::shared_ptr<Item>> login;
    for (const auto& item : {WireItem(1, 1002, 1, 1, true, 2), WireItem(2, 2001, 2, 1, true, 0),
                             WireItem(3, 3002, 3, 1, true, 2), WireItem(4, 4002, 4, 1, true, 5),
                             WireItem(5, 5001, 5, 1, true, 1), WireItem(6, 4001, 4, 1, false, 20)})
        login.push_back(std::make_shared<Item>(item));
    inventory->ClearItem();
    // A mark of 0 keeps a login from flagging everything as new and from proposing each piece for
    // quick equipment.
    inventory->UpdateItems(login, 0);
    EXPECT_FALSE(inventory->IsExistNewHaveItem());
    EXPECT_TRUE(inventory->GetHaveItemListFromType(1)->at(0)->isCheckQuickEquipment);
    // Three pieces of set 3 give 0.01 + 0.02 + 0.03 = 0.06. The reel is a default piece and
    // belongs to no set.
    rules.SetItemSetAbility(); // rod, lure and line of set 3
    EXPECT_FLOAT_EQ(rules.GetItemSetAbility(Ability::CriRate), 0.01f + 0.02f + 0.03f);
    EXPECT_EQ(static_cast<int>(rules.CheckEquipItemForFishing()), -1);

    // One bite takes 1 from each worn piece: the rod goes from 2 to 1, the reel from 0 to -1, the
    // lure from 2 to 1 and the capsule from 1 to 0. Only the capsule leaves the bag when it is
    // used up. The spare line is not worn and takes no part.
    inventory->UseEquipedItem(); // the first bite spends the capsule
    EXPECT_EQ(inventory->GetEquipItemByType(5), nullptr);
    EXPECT_TRUE(inventory->GetHaveItemListFromType(5)->empty());
    EXPECT_EQ(inventory->GetEquipItemByType(2)->durability, -1); // the default reel wears below 0
    EXPECT_EQ(inventory->GetEquipItemByType(3)->durability, 1);
    EXPECT_EQ(static_cast<int>(rules.CheckEquipItemForFishing()), -1);

    inventory->UseEquipedItem(); // the lure and the rod are spent and stay worn
    EXPECT_EQ(inventory->GetEquipItemByType(3)->durability, 0);
    EXPECT_EQ(inventory->GetEquipItemByType(1)->durability, 0);
    // Both the rod and the lure are at 0 now, and the check names the lure because 3 is the higher
    // kind.
    EXPECT_EQ(static_cast<int>(rules.CheckEquipItemForFishing()), 3);
    // Repair restores the 20 of the item's table row and not the 2 it had at login. With the lure
    // usable again, the rod is the piece that blocks.
    inventory->SetRepairItem(*inventory->GetEquipItemByType(3));
    EXPECT_EQ(inventory->GetEquipItemByType(3)->durability, 20);
    EXPECT_EQ(static_cast<int>(rules.CheckEquipItemForFishing()), 1);
    // The equipment's abilities: rod 20 Atk; the reel's 5 AddDamage.
    EXPECT_EQ(inventory->GetEquipItemAbility(Ability::Atk), 20.0f);
    EXPECT_EQ(inventory->GetEquipItemAbility(static_cast<int>(Ability::AddDamage)), 5.0f);
    EXPECT_EQ(inventory->GetEquipItemMeshType(1), 7);
    EXPECT_EQ(inventory->GetEquipItemPartsType(1), 8);
}

TEST_F(ItemRulesTest, EveryTabListsTheFreeCellsOfTheWholeBagAndTheAddSlotLast) {
    // 50 slots: 28 pieces and stacks of 25 and 3 (stack 10) use 32.
    player->inventorySlotCount = 50;
    auto inventory = Inventory();
    int uid = 100;
    // Seven pieces of each of four kinds make 28. The index alternates between the two rows of a
    // kind, and only the first piece of each kind is worn.
    for (int k = 0; k < 7; ++k)
        for (int kind = 1; kind <= 4; ++kind)
            Own({WireItem(uid++, kind * 1000 + 1 + (k % 2), kind, 1, k == 0)});
    // With a stack of 10, the 25 need three cells and the 3 need one, so the total is 28 + 4 = 32.
    Own({WireItem(uid++, 9001, 9, 25), WireItem(uid++, 9002, 9, 3)});
    EXPECT_EQ(inventory->GetTotalItemCount(), 32);

    for (int tab = 0; tab < static_cast<int>(eInventoryListType::Max); ++tab) {
        SCOPED_TRACE(tab);
        inventory->ListUp(static_cast<eInventoryListType>(tab));
        // The four equipment tabs own 7 pieces each, the capsule tab none, and the remaining tabs
        // show the 4 stack cells. Every tab adds the same 50 - 32 = 18 free cells, because free
        // space belongs to the whole bag and not to the tab.
        const int owned = tab < 4 ? 7 : tab == 4 ? 0 : 4;
        ASSERT_EQ(inventory->GetItemCount(), owned + 18 + 1);
        for (int n = 0; n < 18; ++n) {
            const auto& cell = inventory->GetItemByIndex(owned + n);
            // Free cells are numbered upward from the constant, so each has an index of its own.
            EXPECT_EQ(cell->itemIndex, InventoryViewModel::EMPTY_SLOT_INDEX + n);
            EXPECT_EQ(cell->inventorySlotType, eInventorySlotType::Empty);
        }
        EXPECT_EQ(inventory->GetItemByIndex(owned + 18)->itemIndex, InventoryViewModel::ADD_SLOT_INDEX);
    }
    // Etc: full stacks first, each cell a copy carrying the summary's id.
    inventory->ListUp(eInventoryListType::Etc);
    // The 25 of item 9001 are split into 10, 10 and 5, followed by the 3 of item 9002.
    const int counts[] = {10, 10, 5, 3};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(inventory->GetItemByIndex(k)->haveCount, counts[k]);
        // The cells must be separate copies: writing a partial count into the summary record
        // itself would change the number held.
        EXPECT_NE(inventory->GetItemByIndex(k), inventory->GetStackItemList()[0]);
    }
    EXPECT_EQ(inventory->GetItemByIndex(2)->itemUId, inventory->GetStackItemList()[0]->itemUId);
    // A full bag at the maximum: no free cell, no add-slot.
    player->inventorySlotCount = 200;
    // The add-slot is offered only while the bag can still grow, so the maximum is set equal to
    // the current size.
    Skerry::QX_Define::MAX_INVENTORY_SLOT_COUNT = 200;
    // 32 + 170 = 202 cells in use, more than the 200 available. The free count must stop at zero,
    // so the capsule tab, which owns nothing, is empty.
    for (int k = 0; k < 170; ++k) Own({WireItem(uid++, 1004, 1)});
    inventory->ListUp(eInventoryListType::Capsule);
    EXPECT_EQ(inventory->GetItemCount(), 0);
}

// Counts from the server near the int limit: the bag's cell count and a
// stack's count are worked out in 64 bits and clamped, and one stack item
// makes a bounded number of cells (its last one holding all the rest).
TEST_F(ItemRulesTest, HugeCountsNeitherWrapNorFloodTheBag) {
    constexpr int kMax = std::numeric_limits<int>::max();
    player->inventorySlotCount = 50;
    auto inventory = Inventory();
    Own({WireItem(1, 9001, 9, kMax - 5)}); // stack 10
    // The number of cells is rounded up, which adds 9 before dividing by 10. That sum no longer
    // fits in an int, hence the 64-bit arithmetic here as in the bag.
    EXPECT_EQ(inventory->GetTotalItemCount(), (static_cast<std::int64_t>(kMax) - 5 + 9) / 10);
    // Adding 100 passes the int limit, so the count has to stay at the limit. A wrapped, negative
    // count would look like a spent stack.
    Own({WireItem(2, 9001, 9, 100)});
    EXPECT_EQ(inventory->GetStackItemCount(9001), kMax) << "clamped, not wrapped (and so not erased)";
    EXPECT_EQ(inventory->GetItemCount(9001, 9), kMax);
    Own({WireItem(3, 9002, 9, kMax)});
    // Each of the two full stacks needs 214748365 cells. Their sum, 429496730, still fits in an
    // int.
    EXPECT_EQ(inventory->GetTotalItemCount(), 2 * 214748365);

    inventory->ListUp(eInventoryListType::Etc);
    int cells9001 = 0;
    // Summed in 64 bits so that a wrong total cannot wrap round to the expected one.
    std::int64_t shown = 0;
    for (int i = 0; i < inventory->GetItemCount(); ++i) {
        const auto& cell = inventory->GetItemByIndex(i);
        if (cell->itemIndex != 9001) continue;
        ++cells9001;
        shown += cell->haveCount;
    }
    // Without the limit this one item would make more than 200 million cells.
    EXPECT_EQ(cells9001, InventoryViewModel::kMaxCellsPerStackItem);
    EXPECT_EQ(shown, kMax) << "the cells together still show the whole count";
    // No free cell; the add-slot last.
    ASSERT_EQ(inventory->GetItemCount(), 2 * InventoryViewModel::kMaxCellsPerStackItem + 1);
    EXPECT_EQ(inventory->GetItemByIndex(inventory->GetItemCount() - 1)->itemIndex, InventoryViewModel::ADD_SLOT_INDEX);

    // Spending takes from the clamped count.
    inventory->RemoveStackItemCount(9001, kMax - 7);
    EXPECT_EQ(inventory->GetStackItemCount(9001), 7);
}

TEST_F(ItemRulesTest, CellsSortByNewMarkThenEquippedThenIndex) {
    // Four slots for four rods leave no free cells, so only the add-slot follows them.
    player->inventorySlotCount = 4;
    auto inventory = Inventory();
    Own({WireItem(1, 1003, 1), WireItem(2, 1002, 1, 1, true), WireItem(3, 1001, 1)});
    // Added with a mark of 1, which puts it first although it has the highest index and is not
    // worn.
    inventory->AddItem(WireItem(4, 1004, 1), 1);
    inventory->ListUp(eInventoryListType::Rod);
    std::vector<int> order;
    for (int k = 0; k < inventory->GetItemCount(); ++k) order.push_back(inventory->GetItemByIndex(k)->itemIndex);
    // The new 1004 comes first and the worn 1002 second. The other two have neither mark and
    // follow by index.
    EXPECT_EQ(order, (std::vector<int>{1004, 1002, 1001, 1003, InventoryViewModel::ADD_SLOT_INDEX}));
}

TEST_F(ItemRulesTest, QuickEquipmentProposesAStrictlyBetterItemOnce) {
    auto inventory = Inventory();
    Own({WireItem(1, 1001, 1, 1, true)});                  // worn, 10
    inventory->AddItem(WireItem(2, 1001, 1), 1);           // equal: not better
    inventory->AddItem(WireItem(3, 1003, 1), 1);           // 30
    inventory->AddItem(WireItem(4, 1004, 1), 1);           // 30 as well: the first wins
    inventory->AddItem(WireItem(5, 1002, 1, 1, false, 10, 2), 1); // 26.4
    // Reinforcement counts in the choice, but 26.4 still loses to 30. Of the two rods at 30 the
    // one listed first, id 3, is returned.
    const auto pick = inventory->GetItemInfoForQuickEquipment(1);
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->itemUId, 3);
    // One call marks the whole kind as weighed, including the pieces that lost. That is why the
    // next call proposes nothing.
    for (const auto& r : *inventory->GetHaveItemListFromType(1)) EXPECT_TRUE(r->isCheckQuickEquipment);
    EXPECT_EQ(inventory->GetItemInfoForQuickEquipment(1), nullptr);
    // Items of the login list count as weighed.
    Own({WireItem(6, 1003, 1)});
    EXPECT_EQ(inventory->GetItemInfoForQuickEquipment(1), nullptr);
    inventory->AddItem(WireItem(7, 1003, 1), 1);
    // The proposal does not put anything on, so the worn rod is still the one at 10 and a new
    // piece at 30 beats it again.
    EXPECT_EQ(inventory->GetItemInfoForQuickEquipment(1)->itemUId, 7);
}

// The reel speed is the worn items' AddDamage alone: neither the level row's
// AddDamage nor an item-set bonus to it counts, though both count in the
// player's total of that ability.
TEST_F(ItemRulesTest, TheReelSpeedIsTheWornItemsAddDamageAlone) {
    LoadTable("CharacterInfo", {Line<tb_CharacterInfo>({{"Index", "1"}, {"Level", "1"}, {"Exp", "100"},
                                                        {"MaxFishingHook", "10"}, {"AddDmg", "7"}})});
    // The level selects the row loaded above. The next line makes sure it was found before the
    // test reads from it.
    player->SetPlayerLevel(1);
    ASSERT_NE(player->GetTbCharacterInfo(), nullptr);
    const float levelAddDamage = player->GetTbCharacterInfo()->Ability[static_cast<int>(Ability::AddDamage)];
    // If the row gave 0, the reel speed of 0 below would prove nothing about the level being left
    // out.
    ASSERT_GT(levelAddDamage, 0.0f);
    const auto items = std::make_shared<ItemData>();
    // The player gets the set bonus through the data manager, so the bonus must be computed on
    // this object and not on the fixture's own rules.
    Skerry::QX_DataManager::Instance().itemData = items;
    EXPECT_EQ(player->GetReelSpeed(), 0.0f) << "nothing worn: the level row does not count";
    EXPECT_FLOAT_EQ(player->GetTotalAbility(static_cast<int>(Ability::AddDamage)), levelAddDamage);

    // Two pieces of set 7 give an AddDamage bonus besides the reel's own 8.
    LoadTable("Item", {ItemRow(1007, 1, {{"Durability", "100"}, {"Atk", "10"}, {"ItemSetType", "7"}}),
                       ItemRow(2007, 2, {{"Durability", "100"}, {"AddDmg", "8"}, {"ItemSetType", "7"}})});
    // Option type 5 is AddDamage in these rows, and the pieces loaded above belong to set 7.
    const auto option = [](int index, int count) {
        return Line<tb_ItemSetOption>({{"Index", std::to_string(index)}, {"SetType", "7"},
                                       {"SetCount", std::to_string(count)}, {"OptionAbilityCount", "1"},
                                       {"OptionAbilityType1", "5"}, {"OptionAbilityValue1", "4"}});
    };
    LoadTable("ItemSetOption", {option(71, 1), option(72, 2)});
    Own({WireItem(1, 1007, 1, 1, true), WireItem(2, 2007, 2, 1, true)});
    // Wearing the pieces does not update the stored bonus, so it has to be recomputed before it is
    // read.
    items->SetItemSetAbility();
    const float setBonus = items->GetItemSetAbility(Ability::AddDamage);
    ASSERT_GT(setBonus, 0.0f);
    EXPECT_FLOAT_EQ(player->GetReelSpeed(), 8.0f);
    // The total has three parts: the level row, the reel's 8 and the set bonus. The reel speed on
    // the line above contains only the second.
    EXPECT_FLOAT_EQ(player->GetTotalAbility(static_cast<int>(Ability::AddDamage)), levelAddDamage + 8.0f + setBonus);
}

// A bag extension without the server adds the next step's slots and counts
// the step; a full bag or a step the table does not list changes nothing.
TEST_F(ItemRulesTest, ABagExtensionAddsTheNextStepUntilTheMaximum) {
    Skerry::QX_Define::MAX_INVENTORY_SLOT_COUNT = 60;
    // Each entry is the number of slots that one extension adds, and the number of extensions
    // already made is the position of the next entry.
    Skerry::QX_Define::ADD_INVENTORY_SLOT_COUNT = std::vector<int>{5, 10, 20};
    struct Case {
        const char* name;
        int slots, times;
        bool added;
        int slotsAfter, timesAfter;
    };
    // The maximum is tested before adding and the result is not cut: 45 is below 60, so the step
    // of 20 goes through and ends at 65. At 60 the extension is refused although a third step
    // exists. A count of 3 lies past the last entry and -1 before the first, so both must be
    // refused without reading the table.
    const Case cases[] = {
        {"the first step", 30, 0, true, 35, 1},
        {"the second step", 35, 1, true, 45, 2},
        {"the last step may pass the maximum's mark", 45, 2, true, 65, 3},
        {"at the maximum", 60, 2, false, 60, 2},
        {"a step beyond the table", 50, 3, false, 50, 3},
        {"a negative step count from outside", 50, -1, false, 50, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->SetInventorySlotCount(c.slots);
        player->SetInventorySlotAddTimes(c.times);
        EXPECT_EQ(player->AddInventorySlotCount(), c.added);
        EXPECT_EQ(player->GetInventorySlotCount(), c.slotsAfter);
        EXPECT_EQ(player->GetInventorySlotAddTimes(), c.timesAfter);
    }
    // The setting now holds no table at all, which is a different state from a table with no
    // entries.
    Skerry::QX_Define::ADD_INVENTORY_SLOT_COUNT.reset();
    player->SetInventorySlotCount(30);
    player->SetInventorySlotAddTimes(0);
    // With 30 slots and no earlier extension the first case succeeded, so only the absent table
    // can explain the refusal.
    EXPECT_FALSE(player->AddInventorySlotCount()) << "no table loaded";
    EXPECT_EQ(player->GetInventorySlotCount(), 30);
}

} // namespace
} // namespace items_test
