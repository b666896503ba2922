// The result panel's rules as tables of cases: stage penalties, the drop
// list, record texts, flags and picture addresses, retry prices, the gift
// animation's frames and the reward list's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/tb_Item.h"
#include "data/tables/tb_MissionItem.h"
#include "data/tables/tb_PartnerItem.h"
#include "engine/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "fishing/results/Popup_LandingFishHandleResult.h"
#include "fishing/results/Popup_LandingReward.h"
#include "fishing/results/RC_InGame_FishingResult_Record.h"
#include "framework/screens/QX_PopupManager.h"
#include "tests/fishing/results/FishingResultFixture.h"

namespace results_test {
namespace {

using Rivercast::ePopupUi;
using Rivercast::RC_InGame_FishingResult;
using Record = Rivercast::RC_InGame_FishingResult_Record;

// The gap is the player's level minus the tier's level. Each table line holds a row index, the
// lowest and highest gap, then the six rates. Both ends of a range count: level 19 gives 19 - 10 =
// 9, the top of row 3, while level 20 gives 10 and falls past it.
TEST_F(FishingResultTest, StagePenaltyByTheLevelBeforeTheAnswer) {
    // Tier 1 penalises above level 10; rows 2 and 3 overlap at a gap of 5.
    ASSERT_EQ(LoadTableText("StagePenality", "1\t1\t2\t10\t11\t12\t13\t14\t15\n"
                                              "2\t3\t5\t20\t21\t22\t23\t24\t25\n"
                                              "3\t5\t9\t30\t31\t32\t33\t34\t35"),
              3);
    // An empty rates list stands for six zeros, which is how the panel says that nothing is taken
    // off.
    struct Case {
        int level;
        std::array<int, 6> rates;
    };
    const Case cases[] = {
        {9, {}},                              // below the penalty level
        {10, {}},                             // equal: no penalty
        {11, {10, 11, 12, 13, 14, 15}},       // gap 1
        {15, {20, 21, 22, 23, 24, 25}},       // gap 5: the earlier row wins
        {19, {30, 31, 32, 33, 34, 35}},       // gap 9
        {20, {}},                             // gap 10: no row holds it
    };
    for (const Case& c : cases) EXPECT_EQ(RC_InGame_FishingResult::StagePenalty(c.level, 1), c.rates) << c.level;
    // Level 15 is penalised in tier 1, so the zeros here come from the missing tier row and not
    // from the level.
    EXPECT_EQ(RC_InGame_FishingResult::StagePenalty(15, 9), (std::array<int, 6>{})); // a tier without a row
}

// Colour and text depend on the rate alone, so each case writes the rate straight into the panel
// and needs no table. The edge lies between 0 and 1: a rate of 0 is neither red nor given a minus
// sign.
TEST_F(FishingResultTest, PenaltiesMarkTheValuesFromRateOne) {
    RC_InGame_FishingResult* panel = Enter();
    ASSERT_NE(panel, nullptr);
    using T = RC_InGame_FishingResult::eStagePenaltyType;
    struct Case {
        int rate;
        bool red;
        std::string text;
    };
    const Case cases[] = {{0, false, "(0%)"}, {1, true, "(-1%)"}, {10, true, "(-10%)"}};
    for (const Case& c : cases) {
        // The penalty kind doubles as the index into the panel's rates, so the slot written here
        // has to be the one that GetStagePenaltyColor is then asked about.
        panel->stagePenaltyRate[static_cast<std::size_t>(T::Xp)] = c.rate;
        EXPECT_EQ(panel->GetStagePenaltyColor(T::Xp) == engine::Color(1, 0, 0, 1), c.red) << c.rate;
        EXPECT_EQ(RC_InGame_FishingResult::PenaltyText(c.rate), c.text);
    }
}

// Drops from different parts of an answer end up in one list keyed by item index. A repeated index
// adds to the entry it already has and keeps that entry's place, so the order of the expected
// pairs matters as much as their counts.
TEST_F(FishingResultTest, DropsMergeByIndexInFirstSeenOrder) {
    ASSERT_EQ(LoadTableText("MissionItem", "9001\tStone\t5\n9002\tShell\t6"), 2);
    // The fourth column is the item a mission group gives. Group 4 has 0 there, which stands for
    // no item; groups 5 and 6 lead to the two mission items loaded above.
    ASSERT_EQ(LoadTableText("MissionGroup", "4\tx\t0\t0\t0\n5\tx\t0\t9001\t0\n6\tx\t0\t9002\t0"), 3);
    RC_InGame_FishingResult* panel = Enter();
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* name;
        const char* answer;
        std::vector<std::pair<int, int>> drops;
    };
    // In the first case item 1101 comes once as a drop and four times as a gift, giving 5 in first
    // place, and coral with a count of 0 adds no row. At most one mission item is added: group 4
    // has none, group 6 gives 9002, and group 5 after it adds nothing. For the same reason two
    // missions of group 5 give a count of 1, not 2.
    const Case cases[] = {
        {"every kind in order", R"({"drop_items":[{"item_idx":1101,"count":1}],"drop_partner_invens":[{"item_idx":7001,"count":2}],)"
                                R"("drop_supply_boxes":[{"item_idx":8001,"count":1}],"drop_currencies":{"coin":50,"coral":0,"pearl":3,"hook":1},)"
                                R"("drop_gifts":[{"item_idx":1101,"item_count":4}],)"
                                R"("perform_missions":[{"group_idx":4},{"group_idx":6},{"group_idx":5}]})",
         {{1101, 5}, {7001, 2}, {8001, 1}, {6101, 50}, {6301, 3}, {6001, 1}, {9002, 1}}},
        {"nothing dropped", R"({"drop_currencies":{"coin":0}})", {}},
        {"two missions of one group", R"({"perform_missions":[{"group_idx":5},{"group_idx":5}]})", {{9001, 1}}},
        {"two huge counts of one item stop at the largest count",
         R"({"drop_items":[{"item_idx":1101,"count":2000000000},{"item_idx":1101,"count":2000000000}]})",
         {{1101, 2147483647}}},
    };
    for (const Case& c : cases) {
        Rivercast::Service::FishingSuccService::ResponseContext answer;
        ASSERT_TRUE(engine::json::FromJson(c.answer, answer).ok) << c.name;
        // The panel is shared by all cases and SetDropItem adds to what the list holds, so without
        // this the counts of one case would run into the next.
        panel->landingDropItemList.clear();
        panel->SetDropItem(answer);
        std::vector<std::pair<int, int>> got;
        for (const auto& drop : panel->landingDropItemList) got.emplace_back(drop.dropItemIndex, drop.dropItemCount);
        EXPECT_EQ(got, c.drops) << c.name;
    }
}

// Time attack values are milliseconds: 65432 is 1 minute, 5 seconds and 432 milliseconds. Seconds
// and milliseconds are both padded to at least two digits, so 7 milliseconds print as 07 while 432
// keeps its three. Lengths are hundredths of a centimetre, so 4150 reads 41.50, and only lengths
// carry a unit.
TEST_F(FishingResultTest, RecordTexts) {
    struct Case {
        Skerry::QX_Enum::eInGameType mode;
        Skerry::QX_Enum::eMasterCupType cup;
        int value;
        std::string text, unit;
    };
    using M = Skerry::QX_Enum::eInGameType;
    using C = Skerry::QX_Enum::eMasterCupType;
    const Case cases[] = {
        {M::MasterCup, C::TIME_ATTACK, 65432, "1:05:432", ""},
        {M::MasterCup, C::TIME_ATTACK, 61007, "1:01:07", ""},
        {M::MasterCup, C::TIME_ATTACK, 0, "0:00:00", ""},
        {M::MasterCup, C::TIME_ATTACK, 59999, "0:59:999", ""},
        {M::MasterCup, C::TIME_ATTACK, 3723004, "2:03:04", ""}, // hours are dropped
        {M::MasterCup, C::URC, 8812, "8812", ""},
        {M::MasterCup, C::BIG_FISH, 4150, "41.50", "cm"},
        {M::Stage, C::None, 4150, "41.50", "cm"},
        {M::Secret, C::None, 4150, "", ""},
    };
    for (const Case& c : cases) {
        // ValueTexts is static and takes only the value; mode and cup reach it through the data
        // manager, so both must be set before the call.
        Skerry::QX_DataManager::Instance().inGameType = c.mode;
        Skerry::QX_DataManager::Instance().masterCupType = c.cup;
        EXPECT_EQ(Record::ValueTexts(c.value), std::make_pair(c.text, c.unit)) << c.value;
    }
}

// The two setters judge a zero differently. For a fish record a length of 0 means that nobody
// holds it, even with a nickname filled in; for a cup ranking only a null pointer means that.
TEST_F(FishingResultTest, RecordsPresentOrNot) {
    RC_InGame_FishingResult* panel = Enter();
    ASSERT_NE(panel, nullptr);
    Record& record = *panel->worldRecordInfo;
    Rivercast::Service::Param::FishRecordFull length0;
    length0.nickname = "Ana";
    record.SetData(&length0);
    EXPECT_FALSE(record.existRecord);
    EXPECT_EQ(record.playerName->text, "-");
    EXPECT_EQ(record.textRankValue->text, "-");
    EXPECT_FALSE(record.iconFlag->gameObject().activeSelf());
    // The mode decides how the value is written, so it is switched before the ranking is set: a
    // URC score prints as a plain number, which makes 0 come out as "0".
    Skerry::QX_DataManager::Instance().inGameType = Skerry::QX_Enum::eInGameType::MasterCup;
    Skerry::QX_DataManager::Instance().masterCupType = Skerry::QX_Enum::eMasterCupType::URC;
    Rivercast::Service::Param::Ranking score0;
    score0.nickname = "Ana";
    record.SetDataMasterCup(&score0);
    EXPECT_TRUE(record.existRecord); // a score of 0 is a record
    EXPECT_EQ(record.textRankValue->text, "0");
    record.SetDataMasterCup(nullptr);
    EXPECT_FALSE(record.existRecord);
}

TEST_F(FishingResultTest, FlagsOnlyForTwoOrThreeLetters) {
    RC_InGame_FishingResult* panel = Enter();
    ASSERT_NE(panel, nullptr);
    Record& record = *panel->worldRecordInfo;
    // The pictures are registered under the exact letter case that the cases use, so a flag shows
    // up only if the language text goes into the path unchanged.
    engine::Resources::RegisterImage("Icon/flag/KR", engine::Texture2D{"KR", 1, 1, {0, 0, 0, 0}});
    engine::Resources::RegisterImage("Icon/flag/usa", engine::Texture2D{"usa", 1, 1, {0, 0, 0, 0}});
    struct Case {
        const char* lang;
        bool flag;
    };
    // The last case is one letter to a reader but two bytes in UTF-8, so a check of the length
    // alone would let it through. The refused texts follow two accepted ones on the same record,
    // so they also show that an earlier flag is taken away again.
    const Case cases[] = {{"KR", true}, {"usa", true}, {"K", false}, {"KORE", false}, {"../KR", false},
                          {"K1", false}, {"", false}, {"é", false}};
    for (const Case& c : cases) {
        Rivercast::Service::Param::FishRecordFull holder;
        // A length above 0 is needed for the record to count as present; with 0 the flag would be
        // missing for that reason and the language would not be tested.
        holder.fish_length = 100;
        holder.lang = c.lang;
        record.SetData(&holder);
        EXPECT_EQ(record.iconFlag->texture != nullptr, c.flag) << c.lang;
    }
}

// The scheme is compared without regard to case and a port is allowed. Refused are other schemes,
// user data before the host, an empty host, a host name without a dot, bracketed IPv6 loopback,
// and IPv4 addresses from the loopback, private, link-local and all-zero ranges.
TEST_F(FishingResultTest, PicturesComeOnlyFromPublicHttpsAddresses) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The host 2130706433 is the IPv4 loopback address written as one number, 127 x 16777216 + 1,
    // so it has to be refused like the dotted form.
    const Case cases[] = {
        {"https://cdn.example.com/p/1.png", true},
        {"HTTPS://Cdn.Example.com/p.png", true},
        {"https://8.8.8.8/p.png", true},
        {"https://cdn.example.com:8443/p.png", true},
        {"http://cdn.example.com/p.png", false},
        {"file:///etc/passwd", false},
        {"https://localhost/p.png", false},
        {"https://127.0.0.1/p.png", false},
        {"https://10.1.2.3/p.png", false},
        {"https://172.16.0.9/p.png", false},
        {"https://192.168.1.1/p.png", false},
        {"https://169.254.169.254/latest", false},
        {"https://0.0.0.0/p.png", false},
        {"https://[::1]/p.png", false},
        {"https://2130706433/p.png", false},
        {"https://user:pw@cdn.example.com/p.png", false},
        {"https://intranet/p.png", false},
        {"https://", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Record::IsPictureUrl(c.url), c.allowed) << c.url;
}

TEST_F(FishingResultTest, ARefusedPictureAddressIsNeverAsked) {
    RC_InGame_FishingResult* panel = Enter();
    ASSERT_NE(panel, nullptr);
    Record& record = *panel->worldRecordInfo;
    // The route would answer with success, so a request that did get out would show up in the
    // server's list instead of failing unnoticed.
    server.Route("GET", "/p.png", testing::FakeResponse::Text(200, "picture"));
    for (const std::string& url : {server.url() + "/p.png", std::string()}) {
        record.SetPlayerImage(url);
        // A download would need some frames to go out and come back, so these are run before the
        // texture and the request list are checked.
        pump->Frames(10);
        EXPECT_EQ(record.playerTexture, nullptr) << url;
        EXPECT_FLOAT_EQ(record.playerImage->color.a, 0.0f) << url;
    }
    EXPECT_TRUE(server.requests().empty());
}

// The retry count picks an entry from the row's price list, starting at 0, and a count past the
// end takes the last entry. With 100, 300, 5 the tenth retry costs 5, so the cap is on the
// position and not on the amount. A type without a row costs 0.
TEST_F(FishingResultTest, RetryPriceIsCappedAtTheLastEntry) {
    ASSERT_EQ(LoadTableText("Retry", "1\t6101|6101|6301\t100|300|5\t0|0|0\n2\t6101\t70\t0"), 2);
    struct Case {
        int type, count, price;
    };
    const Case cases[] = {{1, 0, 100}, {1, 1, 300}, {1, 2, 5}, {1, 9, 5}, {2, 0, 70}, {2, 3, 70}, {3, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(RC_InGame_FishingResult::RetryPrice(c.type, c.count), c.price) << c.type << "/" << c.count;
}

// The bar shows points within the current fill. From 50 it climbs by 3 to 98; the next step would
// reach 101, so the bar restarts at 0 and the count rises from 2 to 3. After six more steps it
// stands at 18 with 69 points added, and the last frame lands on the true end, 320 mod 100 = 20,
// where it stays.
TEST_F(FishingResultTest, GiftAnimationFramesOfTheBowl) {
    struct Case {
        const char* name;
        int oldPoint, add, max, oldFills;
        std::vector<std::string> bars; // the bar text after each frame
        std::string fills;             // the fill count at the end
    };
    const Case cases[] = {
        // 250 points of 100 a fill start at 50.0%; +70 in steps of 3 wraps at 100.
        {"wraps once", 250, 70, 100, 2,
         {"53.0%", "56.0%", "59.0%", "62.0%", "65.0%", "68.0%", "71.0%", "74.0%", "77.0%", "80.0%", "83.0%", "86.0%",
          "89.0%", "92.0%", "95.0%", "98.0%", "0.0%", "3.0%", "6.0%", "9.0%", "12.0%", "15.0%", "18.0%", "20.0%",
          "20.0%"},
         "x3"},
        {"a step of 0 never moves", 40, 10, 100, 0, {"40.0%", "40.0%", "40.0%"}, "x0"},
        {"fills exactly", 0, 100, 100, 1, {"5.0%"}, "x1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* opened = Skerry::QX_PopupManager::OpenLandingFishHandleResult(
            "", "", Rivercast::eLandingFishHandleType::Contain, 0, 0, 0, 0, 0, nullptr);
        auto* popup = dynamic_cast<Rivercast::Popup_LandingFishHandleResult*>(opened);
        ASSERT_NE(popup, nullptr);
        // The popup was opened with zeros, so the test fills in the state itself. All of it, the
        // count text included, must be in place before the animation starts.
        popup->maxPartnerFishbowlExp = c.max;
        popup->oldFishBowlPoint = c.oldPoint;
        popup->oldFishBowlRewardCount = c.oldFills;
        popup->addPartnerFishbowlExp = c.add;
        popup->textFishbowlRewardCount->text = "x" + std::to_string(c.oldFills);
        // This is a whole-number division: 70 points give steps of 3, and 10 points give 0, which
        // is why the second case stands still.
        popup->updateFishbowlExpValuePerFrame = c.add / popup->updateRate;
        popup->SetIsParnterFishbowlExpAniStart();
        std::vector<std::string> bars;
        for (std::size_t i = 0; i < c.bars.size(); ++i) {
            popup->StepFishbowlExp();
            bars.push_back(popup->textFishbowlExp->text);
        }
        EXPECT_EQ(bars, c.bars);
        EXPECT_EQ(popup->textFishbowlRewardCount->text, c.fills);
        // Each case opens its own popup, so this one is closed and given some frames to go away
        // first.
        popup->BtnOk();
        pump->Frames(3);
    }
}

// The kind of a drop is found from its index, and it decides the sprite name and which decorations
// are active. Partner items take their own sprite prefix; mission items and currencies show
// neither background nor frame.
TEST_F(FishingResultTest, RewardRowsByKindOfDrop) {
    auto mission = std::make_shared<tb_MissionItem>();
    mission->Index = 1101; // also an item index: shown as the mission item
    mission->Name = "Stone";
    tb_MissionItem::Manager.TryAdd(mission);
    auto rod = std::make_shared<tb_ItemEx>();
    rod->Index = 1201;
    rod->ItemType = 1;
    rod->Rarity = 2;
    tb_Item::Manager.TryAdd(rod);
    auto material = std::make_shared<tb_ItemEx>();
    material->Index = 1301;
    material->ItemType = 9;
    material->Rarity = 1;
    tb_Item::Manager.TryAdd(material);
    auto costume = std::make_shared<tb_PartnerItemEx>();
    costume->Index = 7001;
    costume->Rarity = 3;
    tb_PartnerItem::Manager.TryAdd(costume);
    RC_InGame_FishingResult* panel = Enter();
    ASSERT_NE(panel, nullptr);
    // The rows on screen follow the order in which the drops were added, so this list and the
    // expected rows must stay in step.
    for (auto [index, count] : std::vector<std::pair<int, int>>{{1101, 1}, {6101, 50}, {7001, 2}, {1201, 1}, {1301, 4}})
        panel->SetDropItemData(index, count);
    panel->ViewLandingReward();
    pump->Frames(3);
    auto* list = Popup<Rivercast::Popup_LandingReward>(ePopupUi::Popup_LandingReward);
    ASSERT_NE(list, nullptr);
    struct Row {
        int index;
        std::string sprite, count;
        bool background, frame;
    };
    const Row rows[] = {
        {1101, "Item_1101", "1", false, false},       // a mission item
        {6101, "Item_6101", "50", false, false},      // a currency
        {7001, "Partner_Item_7001", "2", true, false}, // a partner item
        {1201, "Item_1201", "1", true, true},          // gear has a rarity frame
        {1301, "Item_1301", "4", true, false},         // other items only the background
    };
    std::vector<Rivercast::LandingRewardListUnit*> units;
    for (auto* unit : list->content->GetComponentsInChildren<Rivercast::LandingRewardListUnit>()) units.push_back(unit);
    // A wrong count ends the test here, since the loop below uses the same position in both lists.
    ASSERT_EQ(units.size(), std::size(rows));
    for (std::size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(rows[i].index);
        EXPECT_EQ(units[i]->dropItemIndex, rows[i].index);
        EXPECT_EQ(units[i]->icon->sprite, rows[i].sprite);
        EXPECT_EQ(units[i]->textItemCount->text, rows[i].count);
        EXPECT_EQ(units[i]->itemBg->gameObject().activeSelf(), rows[i].background);
        EXPECT_EQ(units[i]->iconFrame->gameObject().activeSelf(), rows[i].frame);
    }
    // Cancel closes the list without the partner level-up check.
    list->OnBtnCancel();
    pump->Frames(3);
    EXPECT_FALSE(IsOpen(ePopupUi::Popup_LandingReward));
    EXPECT_FALSE(IsOpen(ePopupUi::Popup_PartnerLevelUp));
}

} // namespace
} // namespace results_test
