// The lobby page's choices: menu sounds, the entry decision, the special
// package bands, the ranking banner's rank text, the content unlock level,
// the missions kept from a mission answer and the offline sample mail.
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

#include "data/tables/tb_Contentsunlock.h"
#include "data/tables/tb_MissionSudden.h"
#include "events/MailData.h"
#include "missions/MissionData.h"
#include "lobby/LobbyViewController.h"

namespace {

using Menu = LobbyViewController::eLobbyMenuType;
using Entry = LobbyViewController::EntryKind;
using Sound = Skerry::QX_Enum::eSound;

// Checks the decisions behind the lobby page through static functions of LobbyViewController,
// without building the page or starting the engine. Most tests are tables of inputs and expected
// answers, chosen on both sides of each limit. The unlock and mission tests fill static data
// tables that the functions look things up in, and clear them before and after, because those
// tables outlive a single test. The last two tests pass in a store and read back what was written
// to it.
TEST(LobbyRulesTest, MenuPressSounds) {
    struct Case {
        Menu menu;
        Sound sound;
    };
    const Case cases[] = {
        {Menu::FishingTour, Sound::FX_BT_Start}, {Menu::Menu, Sound::FX_BT_Main},
        {Menu::MasterCup, Sound::FX_BT_Main},    {Menu::PartnerFishing, Sound::FX_BT_Main},
        {Menu::Option, Sound::FX_BT_Sub},        {Menu::CoinPackage, Sound::FX_BT_Sub},
        {Menu::Friends, Sound::FX_BT_Sub},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.menu));
        EXPECT_EQ(LobbyViewController::MenuSound(c.menu), c.sound);
    }
    // Enum names are the members' exact spelling, and parsing goes the other way, so renaming a
    // member changes the text too.
    EXPECT_EQ(engine::EnumName(Menu::AdRewrad), "AdRewrad");
    EXPECT_EQ(engine::ParseEnum<Menu>("ItemPackageShop"), Menu::ItemPackageShop);
}

TEST(LobbyRulesTest, EntryDecision) {
    struct Case {
        bool prologue;
        int lastChapter, unlocked;
        Entry entry;
    };
    // The prologue outranks everything, then a last chapter below 2 asks for the chapter check
    // even with 3 contents unlocked. Past that, 1 to 3 lead to the guide, while 0, -1 and 4 go to
    // the popup chain.
    const Case cases[] = {
        {true, 0, 0, Entry::None},          {true, 5, 3, Entry::None},
        {false, 0, 3, Entry::ChapterCheck}, {false, 1, 0, Entry::ChapterCheck},
        {false, 2, 0, Entry::PopupChain},   {false, 6, -1, Entry::PopupChain},
        {false, 6, 4, Entry::PopupChain},   {false, 6, 3, Entry::ContentsGuide},
        {false, 6, 1, Entry::ContentsGuide},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.prologue << " " << c.lastChapter << " " << c.unlocked);
        EXPECT_EQ(LobbyViewController::DecideEntry(c.prologue, c.lastChapter, c.unlocked), c.entry);
    }
}

TEST(LobbyRulesTest, SpecialPackageBands) {
    struct Case {
        int level;
        std::optional<int> band;
    };
    // Bands are nine levels wide and match level / 9 in whole numbers: 17 / 9 = 1, 18 / 9 = 2, 44
    // / 9 = 4. Results of 0 (level 8) and 5 (level 45) have no band.
    const Case cases[] = {{1, std::nullopt}, {8, std::nullopt}, {9, 1},  {17, 1}, {18, 2},
                          {26, 2},           {27, 3},           {36, 4}, {44, 4}, {45, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LobbyViewController::SpecialPackageBand(c.level), c.band);
    }
    // The band number is part of the key, so each band remembers its popup separately.
    EXPECT_EQ(LobbyViewController::SpecialPackagePreference(3), "CheckSpecialPackagePopup_3");
}

TEST(LobbyRulesTest, RankTexts) {
    // Ranks below 1 mean no rank to show and get the dashes, negative numbers included.
    const std::pair<int, const char*> cases[] = {{-3, "-- th"}, {0, "-- th"}, {1, "1st"},   {2, "2nd"},   {3, "3rd"},
                                                 {4, "4th"},    {11, "11th"}, {12, "12th"}, {21, "21th"}, {22, "22th"},
                                                 {103, "103th"}};
    for (const auto& [rank, text] : cases) EXPECT_EQ(LobbyViewController::RankText(rank), text) << rank;
}

