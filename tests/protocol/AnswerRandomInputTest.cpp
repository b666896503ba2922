// Random and damaged answers of the game server: each endpoint's answer
// record reads or fails naming the place, never crashes, and what reads
// writes a text that reads back to itself. The seeds are the stub server's
// scenario answers of that endpoint.
#include "protocol/services/Services.h"

#include "engine/Json.h"
#include "testing/InputMutator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

using namespace Rivercast::Service;

namespace {

namespace fs = std::filesystem;
using engine::json::Json;

// Every answer object the scenarios give, by path (an "answer", each of
// "answers", and those of a route that is a list of answers in turn).
const std::map<std::string, std::vector<std::string>>& ScenarioAnswers() {
    // Built on the first call and kept for the whole run, so the files are read once however many
    // endpoints ask, and iterators into the map stay valid.
    static const auto answers = [] {
        std::map<std::string, std::vector<std::string>> byPath;
        // The environment variable wins over the folder compiled in, which lets the test run
        // against a source tree that has been moved.
        const char* root = std::getenv("RC_SOURCE_DIR");
        const fs::path folder = fs::path(root != nullptr ? root : RC_SOURCE_DIR_DEFAULT) / "testing" / "scenarios";
        // A std::function because the lambda calls itself for nested lists, which a lambda held in
        // `auto` could not do by its own name.
        const std::function<void(const std::string&, const Json&)> collect = [&](const std::string& path, const Json& route) {
            if (route.is_array()) {
                // Elements of a list keep the path of the route around them, so their answers join
                // the same seeds.
                for (const Json& each : route) collect(path, each);
            } else if (route.is_object()) {
                // Only objects become seeds; an answer of another kind is passed over without an
                // error. A route that has both "answer" and "answers" gives the seeds of both.
                if (route.contains("answer") && route["answer"].is_object()) byPath[path].push_back(route["answer"].dump());
                if (route.contains("answers"))
                    for (const auto& [key, answer] : route["answers"].items())
                        if (answer.is_object()) byPath[path].push_back(answer.dump());
            }
        };
        // The directory order is unspecified, so the order of the seeds of a path that several
        // files answer may differ between machines.
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            const Json scenario = Json::parse(text);
            // The keys of "routes" are the paths that the rows are looked up by, so they must
            // equal the Path of the service class exactly.
            for (const auto& [path, route] : scenario.at("routes").items()) collect(path, route);
        }
        return byPath;
    }();
    return answers;
}

// Finds the record type to read an answer into. This general form serves the classes that name it
// ResponseContext.
template <class T>
struct AnswerOf {
    using Type = typename T::ResponseContext;
};
// Chosen when the class has a nested Response. Being the more constrained form, it also wins for a
// class that has both names.
template <class T>
    requires requires { typename T::Response; }
struct AnswerOf<T> {
    using Type = typename T::Response;
};

// Hides the endpoint's type behind a function, so that endpoints with unrelated answer types fit
// in one vector. The function returns the outcome of the reading and puts the written text into
// its second argument.
struct AnswerRow {
    std::string name;
    std::string path;
    std::function<engine::json::Result(const std::string&, std::string&)> readAndWrite;
};

template <class T>
AnswerRow Answer(std::string name) {
    // Each call reads into a new record, so no field of an earlier input can slip into a later
    // one. The text is written even when the reading failed, so a caller has to look at the result
    // before using it.
    return {std::move(name), std::string(T::Path), [](const std::string& in, std::string& out) {
                typename AnswerOf<T>::Type answer{};
                const auto r = engine::json::FromJson(in, answer);
                out = engine::json::ToJson(answer);
                return r;
            }};
}
// The class name also becomes the row's name, which is what a failure report shows.
#define RC_ANSWER(Type) Answer<Type>(#Type)

