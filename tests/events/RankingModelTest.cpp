// The season ranking model against the loopback server: the season answer
// to the season list and the shown ranking (the raw state of the answered
// season, the default own row), the reward tiers, the claim's season and
// the claim rule.
#include "engine/Device.h"
#include "events/RankingViewModel.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/GameIoc.h"
#include "player/PlayerData.h"
#include "tests/protocol/ModelRequestFixture.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Season and reward replies are sent through the ranking model and read back through its getters.
// The first test is one chain on a single model: the claim relies on the season shown by the
// answer before it, and the failed request at the end is checked against what the last good answer
// left. The fixture supplies the player's name and the country code, from which the model builds
// its default own row.
json Season(int idx, int status) {
    return {{"idx", idx}, {"year", 2026}, {"month", idx}, {"seq", idx + 10}, {"title", "S" + std::to_string(idx)},
            {"status", status}, {"end_date", "2026-12-31 23:59:59"}};
}

class RankingModelTest : public pipeline_test::ModelRequestTest {
protected:
    void SetUp() override {
        ModelRequestTest::SetUp();
        Rivercast::GameIoc::SetViewModelInstaller([](engine::InstanceContainer& c) { c.Register<RankingViewModel>(); });
        Rivercast::GameIoc::InstallViewModel();
        auto player = std::make_shared<PlayerData>();
        player->nickName = "Me";
        Skerry::QX_DataManager::Instance().playerData = player;
        engine::Device::SetNetworkCountryCode("DE");
    }
    std::shared_ptr<RankingViewModel> Model() { return Rivercast::GameIoc::RankingViewModel(); }
};

TEST_F(RankingModelTest, ASeasonAnswerReplacesTheListAndTheShownRanking) {
    auto m = Model();
    EXPECT_EQ(m->GetSelectRankingSeasonInfo(), nullptr);
    EXPECT_EQ(m->GetMyRankingData().UserNickname, "Me") << "the default own row before any answer";
    // The request asks for season 3 and the answer names 4, so the checks show that the model
    // follows the answer. Season 4 is also listed twice, with status 3 and then 1, to fix which of
    // the two is used.
    Answer("/ranking/season",
           {{"seasons", {Season(1, 0), Season(2, 1), Season(3, 2), Season(4, 3), Season(5, 4), Season(6, -1), Season(4, 1)}},
            {"season_idx", 4},
            {"rankings", {{{"rank", -1}, {"lang", "kr"}, {"level", 3}, {"grade", 2}, {"nickname", "A"}, {"pf_img", ""}, {"score", 9}}}},
            {"player_rank", {{"rank", -1}, {"lang", "us"}, {"level", 8}, {"grade", 1}, {"nickname", "Me"}, {"pf_img", ""}, {"score", 5}}},
            {"player_reward_received", false}, {"player_rank_index", 5}, {"next_rank", 3}});
    ASSERT_TRUE(Run(m->RequestSeasonRankingChart(3)));
    EXPECT_EQ(LastBody("/ranking/season"), (json{{"season_idx", 3}, {"first_rank", 0}, {"count", 0}}));
    EXPECT_TRUE(screens.indicator.size() >= 2 && screens.indicator.front()) << "sent with the loading indicator";
    const auto& list = m->GetRankingSeasonInfoList();
    ASSERT_EQ(list.size(), 7u);
    // In the list, 0 to 3 map to the four states in order, and the values outside that range, 4
    // and -1, read as NotStated.
    const RankSeasonState states[] = {RankSeasonState::NotStated, RankSeasonState::Ing, RankSeasonState::BeingSettled,
                                      RankSeasonState::End, RankSeasonState::NotStated, RankSeasonState::NotStated,
                                      RankSeasonState::Ing};
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->SeasonState, states[i]) << i;
    // The order comes from seq, which Season sets to idx plus 10, hence 14 for season 4.
    EXPECT_EQ(list[3]->SeasonOrder, 14);
    EXPECT_EQ(list[3]->SeasonMonth, 4);
    EXPECT_EQ(list[3]->SeasonTitle, "S4");
    EXPECT_EQ(list[3]->SeasonEndDate, "2026-12-31 23:59:59");
    // The first season of that index is the one shown.
    ASSERT_EQ(m->GetRankingSeasonInfo(), list[3]);
    EXPECT_EQ(m->GetSelectRankingSeasonState(), RankSeasonState::End);
    EXPECT_EQ(m->GetMyRankingData().Rank, -1) << "kept as sent";
    EXPECT_EQ(m->GetRankingObjectCount(), 1);
    // Other players' rows keep a rank of -1 as well, so whoever displays them has to handle it.
    EXPECT_EQ(m->GetRankingInfo(0)->Rank, -1);
    EXPECT_EQ(m->GetRankingInfo(1), nullptr);
    EXPECT_EQ(m->GetWiilRecieveRewardIndex(), 5);
    EXPECT_TRUE(m->IsPreviousSeason());
    // The season has ended, the reward has not been received and the reward index is 5. The next
    // two answers send the same index and still allow no claim, so the index alone does not
    // decide.
    EXPECT_TRUE(m->IsWhetherRankingReward());

    // The claim names the season shown.
    Answer("/ranking/season/reward");
    ASSERT_TRUE(Run(m->RequestRankingReward()));
    EXPECT_EQ(LastBody("/ranking/season/reward"), (json{{"season_idx", 4}}));

    // A raw state outside 0..3 is kept and allows no claim; a season the
    // list lacks gives none, state 0 and no claim either.
    Answer("/ranking/season", {{"seasons", {Season(5, 7)}}, {"season_idx", 5}, {"player_rank_index", 5}});
    ASSERT_TRUE(Run(m->RequestSeasonRankingChart(5)));
    // Compared as a number because 7 is none of the four states. The selected state keeps the raw
    // value, unlike the states in the list, so a switch over it needs a default.
    EXPECT_EQ(static_cast<int>(m->GetSelectRankingSeasonState()), 7);
    EXPECT_FALSE(m->IsWhetherRankingReward());
    EXPECT_FALSE(m->IsPreviousSeason());
    EXPECT_EQ(m->GetMyRankingData().UserNickname, "Me") << "no player_rank: the default own row";
    EXPECT_EQ(m->GetMyRankingData().coutryMark, "de");
    // Season 5 has ended and would allow a claim, but the answer names 9. The model must not fall
    // back on the one season it does have.
    Answer("/ranking/season", {{"seasons", {Season(5, 3)}}, {"season_idx", 9}, {"player_rank_index", 5}});
    ASSERT_TRUE(Run(m->RequestSeasonRankingChart(9)));
    EXPECT_EQ(m->GetRankingSeasonInfo(), nullptr);
    EXPECT_EQ(m->GetSelectRankingSeasonState(), RankSeasonState::NotStated);
    EXPECT_FALSE(m->IsWhetherRankingReward());

    // A failed answer changes nothing.
    Answer("/ranking/season", {}, 4001);
    EXPECT_FALSE(Run(m->RequestSeasonRankingChart(1)));
    // The index stays 9, from the last good answer, even though no listed season has it; the
    // failed request had asked for 1.
    EXPECT_EQ(m->GetSelectRankingSeasonIndex(), 9);
}

