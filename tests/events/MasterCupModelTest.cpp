// The master cup model against the loopback server: server fixtures through
// each request to the model's records, the own-row defaults, the tier kinds,
// the estimated ranking and the score texts by cup type.
#include "engine/Device.h"
#include "engine/LocalizationStore.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/GameIoc.h"
#include "player/PlayerData.h"
#include "tests/protocol/ModelRequestFixture.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using Cup = Skerry::QX_Enum::eMasterCupType;

// Row and Schedule expand a few numbers into full server replies, which the tests send through the
// master cup model and read back through its getters. The fixture gives the model a player called
// Me and a country code, because the model's own row falls back on both when a reply has none. The
// score text test sends no request: it calls static functions whose results depend on shared
// translations and on the distance unit held by the data manager.
json Row(int rank, const std::string& name, int score) {
    return {{"rank", rank}, {"lang", "kr"}, {"level", 30}, {"grade", 4}, {"nickname", name}, {"pf_img", "https://p/" + name},
            {"score", score}};
}

// The numbers are offsets from idx, so a value that lands in the wrong field shows up. For idx 1
// the index is 7001, the sequence 11, the entry's mastercup_id 61 and the inner cup's mastercup_id
// 51. Odd entries count as joined.
json Schedule(int idx, int status, int type, json playerRank) {
    json cup{{"index", 7000 + idx}, {"mastercup_id", 50 + idx}, {"name", "Cup " + std::to_string(idx)},
             {"mastercup_type", type}, {"min_level", 10}, {"max_level", 40}, {"fish_index", 10101},
             {"stage", 201}, {"player_joined", idx % 2 == 1}, {"player_reward_received", true},
             {"player_reward_index", 9}};
    // A null row leaves the key out altogether, which is what makes the model build its default
    // own row.
    if (!playerRank.is_null()) cup["player_rank"] = playerRank;
    return {{"mts_idx", idx}, {"mts_date", "2026-12-28"}, {"mts_seq", 10 + idx}, {"status", status},
            {"begin_date", "2026-12-28 10:00:00"}, {"end_date", "2026-12-28 12:00:00"}, {"mastercup_id", 60 + idx},
            {"master_cup", cup}};
}

// Joins a ranking row into one string so that one comparison covers every field, in the order
// rank, country, level, grade, nickname, picture, score. An empty picture shows as two slashes in
// a row, as in "0/de/1/1/Me//0".
std::string Describe(const RankingInfoDesc& r) {
    return std::to_string(r.Rank) + "/" + r.coutryMark + "/" + std::to_string(r.UserLevel) + "/" +
           std::to_string(r.UserGrade) + "/" + r.UserNickname + "/" + r.pf_img + "/" + std::to_string(r.UserScore);
}

class MasterCupModelTest : public pipeline_test::ModelRequestTest {
protected:
    void SetUp() override {
        ModelRequestTest::SetUp();
        Rivercast::GameIoc::SetViewModelInstaller([](engine::InstanceContainer& c) { c.Register<MasterCupViewModel>(); });
        Rivercast::GameIoc::InstallViewModel();
        auto player = std::make_shared<PlayerData>();
        player->nickName = "Me";
        // The data manager is shared, so the player has to be put there before a test sends a
        // request whose answer may lack the own row.
        Skerry::QX_DataManager::Instance().playerData = player;
        // Given in capitals, but the default own row is expected to carry it as "de".
        engine::Device::SetNetworkCountryCode("DE");
    }
    std::shared_ptr<MasterCupViewModel> Model() { return Rivercast::GameIoc::MasterCupViewModel(); }
};

