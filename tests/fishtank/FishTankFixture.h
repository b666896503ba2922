/*
 * Builds fish tank models from small table rows and JSON records, so that a test states only the
 * numbers it cares about. Table lines are loaded before the container makes a model, which is why
 * a test that wants other tanks calls SetTanks ahead of Model. Keep and Tanks then parse wire
 * records and pass them to the model the way a server answer would arrive. All wire times are
 * offsets from kNow, the same moment the clock is set to, so growth comes out the same on each
 * run. Snapshot turns the model into one text for comparison.
 */
#pragma once
// The fish tank model against the loopback server: the request pipeline's
// fixture, tank and fish rows of the test's own, the player view model in
// the container, the server clock pinned to a known time, and the
// attribution stand-in that records the named events.
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_FishTank.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/services/HeadlessAttribution.h"
#include "engine/services/PlatformServices.h"
#include "fishtank/FishTankViewModel.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/GameIoc.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "testing/TableLines.h"
#include "tests/protocol/ModelRequestFixture.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace fishtank_test {

using nlohmann::json;

// The server time every test starts at.
inline constexpr const char* kNow = "2026-03-01 12:00:00";

// A time text that many seconds from kNow.
inline std::string At(int seconds) {
    // Negative offsets lie in the past: At(-100) is 11:58:20 on the same day. The parse result is
    // used unchecked because kNow is a constant in a form that parses.
    const auto t = *sys::DateTime::TryParse(kNow) + sys::TimeSpan::FromSeconds(seconds);
    return *t.TryToString("yyyy-MM-dd HH:mm:ss");
}

// The slot text holds the starting count first and the maximum last, as in "10|14". The bonus pair
// is the item and amount that a fully grown fish in this tank earns.
inline std::string TankLine(int index, const std::string& slots, const std::string& buff = "None", int buffValue = 0,
                            int bonusIndex = 0, int bonusAmount = 0) {
    return testing::TableLine<tb_FishTank>({{"Index", std::to_string(index)},
                                            {"FishtankSlot", slots},
                                            {"SetFishIndex", "101|102"},
                                            {"FishtankBuffType", buff},
                                            {"FishtankBuffValue", std::to_string(buffValue)},
                                            {"EventName", "tank_" + std::to_string(index)},
                                            {"MaxFishGrowthRewardIndex", std::to_string(bonusIndex)},
                                            {"MaxFishGrowthRewardAmount", std::to_string(bonusAmount)}});
}

// The three growth values describe the sale in a special currency: the price divided by
// growthCoin, times growthNumber, paid in growthType. Left at 0, the fish sells for coin.
inline std::string FishLine(int index, int boss = 0, int growthType = 0, int growthNumber = 0, int growthCoin = 0) {
    return testing::TableLine<tb_Fish>({{"Index", std::to_string(index)},
                                        {"Boss", std::to_string(boss)},
                                        {"MaxGrowthType", std::to_string(growthType)},
                                        {"MaxGrowthNumber", std::to_string(growthNumber)},
                                        {"MaxGrowthCoin", std::to_string(growthCoin)}});
}

// A kept fish on the wire, growing from `start` to `end` seconds off kNow.
inline json WireFish(int id, int tank, int fishIndex, int start, int end, bool locked = false, int coin = 100,
                     int maxCoin = 500) {
    // The price runs from `coin` at the start of growth to `maxCoin` at its end. The creation time
    // is set a minute before the start so that a test can tell which of the two the model has
    // used.
    return {{"idx", id},        {"aquarium_idx", tank},     {"fish_idx", fishIndex}, {"fish_rarity", 1},
            {"fish_length", 4321}, {"stage_idx", 101},      {"coin", coin},          {"max_growth_coin", maxCoin},
            {"is_lock", locked}, {"start_time", At(start)}, {"max_time", At(end)},   {"created", At(start - 60)}};
}
// The model keeps `slots` and `count` as sent; the slot count used by the rules is worked out from
// the table row and `extend`.
inline json WireTank(int index, int extend, bool selected, int slots = 10, int count = 0) {
    return {{"aquarium_idx", index}, {"slot_count", slots}, {"cur_count", count}, {"extend", extend},
            {"selected", selected}};
}
inline json WirePlayer(int coin) {
    return {{"level", 3}, {"exp", 0}, {"coin", coin}, {"pearl", 7}, {"coral", 8}, {"hook", 30}};
}