TEST(AnswerRandomInput, EveryEndpointsAnswerReadsOrFailsNamingThePlace) {
    // A row needs at least one scenario answer under its path, so adding an endpoint here may mean
    // adding a scenario too.
    const std::vector<AnswerRow> rows = {
        RC_ANSWER(ServiceStatusService),
        RC_ANSWER(ClientInitService),
        RC_ANSWER(GameRunService),
        RC_ANSWER(NewAccountService),
        RC_ANSWER(LobbyService),
        RC_ANSWER(StageSelectService),
        RC_ANSWER(StageClearRewardService),
        RC_ANSWER(TierUpService),
        RC_ANSWER(UserAdvertiseRewardService),
        RC_ANSWER(BitingFishService),
        RC_ANSWER(FishingSuccService),
        RC_ANSWER(FishingFailService),
        RC_ANSWER(CaughtFishSellService),
        RC_ANSWER(CaughtFishPutService),
        RC_ANSWER(PresentPartnerFishService),
        RC_ANSWER(RetryFishingService),
        RC_ANSWER(RetryFishingEndService),
        RC_ANSWER(IngameAdsCouponService),
        RC_ANSWER(ChangeItemService),
        RC_ANSWER(ClearItemService),
        RC_ANSWER(ReinforceService),
        RC_ANSWER(RepairService),
        RC_ANSWER(RepairEquipAllService),
        RC_ANSWER(SellItemService),
        RC_ANSWER(ExchangeItemService),
        RC_ANSWER(ExtendBagService),
        RC_ANSWER(ReadPartnerInfoAllService),
        RC_ANSWER(AddPartnerService),
        RC_ANSWER(ChangePartnerService),
        RC_ANSWER(PartnerNameChangeService),
        RC_ANSWER(RegisterCostumeService),
        RC_ANSWER(ChangeCostumeService),
        RC_ANSWER(PartnerLevelUpService),
        RC_ANSWER(SellPartnerItemService),
        RC_ANSWER(CheerUpService),
        RC_ANSWER(CheerUseService),
        RC_ANSWER(ReleaseActiveSkillService),
        RC_ANSWER(ReleasePassiveSkillService),
        RC_ANSWER(PartenrFishBowlChangeService),
        RC_ANSWER(PartnerFishBowlRewardService),
        RC_ANSWER(PartnerReadBitingService),
        RC_ANSWER(PartnerFishingCastingService),
        RC_ANSWER(PartnerFishingEndService),
        RC_ANSWER(PartnerFishingResultService),
        RC_ANSWER(PartnerFishingPutService),
        RC_ANSWER(PartnerSellCaughtFishService),
        RC_ANSWER(BuyAquariumSlotService),
        RC_ANSWER(SwitchingAquariumService),
        RC_ANSWER(LockFishTankService),
        RC_ANSWER(MoveFishService),
        RC_ANSWER(SellFishTankService),
        RC_ANSWER(SellFishTanksService),
        RC_ANSWER(MissionInfoListService),
        RC_ANSWER(MissionInfoService),
        RC_ANSWER(MissionAcceptService),
        RC_ANSWER(MissionGiveupService),
        RC_ANSWER(MissionRewardService),
        RC_ANSWER(UserTutorialStepUpService),
        RC_ANSWER(UserConstentsTutoralService),
        RC_ANSWER(AttendanceInfoService),
        RC_ANSWER(AttendanceRewardService),
        RC_ANSWER(AttendanceResetService),
        RC_ANSWER(CollectionInfoService),
        RC_ANSWER(CollectionRewardService),
        RC_ANSWER(RankingSeasonInfoService),
        RC_ANSWER(RankingSeasonRewardInfoService),
        RC_ANSWER(RankingSeasonRewardService),
        RC_ANSWER(MastercupInfoService),
        RC_ANSWER(MastercupJoinService),
        RC_ANSWER(MastercupRankingInfoService),
        RC_ANSWER(MastercupRankingInGameInfoService),
        RC_ANSWER(MastercupRewardInfoService),
        RC_ANSWER(GiftListService),
        RC_ANSWER(GiftReceiveService),
        RC_ANSWER(GiftReceiveAllItemsService),
        RC_ANSWER(GiftReceiveAllHooksService),
        RC_ANSWER(ShopInfomaitionService),
        RC_ANSWER(ShopBuyService),
        RC_ANSWER(ShopDailySupplyInfoService),
        RC_ANSWER(ShopGrowInfoService),
        RC_ANSWER(ReadGradeItemService),
        RC_ANSWER(GradeShopRefreshService),
        RC_ANSWER(BuyGradeCurrencyItemService),
        RC_ANSWER(BuyGradeItemService),
        RC_ANSWER(BuyGradePartnerItemService),
        RC_ANSWER(ReadBoxService),
        RC_ANSWER(BuyboxRealeaseService),
    };
    // Counts the inputs that read successfully, over all rows together.
    std::size_t read = 0;
    for (const AnswerRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto seeds = ScenarioAnswers().find(row.path);
        // Stops the whole test and not just this row, since the next step dereferences the
        // iterator.
        ASSERT_NE(seeds, ScenarioAnswers().end()) << "no scenario answers " << row.path;
        testing::ForEachMutatedInput(seeds->second, 30, [&](std::string_view input, std::size_t number) {
            std::string written;
            const auto r = row.readAndWrite(std::string(input), written);
            // A refused input has only to say why; what was written from the half-read record is
            // ignored.
            if (!r) {
                EXPECT_FALSE(r.error.empty()) << "input " << number;
                return;
            }
            ++read;
            std::string again;
            // Inside the lambda this assertion leaves only the current input; the remaining inputs
            // and rows still run.
            ASSERT_TRUE(row.readAndWrite(written, again)) << "input " << number << ": " << written;
            // Compares the second writing with the first and not with the input, because a damaged
            // input may still read while its spacing or unknown fields are lost in writing. From
            // the first writing on, the text must no longer change.
            EXPECT_EQ(again, written) << "input " << number;
        }, "\"{}[]");
    }
    // Without this floor the test would pass even if every input were refused and the round trip
    // never checked.
    EXPECT_GT(read, 300u);
}

} // namespace