TEST_F(MasterCupModelTest, ScheduleAnswerToRecords) {
    auto m = Model();
    EXPECT_EQ(m->GetNowMasterCupDesc(), nullptr);
    // The three entries differ in status, cup type and own row: one row with rank -1, none at all,
    // and one with a real rank. The second and third share status 1, so the choice of the current
    // cup has to break a tie.
    Answer("/mastercup", {{"server_time", "2026-12-28 11:00:00"},
                          {"mastercup_schedules",
                           {Schedule(1, 0, 1, Row(-1, "Me", 0)), Schedule(2, 1, 3, nullptr),
                            Schedule(3, 1, 2, Row(4, "Me", 1234))}}});
    ASSERT_TRUE(Run(m->RequestMasterCupInfo()));
    EXPECT_TRUE(screens.indicator.size() >= 2 && screens.indicator.front()) << "sent with the loading indicator";
    const auto& list = m->GetMasterCupListDesc();
    ASSERT_EQ(list.size(), 3u);
    const auto& first = *list[0];
    EXPECT_EQ(first.Idx, 1);
    EXPECT_EQ(first.Seq, 11);
    EXPECT_EQ(first.Status, MasterCupStatus::PREPARING);
    EXPECT_EQ(first.BeginDate, "2026-12-28 10:00:00");
    EXPECT_EQ(first.EndDate, "2026-12-28 12:00:00");
    EXPECT_EQ(first.MasterCupId, 61) << "the entry's own id";
    // The type sits in the inner cup object of the reply, yet the record holds it beside the
    // entry's own fields.
    EXPECT_EQ(first.MasterCupType, Cup::URC);
    EXPECT_EQ(first.MasterCups.MasterCupIndex, 7001);
    EXPECT_EQ(first.MasterCups.MasterCupId, 51);
    EXPECT_EQ(first.MasterCups.MasterCupName, "Cup 1");
    EXPECT_EQ(first.MasterCups.FishIndex, 10101);
    EXPECT_EQ(first.MasterCups.StageIndex, 201);
    EXPECT_TRUE(first.MasterCups.IsPlayerJoined);
    EXPECT_EQ(first.MasterCups.MinLevel, 10);
    EXPECT_EQ(first.MasterCups.MaxLevel, 40);
    // Rank -1 reads as 0 in the schedule; a missing row takes the defaults.
    EXPECT_EQ(Describe(first.MasterCups.MyRankingInfo), "0/kr/30/4/Me/https://p/Me/0");
    // The second entry came without a row: rank and score are 0, level and grade 1, the picture is
    // empty, the name comes from the player data and the country from the device.
    EXPECT_EQ(Describe(list[1]->MasterCups.MyRankingInfo), "0/de/1/1/Me//0");
    EXPECT_EQ(Describe(list[2]->MasterCups.MyRankingInfo), "4/kr/30/4/Me/https://p/Me/1234");
    // Two in progress: the first in answer order.
    ASSERT_TRUE(m->GetNowMasterCupDesc());
    EXPECT_EQ(m->GetNowMasterCupDesc()->Idx, 2);

    // An empty list is a valid answer. It replaces the old list and takes the current cup with it,
    // where keeping the old cup would leave a record that is no longer listed.
    Answer("/mastercup", {{"mastercup_schedules", json::array()}});
    ASSERT_TRUE(Run(m->RequestMasterCupInfo()));
    EXPECT_TRUE(m->GetMasterCupListDesc().empty());
    EXPECT_EQ(m->GetNowMasterCupDesc(), nullptr);
}