TEST_F(RankingModelTest, RewardTiersKeepTheirOrderAndReadUnknownKindsAsNone) {
    auto m = Model();
    // The second tier has two reward indices but a single count, which tests lists of unequal
    // length.
    Answer("/ranking/season/reward/info",
           {{"rank_rewards",
             {{{"rank_type", 2}, {"index", 1}, {"min_rank", 1}, {"max_rank", 10}, {"reward_type", {1}}, {"reward_index", {6101}}, {"reward_count", {50}}},
              {{"rank_type", 5}, {"index", 2}, {"min_rank", 11}, {"max_rank", 20}, {"reward_type", {1, 1}}, {"reward_index", {6101, 0}}, {"reward_count", {5}}}}}});
    ASSERT_TRUE(Run(m->RequestRankingRewardChart()));
    EXPECT_EQ(LastBody("/ranking/season/reward/info"), json::object());
    ASSERT_EQ(m->GetRankingRewardChartCount(), 2);
    EXPECT_EQ(m->GetRankingRewardChart(0)->RankRewardChartType, RankRewardChartType::PercentValue_PercentValue);
    // A kind of 5 is unknown, but the tier keeps its place and its rewards; only the kind reads
    // None.
    EXPECT_EQ(m->GetRankingRewardChart(1)->RankRewardChartType, RankRewardChartType::None);
    EXPECT_EQ(m->GetRankingRewardChart(1)->RewardIndex, (std::vector<int>{6101, 0}));
    // The short list is not padded to match the indices, so code that walks the lists together has
    // to check each length.
    EXPECT_EQ(m->GetRankingRewardChart(1)->RewardCount, (std::vector<int>{5}));
    EXPECT_EQ(m->GetRankingRewardChart(2), nullptr);
}

} // namespace
