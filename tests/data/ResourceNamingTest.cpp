// Sprite, atlas, texture and text names made from item types, indexes and rows.
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/AtlasImage.h"
#include "data/ResourceHelper.h"
#include "engine/Resources.h"
#include "data/TableExtension.h"
#include "data/TsvTableData.h"
#include "engine/GameObject.h"
#include "testing/FramePump.h"
#include "tests/data/TableFixture.h"

namespace {

using Skerry::QX_Enum;
using Type = AtlasManager::AtlasType;

// Compares names, atlases, textures and text keys that the helpers build from numbers with values
// written out in small tables. The fixture puts one atlas for each listed type into the shared
// AtlasManager list, keyed by the type's enum name. The tests fetch their expected pointers back
// through that same manager, so a match means the very same atlas object. Where table rows are
// needed, a test parses a short text first, because the helpers take only an index and find the
// row themselves. Icon images and the text lookup are shared state too, set by a test before it
// asks.
class ResourceNamingTest : public data_test::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        auto& atlases = AtlasManager::Instance()->AtlasList;
        for (Type t : {Type::Item, Type::PartnerItem, Type::PartnerPassiveSkill, Type::PartnerActiveSkill,
                       Type::PartnerActiveSkillBuff, Type::PartnerAutoSkill, Type::PartnerAutoSkillBuff})
            atlases.push_back({engine::EnumName(t), std::make_shared<SpriteAtlas>(engine::EnumName(t))});
    }
    std::shared_ptr<const SpriteAtlas> Atlas(Type t) { return AtlasManager::Instance()->GetAtlas(t); }
    testing::FramePump pump;
};

// The rows sit on both sides of the range edges: 11 still names an Item sprite and 12 nothing, 30
// nothing and 31 a partner item, 41 a partner item and 42 nothing. A type below zero counts as
// Item here, although the same -1 gives ShopType::None in ShopTypesAndRanges; 21 differs between
// the two in the same way.
TEST_F(ResourceNamingTest, ItemSpritesByTypeRange) {
    struct Case {
        int type, index;
        std::string name;
        // Empty for a type without a sprite; the helper must then return a null atlas along with
        // the empty name.
        std::optional<Type> atlas;
    };
    const Case cases[] = {
        {0, 6101, "Item_6101", Type::Item},  {-1, 3, "Item_3", Type::Item},   {11, 5311, "Item_5311", Type::Item},
        {12, 5, "", std::nullopt},           {21, 12, "Item_12", Type::Item}, {25, 5, "", std::nullopt},
        {30, 1, "", std::nullopt},           {31, 7001, "Partner_Item_7001", Type::PartnerItem},
        {41, 7002, "Partner_Item_7002", Type::PartnerItem}, {42, 1, "", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResourceHelper::ItemSpriteName(c.type, c.index), c.name) << c.type;
        EXPECT_EQ(ResourceHelper::ItemSpriteAtlas(c.type), c.atlas ? Atlas(*c.atlas) : nullptr) << c.type;
    }
}