TEST_F(MasterCupModelTest, RankingAnswerKeepsRanksAndDefaultsTheOwnRow) {
    auto m = Model();
    // Null here means that no ranking has been answered yet. Once one has, a missing own row gives
    // the default row instead.
    EXPECT_EQ(m->GetMyRankingData(), nullptr);
    EXPECT_EQ(m->GetMasterCupRankingChartCount(), 0);
    Answer("/mastercup/ranking", {{"mts_status", 2},
                                  {"rankings", {Row(1, "A", 900), Row(-1, "B", 0)}},
                                  {"player_rank", Row(-1, "Me", 0)},
                                  {"last_renew_time", "2026-12-28 10:00:00"},
                                  {"next_renew_time", "2026-12-28 10:30:00"},
                                  {"player_reward_received", true},
                                  {"player_reward_index", 3},
                                  {"next_rank", 2}});
    ASSERT_TRUE(Run(m->RequestMasterCupRankingChart(5)));
    // Only the schedule index comes from the caller; first_rank and count go out as 0.
    EXPECT_EQ(LastBody("/mastercup/ranking"), (json{{"mts_idx", 5}, {"first_rank", 0}, {"count", 0}}));
    ASSERT_EQ(m->GetMasterCupRankingChartCount(), 2);
    EXPECT_EQ(Describe(*m->GetRankingInfo(0)), "1/kr/30/4/A/https://p/A/900");
    EXPECT_EQ(m->GetRankingInfo(1)->Rank, -1);
    // An index equal to the count gives null, so callers can probe past the end of the two rows.
    EXPECT_EQ(m->GetRankingInfo(2), nullptr);
    EXPECT_EQ(m->GetMyRankingData()->Rank, -1) << "unchanged in a ranking answer";
    EXPECT_TRUE(m->IsWhetherRankingReward());
    EXPECT_EQ(m->GetNextRenewTime(), "2026-12-28 10:30:00");
    EXPECT_EQ(m->GetSelectedMasterCupStatus(), MasterCupStatus::WAITING_RESULT);
    EXPECT_EQ(m->GetWiilRecieveMasterCupRankRewardIndex(), 3);
    EXPECT_EQ(m->GetSelectMasterCupRankingInfo()->NextRank, 2);

    // This answer has neither player_rank nor the reward fields, so values left from the answer
    // for schedule 5 would show up in the checks below.
    Answer("/mastercup/ranking", {{"mts_status", 4}, {"rankings", json::array()}});
    ASSERT_TRUE(Run(m->RequestMasterCupRankingChart(6)));
    EXPECT_EQ(Describe(*m->GetMyRankingData()), "0/de/1/1/Me//0");
    EXPECT_FALSE(m->IsWhetherRankingReward());

    // A failure keeps what was there.
    const auto kept = m->GetSelectMasterCupRankingInfo();
    // The failed answer carries a status of 1, which would be visible in the record if the model
    // read the body before checking the result.
    Answer("/mastercup/ranking", {{"mts_status", 1}}, 1401);
    EXPECT_FALSE(Run(m->RequestMasterCupRankingChart(7)));
    EXPECT_EQ(m->GetSelectMasterCupRankingInfo(), kept);
}

TEST_F(MasterCupModelTest, RewardTiersJoinAndEstimatedRanking) {
    auto m = Model();
    // Rank limits follow from the index: tier 1 covers ranks 1 to 10. The three reward lists run
    // in parallel, and their second slot is empty, with index 0 and count 0.
    auto tier = [](int index, int type) {
        return json{{"index", index},         {"rank_type", type},         {"min_rank", index},
                    {"max_rank", index + 9},  {"reward_type", {1, 2}},     {"reward_index", {6101, 0}},
                    {"reward_count", {500, 0}}};
    };
    Answer("/mastercup/reward/info", {{"mastercup_rewards", {tier(1, 1), tier(2, 4), tier(3, 0), tier(4, 5), tier(5, -1)}}});
    ASSERT_TRUE(Run(m->RequestMasterCupRankingRewardInfo(8)));
    EXPECT_EQ(LastBody("/mastercup/reward/info"), (json{{"mts_idx", 8}}));
    ASSERT_EQ(m->GetMasterCupRankRewardChartCount(), 5);
    // Expected kinds in the order sent: type 1 is fixed to fixed, 4 is percent to fixed, and 0, 5
    // and -1 have no kind. Those tiers still stay in the list, which is why the count above is 5.
    const RankRewardChartType kinds[] = {RankRewardChartType::FixedValue_FixedValue,
                                         RankRewardChartType::PercentValue_FixedValue, RankRewardChartType::None,
                                         RankRewardChartType::None, RankRewardChartType::None};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m->GetMasterCupRankingRewardChart(i)->RankRewardChartType, kinds[i]) << i;
    const auto first = m->GetMasterCupRankingRewardChart(0);
    EXPECT_EQ(first->RankingRewardIdx, 1);
    EXPECT_EQ(first->MinValue, 1);
    EXPECT_EQ(first->MaxValue, 10);
    EXPECT_EQ(first->RewardType, (std::vector<int>{1, 2}));
    // The empty second slot is kept, so positions still match across the three lists.
    EXPECT_EQ(first->RewardIndex, (std::vector<int>{6101, 0}));
    EXPECT_EQ(first->RewardCount, (std::vector<int>{500, 0}));

    Answer("/mastercup/join", json::object());
    ASSERT_TRUE(Run(m->RequestMasterCupJoin(8)));
    EXPECT_EQ(LastBody("/mastercup/join"), (json{{"mts_idx", 8}}));

    EXPECT_FALSE(m->masterCupRankingForInGame);
    // The ranking_wr row travels beside the rankings and is not added to them: the list has two
    // rows, and Me is found at position 1, as sent.
    Answer("/mastercup/ranking/ig", {{"ranking_wr", Row(1, "W", 5)}, {"rankings", {Row(3, "A", 70), Row(4, "Me", 60)}}});
    ASSERT_TRUE(Run(m->RequestMasterCupEstimatedRanking(8)));
    EXPECT_EQ(LastBody("/mastercup/ranking/ig"), (json{{"mts_idx", 8}}));
    ASSERT_TRUE(m->masterCupRankingForInGame);
    ASSERT_EQ(m->masterCupRankingForInGame->size(), 2u);
    EXPECT_EQ(m->masterCupRankingForInGame->at(1)->nickname, "Me");
}