TEST(LobbyRulesTest, ContentUnlockLevelTakesTheFirstRowOfItsCode) {
    tb_Contentsunlock::Manager.Clear();
    // Adds one row to the shared table; the level goes into the condition's count.
    auto row = [](int index, int code, int level) {
        auto r = std::make_shared<tb_Contentsunlock>();
        r->Index = index;
        r->ContentsCode = code;
        r->ContentsUnlockCondType = 1;
        r->ContentsUnlockCondCount = level;
        tb_Contentsunlock::Manager.TryAdd(r);
    };
    using Code = Skerry::QX_Enum::eContentsUnlockCode;
    EXPECT_EQ(LobbyViewController::ContentsUnlockLevel(Code::MasterCup), std::nullopt) << "no row: locked, no crash";
    // Code 3 belongs to GradeShop and code 4 to MasterCup. MasterCup has two rows, 10 and 20, and
    // the earlier one must win.
    row(1, 3, 6);
    row(2, 4, 10);
    row(3, 4, 20);
    EXPECT_EQ(LobbyViewController::ContentsUnlockLevel(Code::MasterCup), 10);
    EXPECT_EQ(LobbyViewController::ContentsUnlockLevel(Code::GradeShop), 6);
    tb_Contentsunlock::Manager.Clear();
}

TEST(LobbyRulesTest, MissionAnswerKeepsSuddenMissionsOnlyWhileOpenWithTheirStage) {
    tb_MissionSudden::Manager.Clear();
    // The row's Index is what a mission's mission_idx is looked up by, so missions numbered 9001
    // get stage 503.
    auto sudden = std::make_shared<tb_MissionSudden>();
    sudden->Index = 9001;
    sudden->StageIndex = 503;
    tb_MissionSudden::Manager.TryAdd(sudden);
    using Rivercast::Service::Param::Mission;
    auto mission = [](int type, int index, int state) {
        auto m = std::make_shared<Mission>();
        m->type = type;
        m->mission_idx = index;
        m->state = state;
        m->count = 2;
        return m;
    };
    MissionData store;
    store.SetMissionDataInfo(*mission(1, 77, 1), 0); // an earlier list is emptied first
    // Seven entries go in and five come out: the waiting sudden mission and the null pointer are
    // dropped.
    const std::vector<std::shared_ptr<Mission>> answer{
        mission(0, 101, 0),  mission(1, 201, 3),  mission(2, 301, 2), // no stage, any state
        mission(3, 9001, 0), mission(3, 9001, 1),                     // sudden: waiting dropped, in progress kept
        mission(3, 9002, 2),                                          // no MissionSudden row: kept, no stage
        nullptr,
    };
    LobbyViewController::StoreMissions(store, answer);
    std::vector<std::tuple<int, int, int>> kept; // type, index, stage
    // The list keeps the order of the answer, which makes the comparison below exact. Mission 77
    // from the earlier list would show up here if it had not been emptied.
    for (const auto& info : store.missionDataList) kept.emplace_back(info->missionType, info->missionIndex, info->stageIndex);
    EXPECT_EQ(kept, (std::vector<std::tuple<int, int, int>>{
                         {0, 101, 0}, {1, 201, 0}, {2, 301, 0}, {3, 9001, 503}, {3, 9002, 0}}));
    // Position 3 holds the sudden mission in state 1, as the one in state 0 was never added.
    EXPECT_EQ(store.missionDataList[3]->missionStatus, eMissionStatus::Progress);
    tb_MissionSudden::Manager.Clear();
}

TEST(LobbyRulesTest, OfflineSampleMail) {
    MailData mail;
    LobbyViewController::FillSampleMail(mail);
    ASSERT_EQ(mail.mailDataInfoList.size(), 30u);
    // Each pair is a first item and an end that is not included, so {1001, 1022} allows 1001 to
    // 1021. Mails 0 to 19 go through the ten ranges twice, which is why i % 10 picks the pair.
    const std::pair<int, int> ranges[] = {{1001, 1022}, {2001, 2022}, {3001, 3022}, {4001, 4022}, {5001, 5002},
                                          {5101, 5102}, {5201, 5202}, {5301, 5302}, {6101, 6102}, {5501, 5525}};
    for (int i = 0; i < 30; ++i) {
        const auto& gift = *mail.mailDataInfoList[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        // Mail numbers start at 1 while list positions start at 0.
        EXPECT_EQ(gift.idx, i + 1);
        EXPECT_EQ(gift.titleCode, 1);
        if (i < 20) {
            EXPECT_EQ(gift.sender_name, "아무개" + std::to_string(i));
            EXPECT_EQ(gift.itemCount, 10);
            EXPECT_GE(gift.itemIndex, ranges[i % 10].first);
            EXPECT_LT(gift.itemIndex, ranges[i % 10].second);
        } else {
            EXPECT_EQ(gift.sender_name, "바늘" + std::to_string(i - 20));
            EXPECT_EQ(gift.itemIndex, 6001);
            // The last ten mails carry rising amounts of one item: mail 20 holds 1 and mail 29
            // holds 10.
            EXPECT_EQ(gift.itemCount, i - 19);
        }
    }
}

} // namespace