template <class Record>
std::shared_ptr<Record> Parse(const json& j) {
    // A failed parse marks the test as failed but still returns the record, so callers get a
    // usable pointer in either case.
    auto record = std::make_shared<Record>();
    EXPECT_TRUE(engine::json::FromJson(j.dump(), *record));
    return record;
}

class FishTankTest : public pipeline_test::ModelRequestTest {
protected:
    void SetUp() override {
        ModelRequestTest::SetUp();
        // Only errors are kept, so tests can count them exactly without warnings or notes getting
        // in.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
        // Tank 1 speeds up growth, tanks 2 and 3 raise the coin gained by 10 and 5 percent, and
        // tank 4 turns on the special currency. Only tanks 1 and 3 carry a bonus for grown fish.
        SetTanks({TankLine(1, "10|14", "GrowthSpeedIncrease", 10, 6201, 5), TankLine(2, "10|15", "GainCurrencyIncrease", 10),
                  TankLine(3, "12|24", "GainCurrencyIncrease", 5, 6301, 2), TankLine(4, "4|8", "SpecialCurrency")});
        // Fish 102 is the boss. Fish 103 has a full special currency rule, 104 the same with a
        // number of 0, and 105 with a divisor of 0.
        testing::ReplaceTableRows("Fish", {FishLine(101), FishLine(102, 1), FishLine(103, 0, 6301, 2, 100),
                                           FishLine(104, 0, 6301, 0, 100), FishLine(105, 0, 6301, 2, 0)});
        Rivercast::GameIoc::SetViewModelInstaller([](engine::InstanceContainer& c) {
            c.Register<PlayerViewModel>();
            c.Register<FishTankViewModel>();
        });
        Rivercast::GameIoc::InstallViewModel();
        player = std::make_shared<PlayerData>();
        Skerry::QX_DataManager::Instance().playerData = player;
        attribution = std::make_shared<engine::HeadlessAttribution>();
        engine::PlatformServices::SetAttribution(attribution);
        Skerry::QX_App::Instance()->Parsing_server_time(kNow);
    }
    // The table managers are static, so rows left in them would still be there for whichever test
    // runs next.
    void TearDown() override {
        tb_FishTank::Manager.Clear();
        tb_Fish::Manager.Clear();
        ModelRequestTest::TearDown();
    }

    void SetTanks(const std::vector<std::string>& lines) { testing::ReplaceTableRows("FishTank", lines); }

    // A model made now, from the rows as they stand.
    std::shared_ptr<FishTankViewModel> Model() {
        return Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    }
    void Keep(FishTankViewModel& m, const std::vector<json>& fishes) {
        std::vector<std::shared_ptr<Rivercast::Service::Param::Fish>> records;
        for (const auto& f : fishes) records.push_back(Parse<Rivercast::Service::Param::Fish>(f));
        m.UpdateHaveFishes(records);
    }
    // Tanks left out of the list keep their state, so a test can open one tank after another with
    // separate calls.
    void Tanks(FishTankViewModel& m, const std::vector<json>& tanks) {
        std::vector<std::shared_ptr<Rivercast::Service::Param::Aquarium>> records;
        for (const auto& t : tanks) records.push_back(Parse<Rivercast::Service::Param::Aquarium>(t));
        m.UpdateFishTanks(records);
    }

    std::shared_ptr<PlayerData> player;
    std::shared_ptr<engine::HeadlessAttribution> attribution;
    std::vector<std::string> errors;
};

// Everything the model holds, as text, to compare before and after a call.
inline std::string Snapshot(const FishTankViewModel& m) {
    // Each tank reads index, open and representative flags, extensions, the slot count sent and
    // the fish count: "T2:11/1/12/3" is tank 2, open and representative, extended once, with 12
    // slots and 3 fish. Times are written as ticks so that even a tiny change shows.
    std::ostringstream out;
    for (const auto& t : m.GetFishTankInfoList())
        out << "T" << t->index << ":" << t->isOpen << t->isRepresent << "/" << t->slotExtendCount << "/"
            << t->maxSlotCount << "/" << t->nowFishCount << ";";
    for (const auto& f : m.GetHaveFishList())
        out << "F" << f->id << "@" << f->fishTankIndex << ":" << f->fishIndex << "/" << f->isLock << "/"
            << f->startGrowthTime.Ticks() << "/" << f->maxGrowthTime.Ticks() << ";";
    out << "B" << m.IncreaseGrowthSpeed() << "/" << m.IncreaseGainCurrency();
    return out.str();
}

} // namespace fishtank_test