TEST_F(MasterCupModelTest, ScoreTextsByCupType) {
    // The texts are filled into these translations, so the expected strings below depend on the
    // formats set here.
    engine::LocalizationStore::SetTranslation("English", "MasterCup/MasterCup_ResultTime", "{0}m {1}s");
    engine::LocalizationStore::SetTranslation("English", "MasterCup/MasterCup_BigFish_CmInfo", "{0} cm");
    engine::LocalizationStore::SetTranslation("English", "MasterCup/MasterCup_BigFish_YdInfo", "{0:F1} ft");
    // A reference to the shared setting, not a copy: assigning to it changes the unit that the
    // model's static functions use from then on.
    auto& unit = Skerry::QX_DataManager::Instance().distanceUnitType;
    unit = Skerry::QX_Enum::eUnitType::cm;
    struct Case {
        Cup type;
        int score;
        // Empty for a cup type that has no score text, which differs from a text that is blank.
        std::optional<MasterCupScoreText> text;
    };
    // Time scores are milliseconds: 83456 is 1 minute and 23.456 seconds, rounded to 23.46. Of
    // 3723004, which is 1 hour, 2 minutes and 3.004 seconds, only minutes and seconds appear. Fish
    // lengths are hundredths of a centimetre, so 12345 gives 123.45, and 5000 gives 50 without
    // trailing zeros.
    const Case cases[] = {
        {Cup::URC, 1000000, MasterCupScoreText{"1,000,000", ""}},
        {Cup::URC, 0, MasterCupScoreText{"0", ""}},
        {Cup::TIME_ATTACK, 83456, MasterCupScoreText{"1m 23.46s", ""}},
        {Cup::TIME_ATTACK, 3723004, MasterCupScoreText{"2m 3.00s", ""}}, // minutes part only
        {Cup::BIG_FISH, 12345, MasterCupScoreText{"123.45", "CM"}},
        {Cup::BIG_FISH, 5000, MasterCupScoreText{"50", "CM"}},
        {Cup::None, 5, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MasterCupViewModel::GetRankingScoreText(c.type, c.score), c.text)
            << engine::EnumName(c.type) << " " << c.score;
    // The summary is one finished text with the unit from the translation, while a ranking row
    // keeps number and unit apart.
    EXPECT_EQ(MasterCupViewModel::GetBigFishSummaryText(12345), "123.45 cm");

    // The feet setting: rows and summary both in feet.
    unit = Skerry::QX_Enum::eUnitType::ft;
    // 30480 is 304.8 cm, and at 30.48 cm to the foot that is exactly 10. The row drops the
    // decimals, while the summary shows 10.0 because its translation asks for one decimal.
    const auto feet = MasterCupViewModel::GetRankingScoreText(Cup::BIG_FISH, 30480);
    ASSERT_TRUE(feet);
    EXPECT_EQ(feet->unit, "FT");
    EXPECT_EQ(feet->score, "10");
    EXPECT_EQ(MasterCupViewModel::GetBigFishSummaryText(30480), "10.0 ft");
}

} // namespace