// The number is appended as it stands, without padding. The equipment icons use the enum member's
// name instead: values 6 and 8 both give "Item_Capsule", and 99, which has no name of its own,
// falls back to its digits.
TEST_F(ResourceNamingTest, SpriteNamePatterns) {
    const std::pair<std::string, std::string> cases[] = {
        {ResourceHelper::ItemSpriteName(5), "Item_5"},
        {ResourceHelper::PartnerItemSpriteName(7005), "Partner_Item_7005"},
        {ResourceHelper::CoinShopSpriteName(6), "CoinShop_6"},
        {ResourceHelper::ShopSpriteName(15001), "Shop_15001"},
        {ResourceHelper::TeckSpriteName(2), "tag_2"},
        {ResourceHelper::GetPartnerPassiveSkillName(301), "Partner_Passive_301"},
        {ResourceHelper::GetPartnerActiveSkillName(501), "Partner_Active_501"},
        {ResourceHelper::GetPartnerActiveSkillBuffName(701), "Partner_ActiveBuff_701"},
        {ResourceHelper::GetPartnerAutoSkillName(601), "Partner_Auto_601"},
        {ResourceHelper::GetPartnerAutoSkillBuffName(801), "Partner_AutoBuff_801"},
        {ResourceHelper::GetPartnerBuffName(3), "Partner_Buff_3"},
        {ResourceHelper::GetPartnerFishBowlName(2), "Partner_FishBowl_2"},
        {ResourceHelper::GetMapSmallName(501), "MapSmall_501"},
        {ResourceHelper::DefaultEquipIconSpriteName(QX_Enum::eItemType::Rod), "Item_Rod"},
        {ResourceHelper::DefaultEquipIconSpriteName(static_cast<QX_Enum::eItemType>(6)), "Item_Capsule"},
        {ResourceHelper::DefaultEquipIconSpriteName(static_cast<QX_Enum::eItemType>(8)), "Item_Capsule"},
        {ResourceHelper::DefaultEquipIconSpriteName(static_cast<QX_Enum::eItemType>(99)), "Item_99"},
    };
    for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

// The third argument matters for the small thumbnail: 0 adds nothing, while 2 adds "_2" after the
// partner index. Cheer and Buff lead to one and the same path, and a kind outside the enum, such
// as 42, gives an empty path.
TEST_F(ResourceNamingTest, PartnerTexturePaths) {
    using T = QX_Enum::ePartnerTexture;
    const std::pair<std::string, std::string> cases[] = {
        {ResourceHelper::GetPartnerTexturePath(T::PartnerBig, 70001, 0), "Icon/storyMission/storyCharacter_70001"},
        {ResourceHelper::GetPartnerTexturePath(T::PartnerSmall, 70001, 0), "Icon/partner/ThumbnailSmall/PartnerThumbnail_Small_70001"},
        {ResourceHelper::GetPartnerTexturePath(T::PartnerSmall, 70001, 2), "Icon/partner/ThumbnailSmall/PartnerThumbnail_Small_70001_2"},
        {ResourceHelper::GetPartnerTexturePath(T::Item, 7001, 0), "Icon/partner/item/item/Partner_Item_7001"},
        {ResourceHelper::GetPartnerTexturePath(T::Cheer, 4, 0), "Icon/partner/buff/Partner_Buff_4"},
        {ResourceHelper::GetPartnerTexturePath(T::Buff, 4, 0), "Icon/partner/buff/Partner_Buff_4"},
        {ResourceHelper::GetPartnerTexturePath(T::FishBowl, 1, 0), "Icon/partner/fishBowl/Partner_FishBowl_1"},
        {ResourceHelper::GetPartnerTexturePath(T::SkillAutoBuff, 8, 0), "Icon/partner/skill/autoBuff/Partner_AutoBuff_8"},
        {ResourceHelper::GetPartnerTexturePath(static_cast<T>(42), 1, 0), ""},
    };
    for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
    // No image is registered under this path here, so the lookup ends in null and not in an
    // exception.
    EXPECT_EQ(ResourceHelper::GetPartnerTexture(T::PartnerBig, 1, 0), nullptr);
}

TEST_F(ResourceNamingTest, ShopTypesAndRanges) {
    struct Case {
        int type;
        ShopType shop;
    };
    for (const auto& c : {Case{0, ShopType::Currency}, Case{1, ShopType::Item}, Case{11, ShopType::Item},
                          Case{21, ShopType::None}, Case{31, ShopType::PartnerItem}, Case{41, ShopType::PartnerItem},
                          Case{-1, ShopType::None}, Case{12, ShopType::None}})
        EXPECT_EQ(ResourceHelper::ItemTypeToShopType(static_cast<QX_Enum::eItemType>(c.type)), c.shop) << c.type;
    // 7001 is the first index that counts as a partner item; 7000 is just outside.
    EXPECT_TRUE(ResourceHelper::IsPartnerItemFromIndex(7001));
    EXPECT_FALSE(ResourceHelper::IsPartnerItemFromIndex(7000));
    // Type 0 is currency, so it must fail the item test and pass the currency test; the two do not
    // overlap here.
    EXPECT_FALSE(ResourceHelper::IsItemType(0));
    EXPECT_TRUE(ResourceHelper::IsCurrencyItemType(0));
}

// One index is enough to find the reward: the helper has to work out which of the three tables
// holds it, then take atlas, sprite name and rarity from there. Each table gets a single row with
// an index that the others lack.
TEST_F(ResourceNamingTest, RewardIconsByIndex) {
    TsvTableData store;
    // The first line is taken as the header whatever it says, so "h" will do, and loadedRows
    // counts the one line after it.
    ASSERT_EQ(store.ParseTableText("MissionItem", "MissionItem", "h\n9001\tstone\t5").loadedRows, 1);
    // SampleLine fills the row and the pairs replace single cells by column number: column 0 is
    // the index, and column 20 ends up as the rarity of 2 expected below. For PartnerItem the
    // rarity is in column 6.
    ASSERT_EQ(store.ParseTableText("Item", "Item",
                                   data_test::TableText({data_test::SampleLine<tb_Item>({{0, "6101"}, {20, "2"}})}))
                  .loadedRows,
              1);
    ASSERT_EQ(store.ParseTableText("PartnerItem", "PartnerItem",
                                   data_test::TableText({data_test::SampleLine<tb_PartnerItem>({{0, "7005"}, {6, "3"}})}))
                  .loadedRows,
              1);
    ASSERT_TRUE(warnings.empty());
    // Only the background for rarity 3 exists. The partner item with rarity 3 therefore gets
    // "bg_3", while the item with rarity 2 keeps its rarity but has a null background.
    engine::Resources::RegisterImage("Icon/itemRarity/bg/bg_3", engine::Texture2D{"bg_3", 1, 1, {0, 0, 0, 255}});
    const auto mission = ResourceHelper::GetRewardItemTuple(9001);
    EXPECT_EQ(mission.atlas, Atlas(Type::Item));
    EXPECT_EQ(mission.spriteName, "Item_9001");
    // A mission item's rarity comes out as 0.
    EXPECT_EQ(mission.rarity, 0);
    const auto partner = ResourceHelper::GetRewardItemTuple(7005);
    EXPECT_EQ(partner.atlas, Atlas(Type::PartnerItem));
    EXPECT_EQ(partner.spriteName, "Partner_Item_7005");
    EXPECT_EQ(partner.rarity, 3);
    ASSERT_NE(partner.rarityBackground, nullptr);
    EXPECT_EQ(partner.rarityBackground->name, "bg_3");
    const auto coin = ResourceHelper::GetRewardItemTuple(6101);
    EXPECT_EQ(coin.atlas, Atlas(Type::Item));
    EXPECT_EQ(coin.rarity, 2);
    EXPECT_EQ(coin.rarityBackground, nullptr) << "the resources have no bg_2";
    // An index found in none of the tables throws; there is no empty tuple to test for.
    EXPECT_THROW(ResourceHelper::GetRewardItemTuple(1234), std::out_of_range);
}

TEST_F(ResourceNamingTest, AtlasSelectors) {
    using S = QX_Enum::ePartnerSkillType;
    auto& m = *AtlasManager::Instance();
    EXPECT_EQ(m.GetPartnerSkillAtlas(S::ActiveSkill), Atlas(Type::PartnerActiveSkill));
    EXPECT_EQ(m.GetPartnerSkillAtlas(S::AutoSkill), Atlas(Type::PartnerAutoSkill));
    EXPECT_EQ(m.GetPartnerSkillAtlas(S::Passive), Atlas(Type::PartnerPassiveSkill));
    // None shares the passive atlas. The buff selector below differs: there Passive leads to the
    // auto skill's buff atlas.
    EXPECT_EQ(m.GetPartnerSkillAtlas(S::None), Atlas(Type::PartnerPassiveSkill));
    EXPECT_EQ(m.GetPartnerSkillBuffAtlas(S::ActiveSkill), Atlas(Type::PartnerActiveSkillBuff));
    EXPECT_EQ(m.GetPartnerSkillBuffAtlas(S::Passive), Atlas(Type::PartnerAutoSkillBuff));
    // SetUp registers no CoinShop atlas, and a key that is not in the list gives null.
    EXPECT_EQ(m.GetAtlas(Type::CoinShop), nullptr);
    // Two entries with one key: the first counts.
    m.AtlasList.insert(m.AtlasList.begin(), {"Item", std::make_shared<SpriteAtlas>("first")});
    EXPECT_EQ(m.GetAtlas(Type::Item)->name(), "first");
}

// The sprite is worked out again when the name is set and when the component is switched back on,
// but not when the atlas is set. Code that sets the name first and the atlas second must therefore
// switch the image off and on to see the sprite.
TEST_F(ResourceNamingTest, AtlasImageShowsTheSpriteOfItsAtlas) {
    auto atlas = std::make_shared<SpriteAtlas>("Item", std::set<std::string>{"Item_1001"});
    auto* image = engine::GameObject::Create("icon")->AddComponent<AtlasImage>();
    image->SetSpriteName("Item_1001");
    EXPECT_EQ(image->sprite, ""); // no atlas yet
    image->SetAtlas(atlas);
    EXPECT_EQ(image->sprite, ""); // the atlas alone does not refresh
    image->SetEnabled(false);
    image->SetEnabled(true);
    EXPECT_EQ(image->sprite, "Item_1001");
    image->SetSpriteName("Item_9999");
    EXPECT_EQ(image->sprite, ""); // the atlas lacks it
}

TEST_F(ResourceNamingTest, TextKeysFromRows) {
    std::vector<std::pair<std::string, std::string>> asked;
    // Stands in for the localization and notes each request as category, then key, the reverse of
    // the parameter order. It refers to the local list, so it is valid only while this test runs.
    TableExtension::GetText = [&](const std::string& key, const std::string& category) {
        asked.emplace_back(category, key);
        return "text of " + key;
    };
    TsvTableData store;
    // Group 7 carries 205 in its third column. The name of a daily mission is asked for with that
    // number, while its title and info use the mission's own index, 30001.
    ASSERT_EQ(store.ParseTableText("MissionGroup", "MissionGroup", "h\n7\tgroup\t205\t0\t0").loadedRows, 1);
    tb_Partner partner;
    partner.Index = 2;
    tb_UserGradeLevel grade;
    grade.Index = 4;
    grade.UsergradeNumber = 9;
    tb_MissionDaily daily;
    daily.Index = 30001;
    daily.GroupIndex = 7;
    tb_MissionStageStory story;
    story.Index = 12;
    tb_Fish fish;
    fish.Index = 10101;
    fish.FishType = 3;
    fish.Predator = 1;

    EXPECT_EQ(TableExtension::GetName(partner), "text of PartnerName_2");
    // The key words run crosswise: GetUserGradeNumber asks for "UserGrade_Name_" with
    // UsergradeNumber, 9, and GetUserGradeName asks for "UserGrade_Level_" with Index, 4.
    TableExtension::GetUserGradeNumber(grade);
    TableExtension::GetUserGradeName(grade);
    TableExtension::GetName(daily);
    TableExtension::GetTitle(daily);
    TableExtension::GetInfo(daily);
    TableExtension::GetName(fish);
    // Compares the whole list, so an extra request or another order fails as well.
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, std::string>>{
                         {"Partner", "PartnerName_2"},
                         {"UserGrade", "UserGrade_Name_9"},
                         {"UserGrade", "UserGrade_Level_4"},
                         {"MissionName", "MissionName_205"},
                         {"MissionTitle", "MissionTitle_30001"},
                         {"MissionInfo", "MissionInfo_30001"},
                         {"tb_Fish", "tb_Fish_name_10101"}}));
    // Returns the key itself, with the braces around the number, and not a text from the hook.
    EXPECT_EQ(TableExtension::GetStory(story), "tb_MissionStageStory_name_{12}");
    // No group 8 was loaded, and a mission whose group is missing throws when its name is asked
    // for.
    daily.GroupIndex = 8;
    EXPECT_THROW(TableExtension::GetName(daily), std::out_of_range);
    // Predator is a flag of its own: fish type 3 with the flag set is a predator and none of the
    // other three kinds.
    EXPECT_TRUE(TableExtension::IsPredator(fish));
    EXPECT_FALSE(TableExtension::IsWhale(fish));
    EXPECT_FALSE(TableExtension::IsShark(fish));
    EXPECT_FALSE(TableExtension::IsBoss(fish));
    // Type 0 gets its name from the index alone, without an item row. Type 25 has no name and
    // gives an empty text, while type 1 needs the row and throws without it.
    EXPECT_EQ(ResourceHelper::ItemName(0, 6101), "text of Common_ConsumeItemName_6101");
    EXPECT_EQ(ResourceHelper::ItemName(25, 1), "");
    EXPECT_THROW(ResourceHelper::ItemName(1, 1001), std::out_of_range);
}

} // namespace
